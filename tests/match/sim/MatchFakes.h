#pragma once

// Stand-ins for the match scene and the command panels in the simulation tests.

#include <set>
#include <vector>

#include "foundation/common/KstRandom.h"
#include "match/sim/Chara.h"
#include "match/sim/CmdNode.h"
#include "match/sim/LeagueContext.h"

namespace LeagueGame2::testing {

class FakeLeague : public LeagueContext {
 public:
  explicit FakeLeague(int32_t seed) : rand(seed) {}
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
  engine::Vec3 GetBallPos() const override { return ball_pos; }
  bool IsEnableSPAction(const Chara& chara) override {
    return chara.IsEnemy() ? CommonDraws::GetRandVal(0, 100, &rand) < 10 : sp_enabled;
  }
  int32_t GetSPPoint(const Chara& chara) const override { return chara.IsEnemy() ? 700 : sp_point; }

  KstRandom rand;
  std::vector<Chara*> players;
  std::vector<Chara*> enemies;
  engine::Vec3 ball_pos;
  bool sp_enabled = true;
  int32_t sp_point = 0;
  bool force_win = false;
  float speed_rate = 1.0f;
  float stamina_rate_1p = 1.0f;
  float stamina_rate_2p = 1.0f;
};

class FakeCmdNode : public CmdNode {
 public:
  explicit FakeCmdNode(std::set<CMD_TYPE> types, const SkillDataActive* skill = nullptr)
      : _types(std::move(types)), _skill(skill) {}
  bool IsCmdType(CMD_TYPE type) const override { return _types.count(type) != 0; }
  bool IsSkill() const override { return _skill != nullptr; }
  const SkillDataActive* GetSkillData() const override { return _skill; }

 private:
  std::set<CMD_TYPE> _types;
  const SkillDataActive* _skill;
};

// The seed a stream reaches after n draws from the given seed.
inline int32_t SeedAfterDraws(int32_t seed, int n) {
  KstRandom r(seed);
  for (int i = 0; i < n; ++i) r.GetRandVal(0, 1000);
  return r.GetRandSeed();
}

}  // namespace LeagueGame2::testing
