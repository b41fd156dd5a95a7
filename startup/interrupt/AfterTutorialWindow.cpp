/*
 * Runs a five-page guide window. Init wires up the child objects, pages, buttons and flick, Setup
 * then shows page one, and Update has to run each frame. Arrows and flicks both end in ChangePage,
 * which slides the old page out and the new one in. Two indexes hold the state: they differ while
 * a slide runs, and that blocks further changes until the outgoing page's motion completes.
 */
#include "startup/interrupt/AfterTutorialWindow.h"

#include "display/motion/TransUnit2D.h"
#include "display/sprite/SpriteManager.h"
#include "engine/draw/components/UIImage.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "engine/time/Easing.h"
#include "startup/interrupt/GuidePages.h"
#include "ui/control/ButtonAction2.h"

namespace SceneInterrupt::Interrupt::AfterTutorial {

namespace {

constexpr int32_t kEase = static_cast<int32_t>(engine::EaseType::easeInOutSine);

// Returns null after logging, so callers test the result and the window works with the parts it
// has.
engine::SceneObject* Part(engine::SceneObject* root, const std::string& path) {
  engine::SceneObject* found = root ? root->Find(path) : nullptr;
  if (!found) engine::LogError("after-tutorial guide: the window has no \"" + path + "\"");
  return found;
}

void SetImage(engine::SceneObject* obj, const char* name) {
  auto* image = obj ? obj->GetComponent<engine::UIImage>() : nullptr;
  if (image) image->SetSprite(SpriteManager::SetSprite(Page::kMainSheet, name));
}

ButtonAction2* ButtonOf(engine::SceneObject* obj) {
  return obj ? obj->GetComponent<ButtonAction2>() : nullptr;
}

}  // namespace

void AfterTutorialWindow::Init(engine::SceneObject* windowObj, std::function<void()> endAction) {
  _obj = windowObj;
  _afterTutorialDataMManager.Init();
  engine::SceneObject* mask = Part(windowObj, "mask");
  // Without the mask no pages are built, which is why Setup, ChangePage and Update test the page
  // pointer first.
  if (!mask) return;
  SetImage(Part(mask, "bg"), "note");
  SetImage(Part(mask, "sora"), "sora");
  engine::SceneObject* baloon = Part(mask, "baloon");
  SetImage(baloon, "baloon");
  engine::SceneObject* next = Part(mask, "arrow_R");
  engine::SceneObject* prev = Part(mask, "arrow_L");
  if (next) SetImage(next->Find("Image"), "arrow");
  if (prev) SetImage(prev->Find("Image"), "arrow");
  _btnNextPage = ButtonOf(next);
  _btnPrevPage = ButtonOf(prev);
  if (baloon) {
    engine::SceneObject* end = Part(baloon, "button");
    SetImage(end, "button_main_important");
    _btnEnd = ButtonOf(end);
    if (engine::SceneObject* text = Part(baloon, "Text"))
      _textMessage = text->GetComponent<engine::TextLabel>();
  }
  if (engine::SceneObject* counter = Part(mask, "page"))
    _textPageNum = counter->GetComponent<engine::TextLabel>();

  _pageList = {std::make_unique<Page::Page1>(), std::make_unique<Page::Page2>(),
               std::make_unique<Page::Page3>(), std::make_unique<Page::Page4>(),
               std::make_unique<Page::Page5>()};
  for (size_t i = 0; i < kPageCount; ++i) {
    engine::SceneObject* page = Part(mask, "page" + std::to_string(i + 1));
    // The layout position is recorded before any slide moves the page. Slides start from or end at
    // this value, so repeated changes don't drift.
    if (page) _restPos[i] = page->localPosition().xy();
    _pageList[i]->Init(page, [this](const std::string& text) { SetMessage(text); });
  }

  if (_btnEnd) _btnEnd->SetActionFunction(std::move(endAction));
  if (_btnNextPage)
    _btnNextPage->SetActionFunction([this] { ChangePage(static_cast<int>(_nowPageIndex) + 1); });
  // The cast to int makes "previous" on the first page -1, which ChangePage refuses. Unsigned
  // arithmetic would wrap instead.
  if (_btnPrevPage)
    _btnPrevPage->SetActionFunction([this] { ChangePage(static_cast<int>(_nowPageIndex) - 1); });

  for (size_t i = 0; i < kPageCount; ++i) {
    // Page ids in the master count from 1, list positions from 0. A page without a row gets an
    // empty message.
    const auto* row =
        _afterTutorialDataMManager.GetAfterTutorialDataMByPageId(static_cast<int32_t>(i + 1));
    _pageList[i]->SetMessage(row ? row->_message : std::string());
    _pageList[i]->SetActive(false);
  }

  // The arrows' x positions bound the flick area. A left flick goes forward, a right flick back.
  const float left = prev ? prev->position().x : 0.0f;
  const float right = next ? next->position().x : 0.0f;
  _flick.Init(0.5f, {left, -5.0f}, {right, 5.0f});
  _flick.AddFlickAction(FlickClass::FlickDir::Left,
                        [this] { ChangePage(static_cast<int>(_nowPageIndex) + 1); });
  _flick.AddFlickAction(FlickClass::FlickDir::Right,
                        [this] { ChangePage(static_cast<int>(_nowPageIndex) - 1); });
}

void AfterTutorialWindow::Setup() {
  _nowPageIndex = _nextPageIndex = 0;
  if (!_pageList[0]) return;
  _pageList[0]->Setup();
  _pageList[0]->SetActive(true);
  ShowButtons(0);
}

void AfterTutorialWindow::ShowButtons(size_t page) {
  // Index 0 shows "1/5" with no back arrow; index 4 shows "5/5" with the end button in place of
  // the forward arrow.
  engine::SetShown(_btnPrevPage, page > 0);
  engine::SetShown(_btnNextPage, page + 1 < kPageCount);
  engine::SetShown(_btnEnd, page + 1 == kPageCount);
  if (_textPageNum)
    _textPageNum->SetText(std::to_string(page + 1) + "/" + std::to_string(kPageCount));
}

void AfterTutorialWindow::ChangePage(int target) {
  if (IsSlide() || target < 0 || target >= static_cast<int>(kPageCount) || !_pageList[0]) return;
  const auto to = static_cast<size_t>(target);
  if (to == _nowPageIndex) return;
  _nextPageIndex = to;
  // Going from page 0 to 1 gives d = 1138: the old page moves to its rest x - 1138 while the new
  // one comes in from its rest x + 1138. Going back makes d negative, which reverses both.
  const float d = (static_cast<float>(target) - static_cast<float>(_nowPageIndex)) * kSlideWidth;

  Page::PageBase& now = *_pageList[_nowPageIndex];
  if (TransUnit2D* unit = now.GetTransUnit2D()) {
    const engine::Vec2 p = _restPos[_nowPageIndex];
    unit->SetPos(p);
    // The current index changes only here, so IsSlide stays true for the whole motion. The
    // callback then replaces itself with an empty one, because the same unit later brings this
    // page back in, and a leftover callback would hide the page on arrival.
    unit->SetMoveOnCompleteFunction([this, unit] {
      _pageList[_nowPageIndex]->SetActive(false);
      _nowPageIndex = _nextPageIndex;
      unit->SetMoveOnCompleteFunction([] {});
    });
    unit->MoveTo(now.Object(), {p.x - d, p.y}, kSlideTime, kEase);
  } else {
    // Without a motion unit the change is immediate.
    now.SetActive(false);
    _nowPageIndex = _nextPageIndex;
  }

  Page::PageBase& next = *_pageList[to];
  if (TransUnit2D* unit = next.GetTransUnit2D()) {
    const engine::Vec2 p = _restPos[to];
    unit->SetPos({p.x + d, p.y});
    unit->MoveTo(next.Object(), p, kSlideTime, kEase);
  }
  next.Setup();
  next.SetActive(true);
  // Takes the target, since the current index still names the old page during a slide.
  ShowButtons(to);
}

void AfterTutorialWindow::SetMessage(const std::string& text) {
  if (!_textMessage) return;
  _textMessage->SetRichText(true);  // the guide's words come coloured
  _textMessage->SetText(text);
}

void AfterTutorialWindow::Update() {
  if (!IsSlide() && _pageList[_nowPageIndex]) {
    _pageList[_nowPageIndex]->UpdateMessage();
    _pageList[_nowPageIndex]->UpdateSub();
  }
  _flick.Update();
}

void AfterTutorialWindow::Release() {
  if (_obj) engine::Destroy(_obj.get());
  _obj = nullptr;
}

}  // namespace SceneInterrupt::Interrupt::AfterTutorial
