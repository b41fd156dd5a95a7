#pragma once

// The mix's result dialog: one animated result object per outcome (failure, success, great and
// excellent success), the new skill's picture and name in the layout of its outcome, and the
// bonus item with its picture and count.
//
// Template fields (besides the window's): "_success_state_obj" (four objects with an
// Animator, by SuccessState), "_greater_success" (the objects of the GOOD and EXCELLENT layout),
// "_skill_name_text", "_item_name_text", "_item_icon", "_normal_success", "_failed_success",
// "_skill_name_single_text", "_item_name_single_text", "_item_single_icon", "_ok_btn"; the
// skill pictures "Dialog/compotion_result_List/List1/icon/skill_icon" (greater) and
// "Dialog/compotion_result_List/List3/icon/skill_icon" (normal).

#include <array>
#include <cstdint>
#include <vector>

#include "chara/growth/mixer/MixerData.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "ui/window/ConfirmBase.h"

class ButtonAction;

namespace SkillMixer {

class SkillMixerDialogResult : public ConfirmBase {
 public:
  // The animation state of each result, by its index.
  static constexpr std::array<const char*, 4> anim_name{"failed", "success", "greatest_success",
                                                        "greatest_success"};

  void Init(const MixResultData& result);
  // Shows the result's object and plays its animation from the start.
  void AnimStart(int32_t state);
  bool IsEndAnim(int32_t state) const;
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  void ShowBonus(const MixResultData& result, const engine::ObjRef<engine::TextLabel>& name,
                 const engine::ObjRef<engine::SpriteRenderer>& icon);

  std::array<engine::ObjRef<engine::SceneObject>, 4> _success_state_obj;
  std::vector<engine::ObjRef<engine::SceneObject>> _greater_success;
  engine::ObjRef<engine::SceneObject> _normal_success, _failed_success;
  engine::ObjRef<engine::TextLabel> _skill_name_text, _item_name_text, _skill_name_single_text,
      _item_name_single_text;
  engine::ObjRef<engine::SpriteRenderer> _item_icon, _item_single_icon, _spriteSkillIconGrater,
      _spriteSkillIconNormal;
  engine::ObjRef<ButtonAction> _ok_btn;
};

}  // namespace SkillMixer
