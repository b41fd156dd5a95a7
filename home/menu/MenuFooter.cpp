/*
 * Binds the buttons of the home menu's bottom bar and decides which badges and overlay texts they
 * show. Init looks up the parts, sets the actions and ends with UpdateNotification, which
 * refreshes the match, other, scout, shop and team buttons. Static functions make the decisions
 * from user data, menu data and hooks, and the Update methods apply the outcome to the buttons.
 * The three window buttons go through OpenMenuWindow, whose window is handed CloseWindow to undo
 * what opening did.
 */
#include "home/menu/MenuFooter.h"

#include "core/game/GameMgr.h"
#include "data/campaign/CampaignData.h"
#include "data/campaign/DurationPass.h"
#include "data/event/EventDataMgr.h"
#include "data/expedition/ExditionUserData.h"
#include "data/league/teambattle/TeamBtlData.h"
#include "data/user/UserData.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserInfo.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Strings.h"
#include "engine/text/TextLabel.h"
#include "foundation/time/TimeManager.h"
#include "home/HomeHooks.h"
#include "home/menu/MenuVer5.h"
#include "home/menu/data/MenuDataManager.h"
#include "home/menu/data/MenuMatchDataM.h"
#include "home/menu/windows/MenuWindowBase.h"
#include "shop/buy/ShopBuyData.h"
#include "shop/vip/VipInfo.h"
#include "ui/control/ButtonAction2.h"
#include "ui/scene/FadeManager.h"

PITCH_REGISTER_COMPONENT(MenuFooter)

namespace {

constexpr const char* kTeamBtlEntry = "Team Battle Registration Open";
constexpr const char* kTeamBtlOngoing = "Team Battle Ongoing";
constexpr const char* kScoutPassUsable = "Scout Pass\nUsable";

void LoadScene(const char* scene) {
  FadeManager::GetInstance()->LoadLevel(scene, FadeManager::FADE_SPEED_DEF,
                                        -FadeManager::FADE_SPEED_DEF, false);
}

}  // namespace

MenuFooter::FooterBtnCls::FooterBtnCls(engine::SceneObject* button, bool has_overlay) {
  // Without a button the parts stay empty, and the binding loop in Init passes over it.
  if (!button) return;
  _btn = button->GetComponent<ButtonAction2>();
  _exclamationObj = NotificationIcon(button->Find("unread_bg"));
  SetBadge(false);
  if (!has_overlay) return;
  _overlayObj = button->Find("Text_overlay");
  if (_overlayObj) _overlayText = _overlayObj->GetComponent<engine::TextLabel>();
  SetOverlay(false);
}

void MenuFooter::FooterBtnCls::SetBadge(bool shown) {
  if (shown)
    _exclamationObj.EnableExclamation();
  else
    _exclamationObj.SetActive(false);
}

void MenuFooter::FooterBtnCls::SetOverlay(bool shown, const std::string* text) const {
  // The text is set before the overlay is shown. A null text leaves the label with what it already
  // holds.
  if (text && _overlayText) _overlayText->SetText(*text);
  if (_overlayObj) _overlayObj->SetActive(shown);
}

engine::Routine MenuFooter::InitCoroutine(MenuVer5* menu, engine::SceneObject* window_parent,
                                          std::function<void()> close) {
  Init(menu, window_parent, std::move(close));
  // IsFinishInit stays false for this frame. It turns true afterwards even when Init returned
  // early because the bar was missing.
  co_await engine::NextFrame{};
  _isFinishInit = true;
}

void MenuFooter::Init(MenuVer5* menu, engine::SceneObject* window_parent,
                      std::function<void()> close) {
  _menu = menu;
  _windowParent = window_parent;
  engine::SceneObject* bar = gameObject()->Find("FooterMenu_bg");
  if (!bar) {
    engine::LogError("MenuFooter: no \"FooterMenu_bg\" under '" + gameObject()->Path() + "'");
    return;
  }
  _btnMatch = FooterBtnCls(bar->Find("button_match"), true);
  _btnTeam = FooterBtnCls(bar->Find("button_team"), false);
  _btnOther = FooterBtnCls(bar->Find("button_other"), false);
  _btnShop = FooterBtnCls(bar->Find("button_shop"), true);
  _btnScout = FooterBtnCls(bar->Find("button_scout"), true);
  _btnOwnerroom = FooterBtnCls(bar->Find("button_ownerroom"), false);
  // The window actions capture `this`, so they count on the footer being alive when a button is
  // pressed. The array itself lives just for this loop.
  const std::pair<FooterBtnCls*, std::function<void()>> actions[] = {
      {&_btnMatch, [this] { OpenMenuWindow(kWindowMatch); }},
      {&_btnTeam, [this] { OpenMenuWindow(kWindowTeam); }},
      {&_btnOther, [this] { OpenMenuWindow(kWindowOther); }},
      {&_btnShop, [] { LoadScene("shop"); }},
      {&_btnScout, [] { LoadScene("scout_ver5"); }},
      {&_btnOwnerroom, [] { LoadScene(FadeManager::kHomeScene); }},
  };
  for (const auto& [button, action] : actions) {
    if (button->_btn) button->_btn->SetActionFunction(action);
  }
  // Showing the close button here also undoes an earlier InitOwnerRoomSetting.
  if (engine::SceneObject* close_obj = bar->Find("button_close")) {
    _btnClose = close_obj->GetComponent<ButtonAction2>();
    close_obj->SetActive(true);
  }
  if (_btnClose) _btnClose->SetActionFunction(std::move(close));
  // This comes last because it writes to the buttons built above and reads _menu.
  UpdateNotification();
}

