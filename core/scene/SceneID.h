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
  // A scene a player may be sent to by a link: in the table, and not the boot scene (its start
  // is the system reset), the install's download scene or a developer tool; or one of the
  // scenes without an id ("bingo", "vote", "league2_select" and the like).
  static bool IsPlayerScene(std::string_view sceneName);
};

}  // namespace GameLib
