// The action-select root from its template.

#include "match/presentation/commands/ActionSelectLayout.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"

namespace LeagueGame2 {

engine::SceneObject* BuildActionSelectUI(engine::SceneObject* parent) {
  engine::SceneObject* root = engine::Instantiate(ACTION_SELECT_UI_TEMPLATE, parent);
  // Logged by the template reader; the panels then find none of their parts.
  if (!root) root = engine::CreateObject("ActionSelectUI", parent);
  root->SetName("ActionSelectUI");
  return root;
}

}  // namespace LeagueGame2
