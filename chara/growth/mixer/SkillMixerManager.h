#pragma once

// The skill mixer scene "skill_mixer": the held passive skill items of level 5 or lower as a
// list of rows with steppers, five units chosen in all, the composition dialog with the
// result candidates, price and shown rate, the hearts confirmation of a paid mix, the mix
// request and the result dialog. The daily state is the per-user data set 6.
//
// The list is sorted and filtered at the place SkillMixer by the scene's own controller; chosen
// units stay chosen through a sort or a filter.
//
// Layout: the template "Prefabs/skill_mixer/SkillMixer", whose root carries this component with
// "_scroll_list" (the list of pooled rows, scrolled by its own camera), "_mix_btn", "_mix_btn_pay", "_sort_btn" (its parent holds
// the sort label "_dytext_sort_type"), "_no_skill_list", "_draw_obj" (hidden while the
// production plays), "_screen_btn" (the production's full-screen tap), "_navi_chara",
// "_composition_dialog", "_resutl_dialog", "_skillMixerDialogUseNHMix" and "_bg" (the scene's
// background). The production's bundle, the item pictures, the background and the navigator
// load under "SkillMixer", read from the install only.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "chara/growth/mixer/MixerData.h"
#include "chara/growth/mixer/MixerSelection.h"
#include "chara/growth/mixer/SkillMixerDialogComposition.h"
#include "chara/growth/mixer/SkillMixerDialogResult.h"
#include "chara/growth/mixer/SkillMixerParts.h"
#include "core/scene/CommonManager.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "sortfilter/SortFilterController.h"
#include "ui/list/ScrollControlList.h"

class BGFromAssetBundle;
class ButtonAction;
class NaviChara;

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
  // The pooled rows showing an item now, in the list's order.
  std::vector<SkillCompositionUnit*> Rows() const;
  SortFilter::SortFilterController& SortFilterController() { return _sortFilterController; }
  SkillMixerDialogComposition* Composition() const { return _composition_dialog.get(); }
  SkillMixerDialogResult* Result() const { return _resutl_dialog.get(); }
  const MixResultData& MixResult() const { return _mix_result_data; }
  bool IsMixing() const { return _mixing; }

 private:
  engine::Routine GetResponseDataCoroutine();
  engine::Routine GetMixResultDataCoroutine();
  engine::Routine OpenMixDialogCoroutine();
  // The item's picture under the scene's key.
  void LoadItemPicture(int32_t item_id);
  // The buttons, the composition's close, the navigator and the production.
  void InitData();
  engine::Routine SetupSortFilter();
  // The held skills go to the sort engine again; the list shows what it keeps.
  void HandSkillsToSorter();
  // The rows of the kept skills, in the engine's order, and the sort label.
  void ExeSortFilter(const SortFilter::ObjectList& kept);
  // The pool of rows, made once when there is anything to mix.
  void InitSkillList();
  // The pooled rows show `_shown` from the top of the list's place.
  void RefreshSkillList();
  void BindRow(SkillCompositionUnit& row, const std::shared_ptr<MixerSkillData>& data);
  void OnStepper(const std::shared_ptr<MixerSkillData>& data, int before, int after);
  void ApplyButtons(MixerSelection::Buttons buttons);
  void SetMixButtonsInvalid(bool invalid);
  void SetExeBtnActive();
  // The production's end: the scene comes back with the result.
  void AfterSSP();
  GetResponseData& State();

  MixerSelection _selection;
  // The held items the sort engine kept, in its order: one row each.
  std::vector<std::shared_ptr<MixerSkillData>> _shown;
  SortFilter::SortFilterController _sortFilterController;
  RateTable _success_rate_dic;
  ExeMixData _mix_data;
  MixResultData _mix_result_data;
  bool _is_startup_cmp = false;
  bool _mixing = false;
  // The pooled rows; each shows the item the list binds to it.
  std::vector<engine::ObjRef<SkillCompositionUnit>> _rows;
  // The steppers' listeners by row; they live as long as the rows.
  std::map<const SkillCompositionUnit*, std::shared_ptr<PlusMinusEventCallback>> _callbacks;

  engine::ObjRef<ScrollControlList> _scroll_list;
  engine::ObjRef<engine::SceneObject> _no_skill_list, _draw_obj;
  engine::ObjRef<ButtonAction> _mix_btn, _mix_btn_pay, _screen_btn, _sort_btn;
  engine::ObjRef<NaviChara> _navi_chara;
  engine::ObjRef<SkillMixerDialogComposition> _composition_dialog;
  engine::ObjRef<SkillMixerDialogResult> _resutl_dialog;
  engine::ObjRef<SkillMixerDialogUseNHMix> _skillMixerDialogUseNHMix;
  engine::ObjRef<BGFromAssetBundle> _bg;
};

// The scene's components (part of RegisterCharaGrowthComponents) and the scene itself.
void LinkSkillMixerComponents();
void RegisterSkillMixerScene();

}  // namespace SkillMixer
