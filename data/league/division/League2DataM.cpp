#include "data/league/division/League2DataM.h"

#include "data/event/EventDataMgr.h"
#include "data/league/division/League2DivisionDataM.h"
#include "foundation/time/TimeManager.h"
#include "net/codec/CastMethod.h"

void League2DataM::SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status) {
  const auto integer = [&](std::string_view key) {
    return CastMethod::GetInt(meta_obj, key, 0, status);
  };
  const auto text = [&](std::string_view key) {
    return CastMethod::GetText(meta_obj, key, "", status);
  };
  _league_id = integer("league_id");
  _before_id = integer("before_id");
  _name = text("name");
  _image = text("image");
  _banner_teaser = text("banner_teaser");
  _banner_result = text("banner_result");
  _adv_id_prologue = text("adv_id_prologue");
  _event_flg = integer("event_flg");
  _event_id = integer("event_id");
  _platform_flg = integer("platform_flg");
  _interval_week = text("interval_week");
  _interval_data = text("interval_data");
  _start_teaser_time = recreateTimeStr(text("start_teaser_time"), status);
  _start_time = recreateTimeStr(text("start_time"), status);
  _end_time = recreateTimeStr(text("end_time"), status);
  _end_result_time = recreateTimeStr(text("end_result_time"), status);
  _scout_url = text("scout_url");
}

CompactText League2DataM::recreateTimeStr(CompactText text, ReadStatus& status) {
  // A real time in the standard form already is what it would be rewritten to.
  if (TimeManager::TryStandardDateTime(text)) return text;
  if (text.empty()) {
    // The unset time, read as the clock's least time (most rows leave some times out).
    static const std::string least = DateTime::MinValue().Format(TimeManager::kStandardFormat);
    return CompactText(least);
  }
  // The clock's reader takes the 14-digit form as well as the separated ones.
  const std::optional<DateTime> time = TimeManager::TryString2DateTime(text);
  if (!time) {
    status.Fail("time \"" + text.str() + "\" is not a time text");
    return text;
  }
  return CompactText(time->Format(TimeManager::kStandardFormat));
}

bool League2DataM::IsEvent_ScoreAttack() const {
  return GameLib::EventDataMgr::GetInstance()->IsScoreAttackEvent(_event_id);
}

void League2DataM::AddDivisionDataM(const std::shared_ptr<League2DivisionDataM>& division_data_m) {
  if (!division_data_m) return;
  _division_data_m_list.push_back(division_data_m);
  division_data_m->SetLeagueDataM(weak_from_this());
}
