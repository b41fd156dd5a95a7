#pragma once

// What the simulation asks of the match scene that owns it: the match's seeded draws, the
// forced-win switch, the game speed, the half, the play mode, the sides on the pitch, their
// defence rosters and the ball. The match scene implements it; tests give a stand-in.

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "foundation/common/CommonDraws.h"
#include "foundation/common/KstRandom.h"

namespace LeagueGame2 {

class Chara;
class CharaPresenter;
class TeamAI;

class LeagueContext {
 public:
  // Control key of the match's assets; every asset group of a match starts with it.
  static constexpr char ASSET_KEY[] = "LeagueGame2";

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
  // The ball's holder; null while the ball lies loose.
  virtual Chara* GetBallChara() const = 0;
  // The aiming point 50 in front of the goal the player attacks; with randam_pt_val 1 or more
  // a random point around it (two draws).
  virtual engine::Vec2 GetGoalCenterPos(const Chara& chara, float randam_pt_val) = 0;
  virtual bool IsSecondHalf() const = 0;
  // The first frame of a turn's movement phase.
  virtual bool IsFirstMove() const = 0;
  // Whether the AI picks the player's commands (the opponent always; the user's side in the
  // automatic play modes), and whether the newer normal AI is on.
  virtual bool IsInputAutoSelect(const Chara& chara) const = 0;
  virtual bool IsNormalAiVer2() const = 0;
  // The team strategy of side 0 (the user's) or 1 (0 front, 1 upper wing, 2 lower wing).
  virtual int32_t GetTeamStrategy(int32_t team_id) const = 0;
  // The user's skill switch on the match screen, and the league's AI skill-use per cent.
  virtual bool IsEnableSPAction2() const = 0;
  virtual int32_t GetLeagueAiSkillUsePer() const = 0;
  // The arche AI: its play mode, and the league of the match belongs to an arche or Lune event.
  virtual bool IsEnableArcheLuneAi() const = 0;
  virtual bool IsArcheLuneEvent() const = 0;
  // Turn count / 14, and whether the turn is in its quick phase.
  virtual float GetTurnCntNormalize() const = 0;
  virtual bool IsTurnPhase_NextQuick() const = 0;
  // Goals of side 0 (the user's) or 1.
  virtual int32_t GetTeamScore(int32_t team_id) const = 0;
  // The defence roster of side 0 (the user's) or 1.
  virtual TeamAI& GetTeamAI(int32_t team_id) = 0;
  // What shows the players; null in a match run without a window.
  virtual CharaPresenter* GetCharaPresenter() { return nullptr; }
  // Whether the player's side may use SP skills now (for the opponent a fresh draw each ask)
  // and the SP points the side has.
  virtual bool IsEnableSPAction(const Chara& chara) = 0;
  virtual int32_t GetSPPoint(const Chara& chara) const = 0;

  // One draw of 0..999, true below per.
  bool IsPercentTrue_1000(int32_t per) { return CommonDraws::IsPercentTrue_1000(per, &GetRand()); }

  // The AI's pass-target shuffle draws from this stream, never from GetRand(), so the match's
  // own sequence of draws is untouched; the match seeds it so a match still follows from its
  // seed.
  KstRandom& GetShuffleRand() { return _shuffle_rand; }

 private:
  KstRandom _shuffle_rand;
};

}  // namespace LeagueGame2
