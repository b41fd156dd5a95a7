/*
 * Fills a list row from one held skill and runs the confirmation panel of a paid mix. A row's Init
 * binds the skill, sets its stepper back to 0 and has SetParam write the texts; the chosen count
 * is read later through GetNum. The panel starts hidden, takes its price from Setup and is shown
 * by On, and both its buttons and the back key close it through OffForBackButton, so the back-key
 * entry and the visibility change together.
 */
#include "chara/growth/mixer/SkillMixerParts.h"

#include <string>

#include "assets/load/GameAssetMgr.h"
#include "chara/growth/GrowthViewParts.h"
#include "data/item/ItemData.h"
#include "data/skill/SkillDataPassive.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/CommonText.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction.h"
#include "ui/window/DialogLayer.h"

namespace SkillMixer {

namespace {

using Chara::Growth::OnTap;
using Chara::Growth::SetText;

// The index is both the slot in `_text_skill_param` and the key in the skill's `_param`, so this
// count has to match the array's four labels.
constexpr size_t kParamCount = 4;  // shoot, dribble, pass, technic

}  // namespace

std::shared_ptr<engine::Sprite> MixerItemIcon(int32_t item_id) {
  return GameLib::GameAssetMgr::GetInstance()->Load2_item(
      ItemManager::GetImageId_fromItemId(item_id));
}

// --- SkillCompositionUnit ---

void SkillCompositionUnit::Init(std::shared_ptr<MixerSkillData> data) {
  _mixerSkillData = std::move(data);
  // Looked up on the first Init only; a row bound to another skill later reuses it.
  if (!_skillIcon)
    if (engine::SceneObject* icon = gameObject()->Find("skill_icon"))
      _skillIcon = icon->GetComponent<engine::SpriteRenderer>();
  if (_skillIcon) _skillIcon->SetSprite(MixerItemIcon(_mixerSkillData->_skill_data->_item_id));
  if (_plus_minus_btn) {
    // Rebinding a row drops the count it showed, so a caller that keeps choices has to set the
    // value again after Init.
    _plus_minus_btn->SetMinVal(0);
    _plus_minus_btn->SetMaxVal(_mixerSkillData->_num);
    _plus_minus_btn->SetVal(0);
  }
  SetParam();
}

void SkillCompositionUnit::SetParam() {
  if (!_mixerSkillData) return;
  const SkillDataPassive& skill = *_mixerSkillData->_skill_data;
  SetText(_text_skill_name, skill._skill_name + " ×" + std::to_string(_mixerSkillData->_num));
  SetText(_text_skill_text, skill._skill_text);
  if (!_obj_param_back) _obj_param_back = gameObject()->Find("status_back");
  // Every mixable skill is passive.
  if (_obj_param_back) _obj_param_back->SetActive(true);
  // Both cases set the holder, because a reused row still has the last skill's state. With bonuses
  // {0: 12, 2: 5}, slots 0 and 2 show "+12" and "+5", and slots 1 and 3 are hidden.
  for (size_t i = 0; i < kParamCount; ++i) {
    engine::TextLabel* text = _text_skill_param[i].get();
    engine::SceneObject* holder = text ? text->gameObject()->parent() : nullptr;
    const auto bonus = skill._param.find(static_cast<int32_t>(i));
    const int32_t value = bonus == skill._param.end() ? 0 : bonus->second;
    if (holder) holder->SetActive(value > 0);
    if (text && value > 0) text->SetText("+" + std::to_string(value));
  }
}

int32_t SkillCompositionUnit::GetNum() const {
  return _plus_minus_btn ? _plus_minus_btn->Val() : 0;
}

void SkillCompositionUnit::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _text_skill_name, _text_skill_text, _text_skill_param, _plus_minus_btn);
}

// --- SkillMixerDialogUseNHMix ---

void SkillMixerDialogUseNHMix::Init(std::function<void()> mix) {
  gameObject()->SetActive(false);
  engine::ObjRef<SkillMixerDialogUseNHMix> self(this);
  OnTap(_mixBtn, std::move(mix));
  for (const auto& button : {_notMixBtn, _closeBtn})
    OnTap(button, [self] {
      if (self) self->Off();
    });
}

void SkillMixerDialogUseNHMix::Setup(int64_t price) {
  // USE_NH_STR has to keep "#NUM#": without it, find gives npos and replace throws. A price of 30
  // puts "30" in its place.
  std::string text = USE_NH_STR;
  const std::string tag = "#NUM#";
  text.replace(text.find(tag), tag.size(), std::to_string(price));
  // The question carries its own colour tags.
  if (_text) _text->SetMarkedText(std::move(text));
}

void SkillMixerDialogUseNHMix::On() {
  engine::ObjRef<SkillMixerDialogUseNHMix> self(this);
  // The entry calls OffForBackButton directly, since Off would press the entry again.
  _backButtonInterfaceCls = BackButtonInterfaceClass::Create({this, "OffForBackButton", [self] {
                                                                if (self) self->OffForBackButton();
                                                              }});
  gameObject()->SetActive(true);
  DialogLayer::Raise(gameObject());
}

void SkillMixerDialogUseNHMix::Off() {
  // The entry's press takes it off the back key and runs OffForBackButton.
  if (std::shared_ptr<BackButtonInterfaceClass> entry = _backButtonInterfaceCls) {
    // The local copy keeps the entry alive while its own press resets the member.
    entry->BackButtonFunc();
    return;
  }
  OffForBackButton();
}

void SkillMixerDialogUseNHMix::OffForBackButton() {
  _backButtonInterfaceCls.reset();
  gameObject()->SetActive(false);
}

void SkillMixerDialogUseNHMix::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _text, _mixBtn, _notMixBtn, _closeBtn);
}

}  // namespace SkillMixer
