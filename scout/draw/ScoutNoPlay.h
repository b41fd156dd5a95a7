#pragma once

// What a draw scene does when it is reached without the scout screen's play.

#include <string_view>

namespace Scout {

// Nothing can be drawn without a play. The scene still comes up empty, since the scene switch
// leaves only a scene that has started, and its StartScene then goes back to the screen
// before (home when the back stack is empty), so it never waits for a play that will not come.
class NoPlayExit {
 public:
  // Logs under `who` and marks the scene as one to leave.
  void Mark(std::string_view who);
  bool IsMarked() const { return _marked; }
  // For StartScene: when marked, leaves for the screen before and answers true.
  bool LeaveIfMarked() const;

 private:
  bool _marked = false;
};

}  // namespace Scout
