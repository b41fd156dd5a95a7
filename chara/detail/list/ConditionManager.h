#pragma once

// The character list scene "chara_list": every owned card as a scrolling grid of 30 pooled
// rows (each a card icon with the parameter line of the main sort and the running event's
// bonus), sorted and filtered at the place CharaList (the normal list remembers its sort and filters; the
// condition mode "chara_list%1" sorts by condition and leaves them), the card pop-up, and the
// one player hub of the scene. Favourite and house changes made in the pop-up or the hub are
// sent together ("web/chara/exe_chara_data.php") when the scene ends and before the hub's
// requests. "chara_list%0%<card id>" and StdChara::_man_id open that card's hub on arrival.
//
// Layout: the template "Prefabs/chara_list/CharaList", whose root carries this component with
// "scene_obj", "_objCharaList" (the list group), "_scrollControllList" (the list, scrolled by
// its own camera), "_button_sort", "_text_sort", "_text_num", "result_effect_obj" (the
// recovery effect, whose animation plays through before the recovery is sent), "_detail" (the
// pop-up), "_charaDetailObj" (the hub root) and "_bg" (the background component, which the
// hub takes over while it is open).

#include <cstdint>
#include <memory>
#include <vector>

#include "chara/detail/hub/CharaDetail.h"
#include "chara/detail/list/PendingCharaChanges.h"
#include "core/scene/CommonManager.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "sortfilter/SortFilterController.h"

class BGFromAssetBundle;
class ButtonAction;
class ConditionCharaDetail;
class ConditionCharaUnit;
class ScrollControlList;

class ConditionManager : public CommonManager {
 public:
  static constexpr const char* SCENE_NAME = "chara_list";
  static constexpr const char* LAYOUT_TEMPLATE = "Prefabs/chara_list/CharaList";
  static constexpr const char* ROW_TEMPLATE = "Prefabs/chara_list/ConditionCharaUnit";
  static constexpr const char* GET_CONDITION_URL = "web/treatment/get_condition_data.php";
  static constexpr const char* EXE_CHARA_DATA_URL = "web/chara/exe_chara_data.php";
  static constexpr const char* EXE_CONDITION_URL = "web/treatment/exe_condition.php";
  static constexpr const char* AssetKey = "CharaListManager";
  static constexpr const char* NeedReleaseAssetKey = "CharaListManager_NeedRelease";
  static constexpr const char* BGAssetKey = "CharaListManagerBG";
  static constexpr int32_t POOL_ROWS = 30;

  ConditionManager();
  ~ConditionManager() override;

  void InitScene() override;
  bool IsStartSceneOK() override { return _loaded; }
  void StartScene() override;
  void UpdateAfter() override;
  void StartEndScene() override;
  bool IsEndSceneOK() override { return _isEndSceneOK; }
  void DestoryScene() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  bool IsConditionScene() const;
  void ChangeFavorite(int32_t man_id, int32_t favorite);
  void ChangeHouse(int32_t man_id, int32_t house_id);
  bool IsUpdateHouse(int32_t man_id) const { return _endSceneChangeCharaDataDic.IsUpdate(man_id); }
  void UpdateSelectContent();
  void OpenDetail(int32_t man_id, ConditionCharaUnit* row);
  engine::Routine OpenCharaDetailCoroutine(int32_t man_id, int32_t menu);
  // The pending changes in one request; cleared only once the server has them.
  engine::Routine CharaUpdateCoroutine();
  engine::Routine CureConditionData(int32_t man_id);

  Chara::CharaDetail& Hub() { return _charaDetail; }
  ConditionCharaDetail* Detail() const { return _detail.get(); }
  // The pooled rows showing a card now, in the list's order.
  std::vector<ConditionCharaUnit*> Rows() const;
  const PendingCharaChanges& Pending() const { return _endSceneChangeCharaDataDic; }
  SortFilter::SortFilterController& SortFilterCtrl() { return _sortFilterController; }

 private:
  engine::Routine GetDataCoroutine();
  engine::Routine StartEndSceneCoroutine();
  void ParamInit();
  void SetupSortFilter();
  void SortCharaList(SortFilter::ObjectList list);
  void UpdateScrollList(const SortFilter::ObjectList& list);
  void UpdateNum();
  void Open();
  void OnDetailClosed();
  // The pooled rows, made once; each shows the card whose id the list binds to it.
  void InitScrollList();
  void BindRow(ConditionCharaUnit& row, int32_t man_id);
  // The icon's parameter line for the current main sort.
  void ShowParamLine(ConditionCharaUnit& row);
  // The recovery effect plays through once before the recovery is sent.
  void ConditionUpdate();
  void StopListSlide();

  SortFilter::SortFilterController _sortFilterController;
  Chara::CharaDetail _charaDetail;
  PendingCharaChanges _endSceneChangeCharaDataDic;
  std::vector<engine::ObjRef<ConditionCharaUnit>> _rows;
  engine::ObjRef<ConditionCharaUnit> _selectConditionCharaUnit;
  engine::ObjRef<engine::SceneObject> scene_obj, result_effect_obj, _objCharaList;
  engine::ObjRef<ScrollControlList> _scrollControllList;
  engine::ObjRef<BGFromAssetBundle> _bg;
  int32_t _bgId = 0;
  engine::ObjRef<engine::SceneObject> _charaDetailObj;
  engine::ObjRef<ButtonAction> _button_sort;
  engine::ObjRef<engine::TextLabel> _text_sort, _text_num;
  engine::ObjRef<ConditionCharaDetail> _detail;
  bool _chk_scene_flg = false;
  bool _list_drag = true;
  bool _loaded = false;
  bool _isEndSceneOK = false;
  bool _curing = false;
};

void RegisterCharaListScene();
