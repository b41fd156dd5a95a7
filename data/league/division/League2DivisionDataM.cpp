/*
 * Reads a division master row and answers questions about it by following its links. Questions
 * about progress go to the user record and questions about events go to the parent league. Both
 * links are weak, so each method locks its link first and gives false or null when the target is
 * gone. The answers therefore depend on the linking pass having run and on the record's owner
 * still holding it.
 */
#include "data/league/division/League2DivisionDataM.h"

#include <utility>

#include "data/league/division/League2DataM.h"
#include "data/league/division/League2DivisionDataI.h"
#include "foundation/time/TimeManager.h"
#include "net/codec/CastMethod.h"

void League2DivisionDataM::SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status) {
  const auto integer = [&](std::string_view key) {
    return CastMethod::GetInt(meta_obj, key, 0, status);
  };
  const auto text = [&](std::string_view key) {
    return CastMethod::GetText(meta_obj, key, "", status);
  };
  _league_id = integer("league_id");
  _division_id = integer("division_id");
  _name = text("name");
  // Fills the inherited LeagueMatchTerms fields from the same row and status.
  ReadCostAndPoints(meta_obj, status);
  _promote_point = integer("promote_point");
  _promote_flg = integer("promote_flg");
  _demote_point = integer("demote_point");
  _demote_flg = integer("demote_flg");
  _max_games = integer("max_games");
  ReadRewardBases(meta_obj, status);
  _adv_id_promote = text("adv_id_promote");
  _adv_id_demote = text("adv_id_demote");
  _adv_id_normal = text("adv_id_normal");
  _popup_promote_title = text("popup_promote_title");
  _popup_promote_detail = text("popup_promote_detail");
  _unlock_league_id = integer("unlock_league_id");
  _unlock_start_time = text("unlock_start_time");
  // The guard keeps "no unlock time" empty. recreateTimeStr would turn an empty text into
  // "0001-01-01 00:00:00", and GetUnlockStartTimeStr would then show a date for a division that
  // has none.
  if (!_unlock_start_time.empty()) {
    _unlock_start_time = League2DataM::recreateTimeStr(std::move(_unlock_start_time), status);
  }
  _unlock_type = integer("unlock_type");
  _unlock_val = integer("unlock_val");
}

std::string League2DivisionDataM::ToString() const {
  return std::to_string(_league_id) + "-" + std::to_string(_division_id);
}

bool League2DivisionDataM::IsLastGame() const {
  const auto record = GetDivisionDataI();
  // With _max_games at 10 this is true from a count of 9 upward. The count is the server's
  // _now_division_cnt, not the number of linked matches.
  return record && record->_now_division_cnt >= _max_games - 1;
}

bool League2DivisionDataM::IsDivisionClear() const {
  const auto record = GetDivisionDataI();
  return record && record->_clear_flg > 0;
}

bool League2DivisionDataM::IsPlaying(bool is_pre_playing) const {
  const auto record = GetDivisionDataI();
  return record && record->IsPlaying(is_pre_playing);
}

bool League2DivisionDataM::IsEvent() const {
  const auto league = GetLeagueDataM();
  return league && league->IsEvent();
}

bool League2DivisionDataM::IsScoreAttackEvent() const {
  const auto league = GetLeagueDataM();
  return league && league->IsEvent_ScoreAttack();
}

GameLib::EventDataMgr::Entry League2DivisionDataM::getEventData() const {
  const auto league = GetLeagueDataM();
  // Looks the event up whatever the league's event flag says; GetEventDataM below wants the flag
  // to be at least 1.
  return league ? GameLib::EventDataMgr::GetInstance()->GetEventData(league->_event_id) : nullptr;
}

GameLib::EventMasterDataHolder::Row League2DivisionDataM::GetEventDataM() const {
  const auto league = GetLeagueDataM();
  if (!league || league->_event_flg < 1) return nullptr;
  return GameLib::EventMasterDataHolder::GetInstance()->GetData(league->_event_id);
}

std::shared_ptr<League2DivisionDataM> League2DivisionDataM::Clone() const {
  // The copy is not added to the parent's division list, which goes on holding the original row.
  return std::make_shared<League2DivisionDataM>(*this);
}

std::string League2DivisionDataM::GetUnlockStartTimeStr() const {
  if (_unlock_start_time.empty()) return {};
  return TimeManager::StringFormat(_unlock_start_time, "M/d HH:mm");
}
