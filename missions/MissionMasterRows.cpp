/*
 * Reads the text and jump cells shared by goal-type rows in one call, reporting failures through
 * the caller's status.
 */
#include "missions/MissionMasterRows.h"

#include "net/codec/CastMethod.h"

namespace Missions {

void GoalTypeTexts::ReadGoalTypeTexts(const Dict& row, ReadStatus& status) {
  PITCH_CAST_FIELDS(GetString, row, status, _message, _detail_message, _scene_name, _scene_path,
                    _scene_name2, _scene_path2);
}

}  // namespace Missions
