#pragma once

// The demo player's tool panel "DemoToolObj" on the shown match: the scene's own, else the
// shipped template "League/DemoToolObj" under the screen. Binding shows its child "Obj" and
// gives its buttons their actions, which only record keys: the touch buttons "left_btn",
// "right_btn" and "rev_btn", and the labelled test buttons "next_skip", "prev_skip" and
// "auto_next" (each where present). The demo player applies them at its next key check. The
// info line is "Obj/info".

#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "match/scene/debug/TestButton.h"

namespace LeagueGame2 {

class DemoToolKeys;
class LeagueGame2;

class DemoPlayerToolPanel {
 public:
  static constexpr const char* NAME = "DemoToolObj";
  static constexpr const char* TEMPLATE = "League/DemoToolObj";

  // Finds or makes the panel under the parent and binds it; false (logged) when there is none:
  // the keyboard alone then drives the demo player.
  bool Setup(LeagueGame2& game, engine::SceneObject* parent, DemoToolKeys& keys);
  void SetInfoText(const std::string& text);
  // None before a successful set-up or once it is gone.
  engine::SceneObject* GetRoot() const { return _root.get(); }

 private:
  engine::ObjRef<engine::SceneObject> _root;
  TestButton _next_skip;
  TestButton _prev_skip;
  TestButton _auto_next;
};

}  // namespace LeagueGame2
