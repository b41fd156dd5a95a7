#pragma once

// What the result scene needs from the start-up scenes above it for the opening tutorial: the
// scene tutorial overlay (the page player "Prefabs/Tutorial/TutorialMain" fed with a page
// text) and the opening step stored when the result is done. app/SystemWiring.cpp installs
// the real one; the stand-in logs and shows no overlay.

#include <cstdint>
#include <string_view>

#include "core/HookSlot.h"
#include "engine/EngineFwd.h"

namespace League2Result {

// The opening step stored once the result's guided speech has ended.
inline constexpr int32_t OPENING_STEP_GAME_RESULT = 4;

class ResultTutorialHooks : public GameLib::HookSlot<ResultTutorialHooks> {
 public:
  virtual ~ResultTutorialHooks() = default;
  // Makes the overlay, hands it the page text and shows its first page; null when none was
  // made. The caller destroys the object.
  virtual engine::SceneObject* StartOverlay(std::string_view text);
  // Runs the overlay's page for one frame; true once no page is left.
  virtual bool UpdateOverlay(engine::SceneObject& /*overlay*/) { return true; }
};

}  // namespace League2Result
