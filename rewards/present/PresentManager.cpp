/*
 * Runs the present box scene: it fetches the presents, shows them on two tab pages and sends the
 * receipts. InitScene starts the fetch, IsStartSceneOK holds the scene until presents and icons
 * are there, and StartScene_Step2 then fills both pages. Each PresentList sorts and thins its own
 * copy and shows it through pooled PresentIcon rows, whose buttons call back into the manager. A
 * receipt runs as a routine, one at a time under _receiving; it takes the received presents off
 * the page and then opens the result window or the warning.
 */
#include "rewards/present/PresentManager.h"

#include <algorithm>

#include "assets/load/CharaAssetLoads.h"
#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/object/ObjectManager.h"
#include "data/user/UserInfo.h"
#include "display/icon/ObjectIcon.h"
#include "display/sound/AudioManager.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/Camera.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "navi/navi/NaviChara.h"
#include "net/request/HttpLoader.h"
#include "rewards/dialog/ConfirmLoiginBonus.h"
#include "rewards/present/ConfirmPresentResult.h"
#include "rewards/present/PresentGetConfirm.h"
#include "rewards/present/StdPresent.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/control/ButtonAction.h"
#include "ui/control/TabControl.h"
#include "ui/list/ScrollControl.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListCamera.h"
#include "ui/list/ScrollControlListObject.h"

