#pragma once

// The home's navigator until the owner's room exists: her card (one of the highest favourite
// level), her portrait and the home's lines preloaded, then she stands at
// "NaviCharaSerif_ownerroom_ver5" with the home's lines and answers taps. The placeholder home
// has no menu or banner, so she also speaks her group lines in her window.
//
// The placeholder reads the portraits from the install only (optional load keys): with a
// server that has no pictures she stays away instead of holding the home on a retry panel.

#include "engine/time/Routine.h"

class CommonManager;

namespace app {

inline constexpr const char* kHomeNaviObject = "NaviCharaSerif_ownerroom_ver5";
inline constexpr const char* kHomeNaviTemplate = "Prefabs/Navi/NaviChara";
inline constexpr const char* kHomeLoadKey = "OwnerRoom";

// Runs on the home's manager; `done` is set once she stands (or will not).
engine::Routine ShowHomeNavigator(CommonManager* manager, bool* done);
// The home's end: her lines and pictures go.
void ReleaseHomeNavigator();

}  // namespace app
