/*
 * Turns a team battle's master row into a schedule, a phase and action-point costs.
 * SetData_fromMetaObj stores the raw texts and day counts; Setup must follow, since it parses the
 * costs and the start time on which the phases and most dates rest. The phase is stored and goes
 * stale as the clock moves, until GetCalcPhase_Update or a check with its flag set works it out
 * again.
 */
#include "data/league/teambattle/TeamBtlDataM.h"

#include <algorithm>

#include "data/chara/CharaKeys.h"
#include "data/league/common/LeagueText.h"
#include "engine/io/Log.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"
#include "net/codec/CastMethod.h"

namespace {

// Taken off a displayed end, so that midnight shows as 23:59 of the day before.
constexpr TimeSpan kOneSecond = TimeSpan::FromSeconds(1);

}  // namespace

void TeamBtlDataM::SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status) {
  const auto text = [&](std::string_view key) {
    return CastMethod::GetText(meta_obj, key, "", status);
  };
  _exhibition_id = CastMethod::GetInt(meta_obj, "exhibition_id", 0, status);
  _name = text("name");
  _comment = text("comment");
  _team1_name = text("team1_name");
  _team2_name = text("team2_name");
  _start_time = text("start_time");
  _score_open_time = text("score_open_time");
  PITCH_CAST_FIELDS(GetInt, meta_obj, status, _entry_day, _btl_day, _reward_day);
  _image = text("image");
  _use_act_list_str = text("use_act_list_str");
  // The default of 1 makes a row without the key a rate-mode battle.
  _is_rate_mode = CastMethod::GetInt(meta_obj, "is_rate_mode", 1, status) != 0;
}

void TeamBtlDataM::Setup(DateTime now_time, ReadStatus& status) {
  // Cleared first, as a short list sets only the leading ranks: "5,10" gives ranks 0 and 1 their
  // costs and leaves 2 to 7 at 0. Pieces past the eighth are ignored.
  _use_act_ary.fill(0);
  if (_use_act_list_str.empty()) {
    engine::LogWarning("TeamBtlDataM " + std::to_string(_exhibition_id) +
                       ": no action-point costs, every rank costs 0");
  } else {
    const std::vector<std::string_view> pieces = LeagueText::Split(_use_act_list_str, ',');
    for (std::size_t i = 0; i < pieces.size() && i < _use_act_ary.size(); ++i) {
      const std::optional<int32_t> cost = NumberText::ParseInt32(pieces[i]);
      if (!cost) {
        status.Fail("team battle " + std::to_string(_exhibition_id) + ": cost \"" +
                    std::string(pieces[i]) + "\" is not a number");
        return;
      }
      _use_act_ary[i] = *cost;
    }
  }
  const std::optional<DateTime> start = TimeManager::TryString2DateTime(_start_time);
  if (!start) {
    status.Fail("team battle " + std::to_string(_exhibition_id) + ": start time \"" + _start_time +
                "\" is not a time text");
    return;
  }
  _start_date = *start;
  // Needs the start date and the day counts, so it comes last.
  _phase = GetCalcPhase(now_time);
}

DateTime TeamBtlDataM::AfterDays(DateTime from, int64_t days) const {
  return from.Add(TimeSpan(days * TimeSpan::TicksPerDay));
}

// Each phase includes its end instant. With a start on the 1st at 12:00, 3 entry days and 2 battle
// days, entry lasts through the 4th at 12:00 and battle from just after that through the 6th at
// 12:00.
TEAM_BTL_PHASE TeamBtlDataM::GetCalcPhase(DateTime now_time) const {
  if (now_time < _start_date) return TEAM_BTL_PHASE::NONE;
  const DateTime entry_end = AfterDays(_start_date, _entry_day);
  if (entry_end >= now_time) return TEAM_BTL_PHASE::ENTRY;
  const DateTime btl_end = AfterDays(entry_end, _btl_day);
  if (btl_end >= now_time) return TEAM_BTL_PHASE::BTL;
  const DateTime reward_end = AfterDays(btl_end, _reward_day);
  if (reward_end >= now_time) return TEAM_BTL_PHASE::REWARD;
  return TEAM_BTL_PHASE::NONE;
}

TEAM_BTL_PHASE TeamBtlDataM::GetCalcPhase_Update() {
  _phase = GetCalcPhase(TimeManager::GetNowDateTime());
  return _phase;
}

bool TeamBtlDataM::IsPhase(TEAM_BTL_PHASE phase, bool is_cals_pahse) {
  // Without the flag the answer rests on the phase stored last, by Setup or an update.
  if (is_cals_pahse) GetCalcPhase_Update();
  return _phase == phase;
}

bool TeamBtlDataM::IsViewBounsPtPhase(bool is_cals_pahse) {
  if (is_cals_pahse) GetCalcPhase_Update();
  return _phase == TEAM_BTL_PHASE::ENTRY || _phase == TEAM_BTL_PHASE::BTL;
}

int32_t TeamBtlDataM::GetUseAct(int32_t rank) const {
  // Rank -1 costs the same as 0, and rank 9 the same as 7.
  return _use_act_ary[static_cast<std::size_t>(std::clamp(rank, 0, RANK_NUM - 1))];
}

std::string TeamBtlDataM::GetTeamName(int32_t team_id) const {
  if (team_id == static_cast<int32_t>(TEAM_BTL_TEAM_ID::TEAM1)) return _team1_name;
  if (team_id == static_cast<int32_t>(TEAM_BTL_TEAM_ID::TEAM2)) return _team2_name;
  return {};
}

std::string TeamBtlDataM::GetTeamSelectImageStr() const {
  return "team_btl/" + StdChara::FormatDigits(_exhibition_id, 4) + "_team_select.png";
}

DateTime TeamBtlDataM::GetEndTime(bool is_reward_day) const {
  // For a start on the 1st at any hour, 3 entry days and 2 battle days give the 6th at 00:00; the
  // flag adds the reward days.
  const int64_t days = int64_t{_entry_day} + _btl_day + (is_reward_day ? _reward_day : 0);
  return AfterDays(StartDay(), days);
}

std::string TeamBtlDataM::GetEndTimeStr(bool is_reward_day) const {
  return GetEndTime(is_reward_day).Add(-kOneSecond).Format("MM/dd HH:mm");
}

std::string TeamBtlDataM::GetStartTimeStr(std::string_view format) const {
  return _start_date.Format(format);
}

std::string TeamBtlDataM::GetEntryEndTimeStr(std::string_view format) const {
  return AfterDays(StartDay(), _entry_day).Add(-kOneSecond).Format(format);
}

std::string TeamBtlDataM::GetBtlStartTimeStr(std::string_view format) const {
  return AfterDays(StartDay(), _entry_day).Format(format);
}

std::string TeamBtlDataM::GetRewardStartTimeStr(std::string_view format) const {
  // With the default offset of 12 hours, an end on the 6th at 00:00 gives the 6th at 12:00.
  return GetEndTime(false)
      .Add(TimeSpan(int64_t{_result_start_offset_hour} * TimeSpan::TicksPerHour))
      .Format(format);
}

std::string TeamBtlDataM::GetScoreOpenTimeStr(std::string_view format) const {
  return TimeManager::String2DateTime(_score_open_time).Format(format);
}

bool TeamBtlDataM::IsScoreOpen() const {
  // Tested first, so an empty text is never parsed.
  if (_score_open_time.empty()) return true;
  return TimeManager::GetNowDateTime() >= TimeManager::String2DateTime(_score_open_time);
}