void MenuFooter::OpenMenuWindow(const std::string& window) {
  if (!_menu) return;
  // The parent is shown before the window is created under it, and hidden again if creation fails.
  if (_windowParent) _windowParent->SetActive(true);
  MenuWindowBase* opened = MenuWindowBase::CreateOpenWindow(_menu, _windowParent.get(), window);
  if (!opened) {
    if (_windowParent) _windowParent->SetActive(false);
    return;
  }
  // The open callback runs only once a window exists, so a failed creation triggers neither the
  // open nor the close callback.
  OpenWindow();
  opened->AddCloseBtnFunc(
      MenuWindowBase::DelegateFunc(this, "CloseWindow", [this] { CloseWindow(); }));
}

void MenuFooter::OpenWindow() {
  if (_openWindow) _openWindow();
}

void MenuFooter::CloseWindow() {
  if (_windowParent) _windowParent->SetActive(false);
  if (_closeWindow) _closeWindow();
}

void MenuFooter::UpdateNotification() {
  UpdateMatchNotice();
  // Without a menu this badge keeps its state, whereas UpdateMatchNotice clears its button.
  if (_menu) _btnOther.SetBadge(IsOtherBadgeShown(_menu->GetMenuDataManager(), HomeHooks::Get()));
  UpdateScoutText();
  UpdateShopNotice();
  UpdateTeamBadge();
}

// The badge and the overlay follow different rules over the list: the badge stays on once one
// event earns it, while the overlay is decided by the last team-battle tile.
MenuFooter::MatchNotice MenuFooter::ComputeMatchNotice(
    const std::vector<std::shared_ptr<MenuMatchData>>& tiles, DateTime now) {
  const auto team_btl = GameLib::UserDataManager::GetInstance()->Get<TeamBtlData>(
      GameLib::UserDataManager::DataType::TEAM_BATTLE);
  MatchNotice notice;
  for (const auto& tile : tiles) {
    if (!tile || !tile->_eventDataM) continue;
    const auto& event = *tile->_eventDataM;
    const TeamBtlDataI* entry = team_btl ? team_btl->GetTeamBtlDataI(event._eventId) : nullptr;
    if (event.IsTeamBtl()) {
      // An earlier tile's text is dropped here, so a running battle followed by one that is
      // neither teased nor open leaves no overlay.
      notice.overlay.reset();
      if (event.IsTeaser(now)) {
        // Registration waits for a team to be chosen.
        if (team_btl && (!entry || entry->GetSelectTeamId() == 0))
          notice.overlay = kTeamBtlEntry;
      } else if (event.IsOpen(now)) {
        notice.overlay = kTeamBtlOngoing;
      }
    }
    // The badge test needs the team-battle record even for other kinds of event; without that
    // record no event sets the badge.
    if (notice.badge || !event.IsOpen(now) || !team_btl) continue;
    const auto record = GameLib::EventDataMgr::GetInstance()->GetEventData(event._eventId);
    // An event without a team entry passes on its own points: 0 points at owner level 12 with a
    // required level of 10 sets the badge. With an entry, a team must have been chosen and its
    // points must be 0 or less too.
    notice.badge = record && record->GetEventPoint() <= 0 &&
                   (!entry || (entry->GetSelectTeamId() != 0 && entry->GetTeamBtlPoint() <= 0)) &&
                   UserData::GetOwnerLv() >= event._banner_open_user_lv;
  }
  return notice;
}

