#pragma once

// The mix's composition dialog: the five input units with their emblems and names, the outcome
// (its picture and name, or "???? Lv" and the result level with a question mark when several
// skills may come out), the success rate, the hearts held and after the mix, the question line
// of a free or a paid mix, and the mix button; when hearts are short, the no-heart text and the
// shop button in their place.
//
// Template fields (besides the window's): "_use_skill_icon" and "_use_skill_name_text" (five
// each), "_get_skill_name_text", "_success_rate_text", "_use_heart_or_free_text",
// "_heart_num_text", "_after_use_heart_num_text", "_mix_btn", "_mix_btn_pay", "_no_heart_text",
// "_shop_btn", "_cover"; the outcome's picture "Dialog/compotion_result/result_icon" and
// question mark "Dialog/compotion_result/result_icon_question".

#include <array>
#include <cstdint>
#include <functional>

#include "chara/growth/mixer/MixerData.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "ui/window/ConfirmBase.h"

class ButtonAction;
class SkillRarityEmblem;

namespace SkillMixer {

class SkillMixerDialogComposition : public ConfirmBase {
 public:
  static constexpr const char* kPaidQuestion = "Spend # Nova Hearts to mix skills?";
  static constexpr const char* kFreeQuestion = "# more free mixes today. Want to mix?";

  void Init(std::function<void()> mix, std::function<void(int64_t price)> pay_mix);
  void Setup(const ExeMixData& mix, int64_t price, int32_t free_num, float rate);
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  std::array<engine::ObjRef<SkillRarityEmblem>, 5> _use_skill_icon;
  std::array<engine::ObjRef<engine::TextLabel>, 5> _use_skill_name_text;
  engine::ObjRef<engine::TextLabel> _get_skill_name_text, _success_rate_text,
      _use_heart_or_free_text, _heart_num_text, _after_use_heart_num_text, _no_heart_text;
  engine::ObjRef<engine::SpriteRenderer> _spriteResultIcon;
  engine::ObjRef<engine::SceneObject> _objResultIconQuestion, _cover;
  engine::ObjRef<ButtonAction> _mix_btn, _mix_btn_pay, _use_mix_btn, _shop_btn;
  int64_t _useNHNum = 0;
};

}  // namespace SkillMixer
