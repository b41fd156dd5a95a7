/*
 * Draws login bonus calendars as pages of reward cells, plays the stamp on today's cell and, in
 * the special calendar, slides between pages. Init finds the layout's parts and builds the cells
 * once; Setup then refills those same cells for the page of the answer's day count. Stamps and
 * slides run as routines on the runner given at Init and call the cover-closing callback at their
 * end. The special calendar keeps a front and a back set of cells, fills the hidden one with the
 * new page and swaps their roles after the move.
 */
#include "rewards/loginbonus/LoginBonusVer5Calender.h"

#include "core/game/GameMgr.h"
#include "data/chara/CharaMasterData.h"
#include "display/anim/AnimationCallback.h"
#include "display/icon/ObjectIcon.h"
#include "display/motion/TransUnit2D.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/DelaySprite.h"
#include "display/text/TextUnit.h"
#include "engine/anim/Animator.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/io/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "engine/time/DesignedWaits.h"
#include "engine/time/Easing.h"
#include "foundation/common/Common.h"
#include "rewards/loginbonus/LoginBonusParts.h"
#include "ui/control/ButtonAction.h"

namespace {

constexpr const char* kStampState = "stamp";

// The button's flag has the opposite sense, so the value is inverted here. A missing button is
// ignored.
void Tappable(const engine::ObjRef<ButtonAction>& button, bool tappable) {
  if (button) button->_invalid_flg = !tappable;
}

struct CellSprite {
  const char* path;  // below the cell root
  const char* sheet;
  const char* sprite;
};

constexpr const char* kUiSheet = LoginBonusVer5Define::DELAY_SPRITE_NAME_3;
constexpr const char* kLoginSheet = LoginBonusVer5Define::DELAY_SPRITE_NAME;
// Paths are those of the untouched layout. The two "stamp" entries are resolved through the held
// stamp in SetupDelaySprite, because the stamp changes parents.
constexpr CellSprite kCellSprites[] = {
    {"days_back", kUiSheet, "item_back"},
    {"item/item_back", kUiSheet, "item_back"},
    {"item/_icon/icon_flash", kUiSheet, "item_back"},
    {"chara/item_back", kUiSheet, "item_back"},
    {"chara/icon_chara_back", kLoginSheet, "face120_back"},
    {"chara/_iconchara/icon_chara_front", kLoginSheet, "face120_border_touchable"},
    {"chara/_iconchara/icon_flash", kLoginSheet, "face120_back"},
    {"stamp", kUiSheet, "item_back"},
    {"stamp/icon", kLoginSheet, "stamp"},
};

}  // namespace

// --- cell ---------------------------------------------------------------------------------------

using Cell = LoginBonusVer5CalenderBase::LoginBonusVer5CalenderRewardOne;

// Day 1 has its own singular text; other days go into the format in place of "#NUM#".
std::string Cell::DayText(int32_t day) {
  if (day == 1) return "1 day";
  std::string text = TEXT_DATE_FORMAT;
  LoginBonusParts::ReplaceAll(text, "#NUM#", std::to_string(day));
  return text;
}

// Wires the cell once for its whole life. The button action reads the current row when it is
// pressed, so Setup can refill the cell for another page without rewiring. It captures this, so
// the cell must stay at its address; the calendar holds cells by unique_ptr for that.
void Cell::Init(engine::SceneObject* root, InitData data) {
  _obj = root;
  _initData = std::move(data);
  FindObj();
  for (Holder* holder : {&_charaIcon, &_itemIcon}) {
    if (!holder->_btn) continue;
    holder->_btn->SetDecisionState(ButtonAction::State::NONE);
    holder->_btn->SetActionFunction([this] {
      if (_loginBonusRewardDataM && _initData._openDetail)
        _initData._openDetail(_loginBonusRewardDataM);
    });
  }
  // This callback comes first in the list, so it runs before those added later through
  // AddEndStampCallback.
  if (_initData._endStampCallback) _endStampCallbackList.push_back(_initData._endStampCallback);
}

