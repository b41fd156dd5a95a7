/*
 * Runs the friend scene from its first request to its teardown. Start-up goes in two steps: the
 * first fetches the friend data and sets up the menu, the second loads the pictures that data
 * names, and then the first view is drawn. From there on the tab, row and dialog buttons write
 * flags and a chosen user into the StdFriend store, and the per-frame update reads them to start a
 * request or refresh the view. A refresh redraws tabs, rows, dialogs and the rental panel from the
 * store and from a copy of the rental data.
 */
#include "social/screens/friend/FriendManager.h"

#include "assets/load/CharaAssetLoads.h"
#include "assets/load/GameAssetMgr.h"
#include "assets/load/Resource.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaKeys.h"
#include "data/item/UserItemHolder.h"
#include "display/icon/ObjectIcon.h"
#include "display/sprite/BarSpriteRenderer.h"
#include "display/text/TextUnit.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "navi/navi/NaviChara.h"
#include "net/request/HttpLoader.h"
#include "social/screens/friend/FriendButtons.h"
#include "social/screens/friend/FriendInviteHooks.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/TabControl.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListBar.h"
#include "ui/scene/LayoutScene.h"

namespace Friend {

namespace {

constexpr int kFooterTypeCommon = 0;
// The reward type whose id packs chara, pose and costume into one number for SplitPackedId to take
// apart; other types are handled as plain item ids.
constexpr int32_t kRewardChara = 1;

GameLib::GameAssetMgr& Assets() {
  return *GameLib::GameAssetMgr::GetInstance();
}

engine::SceneObject* ChildNamed(const engine::SceneObject* parent, std::string_view name) {
  return parent ? Common::GetFindGameObj(parent, name) : nullptr;
}

}  // namespace

FriendManager::FriendManager() = default;
FriendManager::~FriendManager() = default;

// --- start-up ----------------------------------------------------------------------------------

void FriendManager::Init() {
  _mg_tab_type = 0;
  _friend_search_id.clear();
  _start_scene_chk = false;
  _chk_scene_flg = false;
  _mg_manage_dialog_flg = false;
  _chk_view_update_flg = false;
  _gui_scaler = GuiScaler(1138.0f, 640.0f, false);
  // The install ships no font of that name: the field uses the default font.
  _font.clear();
}

void FriendManager::InitScene() {
  // The store is emptied before the requests start, so nothing of an earlier visit shows and the
  // new answer is not wiped after it arrives.
  StdFriend::initFriendAppData();
  StdFriend::initFriendDBData();
  StartRoutine(UpdateNaviData(), "UpdateNaviData");
  StartRoutine(UpdateFriendData(), "UpdateFriendData");
}

engine::Routine FriendManager::UpdateNaviData() {
  NaviChara::CharaLoadData navi;
  navi._placeId = NAVI_PLACE;
  navi._isNaviChara = true;
  NaviChara::LoadSerifData(this, {navi});
  while (NaviChara::IsLoadingSerifData()) co_await engine::NextFrame{};
}

// Fills the store and starts the menu. When the request fails the routine ends early with
// _start_scene_chk still false, so IsStartSceneOK does not pass.
engine::Routine FriendManager::UpdateFriendData() {
  GameLib::GameMgr::GetInstance()->RequestMenuResponse();
  _http_loader = std::make_shared<HttpLoader>();
  FriendRequests::StartSceneData(*_http_loader);
  // A hold of its own keeps the loader alive across the waits even if _http_loader is given
  // another one.
  const std::shared_ptr<HttpLoader> loader = _http_loader;
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  // A failed request has shown the shared error panel, which resets the system.
  const Dict* response = loader->GetResponceData(FriendRequests::START_KEY);
  if (loader->IsError() || !response) co_return;
  ReadStatus status;
  if (!StdFriend::setFriendDBData(*response, StdFriend::DB_TYPE_START, false, status))
    engine::LogError("FriendManager: the friend data does not read: " + status.error());
  // The rental panel and its icon loads read this copy from here on, not the store, and the
  // requests made from the dialogs do not renew it.
  _friend_rental_data = StdFriend::getFriendRentalData();
  const auto game = GameLib::GameMgr::GetInstance();
  game->InitStartMenu();
  game->InitFooterManager(kFooterTypeCommon);
  // Set last, so IsStartSceneOK cannot pass before the answer has been handled and the menu's
  // set-up has been started.
  _start_scene_chk = true;
}

bool FriendManager::IsStartSceneOK() {
  return GameLib::GameMgr::GetInstance()->IsFinishInitMenu() && _start_scene_chk;
}

// Loads under ASSET_CTRL_KEY, the key that the waits ask about and DestoryScene releases; a load
// under another key would be missed by both.
void FriendManager::LoadIcon(const StdFriend::FriendData& data) {
  Assets().StartLoadAsset_CharaIcon(this, data._captain_chara_id, data._pose, data._costume,
                                    ASSET_CTRL_KEY);
}

void FriendManager::LoadListIcons() {
  for (const auto* list : {&StdFriend::getFriendList(), &StdFriend::getFriendApprovalList(),
                           &StdFriend::getFriendApplyList()}) {
    for (const StdFriend::FriendData& data : *list) LoadIcon(data);
  }
}

// For which, 0 is the current reward and 1 the next one, as in RentalReward.
void FriendManager::LoadRentalIcon(int32_t which) {
  const auto [type, id] = RentalReward(which);
  if (type == kRewardChara) {
    const StdChara::CharaPoseCostume look = StdChara::SplitPackedId(id);
    Assets().StartLoadAsset_CharaIcon(this, look._charaId, look._pose, look._costume,
                                      ASSET_CTRL_KEY);
  } else {
    // The panel shows every reward but a heroine as an item: its picture is loaded for it.
    Assets().StartLoadAsset_Item(this, Resource::GetImageId_fromItemId(id), ASSET_CTRL_KEY);
  }
}

// Needs the first step done, because the lists and the rental values name the pictures to load.
void FriendManager::InitScene_Step2() {
  LoadBGAsset(ASSET_CTRL_KEY);
  LoadListIcons();
  LoadRentalIcon(0);
  LoadRentalIcon(1);
}

bool FriendManager::IsStartSceneOK_Step2() {
  // A picture the server lacks ends its load empty, so the wait always ends.
  return !NaviChara::IsLoadingSerifData() &&
         !GameLib::CharaAssetLoads::GetInstance()->IsLoading_CharaIcon() &&
         Assets().IsEndLoadAsset(ASSET_CTRL_KEY);
}

void FriendManager::StartScene_Step2() {
  if (NaviChara* navi = _navi_chara.get()) {
    navi->SetSerifForList(NAVI_PLACE, -1, nullptr);
    navi->UpdateComment(-1);
  }
  if (_text_point)
    _text_point->SetText(
        Common::GetValueCommaStr(UserItemHolder::GetInstance()->GetItemNum(RENTAL_POINT_ITEM)));
  SetupBG();
  if (auto* tabs = _tab_list_obj ? _tab_list_obj->GetComponent<TabControl>() : nullptr)
    tabs->ChangeTab(_mg_tab_type);
  // Opens the per-frame update and the search field, both of which do nothing before this point.
  _chk_scene_flg = true;
  engine::SetShown(_bana_obj.get(), true);
  engine::SetShown(_fellow_obj.get(), true);
  fnc_setFriendViewData();
  if (_btnFriendInvite) {
    engine::ObjRef<engine::SceneObject> root(gameObject());
    _btnFriendInvite->SetActionFunction([root] {
      const auto& open = FriendInviteHooks::Installed().open_invite;
      if (open && root) open(root.get());
    });
    // Hidden whatever the invite period says: no invite screen belongs to this game.
    _btnFriendInvite->gameObject()->SetActive(false);
  }
}

// --- per frame ---------------------------------------------------------------------------------

void FriendManager::UpdateAfter() {
  if (_chk_scene_flg) FriendUpdate();
}

void FriendManager::FriendUpdate() {
  if (StdFriend::getFriendTabChangeFlg()) {
    auto* tabs = _tab_list_obj ? _tab_list_obj->GetComponent<TabControl>() : nullptr;
    // The index is taken from the TabControl, not from the button pressed. Without a TabControl
    // the old tab stays, though the view is still refreshed.
    if (tabs && tabs->getTabIndex() != _mg_tab_type) _mg_tab_type = tabs->getTabIndex();
    StdFriend::setFriendTabChangeFlg(false);
    _chk_view_update_flg = true;
  }
  if (StdFriend::getAppDialogFncFlg()) {
    HandleActionRequest();
    // Cleared whatever HandleActionRequest did, so a press it dropped while busy is gone and is
    // not tried again in the next frame.
    StdFriend::setAppDialogFncFlg(false);
  }
  // The member remembers the flag last acted on. A row press makes the store true against false
  // here, which asks for one refresh; in the next frame both are true and this test asks for
  // nothing.
  if (StdFriend::getAppDialogViewFlg() != _mg_manage_dialog_flg) {
    _mg_manage_dialog_flg = StdFriend::getAppDialogViewFlg();
    _chk_view_update_flg = true;
  }
  if (_chk_view_update_flg) {
    fnc_setFriendViewData();
    _chk_view_update_flg = false;
    // A search kept the rows for its own refresh only: later refreshes (a tab change) build
    // the list again, so no tab stays empty after a search.
    _chk_view_list_update_flg = true;
  }
}

// --- views -------------------------------------------------------------------------------------

void FriendManager::fnc_setFriendViewData() {
  fnc_SetFriendBaseViewData();
  // The tab's panel shows before its rows are built: a list built under a hidden panel keeps
  // its rows out of view until the next build.
  fnc_SetFriendTabViewData(_mg_tab_type);
  if (_chk_view_list_update_flg) StartRoutine(CreateListData(), "CreateListData");
  fnc_SetFriendDialogViewData(_mg_manage_dialog_flg);
  fnc_SetRentalViewData();
}

// Fills rows and dialogs alike, as both use the same text names. An absent name, time or league is
// written as empty text, so an earlier user's value does not stay.
void FriendManager::SetCharaParam(engine::SceneObject* target, const StdFriend::FriendData& data) {
  if (!target) return;
  Common::SetFindTextVal(target, "_dytext_challenge_name", data._user_name.value_or(""));
  Common::SetFindTextVal(target, "_dytext_latest_login_time", data._update_time.value_or(""));
  Common::SetFindTextVal(target, "_dytext_reague", data._league_name.value_or(""));
  Common::SetFindTextVal(target, "_dytext_owner_lv", std::to_string(data._user_lv));
}

engine::Routine FriendManager::CreateListData() {
  fnc_createFriendSceneList();
  co_await engine::NextFrame{};
}

// Rebuilds the rows of the current tab from scratch. Tab 1 takes the received requests, 2 the sent
// ones and any other value the friends; the source and the panel are chosen by the same test and
// must stay in step.
void FriendManager::fnc_createFriendSceneList() {
  const std::vector<StdFriend::FriendData>& source =
      _mg_tab_type == 1   ? StdFriend::getFriendApprovalList()
      : _mg_tab_type == 2 ? StdFriend::getFriendApplyList()
                          : StdFriend::getFriendList();
  engine::SceneObject* panel = _mg_tab_type == 1   ? _approve_obj.get()
                               : _mg_tab_type == 2 ? _apply_obj.get()
                                                   : _fellow_obj.get();
  // The panel's List part holds two things: an inner List, which is the scroll content, and Set,
  // the row that is copied.
  engine::SceneObject* outer = panel ? panel->Find("List") : nullptr;
  engine::SceneObject* content = outer ? outer->Find("List") : nullptr;
  auto* list = content ? content->GetComponent<ScrollControlList>() : nullptr;
  engine::SceneObject* row_template = outer ? outer->Find("Set") : nullptr;
  if (!list || !row_template) {
    engine::LogError("FriendManager: the list of tab " + std::to_string(_mg_tab_type) +
                     " lacks its parts");
    return;
  }
  // The row objects and the list's own records of them are cleared together; records left behind
  // would refer to deleted rows.
  Common::DeleteChildAll(content);
  list->ClearObjectList();
  list->ClearRendererList();
  list->SetNum(0);
  for (const StdFriend::FriendData& data : source) {
    engine::SceneObject* row = engine::Instantiate(row_template, content);
    if (!row) break;
    row->SetActive(true);
    fnc_setupFriendNode(row, data);
    // The count is read before AddNum takes the row in, so the first row gets position 0.
    list->SetObjectParam(row, list->GetNum());
    list->AddNum(row);
  }
  if (ScrollControlListBar* bar = list->GetBar()) bar->SetScale();
}

void FriendManager::fnc_setupFriendNode(engine::SceneObject* row,
                                        const StdFriend::FriendData& data) {
  SetCharaParam(row, data);
  if (auto* icon = row->Find("Icon") ? row->Find("Icon")->GetComponent<ObjectIcon>() : nullptr) {
    icon->SetIcon(ObjectIcon::TYPE::CHARA_ICON, ObjectIcon::SIZE::SIZE_96, data._captain_chara_id,
                  data._pose, data._costume, ObjectIcon::FRAME::NOT_TOUCH);
    icon->SetExpeditionActive(false);
  }
  engine::SetShown(ChildNamed(row, "icon_new"), data._new_flg == 1);
  const auto wire = [this, row, &data](const char* name, StdFriend::DialogType kind) {
    engine::SceneObject* obj = ChildNamed(row, name);
    if (!obj) return static_cast<engine::SceneObject*>(nullptr);
    auto* button = obj->GetOrAddComponent<FriendButtonAction>();
    // The button keeps its own copy of the record, since it outlives this call and a later answer
    // can replace the store's lists.
    button->SetUserParamObj(std::make_shared<StdFriend::FriendData>(data));
    engine::ObjRef<FriendManager> self(this);
    button->SetActionFunction2([self, kind](ButtonAction* pressed) {
      // Ignored while a request runs, so a row press cannot change the stored user or kind under
      // it.
      if (!self || self->_busy) return;
      auto record = std::static_pointer_cast<StdFriend::FriendData>(pressed->GetUserParamObj());
      // The user is stored before the dialog is asked for, because the dialog is drawn from the
      // store and not from the row.
      if (record) StdFriend::setFriendUserData(*record);
      StdFriend::setAppDialogViewFlg(true);
      StdFriend::setAppDialogViewType(kind);
      pressed->ResetState();
    });
    return obj;
  };
  switch (_mg_tab_type) {
    case 1: {
      wire("friend_0", StdFriend::DialogType::REFUSE);
      // The wired object is handed back so it can be hidden here: with 50 friends of 50 the permit
      // button is not shown, with 49 it is. The refuse button stays either way.
      engine::SetShown(wire("friend_1", StdFriend::DialogType::PERMIT),
                       StdFriend::getFriendNum() < StdFriend::getFriendMaxNum());
      break;
    }
    case 2:
      wire("btn", StdFriend::DialogType::WITHDRAW);
      break;
    default:
      wire("btn", StdFriend::DialogType::RELEASE);
      break;
  }
}

void FriendManager::fnc_SetFriendTabViewData(int32_t tab) {
  engine::SceneObject* tabs = _tab_list_obj.get();
  engine::SceneObject* tab_objs[] = {ChildNamed(tabs, "Tab1"), ChildNamed(tabs, "Tab2"),
                                     ChildNamed(tabs, "Tab3")};
  for (engine::SceneObject* obj : tab_objs) engine::SetShown(ChildNamed(obj, "Check"), false);
  // Both sides of a tab are written, so the number is right whether its On or its Off part shows.
  // Tab2 gets no such count, only the badge below.
  const auto counts = [](engine::SceneObject* tab_obj, int32_t num, int32_t max) {
    for (const char* side : {"On", "Off"}) {
      engine::SceneObject* part = tab_obj ? tab_obj->Find(side) : nullptr;
      if (!part) continue;
      Common::SetFindTextVal(part, "_dytext_friendCount", std::to_string(num));
      Common::SetFindTextVal(part, "_dytext_friendCount_max", std::to_string(max));
    }
  };
  counts(tab_objs[0], StdFriend::getFriendNum(), StdFriend::getFriendMaxNum());
  counts(tab_objs[2], StdFriend::getFriendApplyNum(), StdFriend::getFriendApplyMaxNum());
  const int32_t received = static_cast<int32_t>(StdFriend::getFriendApprovalList().size());
  if (engine::SceneObject* check = ChildNamed(tab_objs[1], "Check")) {
    if (auto* badge = check->GetComponent<TabCheck>()) badge->SetNum(received);
    check->SetActive(received >= 1);
  }
  // A value outside 0 to 2 leaves the panels as they stand; the counts above are fresh by then.
  if (tab < 0 || tab > 2) return;
  engine::SetShown(_fellow_obj.get(), tab == 0);
  engine::SetShown(_approve_obj.get(), tab == 1);
  engine::SetShown(_apply_obj.get(), tab == 2);
}

// The rental values are held as text. A missing key and text that does not parse both give 0, so
// callers cannot tell either from a real 0.
int32_t FriendManager::RentalValue(const std::string& key) const {
  const auto found = _friend_rental_data.find(key);
  if (found == _friend_rental_data.end()) return 0;
  return NumberText::ParseInt32(found->second).value_or(0);
}

// Builds both keys from one prefix: 0 reads rental_reward_type and rental_reward_item_id, 1 reads
// rental_next_reward_type and rental_next_reward_item_id.
std::pair<int32_t, int32_t> FriendManager::RentalReward(int32_t which) const {
  const std::string prefix = which == 0 ? "rental_" : "rental_next_";
  return {RentalValue(prefix + "reward_type"), RentalValue(prefix + "reward_item_id")};
}

void FriendManager::fnc_SetRentalViewData() {
  // Scene data without rental data shows no panel rather than a reward of nothing.
  if (_friend_rental_data.empty()) {
    engine::SetShown(_rental_base_obj.get(), false);
    return;
  }
  engine::SetShown(_rental_base_obj.get(), true);
  const int32_t points = RentalValue("rental_point");
  const int32_t needed = RentalValue("rental_point_max");
  const int32_t got = RentalValue("rental_reward_get_flg");
  engine::SetShown(_rental_not_got_item_obj.get(), false);
  engine::SetShown(_rental_got_item_obj.get(), false);
  const auto set_icon = [this](engine::SceneObject* holder, int32_t which, ObjectIcon::SIZE size) {
    // The holder may bear the ObjectIcon itself or have it on a child named Icon; with neither, no
    // icon is set.
    engine::SceneObject* obj =
        holder ? (holder->GetComponent<ObjectIcon>() ? holder : ChildNamed(holder, "Icon"))
               : nullptr;
    auto* icon = obj ? obj->GetComponent<ObjectIcon>() : nullptr;
    if (!icon) return;
    const auto [type, id] = RentalReward(which);
    if (type == kRewardChara) {
      const StdChara::CharaPoseCostume look = StdChara::SplitPackedId(id);
      icon->SetIcon(ObjectIcon::TYPE::CHARA_ICON, size, look._charaId, look._pose, look._costume,
                    ObjectIcon::FRAME::NOT_TOUCH);
    } else {
      icon->SetIcon(ObjectIcon::TYPE::ITEM, size, id, 0, 0, ObjectIcon::FRAME::NOT_TOUCH);
    }
  };
  // Once the reward is got, the points and the gauge are not written, as the part that holds them
  // is hidden.
  if (got != 0) {
    engine::SetShown(_rental_got_item_obj.get(), true);
  } else if (engine::SceneObject* part = _rental_not_got_item_obj.get()) {
    set_icon(part, 0, ObjectIcon::SIZE::SIZE_96);
    Common::SetFindTextVal(part, "_dytext_rental_point", Common::GetValueCommaStr(points));
    Common::SetFindTextVal(part, "_dytext_rental_point_MAX", Common::GetValueCommaStr(needed));
    if (engine::SceneObject* gauge = ChildNamed(part, "gage_rentalp")) {
      if (auto* bar = gauge->GetComponent<SpriteUtil::BarSpriteRenderer>()) {
        // With 300 points of 500 the bar gets a maximum of 500.0 and a value of 300.0, and
        // UpdateSprite follows once both are set.
        bar->MaxVal(static_cast<float>(needed));
        bar->Val(static_cast<float>(points));
        bar->UpdateSprite();
      }
    }
    part->SetActive(true);
  }
  // The next reward is drawn whether or not the current one was got.
  set_icon(_rental_next_icon_obj.get(), 1, ObjectIcon::SIZE::SIZE_76);
}

// --- leaving -----------------------------------------------------------------------------------

void FriendManager::DestoryScene() {
  // The entries hold functions that reach this manager, so they are taken off the back key before
  // the scene goes.
  WithdrawDialogEntry();
  WithdrawSearchEntry();
  // The notice dialog has an entry of its own, which the two calls above do not cover.
  if (_backButtonInterfaceOver)
    BackButtonInterfaceClass::RemoveInterfaceClass(_backButtonInterfaceOver);
  _backButtonInterfaceOver.reset();
  Assets().ReleaseAsset(ASSET_CTRL_KEY);
  NaviChara::ReleaseAssetSerifData();
  CommonManager::DestoryScene();
}

void FriendManager::ReadProperties(const engine::PropertyReader& reader) {
  CommonManager::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _bana_obj, _tab_list_obj, _fellow_obj, _approve_obj, _apply_obj,
                   _navi_chara, _search_obj, _dialog_applicate_obj, _dialog_applicate_max_obj,
                   _dialog_refuse_obj, _dialog_permit_obj, _dialog_release_obj,
                   _dialog_withdraw_obj, _dialog_search_obj, _dialog_over_obj, _rental_base_obj,
                   _rental_not_got_item_obj, _rental_got_item_obj, _rental_next_icon_obj,
                   _text_point, _btnFriendInvite);
}

void RegisterFriendScene() {
  RegisterLayoutScene<FriendManager>(FriendManager::SCENE_NAME, FriendManager::LAYOUT_TEMPLATE,
                                     "FriendManager");
}

}  // namespace Friend

// Registered without the namespace, under the same name that RegisterFriendScene passes.
PITCH_REGISTER_COMPONENT_AS(Friend::FriendManager, FriendManager)
