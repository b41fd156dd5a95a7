#pragma once

// A team-battle master row ("db/team_btl_data_m.dat"): names, schedule and phases, and the
// action-point cost by the user's rank. Set up at load against the load's time; the phase is
// worked out again only when asked.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/EngineFwd.h"
#include "foundation/record/CompactText.h"
#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"

enum class TEAM_BTL_TEAM_ID : int32_t { NONE = 0, TEAM1 = 1, TEAM2 = 2 };
enum class TEAM_BTL_PHASE : int32_t { NONE = 0, ENTRY = 1, BTL = 2, REWARD = 3 };
enum class TEAM_BTL_RANK : int32_t {
  RANK_D = 0,
  RANK_C = 1,
  RANK_B = 2,
  RANK_A = 3,
  RANK_AP = 4,
  RANK_S = 5,
  RANK_SP = 6,
  RANK_SPP = 7,
  NUM = 8
};
// The server's step of a team battle.
enum class WORK_INDEX : int32_t {
  NONE = 0,
  ENTRY = 1,
  BTL = 2,
  BTL_CLIMAX = 3,
  RESULT_WAIT = 4,
  RESULT = 5,
  END = 6
};

class TeamBtlDataM {
 public:
  static constexpr const char* kTableName = "TeamBtlDataM";
  static constexpr int32_t RANK_NUM = static_cast<int32_t>(TEAM_BTL_RANK::NUM);

  // Absent or null keys keep the defaults; a value that does not read fails `status`.
  void SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status);
  // The costs by rank (an empty cost text is all 0, logged; a piece that is not a number
  // fails `status`), the start time (a malformed one fails `status`) and the phase at
  // `now_time`.
  void Setup(DateTime now_time, ReadStatus& status);

  TEAM_BTL_PHASE GetCalcPhase(DateTime now_time) const;
  // The phase on the game clock, stored.
  TEAM_BTL_PHASE GetCalcPhase_Update();
  TEAM_BTL_PHASE GetPhase() const { return _phase; }
  bool IsPhase(TEAM_BTL_PHASE phase, bool is_cals_pahse);
  // Entry and battle phases, when bonus points are shown.
  bool IsViewBounsPtPhase(bool is_cals_pahse);
  // The cost of a rank, the rank limited to 0..7.
  int32_t GetUseAct(int32_t rank) const;
  // Empty for a side other than 1 and 2.
  std::string GetTeamName(int32_t team_id) const;

  int32_t GetExhibitionId() const { return _exhibition_id; }
  const CompactText& GetName() const { return _name; }
  const CompactText& GetComment() const { return _comment; }
  const CompactText& GetImageUrl() const { return _image; }
  const CompactText& GetStartTime() const { return _start_time; }
  bool IsRateMode() const { return _is_rate_mode; }
  // "team_btl/{id:D4}_team_select.png".
  std::string GetTeamSelectImageStr() const;
  void SetTeamSelectImage(std::shared_ptr<engine::Texture> tex) {
    _team_select_image_tex = std::move(tex);
  }
  const std::shared_ptr<engine::Texture>& GetTeamSelectImage() const {
    return _team_select_image_tex;
  }

  // The schedule counts from 00:00:00 of the start day; the phases from the exact start.
  DateTime GetEndTime(bool is_reward_day) const;
  // One second before the end, "MM/dd HH:mm".
  std::string GetEndTimeStr(bool is_reward_day) const;
  std::string GetStartTimeStr(std::string_view format) const;
  std::string GetEntryEndTimeStr(std::string_view format) const;
  std::string GetBtlStartTimeStr(std::string_view format) const;
  std::string GetRewardStartTimeStr(std::string_view format) const;
  std::string GetScoreOpenTimeStr(std::string_view format) const;
  // Open without a score-open time, else from that time on the game clock.
  bool IsScoreOpen() const;

  int32_t _exhibition_id = 0;
  CompactText _name;
  CompactText _comment;
  CompactText _team1_name;
  CompactText _team2_name;
  CompactText _start_time;
  CompactText _score_open_time;
  int32_t _entry_day = 0;
  int32_t _btl_day = 0;
  int32_t _reward_day = 0;
  CompactText _image;
  CompactText _use_act_list_str;
  bool _is_rate_mode = true;
  std::array<int32_t, RANK_NUM> _use_act_ary{};
  int32_t _result_start_offset_hour = 12;
  // Main thread only after the load.
  TEAM_BTL_PHASE _phase = TEAM_BTL_PHASE::NONE;
  std::shared_ptr<engine::Texture> _team_select_image_tex;

 private:
  DateTime StartDay() const { return _start_date.Date(); }
  DateTime AfterDays(DateTime from, int64_t days) const;

  // `_start_time` read at Setup.
  DateTime _start_date;
};
