#pragma once

// The match's sides, ball and seeded draws, and the queries the simulation asks of the pitch:
// who holds the ball, the sides' on-pitch arrays and keepers, goals, nearest players and the
// mini-map conversion. Headless: the presentation reads it, nothing here draws.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/common/KstRandom.h"
#include "match/scene/FormationPositions.h"
#include "match/sim/Ball.h"
#include "match/sim/Chara.h"
#include "match/sim/LeagueContext.h"

namespace LeagueGame2 {

class LeaguePitch : public LeagueContext {
 public:
  explicit LeaguePitch(int32_t seed) : _rand(seed) { _ball.Startup(this); }

  // LeagueContext.
  KstRandom& GetRand() override { return _rand; }
  bool Is1PWinForce() const override { return _is_1p_win_force; }
  float GetGameSpeedRate() const override { return _game_speed_rate; }
  float GetStaminaRate(bool is_enemy) const override {
    return is_enemy ? _stamina_rate_2p : _stamina_rate_1p;
  }
  const std::vector<Chara*>& GetMyTeamAry(const Chara& chara) const override {
    return chara.IsEnemy() ? _enemy_ary : _player_ary;
  }
  const std::vector<Chara*>& GetTargetTeamAry(const Chara& chara) const override {
    return chara.IsEnemy() ? _player_ary : _enemy_ary;
  }
  engine::Vec3 GetBallPos() const override { return _ball.GetPos(); }
  // The user's side follows its switch; the opponent uses SP skills on one draw in ten and
  // always has the full points.
  bool IsEnableSPAction(const Chara& chara) override;
  int32_t GetSPPoint(const Chara& chara) const override;
  void SetEnableSPAction(bool enable) { _is_enable_sp_action = enable; }
  void SetSPPoint(int32_t point) { _sp_point = point; }

  void Set1PWinForce(bool force) { _is_1p_win_force = force; }
  void SetGameSpeedRate(float rate) { _game_speed_rate = rate; }
  void SetStaminaRate(bool is_enemy, float rate) {
    (is_enemy ? _stamina_rate_2p : _stamina_rate_1p) = rate;
  }

  // Builds a side from its cards (the user's first): one player per card, Init and SetData,
  // the in-match ids counted on from the user's cards. Fewer than 11 cards is a start-up
  // error: nothing is built and the reason is returned.
  std::string CreateSide(bool is_enemy,
                         const std::vector<std::shared_ptr<StdChara::CharaDataEx>>& cards);
  // Member indexes 0..n in list order, the first 11 on the pitch on their slots; the sides
  // face each other (the user's side attacks right when is_atk_right).
  void SetupSides(const FormationSlots& player_slots, const FormationSlots& enemy_slots,
                  bool is_atk_right);

  // Ball.
  Ball& GetBall() { return _ball; }
  Chara* GetBallChara() const { return _ball.GetParent(); }
  // Takes the ball from everyone; a player on neither on-pitch array gets nothing.
  void SetBallChara(Chara* chara);
  void SetBallLostCharaAll();
  bool IsBallTeamEnemy() const;
  bool IsTeamBall(const Chara& chara) const;
  static bool IsBallOutArea(float pos_x, float pos_y);
  float GetTeamAdvantageVal(const Chara& chara) const;

  // Sides.
  const std::vector<Chara*>& GetPlayerAry() const { return _player_ary; }
  const std::vector<Chara*>& GetEnemyAry() const { return _enemy_ary; }
  const std::vector<Chara*>& GetAllCharaList() const { return _chara_list; }
  Chara* GetMyTeamKeeper(const Chara& chara) const;
  Chara* GetTargetTeamKeeper(const Chara& chara) const;
  bool IsAtkRight() const { return _is_atk_right; }
  engine::Vec2 GetGoalPos(const Chara& chara) const;
  // Slot of a side by keeper-first index; null outside 0..10.
  const FormationData* GetFormationData(bool is_enemy, int32_t gk_start_index) const;
  // The aiming point 50 in front of the attacked goal; with randam_pt_val 1 or more a random
  // point around it (two draws).
  engine::Vec2 GetGoalCenterPos(const Chara& chara, float randam_pt_val);
  // The half the player's side attacks (x above 525 attacking right, 525 or less left).
  static bool IsBallTargetField_Pos(const Chara& chara, float pos_x, float pos_y);
  // Nearest by squared distance; the earlier in the array wins a tie.
  Chara* GetFind_NearChara_Pos(float x, float y, bool is_enemy,
                               const std::vector<const Chara*>& exclude) const;
  Chara* GetFind_NearChara_FormationPos(float x, float y, bool is_enemy,
                                        const std::vector<const Chara*>& exclude) const;
  // The kicking side's two players whose slots lie nearest the centre spot.
  std::array<Chara*, 2> GetKickOffCharaAry(bool is_enemy_team) const;
  // Players free to act on the passing line (never the receiver or a keeper), nearest the
  // passer first.
  std::vector<Chara*> GetCreatePassCutCharaAry(
      const Chara& pass_start_chara, const Chara& pass_end_chara, bool is_all_chara,
      const std::vector<const Chara*>& not_chara_list) const;
  std::vector<Chara*> GetCreateShootDecayCharaAry(
      const Chara& shoot_chara, const Chara& keeper_chara,
      const std::vector<const Chara*>& not_chara_list) const;
  void ResetStopCntCharaAll();
  int32_t GetTotalBtlPoint(bool is_enemy) const;

  static float GetMapX(float x) { return x * 0.002247619f; }
  static float GetMapY(float y) { return y * -0.001764706f; }

 private:
  KstRandom _rand;
  Ball _ball;
  bool _is_1p_win_force = false;
  bool _is_atk_right = true;
  float _game_speed_rate = 1.0f;
  float _stamina_rate_1p = 1.0f;
  float _stamina_rate_2p = 1.0f;
  bool _is_enable_sp_action = true;
  int32_t _sp_point = 0;

  std::array<std::vector<std::unique_ptr<Chara>>, 2> _all;  // user's side, opponent
  std::vector<Chara*> _player_ary;
  std::vector<Chara*> _enemy_ary;
  std::vector<Chara*> _chara_list;
  FormationSlots _player_formation_data_ary;
  FormationSlots _enemy_formation_data_ary;
};

}  // namespace LeagueGame2
