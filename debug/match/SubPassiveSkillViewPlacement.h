// The sub-passive skill view placed on a shown match: closed, bound to the match, one row per
// player. The app hands the placing to the match's developer aids in developer builds.
#pragma once

// The view comes from "Prefabs/Debug/SubPassiveSkillView" (kept inactive, so it neither shows
// nor pauses the cut-in demo until a developer shows it); rows from its grid's row template.

#include <cstdint>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace LeagueGame2 {

class DebugSubPassiveSkillView;
class LeagueGame2;

// Where the view's rows go: row k is made from the row template under the view, in columns of
// `rowsPerColumn` rows. Template properties: "rowTemplate", "first" (local x, y of row 0),
// "columnStep", "rowStep", "rowsPerColumn".
class DebugSubPassiveRowGrid : public engine::Component {
 public:
  // Null (logged) without the row template.
  engine::SceneObject* AddRow(int32_t index);
  void ReadProperties(const engine::PropertyReader& reader) override;

  std::string _row_template;
  engine::Vec2 _first;
  float _column_step = 0.0f;
  float _row_step = 0.0f;
  int32_t _rows_per_column = 1;
};

inline constexpr const char* kSubPassiveSkillViewTemplate = "Prefabs/Debug/SubPassiveSkillView";

// Null (logged) when the view's template cannot be made.
DebugSubPassiveSkillView* PlaceSubPassiveSkillView(LeagueGame2& game, engine::SceneObject* screen);
// Has the match's developer aids place the view on every shown match.
void InstallSubPassiveSkillView();

}  // namespace LeagueGame2
