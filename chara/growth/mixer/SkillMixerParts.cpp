#include "chara/growth/mixer/SkillMixerParts.h"

#include <cstdio>
#include <string>

#include "chara/growth/GrowthViewParts.h"
#include "data/item/ItemData.h"
#include "display/DisplayServices.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/CommonText.h"
#include "ui/control/ButtonAction.h"

namespace SkillMixer {

namespace {

using Chara::Growth::OnTap;
using Chara::Growth::SetText;
using Chara::Growth::Show;

const char* StateName(int32_t state) {
  switch (static_cast<SuccessState>(state)) {
    case SuccessState::FAILURE:
      return "Failure...";
    case SuccessState::SUCCESS:
      return "Success!";
    case SuccessState::GOOD:
      return "Great success!";
    case SuccessState::EXCELLENT:
      return "Excellent!!";
  }
  return "";
}

std::string NameOf(const SkillData& skill) {
  const auto* passive = dynamic_cast<const SkillDataPassive*>(&skill);
  return skill._skill_name + (passive ? " Lv" + std::to_string(passive->_skill_lv) : "");
}

}  // namespace

// --- SkillCompositionUnit ---

void SkillCompositionUnit::Init(std::shared_ptr<MixerSkillData> data) {
  _data = std::move(data);
  SetText(_text_name, NameOf(*_data->_skill_data));
  SetText(_text_num, "x" + std::to_string(_data->_num));
  if (_plusMinus) {
    _plusMinus->SetMinVal(0);
    _plusMinus->SetMaxVal(_data->_num);
    _plusMinus->SetVal(0);
  }
}

void SkillCompositionUnit::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("_text_name", _text_name);
  reader.Bind("_text_num", _text_num);
  reader.Bind("_plusMinus", _plusMinus);
}

// --- SkillMixerDialogComposition ---

void SkillMixerDialogComposition::Init(std::function<void()> mix,
                                       std::function<void(int64_t price)> pay_mix,
                                       std::function<void()> close) {
  _close = std::move(close);
  engine::ObjRef<SkillMixerDialogComposition> self(this);
  // A free mix cannot start twice: its button hides itself when pressed.
  OnTap(_btn_mix, [self, mix = std::move(mix)] {
    if (!self) return;
    Show(self->_btn_mix, false);
    mix();
  });
  OnTap(_btn_mix_pay, [self, pay_mix = std::move(pay_mix)] {
    if (self) pay_mix(self->_price);
  });
  OnTap(_btn_close, [self] {
    if (self) self->Close();
  });
}

void SkillMixerDialogComposition::Setup(const ExeMixData& mix, int64_t price, int32_t free_num,
                                        float rate) {
  _price = price;
  std::string names;
  for (const auto& skill : mix._get_skill_data_list)
    names += (names.empty() ? "" : "\n") + NameOf(*skill);
  SetText(_text_skill, names);
  char rate_text[32];
  std::snprintf(rate_text, sizeof rate_text, "%.1f%%", static_cast<double>(rate));
  SetText(_text_rate, rate_text);
  SetText(_text_price, std::to_string(price));
  SetText(_text_free, "Free mixes left: " + std::to_string(free_num));
  Show(_btn_mix, free_num >= 1);
  Show(_btn_mix_pay, free_num < 1);
}

void SkillMixerDialogComposition::Close() {
  gameObject()->SetActive(false);
  if (_close) _close();
}

void SkillMixerDialogComposition::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("_text_skill", _text_skill);
  reader.Bind("_text_price", _text_price);
  reader.Bind("_text_rate", _text_rate);
  reader.Bind("_text_free", _text_free);
  reader.Bind("_btn_mix", _btn_mix);
  reader.Bind("_btn_mix_pay", _btn_mix_pay);
  reader.Bind("_btn_close", _btn_close);
}

// --- SkillMixerDialogUseNHMix ---

void SkillMixerDialogUseNHMix::Init(std::function<void()> mix) {
  engine::ObjRef<SkillMixerDialogUseNHMix> self(this);
  OnTap(_btn_ok, std::move(mix));
  OnTap(_btn_cancel, [self] {
    if (self) self->Off();
  });
}

void SkillMixerDialogUseNHMix::Setup(int64_t price) {
  const int64_t hearts = DisplayServices::Get().GetItemNum("1");
  SetText(_text_price, std::to_string(price));
  SetText(_text_hearts, CommonText::GetValueCommaStr(hearts));
  Show(_btn_ok, hearts >= price);
}

void SkillMixerDialogUseNHMix::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("_text_price", _text_price);
  reader.Bind("_text_hearts", _text_hearts);
  reader.Bind("_btn_ok", _btn_ok);
  reader.Bind("_btn_cancel", _btn_cancel);
}

// --- SkillMixerDialogResult ---

void SkillMixerDialogResult::Awake() {
  engine::ObjRef<SkillMixerDialogResult> self(this);
  OnTap(_btn_ok, [self] {
    if (self) self->Close();
  });
}

void SkillMixerDialogResult::Setup(const MixResultData& result) {
  SetText(_text_result, StateName(result._success_state));
  const bool failed = result._success_state == static_cast<int32_t>(SuccessState::FAILURE);
  SetText(_text_skill, !failed && result._skill_data ? NameOf(*result._skill_data) : "");
  std::string bonus;
  if (result._omake_item_num > 0) {
    const auto item = ItemManager::GetItemData(result._omake_item_id);
    bonus = "Bonus: " + (item ? item->_item_name : std::to_string(result._omake_item_id)) + " x" +
            std::to_string(result._omake_item_num);
  }
  SetText(_text_omake, bonus);
}

void SkillMixerDialogResult::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("_text_result", _text_result);
  reader.Bind("_text_skill", _text_skill);
  reader.Bind("_text_omake", _text_omake);
  reader.Bind("_btn_ok", _btn_ok);
}

}  // namespace SkillMixer
