// Team strategies of the match and the side attack's strategy nodes.

#include "match/scene/LeaguePitch.h"
#include "match/sim/Def.h"
#include "match/sim/FormationData.h"
#include "match/sim/ai/CharaAI.h"
#include "match/sim/ai/CharaAINode.h"

namespace LeagueGame2 {

// Team id 0 is the user's side, and any other id writes the enemy's strategy without looking at
// a_force.
void LeaguePitch::SetTeamStrategy(int32_t a_strategy, int32_t team_id, bool a_force) {
  if (team_id != 0) {
    _team_strategy_enemy = a_strategy;
    return;
  }
  if (!a_force && a_strategy == _team_strategy) return;
  _team_strategy = a_strategy;
}

int32_t LeaguePitch::GetTeamStrategyNext(int32_t a_strategy) {
  switch (a_strategy) {
    case CENTRAL_BREAK_THROUGH:
      return SIDE_ATTACK_UPPER;
    case SIDE_ATTACK_UPPER:
      return SIDE_ATTACK_LOWER;
    // The lower side attack wraps round to the central one, as does any value not listed.
    default:
      return CENTRAL_BREAK_THROUGH;
  }
}

bool LeaguePitch::IsSideAttack_fromStrategy(int32_t a_strategy) {
  return a_strategy == SIDE_ATTACK_UPPER || a_strategy == SIDE_ATTACK_LOWER;
}

bool LeaguePitch::IsSideAttack() const {
  // A side attack strategy has effect only in semi-auto play.
  return IsPlayMode_SemiAuto() && IsSideAttack_fromStrategy(_team_strategy);
}

// Strategies belong to one spell of possession, so they are dropped first, even when an enemy
// takes the ball; they are handed out again only for the user's side.
void LeaguePitch::OnChangeBallChara(const Chara* chara) {
  ClearCharaStrategy();
  if (chara != nullptr && chara->IsEnemy()) return;
  if (IsSideAttack()) {
    tmp_CreateCharaStrategy_SideAttack(_team_strategy);
  } else {
    ClearCharaStrategy();
  }
}

void LeaguePitch::tmp_CreateCharaStrategy_SideAttack(int32_t a_strategy) {
  Chara* holder = GetBallChara();
  if (_is_tutorial_mode || holder == nullptr || holder->IsEnemy() ||
      holder->GetCharaAI() == nullptr) {
    return;
  }
  holder->GetCharaAI()->SetStrategy(
      std::make_unique<CharaAINode_SideAttack>(a_strategy == SIDE_ATTACK_UPPER));
  // Gives shooter nodes to team mates of one category, up to the limit, and returns how many got
  // one. The holder is passed over because it already has the side attack node.
  const auto give_shooters = [&](POSITION_CATEGORY category, int32_t limit) {
    int32_t given = 0;
    for (Chara* c : GetMyTeamAry(*holder)) {
      if (given >= limit) break;
      if (c == holder || c->GetPositionCategory() != category || c->GetCharaAI() == nullptr) {
        continue;
      }
      c->GetCharaAI()->SetStrategy(std::make_unique<CharaAINode_SideAttake_Shooter>());
      ++given;
    }
    return given;
  };
  // If the holder is the only forward, no forward gets a node and up to three midfielders take the
  // part instead.
  if (give_shooters(POSITION_CATEGORY::FW, Def::TEAM_MEMBER_NUM) == 0) {
    give_shooters(POSITION_CATEGORY::MF, 3);
  }
}

void LeaguePitch::ClearCharaStrategy() {
  for (Chara* c : _chara_list) {
    if (c->GetCharaAI() != nullptr) c->GetCharaAI()->ClearStrategy();
  }
}

void LeaguePitch::UpdateAINodes() {
  for (Chara* c : _chara_list) {
    if (c->GetCharaAI() != nullptr) c->GetCharaAI()->StepAINode();
  }
}

}  // namespace LeagueGame2
