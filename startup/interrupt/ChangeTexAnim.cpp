/*
 * Cycles a highlight through a row of tabs by counting frames. Setup and Update both go through
 * SetupImage, which recolours the tabs by their distance from the current one, swaps the main
 * picture and runs the current tab's callback.
 */
#include "startup/interrupt/ChangeTexAnim.h"

#include "engine/draw/components/UIImage.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"

namespace SceneInterrupt::Interrupt::AfterTutorial::Page {

namespace {

constexpr engine::Color Rgb(int r, int g, int b) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
          static_cast<float>(b) / 255.0f, 1.0f};
}

// Darkest for the current tab, then lighter with each place after it.
constexpr std::array<engine::Color, ChangeTexAnim::kMaxTabs> kTabColors = {
    Rgb(147, 133, 105), Rgb(186, 175, 152), Rgb(207, 199, 180), Rgb(224, 217, 201)};
constexpr engine::Color kLabelCurrent = Rgb(255, 255, 255);
constexpr engine::Color kLabelOther = Rgb(147, 133, 105);

}  // namespace

engine::Color ChangeTexAnim::TabColor(size_t k) {
  return kTabColors[k % kMaxTabs];
}

engine::Color ChangeTexAnim::LabelColor(size_t k) {
  return k == 0 ? kLabelCurrent : kLabelOther;
}

size_t ChangeTexAnim::ColorIndex(size_t j, size_t i) {
  // Wraps at kMaxTabs, so the result stays below 4. With four tabs and tab 2 current, tabs 2, 3, 0
  // and 1 get 0, 1, 2 and 3.
  return j >= i ? j - i : j + kMaxTabs - i;
}

void ChangeTexAnim::AddTab(engine::SceneObject* tabObj, SpritePtr tabSprite, SpritePtr slideSprite,
                           std::function<void()> callback) {
  if (_tabList.size() >= kMaxTabs) {
    engine::LogError("slide show: more than four tabs; the extra one is ignored");
    return;
  }
  Tab tab;
  if (tabObj) {
    engine::SceneObject* image = tabObj->Find("image");
    tab._image = (image ? image : tabObj)->GetComponent<engine::UIImage>();
    if (engine::SceneObject* text = tabObj->Find("text")) {
      tab._text = text->GetComponent<engine::TextLabel>();
      tab._outLine = text->Find("outline");
    }
  }
  if (tab._image) tab._image->SetSprite(tabSprite);
  tab._tabSprite = std::move(tabSprite);
  tab._mainImageSprite = std::move(slideSprite);
  tab._onCallback = std::move(callback);
  _tabList.push_back(std::move(tab));
}

void ChangeTexAnim::Setup() {
  _timer = 0;
  _nowIndex = 0;
  SetupImage(0);
}

void ChangeTexAnim::Update() {
  if (_tabList.empty()) return;
  // Counts before comparing: after Setup, 60 updates keep the tab and the 61st moves on.
  if (++_timer > TimerCnt) {
    _timer = 0;
    _nowIndex = (_nowIndex + 1) % _tabList.size();
  }
  // Applied every frame, not just on a change, so a tab's callback also runs every frame and must
  // bear repeating.
  SetupImage(_nowIndex);
}

void ChangeTexAnim::SetupImage(size_t index) {
  if (index >= _tabList.size()) return;
  for (size_t j = 0; j < _tabList.size(); ++j) {
    const Tab& tab = _tabList[j];
    const size_t k = ColorIndex(j, index);
    if (tab._image) tab._image->SetColor(TabColor(k));
    if (tab._text) tab._text->SetColor(LabelColor(k));
    // Outlines go off for all tabs first; the current one is switched on at the end.
    if (tab._outLine) tab._outLine->SetActive(false);
  }
  const Tab& current = _tabList[index];
  if (_mainImage) _mainImage->SetSprite(current._mainImageSprite);
  if (current._onCallback) current._onCallback();
  if (current._outLine) current._outLine->SetActive(true);
}

}  // namespace SceneInterrupt::Interrupt::AfterTutorial::Page
