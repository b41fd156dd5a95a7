#pragma once

// What the simulation asks of the match scene that owns it: the match's seeded draws, the
// forced-win switch, the game speed, the sides on the pitch and the ball. The match scene
// implements it; tests give a stand-in.

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "foundation/common/CommonDraws.h"
#include "foundation/common/KstRandom.h"

namespace LeagueGame2 {

class Chara;

class LeagueContext {
 public:
  virtual ~LeagueContext() = default;

  virtual KstRandom& GetRand() = 0;
  // True for the match whose outcome is fixed in the user's favour.
  virtual bool Is1PWinForce() const = 0;
  virtual float GetGameSpeedRate() const = 0;
  // Stamina-use rate of the opponent's side (true) or the user's.
  virtual float GetStaminaRate(bool is_enemy) const = 0;
  // The 11 on the pitch of the player's own side and of the other side, keeper first.
  virtual const std::vector<Chara*>& GetMyTeamAry(const Chara& chara) const = 0;
  virtual const std::vector<Chara*>& GetTargetTeamAry(const Chara& chara) const = 0;
  virtual engine::Vec3 GetBallPos() const = 0;
  // Whether the player's side may use SP skills now (for the opponent a fresh draw each ask)
  // and the SP points the side has.
  virtual bool IsEnableSPAction(const Chara& chara) = 0;
  virtual int32_t GetSPPoint(const Chara& chara) const = 0;

  // One draw of 0..999, true below per.
  bool IsPercentTrue_1000(int32_t per) { return CommonDraws::IsPercentTrue_1000(per, &GetRand()); }
};

}  // namespace LeagueGame2
