#include "missions/MissionMasterRows.h"

#include "net/codec/CastMethod.h"

namespace Missions {

void GoalTypeTexts::ReadGoalTypeTexts(const Dict& row, ReadStatus& status) {
  _message = CastMethod::GetString(row, "message", "", status);
  _detail_message = CastMethod::GetString(row, "detail_message", "", status);
  _scene_name = CastMethod::GetString(row, "scene_name", "", status);
  _scene_path = CastMethod::GetString(row, "scene_path", "", status);
  _scene_name2 = CastMethod::GetString(row, "scene_name2", "", status);
  _scene_path2 = CastMethod::GetString(row, "scene_path2", "", status);
}

}  // namespace Missions
