// The back-key controller: the stack of targets a press goes to and the two switches that
// turn the key off.
#pragma once

// The device back key: an ordered list of targets, the scene manager first and the windows
// opened above it after it; a press goes to the topmost one. Two switches turn the key off:
// one a screen holds while it must not be left, one the scene switch holds while it runs.
// One controller per game manager (GameMgr::GetBackButtonCtrl).

#include <functional>
#include <memory>
#include <vector>

#include "core/BackButtonInterface.h"

namespace engine {
struct LifeToken;
}

class BackButtonCtrl {
 public:
  using BackButtonInterface = ::BackButtonInterface;

  // Windows that still take the press during a scene tutorial (the back-to-title and
  // close-application windows derive from it).
  class TutorialPassWindow : public BackButtonInterface {
   protected:
    ~TutorialPassWindow() = default;
  };
  // Whether a back-to-title or close-application window is open, as their classes count them
  // (listed or not). The windows install it once; until then none is open.
  static void SetPassWindowOpenCheck(std::function<bool()> is_open);

  BackButtonCtrl() = default;

  void SetEnableBackButton(bool enable) { _isEnableBackButton = enable; }
  void SetEnableBackButtonChgScene(bool enable) { _isEnableBackButtonChgScene = enable; }
  bool IsEnableBackButton() const { return _isEnableBackButton; }
  bool IsEnableBackButtonChgScene() const { return _isEnableBackButtonChgScene; }

  // Appends the target unless it is listed already (a listed target keeps its place). A
  // target that is a scene object or component leaves the list when it is destroyed.
  void AddTarget(BackButtonInterface& callbackObj);
  // The same, the list sharing ownership of the target while it is listed.
  void AddTarget(std::shared_ptr<BackButtonInterface> callbackObj);
  bool CheckAddTarget(const BackButtonInterface& callbackObj) const;
  // Removes the target and every target added after it; nothing when it is not listed.
  void RemoveTarget(const BackButtonInterface& callbackObj);
  // Removes only that target.
  void RemoveTargetSimple(const BackButtonInterface& callbackObj);
  void ResetTarget() { _targetObjectList.clear(); }
  int TargetCount() const;

  // One press of the key: dropped while a switch is off, a busy indicator or loading panel
  // is up, or nothing is listed; during a scene tutorial, while such a window is open, it goes
  // to the topmost listed TutorialPassWindow (the first target is not searched), else to the
  // first target; otherwise to the topmost target.
  void OnPressBackButton();

 private:
  struct Target {
    BackButtonInterface* target = nullptr;
    std::shared_ptr<engine::LifeToken> life;  // scene objects and components
    std::shared_ptr<BackButtonInterface> owned;
    bool alive() const;
  };
  void Prune();
  int IndexOf(const BackButtonInterface& target) const;

  bool _isEnableBackButton = true;
  bool _isEnableBackButtonChgScene = true;
  std::vector<Target> _targetObjectList;
};
