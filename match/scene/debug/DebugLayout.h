#pragma once

// The developer aids of the match scene's layout as the scene finds them by name: the debug
// items, the debug button panel, the "demo_info" overlay and the debug text panel. The
// presentation gives the real layout; a missing object is skipped.

#include <functional>
#include <string>

#include "engine/EngineFwd.h"

namespace LeagueGame2 {

class LeagueGame2;

class DebugLayout {
 public:
  virtual ~DebugLayout() = default;
  // Whether the object of that path exists ("DebugBtn/map" is a child).
  virtual bool Exists(const std::string& path) const = 0;
  virtual void Hide(const std::string& path) = 0;
  virtual void DeleteChildren(const std::string& path) = 0;
  // The debug text panel every cut-in writes its description into.
  virtual void HideDebugPanel() = 0;
};

// At every start of the scene: hides the debug items and removes the debug button panel, and
// hides "demo_info" unless the scene is in a demo player mode.
void RemoveDebugAids(DebugLayout& layout, bool is_demo_player_mode);

// Developer aids of the folders above the match (the debug tools), placed on the shown match's
// screen where its own developer aids start. The app installs them in developer builds only.
struct DebugAidsHooks {
  std::function<void(LeagueGame2& game, engine::SceneObject* screen)> place_debug_aids;

  static DebugAidsHooks& Installed();
};

}  // namespace LeagueGame2
