/*
 * Presents a prepared mix for confirmation and passes the user's tap on through one of two
 * callbacks, one for a free mix and one for a paid mix. Init must run before Setup, since it wires
 * the buttons and finds the outcome's picture and question mark, which Setup fills or hides. Setup
 * can run again for another mix and sets texts, pictures and buttons anew. The dialog sends no
 * request and spends nothing itself; the heart counts it shows are a preview.
 */
#include "chara/growth/mixer/SkillMixerDialogComposition.h"

#include <cstdio>
#include <memory>
#include <string>

#include "chara/growth/GrowthViewParts.h"
#include "chara/growth/mixer/SkillMixerParts.h"
#include "data/item/UserItemHolder.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/CommonText.h"
#include "team/widget/SkillRarityEmblem.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace SkillMixer {

namespace {

using Chara::Growth::OnTap;
using Chara::Growth::SetText;

constexpr const char* kResultIcon = "Dialog/compotion_result/result_icon";
constexpr const char* kResultQuestion = "Dialog/compotion_result/result_icon_question";

// `text` with its "#" replaced by `value`.
std::string Fill(std::string text, const std::string& value) {
  // Only the first "#" is replaced, and a text without one comes back unchanged. With 30, the paid
  // question reads "Spend 30 Nova Hearts to mix skills?".
  if (const size_t at = text.find('#'); at != std::string::npos) text.replace(at, 1, value);
  return text;
}

void OpenShop() {
  FadeManager::GetInstance()->LoadLevel("shop", 0.2f, -0.2f, false);
}

}  // namespace

void SkillMixerDialogComposition::Init(std::function<void()> mix,
                                       std::function<void(int64_t price)> pay_mix) {
  engine::ObjRef<SkillMixerDialogComposition> self(this);
  // A free mix cannot start twice: the cover takes the taps and the button hides itself.
  OnTap(_mix_btn, [self, mix = std::move(mix)] {
    if (!self) return;
    if (self->_cover) self->_cover->SetActive(true);
    mix();
    engine::SetShown(self->_mix_btn, false);
  });
  // The price is read at the tap, not when Init runs, so it is the one from the latest Setup. No
  // cover is raised here, because the callback opens a further question instead of starting the
  // mix.
  OnTap(_mix_btn_pay, [self, pay_mix = std::move(pay_mix)] {
    if (self) pay_mix(self->_useNHNum);
  });
  OnTap(_shop_btn, &OpenShop);
  if (engine::SceneObject* icon = gameObject()->Find(kResultIcon))
    _spriteResultIcon = icon->GetComponent<engine::SpriteRenderer>();
  _objResultIconQuestion = gameObject()->Find(kResultQuestion);
}

void SkillMixerDialogComposition::Setup(const ExeMixData& mix, int64_t price, int32_t free_num,
                                        float rate) {
  _useNHNum = price;
  // A free mix confirmed earlier has left the cover up.
  if (_cover) _cover->SetActive(false);
  // One slot per chosen unit, in the order of the inputs.
  size_t slot = 0;
  // Inputs with 2 and 3 units fill slots 0 to 1 and 2 to 4. The slot bound keeps a larger choice
  // from writing past the five icons and names.
  for (const auto& input : mix._use_skill_data_list)
    for (int32_t unit = 0; unit < input->_useNum && slot < _use_skill_icon.size(); ++unit, ++slot) {
      // The record points at the skill table's own object, so nothing may be changed through this
      // non-const pointer.
      auto skill = std::const_pointer_cast<SkillDataPassive>(input->_skill_data);
      if (_use_skill_icon[slot])
        _use_skill_icon[slot]->SetType(skill, true, SkillRarityEmblem::ICON_TYPE::SMALL);
      SetText(_use_skill_name_text[slot], skill->_skill_name);
    }
  const bool several = mix._get_skill_data_list.size() > 1;
  if (several || mix._get_skill_data_list.empty()) {
    SetText(_get_skill_name_text, "???? Lv" + std::to_string(mix._get_skill_lv));
  } else {
    const auto& outcome = mix._get_skill_data_list.front();
    SetText(_get_skill_name_text, outcome->_skill_name);
    if (_spriteResultIcon) _spriteResultIcon->SetSprite(MixerItemIcon(outcome->_item_id));
  }
  if (_spriteResultIcon) _spriteResultIcon->gameObject()->SetActive(!several);
  if (_objResultIconQuestion) _objResultIconQuestion->SetActive(several);
  const int64_t hearts = UserItemHolder::GetInstance()->GetItemNum("1");
  SetText(_heart_num_text, CommonText::GetValueCommaStr(hearts));
  // The price comes off only when no free mix is left: 120 hearts at a price of 50 show 70, but
  // still 120 with 2 free mixes.
  SetText(_after_use_heart_num_text,
          CommonText::GetValueCommaStr(hearts - (free_num < 1 ? price : 0)));
  SetText(_use_heart_or_free_text, free_num < 1 ? Fill(kPaidQuestion, std::to_string(price))
                                                : Fill(kFreeQuestion, std::to_string(free_num)));
  char rate_text[32];
  // One decimal is shown, so a rate of 33.333 reads "33.3%".
  std::snprintf(rate_text, sizeof rate_text, "%.1f", static_cast<double>(rate));
  SetText(_success_rate_text, std::string(rate_text) + "%");
  // Both buttons go off first, as an earlier Setup may have shown the other one; then only the one
  // that fits the free count comes back.
  engine::SetShown(_mix_btn, false);
  engine::SetShown(_mix_btn_pay, false);
  _use_mix_btn = free_num <= 0 ? _mix_btn_pay : _mix_btn;
  engine::SetShown(_use_mix_btn, true);
  if (_use_mix_btn) _use_mix_btn->_invalid_flg = free_num == 0 && hearts < price;
  // With 40 hearts, a price of 50 and no free mix, 40 - 50 is below 0: the question and the mix
  // button give way to the no-heart text and the shop button. A remaining free mix makes the price
  // irrelevant.
  const bool short_of_hearts = free_num < 1 && hearts - price < 0;
  if (_use_heart_or_free_text) _use_heart_or_free_text->gameObject()->SetActive(!short_of_hearts);
  engine::SetShown(_use_mix_btn, !short_of_hearts);
  if (_no_heart_text) _no_heart_text->gameObject()->SetActive(short_of_hearts);
  engine::SetShown(_shop_btn, short_of_hearts);
}

void SkillMixerDialogComposition::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _use_skill_icon, _use_skill_name_text, _get_skill_name_text,
                   _success_rate_text, _use_heart_or_free_text, _heart_num_text,
                   _after_use_heart_num_text, _mix_btn, _mix_btn_pay, _no_heart_text, _shop_btn,
                   _cover);
}

PITCH_REGISTER_COMPONENT(SkillMixerDialogComposition)

}  // namespace SkillMixer
