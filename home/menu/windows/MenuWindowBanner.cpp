/*
 * Shows the big banners with two views that trade places. Init binds the scene objects, fills the
 * front view with the current page and hooks up the buttons. An arrow press runs
 * StartChangeBanner, which fills the back view and slides both; the end of the slide runs
 * EndChangeBanner, which swaps them. The rows come from the menu's big-banner table, which must
 * exist before Init, since the page count is read only there.
 */
#include "home/menu/windows/MenuWindowBanner.h"

#include "data/user/UserData.h"
#include "display/motion/TransUnit2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "engine/time/Easing.h"
#include "home/menu/MenuVer5.h"
#include "home/menu/banners/BigBannerDataMManager.h"
#include "home/menu/banners/MenuBannerFunction.h"
#include "home/menu/windows/MenuWindowSceneButtons.h"
#include "navi/navi/NaviChara.h"

PITCH_REGISTER_COMPONENT(MenuWindowBanner)

namespace {

engine::TextLabel* LabelAt(engine::SceneObject* root, std::string_view path) {
  engine::SceneObject* obj = root ? root->Find(path) : nullptr;
  return obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
}

engine::SceneObject* ChildDeep(engine::SceneObject* root, std::string_view name) {
  return root ? root->FindDeep(name) : nullptr;
}

}  // namespace

MenuWindowBanner::BannerCls::BannerCls(engine::SceneObject* obj) : _obj(obj) {
  if (!obj) return;
  _btn = obj->GetComponent<ButtonAction2>();
  _image = obj->Find("mask/_image");
  _textTitle = LabelAt(obj, "_textTitle");
  _textDetail = LabelAt(obj, "_textDetail");
  _transUnit = obj->GetComponent<TransUnit2D>();
}

void MenuWindowBanner::BannerCls::Set(const BigBannerDataMManager& table,
                                      const BigBannerDataM& row) {
  MenuWindowButtons::ShowSprite(_image.get(), table.GetBannerSpriteByBannerId(row._big_banner_id));
  if (_textTitle) _textTitle->SetText(row._text_title);
  if (_textDetail) _textDetail->SetText(row._text_detail);
  // The link is copied into the action, so a press does not depend on the row still being alive.
  if (_btn) _btn->SetActionFunction([link = row._transition] { OpenUrl(link); });
}

MenuWindowBanner::NoLookTodayCls::NoLookTodayCls(engine::SceneObject* obj) {
  if (!obj) return;
  _btn = obj->GetComponent<ButtonAction2>();
  _objCheck = obj->Find("_check");
  // The action captures the check object rather than `this`: Init builds this helper as a
  // temporary and assigns it to the member, so a captured `this` would dangle.
  if (_btn)
    _btn->SetActionFunction([check = _objCheck] {
      if (check) check->SetActive(!check->activeSelf());
    });
}

void MenuWindowBanner::NoLookTodayCls::SetCheck(bool checked) const {
  if (_objCheck) _objCheck->SetActive(checked);
}

// The check mark's active flag is itself the state; no separate bool has to be kept in step.
bool MenuWindowBanner::NoLookTodayCls::IsNoLookToday() const {
  return _objCheck && _objCheck->activeSelf();
}

void MenuWindowBanner::NoLookTodayCls::AddBtnAction(DelegateFunc action) const {
  if (_btn) _btn->AddActionFunction(std::move(action));
}

// With `next` the front view leaves to the left and the back view enters from the right; otherwise
// both directions are mirrored. Each view is placed at its starting point before its tween begins,
// so where the last slide left it does not matter.
void MenuWindowBanner::MoveBannerCls::MoveStart(const BannerCls& front, const BannerCls& back,
                                                bool next) const {
  constexpr auto kEase = static_cast<int32_t>(engine::EaseType::easeInOutSine);
  if (TransUnit2D* trans = front.Trans()) {
    trans->SetPos(_bannrePosCenter);
    trans->MoveTo(front.Obj(), next ? _bannrePosLeft : _bannrePosRight, _moveTime, kEase);
  }
  if (TransUnit2D* trans = back.Trans()) {
    trans->SetPos(next ? _bannrePosRight : _bannrePosLeft);
    trans->MoveTo(back.Obj(), _bannrePosCenter, _moveTime, kEase);
  }
}

std::string MenuWindowBanner::PageText(int32_t page_index, int32_t page_count) {
  return std::to_string(page_index + 1) + "/" + std::to_string(page_count) + " page";
}

void MenuWindowBanner::OpenUrl(std::string_view link) {
  if (link.empty()) return;
  if (link.starts_with(MenuBannerFunction::kSceneScheme)) {
    MenuBannerFunction::LoadSceneLinkWithScout(link, false);
  } else if (link.starts_with("http")) {
    // The "http" prefix also matches "https" links.
    MenuBannerFunction::OpenOutside(std::string(link));
  }
}