// Has to run while the stamp still stands directly below the root, before StampToHolder moves it
// under a holder. From then on the stamp is reached through the reference kept here.
void Cell::FindObj() {
  engine::SceneObject* root = _obj.get();
  if (!root) return;
  const auto holder = [root](Holder& held, const char* base, const char* icon) {
    held._obj = root->Find(base);
    engine::SceneObject* obj = held._obj.get();
    if (!obj) return;
    held._btn = obj->GetComponent<ButtonAction>();
    held._imageIcon = obj->Find(icon);
    held._textName = LoginBonusParts::Find<TextUnit>(obj, "_Text");
    held._flash = held._imageIcon ? held._imageIcon->Find("icon_flash") : nullptr;
  };
  holder(_charaIcon, "chara", "_iconchara");
  holder(_itemIcon, "item", "_icon");
  _objDate = root->Find("days_back");
  _textDate = LoginBonusParts::Find<TextUnit>(root, "days_back/_day");
  _specialEffect = root->Find("Particle_twincle");
  _stamp = root->Find("stamp");
  if (engine::SceneObject* stamp = _stamp.get()) {
    _stampAnimator = stamp->GetComponent<engine::Animator>();
    // The animator stays off so that a stamp from an earlier day is shown still; StampAnimeOn
    // turns it on.
    if (_stampAnimator) _stampAnimator->SetEnabled(false);
    if (auto* callback = stamp->GetComponent<AnimationCallback>())
      callback->SetCallbackAnimationFinish(
          [] { AudioManager::PlaySe(LoginBonusVer5Define::STAMP_SE); });
  }
  if (!_charaIcon._obj || !_itemIcon._obj || !_stamp || !_textDate)
    engine::LogError("login bonus: a calendar cell lacks its parts");
}

// Fills the cell for one day, or empties it for a null row. Cells are reused between pages, so
// both holders, their buttons and the stamp are set again on each call.
void Cell::Setup(const Row& row,
                 const std::optional<LoginBonusVer5Response::LoginResponseData>& record) {
  _loginBonusRewardDataM = row;
  if (!row) {
    SetupNone();
    return;
  }
  // Rewards other than a heroine, gold included, use the item holder.
  const bool chara = row->_objectType == LoginBonusRewardDataM::kTypeChara;
  engine::SetShown(_charaIcon._obj, chara);
  engine::SetShown(_itemIcon._obj, !chara);
  Tappable(_charaIcon._btn, chara);
  Tappable(_itemIcon._btn, !chara);
  Holder& shown = chara ? _charaIcon : _itemIcon;
  // Must follow the SetShown calls above, since it picks the holder by which one is active.
  StampToHolder();
  if (engine::SceneObject* holder = shown._imageIcon.get()) {
    if (auto* icon = holder->GetComponent<ObjectIcon>()) {
      if (chara || row->_objectType == LoginBonusRewardDataM::kTypeItem ||
          row->_objectType == LoginBonusRewardDataM::kTypeGold)
        icon->SetIconObject(row->_objectType, row->_objectId, ObjectIcon::SIZE::SIZE_76,
                            ObjectIcon::FRAME::NOT_TOUCH);
    }
  }
  if (TextUnit* label = shown._textName.get()) {
    if (chara) {
      const auto master = GameLib::GameMgr::GetCharaMasterData(
          LoginBonusAppearance::Split(row->_objectId).chara_id);
      // A heroine without a master row or a name gets an empty label, so the name from the cell's
      // previous page does not remain.
      label->SetText(master && master->_name ? *master->_name : std::string());
    } else if (row->_objectType == LoginBonusRewardDataM::kTypeItem ||
               row->_objectType == LoginBonusRewardDataM::kTypeGold) {
      label->SetText("×" + Common::GetValueCommaStr(row->_objectNum));
    }
  }
  engine::SetShown(_objDate, true);
  if (_textDate) {
    _textDate->UseMarkup();
    _textDate->SetText(DayText(row->_loginNumCount));
  }
  SetupEffect();
  // Every day up to the answer's count is stamped: with a count of 3, days 1 to 3 show the stamp
  // and day 4 does not. Today's is therefore already visible, and TodayStampOff hides it when the
  // stamp is to be animated.
  engine::SetShown(_stamp, record && record->_loginNumCount >= row->_loginNumCount);
  if (_stampAnimator) _stampAnimator->SetEnabled(false);
}

