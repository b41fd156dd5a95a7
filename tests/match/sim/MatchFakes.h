/*
 * Lets simulation code run without a real match: FakeLeague answers the scene's queries from
 * public fields that a test sets directly, and FakeCmdNode does the same for a command from values
 * fixed at construction. Random choices made through the league use its one seeded stream, so a
 * run repeats for the same seed and the same order of calls. SeedAfterDraws gives the seed such a
 * stream should hold after a known number of draws, so a test can check how many were made. The
 * character pointers in the league are borrowed, and their owner must keep them alive.
 */
#pragma once

// Stand-ins for the match scene and the command panels in the simulation tests.

#include <set>
#include <vector>

#include "foundation/common/KstRandom.h"
#include "match/sim/Chara.h"
#include "match/sim/CmdNode.h"
#include "match/sim/LeagueContext.h"
#include "match/sim/ai/TeamAI.h"

namespace LeagueGame2::testing {

class FakeLeague : public LeagueContext {
 public:
  explicit FakeLeague(int32_t seed) : rand(seed) {
    // Startup gets this in the constructor body, once the fields below have their initial values,
    // so a team AI that queries the league here reads set fields.
    for (TeamAI& t : team_ai) t.Startup(this);
  }
  KstRandom& GetRand() override { return rand; }
  bool Is1PWinForce() const override { return force_win; }
  float GetGameSpeedRate() const override { return speed_rate; }
  float GetStaminaRate(bool is_enemy) const override {
    return is_enemy ? stamina_rate_2p : stamina_rate_1p;
  }

  const std::vector<Chara*>& GetMyTeamAry(const Chara& chara) const override {
    return chara.IsEnemy() ? enemies : players;
  }
  const std::vector<Chara*>& GetTargetTeamAry(const Chara& chara) const override {
    return chara.IsEnemy() ? players : enemies;
  }
  engine::Vec3 GetBallPos() const override {
    // A holder overrides ball_pos, so ball_pos counts only while ball_holder is null.
    return ball_holder ? engine::Vec3(ball_holder->GetPos()) : ball_pos;
  }
  Chara* GetBallChara() const override { return ball_holder; }
  engine::Vec2 GetGoalCenterPos(const Chara& chara, float randam_pt_val) override {
    const engine::Vec2 goal = chara.GetGoalPos();
    const engine::Vec2 center{goal.x - chara.GetGoalDir_X(50.0f), goal.y};
    // Below 1 the exact centre is returned and the stream stays put; from 1 up the point is taken
    // with the league's stream, which can shift later draws.
    return randam_pt_val < 1.0f ? center
                                : CommonDraws::GetRandamPoint(center, randam_pt_val, &rand);
  }
  bool IsSecondHalf() const override { return second_half; }
  bool IsFirstMove() const override { return first_move; }
  bool IsInputAutoSelect(const Chara& chara) const override { return chara.IsEnemy() || semi_auto; }
  bool IsNormalAiVer2() const override { return ai_ver2; }
  // Team 0 reads slot 0 and any other id, even a negative one, reads slot 1, so the index stays in
  // range.
  int32_t GetTeamStrategy(int32_t team_id) const override { return strategy[team_id == 0 ? 0 : 1]; }
  bool IsEnableSPAction2() const override { return skill_switch; }
  bool IsEnableArcheLuneAi() const override { return arche_mode; }
  bool IsArcheLuneEvent() const override { return arche_event; }
  float GetTurnCntNormalize() const override { return turn_progress; }
  bool IsTurnPhase_NextQuick() const override { return quick_phase; }
  int32_t GetTeamScore(int32_t team_id) const override { return score[team_id == 0 ? 0 : 1]; }
  int32_t GetLeagueAiSkillUsePer() const override { return league_ai_skill_use_per; }
  TeamAI& GetTeamAI(int32_t team_id) override { return team_ai[team_id == 0 ? 0 : 1]; }
  bool IsEnableSPAction(const Chara& chara) override {
    // Asking for an enemy draws from the stream on each call, and a value below 10 enables the
    // action, so two calls in a row may differ.
    return chara.IsEnemy() ? CommonDraws::GetRandVal(0, 100, &rand) < 10 : sp_enabled;
  }
  int32_t GetSPPoint(const Chara& chara) const override { return chara.IsEnemy() ? 700 : sp_point; }

  KstRandom rand;
  std::vector<Chara*> players;
  std::vector<Chara*> enemies;
  engine::Vec3 ball_pos;
  Chara* ball_holder = nullptr;
  bool second_half = false;
  bool first_move = true;
  bool semi_auto = false;
  bool ai_ver2 = false;
  int32_t strategy[2] = {0, 0};
  bool skill_switch = false;
  bool arche_mode = false;
  bool arche_event = false;
  float turn_progress = 0.0f;
  bool quick_phase = false;
  int32_t score[2] = {0, 0};
  int32_t league_ai_skill_use_per = 0;
  TeamAI team_ai[2];
  bool sp_enabled = true;
  int32_t sp_point = 0;
  bool force_win = false;
  float speed_rate = 1.0f;
  float stamina_rate_1p = 1.0f;
  float stamina_rate_2p = 1.0f;
};

class FakeCmdNode : public CmdNode {
 public:
  explicit FakeCmdNode(std::set<CMD_TYPE> types, const SkillDataActive* skill = nullptr,
                       Chara* target = nullptr, MOVE_TYPE move = CENTER)
      : _types(std::move(types)), _skill(skill), _target(target), _move(move) {}
  bool IsCmdType(CMD_TYPE type) const override { return _types.count(type) != 0; }
  bool IsSkill() const override { return _skill != nullptr; }
  const SkillDataActive* GetSkillData() const override { return _skill; }
  std::string GetText() const override { return "command"; }
  std::string GetId() const override { return "command"; }
  int32_t GetUseVal() const override { return 0; }
  Chara* GetTargetPassChara() const override { return _target; }
  MOVE_TYPE GetMoveType() const override { return _move; }

 private:
  std::set<CMD_TYPE> _types;
  // Neither this pointer nor the target is owned, so both objects must outlive the node.
  const SkillDataActive* _skill;
  Chara* _target;
  MOVE_TYPE _move;
};

// The seed a stream reaches after n draws from the given seed.
inline int32_t SeedAfterDraws(int32_t seed, int n) {
  KstRandom r(seed);
  for (int i = 0; i < n; ++i) r.GetRandVal(0, 1000);
  return r.GetRandSeed();
}

}  // namespace LeagueGame2::testing
