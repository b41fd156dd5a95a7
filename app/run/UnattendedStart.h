#pragma once

// A run without a player (headless, or a match run) still goes through the start-up scenes:
// the unattended start answers them as a player taking the default everywhere would, by
// tapping the forward buttons through the real input: start, a new game, the terms ticked and
// accepted, the light-mode settings as they are, the download confirmed and, once it is done,
// the next button, the management message closed and the caution's next button. It acts only
// in "title", "downloading" and "caution", one tap at a time, never during a scene switch,
// on a button that has been hittable for a few frames (a window that still grows may be
// tapped: nothing locks its buttons meanwhile). On the home it closes the first visit's notices
// and windows with the back key, one at a time, until the home's notification pass is done (a
// launch link waits for that pass). The frames of a tap count as the player's
// (engine::DesignedWaits) while nothing of the program's is out.

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace app {

class UnattendedStart : public engine::Component {
 public:
  // Frames the same button must be hittable before it is tapped (the same for a home window
  // before the back key): a player sees it first.
  static constexpr int kSettleFrames = 3;
  // The buttons of the scene that the player takes, most urgent first (absolute paths).
  static const std::vector<std::string>& TargetsFor(const std::string& scene);

  void SetScene(std::string scene) { _scene = std::move(scene); }
  void Update() override;

 private:
  // What this frame's tap would be: the button's path and where it shows, or the back key on
  // the home while a window of its first visit is open. False when there is nothing to do.
  bool NextTap(std::string* what, engine::Vec2* at) const;

  std::string _scene;
  std::string _candidate;  // the tap seen in the last frames
  engine::Vec2 _candidate_at;
  int _settled = 0;  // frames in a row it was seen as it is
  bool _pressed = false;
  bool _handled = false;  // a release was given in the last frame
};

// Adds the unattended start to every start-up scene and the home as they load on the current
// Engine.
void RegisterUnattendedStart();

}  // namespace app