void Cell::SetupNone() {
  // Dropping the row also makes SetupEffect leave this cell alone, so a later call for the whole
  // page does not light an empty cell.
  _loginBonusRewardDataM.reset();
  engine::SetShown(_charaIcon._obj, false);
  engine::SetShown(_itemIcon._obj, false);
  engine::SetShown(_objDate, false);
  engine::SetShown(_stamp, false);
  engine::SetShown(_specialEffect, false);
  if (_textDate) _textDate->SetText("");
  Tappable(_charaIcon._btn, false);
  Tappable(_itemIcon._btn, false);
}

// Switches the flash of both holders, since only the active holder is seen. Being driven by the
// row alone, it can restore what EffectOff hid.
void Cell::SetupEffect() {
  if (!_loginBonusRewardDataM) return;
  const bool special = _loginBonusRewardDataM->IsSpecial();
  engine::SetShown(_specialEffect, special);
  engine::SetShown(_charaIcon._flash, special);
  engine::SetShown(_itemIcon._flash, special);
}

void Cell::EffectOff() {
  engine::SetShown(_specialEffect, false);
  engine::SetShown(_charaIcon._flash, false);
  engine::SetShown(_itemIcon._flash, false);
}

void Cell::SetupDelaySprite() {
  engine::SceneObject* root = _obj.get();
  if (!root) return;
  for (const CellSprite& entry : kCellSprites) {
    // The stamp may stand under a holder now; its mark is found below it.
    engine::SceneObject* obj = nullptr;
    // The string_view makes this a comparison of characters; two const char pointers would be
    // compared by address.
    if (std::string_view(entry.path) == "stamp")
      obj = _stamp.get();
    else if (std::string_view(entry.path) == "stamp/icon")
      obj = _stamp ? _stamp->Find("icon") : nullptr;
    else
      obj = root->Find(entry.path);
    auto* renderer = obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!renderer) continue;
    // A sheet that did not come keeps the layout's plain look.
    if (auto sprite = DelaySprite::GetSprite(entry.sheet, entry.sprite))
      renderer->SetSprite(std::move(sprite));
  }
}

void Cell::StampToHolder() {
  engine::SceneObject* stamp = _stamp.get();
  // The heroine holder wins when its own active flag is set, otherwise the item holder is taken. A
  // stamp already in place is not reparented.
  engine::SceneObject* holder = _charaIcon._obj && _charaIcon._obj->activeSelf()
                                    ? _charaIcon._obj.get()
                                    : _itemIcon._obj.get();
  if (stamp && holder && stamp->parent() != holder) stamp->SetParent(holder, true);
}

bool Cell::IsStampShown() const {
  return _stamp && _stamp->activeSelf();
}

void Cell::StampOff() {
  engine::SetShown(_stamp, false);
}

// Callbacks stay registered and run after each stamp animation of this cell, in the order they
// were added.
void Cell::AddEndStampCallback(std::function<void()> action) {
  _endStampCallbackList.push_back(std::move(action));
}

// Moves the stamp under the given parent for the length of the animation; StampCoroutine brings it
// back. The end callbacks run only from that routine, so a runner must have been given at Init.
void Cell::StampAnimeOn(engine::SceneObject* parent) {
  engine::SetShown(_stamp, true);
  if (_stamp && parent) _stamp->SetParent(parent, true);
  if (engine::Animator* animator = _stampAnimator.get()) {
    animator->SetEnabled(true);
    animator->Play(kStampState);
  }
  if (_initData._runner) _initData._runner->StartRoutine(StampCoroutine(), "StampCoroutine");
}

