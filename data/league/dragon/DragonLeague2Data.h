#pragma once

// The user's dragon-league state as the league data and the result answers send it, with the
// previous period's result. Numbers arrive as numbers and arrays as records keyed by position;
// -1 in an integer field means the server did not send it.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/league/common/LeagueManId.h"
#include "data/league/reward/RewardNode.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

class DragonLeague2Data {
 public:
  static constexpr int32_t DRAGON_LEAGUE_START_ID = 4001;
  static constexpr int32_t DRAGON_LEAGUE_END_ID = 4999;
  // The matches whose points count, and the length of the point arrays.
  static constexpr int32_t SCORE_COUNT_GAME_NUM = 5;
  using PointAry = std::array<int32_t, SCORE_COUNT_GAME_NUM>;

  class DragonLeague2PrevResultData {
   public:
    // A number key holding another kind, or a "reward" without both texts, fails `status`.
    void SetDragonLeaguePrevResultData(const Dict& a_dragon_league_prev_result_data,
                                       ReadStatus& status);
    int32_t GetRank() const { return _rank; }
    int32_t GetPoint() const { return _point; }
    int32_t GetNextStage() const { return _next_stage; }
    const std::string& GetNextStageName() const { return _next_stage_name; }
    int32_t GetUpBorder() const { return _up_border; }
    int32_t GetDownBorder() const { return _down_border; }
    bool IsStageUp() const { return _is_stage_up == 1; }
    bool IsStageDown() const { return _is_stage_down == 1; }
    // The second reward text: what the previous-result effect shows.
    const std::vector<RewardNode>& GetRankReward() const { return _stageReward; }
    const std::vector<RewardNode>& GetStageLadderReward() const { return _ladderReward; }

    int32_t _rank = -1;
    int32_t _point = -1;
    int32_t _next_stage = -1;
    std::string _next_stage_name;
    int32_t _up_border = -1;
    int32_t _down_border = -1;
    int32_t _is_stage_up = -1;
    int32_t _is_stage_down = -1;
    std::vector<RewardNode> _ladderReward;
    std::vector<RewardNode> _stageReward;
  };

  // A number key holding another kind, an array entry or "result" that is not a record, or
  // more than five counted entries of an array, fails `status`.
  void SetDragonLeagueData(const Dict& a_dragon_league_data, ReadStatus& status);
  static bool IsDragonLeagueId(int32_t exhibition_id) {
    return League2Util::IsInIdRange(exhibition_id, DRAGON_LEAGUE_START_ID);
  }

  int32_t GetNowStage() const { return _now_stage; }
  const std::string& GetNowStageName() const { return _now_stage_name; }
  int32_t GetRank() const { return _rank; }
  int32_t GetJoinNum() const { return _join_num; }
  int32_t GetUpPer() const { return _up_per; }
  int32_t GetDownPer() const { return _down_per; }
  const std::optional<PointAry>& GetNowDataAry() const { return _now_data_ary; }
  const std::optional<PointAry>& GetMaxDataAry() const { return _max_data_ary; }
  const std::shared_ptr<DragonLeague2PrevResultData>& GetResult() const { return _result; }
  // 0 while not sent.
  int32_t GetNowPoint() const { return _now_point == -1 ? 0 : _now_point; }
  // The sum of the sent maxima that are 0 or more, worked out once; 0 without them.
  int32_t GetMaxPoint();
  bool IsSanka() const { return _is_sanka == 1; }
  // The standing as a percentage from the top; 0 without a rank or without participants.
  int32_t GetMyPer() const;
  // "M/d HH:00UTC" of the next rank change ("yyyy-MM-dd HH:mm:ss"), else "Not set".
  std::string GetNextRankChangeTime() const;

  int32_t _now_stage = -1;
  std::string _now_stage_name;
  int32_t _now_point = -1;
  int32_t _max_point = -1;
  int32_t _rank = -1;
  int32_t _is_sanka = -1;
  int32_t _join_num = -1;
  std::optional<PointAry> _now_data_ary;
  std::optional<PointAry> _max_data_ary;
  int32_t _up_per = -1;
  int32_t _down_per = -1;
  std::string _next_rank_change_time;
  std::shared_ptr<DragonLeague2PrevResultData> _result;
};
