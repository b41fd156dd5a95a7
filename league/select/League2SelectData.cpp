/*
 * Turns the league-data answer into typed lists and flags, then joins them to the master rows.
 * tmp_SetupData comes first, as LinkMasters works from the ids and user records it read. Reading
 * appends to the lists, so a second answer applied to the same object adds to the first, while the
 * master lists are cleared and built anew on each link. A bad record or id is reported through the
 * status and reading goes on.
 */
#include "league/select/League2SelectData.h"

#include <algorithm>
#include <optional>
#include <set>

#include "core/game/GameMgr.h"
#include "data/league/division/League2DataM.h"
#include "data/league/division/League2DivisionDataI.h"
#include "data/league/division/League2DivisionDataM.h"
#include "data/league/division/League2Linking.h"
#include "data/league/dragon/DragonLeague2Data.h"
#include "data/league/exhibition/Exhibition2DataM.h"
#include "data/league/records/ScoreAttackUserData.h"
#include "data/league/reward/EventRewardData.h"
#include "data/league/teambattle/TeamBtlRecords.h"
#include "foundation/record/NumberText.h"

namespace League2Select {
namespace {

// The values of a list key in the order the dictionary yields them; none when absent.
const Dict* ListOf(const Dict& response, std::string_view key) {
  // Null both for an absent key and for a value that is not a dictionary, so callers treat the two
  // alike.
  const Value* v = response.Find(key);
  return v ? v->TryGetDict() : nullptr;
}

// Numbers arrive as numbers or as their decimal texts.
std::optional<int32_t> IntOf(const Value& v) {
  // The number 12 and the text "12" both give 12; other text gives no value.
  return NumberText::ParseInt32(v.ToText());
}

void ReadIds(const Dict& response, std::string_view key, std::vector<int32_t>& out,
             ReadStatus& status) {
  if (const Dict* list = ListOf(response, key)) {
    for (const auto& [k, v] : *list) {
      if (const auto id = IntOf(v)) {
        out.push_back(*id);
      } else {
        // The bad entry is named in the status and left out, and the ids after it are still read.
        status.Fail(std::string(key) + ": \"" + v.ToText() + "\" is no id");
      }
    }
  }
}

// An integer text read as a flag; an unreadable value counts as 0.
bool Flag(const Value& v) {
  // So "1" is true, while "0" and unreadable text are false, the latter without failing the
  // status.
  return IntOf(v).value_or(0) != 0;
}

// The record is added whether or not its fields read well; the status tells of a failure, not the
// list's length.
template <class T>
void ReadRecords(const Dict& response, std::string_view key, std::vector<std::shared_ptr<T>>& out,
                 ReadStatus& status) {
  if (const Dict* list = ListOf(response, key)) {
    for (const auto& [k, v] : *list) {
      auto record = std::make_shared<T>();
      record->SetData_fromMetaObj(v.AsDict(), status);
      out.push_back(std::move(record));
    }
  }
}

// Same as ReadRecords, for records that arrive packed into one text each.
template <class T>
void ReadRecordTexts(const Dict& response, std::string_view key,
                     std::vector<std::shared_ptr<T>>& out, ReadStatus& status) {
  if (const Dict* list = ListOf(response, key)) {
    for (const auto& [k, v] : *list) {
      auto record = std::make_shared<T>();
      record->SetData_fromString(v.ToText(), status);
      out.push_back(std::move(record));
    }
  }
}

}  // namespace

void League2SelectData::tmp_SetupData(const Dict& response, ReadStatus& status) {
  // Written out here because this record's reader is named SetData_fromStr, which ReadRecordTexts
  // does not call.
  if (const Dict* list = ListOf(response, "event_reward_data_i_ary")) {
    for (const auto& [k, v] : *list) {
      auto record = std::make_shared<EventRewardDataI>();
      record->SetData_fromStr(v.ToText(), status);
      _event_reward_data_i_list.push_back(std::move(record));
    }
  }
  ReadIds(response, "active_league_data_id_ary", _active_league_id_list, status);
  ReadIds(response, "active_exhibition_data_m_id_ary", _active_exhibition_list, status);
  ReadIds(response, "my_member_injury_man_id_ary", _my_member_injury_man_id_list, status);
  if (const Value* v = response.Find("enable_semi_auto_select"))
    _enable_semi_auto_select = Flag(*v);
  // This flag and the two bonus flags are set to their defaults first, so an absent key resets
  // them. The semi-auto and first-win flags keep their earlier value when absent.
  _is_view_demote_point = true;
  if (const Value* v = response.Find("is_view_demote_point")) _is_view_demote_point = Flag(*v);
  _enable_2year_bonus_condition = false;
  if (const Value* v = response.Find("enable_2year_bonus_condition")) {
    _enable_2year_bonus_condition = Flag(*v);
  }
  _enable_2year_bonus_reward = false;
  if (const Value* v = response.Find("enable_2year_bonus_reward")) {
    _enable_2year_bonus_reward = Flag(*v);
  }
  ReadRecords(response, "league_division_data_i_ary", _division_data_i_list, status);
  // The key's presence alone discards the dictionary records, even if its own list is empty.
  // Failures already noted for the discarded ones remain in the status.
  if (response.Contains("league_division_data_i_ary_vStr")) {
    _division_data_i_list.clear();
    ReadRecordTexts(response, "league_division_data_i_ary_vStr", _division_data_i_list, status);
  }
  ReadRecords(response, "team_btl_data_i_ary", _team_btl_data_i_list, status);
  ReadRecords(response, "team_btl_data_w_ary", _team_btl_data_w_list, status);
  // Stays null when an answer has never had the key, so users must test it; the dragon league data
  // works the same way.
  if (const Value* v = response.Find("score_attak_user_data_i_cls")) {
    _score_attack_user_data_i_cls = ScoreAttackUserDataICls::Create();
    _score_attack_user_data_i_cls->SetData_fromMetaObj(v->AsDict(), status);
  }
  ReadRecords(response, "league_division_play_data_i_ary", _league_divison_play_data_i_list,
              status);
  ReadRecordTexts(response, "league_division_play_data_i_ary_vStr",
                  _league_divison_play_data_i_list, status);
  if (const Value* v = response.Find("dragon_league_data")) {
    _dragonLeagueData = std::make_shared<DragonLeague2Data>();
    _dragonLeagueData->SetDragonLeagueData(v->AsDict(), status);
  }
  ReadRecords(response, "adv_data_ary", _adv_prologue_data_list, status);
  if (const Value* v = response.Find("game_first_win_flg")) _game_first_win_flg = Flag(*v);
}

void League2SelectData::LinkMasters() {
  // Cleared first so that linking again does not double the rows.
  _league_data_m_list.clear();
  for (int32_t id : _active_league_id_list) {
    if (auto row = GameLib::GameMgr::GetLeagueDataM(id)) _league_data_m_list.push_back(row);
  }
  _league_division_data_m_list.clear();
  if (const auto rows = GameLib::GameMgr::GetLeagueDivisionDataMList()) {
    _league_division_data_m_list.assign(rows->begin(), rows->end());
  }
  // Leagues rise and, within one league, divisions fall: league and division pairs 2-1, 1-1, 1-3
  // end up as 1-3, 1-1, 2-1. The comparison reads every row, so the list must hold no null.
  std::stable_sort(_league_division_data_m_list.begin(), _league_division_data_m_list.end(),
                   [](const auto& a, const auto& b) {
                     if (a->_league_id != b->_league_id) return a->_league_id < b->_league_id;
                     return a->_division_id > b->_division_id;
                   });
  _exhibition_data_m_list.clear();
  for (int32_t id : _active_exhibition_list) {
    if (auto row = GameLib::GameMgr::GetExhibitionDataM(id)) _exhibition_data_m_list.push_back(row);
  }
  // The ids as a set, for the linking of the user's division and play records.
  const std::set<int32_t> open(_active_league_id_list.begin(), _active_league_id_list.end());
  League2Linking::LinkUserRecords(open, _division_data_i_list, _league_divison_play_data_i_list);
  // Must follow the filling of the exhibition list above, which it walks.
  LinkExhibitionRewards();
}

void League2SelectData::LinkExhibitionRewards() {
  const auto rewards = GameLib::GameMgr::GetExhibitionRewardDataMList();
  if (!rewards) return;
  for (const auto& exhibition : _exhibition_data_m_list) {
    // Null rows are passed over, and the first match wins if several rewards name the same
    // exhibition.
    const auto found = std::find_if(rewards->begin(), rewards->end(), [&](const auto& row) {
      return row && row->_exhibition_id == exhibition->_exhibition_id;
    });
    // An exhibition without a reward row stays in the list and is simply not linked here.
    if (found == rewards->end()) continue;
    (*found)->SetExhibitionDataM(exhibition);
    // The other half of the pair, so that each row can reach the other.
    exhibition->SetRewardData(*found);
  }
}

}  // namespace League2Select
