/*
 * Fetches the players on offer for the selected league and division, lists them and puts the
 * chosen one into the user's decks. InitWnd empties the offer, StartupWnd starts the loading
 * routine that fills it from the scene's cache or the server, and StartWnd builds one row per card
 * from it, so the three must run in that order. The loading routine raises the ready flag only
 * once the icons are loaded. The detail window shows a single card on two pages, and
 * SetRentalCharaData writes the choice to the decks before moving on to the lineup window.
 */
#include "league/select/lineup/SubWnd_RentalSelect.h"

#include <utility>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/league/division/League2DataM.h"
#include "data/league/division/League2DivisionDataI.h"
#include "data/league/division/League2DivisionDataM.h"
#include "data/league/records/League2DeckData.h"
#include "data/league/records/League2UserInfoData.h"
#include "data/user/UserData.h"
#include "display/widget/RarityEmblem.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "foundation/common/Common.h"
#include "league/select/Main_League2Select.h"
#include "league/select/lineup/League2RentalOne.h"
#include "league/select/lineup/SubWnd_TeamEdit.h"
#include "league/select/windows/division/SubWnd_DivisionConfirm.h"
#include "navi/navi/NaviChara.h"
#include "net/request/HttpLoader.h"
#include "team/widget/PresetName.h"
#include "team/widget/PresetParam.h"
#include "team/widget/PresetSkillListAndCloth.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListBar.h"
#include "ui/list/ScrollControlListCamera.h"
#include "ui/window/DialogLayer.h"

