// Hiding and removing the developer aids at the scene's start.

#include "match/scene/debug/DebugLayout.h"

namespace LeagueGame2 {

// Hides the developer aids that exist in a layout and keeps the one set of hooks for further aids.
void RemoveDebugAids(DebugLayout& layout, bool is_demo_player_mode) {
  if (layout.Exists("DebugItems")) layout.Hide("DebugItems");
  const bool has_btn = layout.Exists("DebugBtn");
  if (has_btn) {
    layout.Hide("DebugBtn");
    if (layout.Exists("DebugBtn/map")) layout.Hide("DebugBtn/map");
  }
  if (!is_demo_player_mode && layout.Exists("demo_info")) layout.Hide("demo_info");
  if (has_btn) {
    layout.DeleteChildren("DebugBtn");
    layout.HideDebugPanel();
  }
}

// Created on the first call and shared by later callers; the hook starts empty, so test it before
// calling.
DebugAidsHooks& DebugAidsHooks::Installed() {
  static DebugAidsHooks hooks;
  return hooks;
}

}  // namespace LeagueGame2
