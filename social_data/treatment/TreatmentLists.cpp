/*
 * Turns the treatment scene's sources into lists keyed 0, 1, 2 and keeps them current. The user's
 * own injured cards come straight from the game manager's card array, while friends' players and
 * the healing log are cut from list texts and passed field by field to the record classes.
 * File-local templates hold the shared work: reading a text, updating the first match, and
 * dropping records that are healed or past their end. Dropping renumbers the rest, so a position
 * is good only until the next such pass.
 */
#include "social_data/treatment/TreatmentLists.h"

#include <algorithm>

#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/StdChara.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"

namespace Treatment {

namespace {

// Every piece between the separators, empty ones included.
std::vector<std::string> SplitExact(std::string_view text, char separator) {
  // An empty piece must stay because fields are found by position: "7,,3" gives "7", "" and "3",
  // so the third field keeps index 2. Text without a separator comes back whole as a single piece.
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    pieces.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

template <class Record, class Make>
std::map<int32_t, Record> ReadList(std::string_view text, const char* who, Make make) {
  std::map<int32_t, Record> list;
  for (const std::vector<std::string>& fields : ListTextRecords(text)) {
    // Fresh for each record, since the field readers take an empty `why` to mean that nothing has
    // failed yet; text left from a skipped record would make the next one fail too.
    std::string why;
    if (std::optional<Record> record = make(fields, why)) {
      // The key is the count of records kept so far, so a skipped record leaves no gap: if the
      // second of three fails, the third gets key 1.
      list.emplace(static_cast<int32_t>(list.size()), std::move(*record));
    } else {
      engine::LogError(std::string(who) + ": record \"" + Common::JoinText(fields, ",") +
                       "\" skipped: " + why);
    }
  }
  return list;
}

// Numbered again from 0 in their order.
template <class Record, class Keep>
void KeepRecords(std::map<int32_t, Record>& list, Keep keep) {
  // Built as a second map because the keys of a map cannot be changed in place. With records 0, 1
  // and 2 and the middle one dropped, old 2 becomes 1.
  std::map<int32_t, Record> kept;
  for (auto& [index, record] : list) {
    if (keep(record)) kept.emplace(static_cast<int32_t>(kept.size()), std::move(record));
  }
  // The old entries are destroyed here, so pointers or references to records taken before this
  // call must not be used after it.
  list = std::move(kept);
}

template <class Record>
bool IsStillInjured(const Record& record) {
  // Rules out a missing or empty end time before the next line parses it as a date. An injury of 0
  // drops the record whatever its time says.
  if (record.Injury() <= 0 || !record.InjuryTime() || record.InjuryTime()->empty()) return false;
  return TimeManager::GetNowDateTime() <= TimeManager::String2DateTime(*record.InjuryTime());
}

template <class Record>
void UpdateFirst(std::map<int32_t, Record>& list, int32_t man_id, int32_t injury,
                 std::optional<std::string>& injury_time) {
  for (auto& [index, record] : list) {
    if (record.ManId() != man_id) continue;
    record.SetInjury(injury);
    // The time can be moved out because the loop ends at this first match. The stored healing cost
    // is not touched here; it has its own setter on the record. An unknown card id changes
    // nothing.
    record.SetInjuryTime(std::move(injury_time));
    return;
  }
}

}  // namespace

std::vector<std::vector<std::string>> ListTextRecords(std::string_view text) {
  std::vector<std::vector<std::string>> records;
  // The list lies between the first TAB and the second, or the end of the text. For "1", TAB,
  // "5,8|6,9" the result is two records, 5 and 8, then 6 and 9; whatever follows a second TAB is
  // ignored.
  const std::size_t tab = text.find('\t');
  if (tab == std::string_view::npos) {
    // A wholly empty text counts as no list and is not logged.
    if (!text.empty())
      engine::LogError("treatment list without a TAB: \"" + std::string(text) + "\"");
    return records;
  }
  std::string_view list = text.substr(tab + 1);
  list = list.substr(0, list.find('\t'));
  // Records and fields are split by different rules: an empty record is dropped here, while an
  // empty field inside a record is kept by SplitExact.
  for (const std::string& record : Common::SplitText(list, "|")) {
    records.push_back(SplitExact(record, ','));
  }
  return records;
}

TreatmentInjurySelfList::TreatmentInjurySelfList() {
  // Gathered in a vector first, because the map orders by key and the keys are to follow the
  // sorted order.
  std::vector<TreatmentInjurySelf> selfs;
  // Taken once, so that all cards are compared with the same moment.
  const DateTime now = TimeManager::GetNowDateTime();
  for (const auto& [man_id, card] : GameLib::GameMgr::GetInstance()->GetCharaDataArray()) {
    // The end as the card holds it: reading the card's injury lowers an injury that has come
    // due and moves its time to the present, which would list every card healed since.
    if (card && card->CharaType() == StdChara::CHARA_TYPE::PLAYER && card->_injury > 0 &&
        TimeManager::IsPeriod(now, card->_injury_time, now)) {
      selfs.emplace_back(*card);
    }
  }
  // The stable sort leaves cards with the same end time in the order of the card array. A record
  // without an end time counts as the earliest date and goes last.
  std::stable_sort(selfs.begin(), selfs.end(), [](const auto& a, const auto& b) {
    return a.InjuryDateTime() > b.InjuryDateTime();
  });
  for (TreatmentInjurySelf& self : selfs) {
    _treatment_selfs.emplace(static_cast<int32_t>(_treatment_selfs.size()), std::move(self));
  }
}

void TreatmentInjurySelfList::UpdateListItemByCharaManId(int32_t man_id, int32_t injury,
                                                         std::optional<std::string> injury_time) {
  UpdateFirst(_treatment_selfs, man_id, injury, injury_time);
}

void TreatmentInjurySelfList::UpdateListItemFromInjuryTime() {
  KeepRecords(_treatment_selfs, IsStillInjured<TreatmentInjurySelf>);
}

TreatmentInjuryFriendList::TreatmentInjuryFriendList(std::string_view list_text,
                                                     int32_t use_act_response)
    : _treatment_friends(ReadList<TreatmentInjuryFriend>(
          list_text, "TreatmentInjuryFriendList",
          [use_act_response](const std::vector<std::string>& fields, std::string& why) {
            // Binds the list's cost flag, so that the shared reader can call this with just the
            // fields and the reason; the log's reader needs no flag and is passed directly.
            return TreatmentInjuryFriend::FromFields(fields, use_act_response, why);
          })) {}

void TreatmentInjuryFriendList::UpdateListItemByCharaManId(int32_t man_id, int32_t injury,
                                                           std::optional<std::string> injury_time) {
  UpdateFirst(_treatment_friends, man_id, injury, injury_time);
}

void TreatmentInjuryFriendList::UpdateListItemFromInjuryTime() {
  KeepRecords(_treatment_friends, IsStillInjured<TreatmentInjuryFriend>);
}

TreatmentInjuryFriend* TreatmentInjuryFriendList::GetByFriendUserId(int32_t user_id) {
  for (auto& [index, record] : _treatment_friends) {
    // The pointer leads into the map itself, so changes through it alter the list. It dies when
    // UpdateListItemFromInjuryTime rebuilds the map.
    if (record.TargetUserId() == user_id) return &record;
  }
  return nullptr;
}

TreatmentInjuryLogList::TreatmentInjuryLogList(std::string_view list_text)
    : _treatment_logs(ReadList<TreatmentInjuryLog>(list_text, "TreatmentInjuryLogList",
                                                   &TreatmentInjuryLog::FromFields)) {}

TreatmentInjuryLog* TreatmentInjuryLogList::FindByUserId(int32_t user_id) {
  for (auto& [index, record] : _treatment_logs) {
    if (record.TargetUserId() == user_id) return &record;
  }
  return nullptr;
}

void TreatmentInjuryLogList::UpdateFriendStateByTargetUserId(int32_t user_id, int32_t state) {
  for (auto& [index, record] : _treatment_logs) {
    // No stop at the first match: the log may hold several records of one user, and they must all
    // show the same relation.
    if (record.TargetUserId() == user_id) record.SetFriendState(state);
  }
}

}  // namespace Treatment
