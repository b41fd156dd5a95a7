/*
 * Supplies the default reward row: MakeRewardRow instantiates the template and FillRewardRow
 * writes icon, name and count into its children.
 */
#include "story/StoryHooks.h"

#include "data/object/ObjectData.h"
#include "display/icon/ObjectIcon.h"
#include "display/text/TextUnit.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"

namespace Adv {

engine::SceneObject* StoryHooks::MakeRewardRow(engine::SceneObject* parent) {
  engine::SceneObject* row = engine::Instantiate(REWARD_ROW_TEMPLATE, parent);
  if (!row) engine::LogError(std::string("StoryHooks: no reward row ") + REWARD_ROW_TEMPLATE);
  return row;
}

void StoryHooks::FillRewardRow(engine::SceneObject* row, const GameLib::ObjectData& object) {
  // A null row is accepted, so the result of a failed MakeRewardRow can be passed straight on. A
  // missing child or component is skipped likewise.
  if (!row) return;
  if (engine::SceneObject* icon = row->Find("icon")) {
    if (auto* unit = icon->GetComponent<ObjectIcon>()) {
      unit->SetIcon(object, ObjectIcon::SIZE::SIZE_76, ObjectIcon::FRAME::NOT_TOUCH);
    }
  }
  if (engine::SceneObject* name = row->Find("text_name")) {
    if (auto* text = name->GetComponent<TextUnit>()) {
      // A name "Gem" with _num 3 gives "Gem ×3"; an absent name leaves just " ×3".
      text->SetText(object._object_name.value_or(std::string()) + " ×" +
                    std::to_string(object._num));
    }
  }
}

}  // namespace Adv
