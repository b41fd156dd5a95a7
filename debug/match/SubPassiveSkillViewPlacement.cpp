/*
 * Creates the skill view under a match screen, fills it with a row per player and binds it to the
 * match. InstallSubPassiveSkillView stores a hook that does this when the match's developer aids
 * are placed. The grid component on the view's root turns a running index into a row position.
 */
#include "debug/match/SubPassiveSkillViewPlacement.h"

#include <algorithm>

#include "debug/match/DebugSubPassiveSkillView.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "match/scene/LeaguePitch.h"
#include "match/scene/debug/DebugLayout.h"
#include "match/scene/game/LeagueGame2.h"

namespace LeagueGame2 {

PITCH_REGISTER_COMPONENT(DebugSubPassiveRowGrid)

engine::SceneObject* DebugSubPassiveRowGrid::AddRow(int32_t index) {
  engine::SceneObject* row = engine::Instantiate(_row_template, gameObject());
  if (!row) {
    engine::LogError("DebugSubPassiveRowGrid: no row template \"" + _row_template + "\"");
    return nullptr;
  }
  // Keeps the division and remainder below valid when the template gives zero or a negative
  // number.
  const int32_t per_column = std::max(1, _rows_per_column);
  const float column = static_cast<float>(index / per_column);
  const float line = static_cast<float>(index % per_column);
  const engine::Vec3 at = row->localPosition();
  // Only x and y come from the grid; the depth stays as the row template has it.
  row->SetLocalPosition(
      {_first.x + _column_step * column, _first.y + _row_step * line, at.z});
  return row;
}

void DebugSubPassiveRowGrid::ReadProperties(const engine::PropertyReader& reader) {
  _row_template = reader.GetString("rowTemplate", _row_template);
  _first = reader.GetVec2("first", _first);
  _column_step = reader.GetFloat("columnStep", _column_step);
  _row_step = reader.GetFloat("rowStep", _row_step);
  _rows_per_column = reader.GetInt("rowsPerColumn", _rows_per_column);
}

DebugSubPassiveSkillView* PlaceSubPassiveSkillView(LeagueGame2& game, engine::SceneObject* screen) {
  engine::SceneObject* root = engine::Instantiate(kSubPassiveSkillViewTemplate, screen);
  auto* view = root ? root->GetComponent<DebugSubPassiveSkillView>() : nullptr;
  if (!view) {
    engine::LogError("PlaceSubPassiveSkillView: no view on \"" +
                     std::string(kSubPassiveSkillViewTemplate) + "\"");
    return nullptr;
  }
  // Closed until a developer shows it: its first frame pauses the cut-in demo.
  root->SetActive(false);
  // A view without a grid is still returned and bound, just without rows.
  if (auto* grid = root->GetComponent<DebugSubPassiveRowGrid>()) {
    int32_t index = 0;
    // The index advances even when a row could not be made, so the later players keep their
    // places.
    for (Chara* chara : game.GetPitch().GetAllCharaList())
      if (engine::SceneObject* row = grid->AddRow(index++)) view->AddItem(chara, row);
  }
  // The view keeps the address of the game and uses it at its first frame, which may come much
  // later; the game must still exist then.
  view->Startup(&game);
  return view;
}

void InstallSubPassiveSkillView() {
  // The hook has no use for the returned view, so a failure shows only in the log. Assigning
  // replaces whatever hook was set before.
  DebugAidsHooks::Installed().place_debug_aids = [](LeagueGame2& game,
                                                    engine::SceneObject* screen) {
    PlaceSubPassiveSkillView(game, screen);
  };
}

}  // namespace LeagueGame2