engine::Routine Cell::StampCoroutine() {
  // The stamp's animation is awaited by design: the cover stays until it ends.
  const engine::DesignedWaits::Span stamping;
  // One frame passes before the animation's progress is read, so that the Play call just made can
  // take effect.
  co_await engine::NextFrame{};
  // The frame limit bounds the wait, so an animation that never reaches its end cannot hold the
  // callbacks back for good. A missing animator ends the wait at once.
  for (int32_t frames = 0; frames < kStampWaitFrames; ++frames) {
    const engine::Animator* animator = _stampAnimator.get();
    if (!animator || animator->normalizedTime() >= 1.0f) break;
    co_await engine::NextFrame{};
  }
  // The stamp returns to its cell before the callbacks run, since they allow sliding and the stamp
  // has to move with its cell.
  StampToHolder();
  for (const auto& action : _endStampCallbackList)
    if (action) action();
}

// --- calendar -----------------------------------------------------------------------------------

int32_t LoginBonusVer5CalenderBase::PageOfDay(int32_t day, int32_t per_page) {
  // Days count from 1 and pages from 0. With five cells a page, day 5 gives 4 / 5 = 0 and day 6
  // gives 5 / 5 = 1. A day below 1, as when there is no answer, gives the first page.
  return day < 1 ? 0 : (day - 1) / per_page;
}

// The order matters: InitSub creates cells below the parents that FindObj looks up, and copies
// callbacks and the runner out of _initData into them.
void LoginBonusVer5CalenderBase::Init(engine::SceneObject* root, InitData data) {
  _obj = root;
  if (root) root->SetActive(true);
  _initData = std::move(data);
  FindObj();
  InitSub();
}

// Appends the cells to the list and stops at the first one that cannot be created, leaving the
// list shorter. Code that walks the cells therefore goes by the list's size.
void LoginBonusVer5CalenderBase::InitRewardList(engine::SceneObject* parent,
                                                std::vector<std::unique_ptr<Cell>>& list) {
  if (!parent) {
    engine::LogError("login bonus: a calendar has no cell parent");
    return;
  }
  for (int32_t i = 0; i < DrawRewardNum(); ++i) {
    engine::SceneObject* obj = engine::Instantiate(GetRewardOneBaseObj(), parent);
    if (!obj) {
      engine::LogError(std::string("login bonus: no cell template ") + GetRewardOneBaseObj());
      return;
    }
    // The layout marks each cell's place with an empty "slotN" below the parent.
    if (const engine::SceneObject* slot = parent->Find("slot" + std::to_string(i)))
      obj->SetLocalPosition(slot->localPosition());
    obj->SetName("cell" + std::to_string(i));
    auto cell = std::make_unique<Cell>();
    Cell::InitData data;
    // Effects go off before the detail opens; SetupEffect lights them again from the rows.
    data._openDetail = [this](const Row& row) {
      EffectOff();
      if (_initData._openRewardDetailFunc) _initData._openRewardDetailFunc(row);
    };
    data._endStampCallback = _initData._closeCoverFunc;
    data._runner = _initData._runner;
    cell->Init(obj, std::move(data));
    list.push_back(std::move(cell));
  }
}

// The container is stored first because SetupSub dereferences it, and the page is chosen before
// SetupSub because the arrows depend on it.
void LoginBonusVer5CalenderBase::Setup(const Container& container) {
  _loginBonusDataContainer = container;
  _pageNow = PageOfDay(container.DayCount(), DrawRewardNum());
  SetupSub();
  SetupReward(_pageNow, _rewardList);
}

void LoginBonusVer5CalenderBase::SetupReward(int32_t page,
                                             const std::vector<std::unique_ptr<Cell>>& cells) {
  if (!_loginBonusDataContainer) return;
  const auto& days = _loginBonusDataContainer->Days();
  for (size_t i = 0; i < cells.size(); ++i) {
    // Rows are taken by position, not by their day number. On page 1 with five cells, cell 2 shows
    // index 1 * 5 + 2 = 7, the eighth row. Cells past the last row are emptied.
    const size_t index = static_cast<size_t>(page) * cells.size() + i;
    if (index < days.size())
      cells[i]->Setup(days[index], _loginBonusDataContainer->_loginResponseData);
    else
      cells[i]->SetupNone();
  }
}

