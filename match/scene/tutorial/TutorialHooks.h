#pragma once

// What the tutorial match asks of the opening tutorial, which lies above the match scene:
// whether the user's opening sequence is still running and the opening step to store once the
// match is over. app/SystemWiring.cpp installs the real one when the opening tutorial exists;
// the base has no opening running, so there is no tutorial match.

#include <cstdint>

#include "core/HookSlot.h"

namespace LeagueGame2 {

// The opening step stored once the tutorial match has ended.
inline constexpr int32_t OPENING_STEP_IN_GAME = 3;

class TutorialHooks : public GameLib::HookSlot<TutorialHooks> {
 public:
  virtual ~TutorialHooks() = default;
  // The stored opening step is below 10.
  virtual bool IsNowOpening() const { return false; }
  virtual void SetStartOpeningStep(int32_t /*step*/) {}
};

}  // namespace LeagueGame2
