/*
 * Splits a facility level into two decimal digits for a pair of labels, and picks the facility
 * picture that goes with a level. SetLevel finds the two digit objects and calls SetNumber on each
 * one's component, which gets its digit from getNumSprite.
 */
#include "club/manage/ManageImgLvControl.h"

#include <string>

#include "assets/load/Resource.h"
#include "club/manage/records/StdManage.h"
#include "display/sprite/SpriteManager.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"

// Level 12 gives 2 for the ones and 1 for the tens; level 7 gives 7 and 0, so it reads 07. The
// tens are a plain division, so they stay a single digit only up to level 99.
int32_t ManageImgLvControl::getNumSprite(int32_t a_lv, bool a_num_type) {
  if (!a_num_type) return a_lv % 10;
  return a_lv > 9 ? a_lv / 10 : 0;
}

void ManageImgLvControl::SetNumber(int32_t a_lv, bool isKeta2) {
  auto* label = gameObject()->GetComponent<engine::TextLabel>();
  if (!label) {
    engine::LogError("ManageImgLvControl: " + gameObject()->name() + " has no digit label");
    return;
  }
  label->SetText(std::to_string(getNumSprite(a_lv, isKeta2)));
}

void ManageImgLvControl::SetLevel(engine::SceneObject* level, int32_t a_lv) {
  if (!level) return;
  // Each digit is handled separately: if one is missing, that is logged and the other is still
  // set.
  for (const auto& [name, tens] : {std::pair{"10", true}, std::pair{"0", false}}) {
    engine::SceneObject* digit = level->Find(name);
    auto* control = digit ? digit->GetComponent<ManageImgLvControl>() : nullptr;
    if (control)
      control->SetNumber(a_lv, tens);
    else
      engine::LogError(std::string("ManageImgLvControl: no digit \"") + name + "\" under " +
                       level->name());
  }
}

void ManageImgLvControl::SetFacilityPicture(engine::SceneObject* picture, int32_t type,
                                            int32_t facilityLv) {
  auto* renderer = picture ? picture->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!renderer) return;
  Resource::KIND kind = Resource::None;
  if (type == Manage::StdManage::COMPANY) kind = Resource::Company;
  if (type == Manage::StdManage::STADIUM) kind = Resource::Stadium;
  if (type == Manage::StdManage::CLUBHOUSE) kind = Resource::Clubhouse;
  // An unknown type leaves `kind` at None and clears the picture, as does a level below 1, which
  // would make the argument `facilityLv - 1` negative.
  if (facilityLv < 1 || kind == Resource::None) {
    renderer->SetSprite(nullptr);
    return;
  }
  // The path takes the level itself while the second argument counts from zero: level 3 passes 3
  // and 2.
  renderer->SetSprite(SpriteManager::SetSprite(
      Resource::GetPath(Resource::Manage, kind, facilityLv), facilityLv - 1));
}

PITCH_REGISTER_COMPONENT(ManageImgLvControl)
