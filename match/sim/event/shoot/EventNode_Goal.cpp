// The goal's cut-in, score panel and request, and the kick-off that follows.

#include "match/sim/event/shoot/EventNode_Goal.h"

#include <optional>

#include "data/skill/SkillDataActive.h"
#include "foundation/record/Value.h"
#include "match/sim/Chara.h"
#include "match/sim/CmdNode.h"
#include "match/sim/Def.h"
#include "match/sim/LeagueContext.h"
#include "match/sim/RecordRead.h"
#include "match/sim/event/EventActionCombo.h"
#include "match/sim/event/EventLeague.h"
#include "match/sim/event/EventPitch.h"
#include "match/sim/event/EventPresenter.h"

namespace LeagueGame2 {
namespace {

// Carries the match from a decided goal to the next kick-off. The goal event first refreshes the
// board and gives the ball to the beaten keeper. Its result demo is then stepped repeatedly:
// sound, base demo, score panel, goal request, answer. The answer arrives through a callback that
// raises a shared flag, after which Finish queues the kick-off or asks for the end. The kick-off
// event resets the positions and puts its pair of players on the spots below.
constexpr engine::Vec2 KICK_OFF_POS_1{525.0f, 340.0f};
// The second player shares the first one's x and stands 50 further towards the lower touch line.
constexpr engine::Vec2 KICK_OFF_POS_2{525.0f, 390.0f};
// The score panel stays three seconds at the normal game speed.
constexpr float SCORE_PANEL_SECONDS = 3.0f;
// The last turn that still restarts with a kick-off after a goal.
constexpr int32_t KICK_OFF_TURN_MAX = Def::TURN_LIMIT - 1;

// Applies one score of the answer through the given setter. A missing key, a value that is not a
// whole number or a negative one leaves the current score alone; 0 is accepted.
void SetScoreFrom(const Dict& answer, const char* key, void (EventPitch::*set)(int32_t),
                  EventPitch& pitch) {
  const Value* v = answer.Find(key);
  if (!v) return;
  if (const std::optional<int32_t> score = ReadWholeNumber(*v); score && *score >= 0) {
    (pitch.*set)(*score);
  }
}

}  // namespace

void EventNode_Goal::OnExeEvent() {
  Chara* scorer = GetEventOwnerChara();
  EventPitch& pitch = GetPitch();
  // Comes before the scorer check, so the board is refreshed even when the event has no owner.
  pitch.Update_ScoreBoard();
  if (!scorer) return;
  if (Chara* keeper = pitch.GetTargetTeamKeeper(*scorer)) {
    // The beaten keeper is put at the goal the scorer was attacking, then takes the ball there.
    keeper->SetPos(scorer->GetGoalPos());
    GetLeague()->SetBallChara(keeper);
  }
  pitch.SetEnemyTeamStrategy(Draw(0, 3));
  SetReqCmdNodeClear(nullptr);
}

void EventNode_Goal::onStartupResultDemo() {
  AddEventSkill(CmdSkill(GetEventOwnerChara()));
}

void EventNode_Goal::OnPlayResultDemo() {
  Chara* scorer = GetEventOwnerChara();
  if (!scorer) return;
  const SkillDataActive* skill = CmdSkill(scorer);
  Chara* keeper = GetPitch().GetTargetTeamKeeper(*scorer);
  SetShootDuel(CreateAddDemo(skill ? skill->GetDemoName(2) : "goal_01", IsDemoRev(*scorer)), scorer,
               keeper)
      .SetFateChara({});
}

// Called again until it returns true. A step that has nothing to wait for falls through to the
// next, so one call can pass several steps.
bool EventNode_Goal::StepResultDemo() {
  switch (_step) {
    case STEP::SOUND:
      PlayLeagueSe_Rand({"goal_00", "goal_01"});
      // Moving on at once keeps the sound from playing again while the base step is still running.
      _step = STEP::BASE;
      [[fallthrough]];
    case STEP::BASE:
      if (!EventNode::StepResultDemo()) return false;
      // This way out skips both SendGoalScore and Finish, so no goal is reported and no kick-off
      // is queued from here.
      if (GetLeague()->IsTutorial() || IsCancel()) {
        _step = STEP::END;
        return true;
      }
      // Without a window there is no panel to look at.
      _score_wait.Start(0.0f);
      if (EventPresenter* presenter = GetPresenter()) {
        const LeagueContext& context = GetLeague()->GetLeagueContext();
        presenter->ShowGoalScore(context.GetTeamScore(0), context.GetTeamScore(1));
        presenter->PlayGoalAnimations(context.GetGameSpeedRate());
        // The panel time shrinks with the game speed: at rate 2 it stays for 1.5 seconds.
        _score_wait.Start(SCORE_PANEL_SECONDS / context.GetGameSpeedRate());
      }
      _step = STEP::SCORE_WAIT;
      [[fallthrough]];
    case STEP::SCORE_WAIT:
      if (!_score_wait.Step(GetLeague()->GetFrameSeconds())) return false;
      // Sets the step to WAIT_ANSWER itself, so later calls enter below and the goal is not sent
      // twice.
      SendGoalScore();
      [[fallthrough]];
    case STEP::WAIT_ANSWER:
      // If the flag was already raised during sending, as for a restored goal, the event finishes
      // within the same call.
      if (!*_is_answered) return false;
      if (EventPresenter* presenter = GetPresenter()) presenter->HideGoalScore();
      Finish();
      return true;
    case STEP::END:
      return true;
  }
  return true;
}

void EventNode_Goal::SendGoalScore() {
  _step = STEP::WAIT_ANSWER;
  const Chara* scorer = GetEventOwnerChara();
  if (scorer) {
    const std::vector<Chara*>& conceding =
        GetLeague()->GetLeagueContext().GetTargetTeamAry(*scorer);
    // The first player of the conceding side will own the kick-off, which decides who kicks. Null
    // when that side is empty.
    _kick_off_chara = conceding.empty() ? nullptr : conceding.front();
  }
  // A goal restored from a save was reported before; its score came with the save.
  if (IsLoadStart() || !scorer) {
    *_is_answered = true;
    return;
  }
  EventPitch* pitch = &GetPitch();
  // The callback holds its own share of the flag and does not capture the event, so an answer
  // arriving after the event is gone still writes to living memory. The pitch is a plain pointer
  // and has to outlive the request.
  std::shared_ptr<bool> answered = _is_answered;
  pitch->SendGoalScore_forMetaObj(*this, !scorer->IsEnemy(), [pitch, answered](const Dict* a) {
    // A null answer leaves both scores as they are but still raises the flag, so the match goes
    // on.
    if (a) {
      SetScoreFrom(*a, "score_1p", &EventPitch::SetScore1P, *pitch);
      SetScoreFrom(*a, "score_2p", &EventPitch::SetScore2P, *pitch);
    }
    *answered = true;
  });
}

void EventNode_Goal::Finish() {
  _step = STEP::END;
  EventLeague& league = *GetLeague();
  PushMemberChangeIfReserved(league.GetLeagueContext().GetBallChara());
  // The last turn allowed is one below the limit; from the limit on, the end is requested instead
  // of a kick-off.
  if (GetPitch().GetTurnCnt() <= KICK_OFF_TURN_MAX) {
    PushFollowUp(std::make_unique<EventNode_KickOff>(GetPitch()), _kick_off_chara, {});
  } else {
    GetPitch().SetForceEndGoal(true);
  }
}

Dict EventNode_Goal::CreateMetaObj() const {
  Dict record = EventNode::CreateMetaObj();
  // The scorer's command is saved with the goal, so that SetData_FromMetaObj can give it back to
  // him.
  if (const Chara* scorer = GetEventOwnerChara()) WriteShootNode(scorer->GetCmdNode(), record);
  return record;
}

void EventNode_Goal::SetData_FromMetaObj(const Dict& record) {
  // The base part comes first because the scorer is read from the event right after it.
  EventNode::SetData_FromMetaObj(record);
  Chara* scorer = GetEventOwnerChara();
  if (!scorer) {
    _is_restore_ok = false;
    return;
  }
  const CmdNode* node = nullptr;
  _is_restore_ok = ReadShootNode(*GetLeague(), *scorer, record, &node);
  scorer->SetCmdNode(node);
}

void EventNode_KickOff::onStartupEvent() {
  if (EventActionCombo* combo = GetActionCombo()) combo->ResetActionComboCnt(false);
  const Chara* owner = GetEventOwnerChara();
  if (!owner) return;
  EventPitch& pitch = GetPitch();
  // The whole line-up is reset before the pair is placed, so that their kick-off spots are not
  // overwritten.
  pitch.ResetTeamPos(owner->IsEnemy());
  const std::array<Chara*, 2> pair = pitch.GetKickOffCharaAry(owner->IsEnemy());
  _chara_1 = pair[0];
  _chara_2 = pair[1];
  if (_chara_1) _chara_1->SetPos(KICK_OFF_POS_1);
  if (_chara_2) _chara_2->SetPos(KICK_OFF_POS_2);
  GetLeague()->SetBallChara(_chara_1);
  AddEventChara(_chara_1);
  AddEventChara(_chara_2);
}

void EventNode_KickOff::OnPlayResultDemo() {
  if (const Chara* owner = GetEventOwnerChara()) {
    CreateAddDemo("kick_off", IsDemoRev(*owner)).SetDemo_1P({_chara_1, _chara_2});
  }
  // Gives the ball again, since NotifyChangeChara may have exchanged the first player after
  // startup.
  GetLeague()->SetBallChara(_chara_1);
}

// Swaps the stored pair on a substitution; otherwise the demo and the ball would still go to the
// player who left.
void EventNode_KickOff::NotifyChangeChara(Chara* from, Chara* to) {
  EventNode::NotifyChangeChara(from, to);
  if (_chara_1 == from) _chara_1 = to;
  if (_chara_2 == from) _chara_2 = to;
}

}  // namespace LeagueGame2
