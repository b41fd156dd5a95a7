// The after-tutorial guide's window: five pages leafed through by the arrow buttons or a
// horizontal flick, each change a 0.3 s slide of one design screen width; the page counter,
// the balloon typing the page's message, and the end button on the last page.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/ObjRef.h"
#include "startup/interrupt/AfterTutorialDataM.h"
#include "startup/interrupt/PageBase.h"
#include "ui/touch/Flick.h"

class ButtonAction2;

namespace SceneInterrupt::Interrupt::AfterTutorial {

class AfterTutorialWindow {
 public:
  static constexpr size_t kPageCount = 5;
  static constexpr float kSlideWidth = 1138.0f;
  static constexpr float kSlideTime = 0.3f;

  // Builds the window on its object; `endAction` runs when the end button is pressed.
  void Init(engine::SceneObject* windowObj, std::function<void()> endAction);
  // Shows the first page.
  void Setup();
  // Ignored while a slide runs and for a page outside the guide.
  void ChangePage(int target);
  bool IsSlide() const { return _nowPageIndex != _nextPageIndex; }
  void SetMessage(const std::string& text);
  // One frame: typing and the current page while no slide runs, the flick always.
  void Update();
  // Destroys the window object.
  void Release();

  size_t NowPageIndex() const { return _nowPageIndex; }
  Page::PageBase& GetPage(size_t index) { return *_pageList[index]; }
  FlickClass& Flick() { return _flick; }

 private:
  void ShowButtons(size_t page);

  DataM::AfterTutorialDataMManager _afterTutorialDataMManager;
  engine::ObjRef<engine::SceneObject> _obj;
  std::array<std::unique_ptr<Page::PageBase>, kPageCount> _pageList;
  std::array<engine::Vec2, kPageCount> _restPos{};
  engine::ObjRef<ButtonAction2> _btnEnd, _btnNextPage, _btnPrevPage;
  engine::ObjRef<engine::TextLabel> _textPageNum, _textMessage;
  FlickClass _flick;
  size_t _nowPageIndex = 0;
  size_t _nextPageIndex = 0;
};

}  // namespace SceneInterrupt::Interrupt::AfterTutorial
