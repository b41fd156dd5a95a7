#pragma once

// The skill mixer scene's small parts: the stepper listener, a list row with its stepper, and
// the hearts confirmation of a paid mix; and the item pictures they all show.
//
// SkillCompositionUnit fields: "_text_skill_name", "_text_skill_text", "_text_skill_param"
// (four: shoot, dribble, pass, technic, each inside a parent hidden without a bonus),
// "_plus_minus_btn" (a PlusMinusBehaviourShere); its children "skill_icon" (the skill item's
// picture) and "status_back" (behind the bonuses of a passive skill).
// SkillMixerDialogUseNHMix fields: "_mixBtn", "_notMixBtn", "_closeBtn", "_text".

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "chara/growth/mixer/MixerData.h"
#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "ui/control/PlusMinusBehaviour.h"

class BackButtonInterfaceClass;
class ButtonAction;

namespace SkillMixer {

// The first sprite of the item's icon picture (its bundle loaded under the scene's key), none
// while it is missing.
std::shared_ptr<engine::Sprite> MixerItemIcon(int32_t item_id);

// A stepper listener that hands each change to one function.
class PlusMinusEventCallback : public PlusMinusBehaviour::IEventCallback {
 public:
  using DelegateFunc = std::function<void(int before, int after)>;
  void SetFunc(DelegateFunc func) { _func = std::move(func); }
  void OnChgValue(int before, int after) override {
    if (_func) _func(before, after);
  }

 private:
  DelegateFunc _func;
};

class SkillCompositionUnit : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/skill_mixer/CharaSkillcompotionUnit";
  // The skill's picture, name, held count, text and bonuses; the stepper runs from 0 to the
  // held count, at 0.
  void Init(std::shared_ptr<MixerSkillData> data);
  void SetParam();
  int32_t GetNum() const;
  PlusMinusBehaviourShere* GetPlusMinusBehaviour() const { return _plus_minus_btn.get(); }
  const std::shared_ptr<MixerSkillData>& GetSkillData() const { return _mixerSkillData; }
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  std::shared_ptr<MixerSkillData> _mixerSkillData;
  engine::ObjRef<engine::TextLabel> _text_skill_name, _text_skill_text;
  std::array<engine::ObjRef<engine::TextLabel>, 4> _text_skill_param;
  engine::ObjRef<PlusMinusBehaviourShere> _plus_minus_btn;
  engine::ObjRef<engine::SpriteRenderer> _skillIcon;
  engine::ObjRef<engine::SceneObject> _obj_param_back;
};

// Shown over the composition dialog before a paid mix; it holds a back-key entry while shown.
class SkillMixerDialogUseNHMix : public engine::Component {
 public:
  static constexpr const char* USE_NH_STR =
      "All free mixes used for today. Using the Skill Mixer will cost "
      "<color=#FFFF00>#NUM#</color> <color=#FFFF00>Nova Hearts.</color>";

  // `mix` runs on the mix button; the panel stays until the mix routine closes it.
  void Init(std::function<void()> mix);
  void Setup(int64_t price);
  void On();
  void Off();
  void OffForBackButton();
  bool IsShown() const { return gameObject()->activeSelf(); }
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  std::shared_ptr<BackButtonInterfaceClass> _backButtonInterfaceCls;
  engine::ObjRef<engine::TextLabel> _text;
  engine::ObjRef<ButtonAction> _mixBtn, _notMixBtn, _closeBtn;
};

}  // namespace SkillMixer
