#pragma once

// The tutorial match's view as the screen gives it, at any time (the screen attaches once the
// match is built): its overlays and screen parts go to the screen's while it is set; until then,
// and without a window, every overlay closes as soon as it is checked and nothing is drawn.

#include <string>

#include "match/scene/tutorial/TutorialOverlayWait.h"
#include "match/scene/tutorial/TutorialScreen.h"

namespace LeagueGame2 {

class TutorialViewSlot final : public TutorialOverlay, public TutorialScreen {
 public:
  // Either may be null; both null takes the screen's view back.
  void Set(TutorialOverlay* overlay, TutorialScreen* screen) {
    _overlay = overlay;
    _screen = screen;
  }

  void Show(const std::string& name) override {
    if (_overlay) _overlay->Show(name);
  }
  void Hide(const std::string& name) override {
    if (_overlay) _overlay->Hide(name);
  }
  bool HasTapTarget(const std::string& name) const override {
    return _overlay && _overlay->HasTapTarget(name);
  }
  bool IsTapped(const std::string& name) const override {
    return !_overlay || _overlay->IsTapped(name);
  }
  bool IsTouchEnded() const override { return !_overlay || _overlay->IsTouchEnded(); }
  void PressDown(EventTutorial::PANEL panel, const std::string& button) override {
    if (_overlay) _overlay->PressDown(panel, button);
  }
  void PressUp(EventTutorial::PANEL panel, const std::string& button) override {
    if (_overlay) _overlay->PressUp(panel, button);
  }

  void UnloadUnusedAssets() override {
    if (_screen) _screen->UnloadUnusedAssets();
  }
  void SetupOverlayRoot() override {
    if (_screen) _screen->SetupOverlayRoot();
  }
  void ShowSpriteAnim(const std::string& name, float depth, bool is_loop, float rate) override {
    if (_screen) _screen->ShowSpriteAnim(name, depth, is_loop, rate);
  }
  void DeleteSpriteAnim(const std::string& name) override {
    if (_screen) _screen->DeleteSpriteAnim(name);
  }
  void ShowScorePanel() override {
    if (_screen) _screen->ShowScorePanel();
  }

 private:
  TutorialOverlay* _overlay = nullptr;
  TutorialScreen* _screen = nullptr;
};

}  // namespace LeagueGame2
