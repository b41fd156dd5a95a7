#pragma once

// The skill mixer scene "skill_mixer": the held passive skill items of level 5 or lower as a
// list of rows with steppers, five units chosen in all, the composition dialog with the
// result candidates, price and shown rate, the hearts confirmation of a paid mix, the mix
// request and the result dialog. The daily state is the per-user data set 6.
//
// Layout: the template "Prefabs/skill_mixer/SkillMixer", whose root carries this component with
// "_list_root" (the rows' parent), "_mix_btn", "_mix_btn_pay", "_no_skill_list", "_draw_obj"
// (hidden while the production plays), "_screen_btn" (the production's full-screen tap),
// "_composition_dialog", "_resutl_dialog" and "_skillMixerDialogUseNHMix".

#include <cstdint>
#include <memory>
#include <vector>

#include "chara/growth/mixer/MixerData.h"
#include "chara/growth/mixer/MixerSelection.h"
#include "chara/growth/mixer/SkillMixerParts.h"
#include "core/scene/CommonManager.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"

class ButtonAction;

namespace SkillMixer {

class SkillMixerManager : public CommonManager {
 public:
  static constexpr const char* SCENE_NAME = "skill_mixer";
  static constexpr const char* LAYOUT_TEMPLATE = "Prefabs/skill_mixer/SkillMixer";
  static constexpr const char* ASSET_KEY = "SkillMixer";
  static constexpr const char* GET_URL = "web/skill_mixer/get_skill_mixer_data.php";
  static constexpr const char* EXE_URL = "web/skill_mixer/exe_skill_mixer.php";
  static constexpr int32_t NAVI_CHARA_ID = 5;

  void InitScene() override;
  bool IsStartSceneOK() override;
  void DestoryScene() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  void OpenMixDialog();
  void ExeMix();

  const MixerSelection& Selection() const { return _selection; }
  const std::vector<engine::ObjRef<SkillCompositionUnit>>& Rows() const { return _rows; }
  SkillMixerDialogComposition* Composition() const { return _composition_dialog.get(); }
  SkillMixerDialogResult* Result() const { return _resutl_dialog.get(); }
  const MixResultData& MixResult() const { return _mix_result_data; }
  bool IsMixing() const { return _mixing; }

 private:
  engine::Routine GetResponseDataCoroutine();
  engine::Routine GetMixResultDataCoroutine();
  void InitSkillList();
  void OnStepper(const std::shared_ptr<MixerSkillData>& data, int before, int after);
  void ApplyButtons(MixerSelection::Buttons buttons);
  void SetMixButtonsInvalid(bool invalid);
  void SetExeBtnActive();
  void InitProduction();
  // The production's end: the scene comes back with the result.
  void AfterSSP();
  GetResponseData& State();

  MixerSelection _selection;
  RateTable _success_rate_dic;
  ExeMixData _mix_data;
  MixResultData _mix_result_data;
  bool _is_startup_cmp = false;
  bool _mixing = false;
  std::vector<engine::ObjRef<SkillCompositionUnit>> _rows;
  // The steppers' listeners; they live as long as the rows.
  std::vector<std::shared_ptr<PlusMinusEventCallback>> _callbacks;

  engine::ObjRef<engine::SceneObject> _list_root, _no_skill_list, _draw_obj;
  engine::ObjRef<ButtonAction> _mix_btn, _mix_btn_pay, _screen_btn;
  engine::ObjRef<SkillMixerDialogComposition> _composition_dialog;
  engine::ObjRef<SkillMixerDialogResult> _resutl_dialog;
  engine::ObjRef<SkillMixerDialogUseNHMix> _skillMixerDialogUseNHMix;
};

// The scene's components (part of RegisterCharaGrowthComponents) and the scene itself.
void LinkSkillMixerComponents();
void RegisterSkillMixerScene();

}  // namespace SkillMixer
