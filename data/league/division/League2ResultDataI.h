/*
 * Keeps one finished match as plain scalars and texts side by side with the arrays, reward lists
 * and nested records derived from them, and answers the result scene's questions from both forms.
 * Win, loss and penalty checks all come from the single result code, play-mode checks from one
 * mode number, and the championship check from the raw reward text. The reward lists and nested
 * records are handed out by mutable reference, so a caller's edits change this record directly.
 */
#pragma once

// The user's result of one league match as the result scene receives it: opponent, result
// code, score, rewards, gold before and after, play mode, with the per-player, owner and
// event-league records. Reading again into the same record is allowed: scalars take the new
// values (defaults for missing keys), the derived arrays and reward lists are rebuilt, the
// event point list keeps its nodes and the nested node lists grow.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/league/common/LeaguePlayMode.h"
#include "data/league/division/League2ResultParts.h"
#include "data/league/division/MatchRewardTexts.h"
#include "data/league/reward/RewardNode.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

// The base supplies the nine reward texts and, through ResultRewardTextFields, pointers to them by
// key. Those pointers aim at this object's own strings, so they must not be kept beyond its
// lifetime or expected to follow a copy.
class League2ResultDataI : public MatchResultRewardTexts {
 public:
  // The penalty codes sit after DRAW, so no ordering of the numbers separates wins from losses.
  // Test with the predicates below rather than with a comparison such as "greater than 0".
  enum class RESULT : int32_t { NONE = -1, LOSE = 0, WIN = 1, DRAW = 2, PK_LOSE = 3, PK_WIN = 4 };
  using LEAGUE_PLAY_MODE = ::LEAGUE_PLAY_MODE;