void LoginBonusVer5CalenderBase::SetupDelaySprite() {
  for (const auto& cell : _rewardList) cell->SetupDelaySprite();
  SetupDelaySpriteSub();
}

void LoginBonusVer5CalenderBase::SetupEffect() {
  for (const auto& cell : _rewardList) cell->SetupEffect();
}

void LoginBonusVer5CalenderBase::EffectOff() {
  for (const auto& cell : _rewardList) cell->EffectOff();
}

// Finds the cell by its place on the page: with five cells, day 7 is (7 - 1) % 5 = 1, the second
// cell. This holds only while today's page is in front and the rows run from day 1 without gaps.
LoginBonusVer5CalenderBase::Cell* LoginBonusVer5CalenderBase::TodayCell() const {
  if (!_loginBonusDataContainer || _rewardList.empty()) return nullptr;
  const int32_t day = _loginBonusDataContainer->DayCount();
  if (day < 1) return nullptr;
  return _rewardList[static_cast<size_t>(day - 1) % _rewardList.size()].get();
}

void LoginBonusVer5CalenderBase::TodayStampOff() {
  if (Cell* cell = TodayCell()) cell->StampOff();
}

void LoginBonusVer5CalenderBase::TodayStampAnimOn() {
  if (Cell* cell = TodayCell()) {
    // The calendar's root becomes the stamp's parent while it plays, which takes it out of the
    // cell and, in the special layout, out of "mask".
    cell->StampAnimeOn(_obj.get());
  } else if (_initData._closeCoverFunc) {
    // No day of today on screen: nothing to press, so the cover goes at once.
    _initData._closeCoverFunc();
  }
}

void LoginBonusVer5CalenderBase::Open() {
  engine::SetShown(_obj, true);
}
void LoginBonusVer5CalenderBase::Close() {
  engine::SetShown(_obj, false);
}
bool LoginBonusVer5CalenderBase::IsOpen() const {
  return _obj && _obj->activeSelf();
}

// --- normal -------------------------------------------------------------------------------------

void LoginBonusVer5CalenderNormal::FindObj() {
  _objRewardParent = _obj ? _obj->Find("dialog/set_item") : nullptr;
}

// There is one set of cells and no arrows or flick here, so Setup alone picks the page, from the
// day count.
void LoginBonusVer5CalenderNormal::InitSub() {
  _pageNow = 0;
  _pageCount = 1;
  InitRewardList(_objRewardParent.get(), _rewardList);
}

// --- special ------------------------------------------------------------------------------------

void LoginBonusVer5CalenderSpecial::FindObj() {
  engine::SceneObject* root = _obj.get();
  _objDialog = root ? root->Find("dialog") : nullptr;
  engine::SceneObject* dialog = _objDialog.get();
  if (!dialog) {
    engine::LogError("login bonus: the special calendar has no \"dialog\"");
    return;
  }
  // The two sets are interchangeable: each has its own parent and mover, and SlideCoroutine swaps
  // which one counts as the front.
  _objRewardParent = dialog->Find("mask/set_item");
  _objRewardParentBack = dialog->Find("mask/set_item2");
  _transUnit2D = LoginBonusParts::Find<TransUnit2D>(dialog, "mask/set_item");
  _transUnit2DBack = LoginBonusParts::Find<TransUnit2D>(dialog, "mask/set_item2");
  _imageTitle = LoginBonusParts::Find<engine::SpriteRenderer>(dialog, "title");
  _btnArrowL = LoginBonusParts::Find<ButtonAction>(dialog, "arrow_L");
  _btnArrowR = LoginBonusParts::Find<ButtonAction>(dialog, "arrow_R");
  _textTime = LoginBonusParts::Find<TextUnit>(dialog, "during_window/Text");
}

