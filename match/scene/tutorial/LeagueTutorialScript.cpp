// The tutorial match's script, step by step.

#include "match/scene/tutorial/LeagueTutorialScript.h"

#include "foundation/common/CommonDraws.h"
#include "match/scene/LeaguePitch.h"
#include "match/scene/LeagueSetPiece.h"
#include "match/scene/cutin/LeagueCutInStage.h"
#include "match/scene/speed/LeagueGameSpeed.h"
#include "match/scene/tutorial/LeagueTutorial.h"
#include "match/scene/tutorial/TutorialOverlayWait.h"
#include "match/scene/tutorial/TutorialScreen.h"
#include "match/sim/event/EventNode_DlibbleBtl.h"
#include "match/sim/event/EventPresenter.h"
#include "match/sim/event/shoot/EventNode_Goal.h"
#include "match/sim/event/shoot/EventNode_Shoot.h"
#include "match/sim/event/tutorial/EventNode_Tutorial.h"

namespace LeagueGame2 {

namespace {
// The kick-off pair and the opponent of the encounter, by index into the on-pitch arrays.
constexpr size_t KICK_OFF_INDEX = 10;
constexpr size_t KICK_OFF_PARTNER_INDEX = 9;
// The same number as the partner's index, but it is looked up in the opponent's array, so the two
// are different players.
constexpr size_t OPPONENT_INDEX = 9;
// How far the user's field players head towards the attacked goal at the kick-off.
constexpr float KICK_OFF_ADVANCE = 200;
constexpr float SPRITE_DEPTH = -2;
constexpr float SPRITE_DEPTH_FRONT = -2.1f;
constexpr float NO_FIXED_WAIT = -1;
}  // namespace

// The parts must be in place before BuildSteps, which reads the pitch from them. The steps capture
// this object's address, so it must stay where it was built.
LeagueTutorialScript::LeagueTutorialScript(Parts parts, std::function<void()> on_end)
    : _parts(std::move(parts)), _on_end(std::move(on_end)) {
  BuildSteps();
}

// Defined here because the header only forward-declares TutorialOverlayWait, and destroying the
// unique_ptr needs the full type.
LeagueTutorialScript::~LeagueTutorialScript() = default;

// Steps that finish at once chain within one frame, and each is handed the same seconds. The first
// unfinished step stops the loop and is called again next frame.
bool LeagueTutorialScript::Step(float seconds) {
  while (_next < _steps.size()) {
    if (!_steps[_next](seconds)) break;
    ++_next;
  }
  // Comes after the steps, so an object started by one of them gets its first step in the same
  // frame. Dropping it is what makes IsTutorialObjEnd true.
  if (_event_obj && _event_obj->Step(seconds)) _event_obj.reset();
  // Stepped even while an overlay step is still waiting, which lets the shot input run beside the
  // substitution lesson.
  if (_side_run && _side_run->Step()) _side_run.reset();
  return _next >= _steps.size();
}

void LeagueTutorialScript::StartTutorialObj(const std::string& name, PANEL panel,
                                            const std::string& button) {
  _event_obj = std::make_unique<TutorialOverlayWait>(_parts.overlay, _parts.pause, name, button,
                                                     NO_FIXED_WAIT, panel);
}

void LeagueTutorialScript::Do(std::function<void()> action) {
  Add([action = std::move(action)](float) {
    action();
    return true;
  });
}

// The length is asked for on the first call, not when the script is built, and that frame's time
// is not counted. A wait of 0.5 with frames of 0.25 therefore ends on the third call.
void LeagueTutorialScript::Wait(std::function<float()> seconds) {
  Add([seconds = std::move(seconds), left = 0.0f, started = false](float dt) mutable {
    if (!started) {
      started = true;
      left = seconds();
      return false;
    }
    left -= dt;
    return left <= 0;
  });
}

void LeagueTutorialScript::WaitUntil(std::function<bool()> condition) {
  Add([condition = std::move(condition)](float) { return condition(); });
}

// The touch is first checked on the call after Show, so the touch that closed one overlay does not
// close the next in the same frame. With two in a row, hiding the first and showing the second
// share a frame, and the players stay stopped between them.
void LeagueTutorialScript::ShowAndWaitKey(std::string name) {
  Add([this, name = std::move(name), phase = 0](float) mutable {
    switch (phase) {
      case 0:
        _parts.overlay.Show(name);
        _parts.pause.tutorial_SetPause(true);
        phase = 1;
        return false;
      case 1:
        if (_parts.overlay.IsTouchEnded()) phase = 2;
        return false;
      default:
        _parts.overlay.Hide(name);
        _parts.pause.tutorial_SetPause(false);
        return true;
    }
  });
}

void LeagueTutorialScript::ShowAndWait(std::string name, std::string button, float fixed_wait) {
  Add([this, name = std::move(name), button = std::move(button), fixed_wait,
       wait = std::shared_ptr<TutorialOverlayWait>()](float dt) mutable {
    if (!wait) {
      wait = std::make_shared<TutorialOverlayWait>(_parts.overlay, _parts.pause, name, button,
                                                   fixed_wait);
      return false;
    }
    return wait->Step(dt);
  });
}

void LeagueTutorialScript::RunEvents(int32_t count) {
  Add([this, count, run = std::shared_ptr<LeagueEventProc>()](float) mutable {
    // Made on the first call rather than in BuildSteps, then stepped at once, so the run starts in
    // the frame the script reaches it.
    if (!run) run = MakeRun(count, nullptr);
    return run->Step();
  });
}

void LeagueTutorialScript::WaitDemoEnd() {
  WaitUntil([this] {
    const EventPresenter* p = _parts.pitch.GetEventPresenter();
    // Without a presenter there is no demo to wait for, and the script moves on instead of
    // stalling.
    return !p || p->IsDemoEnd();
  });
}

void LeagueTutorialScript::AddScriptedRun() {
  Do([this] {
    _parts.pause.tutorial_SetCharaMove(true);
    if (Chara* holder = _parts.pitch.GetBallChara()) {
      PlayDemo("dribble_joint", EventNode::IsDemoRev(*holder));
    }
    // The script uses this run three times, adding 3 * 3 = 9 turns before the goal step sets the
    // counter outright.
    _parts.pitch.AddTurnCnt(TUTORIAL_RUN_TURNS);
  });
  Wait([] { return 0.5f; });
}

void LeagueTutorialScript::StopPlayers() {
  _parts.pause.tutorial_SetCharaMove(false);
  if (_parts.hooks.end_dribble_joint_demo) _parts.hooks.end_dribble_joint_demo();
}

// Only fills the list; nothing here acts until Step reaches it. The order of the calls is the
// order of the script, and a Do that queues events must be followed by a run that works them off.
void LeagueTutorialScript::BuildSteps() {
  // The lambdas that capture this by reference refer to the pitch itself, so they stay valid after
  // the function returns.
  LeaguePitch& pitch = _parts.pitch;
  Do([this, &pitch] {
    _parts.screen.UnloadUnusedAssets();
    _parts.speed.SetLock(true);
    _parts.screen.SetupOverlayRoot();
    _parts.set_piece.ResetTeamPos(false);
    Chara* taker = GetChara(false, KICK_OFF_INDEX);
    Chara* partner = GetChara(false, KICK_OFF_PARTNER_INDEX);
    if (taker) taker->SetPos(TUTORIAL_KICK_OFF_POS);
    if (partner) partner->SetPos(TUTORIAL_KICK_OFF_PARTNER_POS);
    if (taker) pitch.SetBallChara(taker);
    _is_enable_member_change = false;
    // Attacking right adds 200 to x, attacking left subtracts it; the keeper's target is left as
    // it was.
    const float advance = pitch.IsAtkRight() ? KICK_OFF_ADVANCE : -KICK_OFF_ADVANCE;
    for (Chara* c : pitch.GetPlayerAry()) {
      if (c && !c->IsKeeper()) c->SetTergetPos(c->GetTargetPos() + engine::Vec2{advance, 0});
    }
    PlayDemo("begin_kick_off", !pitch.IsAtkRight());
    _parts.screen.ShowSpriteAnim("call00", SPRITE_DEPTH, false, pitch.GetGameSpeedRate());
  });
  // Divided by the game speed, read when the wait starts: at rate 2 it lasts 0.9 seconds.
  Wait([&pitch] { return 1.8f / pitch.GetGameSpeedRate(); });
  ShowAndWaitKey("t05-1");
  ShowAndWaitKey("t05-2");
  Do([this] {
    Chara* taker = GetChara(false, KICK_OFF_INDEX);
    PlayDemo("kick_off", taker ? EventNode::IsDemoRev(*taker) : false);
  });
  WaitDemoEnd();
  AddScriptedRun();

  // The dribble input.
  Do([this, &pitch] {
    _parts.screen.DeleteSpriteAnim("call00");
    StopPlayers();
    // The scripted dribble keeps the ball; should it be loose, the kick-off taker shoots.
    _shooter = pitch.GetBallChara() ? pitch.GetBallChara() : GetChara(false, KICK_OFF_INDEX);
    Queue(std::make_unique<EventNode_Input_tutorial>(), _shooter, {});
  });
  RunEvents(1);
  AddScriptedRun();

  // The encounter and its dribble battle, which the attacker wins in the tutorial.
  Do([this] {
    StopPlayers();
    Queue(std::make_unique<EventNode_Encount_tutorial>(), _shooter,
          {GetChara(true, OPPONENT_INDEX)});
  });
  RunEvents(1);
  Do([this] {
    Chara* opponent = GetChara(true, OPPONENT_INDEX);
    // Both sides' commands are set before the battle is queued, so the event finds them already
    // chosen.
    if (_shooter) _shooter->SetCmdNode(&_dribble_btl_cmd);
    if (opponent) opponent->SetCmdNode(&_sliding_cmd);
    Queue(std::make_unique<EventNode_DlibbleBtl>(), _shooter, {opponent});
  });
  RunEvents(1);
  AddScriptedRun();

  // The shot lesson's input waits beside the substitution lesson.
  Do([this] {
    StopPlayers();
    if (_shooter) _shooter->SetPos(GetTutorialShootPos(_shooter->GetShootRange()));
    auto input = std::make_unique<EventNode_Input_tutorial2>();
    // The plain pointer is taken before ownership moves to the pitch's queue. It is needed later
    // to start the input's own lesson.
    _shot_input = input.get();
    Queue(std::move(input), _shooter, {});
    _is_shot_input_end = false;
    // The end action clears the pointer together with setting the flag, so the script does not
    // keep the input's address once the run is over.
    _side_run = MakeRun(1, [this] {
      _is_shot_input_end = true;
      _shot_input = nullptr;
    });
  });
  ShowAndWait("t05-7", "", NO_FIXED_WAIT);
  // The window may be opened from the step that presses the field map button until the one that
  // closes the window is done.
  Do([this] { _is_enable_member_change = true; });
  ShowAndWait("t05-8", TUTORIAL_FIELD_MAP_BUTTON, NO_FIXED_WAIT);
  ShowAndWait("t05-9", "", NO_FIXED_WAIT);
  ShowAndWait("t05-10", "", 1.0f);
  ShowAndWait("t05-11", "", NO_FIXED_WAIT);
  ShowAndWait("t05-12", TUTORIAL_MEMBER_CHANGE_CLOSE, NO_FIXED_WAIT);
  Do([this] {
    _is_enable_member_change = false;
    // Null if the side run has already ended; the wait below then passes at once.
    if (_shot_input) _shot_input->StartTutorial();
  });
  // The runner ends the input only after the input has queued the user's shot; that shot is
  // dropped with the queue, and the script's own shot follows.
  WaitUntil([this] { return _is_shot_input_end; });
  Do([this] { Queue(std::make_unique<EventNode_Shoot>(_parts.set_piece), _shooter, {}); });
  // The run counts three events although the script queues one here; the other two are not queued
  // by this script.
  RunEvents(3);
  Do([this, &pitch] {
    // Set before the board is updated and the goal queued, so both work with turn 14 whatever the
    // runs added.
    pitch.SetTurnCnt(TUTORIAL_GOAL_TURN_CNT);
    _parts.set_piece.Update_ScoreBoard();
    if (_parts.hooks.refresh_score_board) _parts.hooks.refresh_score_board();
    Queue(std::make_unique<EventNode_Goal>(_parts.set_piece), _shooter, {});
  });
  RunEvents(1);

  // The match's end.
  Do([this, &pitch] {
    PlayDemo("game_end", false);
    _parts.screen.ShowSpriteAnim("display_kmfbk", SPRITE_DEPTH, true, pitch.GetGameSpeedRate());
    _parts.screen.ShowSpriteAnim("call01", SPRITE_DEPTH_FRONT, false, pitch.GetGameSpeedRate());
    _parts.screen.ShowScorePanel();
  });
  Wait([] { return 5.0f; });
  Do([this] {
    _parts.stage.ClearNowDemo(false);
    _parts.screen.DeleteSpriteAnim("display_kmfbk");
    _parts.screen.DeleteSpriteAnim("call01");
    // Called inside Step, after the cut-in and sprites are cleared and before Step returns true
    // for the first time.
    if (_on_end) _on_end();
  });
}

void LeagueTutorialScript::PlayDemo(const std::string& name, bool is_rev) {
  EventPresenter* p = _parts.pitch.GetEventPresenter();
  if (!p) return;
  const int32_t count = p->GetDemoDataCount(name);
  // With no entries the index is -1 and no number is drawn from the pitch's random source, so its
  // sequence is unchanged.
  const int32_t entry =
      count >= 1 ? CommonDraws::GetRandVal(0, count, &_parts.pitch.GetRand()) : -1;
  p->PlayDemo(name, is_rev, entry);
}

void LeagueTutorialScript::Queue(std::unique_ptr<EventNode> event, Chara* owner,
                                 const std::vector<Chara*>& params) {
  _parts.pitch.PushEvent(std::move(event), 0, owner, params);
}

std::unique_ptr<LeagueEventProc> LeagueTutorialScript::MakeRun(int32_t count,
                                                               std::function<void()> end_action) {
  return std::make_unique<LeagueEventProc>(
      _parts.pitch, _parts.hooks, LeagueEventProc::TutorialRun{count, std::move(end_action)});
}

Chara* LeagueTutorialScript::GetChara(bool is_enemy, size_t index) const {
  const std::vector<Chara*>& side =
      is_enemy ? _parts.pitch.GetEnemyAry() : _parts.pitch.GetPlayerAry();
  // Null for an index past the end as well as for an empty slot, so callers check before using the
  // player.
  return index < side.size() ? side[index] : nullptr;
}

}  // namespace LeagueGame2
