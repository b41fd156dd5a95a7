/*
 * Puts banner rows on scene objects and turns taps into scene loads or browser pages. The
 * constructors copy the links they need, so a later tap no longer depends on the record. The event
 * and collaboration banners register a callback on their own button, while the carousel banner
 * sets none here and relies on its owner calling TouchAction. Taps go through FollowLink, which
 * chooses scene or browser by how the link begins; carousel and collaboration taps send their tap
 * notice before that.
 */
#include "home/menu/banners/MenuBannerData.h"

#include "core/game/GameMgr.h"
#include "data/user/UserData.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Strings.h"
#include "engine/text/TextLabel.h"
#include "home/menu/banners/BannerDataM.h"
#include "home/menu/banners/MenuBannerFunction.h"
#include "ui/control/ButtonAction2.h"

namespace {

// A missing object, renderer or picture leaves the sprite as it was, so a banner whose picture did
// not load keeps what it showed before.
void ShowPicture(engine::SceneObject* obj, const std::shared_ptr<engine::Texture>& texture) {
  auto* renderer = obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (renderer && texture) renderer->SetSprite(engine::Sprite::FromTexture(texture));
}

void SetText(engine::SceneObject* obj, const std::string& text) {
  if (auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr) label->SetText(text);
}

// A "scene://" link through `scene` (given the rest after the scheme), an "http" link in the
// outside browser; anything else, the empty link too, is left alone.
template <class SceneLoad>
void FollowLink(const std::string& url, SceneLoad scene) {
  if (url.starts_with(MenuBannerFunction::kSceneScheme))
    scene(url.substr(MenuBannerFunction::kSceneScheme.size()));
  else if (url.starts_with("http"))
    MenuBannerFunction::OpenOutside(url);
}

// The button of a banner that links somewhere; off (and its collider with it) without a link.
void BindButton(engine::SceneObject* obj, bool linked, std::function<void()> action) {
  auto* button = obj ? obj->GetComponent<ButtonAction2>() : nullptr;
  if (!button) return;
  button->SetActive(linked);
  if (linked) button->SetActionFunction(std::move(action));
}

}  // namespace

// The row is read in the initialisers, ahead of the null check on the object, so the record must
// hold a row. Without an object the links are still kept.
MenuBannerData::MenuBannerData(engine::SceneObject* obj,
                               const MenuBannerRecords::ConvertBannerData& banner)
    : _bannerObj(obj),
      _url(banner._bannerDataM->Transition()),
      _backUrl(banner._bannerDataM->BackUrl()) {
  if (!obj) return;
  ShowPicture(obj->Find("banner_"), banner._img);
  SetText(obj->Find("Text_bunnerDetail"), banner._bannerDataM->EventText());
}

void MenuBannerData::TouchAction() const {
  MenuBannerFunction::OpenBackUrl(_backUrl);
  // The callback ignores the shortened address and hands over the whole link, because
  // LoadSceneLinkWithScout tests for the scheme itself and returns false without it.
  FollowLink(
      _url, [this](const std::string&) { MenuBannerFunction::LoadSceneLinkWithScout(_url, true); });
}

SubBannerData::SubBannerData(engine::SceneObject* obj,
                             const MenuBannerRecords::ConvertEventBannerData& event, DateTime now)
    : _bannerObj(obj), _url(event._nowTransition) {
  if (!obj) return;
  const auto& row = event._eventDataM;
  engine::SceneObject* lock = obj->Find("Lock");
  auto* button = obj->GetComponent<ButtonAction2>();
  auto* collider = obj->GetComponent<engine::BoxCollider2D>();
  if (!row) {
    obj->SetActive(false);
    if (lock) lock->SetActive(false);
    return;
  }
  // The first phase that fits sets the text; when none fits, the label keeps its old text.
  if (row->IsTeaser(now))
    SetText(obj->Find("Text"), row->_banner_text_teaser);
  else if (row->IsOpen(now))
    SetText(obj->Find("Text"), row->_banner_text_open);
  else if (row->IsResult(now))
    SetText(obj->Find("Text"), row->_banner_text_result);
  ShowPicture(obj, event._img);
  obj->SetActive(true);
  if (collider) collider->SetEnabled(true);
  _eventId = row->_eventId;
  // Reaching the needed level unlocks: with 15 needed, an owner at 14 sees "Unlocks at owner
  // Lv.15", an owner at 15 sees no lock.
  const bool locked = UserData::GetOwnerLv() < row->_banner_open_user_lv;
  if (button) button->_invalid_flg = locked;
  if (lock) lock->SetActive(locked);
  if (lock && locked) {
    std::string text = kLockText;
    engine::ReplaceAll(text, "#LEVEL#", std::to_string(row->_banner_open_user_lv));
    SetText(lock->Find("Text"), text);
  }
  // Has to come after the SetActive(true) above, which would otherwise show the banner again in
  // its result phase.
  if (row->IsResult(now)) obj->SetActive(false);
  if (!_url.empty() && button) button->SetActionFunction([this] { TouchAction(); });
  // The final tap state, replacing the one set above: a tap needs both a link and an unlocked
  // banner.
  if (collider) collider->SetEnabled(!_url.empty() && !locked);
}

void SubBannerData::TouchAction() const {
  FollowLink(_url, [this](const std::string& address) {
    if (address.find("league%0") != std::string::npos ||
        address.find("league%1") != std::string::npos) {
      // Set before the load below, so the flag and the event id are in place by the time the scene
      // is requested.
      GameLib::GameMgr::GetInstance()->SetEventBannerFlg(true);
      GameLib::GameMgr::GetInstance()->SetEventBannerId(_eventId);
    }
    MenuBannerFunction::LoadSceneAddress(address);
  });
}

MenuBannerCollabo::MenuBannerCollabo(engine::SceneObject* obj,
                                     const MenuBannerRecords::ConvertBannerData& banner)
    : _obj(obj), _url(banner._bannerDataM->Transition()), _backUrl(banner._bannerDataM->BackUrl()) {
  ShowPicture(obj, banner._img);
  // The callback captures this object, so it must stay alive at the same address for as long as
  // the button can call it.
  BindButton(obj, !_url.empty(), [this] { TouchAction(); });
}

void MenuBannerCollabo::TouchAction() const {
  MenuBannerFunction::OpenBackUrl(_backUrl);
  FollowLink(_url,
             [](const std::string& address) { MenuBannerFunction::LoadSceneAddress(address); });
}
