#pragma once

// One instruction overlay of the tutorial match, stepped once per frame: shown (the match
// pauses), held for its fixed wait, then waiting for the tap on its target (or any touch when it
// has none), then the button pressed on the user's behalf, and hidden one frame later (the match
// resumes).

#include <string>

#include "match/sim/event/tutorial/EventTutorial.h"

namespace LeagueGame2 {

class LeagueTutorialPause;

// The overlays and the touch of the scene, as the tutorial needs them.
class TutorialOverlay {
 public:
  virtual ~TutorialOverlay() = default;
  virtual void Show(const std::string& name) = 0;
  virtual void Hide(const std::string& name) = 0;
  // Whether the overlay has the tap target "mask/click".
  virtual bool HasTapTarget(const std::string& name) const = 0;
  virtual bool IsTapped(const std::string& name) const = 0;
  // A touch ended anywhere in this frame.
  virtual bool IsTouchEnded() const = 0;
  // A button of the scene's layout (panel NONE) or of the command panels.
  virtual void PressDown(EventTutorial::PANEL panel, const std::string& button) = 0;
  // Fires the button's action.
  virtual void PressUp(EventTutorial::PANEL panel, const std::string& button) = 0;
};

class TutorialOverlayWait {
 public:
  // An empty button presses none; a negative fixed wait has none (0: until the next frame).
  TutorialOverlayWait(TutorialOverlay& overlay, LeagueTutorialPause& pause, std::string name,
                      std::string button, float fixed_wait,
                      EventTutorial::PANEL panel = EventTutorial::PANEL::NONE);
  // One frame of `seconds`; true once the overlay is hidden.
  bool Step(float seconds);

 private:
  enum class Phase { FIXED_WAIT, TAP, PRESS_DOWN, PRESS_UP, LAST_FRAME, DONE };

  TutorialOverlay& _overlay;
  LeagueTutorialPause& _pause;
  std::string _name;
  std::string _button;
  EventTutorial::PANEL _panel;
  Phase _phase;
  float _wait;
};

}  // namespace LeagueGame2
