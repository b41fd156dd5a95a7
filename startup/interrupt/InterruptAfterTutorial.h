// The after-tutorial guide as a scene interrupt: loads its three sheets, opens the guide
// window on its first page and ends when the user presses the end button on the last page.
#pragma once

#include <memory>
#include <string>

#include "core/scene/SceneInterruptController.h"
#include "startup/interrupt/AfterTutorialWindow.h"

namespace SceneInterrupt::Interrupt::AfterTutorial {

class InterruptAfterTutorial : public InterruptBase {
 public:
  static constexpr const char* kTemplate = "Prefabs/Tutorial/Canvas_tutorial_illust";

  AfterTutorialWindow* Window() const { return _afterTutorialWindow.get(); }

 protected:
  engine::Routine InitSub(std::string assetKey) override;
  void UpdateSub() override;
  void ReleaseSub() override;

 private:
  std::unique_ptr<AfterTutorialWindow> _afterTutorialWindow;
};

}  // namespace SceneInterrupt::Interrupt::AfterTutorial
