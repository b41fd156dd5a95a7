/*
 * Binds one recycled row object to one scenario at a time. The buttons are wired once, and each
 * SetData swaps the record they act on, so presses go through the interface with the id of the
 * scenario shown last. The user data alone decides locked or playable; the category only chooses
 * what a locked row offers.
 */
#include "story/select/ScenarioListElem.h"

#include "data/story/AdvCategoryData.h"
#include "data/story/AdvSelectRecords.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "story/select/SelectParts.h"
#include "ui/control/ButtonAction2.h"

namespace Scenario2 {

// Null user data counts as locked, so callers may pass a failed lookup straight in.
bool ScenarioListElem::IsPlayable(const AdvUserData* userData) {
  return userData && userData->_readable;
}

void ScenarioListElem::InitListSceneObject(engine::SceneObject* obj) {
  _mainObject = obj;
  // The handlers read _advInfo when pressed, not when wired, so they need no rewiring when the row
  // is filled again.
  if (ButtonAction2* play = parts::Button(obj, "btn_playScenario"))
    play->AddActionFunction([this] {
      if (_interface && _advInfo) _interface->OnClickPlay(_advInfo->_adv_id);
    });
  if (ButtonAction2* buy = parts::Button(obj, "btn_buyScenario"))
    buy->AddActionFunction([this] {
      if (_interface && _advInfo) _interface->OnClickBuy(_advInfo->_adv_id);
    });
}

void ScenarioListElem::SetListElemData(engine::SceneObject* /*obj*/, const std::any& data) {
  // The pointer form of any_cast gives null for another type instead of throwing; the row then
  // stays as it was.
  if (const auto* elem = std::any_cast<ElementData>(&data))
    SetData(elem->_advCategoryData, elem->_advInfo, elem->_advUserData, elem->_needNum);
}

void ScenarioListElem::SetData(const AdvCategoryData* category, const Adv::ScenarioInfoPtr& record,
                               const AdvUserData* userData, int32_t needNum) {
  engine::SceneObject* row = _mainObject.get();
  if (!row) return;
  // Hidden while it is filled and shown again at the end.
  engine::SetShown(row, false);
  _advInfo = record;
  const bool playable = IsPlayable(userData);
  parts::Show(row, "lock", !playable);
  parts::Show(row, "mask", !playable);
  parts::Show(row, "unread", playable && !userData->IsAlreadyRead());
  if (playable) {
    parts::Show(row, "btn_playScenario", true);
    parts::Show(row, "btn_buyScenario", false);
  } else {
    const bool on_sale = category && category->_isSell;
    parts::Show(row, "btn_playScenario", !on_sale);
    parts::Show(row, "btn_buyScenario", on_sale);
    // Set only for locked rows, since a playable row hides the parent "lock" and this note with
    // it.
    parts::Show(row, "lock/cantBuy", !on_sale);
    if (on_sale) parts::SetText(row, "btn_buyScenario/_dy_text", std::to_string(needNum));
  }
  if (record) {
    parts::ShowCharaIcon(parts::Find(row, "icon/_charaIcon_cloth"), record->_chara_id,
                         record->_pose, record->_costume);
    parts::SetText(row, "title/_dyText_subTitle", record->_head_title);
    parts::SetText(row, "title/_dyText_title", record->_title);
  }
  engine::SetShown(row, true);
}

}  // namespace Scenario2
