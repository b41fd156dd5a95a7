#pragma once

// The tutorial match in place of the turn loop: its script and, each frame after it, the
// movement loop (the score board refreshed; while the players may move, their pre-move step,
// both team AIs and their move). Nothing else runs: no contacts, no turns, no halves; events
// exist only when the script queues them. While it lives it gives the pitch the events'
// instruction objects and the shot and restart kinds.

#include <functional>
#include <memory>

#include "match/scene/FormationPositions.h"
#include "match/scene/LeagueEventProc.h"
#include "match/scene/tutorial/LeagueTutorial.h"
#include "match/scene/tutorial/LeagueTutorialScript.h"
#include "match/scene/tutorial/TutorialOverlayWait.h"
#include "match/scene/tutorial/TutorialScreen.h"

namespace LeagueGame2 {

class LeaguePitch;
class LeagueSetPiece;

class LeagueTutorialMatch {
 public:
  // The screen's overlays and parts; without a window every overlay closes as soon as it is
  // checked and nothing is pressed or drawn.
  struct View {
    TutorialOverlay* overlay = nullptr;
    TutorialScreen* screen = nullptr;
  };
  LeagueTutorialMatch(LeaguePitch& pitch, FormationSlots player_slots, FormationSlots enemy_slots,
                      LeagueEventProc::Hooks hooks, LeagueGameSpeed& speed, LeagueCutInStage& stage,
                      View view, std::function<void()> on_end);
  ~LeagueTutorialMatch();
  LeagueTutorialMatch(const LeagueTutorialMatch&) = delete;
  LeagueTutorialMatch& operator=(const LeagueTutorialMatch&) = delete;

  // One frame of `seconds`; true once the script has ended.
  bool Step(float seconds);
  LeagueTutorialScript& GetScript() { return *_script; }
  LeagueTutorialPause& GetPause() { return _pause; }
  LeagueSetPiece& GetSetPiece() { return *_set_piece; }

 private:
  class NoWindowOverlay : public TutorialOverlay {
   public:
    void Show(const std::string&) override {}
    void Hide(const std::string&) override {}
    bool HasTapTarget(const std::string&) const override { return false; }
    bool IsTapped(const std::string&) const override { return true; }
    bool IsTouchEnded() const override { return true; }
    void PressDown(EventTutorial::PANEL, const std::string&) override {}
    void PressUp(EventTutorial::PANEL, const std::string&) override {}
  };
  // The script's frame; true once it has ended.
  bool Update_GameProc_tutorial(float seconds);
  // The movement loop's frame.
  void Update_GameProc_tutorial2();

  LeaguePitch& _pitch;
  std::unique_ptr<LeagueSetPiece> _set_piece;
  LeagueTutorialPause _pause;
  NoWindowOverlay _no_window_overlay;
  TutorialScreen _no_window_screen;
  std::unique_ptr<LeagueTutorialScript> _script;
  bool _is_end = false;
};

}  // namespace LeagueGame2