namespace Present {

namespace {

constexpr const char* kSe = "se_0107";
constexpr int32_t kFooterTypeCommon = 0;
constexpr auto kNaviPlace = static_cast<int32_t>(NaviChara::PLACE_ID::PRESENT);

// Null when there is no current manager or it is that of another scene. The buttons look it up
// when pressed instead of keeping a pointer, so each caller has to test the result.
PresentManager* Manager() {
  return dynamic_cast<PresentManager*>(CommonManager::Instance());
}

// The button's flag has the opposite sense: usable clears _invalid_flg. An unbound button is
// passed over.
void Usable(const engine::ObjRef<ButtonAction>& button, bool usable) {
  if (button) button->_invalid_flg = !usable;
}

void SetBackKey(bool enabled) {
  if (BackButtonCtrl* back = GameLib::GameMgr::GetInstance()->GetBackButtonCtrl())
    back->SetEnableBackButton(enabled);
}

}  // namespace

// --- row ---------------------------------------------------------------------------------------

void PresentIcon::FindParts() {
  // Pooled rows are copies: each finds the parts below its own object.
  engine::SceneObject* row = gameObject();
  // A part the row does not have gives null, which Init tests before each use.
  const auto text = [row](const char* path) -> TextUnit* {
    engine::SceneObject* obj = row->Find(path);
    return obj ? obj->GetComponent<TextUnit>() : nullptr;
  };
  _obj_icon = row->Find("icon");
  _text_name = text("_dytext_name");
  _text_present_time = text("_dytext_time");
  _text_msg = text("_dytext_msg");
  engine::SceneObject* receive = row->Find("btn_receive");
  _btn_receive = receive ? receive->GetComponent<ButtonAction>() : nullptr;
}

// Runs again whenever a pooled row takes another present, so texts and button action are set anew
// each time. The parts are looked up on the first fill and kept from then on.
void PresentIcon::Init(const PresentData& present, PresentList* parent) {
  if (!_obj_icon) FindParts();
  _man_id = present._manId;
  if (engine::SceneObject* holder = _obj_icon.get()) {
    if (auto* icon = holder->GetComponent<ObjectIcon>()) {
      icon->SetLayer("List", "middle", 30);
      switch (present._objectType) {
        case 1:
        case 2:
        case 3:
        case 5:
        case 7:
        case 9:
          icon->SetIconObject(present._objectType, present._objectId, ObjectIcon::SIZE::SIZE_76,
                              ObjectIcon::FRAME::NOT_TOUCH);
          // For a heroine the present's extra number is the rarity to show.
          if (present._objectType == 1) icon->SetRarity(present._extra);
          break;
        default:
          // Training menus, scenarios and board parameters have no picture.
          break;
      }
    }
  }
  _name = StdPresent::GetPresentObjectName(present._objectType, present._objectId, present._num,
                                           present._extra);
  if (_text_name) {
    _text_name->UseMarkup();  // names carry coloured tags
    _text_name->SetText(_name);
  }
  if (_text_present_time) _text_present_time->SetText(present._presentTime.Format("MM/dd HH:mm"));
  if (_text_msg) _text_msg->SetText(present._msg);
  if (ButtonAction* button = _btn_receive.get()) {
    // Id and tab are copied into the action, so a press sends the present the row was last filled
    // with. Without a parent list the tab counts as 0, the general one.
    const int64_t id = present._manId;
    const int32_t tab = parent ? parent->GetPresentType() : 0;
    button->SetDecisionState(ButtonAction::State::NONE);
    button->SetActionFunction([id, tab] {
      if (PresentManager* manager = Manager()) manager->ExeGetPresent(id, tab);
    });
  }
}

// --- tab list ----------------------------------------------------------------------------------

void PresentList::Awake() {
  // The actions hold a reference that they test, so a press that comes after the list has gone
  // does nothing.
  engine::ObjRef<PresentList> self(this);
  const auto wire = [](const engine::ObjRef<ButtonAction>& button, std::function<void()> act) {
    if (!button) return;
    button->SetDecisionState(ButtonAction::State::NONE);
    button->SetActionFunction(std::move(act));
  };
  wire(_change_btn, [self] {
    PresentManager* manager = Manager();
    if (self && manager) manager->ExeChangePresentType(self->_type == 0 ? 1 : 0);
  });
  // The sort buttons show the order in force, and a press changes to the other. _sort_asc is
  // visible while the oldest come first, so pressing it asks for newest first; ExeSort then hides
  // it and shows _sort_desc.
  wire(_sort_asc, [self] {
    if (!self) return;
    self->ExeSort(true);
    self->ResetScroll();
  });
  wire(_sort_desc, [self] {
    if (!self) return;
    self->ExeSort(false);
    self->ResetScroll();
  });
  wire(_all_get_btn, [self] {
    PresentManager* manager = Manager();
    if (!self || !manager) return;
    // Sends the ids of the presents now shown in this tab. The scroll goes back to the top at
    // once, without waiting for the answer.
    manager->ExeGetPresent(self->GetPresentID(), self->_type, false);
    self->ResetScroll();
  });
}

// Called at the scene's start and again after a refetch. The row pool is made only once, later
// calls just replace the presents; if the row template fails, _pool_made stays false and the next
// call tries again.
void PresentList::Init(const std::vector<PresentData>& presents) {
  ScrollControlList* list = _scroll_list.get();
  if (list && !_pool_made) {
    engine::SceneObject* row = engine::Instantiate(kRowTemplate, list->gameObject());
    if (row) {
      row->SetActive(false);
      engine::ObjRef<PresentList> self(this);
      // Serves for both callbacks of the pool. The cast to PresentData is unchecked, so it holds
      // only as long as UpdatePresentList wraps that same type in the list's data.
      const auto fill = [self](ScrollControlListObject* cell,
                               const ScrollControlListObject::Data& data) {
        if (!cell || !data || !self) return;
        cell->gameObject()->SetActive(true);
        // The other tab's page is hidden while its rows are filled: its rows move all the same.
        Common::SetLayer2(cell->gameObject(), engine::Layers::NameToLayer("List"));
        if (auto* icon = cell->gameObject()->GetComponent<PresentIcon>())
          icon->Init(*static_cast<const PresentData*>(data.get()), self.get());
      };
      list->SetNum(0);
      list->SetUseBaseObject(true);
      list->SetReverseOffset(1);
      list->CreateBaseObject(row, kPoolRows, fill, fill);
      _pool_made = true;
    } else {
      engine::LogError(std::string("PresentList: no row template ") + kRowTemplate);
    }
  }
  _dispPresentData = presents;
  // This copy stays in order of arrival and complete: sorting and ExeDisappearId change only
  // _dispPresentData.
  _presentList = presents;
  SetPresentNum(presents.size());
  // Keeps the order chosen before and also fills the rows, as ExeSort ends in UpdatePresentList.
  ExeSort(_sort_desc_flg);
}

// Only the general tab writes its count, but both tabs turn off their receive-all and sort buttons
// at zero.
void PresentList::SetPresentNum(size_t count) {
  if (_type == 0 && _text_present_num) _text_present_num->SetText(std::to_string(count));
  Usable(_all_get_btn, count > 0);
  Usable(_sort_asc, count > 0);
  Usable(_sort_desc, count > 0);
}

void PresentList::ExeSort(bool newest_first) {
  _sort_desc_flg = newest_first;
  SortPresents(_dispPresentData, newest_first);
  if (_sort_desc) _sort_desc->gameObject()->SetActive(newest_first);
  if (_sort_asc) _sort_asc->gameObject()->SetActive(!newest_first);
  UpdatePresentList();
}

// Each present is copied into a shared object of its own, so the cells do not point into
// _dispPresentData, which is sorted and replaced later. The empty mark is updated even when there
// is no pool.
void PresentList::UpdatePresentList() {
  if (ScrollControlList* list = _scroll_list.get(); list && _pool_made) {
    std::vector<ScrollControlListObject::Data> data;
    for (const PresentData& present : _dispPresentData)
      data.push_back(std::make_shared<PresentData>(present));
    list->SetNum(0);
    list->SetBaseObjectList(data);
    list->UpdatePos();
    list->UpdateBaseObject(true, true);
  }
  if (_if_empty) _if_empty->SetActive(_dispPresentData.empty());
}

// No new sort is needed, since WithoutIds keeps the order of what remains.
void PresentList::ExeDisappearId(const std::vector<int64_t>& ids) {
  _dispPresentData = WithoutIds(_dispPresentData, ids);
  SetPresentNum(_dispPresentData.size());
  UpdatePresentList();
}

std::vector<int64_t> PresentList::GetPresentID() const {
  std::vector<int64_t> ids;
  for (const PresentData& present : _dispPresentData) ids.push_back(present._manId);
  return ids;
}

void PresentList::ResetScroll() {
  if (ScrollControlList* list = _scroll_list.get()) list->SetPosY_fromRate(0.0f, true, true);
}

void PresentList::Clear() {
  if (ScrollControlList* list = _scroll_list.get()) list->SetDisable();
}

void PresentList::ReadProperties(const engine::PropertyReader& reader) {
  // The tab type ties a page to its presents: ExeChangePresentType finds the page by it, and
  // receipts are sent under it.
  _type = reader.GetInt("tabType", _type);
  reader.Bind("change", _change_btn);
  reader.Bind("allGet", _all_get_btn);
  reader.Bind("sortAsc", _sort_asc);
  reader.Bind("sortDesc", _sort_desc);
  reader.Bind("list", _scroll_list);
  reader.Bind("count", _text_present_num);
  reader.Bind("empty", _if_empty);
}

// --- scene -------------------------------------------------------------------------------------

std::function<bool()>& PresentManager::SceneTutorialCheck() {
  // A local static exists from the first call on, so the check can be set through the returned
  // reference before the scene is made. It starts empty, and StartScene_Step2 tests for that.
  static std::function<bool()> check;
  return check;
}

void PresentManager::Init() {
  CommonManager::Init();
  if (ScrollControl* scroll = _scroll.get()) {
    // General goes in before admin, and a missing page is skipped, so a page's index need not
    // equal its tab number: with only admin bound, it sits at index 0.
    for (PresentList* list : {_general.get(), _admin.get()})
      if (list) scroll->Add(list->gameObject(), false, false);
    scroll->Init(0, true);
    if (_tabs) scroll->SetTabList(_tabs.get());
    // The tab heads jump to their page as the change buttons do.
    for (const auto& [unit, tab] :
         {std::pair{_tab_unit1.get(), 0}, std::pair{_tab_unit2.get(), 1}}) {
      ButtonAction* button = unit ? unit->GetButton() : nullptr;
      if (!button) continue;
      engine::ObjRef<PresentManager> self(this);
      button->SetDecisionState(ButtonAction::State::NONE);
      // The tab number is copied into the action, so each tab head keeps its own after the loop
      // has ended.
      button->SetActionFunction([self, tab = tab] {
        if (self) self->ExeChangePresentType(tab);
      });
    }
  } else {
    engine::LogError("PresentManager: the layout has no page carousel");
  }
  if (_present_over_confirm) _present_over_confirm->Init();
  if (_present_get_confirm) _present_get_confirm->Init();
  // The result window is made here from its template and not bound from the layout. Without it the
  // error is logged and receipts still work, only no result is shown.
  engine::SceneObject* result = engine::Instantiate(ConfirmPresentResult::kTemplate, gameObject());
  _present_result = result ? result->GetComponent<ConfirmPresentResult>() : nullptr;
  if (_present_result)
    _present_result->Init();
  else
    engine::LogError(std::string("PresentManager: no ") + ConfirmPresentResult::kTemplate);
}

// The fetch and the navigator's lines load side by side. IsStartSceneOK waits for the first,
// IsStartSceneOK_Step2 for the second.
void PresentManager::InitScene() {
  StartRoutine(GetPresentDataCoroutine(), "GetPresentDataCoroutine");
  NaviChara::CharaLoadData navi;
  navi._isNaviChara = true;
  navi._placeId = kNaviPlace;
  NaviChara::LoadSerifData(this, {navi});
}

// _loaded_present_data is true while the fetch routine is at work, so it has to be false here.
// _fetched alone would not do: it is set as soon as the presents are read, with the icons still
// loading.
bool PresentManager::IsStartSceneOK() {
  return GameLib::GameMgr::GetInstance()->IsFinishInitMenu() && _fetched && !_loaded_present_data;
}

// Serves the scene's start and, awaited from GetPresentCoroutine, a refetch after a receipt.
// Without an answer it ends with _fetched untouched, so at the start the scene stays waiting.
engine::Routine PresentManager::GetPresentDataCoroutine() {
  _loaded_present_data = true;
  const auto mgr = GameLib::GameMgr::GetInstance();
  mgr->RequestMenuResponse();
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest("get_present_data", Common::GetWebServerURL(GET_URL));
  loader->StartRequest();
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  mgr->InitStartMenu();
  mgr->InitFooterManager(kFooterTypeCommon);
  const Dict* response = loader->GetResponceData("get_present_data");
  if (!response) {
    // The request engine's panel leads on; the box does not start without its presents.
    engine::LogError("PresentManager: the present box did not come");
    co_return;
  }
  ReadStatus status;
  _present_data_list = ReadPresentBox(*response, status);
  _fetched = true;
  // Presents that did not read are only logged; the box starts with the others.
  if (!status) engine::LogError("PresentManager: " + status.error());
  StartIconLoads();
  // The busy flag falls only once the icons are there, so that rows are not filled before their
  // pictures.
  auto* assets = GameLib::GameAssetMgr::GetInstance().get();
  while (!assets->IsEndLoadAsset(ASSET_CTRL_KEY)) co_await engine::NextFrame{};
  _loaded_present_data = false;
}

void PresentManager::StartIconLoads() {
  std::vector<ObjectManager::ObjectData> objects;
  for (const PresentData& present : _present_data_list)
    objects.emplace_back(present._objectType, present._objectId, 1);
  if (objects.empty()) return;
  ReadStatus status;
  ObjectManager::StartLoadAsset(ObjectManager::EncodeObject(objects), this, ASSET_CTRL_KEY, status);
  if (!status) engine::LogError("PresentManager: icon loads: " + status.error());
}

// Background, present icons and bonus items load under the same key, so one IsEndLoadAsset waits
// for them together and the one ReleaseAsset in DestoryScene lets them go.
void PresentManager::InitScene_Step2() {
  LoadBGAsset(ASSET_CTRL_KEY);
  AudioManager::LoadSe(kSe);
}

bool PresentManager::IsStartSceneOK_Step2() {
  return !GameLib::CharaAssetLoads::GetInstance()->IsLoading_CharaIcon() &&
         !NaviChara::IsLoadingSerifData() &&
         GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(ASSET_CTRL_KEY) &&
         AudioManager::GetInstance()->IsLoadingEnd();
}

// The lists are filled first, then the carousel moves to the tab held in StdPresent's setting.
void PresentManager::StartScene_Step2() {
  SetupBG();
  if (NaviChara* navi = _navi_chara.get()) {
    navi->SetSerifForList(kNaviPlace, -1, nullptr);
    navi->UpdateComment(-1);
  }
  SetNewItemNum();
  InitPresentList();
  ExeChangePresentType(static_cast<int32_t>(StdPresent::_setting_present_type));
  if (_scroll) _scroll->ScrollIn(0.0f);
  // The login bonus notice is left out only when a check is set and returns true. The first test
  // is needed because calling an empty std::function throws.
  if (!SceneTutorialCheck() || !SceneTutorialCheck()())
    ConfirmLoiginBonus::ShowLoginBonusNotification();
}

// The marks on the tab heads come from the counters in UserInfo, not from the length of the lists.
void PresentManager::SetNewItemNum() {
  const auto user = UserInfo::GetInstance();
  if (_tab_unit1) _tab_unit1->SetCheckNum(user->PresentGeneralNum);
  if (_tab_unit2) _tab_unit2->SetCheckNum(user->PresentAdministrationNum);
}

void PresentManager::InitPresentList() {
  // Emptied first because this runs again after a refetch, which would otherwise add the presents
  // a second time.
  _general_present_list.clear();
  _admin_present_list.clear();
  for (const PresentData& present : _present_data_list)
    (present._presentType == 0 ? _general_present_list : _admin_present_list).push_back(present);
  if (_general) _general->Init(_general_present_list);
  if (_admin) _admin->Init(_admin_present_list);
}

// Searches the pages by tab type because their index depends on which pages were added. A tab
// without a page leaves the carousel where it is.
void PresentManager::ExeChangePresentType(int32_t tab) {
  ScrollControl* scroll = _scroll.get();
  if (!scroll) return;
  const std::vector<engine::SceneObject*> pages = scroll->GetList();
  for (size_t i = 0; i < pages.size(); ++i) {
    const PresentList* list = pages[i] ? pages[i]->GetComponent<PresentList>() : nullptr;
    if (list && list->GetPresentType() == tab) {
      scroll->ListMoveIndex(static_cast<int>(i), 0.0f);
      return;
    }
  }
}

void PresentManager::LateUpdate() {
  const ScrollControl* scroll = _scroll.get();
  if (!scroll) return;
  const std::vector<engine::SceneObject*> pages = scroll->GetList();
  // Two active pages count as sliding even when the carousel reports no movement. The list cameras
  // are on only at rest with at most one page active, and the state is worked out anew on each
  // call, so nothing has to be restored afterwards.
  const bool sliding = scroll->IsMoving() || std::count_if(pages.begin(), pages.end(),
                                                           [](const engine::SceneObject* page) {
                                                             return page && page->activeSelf();
                                                           }) > 1;
  for (engine::SceneObject* page : pages) {
    if (!page) continue;
    for (auto* list_camera : page->GetComponentsInChildren<ScrollControlListCamera>(true))
      if (auto* camera = list_camera->gameObject()->GetComponent<engine::Camera>())
        camera->SetEnabled(!sliding);
  }
}

// Any tab other than 0 is the admin list, the same split as in InitPresentList.
PresentList* PresentManager::GetPresentList(int32_t tab) const {
  return tab != 0 ? _admin.get() : _general.get();
}

void PresentManager::ExeGetPresent(int64_t id, int32_t tab) {
  ExeGetPresent(std::vector<int64_t>{id}, tab, false);
}

void PresentManager::ExeGetPresent(const std::vector<int64_t>& ids, int32_t tab, bool /*single*/) {
  // A press during a running receipt is dropped, not queued, and an empty id list sends no
  // request.
  if (ids.empty() || _receiving) return;
  _receiving = true;
  _get_present_type = tab;
  StartRoutine(GetPresentCoroutine(ids, tab), "GetPresentCoroutine");
}

void PresentManager::ShowOverConfirmWindow() {
  if (_present_over_confirm) _present_over_confirm->ShowWindow();
}

// The ids are taken by value because the routine outlives its caller: for a single present the
// vector is a temporary that is gone after the call, and a reference would dangle once the routine
// has waited.
engine::Routine PresentManager::GetPresentCoroutine(std::vector<int64_t> ids, int32_t tab) {
  const auto mgr = GameLib::GameMgr::GetInstance();
  // Back key, indicator panel and _receiving are given back at the very end. The branches below
  // therefore nest and do not leave early; a co_return among them would keep the back key off and
  // block further receipts.
  SetBackKey(false);
  mgr->StartIndicatorPanel(0.5f);
  std::string joined;
  // The ids go out as one text: 4, 9 and 12 become "4,9,12".
  for (const int64_t id : ids) joined += (joined.empty() ? "" : ",") + std::to_string(id);
  const Dict form{{"present_ids", joined}, {"present_type", tab}};
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest("exe_get_present", Common::GetWebServerURL(EXE_URL), &form);
  loader->StartRequest();
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  const Dict* response = loader->GetResponceData("exe_get_present");
  // A failed request has shown its panel; the rows stay as they were.
  if (response) {
    const ReceiveAnswer answer(*response);
    PresentList* list = GetPresentList(_get_present_type);
    // Refused as a whole: the warning opens and the rows stay.
    if (!answer._accepted) {
      ShowOverConfirmWindow();
    } else if (list) {
      SetNewItemNum();
      list->ExeDisappearId(answer._received);
      // Accepted, but nothing was taken: the same warning, after the tab counts have been
      // refreshed.
      if (answer._received.empty()) {
        ShowOverConfirmWindow();
      } else {
        // Built before the refetch below, since InitPresentList replaces the list's presents and
        // the received ones could no longer be matched. GetPresentData has to include them still,
        // although ExeDisappearId has just taken them off the page.
        ResultRows rows = BuildResultRows(list->GetPresentData(), answer);
        auto* assets = GameLib::GameAssetMgr::GetInstance().get();
        // Bonus items need not be among the box's presents, whose icons are already loaded, so
        // their pictures are fetched before the window opens.
        for (const auto& [item, count] : answer._bonus)
          assets->StartLoadAsset_Item(this, item, ASSET_CTRL_KEY);
        while (!assets->IsEndLoadAsset(ASSET_CTRL_KEY)) co_await engine::NextFrame{};
        // The server asks for the box to be read again; both tabs are refilled before the result
        // window covers them.
        if (answer._set_present) {
          co_await GetPresentDataCoroutine();
          InitPresentList();
        }
        if (_present_result) _present_result->Open(rows._objects, rows._flags, rows._cut_in);
      }
    }
  }
  mgr->EndIndicatorPanel();
  SetBackKey(true);
  _receiving = false;
}

// The lists are switched off before the assets are released, and the base class finishes last.
void PresentManager::DestoryScene() {
  for (PresentList* list : {_general.get(), _admin.get()})
    if (list) list->Clear();
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(ASSET_CTRL_KEY);
  NaviChara::ReleaseAssetSerifData();
  AudioManager::UnloadSe(kSe);
  CommonManager::DestoryScene();
}

void PresentManager::ReadProperties(const engine::PropertyReader& reader) {
  CommonManager::ReadProperties(reader);
  reader.Bind("general", _general);
  reader.Bind("admin", _admin);
  reader.Bind("scroll", _scroll);
  reader.Bind("tabs", _tabs);
  reader.Bind("tabUnit1", _tab_unit1);
  reader.Bind("tabUnit2", _tab_unit2);
  reader.Bind("overConfirm", _present_over_confirm);
  reader.Bind("getConfirm", _present_get_confirm);
  reader.Bind("navi", _navi_chara);
}

void RegisterPresentScene() {
  engine::RegisterScene(PresentManager::SCENE_NAME, [] {
    engine::SceneObject* root = engine::Instantiate(PresentManager::LAYOUT_TEMPLATE);
    if (!root) {
      // Without the layout a bare manager stands in. Its references are unbound, so the scene
      // comes up without pages, and Init logs the missing carousel.
      engine::LogError(std::string("PresentManager: no layout ") + PresentManager::LAYOUT_TEMPLATE);
      root = engine::CreateObject("PresentManager");
      root->AddComponent<PresentManager>();
    }
    // Both kinds of root end up under the same name, whatever the template's own is.
    root->SetName("PresentManager");
  });
}

}  // namespace Present

PITCH_REGISTER_COMPONENT_AS(Present::PresentIcon, PresentIcon)
PITCH_REGISTER_COMPONENT_AS(Present::PresentList, PresentList)
PITCH_REGISTER_COMPONENT_AS(Present::PresentManager, PresentManager)
