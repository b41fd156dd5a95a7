#pragma once

// The skill mixer scene's parts: a list row with its stepper, the composition dialog (result
// candidates, price, rate, free turns), the hearts confirmation of a paid mix and the result
// dialog.
//
// SkillCompositionUnit fields: "_text_name", "_text_num", "_plusMinus" (a
// PlusMinusBehaviourShere). SkillMixerDialogComposition: "_text_skill", "_text_price",
// "_text_rate", "_text_free", "_btn_mix", "_btn_mix_pay", "_btn_close".
// SkillMixerDialogUseNHMix: "_text_price", "_text_hearts", "_btn_ok", "_btn_cancel".
// SkillMixerDialogResult: "_text_result", "_text_skill", "_text_omake", "_btn_ok".

#include <cstdint>
#include <functional>
#include <memory>

#include "chara/growth/mixer/MixerData.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "ui/control/PlusMinusBehaviour.h"

class ButtonAction;
namespace engine {
class TextLabel;
}

namespace SkillMixer {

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
  // The stepper runs from 0 to the held count, at the chosen count.
  void Init(std::shared_ptr<MixerSkillData> data);
  PlusMinusBehaviourShere* Stepper() const { return _plusMinus.get(); }
  const std::shared_ptr<MixerSkillData>& Data() const { return _data; }
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  std::shared_ptr<MixerSkillData> _data;
  engine::ObjRef<engine::TextLabel> _text_name, _text_num;
  engine::ObjRef<PlusMinusBehaviourShere> _plusMinus;
};

class SkillMixerDialogComposition : public engine::Component {
 public:
  void Init(std::function<void()> mix, std::function<void(int64_t price)> pay_mix,
            std::function<void()> close);
  void Setup(const ExeMixData& mix, int64_t price, int32_t free_num, float rate);
  void Open() { gameObject()->SetActive(true); }
  void Close();
  bool IsOpen() const { return gameObject()->activeSelf(); }
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  std::function<void()> _close;
  int64_t _price = 0;
  engine::ObjRef<engine::TextLabel> _text_skill, _text_price, _text_rate, _text_free;
  engine::ObjRef<ButtonAction> _btn_mix, _btn_mix_pay, _btn_close;
};

class SkillMixerDialogUseNHMix : public engine::Component {
 public:
  void Init(std::function<void()> mix);
  // The price against the hearts held; OK only when they suffice (the server decides).
  void Setup(int64_t price);
  void On() { gameObject()->SetActive(true); }
  void Off() { gameObject()->SetActive(false); }
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<engine::TextLabel> _text_price, _text_hearts;
  engine::ObjRef<ButtonAction> _btn_ok, _btn_cancel;
};

class SkillMixerDialogResult : public engine::Component {
 public:
  void Setup(const MixResultData& result);
  void Open() { gameObject()->SetActive(true); }
  void Close() { gameObject()->SetActive(false); }
  void Awake() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<engine::TextLabel> _text_result, _text_skill, _text_omake;
  engine::ObjRef<ButtonAction> _btn_ok;
};

}  // namespace SkillMixer