// The order sets the priority: a pending tutorial hides everything, then a free scout campaign
// wins over a usable pass.
std::optional<std::string> MenuFooter::ScoutOverlayText(const HomeHooks& hooks,
                                                        const std::string& scene) {
  if (hooks.SceneOrOlderHasTutorial(scene)) return std::nullopt;
  if (const auto campaign = GameLib::GameMgr::GetActiveCampaignDataM_freeScoutType()) {
    std::string text = campaign->GetCampaignText();
    // The full-width sign marks a line break in the campaign text, so "A＠B" is shown on two lines.
    engine::ReplaceAll(text, "＠", "\n");
    return text;
  }
  const auto pass = UserInfo::GetInstance()->ScoutPassInst();
  if (pass && pass->CanScout()) return std::string(kScoutPassUsable);
  return std::nullopt;
}

// With no menu the default notice is applied, which clears both badge and overlay.
void MenuFooter::UpdateMatchNotice() {
  MatchNotice notice;
  if (_menu) {
    const MenuDataManager& data = _menu->GetMenuDataManager();
    notice = ComputeMatchNotice(data.GetMenuMatchDataList(), data.GetInitDateTime());
  }
  _btnMatch.SetBadge(notice.badge);
  _btnMatch.SetOverlay(notice.overlay.has_value(), notice.overlay ? &*notice.overlay : nullptr);
}

void MenuFooter::UpdateScoutText() {
  // The active scene's name goes in because the tutorial check depends on it.
  const auto text = ScoutOverlayText(HomeHooks::Get(), engine::ActiveSceneName());
  _btnScout.SetOverlay(text.has_value(), text ? &*text : nullptr);
}

bool MenuFooter::IsShopBadgeShown(const std::map<int32_t, ExpeditionBaseInfo>& levels,
                                  const Shop::UserVipInfo& vip) {
  int32_t limit = 0;
  for (const auto& [id, level] : levels) {
    // The row is matched by its lv field, not by the map key. With a limit of 2, one reset used
    // gives 1 < 2 and shows the badge, and two used hide it. Without a matching row the limit is
    // 0, so a count of 0 hides it as well.
    if (level.lv != vip.lv) continue;
    limit = level.goods_update_limit;
    break;
  }
  return vip.update_num < limit;
}

void MenuFooter::UpdateShopNotice() {
  // Without the VIP record the badge stays as it was.
  if (const auto vip = Shop::VipState::Record(); vip && _menu)
    _btnShop.SetBadge(IsShopBadgeShown(_menu->GetMenuDataManager().GetExpeditionDataMDic(), *vip));
  const auto packs = GameLib::UserDataManager::GetInstance()->Get<Shop::ShopBuyData>(
      GameLib::UserDataManager::DataType::SHOP_BUY);
  // No text is passed, so the label keeps its own. A missing purchase record hides the overlay.
  _btnShop.SetOverlay(packs && packs->HasBuyablePack());
}

bool MenuFooter::IsTeamBadgeShown(const GameLib::ExpeditionData::ExditionUserData* expedition,
                                  DateTime now) {
  // These cases show the badge without looking at the end time: no record, no expedition running,
  // or an end already announced.
  if (!expedition || !expedition->IsNowExpedition() || expedition->IsNotificationEnd()) return true;
  if (!expedition->_endTime) return true;
  // Half a second past the end counts as 0 whole seconds and keeps the badge hidden; 1.5 seconds
  // count as 1 and show it. Before the end the difference is negative.
  return (now - *expedition->_endTime).WholeSeconds() >= 1;
}

bool MenuFooter::IsVoteLeftToday(const MenuDataManager& data, const HomeHooks& hooks) {
  const auto vote = data.GetRankingVoteDataM();
  // An unknown number of votes is not taken as zero: it gives false. With a daily maximum of 3,
  // two votes cast give true and three give false.
  const auto cast = vote ? hooks.VotesCastToday() : std::nullopt;
  return cast && *cast < vote->_date_vote_max;
}

bool MenuFooter::IsOtherBadgeShown(const MenuDataManager& data, const HomeHooks& hooks) {
  return IsVoteLeftToday(data, hooks) || hooks.HasSkillMixerFreeCount() ||
         data.IsInformExchange();
}

void MenuFooter::UpdateTeamBadge() {
  using GameLib::ExpeditionData::ExditionUserData;
  const auto expedition = GameLib::UserDataManager::GetInstance()->Get<ExditionUserData>(
      GameLib::UserDataManager::DataType::EXPEDITION);
  // The team badge is measured against the current time, not the menu data's set-up time that the
  // match notice uses.
  _btnTeam.SetBadge(IsTeamBadgeShown(expedition.get(), TimeManager::GetNowDateTime()));
}

// The button's object is hidden but its action stays bound, so ResetOwnerRoomSetting needs only to
// show it again.
void MenuFooter::InitOwnerRoomSetting() {
  if (_btnClose) _btnClose->gameObject()->SetActive(false);
}

void MenuFooter::ResetOwnerRoomSetting() {
  if (_btnClose) _btnClose->gameObject()->SetActive(true);
}
