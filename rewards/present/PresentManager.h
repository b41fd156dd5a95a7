#pragma once

// The present box "present": the gifts waiting on the server in two tabs (general and
// administration), sorted by arrival either way, received one at a time or a whole tab at
// once; what was received shows in the received-gifts window.
//
// Layout "Prefabs/Present/PresentManager": the manager on the root, the tab lists under
// "page_general" and "page_admin" (each a PresentList), the pages of the carousel "scroll"
// (a camera over the "Scroll" layer, dragged or flicked between pages), the tab heads "tabs/tab1"
// and "tabs/tab2" (following the carousel, with the waiting counts as badges; a tap jumps to
// the page), the windows "PresentOverConfirm" and "PresentGetConfirm", the navigator
// "NaviChara" with the box's lines; rows "Prefabs/Present/Set2".

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/scene/CommonManager.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "rewards/present/PresentData.h"

class ButtonAction;
class HttpLoader;
class NaviChara;
class ScrollControl;
class ScrollControlList;
class TabControl;
class TabUnit;
class TextUnit;

namespace Present {

class ConfirmPresentResult;
class PresentGetConfirm;
class PresentList;
class PresentOverConfirm;

// One pooled row of a tab list; its parts "icon", "_dytext_name", "_dytext_time",
// "_dytext_msg" and "btn_receive".
class PresentIcon : public engine::Component {
 public:
  void Init(const PresentData& present, PresentList* parent);

  engine::ObjRef<engine::SceneObject> _obj_icon;
  engine::ObjRef<TextUnit> _text_name;
  engine::ObjRef<TextUnit> _text_present_time;
  engine::ObjRef<TextUnit> _text_msg;
  engine::ObjRef<ButtonAction> _btn_receive;
  int64_t _man_id = 0;
  std::string _name;

 private:
  void FindParts();
};

class PresentList : public engine::Component {
 public:
  static constexpr const char* kRowTemplate = "Prefabs/Present/Set2";
  static constexpr int32_t kPoolRows = 8;

  void Init(const std::vector<PresentData>& presents);
  void ExeSort(bool newest_first);
  void ExeDisappearId(const std::vector<int64_t>& ids);
  std::vector<int64_t> GetPresentID() const;
  const std::vector<PresentData>& GetPresentData() const { return _presentList; }
  const std::vector<PresentData>& Shown() const { return _dispPresentData; }
  int32_t GetPresentType() const { return _type; }
  bool GetSortType() const { return _sort_desc_flg; }
  void ResetScroll();
  void Clear();

  void Awake() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  int32_t _type = 0;
  engine::ObjRef<ButtonAction> _change_btn;
  engine::ObjRef<ButtonAction> _all_get_btn;
  engine::ObjRef<ButtonAction> _sort_asc;
  engine::ObjRef<ButtonAction> _sort_desc;
  engine::ObjRef<ScrollControlList> _scroll_list;
  engine::ObjRef<TextUnit> _text_present_num;
  engine::ObjRef<engine::SceneObject> _if_empty;

 private:
  void SetPresentNum(size_t count);
  void UpdatePresentList();
  bool _pool_made = false;
  bool _sort_desc_flg = true;
  std::vector<PresentData> _presentList;
  std::vector<PresentData> _dispPresentData;
};

class PresentManager : public CommonManager {
 public:
  static constexpr const char* SCENE_NAME = "present";
  static constexpr const char* LAYOUT_TEMPLATE = "Prefabs/Present/PresentManager";
  static constexpr const char* ASSET_CTRL_KEY = "PresentManager";
  static constexpr const char* GET_URL = "web/present/get_present_data.php";
  static constexpr const char* EXE_URL = "web/present/exe_get_present.php";

  // Whether the scene shows a tutorial overlay (the start-up scenes above answer it); the
  // day-change dialog waits while one shows. Base: none.
  static std::function<bool()>& SceneTutorialCheck();

  void Init() override;
  // The lists draw through their own cameras, which do not slide: they are off while two
  // pages show.
  void LateUpdate() override;
  void InitScene() override;
  bool IsStartSceneOK() override;
  void InitScene_Step2() override;
  bool IsStartSceneOK_Step2() override;
  void StartScene_Step2() override;
  void DestoryScene() override;

  void ExeGetPresent(int64_t id, int32_t tab);
  void ExeGetPresent(const std::vector<int64_t>& ids, int32_t tab, bool single);
  void ExeChangePresentType(int32_t tab);
  PresentList* GetPresentList(int32_t tab) const;
  void SetNewItemNum();
  void InitPresentList();
  void ShowOverConfirmWindow();
  bool IsBusy() const { return _loaded_present_data || _receiving; }
  ConfirmPresentResult* Result() const { return _present_result.get(); }

  void ReadProperties(const engine::PropertyReader& reader) override;

  std::vector<PresentData> _present_data_list;
  std::vector<PresentData> _general_present_list;
  std::vector<PresentData> _admin_present_list;
  engine::ObjRef<PresentList> _general;
  engine::ObjRef<PresentList> _admin;
  engine::ObjRef<ScrollControl> _scroll;
  engine::ObjRef<TabControl> _tabs;
  engine::ObjRef<TabUnit> _tab_unit1;
  engine::ObjRef<TabUnit> _tab_unit2;
  engine::ObjRef<PresentOverConfirm> _present_over_confirm;
  engine::ObjRef<PresentGetConfirm> _present_get_confirm;
  engine::ObjRef<ConfirmPresentResult> _present_result;
  engine::ObjRef<NaviChara> _navi_chara;

 private:
  engine::Routine GetPresentDataCoroutine();
  engine::Routine GetPresentCoroutine(std::vector<int64_t> ids, int32_t tab);
  void StartIconLoads();

  bool _fetched = false;
  bool _loaded_present_data = false;
  bool _receiving = false;
  int32_t _get_present_type = 0;
};

void RegisterPresentScene();

}  // namespace Present