void LoginBonusVer5CalenderSpecial::InitSub() {
  engine::SetShown(_objRewardParentBack, false);
  const auto wire = [](const engine::ObjRef<ButtonAction>& button, std::function<void()> act) {
    if (!button) return;
    button->SetDecisionState(ButtonAction::State::NONE);
    button->SetActionFunction(std::move(act));
  };
  // The left arrow asks for the previous page, whose cells come in from the left, so the content
  // slides right. The right arrow is the mirror case.
  wire(_btnArrowL, [this] { SlideRight(); });
  wire(_btnArrowR, [this] { SlideLeft(); });
  InitFlick();
  InitRewardList(_objRewardParent.get(), _rewardList);
  InitRewardList(_objRewardParentBack.get(), _rewardListBack);
  // Both sets get the callback because either may be in front when a stamp ends. The cells must
  // already exist, so this follows both InitRewardList calls.
  for (auto* list : {&_rewardList, &_rewardListBack})
    for (const auto& cell : *list) cell->AddEndStampCallback([this] { _isEnableSlide = true; });
  for (const auto& cell : _rewardListBack) cell->EffectOff();
}

// The flick area is the dialog's drawn rectangle around its position: a 600 by 400 frame at (100,
// 50) covers (-200, -150) to (400, 250). It is measured once, so moving the dialog later does not
// move the area. Without a renderer it shrinks to a point.
void LoginBonusVer5CalenderSpecial::InitFlick() {
  engine::SceneObject* dialog = _objDialog.get();
  if (!dialog) return;
  const auto* frame = dialog->GetComponent<engine::SpriteRenderer>();
  const engine::Vec2 size = frame ? frame->drawSize() : engine::Vec2{};
  const engine::Vec3 at = dialog->position();
  const engine::Vec2 half{size.x * 0.5f, size.y * 0.5f};
  _flick.Init(0.5f, {at.x - half.x, at.y - half.y}, {at.x + half.x, at.y + half.y});
  _flick.AddFlickAction(FlickClass::FlickDir::Left, [this] { SlideLeft(); });
  _flick.AddFlickAction(FlickClass::FlickDir::Right, [this] { SlideRight(); });
}

void LoginBonusVer5CalenderSpecial::SetupSub() {
  // Sliding stays locked until a stamp animation ends, which keeps today's page in front while
  // TodayCell is needed.
  _isEnableSlide = false;
  const auto& days = _loginBonusDataContainer->Days();
  // Rounds up to whole pages: with five cells, 10 rows give 9 / 5 + 1 = 2 and 11 rows give 10 / 5
  // + 1 = 3. No rows count as one page, and are handled apart because the unsigned size minus 1
  // would wrap.
  _pageCount = days.empty() ? 1 : static_cast<int32_t>((days.size() - 1) / DRAW_REWARD_NUM + 1);
  SetupArrow();
  const auto& db = _loginBonusDataContainer->_loginBonusDBContainer;
  if (TextUnit* label = _textTime.get(); label && db && db->_loginBonusDataM) {
    std::string text = TIME_TEXT_FORMAT;
    LoginBonusParts::ReplaceAll(text, "#START_TIME#",
                                db->_loginBonusDataM->_startDate.Format("yyyy/MM/dd HH:mm"));
    LoginBonusParts::ReplaceAll(text, "#END_TIME#",
                                db->_loginBonusDataM->_endDate.Format("yyyy/MM/dd HH:mm"));
    label->SetText(text);
  }
  LoginBonusParts::ShowTitle(_imageTitle.get(), _loginBonusDataContainer->_spriteTitle);
}

void LoginBonusVer5CalenderSpecial::SetupDelaySpriteSub() {
  // The base handles only the front cells; the hidden ones need their pictures too, as the next
  // slide shows them.
  for (const auto& cell : _rewardListBack) cell->SetupDelaySprite();
}

