/*
 * Keeps the user and world records of team battles by exhibition id, plus the order in which the
 * user records arrived. SetResponseData replaces all of them and stamps the block with the current
 * hour, which IsValid compares with the game clock; SetTeamBtlDataI changes one user record and
 * spoils the stamp. Build wraps the first for the data cache.
 */
#include "data/league/teambattle/TeamBtlData.h"

#include <string>

#include "data/league/common/LeagueText.h"
#include "engine/io/Log.h"
#include "foundation/time/TimeManager.h"

namespace {

// When a joined side marks the block outdated.
constexpr std::string_view kOutdated = "20160101000000";

// The lines of one key: each read into a record stored under its exhibition id.
template <class Record>
bool ReadLines(const Dict& dict, const char* key, std::map<int32_t, Record>& records,
               std::vector<int32_t>* order, ReadStatus& status) {
  const Value* value = dict.Find(key);
  if (value == nullptr) {
    status.Fail(std::string("team battle block: \"") + key + "\" missing");
    return false;
  }
  const std::string text = value->ToText();
  // Having no records is a legal answer, unlike a missing key.
  if (text.empty()) return true;
  for (std::string_view line : LeagueText::Split(text, '|')) {
    Record record;
    record.SetDataFromResponseStr(line, status);
    if (!status) return false;
    const int32_t id = record.GetExhibitionId();
    // emplace leaves the first record in place and reports the duplicate, which fails the whole
    // read.
    if (!records.emplace(id, record).second) {
      status.Fail(std::string("team battle block: \"") + key + "\" gives exhibition " +
                  std::to_string(id) + " twice");
      return false;
    }
    if (order) order->push_back(id);
  }
  return true;
}

}  // namespace

void TeamBtlData::SetResponseData(const Dict& resDict, ReadStatus& status) {
  std::map<int32_t, TeamBtlDataI> users;
  std::vector<int32_t> order;
  std::map<int32_t, TeamBtlDataW> worlds;
  // Both lists are read into locals first: a bad "w" must not leave new user records beside old
  // world ones.
  if (!ReadLines(resDict, "i", users, &order, status)) return;
  if (!ReadLines(resDict, "w", worlds, nullptr, status)) return;
  _userDataList = std::move(users);
  _userDataIndexList = std::move(order);
  _worldDataList = std::move(worlds);
  const DateTime now = TimeManager::GetNowDateTime();
  // Rounded down to the full hour: set at 14:37, the stamp is 14:00 and the block runs out at
  // 15:00, not at 15:37.
  _setDataDate = now.Add(-TimeSpan(now.Ticks() % TimeSpan::TicksPerHour));
}

bool TeamBtlData::IsValid() const {
  const TimeSpan elapsed = TimeManager::GetNowDateTime() - _setDataDate;
  return elapsed.Ticks() / TimeSpan::TicksPerHour == 0;
}

void TeamBtlData::SetTeamBtlDataI(const TeamBtlDataI& data_i) {
  _setDataDate = TimeManager::String2DateTime2(kOutdated);
  const int32_t id = data_i.GetExhibitionId();
  // Only a new id joins the index; a replaced record keeps its place, so no exhibition is listed
  // twice.
  if (_userDataList.insert_or_assign(id, data_i).second) _userDataIndexList.push_back(id);
}

const TeamBtlDataI* TeamBtlData::GetTeamBtlDataI(int32_t exhibition_id) const {
  const auto found = _userDataList.find(exhibition_id);
  return found == _userDataList.end() ? nullptr : &found->second;
}

const TeamBtlDataW* TeamBtlData::GetTeamBtlDataW(int32_t exhibition_id) const {
  const auto found = _worldDataList.find(exhibition_id);
  return found == _worldDataList.end() ? nullptr : &found->second;
}

const TeamBtlDataI* TeamBtlData::GetTeamBtlDataIWithIndex(int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= _userDataIndexList.size()) return nullptr;
  return GetTeamBtlDataI(_userDataIndexList[static_cast<std::size_t>(index)]);
}

std::shared_ptr<GameLib::UserDataSet> TeamBtlData::Build(const Value& value) {
  auto block = std::make_shared<TeamBtlData>();
  const Dict* dict = value.TryGetDict();
  // A value without a dictionary is no error: the block stays empty and its stamp unset.
  if (dict == nullptr) return block;
  ReadStatus status;
  block->SetResponseData(*dict, status);
  if (!status) {
    engine::LogError("TeamBtlData: " + status.error());
    return nullptr;
  }
  return block;
}