const BigBannerDataMManager* MenuWindowBanner::Table() const {
  const MenuVer5* owner = menu();
  return owner ? owner->GetMenuDataManager().GetBigBannerDataMManager() : nullptr;
}

void MenuWindowBanner::SetPageText(int32_t page_index, int32_t page_count) const {
  if (_textPageNum) _textPageNum->SetText(PageText(page_index, page_count));
}

void MenuWindowBanner::Init() {
  gameObject()->SetActive(true);
  engine::SceneObject* root = gameObject();
  _btnClose = FindButton(root, "_btnClose");
  _btnArrowRight = FindButton(root, "_btnArrowRight");
  _btnArrowLeft = FindButton(root, "_btnArrowLeft");
  _textPageNum = LabelAt(ChildDeep(root, "_textPageNum"), "");
  _objCover = ChildDeep(root, "_cover");
  if (_objCover) _objCover->SetActive(false);
  _noLookTodayCls = NoLookTodayCls(ChildDeep(root, "_noLookToday"));
  _bannerCls = BannerCls(ChildDeep(root, "_banner"));
  _bannerClsBack = BannerCls(ChildDeep(root, "_bannerBack"));
  engine::SceneObject* navi = ChildDeep(root, "_naviChara");
  _naviChara = navi ? navi->GetComponent<NaviChara>() : nullptr;

  // Every user holds a big-banner record; the box writes it on each press.
  _noLookTodayCls.SetCheck(UserData::GetBigBannerData().IsNoLookToday());
  // Added to the toggle set in the helper's constructor, not in place of it. The value saved is
  // the box's state after the toggle, so the toggle has to run first.
  _noLookTodayCls.AddBtnAction([this] {
    const MenuVer5* owner = menu();
    // The time stored is the menu's last set-up time, not the moment of the press.
    const DateTime now = owner ? owner->GetMenuDataManager().GetInitDateTime() : DateTime();
    UserData::GetBigBannerData().SetData(_noLookTodayCls.IsNoLookToday(), now);
    UserData::UpdateUserData();
  });

  const BigBannerDataMManager* table = Table();
  _pageCount = table ? table->GetCount() : 0;
  SetPageText(_pageNow, _pageCount);
  if (table && _pageCount > 0)
    if (const auto row = table->GetBigBannerDataMOrderByViewSortDesc(_pageNow))
      _bannerCls.Set(*table, *row);
  // Only one of the two views carries this callback. Both slide for the same time on every change,
  // so after a swap it fires from the outgoing view instead. Setting it on both would run
  // EndChangeBanner twice per slide and swap the views back.
  if (TransUnit2D* trans = _bannerClsBack.Trans())
    trans->SetMoveOnCompleteFunction([this] { EndChangeBanner(); });
  if (_btnArrowRight) {
    _btnArrowRight->SetActionFunction([this] { StartChangeBanner(true); });
    _btnArrowRight->gameObject()->SetActive(_pageCount >= 2);
  }
  if (_btnArrowLeft) {
    _btnArrowLeft->SetActionFunction([this] { StartChangeBanner(false); });
    _btnArrowLeft->gameObject()->SetActive(_pageCount >= 2);
  }
  if (_btnClose)
    _btnClose->SetActionFunction([this] {
      Close();
      NaviChara::StopNaviVoice();
    });
  if (NaviChara* heroine = _naviChara.get()) {
    heroine->SetSerifForList(static_cast<int32_t>(NaviChara::PLACE_ID::OWNER_ROOM), -1, nullptr);
    heroine->set_is_tap(true);
    heroine->ShowChara();
    heroine->UpdateComment(-1);
    heroine->HideWindow();
  }
}

void MenuWindowBanner::StartChangeBanner(bool next) {
  // A press during a slide is ignored, because the back view is already in use.
  if (_isChangeBanner || _pageCount < 2) return;
  // Pages wrap around. With 3 pages, going back from 0 gives (0 + 3 - 1) % 3 = 2; adding the count
  // first keeps the result from going negative.
  _pageNow = next ? (_pageNow + 1) % _pageCount : (_pageNow + _pageCount - 1) % _pageCount;
  const BigBannerDataMManager* table = Table();
  // The back view gets its new page before it starts to move, so it slides in already filled.
  if (table)
    if (const auto row = table->GetBigBannerDataMOrderByViewSortDesc(_pageNow))
      _bannerClsBack.Set(*table, *row);
  if (_objCover) _objCover->SetActive(true);
  _moveBannerCls.MoveStart(_bannerCls, _bannerClsBack, next);
  _isChangeBanner = true;
}

// The page number shown changes only here, although `_pageNow` moved on when the slide began.
void MenuWindowBanner::EndChangeBanner() {
  _isChangeBanner = false;
  SetPageText(_pageNow, _pageCount);
  // Only the handles trade places, not the scene objects: `_bannerCls` again names the view in the
  // centre, and the one that slid out is refilled on the next change.
  std::swap(_bannerCls, _bannerClsBack);
  if (_objCover) _objCover->SetActive(false);
}