namespace League2Select {
namespace {

constexpr const char* kDetail = "RentalPlayerDetailWindow";
constexpr const char* kStatusPage = "Confirm/StatusAndOwnerInfo";
constexpr const char* kSkillPage = "Confirm/SkillListAndCloth";

// Does nothing when the object is null or has no button component, so callers can pass a Find
// result straight in.
void OnRentalButton(engine::SceneObject* obj, std::function<void()> action) {
  if (auto* button = obj ? obj->GetComponent<ButtonAction>() : nullptr) {
    button->SetActionFunction(std::move(action));
  }
}

}  // namespace

SubWnd_RentalSelect::SubWnd_RentalSelect()
    : SetupSubWnd({ASSET_CTRL_KEY, nullptr, FOOTER_MESSAGE}) {}

void SubWnd_RentalSelect::Startup(Main_League2Select& root) {
  _root = &root;
  gameObject()->SetActive(false);
}

// Lowers the ready flag together with the offer, so the window counts as unready until
// LoadingCoroutine has filled the new one.
void SubWnd_RentalSelect::InitWnd() {
  _is_setup = false;
  _offer = RentalOffer{};
}

void SubWnd_RentalSelect::StartupWnd() {
  _root->StartRoutine(LoadingCoroutine());
}

engine::Routine SubWnd_RentalSelect::LoadingCoroutine() {
  const int32_t league_id = _root->GetSelectLeagueId();
  const int32_t division_id = _root->GetSelectDivisionId();
  const auto record = _root->GetDivisionDataI(league_id, division_id);
  // Stays 0 when there is no record for the division. The same three numbers make up the cache key
  // and the request, so a cached offer is reused only for the combination it was fetched with.
  const int32_t division_cnt = record ? record->GetDivisionCnt() : 0;
  const std::string cache_key = RentalCacheKey(league_id, division_id, division_cnt);
  std::optional<Value> response = _root->GetCacheData(cache_key);
  if (!response) {
    // The request is given the address of this local. It lives in the routine's frame until the
    // block ends, which is after the wait for the loader.
    Dict fields{
        {"league_id", league_id}, {"division_id", division_id}, {"division_cnt", division_cnt}};
    auto loader = std::make_shared<HttpLoader>();
    loader->Startup();
    loader->AddRequest(RENTAL_KEY, Common::GetWebServerURL(RENTAL_PATH), &fields);
    loader->StartRequest();
    while (!loader->IsCmpAll()) co_await engine::NextFrame{};
    // A failed request is the error panel's: nothing is cached and the window stays unready.
    const Dict* answer = loader->GetResponceData(RENTAL_KEY);
    if (!answer) co_return;
    // Wrapped in a Value of its own because the loader goes out of scope with this block while the
    // response is still read below it.
    response = Value(*answer);
    _root->SetCacheData(cache_key, *response);
  }
  // A cached and a fresh answer go through the same parse, so the rest of the routine needn't know
  // which one it got.
  _offer.Read(response->AsDict());
  auto assets = GameLib::GameAssetMgr::GetInstance();
  for (const auto& card : _offer._rental_chara_data_list) {
    // All icons are requested under one key, which lets the loop below wait for the whole set with
    // a single test.
    assets->StartLoadAsset_CharaIcon(this, card->_chara_id, card->_pose, card->_costume,
                                     ASSET_CTRL_KEY);
  }
  while (!assets->IsEndLoadAsset(ASSET_CTRL_KEY)) co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  // Raised last: StartWnd builds its rows from _offer and their icons, so both have to be in place
  // first.
  _is_setup = true;
}

// Rebuilds the list from nothing on each call: old rows are deleted, the count goes back to zero,
// and one row is made per offered card. Without the camera or the list object it returns before
// the window is shown.
void SubWnd_RentalSelect::StartWnd() {
  engine::SceneObject* wnd = gameObject();
  engine::SceneObject* camera_obj = wnd->Find("RentalList/List Camera");
  engine::SceneObject* list_obj = wnd->Find("RentalList/Rental/List/List");
  if (!camera_obj || !list_obj) {
    engine::LogError("SubWnd_RentalSelect: the rental list is not in the layout");
    return;
  }
  // Shown first: the rows' widgets find their parts when they first become active.
  engine::SetShown(wnd->Find(kDetail), false);
  ShowWnd();
  auto* camera = camera_obj->GetOrAddComponent<ScrollControlListCamera>();
  // Rows left from an earlier visit would otherwise stand beside the new ones. SetNum(0) below
  // resets the count that goes with them.
  Common::DeleteChildAll(list_obj);
  _rental_sclist = list_obj->GetOrAddComponent<ScrollControlList>();
  _rental_sclist->SetParent(list_obj);
  _rental_sclist->ResetDefaultPos();
  camera->SetTarget(_rental_sclist);
  _rental_sclist->SetCamera(camera);
  _rental_sclist->SetNum(0);
  // Rows come from the row template itself: its card widgets bind their parts per instance,
  // which a copy of a scene object would leave pointing into the original.
  if (engine::TemplateExists(ROW_TEMPLATE)) {
    for (const auto& card : _offer._rental_chara_data_list) {
      engine::SceneObject* copy = engine::Instantiate(ROW_TEMPLATE, list_obj);
      // A failed copy is skipped without leaving a gap in the numbering, because the index comes
      // from the list's own count and not from the loop.
      if (!copy) continue;
      copy->SetActive(true);
      // The count is read before AddNum adds the row, so the first row gets index 0.
      _rental_sclist->SetObjectParam(copy, _rental_sclist->GetNum());
      _rental_sclist->AddNum(copy, -1.0f, -1.0f);
      // The owner is looked up by the card's user id, which ties the offer's two separate lists
      // together for the row.
      copy->GetOrAddComponent<League2RentalOne>()->Startup(*_root, *this,
                                                           GetRentalUserData(card->_user_id), card);
    }
  } else {
    engine::LogError(std::string("SubWnd_RentalSelect: no row template ") + ROW_TEMPLATE);
  }
  // Scaled only after the last row is in, when the length of the list is final. A list may have no
  // bar.
  if (ScrollControlListBar* bar = _rental_sclist->GetBar()) bar->SetScale();
}

void SubWnd_RentalSelect::MoveNextWnd(int, const std::vector<std::any>&) {
  auto* team_edit = _root->GetSubWndClass<SubWnd_TeamEdit>();
  if (!team_edit) {
    engine::LogError("SubWnd_RentalSelect: the lineup deck window is not in the layout");
    return;
  }
  // InitWnd takes the deck list from the scene, so the decks must already hold the rented player
  // when this runs; SetRentalCharaData sees to that.
  team_edit->InitWnd(false);
  _root->SetMoveWnd(team_edit);
}

void SubWnd_RentalSelect::MovePrevWndSub(int, const std::vector<std::any>&) {
  _root->SetMoveWnd_Quick(_root->GetSubWndClass<SubWnd_DivisionConfirm>());
}

std::shared_ptr<League2DivisionDataM> SubWnd_RentalSelect::GetRentalUserDeepestDivisionM(
    int32_t user_id) const {
  return GetDeepestDivisionCopy(_offer._rental_user_id_deepest_division_id_map, user_id);
}

// The cases are tested in order: no owner, computer owner, no division row, then the joined names.
// For league "Gold", division "B" and separator "/" the result is "Gold/B". If only the league row
// is missing, the separator still stands in front, giving "/B".
std::string SubWnd_RentalSelect::OwnerLeagueText(const League2UserInfoData* owner,
                                                 const char* separator) const {
  if (!owner) return "";
  if (owner->isNpc()) return "????";
  const auto division = GetRentalUserDeepestDivisionM(owner->GetOwnerUserId());
  if (!division) return "";
  const auto league = GameLib::GameMgr::GetLeagueDataM(division->_league_id);
  return (league ? league->_name : std::string()) + separator + division->_name;
}

BackButtonAction SubWnd_RentalSelect::DetailCloseAction() {
  return {this, "CloseDetailWindow", [this] { CloseDetailWindow(); }};
}

// Fills both pages for one card and opens on the status page. The card is required, while a
// missing owner just empties the owner texts. Each page and widget is looked up on its own, so one
// missing from the layout doesn't stop the others.
void SubWnd_RentalSelect::SetDetailWindow(std::shared_ptr<StdChara::CharaDataEx> chara_data,
                                          std::shared_ptr<League2UserInfoData> user_data) {
  engine::SceneObject* detail = gameObject()->Find(kDetail);
  if (!detail || !chara_data) return;
  detail->SetActive(true);
  // Over the list's camera and the shell's footer: its dimmer takes every tap over them.
  DialogLayer::Raise(detail);
  if (engine::SceneObject* status = detail->Find(kStatusPage)) {
    const std::string name = user_data ? user_data->GetOwnerName() : "";
    Common::SetFindTextVal2(status, "OwnerInfo/_dytext_owner_name", name);
    Common::SetFindTextVal2(status, "OwnerInfo/_dytext_owner_lv",
                            user_data ? user_data->GetOwnerLvStr() : "");
    Common::SetFindTextVal2(status, "OwnerInfo/_dytext_myLeague",
                            OwnerLeagueText(user_data.get(), ""));
    Common::SetFindTextVal2(status, "OwnerInfo/team_name/_dytext_team_name",
                            user_data ? user_data->GetOwnerTeamName() : "");
    if (auto* emblem = Common::GetFindGameObjComponent_formPath<RarityEmblem>(
            status, "RentalPlayerStatus/rarity_emblem"))
      emblem->SetRarity(*chara_data);
    if (auto* name_set = Common::GetFindGameObjComponent_formPath<PresetName>(
            status, "RentalPlayerStatus/chara_name_set"))
      name_set->SetParam(*chara_data);
    if (auto* param = Common::GetFindGameObjComponent_formPath<PresetParam>(
            status, "RentalPlayerStatus/status"))
      param->SetParam(*chara_data, true, true, -1);
    const auto& costume = chara_data->_now_appearance_user_data;
    if (costume && costume->_dataM)
      Common::SetFindTextVal2(status, "Cloth/_dytext_skill_name", costume->_dataM->_name);
    OnRentalButton(status->Find("btn_skill"), [this] { ShowDetailPage(false); });
  }
  if (engine::SceneObject* skills = detail->Find(kSkillPage)) {
    const auto rows = RentalSkillRows(*chara_data);
    // Walks the layout's fixed number of rows and indexes the skill list without a check, so
    // RentalSkillRows has to give at least LIST_NUM entries.
    for (int32_t i = 0; i < PresetSkillListAndCloth::LIST_NUM; ++i) {
      engine::SceneObject* row = skills->Find("SkillList/SkillOne " + std::to_string(i));
      if (row) PresetSkillListAndCloth::SetSkillRow(row, rows[static_cast<size_t>(i)]);
    }
    OnRentalButton(Common::GetFindGameObj(skills, "btn_status"), [this] { ShowDetailPage(true); });
  }
  // The close button invokes the very action registered for the back key, so both end in
  // CloseDetailWindow.
  const BackButtonAction close = DetailCloseAction();
  OnRentalButton(Common::GetFindGameObj(detail, "Close"),
                 [close] { BackButtonInterfaceClass::InvokeBackButtonFunc(close); });
  BackButtonInterfaceClass::RegisterBackButtonFunc(close);
  // A picture still loading for the card shown before would otherwise finish late and replace the
  // new card's figure.
  if (_picture_routine.IsRunning()) _picture_routine.Stop();
  _picture_routine = StartRoutine(StandingPictureCoroutine(chara_data));
  ShowDetailPage(true);
}

// Takes the card's pointer by value, so the routine's frame keeps the card alive across the waits.
engine::Routine SubWnd_RentalSelect::StandingPictureCoroutine(
    std::shared_ptr<StdChara::CharaDataEx> card) {
  engine::SceneObject* navi_obj = gameObject()->Find(std::string(kDetail) + "/Confirm/NaviChara");
  auto* navi = navi_obj ? navi_obj->GetComponent<NaviChara>() : nullptr;
  if (!navi) co_return;
  // Hidden until the load ends, so the previous card's figure is not seen beside the new card's
  // data.
  navi_obj->SetActive(false);
  auto assets = GameLib::GameAssetMgr::GetInstance();
  assets->StartLoadAsset_Chara(this, card->_chara_id, card->_pose, card->_costume, ASSET_CTRL_KEY);
  while (!assets->IsEndLoadAsset(ASSET_CTRL_KEY)) co_await engine::NextFrame{};
  navi->SetChara(card->_chara_id, card->_pose, card->_costume, 1, false, false);
  navi_obj->SetActive(true);
}

// Shows one page and hides the other in the same call, so the two are never set visible together.
void SubWnd_RentalSelect::ShowDetailPage(bool status_page) {
  engine::SceneObject* detail = gameObject()->Find(kDetail);
  if (!detail) return;
  engine::SetShown(detail->Find(kStatusPage), status_page);
  engine::SetShown(detail->Find(kSkillPage), !status_page);
}

void SubWnd_RentalSelect::CloseDetailWindow() {
  // Only hides the window. A picture routine still running is left alone until the next
  // SetDetailWindow stops it.
  engine::SetShown(gameObject()->Find(kDetail), false);
}

// Keeps the choice in the scene, renews the decks, adds the player to each of them and moves on.
// Every deck gets the player because the user picks the deck only afterwards, in the lineup
// window.
void SubWnd_RentalSelect::SetRentalCharaData(std::shared_ptr<League2UserInfoData> owner_user_data,
                                             std::shared_ptr<StdChara::CharaDataEx> chara_data) {
  _root->SetSelectRentalChara(owner_user_data, chara_data);
  // Fresh decks from the user's own: an earlier choice's player leaves them.
  _root->ResetUserDeck();
  for (const auto& deck : _root->GetUserDeckDataList()) {
    deck->AddNode_fromCharaDataEx(UserData::GetUserId(), owner_user_data.get(), chara_data);
  }
  MoveNextWnd(0, {});
}

}  // namespace League2Select
