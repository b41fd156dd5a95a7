#include "home/menu/MenuFooter.h"

#include "core/game/GameMgr.h"
#include "data/UserDataManager.h"
#include "data/expedition/ExditionUserData.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "foundation/time/TimeManager.h"
#include "home/HomeHooks.h"
#include "home/menu/MenuVer5.h"
#include "home/menu/windows/MenuWindowBase.h"
#include "shop/ShopData.h"
#include "ui/control/ButtonAction2.h"
#include "ui/scene/FadeManager.h"

PITCH_REGISTER_COMPONENT(MenuFooter)

namespace {

constexpr float kFade = 0.2f;

void LoadScene(const char* scene) {
  FadeManager::GetInstance()->LoadLevel(scene, kFade, -kFade, false);
}

}  // namespace

MenuFooter::FooterBtnCls::FooterBtnCls(engine::SceneObject* button, bool has_overlay) {
  if (!button) return;
  _btn = button->GetComponent<ButtonAction2>();
  _exclamationObj = NotificationIcon(button->Find("unread_bg"));
  SetBadge(false);
  if (!has_overlay) return;
  _overlayObj = button->Find("Text_overlay");
  if (_overlayObj) _overlayText = _overlayObj->GetComponent<engine::TextLabel>();
  SetOverlay(nullptr);
}

void MenuFooter::FooterBtnCls::SetBadge(bool shown) {
  if (shown)
    _exclamationObj.EnableExclamation();
  else
    _exclamationObj.SetActive(false);
}

void MenuFooter::FooterBtnCls::SetOverlay(const std::string* text) const {
  if (text && _overlayText) _overlayText->SetText(*text);
  if (_overlayObj) _overlayObj->SetActive(text != nullptr);
}

engine::Routine MenuFooter::InitCoroutine(MenuVer5* menu, engine::SceneObject* window_parent,
                                          std::function<void()> close) {
  Init(menu, window_parent, std::move(close));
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
  if (engine::SceneObject* close_obj = bar->Find("button_close")) {
    _btnClose = close_obj->GetComponent<ButtonAction2>();
    close_obj->SetActive(true);
  }
  if (_btnClose) _btnClose->SetActionFunction(std::move(close));
  UpdateNotification();
}

void MenuFooter::OpenMenuWindow(const std::string& window) {
  if (!_menu) return;
  if (_windowParent) _windowParent->SetActive(true);
  MenuWindowBase* opened = MenuWindowBase::CreateOpenWindow(_menu, _windowParent.get(), window);
  if (!opened) {
    if (_windowParent) _windowParent->SetActive(false);
    return;
  }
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
  _btnOther.SetBadge(IsOtherBadgeShown(HomeHooks::Get()));
  UpdateTeamBadge();
  // Free goods resets left or a special pack on sale.
  _btnShop.SetBadge(Shop::IsShopNoticeOn());
}

bool MenuFooter::IsTeamBadgeShown(const GameLib::ExpeditionData::ExditionUserData* expedition,
                                  DateTime now) {
  if (!expedition || !expedition->IsNowExpedition() || expedition->IsNotificationEnd()) return true;
  if (!expedition->_endTime) return true;
  return (now - *expedition->_endTime).WholeSeconds() >= 1;
}

bool MenuFooter::IsOtherBadgeShown(const HomeHooks& hooks) {
  return hooks.IsVoteLeftToday() || hooks.HasSkillMixerFreeCount() || hooks.IsInformExchange();
}

void MenuFooter::UpdateTeamBadge() {
  using GameLib::ExpeditionData::ExditionUserData;
  const auto expedition = GameLib::UserDataManager::GetInstance()->Get<ExditionUserData>(
      GameLib::UserDataManager::DataType::EXPEDITION);
  _btnTeam.SetBadge(IsTeamBadgeShown(expedition.get(), TimeManager::GetNowDateTime()));
}

void MenuFooter::InitOwnerRoomSetting() {
  if (_btnClose) _btnClose->gameObject()->SetActive(false);
}

void MenuFooter::ResetOwnerRoomSetting() {
  if (_btnClose) _btnClose->gameObject()->SetActive(true);
}