  void SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status);
  void ParseVals(ReadStatus& status);

  const std::string& GetLeagueManId() const { return _league_man_id; }
  bool IsExhibition() const;
  const std::array<int32_t, 2>& GetScoreValAry() const { return _score_val_ary; }
  const std::array<int32_t, 2>& GetPKScoreValAry() const { return _pk_score_val_ary; }
  const std::vector<int32_t>& GetRewardGoldAry() const { return _reward_gold_val_ary; }
  const std::vector<int32_t>& GetRewardFanAry() const { return _reward_fan_val_ary; }
  const std::vector<int32_t>& GetRewardCharaExpAry() const { return _reward_chara_exp_ary; }
  const std::vector<int64_t>& GetUserGoldAry() const { return _user_gold_val_ary; }
  RESULT GetResult() const { return static_cast<RESULT>(_result); }
  bool IsPKResult() const { return _result == 3 || _result == 4; }
  // A win on penalties counts as a win: code 4 makes both this and IsPKResult true, while code 3
  // does the same for IsLoseResult. A draw (2) is neither a win, a loss nor none.
  bool IsWinResult() const { return _result == 1 || _result == 4; }
  bool IsLoseResult() const { return _result == 0 || _result == 3; }
  bool IsNoneResult() const { return _result == -1; }
  bool IsUseGameSkipTicket() const { return _play_mode == 2; }
  // Modes 1 and 3 both count as semi-auto. Mode 2 answers only to the skip-ticket check, so the
  // two are never true together.
  bool IsSemiauto() const { return _play_mode == 1 || _play_mode == 3; }
  bool IsDayFirstWin() const { return _day_first_win_flg != 0; }
  // Looks at the text, not at the parsed list, so it holds for a lost match as well;
  // IsWinChampionShip adds the win, on penalties or not.
  bool IsChampionShip() const { return !_reward_championship.empty(); }
  bool IsWinChampionShip() const { return IsChampionShip() && IsWinResult(); }

  std::vector<RewardNode>& GetRewardJoinList() { return _reward_join_list; }
  std::vector<RewardNode>& GetRewardWinList() { return _reward_win_list; }
  std::vector<RewardNode>& GetRewardChampionshipList() { return _reward_championship_list; }
  std::vector<RewardNode>& GetRewardEventJoinList() { return _reward_event_join_list; }
  std::vector<RewardNode>& GetRewardEventWinList() { return _reward_event_win_list; }
  std::vector<RewardNode>& GetRewardEventChampionshipList() {
    return _reward_event_championship_list;
  }
  std::vector<RewardNode>& GetRewardPlayModeList() { return _reward_play_mode_list; }
  std::vector<RewardNode>& GetRewardEventPointList() { return _reward_event_point_list; }
  // Read-only, unlike the lists above. Editing one of those through its reference does not by
  // itself change this combined list.
  const std::vector<RewardNode>& GetRewardItemAllList() const { return _reward_item_all_list; }
  bool IsItemReward() const { return !_reward_item_all_list.empty(); }
  std::vector<RewardNode> CreateRewardItemJoinAllList() const;
  void AddEventRewardToRewardAllList(const std::vector<RewardNode>& reward_event_point_node_list);
  // Taken by value, so a caller that is done with its list can move it in.
  void SetEventPointRewardList(std::vector<RewardNode> reward_event_point_node_list);
  void UpdateRewardItemAllList();

  const EventSpecialNode* GetEventSpecialNode_fromEventId(int32_t chara_special_type,
                                                          int32_t event_id,
                                                          int32_t param_type) const;
  // The nodes are returned by value and stay valid when the record is read again.
  std::vector<EventSpecialNode> GetEventSpecialNodeList_fromEventId(int32_t chara_special_type,
                                                                    int32_t event_id,
                                                                    int32_t param_type) const;
  const EventSpecialNode* GetEventSpecialNode_fromSpecialType(int32_t chara_special_type,
                                                              int32_t idx) const;

  // Not const because GetInjuryCharaNum stores its count on the first call.
  League2ResultCharaInfoData& GetResultCharaInfoData() { return _result_chara_info_data; }
  League2ResultEtcData& GetResultEtcData() { return _result_etc_data; }
  League2EventLeagueInfoData& GetEventLeagueInfoData() { return _event_league_info_data; }

  int32_t _user_id = 0;
  std::string _league_man_id;
  int32_t _target_id = 0;
  int32_t _target_type = 0;
  std::string _target_name;
  int32_t _target_lv = 0;
  int32_t _result = 0;
  std::string _score;
  std::string _pk_score;
  std::string _skill;
  std::string _reward_gold;
  std::string _reward_fan;
  std::string _reward_chara_exp;
  std::string _reward_favor;
  int32_t _boost_team_flg = 0;
  std::string _user_gold_str;
  int32_t _day_first_win_flg = 0;
  int32_t _select_formation_id = 0;
  int32_t _select_deck_id = 0;
  int32_t _select_target_formation_id = 0;
  std::string _event_league_info_json;
  int32_t _play_mode = 0;

  // Stored separately from the _score and _pk_score texts, so assigning a new text leaves these
  // numbers as they were.
  std::array<int32_t, 2> _score_val_ary{0, 0};
  std::array<int32_t, 2> _pk_score_val_ary{0, 0};
  std::vector<int32_t> _reward_gold_val_ary;
  std::vector<int32_t> _reward_fan_val_ary;
  std::vector<int32_t> _reward_chara_exp_ary;
  // These are 64-bit while the reward amounts are 32-bit; copying one into an int32_t would lose
  // values above 2147483647.
  std::vector<int64_t> _user_gold_val_ary;
  std::vector<EventSpecialNode> _reward_event_special_list;
  std::vector<RewardNode> _reward_join_list;
  std::vector<RewardNode> _reward_win_list;
  std::vector<RewardNode> _reward_championship_list;
  std::vector<RewardNode> _reward_event_join_list;
  std::vector<RewardNode> _reward_event_win_list;
  std::vector<RewardNode> _reward_event_championship_list;
  std::vector<RewardNode> _reward_play_mode_list;
  std::vector<RewardNode> _reward_event_point_list;
  std::vector<RewardNode> _reward_item_all_list;
  // Holds its team-battle and type-5 parts by shared_ptr, so a copied result record shares those
  // two objects with the source.
  League2ResultEtcData _result_etc_data;
  League2ResultCharaInfoData _result_chara_info_data;
  League2EventLeagueInfoData _event_league_info_data;
};
