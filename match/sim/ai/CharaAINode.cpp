// The strategy nodes of the side attack.

#include "match/sim/ai/CharaAINode.h"

#include "foundation/common/CommonDraws.h"
#include "match/sim/Chara.h"
#include "match/sim/Def.h"
#include "match/sim/LeagueContext.h"
#include "match/sim/ai/CharaAI.h"

namespace LeagueGame2 {
namespace {

// The attacked goal moved towards the pitch centre.
engine::Vec2 BeforeGoal(const Chara& chara, float len) {
  const engine::Vec2 goal = chara.GetGoalPos();
  // GetGoalDir_X carries the sign of the attack: a goal at x 900 attacked to the right with len 50
  // gives 850, one at -900 attacked to the left gives -850.
  return {goal.x - chara.GetGoalDir_X(len), goal.y};
}

}  // namespace

void CharaAINode::Startup(LeagueContext* league, Chara* chara, CharaAI* chara_ai) {
  _league = league;
  _chara = chara;
  _chara_ai = chara_ai;
  // Must be set before the step, which does nothing on a stopped node.
  _is_running = true;
  Step();
}

void CharaAINode::Step() {
  // StepRoutine may call EndNode, and this still writes to the node afterwards, so the AI has to
  // keep a detached node alive until here.
  if (_is_running && !StepRoutine()) _is_running = false;
}

void CharaAINode::EndNode() {
  _is_running = false;
  // Last: the AI lets go of the node here.
  _chara_ai->OnEndAINode();
}

void CharaAINode_SideAttack::Update() {
  if (_chara->GetBall() == nullptr) EndNode();
}

bool CharaAINode_SideAttack::StepRoutine() {
  if (!_is_started) {
    _is_started = true;
    const bool atk_right = _chara->GetGoalDir_X(1.0f) > 0.0f;
    const std::size_t side = _is_up_side ? 0 : 1;
    _corner = atk_right ? Def::SIDE_POS1[side] : Def::SIDE_POS2[side];
    _chara_ai->SetBasePos(_corner);
    return true;
  }
  if (LengthSqr(_chara->GetPos() - _corner) > 50.0f * 50.0f) return true;
  const engine::Vec2 aim = BeforeGoal(*_chara, 50.0f);
  for (Chara* mate : _league->GetMyTeamAry(*_chara)) {
    if (mate == nullptr || mate == _chara || mate->IsFreeze() || mate->GetStamina() <= 0 ||
        mate->GetBall() != nullptr) {
      continue;
    }
    // The first match in roster order wins, not the nearest one.
    if (LengthSqr(mate->GetPos() - aim) <= 200.0f * 200.0f) {
      _chara_ai->SetRequestPass(mate);
      // The node is detached after this call, so the routine only returns.
      EndNode();
      return false;
    }
  }
  return true;
}

void CharaAINode_SideAttake_Shooter::Update() {
  if (_chara->GetBall() != nullptr) EndNode();
}

bool CharaAINode_SideAttake_Shooter::StepRoutine() {
  if (!_is_started) {
    _is_started = true;
    _chara_ai->SetBasePos(
        CommonDraws::GetRandamPoint(BeforeGoal(*_chara, 80.0f), 70.0f, &_league->GetRand()));
  }
  // The routine never finishes on its own; Update ends the node.
  return true;
}

}  // namespace LeagueGame2
