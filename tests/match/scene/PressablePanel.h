#pragma once

// Headless command panels on which a test presses a button for the user: the offered command
// of that id becomes the result until the panel is reset.

#include <string>

#include "match/sim/CmdNode.h"
#include "match/sim/event/HeadlessCmdPanel.h"

namespace LeagueGame2::testing {

class PressablePanel : public HeadlessCmdPanel {
 public:
  void Press(const std::string& id) {
    for (const CmdNode* node : GetSelectNodes()) {
      if (node->GetId() == id) _pressed = node;
    }
  }
  const CmdNode* GetResultNode() const override {
    return _pressed ? _pressed : HeadlessCmdPanel::GetResultNode();
  }
  void Reset() override {
    _pressed = nullptr;
    HeadlessCmdPanel::Reset();
  }

 private:
  const CmdNode* _pressed = nullptr;
};

}  // namespace LeagueGame2::testing
