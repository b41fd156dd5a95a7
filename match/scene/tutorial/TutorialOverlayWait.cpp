// The show-and-wait routine of the tutorial's instruction overlays.

#include "match/scene/tutorial/TutorialOverlayWait.h"

#include "match/scene/tutorial/LeagueTutorial.h"

namespace LeagueGame2 {

namespace {
// Used twice per press: as the time the button stays down, then as the pause between its release
// and the last frame.
constexpr float kPressSeconds = 0.1f;
}  // namespace

TutorialOverlayWait::TutorialOverlayWait(TutorialOverlay& overlay, LeagueTutorialPause& pause,
                                         std::string name, std::string button, float fixed_wait,
                                         EventTutorial::PANEL panel)
    : _overlay(overlay),
      _pause(pause),
      _name(std::move(name)),
      _button(std::move(button)),
      _panel(panel),
      _phase(fixed_wait >= 0 ? Phase::FIXED_WAIT : Phase::TAP),
      _wait(fixed_wait) {
  // Construction already shows the overlay and pauses the match; the pause is lifted only in
  // LAST_FRAME, so Step must be called until it returns true.
  _overlay.Show(_name);
  _pause.tutorial_SetPause(true);
}

// Each call handles one phase and carries no surplus time over, so a tap is not looked at in the
// step that ends the fixed wait.
bool TutorialOverlayWait::Step(float seconds) {
  switch (_phase) {
    case Phase::FIXED_WAIT:
      _wait -= seconds;
      if (_wait <= 0) _phase = Phase::TAP;
      break;
    case Phase::TAP: {
      const bool done =
          _overlay.HasTapTarget(_name) ? _overlay.IsTapped(_name) : _overlay.IsTouchEnded();
      if (!done) break;
      if (_button.empty()) {
        _phase = Phase::LAST_FRAME;
      } else {
        _overlay.PressDown(_panel, _button);
        _wait = kPressSeconds;
        _phase = Phase::PRESS_DOWN;
      }
      break;
    }
    case Phase::PRESS_DOWN:
      _wait -= seconds;
      // With steps of 0.04 s the 0.1 s wait goes 0.06, 0.02, -0.02, so the third step releases the
      // button.
      if (_wait > 0) break;
      _overlay.PressUp(_panel, _button);
      _wait = kPressSeconds;
      _phase = Phase::PRESS_UP;
      break;
    case Phase::PRESS_UP:
      _wait -= seconds;
      if (_wait <= 0) _phase = Phase::LAST_FRAME;
      break;
    case Phase::LAST_FRAME:
      _overlay.Hide(_name);
      _pause.tutorial_SetPause(false);
      _phase = Phase::DONE;
      break;
    case Phase::DONE:
      break;
  }
  return _phase == Phase::DONE;
}

}  // namespace LeagueGame2
