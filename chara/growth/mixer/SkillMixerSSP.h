#pragma once

// The mix production: three sprite animations of the bundle "ssp_skillmixer" one after
// another, the third showing the five input skill icons, with the music paused and effects of
// its own. A tap on the full-screen button or the back key ends the current stage; the first
// and third also end when their animation has played once. A stage whose animation is not in
// the install ends at once, so a missing bundle leads straight to the end action.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chara/growth/mixer/MixerData.h"
#include "display/anim/SSPUnit.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "foundation/singleton/Singleton.h"
#include "ui/back/BackButtonInterfaceClass.h"

class ButtonAction;

namespace SkillMixer {

class SkillMixerSSP : public Singleton<SkillMixerSSP>,
                      public std::enable_shared_from_this<SkillMixerSSP> {
 public:
  using DelgateFunciton = std::function<void()>;
  static constexpr const char* BUNDLE = "ssp_skillmixer";
  // Where the bundle keeps its animations ("<folder><name>.prefab").
  static constexpr const char* TEMPLATE_FOLDER = "Assets/Resources/ssp/skillmixer/prefab/";
  static constexpr std::array<const char*, 3> ANIMATIONS = {"skillmixer_1", "skillmixer_2",
                                                            "skillmixer_3"};
  // Frames of the third animation that bring an effect: "se_5076" first, "se_5075" after.
  static constexpr std::array<int, 7> SOUND_FRAMES = {30, 105, 130, 155, 170, 185, 195};

  // Takes the animations from the loaded bundle.
  void Init(const std::string& layer, float depth, DelgateFunciton end_func,
            ButtonAction* screen_btn);
  void SetSkillIcon(const std::vector<std::shared_ptr<MixerSkillData>>& inputs);
  engine::Routine SSPCoroutine();
  void Skip() { _is_skip = true; }

  bool IsFinished() const { return _is_finished; }
  // The unit of a stage (1 to 3); tests read what it shows.
  const SSPUnit& Unit(int stage) const;

 private:
  void StartSSP1();
  void StartSSP2();
  void StartSSP3();
  void EndSSP();
  engine::Routine PlaySoundSSP3();
  static bool Loaded(const SSPUnit& unit) { return static_cast<bool>(unit._ssspr); }
  BackButtonAction SkipAction();
  void ShowScreenButton(std::function<void()> tap);
  void HideScreenButton();
  // The tap of a stage: the button goes, the stage's back-key entry fires.
  void TapSkip();

  SSPUnit _ssp1, _ssp2, _ssp3;
  engine::ObjRef<ButtonAction> _screen_btn;
  DelgateFunciton _end_func;
  std::optional<std::string> _bgm_name;
  bool _is_finished = false;
  bool _is_skip = false;
};

}  // namespace SkillMixer
