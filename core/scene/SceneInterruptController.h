#pragma once

// Full-screen windows the scene switch shows between two scenes: once the old scene has faded
// out and before it ends. The game manager owns one controller; the scene switch asks it on
// every switch and runs InterruptCoroutine to its end while the screen is covered. The windows
// themselves live above this library: InterruptGenerator asks the start-up hooks for them and
// Release has the hooks drop the assets loaded under AssetKey.

#include <memory>
#include <string>
#include <vector>

#include "engine/time/Routine.h"

namespace SceneInterrupt {

namespace Interrupt {

// One window's life: loading (InitSub) -> open (UpdateSub each frame) -> closed (_isEnd set by
// the window itself) -> released (ReleaseSub).
class InterruptBase {
 public:
  virtual ~InterruptBase() = default;

  // Clears the end flag, then runs InitSub to its end, one step per frame.
  engine::Routine InitCoroutine(std::string assetKey);
  bool IsEnd() const { return _isEnd; }
  void Update() { UpdateSub(); }
  void Release() { ReleaseSub(); }

 protected:
  virtual engine::Routine InitSub(std::string assetKey) = 0;
  virtual void UpdateSub() = 0;
  virtual void ReleaseSub() = 0;

  bool _isEnd = false;
};

class InterruptGenerator {
 public:
  enum class InterruptType { AfterTutorial = 0 };

  // A new interrupt of the type, or none for a type nobody builds.
  std::unique_ptr<InterruptBase> Generate(InterruptType type) const;
};

}  // namespace Interrupt

class SceneInterruptController {
 public:
  using InterruptType = Interrupt::InterruptGenerator::InterruptType;
  static constexpr const char* AssetKey = "SceneInterrupt";

  void AddInterruptType(InterruptType type) { _interruptTypeList.push_back(type); }
  bool IsInterrupt() const { return !_interruptTypeList.empty(); }
  // Shows the queued interrupts one after another; resumed once per frame by the caller.
  engine::Routine InterruptCoroutine();
  // Drops every asset loaded under AssetKey and empties the queue.
  void Release();
  bool IsEnd() const { return _isEnd; }

 private:
  Interrupt::InterruptGenerator _interruptGenerator;
  std::vector<InterruptType> _interruptTypeList;
  bool _isEnd = false;
};

}  // namespace SceneInterrupt
