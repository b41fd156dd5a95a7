#pragma once

// The pitch as the shot, keeper, goal and restart events see it: keepers and line-ups, the
// shot-block and nearest-player queries, the score and its board, the kick-off and the end of
// the half on a goal, and the match save and goal request. The match scene implements it;
// these events are made with it.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Dict;

namespace LeagueGame2 {

class Chara;
class EventLeague;
class EventNode;

class EventPitch {
 public:
  virtual ~EventPitch() = default;

  virtual EventLeague& GetEventLeague() = 0;
  virtual Chara* GetMyTeamKeeper(const Chara& chara) const = 0;
  virtual Chara* GetTargetTeamKeeper(const Chara& chara) const = 0;
  // The 22 on the pitch, the user's side first.
  virtual const std::vector<Chara*>& GetAllCharaList() const = 0;
  // Opponents free to act on the shot's line, nearest the shooter first.
  virtual std::vector<Chara*> GetCreateShootDecayCharaAry(
      const Chara& shoot_chara, const Chara& keeper_chara,
      const std::vector<const Chara*>& not_chara_list) const = 0;
  // Nearest of a side by squared distance; the earlier in the array wins a tie.
  virtual Chara* GetFind_NearChara_Pos(float x, float y, bool is_enemy,
                                       const std::vector<const Chara*>& exclude) const = 0;
  virtual void ResetStopCntCharaAll() = 0;
  // The side's advance: the ball's x as a share of the pitch in its attack direction.
  virtual float GetTeamAdvantageVal(const Chara& chara) const = 0;
  virtual int32_t GetTurnCnt() const = 0;
  // A goal late in the half ends it.
  virtual void SetForceEndGoal(bool is_force_end) = 0;
  virtual void SetEnemyTeamStrategy(int32_t strategy) = 0;
  // Both sides take the kick-off line-up for the kicking side.
  virtual void ResetTeamPos(bool is_enemy_start) = 0;
  virtual std::array<Chara*, 2> GetKickOffCharaAry(bool is_enemy_team) const = 0;

  // The scorer's side gains a goal; the board keeps showing the old score until refreshed.
  virtual void AddScore(const Chara& scorer) = 0;
  virtual void Update_ScoreBoard() = 0;
  virtual void SetScore1P(int32_t score) = 0;
  virtual void SetScore2P(int32_t score) = 0;
  // Whether the match's cut-in lists hold a cut-in of the name.
  virtual bool IsExistDemoData(const std::string& demo_name) const = 0;

  // The match save with the event as the current one; fire and forget.
  virtual void SendSaveData_forMetaObj(const EventNode& now_event) = 0;
  // The goal request; on_answer gets the response's "exe_goal_score" block, null when the
  // request yielded none. It may be called at once.
  virtual void SendGoalScore_forMetaObj(const EventNode& goal, bool is_player_ball,
                                        std::function<void(const Dict*)> on_answer) = 0;
};

}  // namespace LeagueGame2
