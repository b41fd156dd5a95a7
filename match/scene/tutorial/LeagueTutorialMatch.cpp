// The tutorial match's frame: the script, then the movement loop.

#include "match/scene/tutorial/LeagueTutorialMatch.h"

#include "match/scene/LeaguePitch.h"
#include "match/scene/LeagueSetPiece.h"

namespace LeagueGame2 {

// Runs the tutorial match by stepping a script and then a movement loop each frame, both working
// on the same pitch, set piece and pause. The script sets the pause flags and the loop reads them
// afterwards, so a pause begun by the script already holds in that frame. Missing view parts are
// replaced by members declared before the script, which therefore outlive it.
LeagueTutorialMatch::LeagueTutorialMatch(LeaguePitch& pitch, FormationSlots player_slots,
                                         FormationSlots enemy_slots, LeagueEventProc::Hooks hooks,
                                         LeagueGameSpeed& speed, LeagueCutInStage& stage, View view,
                                         std::function<void()> on_end)
    : _pitch(pitch),
      _set_piece(std::make_unique<LeagueSetPiece>(pitch, player_slots, enemy_slots, hooks)),
      _pause(stage) {
  TutorialOverlay& overlay = view.overlay ? *view.overlay : _no_window_overlay;
  TutorialScreen& screen = view.screen ? *view.screen : _no_window_screen;
  _script = std::make_unique<LeagueTutorialScript>(
      LeagueTutorialScript::Parts{pitch, *_set_piece, std::move(hooks), _pause, speed, stage,
                                  overlay, screen},
      std::move(on_end));
  _pitch.SetEventTutorial(_script.get());
}

LeagueTutorialMatch::~LeagueTutorialMatch() {
  // The pitch was given a raw pointer to the script, so it is cleared before the members are
  // destroyed.
  _pitch.SetEventTutorial(nullptr);
}

bool LeagueTutorialMatch::Step(float seconds) {
  // After its end the script is not stepped again, but the movement loop goes on.
  if (!_is_end) _is_end = Update_GameProc_tutorial(seconds);
  Update_GameProc_tutorial2();
  return _is_end;
}

bool LeagueTutorialMatch::Update_GameProc_tutorial(float seconds) {
  return _script->Step(seconds);
}

void LeagueTutorialMatch::Update_GameProc_tutorial2() {
  _set_piece->Update_ScoreBoard();
  if (!_pause.IsCharaMove()) return;
  _pitch.SetFirstMove(_pause.IsFirstMove());
  _pitch.GetBall().UpdateFrame();
  const std::vector<Chara*>& charas = _pitch.GetAllCharaList();
  // Pre-moves finish for the whole list before either AI updates, and both AIs before anyone
  // moves.
  for (Chara* c : charas) c->Update_PreMove();
  _pitch.GetTeamAI(0).Update();
  _pitch.GetTeamAI(1).Update();
  for (Chara* c : charas) c->Update_Move(false);
  _pause.ClearFirstMove();
  _pitch.SetFirstMove(false);
}

}  // namespace LeagueGame2
