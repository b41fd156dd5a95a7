// The guide page's small slide show: up to four tabs lighting up in turn, each current for
// TimerCnt + 1 frames, the slide picture following the current tab.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/ObjRef.h"

namespace SceneInterrupt::Interrupt::AfterTutorial::Page {

class ChangeTexAnim {
 public:
  static constexpr int TimerCnt = 60;
  static constexpr size_t kMaxTabs = 4;
  using SpritePtr = std::shared_ptr<engine::Sprite>;

  struct Tab {
    engine::ObjRef<engine::UIImage> _image;
    engine::ObjRef<engine::SceneObject> _outLine;
    engine::ObjRef<engine::TextLabel> _text;
    SpritePtr _tabSprite;
    SpritePtr _mainImageSprite;
    std::function<void()> _onCallback;
  };

  // Colour k of a tab that is k places after the current one (wrapping).
  static engine::Color TabColor(size_t k);
  static engine::Color LabelColor(size_t k);
  // How many places tab j is after the current tab i.
  static size_t ColorIndex(size_t j, size_t i);

  void SetMainImage(engine::UIImage* mainImage) { _mainImage = mainImage; }
  // Its picture (child "image" of tabObj, or tabObj itself) takes the tab sprite; beyond four
  // tabs the tab is refused (logged).
  void AddTab(engine::SceneObject* tabObj, SpritePtr tabSprite, SpritePtr slideSprite,
              std::function<void()> callback);
  // The page became current: back to the first tab.
  void Setup();
  // One frame.
  void Update();
  void SetupImage(size_t index);
  size_t NowIndex() const { return _nowIndex; }

 private:
  std::vector<Tab> _tabList;
  engine::ObjRef<engine::UIImage> _mainImage;
  int _timer = 0;
  size_t _nowIndex = 0;
};

}  // namespace SceneInterrupt::Interrupt::AfterTutorial::Page
