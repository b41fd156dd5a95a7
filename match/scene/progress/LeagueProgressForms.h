#pragma once

// The match's requests to the server under "web/league2/": their paths and form fields, built
// from the pitch in the order the server reads them. Sending them is the caller's.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/record/Value.h"
#include "match/scene/save/LeagueSaveData.h"

namespace LeagueGame2 {

class LeaguePitch;

namespace LeagueRequestPath {
inline constexpr const char* START_CONTINUE = "web/league2/exe_start_league_continue.php";
inline constexpr const char* START_TUTORIAL = "web/league2/exe_start_league_tutorial.php";
inline constexpr const char* SAVE = "web/league2/exe_save_league.php";
inline constexpr const char* GOAL_SCORE = "web/league2/exe_goal_score.php";
inline constexpr const char* END_FIRST_HALF = "web/league2/exe_end_first_half.php";
inline constexpr const char* RESULT = "web/league2/exe_result_league_game.php";
inline constexpr const char* CANCEL = "web/league2/exe_cancel_league.php";
}  // namespace LeagueRequestPath

// The number before the first "-" of the match id; 0 when it is not one.
int32_t GetSymbolType(const std::string& league_man_id);

Dict CreateSaveForm(int32_t user_id, const Dict& record, const std::string& league_man_id);
Dict CreateGoalForm(LeaguePitch& pitch, int32_t user_id, const Dict& record,
                    const std::string& league_man_id);
// The start record of the second half goes with it: turn 0, the opponent to kick off.
Dict CreateFirstHalfForm(LeaguePitch& pitch, bool is_halftime_skip,
                         const ActionPointObj* action_point = nullptr);

// The outcome the result request reports; a level score is settled by the shoot-out.
int32_t GetResultVal(int32_t score_1p, int32_t score_2p, bool is_pk_user_win);

struct ResultExtras {
  bool is_pk_user_win = false;
  // The saved players no team slot holds any more (from the resume).
  std::vector<LoadSaveResult::FirstHalfOnly> first_half_only;
  // The shoot-out's kick list, once one has been set up (empty without kicks).
  std::optional<std::string> pk_result;
  // The action points the record carries (0 without).
  const ActionPointObj* action_point = nullptr;
};
Dict CreateResultForm(LeaguePitch& pitch, const ResultExtras& extras);

// "|id,fan|" for the whole team, then the set-aside players not already listed.
std::string CreateFanList(const LeaguePitch& pitch,
                          const std::vector<LoadSaveResult::FirstHalfOnly>& first_half_only);
std::string CreateShootInfoList(const LeaguePitch& pitch);
std::string CreateFieldFlgList(const LeaguePitch& pitch);
// Per skill id, in the order first met, the uses over the whole team; empty when none.
std::string CreateUseSkillList(LeaguePitch& pitch);

}  // namespace LeagueGame2
