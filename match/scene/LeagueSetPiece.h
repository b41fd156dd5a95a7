#pragma once

// The pitch as the shot, keeper, goal and restart events see it, over the match's pitch: the
// kick-off line-up on the half's slots, the score board's shown score, the save and goal
// requests through the run's hooks; and the factory of the shot and restart kinds, installed
// on the pitch while it lives.

#include "match/scene/FormationPositions.h"
#include "match/scene/LeagueEventProc.h"
#include "match/scene/LeagueScore.h"
#include "match/sim/event/EventPitch.h"
#include "match/sim/event/restart/SetPieceEventFactory.h"

namespace LeagueGame2 {

class LeaguePitch;

class LeagueSetPiece : public EventPitch {
 public:
  LeagueSetPiece(LeaguePitch& pitch, FormationSlots player_slots, FormationSlots enemy_slots,
                 LeagueEventProc::Hooks hooks);
  ~LeagueSetPiece() override;
  LeagueSetPiece(const LeagueSetPiece&) = delete;
  LeagueSetPiece& operator=(const LeagueSetPiece&) = delete;

  EventLeague& GetEventLeague() override;
  Chara* GetMyTeamKeeper(const Chara& chara) const override;
  Chara* GetTargetTeamKeeper(const Chara& chara) const override;
  const std::vector<Chara*>& GetAllCharaList() const override;
  std::vector<Chara*> GetCreateShootDecayCharaAry(
      const Chara& shoot_chara, const Chara& keeper_chara,
      const std::vector<const Chara*>& not_chara_list) const override;
  Chara* GetFind_NearChara_Pos(float x, float y, bool is_enemy,
                               const std::vector<const Chara*>& exclude) const override;
  void ResetStopCntCharaAll() override;
  float GetTeamAdvantageVal(const Chara& chara) const override;
  int32_t GetTurnCnt() const override;
  void SetForceEndGoal(bool is_force_end) override;
  void SetEnemyTeamStrategy(int32_t strategy) override;
  void ResetTeamPos(bool is_enemy_start) override;
  std::array<Chara*, 2> GetKickOffCharaAry(bool is_enemy_team) const override;
  void AddScore(const Chara& scorer) override;
  void Update_ScoreBoard() override;
  void SetScore1P(int32_t score) override;
  void SetScore2P(int32_t score) override;
  bool IsExistDemoData(const std::string& demo_name) const override;
  void SendSaveData_forMetaObj(const EventNode& now_event) override;
  void SendGoalScore_forMetaObj(const EventNode& goal, bool is_player_ball,
                                std::function<void(const Dict*)> on_answer) override;

  // Reports a goal (the goal event as the save's current event, whether the scorer is the
  // user's); the answer's "exe_goal_score" block, or null, goes to the callback. Without it the
  // client's own count stands.
  using GoalScoreRequest =
      std::function<void(const EventNode&, bool, std::function<void(const Dict*)>)>;
  void SetGoalScoreRequest(GoalScoreRequest request) { _goal_score = std::move(request); }

  // The score the board shows: as of its last refresh.
  const LeagueScore& GetScoreBoardScore() const { return _board_score; }

 private:
  LeaguePitch& _pitch;
  FormationSlots _player_slots;
  FormationSlots _enemy_slots;
  LeagueEventProc::Hooks _hooks;
  GoalScoreRequest _goal_score;
  LeagueScore _board_score;
  SetPieceEventFactory _factory;
};

}  // namespace LeagueGame2