// An arrow is hidden at its end of the pages, so a single page shows neither.
void LoginBonusVer5CalenderSpecial::SetupArrow() {
  if (_btnArrowL) _btnArrowL->gameObject()->SetActive(_pageNow > 0);
  if (_btnArrowR) _btnArrowR->gameObject()->SetActive(_pageNow < _pageCount - 1);
}

// Refused while locked, during another slide and on the last page. The page number changes before
// the routine starts, because the routine fills the hidden cells from it.
void LoginBonusVer5CalenderSpecial::SlideLeft() {
  if (!_isEnableSlide || _isSliding || _pageNow >= _pageCount - 1) return;
  ++_pageNow;
  StartSlide(DIR::LEFT);
}

void LoginBonusVer5CalenderSpecial::SlideRight() {
  if (!_isEnableSlide || _isSliding || _pageNow <= 0) return;
  --_pageNow;
  StartSlide(DIR::RIGHT);
}

void LoginBonusVer5CalenderSpecial::StartSlide(DIR dir) {
  // Set before the routine starts, so a second tap or flick cannot start another slide. Only the
  // routine clears it, so a runner is required.
  _isSliding = true;
  if (_initData._runner) _initData._runner->StartRoutine(SlideCoroutine(dir), "SlideCoroutine");
}

void LoginBonusVer5CalenderSpecial::UpdateSub() {
  if (_flickOn) _flick.Update();
}

// Fills the hidden set with the page already chosen, moves both sets side by side and then swaps
// their roles. Flicks are off and the cover is open throughout. The captured this must outlive the
// routine.
engine::Routine LoginBonusVer5CalenderSpecial::SlideCoroutine(DIR dir) {
  AudioManager::PlaySe(LoginBonusVer5Define::SLIDE_SE);
  _flickOn = false;
  if (_initData._openCoverFunc) _initData._openCoverFunc();
  EffectOff();
  SetupReward(_pageNow, _rewardListBack);
  engine::SceneObject* front = _objRewardParent.get();
  engine::SceneObject* back = _objRewardParentBack.get();
  TransUnit2D* front_move = _transUnit2D.get();
  TransUnit2D* back_move = _transUnit2DBack.get();
  if (front && back && front_move && back_move) {
    // The direction's number gives the distance its sign. The front set goes from base to base +
    // distance while the back set goes from base - distance to base, so the gap between them stays
    // constant.
    const float distance = static_cast<float>(static_cast<int32_t>(dir)) * kSlidePixels / 100.0f;
    const engine::Vec3 at = front->localPosition();
    const engine::Vec2 base{at.x, at.y};
    const auto ease = static_cast<int32_t>(engine::EaseType::easeInOutSine);
    bool finished = false;
    // Set before Move, so that the end of the move cannot be missed. Only the front set is
    // awaited, as both moves share the same duration and easing.
    front_move->SetMoveOnCompleteFunction([&finished] { finished = true; });
    front_move->Move(front, base, {base.x + distance, base.y}, kSlideSeconds, ease);
    back_move->Move(back, {base.x - distance, base.y}, base, kSlideSeconds, ease);
    back->SetActive(true);
    co_await engine::WaitUntil{[&finished] { return finished; }};
    // The callback refers to a local of this routine, so it is removed before that local goes
    // away.
    front_move->SetMoveOnCompleteFunction({});
    front->SetActive(false);
    // The set that has slid out is hidden first and then returned to the resting place.
    front_move->SetPos(base);
  } else {
    // Without both sets and both movers the page still changes, only without the movement.
    if (back) back->SetActive(true);
    if (front) front->SetActive(false);
  }
  // Parent, cells and mover have to be swapped together; otherwise the next slide would fill one
  // set and move the other.
  std::swap(_objRewardParent, _objRewardParentBack);
  std::swap(_rewardList, _rewardListBack);
  std::swap(_transUnit2D, _transUnit2DBack);
  // These follow the swap so that they act on the cells now in front.
  SetupEffect();
  SetupArrow();
  if (_initData._closeCoverFunc) _initData._closeCoverFunc();
  _flickOn = true;
  _isSliding = false;
}
