#pragma once

// The fixed table of scene names and their ids (1 to 54). The server keys the per-scene
// tutorial progress by these ids.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace GameLib {

class SceneID {
 public:
  // -1 for a name not in the table; names compare exactly.
  static int32_t SceneNameToSceneID(std::string_view sceneName);
  static const std::map<std::string, int32_t, std::less<>>& GetSceneIdList();
  // A scene a link may open because it stands alone: in the table, and neither the boot
  // scene, the start-up road, the story player, a match or its results, the login bonus, a
  // draw nor a developer tool; or one of the scenes without an id ("bingo", "vote",
  // "league2_select" and the like). FadeManager::IsLinkTarget adds that the build registers it.
  static bool IsLinkScene(std::string_view sceneName);
};

}  // namespace GameLib
