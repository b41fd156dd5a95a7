#pragma once

// A run without a player (headless, or a match run) still goes through the start-up scenes:
// the unattended start answers them as a player taking the default everywhere would, by
// tapping the forward buttons through the real input: start, a new game, the terms ticked and
// accepted, the light-mode settings as they are, the download confirmed and, once it is done,
// the next button, the management message closed and the caution's next button. It acts only
// in "title", "downloading" and "caution", one tap at a time with a pause between, never
// during a scene switch. On the home it closes the first visit's notices and windows with the
// back key, one at a time, until the home's notification pass is done (a launch link waits
// for that pass).

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace app {

class UnattendedStart : public engine::Component {
 public:
  // Frames between two taps: the screens settle first.
  static constexpr int kInterval = 10;
  // The buttons of the scene that the player takes, most urgent first (absolute paths).
  static const std::vector<std::string>& TargetsFor(const std::string& scene);

  void SetScene(std::string scene) { _scene = std::move(scene); }
  void Update() override;

 private:
  // One back-key press while a window of the home's first visit is open.
  void CloseHomeWindow();

  std::string _scene;
  int _wait = kInterval;
  bool _pressed = false;
  engine::Vec2 _at;
};

// Adds the unattended start to every start-up scene and the home as they load on the current
// Engine.
void RegisterUnattendedStart();

}  // namespace app
