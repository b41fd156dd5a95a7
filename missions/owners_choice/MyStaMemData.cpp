/*
 * Turns the reply text of one visit and two master tables into the lookups and flags that the
 * scene reads. DataManager::Init drives it: the reply is parsed first, because its period ids
 * decide which candidate rows are kept, and the flags are set last, because they compare the kept
 * rows with the user's records and present box. The managers keep rows in a vector and map ids to
 * positions in it. The readers append to what they hold, so each Init starts from fresh objects.
 * Bad input is logged, not thrown.
 */
#include "missions/owners_choice/MyStaMemData.h"

#include <algorithm>
#include <charconv>

#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaKeys.h"
#include "data/object/ObjectManager.h"
#include "engine/io/Log.h"
#include "foundation/time/TimeManager.h"
#include "missions/MissionMasterRows.h"
#include "missions/challenge/ChallengeMasters.h"
#include "net/codec/CastMethod.h"

namespace {

// Keeps empty parts: "a,,b" gives "a", "" and "b", and an empty text gives one empty part, not
// none. Callers that accept an empty text must test for it first. The parts are views into the
// caller's text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (true) {
    const size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) break;
    text.remove_prefix(at + 1);
  }
  return parts;
}

// The whole text has to be consumed, so "12a", " 5", "+5" and a number too large for int32_t all
// fail.
bool ParseInt(std::string_view text, int32_t& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Comma-separated whole numbers; fails `status` on an empty or bad part.
std::vector<int32_t> IntList(const std::string& text, const char* column, ReadStatus& status) {
  std::vector<int32_t> values;
  for (std::string_view part : Split(text, ',')) {
    int32_t value = 0;
    if (!ParseInt(part, value)) {
      status.Fail(std::string(column) + " \"" + text + "\" is no list of numbers");
      // Numbers already read are dropped, so a failed column never yields a partial list.
      return {};
    }
    values.push_back(value);
  }
  return values;
}

// A row that does not read ends the table (logged under `what`).
template <class Row, class Add>
void ReadRows(const Dict& table, const char* what, Add add) {
  // Each row is parsed by its own SetData before `add` sees it, so filters inside `add` run on
  // rows that have already been read in full.
  Missions::ReadMasterRows(
      table, &Row::SetData, [&add](std::shared_ptr<Row> row) { add(std::move(*row)); },
      [what](const std::string& key, const std::string& why) {
        engine::LogError(std::string(what) + ": row " + key + ": " + why);
      });
}

}  // namespace

// --- unit master ----------------------------------------------------------------------------

void MyStaMemUnitDataM::SetData(const Dict& row, ReadStatus& status) {
  _unitId = CastMethod::GetInt(row, "unit_id", 0, status);
  _rarity = CastMethod::GetInt(row, "rarity", 0, status);
  _positionList = IntList(CastMethod::GetString(row, "position", "", status), "position", status);
  // A day number counted from 1, the start day of the campaign; Utility::OpenTime turns it into a
  // date.
  _openDate = CastMethod::GetInt(row, "open_date", 0, status);
  // -1 marks a unit that no item opens; see Utility::IsLockByItem.
  _openItemId = CastMethod::GetInt(row, "open_item_id", 0, status);
  _openItemNum = CastMethod::GetInt(row, "open_item_num", 0, status);
}

void MyStaMemUnitDataMManager::Init() {
  // Without a table the manager stays empty, and each lookup then returns null.
  const auto table = Challenge::LoadMissionMaster(MyStaMemUnitDataM::FILE_NAME);
  if (table) SetTable(*table);
}

void MyStaMemUnitDataMManager::SetTable(const Dict& table) {
  ReadRows<MyStaMemUnitDataM>(table, "MyStaMemUnitDataM", [this](MyStaMemUnitDataM row) {
    // The size before the push is the position the row is about to take. emplace keeps an existing
    // entry, so if a unit id comes twice, both rows are in the list but the lookup finds the
    // first. Positions are stored because growth of the vector would invalidate pointers.
    _indexDic.emplace(row._unitId, _myStaMemUnitDataMList.size());
    _myStaMemUnitDataMList.push_back(std::move(row));
  });
}

// The pointer goes into the vector, so it is valid only until the table is set again or
// DataManager::Init replaces the manager.
const MyStaMemUnitDataM* MyStaMemUnitDataMManager::GetMyStaMemUnitDataMByUnitId(
    int32_t unit_id) const {
  const auto it = _indexDic.find(unit_id);
  return it == _indexDic.end() ? nullptr : &_myStaMemUnitDataMList[it->second];
}

// --- candidate master -----------------------------------------------------------------------

void MyStaMemListDataM::SetData(const Dict& row, ReadStatus& status) {
  _periodId = CastMethod::GetInt(row, "period_id", 0, status);
  _listId = CastMethod::GetInt(row, "list_id", 0, status);
  _unitIdList =
      IntList(CastMethod::GetString(row, "unit_id_str", "", status), "unit_id_str", status);
  _isFavorite = CastMethod::GetInt(row, "is_favorite", 0, status) > 0;
  const std::string chara = CastMethod::GetString(row, "chara_data", "", status);
  // Stops before decoding when a column above has failed, so the row is reported for that column.
  if (!status) return;
  const auto entries = ObjectManager::DecodeObject(chara, status);
  if (!status) return;
  if (entries.empty()) {
    status.Fail("chara_data \"" + chara + "\" has no entry");
    return;
  }
  // The id is the heroine, pose and costume as one number: chara x 10000 + pose x 100 + costume.
  const auto& first = entries.front();
  const int64_t id = first._id;
  // Division and remainder keep the sign in C++, so a negative id would split into negative parts.
  if (id < 0) {
    status.Fail("chara_data id " + std::to_string(id) + " is negative");
    return;
  }
  // For example id 12340507 gives chara 1234 (id / 10000), pose 5 (123405 % 100) and costume 7 (id
  // % 100).
  _charaData.InitMetaData(first._type, static_cast<int32_t>(id / 10000), nullptr, status);
  _charaData._chara_pose = static_cast<int32_t>(id / 100 % 100);
  _charaData._chara_costume = static_cast<int32_t>(id % 100);
  _charaData._extra = static_cast<int32_t>(first._extra);
}

std::string MyStaMemListDataM::CharaKey() const {
  return StdChara::CharaFormat(_charaData._id, _charaData._chara_pose, _charaData._chara_costume);
}

// --- user records ---------------------------------------------------------------------------

bool MyStaMemUnitDataI::Setup(std::string_view text) {
  // Field 0 is skipped and fields past the fifth are ignored: fields 9, 12, 3, 4, 1 read as unit
  // 12, period 3, list 4, locked. The numbers go to a local array first, so the members change
  // only after all four have parsed.
  const auto fields = Split(text, '\r');
  int32_t values[4] = {0, 0, 0, 0};
  bool ok = fields.size() >= 5;
  for (size_t i = 0; ok && i < 4; ++i) ok = ParseInt(fields[i + 1], values[i]);
  if (!ok) {
    engine::LogError("MyStaMemUnitDataI: record \"" + std::string(text) + "\" does not read");
    return false;
  }
  _unitId = values[0];
  _periodId = values[1];
  _listId = values[2];
  _isLock = values[3] > 0;
  return true;
}

void MyStaMemUnitDataIManager::Setup(std::string_view text) {
  // Split would return one empty part here, and a user without records would be logged as having a
  // bad one.
  if (text.empty()) return;
  for (std::string_view part : Split(text, '\n')) {
    MyStaMemUnitDataI record;
    if (!record.Setup(part)) continue;
    // The first record of a unit wins, which keeps one list entry for each id in the index.
    if (_indexDic.contains(record._unitId)) {
      engine::LogError("MyStaMemUnitDataI: a second record of unit " +
                       std::to_string(record._unitId) + " is skipped");
      continue;
    }
    _indexDic.emplace(record._unitId, _myStaMemUnitDataIList.size());
    _myStaMemUnitDataIList.push_back(record);
  }
}

// The text is parsed before the index is touched, so a failed read leaves the earlier record in
// place and adds no blank entry. The entry is filed under the `unit_id` argument, and a new unit
// gets a default record that is overwritten at once.
bool MyStaMemUnitDataIManager::SetupOne(int32_t unit_id, std::string_view text) {
  MyStaMemUnitDataI record;
  if (!record.Setup(text)) return false;
  auto it = _indexDic.find(unit_id);
  if (it == _indexDic.end()) {
    it = _indexDic.emplace(unit_id, _myStaMemUnitDataIList.size()).first;
    _myStaMemUnitDataIList.emplace_back();
  }
  _myStaMemUnitDataIList[it->second] = record;
  return true;
}

const MyStaMemUnitDataI* MyStaMemUnitDataIManager::GetMyStaMemUnitDataI(int32_t unit_id) const {
  const auto it = _indexDic.find(unit_id);
  return it == _indexDic.end() ? nullptr : &_myStaMemUnitDataIList[it->second];
}

namespace MyStaMem {

// --- reply ----------------------------------------------------------------------------------

void ResponseData::Init(std::string_view text) {
  // Item 0 is not read; then come first-visit flag, period ids, start, end, present box keys and
  // unit records. The lists are appended to, so this expects a fresh object.
  const auto items = Split(text, '\t');
  // A missing item reads as empty, so a short reply does not index past the end. A missing number
  // is then logged and counts as 0.
  auto item = [&items](size_t i) { return i < items.size() ? items[i] : std::string_view(); };
  auto number = [&item](size_t i, const char* what) {
    int32_t value = 0;
    if (!ParseInt(item(i), value))
      engine::LogError(std::string("MyStaMem: reply ") + what + " \"" + std::string(item(i)) +
                       "\" is no number");
    return value;
  };
  _isFirst = number(1, "first-visit flag") > 0;
  // An empty item means no active period; splitting it would log one bad part.
  if (!item(2).empty()) {
    for (std::string_view part : Split(item(2), ',')) {
      int32_t id = 0;
      if (ParseInt(part, id))
        _periodIdList.push_back(id);
      else
        engine::LogError("MyStaMem: reply period \"" + std::string(part) + "\" is skipped");
    }
  }
  _startTime = TimeManager::ConvToDatetimeFromSquadSec(number(3, "start"));
  _endTime = TimeManager::ConvToDatetimeFromSquadSec(number(4, "end"));
  // Copied into strings, because the parts are views into a reply that the caller may drop.
  // SetFlags compares them with CharaKey().
  for (std::string_view key : Split(item(5), ',')) _charaPoseCosListInPresentBox.emplace_back(key);
  _myStaMemUnitDataIManager.Setup(item(6));
}

// --- candidates -----------------------------------------------------------------------------

CostumeLookup OwnedCostumes() {
  // The card is looked up at each call, not when the function is made, so a flag refresh after a
  // registration sees the cards of that moment.
  return [](int32_t chara_id, const std::string& appearance_key) {
    // Without a game manager there are no cards to ask, so nothing counts as owned.
    if (!GameLib::GameMgr::IsCreated()) return false;
    const auto card = GameLib::GameMgr::GetInstance()->GetCharaData_fromCharaId(chara_id);
    return card && card->_appearance_data.contains(appearance_key);
  };
}

// A candidate may be offered to several units: a row at index 4 for units 1 and 2 adds 4 to both
// unit lists but has one entry under its period and list ids. That entry would be overwritten by a
// second row, which SetTable prevents.
void MyStaMemListDataManager::IndexManager::Add(const MyStaMemListDataM& row, int32_t index) {
  _indexDic[row._periodId][row._listId] = index;
  for (int32_t unit_id : row._unitIdList) _indexDicByUnitId[unit_id].push_back(index);
}

// -1 means no such row; SetTable uses it to detect duplicates and GetContainer to return null.
int32_t MyStaMemListDataManager::IndexManager::GetIndex(int32_t period_id, int32_t list_id) const {
  const auto period = _indexDic.find(period_id);
  if (period == _indexDic.end()) return -1;
  const auto it = period->second.find(list_id);
  return it == period->second.end() ? -1 : it->second;
}

std::vector<int32_t> MyStaMemListDataManager::IndexManager::GetIndexListByUnitId(
    int32_t unit_id) const {
  const auto it = _indexDicByUnitId.find(unit_id);
  return it == _indexDicByUnitId.end() ? std::vector<int32_t>{} : it->second;
}

void MyStaMemListDataManager::Init(const std::vector<int32_t>& period_ids) {
  const auto table = Challenge::LoadMissionMaster(MyStaMemListDataM::FILE_NAME);
  if (table) SetTable(*table, period_ids);
}

void MyStaMemListDataManager::SetTable(const Dict& table, const std::vector<int32_t>& period_ids) {
  ReadRows<MyStaMemListDataM>(table, "MyStaMemListDataM", [&](MyStaMemListDataM row) {
    // Rows of other periods are dropped only after they were read, so a malformed row of an
    // inactive period still ends the table.
    if (std::find(period_ids.begin(), period_ids.end(), row._periodId) == period_ids.end()) return;
    if (_indexManager.GetIndex(row._periodId, row._listId) != -1) {
      engine::LogError("MyStaMemListDataM: a second row of period " +
                       std::to_string(row._periodId) + " list " + std::to_string(row._listId) +
                       " is skipped");
      return;
    }
    auto container = std::make_shared<MyStaMemListDataContainer>();
    container->Init(std::make_shared<const MyStaMemListDataM>(std::move(row)));
    // The ids come from the container because `row` has been moved from. The index must be taken
    // before the push, as it is the position the container will get.
    _indexManager.Add(container->GetMyStaMemListDataM(),
                      static_cast<int32_t>(_containerList.size()));
    _containerList.push_back(std::move(container));
  });
}

namespace {

// A candidate counts as had if its full key waits in the present box or the user's card of that
// heroine has the pose and costume. It counts as registered if some unit's record names it. An
// empty `owned` function is allowed and leaves the present box to decide.
void SetFlags(MyStaMemListDataContainer& container, const ResponseData& state,
              const CostumeLookup& owned) {
  const MyStaMemListDataM& row = container.GetMyStaMemListDataM();
  const auto& box = state._charaPoseCosListInPresentBox;
  const std::string appearance =
      StdChara::CharaFormat(row._charaData._chara_pose, row._charaData._chara_costume);
  const bool have = std::find(box.begin(), box.end(), row.CharaKey()) != box.end() ||
                    (owned && owned(row._charaData._id, appearance));
  container.SetIsHave(have);
  const auto& records = state._myStaMemUnitDataIManager._myStaMemUnitDataIList;
  // Both ids must match, because rows are indexed by list id within a period and the same list id
  // may occur in two periods.
  container.SetIsStamem(std::any_of(records.begin(), records.end(), [&row](const auto& record) {
    return record._listId == row._listId && record._periodId == row._periodId;
  }));
}

}  // namespace

void MyStaMemListDataManager::Setup(const ResponseData& state, const CostumeLookup& owned) {
  for (const Container& container : _containerList) SetFlags(*container, state, owned);
}

// Refreshes one candidate after its record changed; a pair that is not in the list is ignored.
void MyStaMemListDataManager::SetupOne(const ResponseData& state, int32_t period_id,
                                       int32_t list_id, const CostumeLookup& owned) {
  if (Container container = GetContainer(period_id, list_id)) SetFlags(*container, state, owned);
}

// Hands out the shared container itself, so holders see later flag changes without asking again.
Container MyStaMemListDataManager::GetContainer(int32_t period_id, int32_t list_id) const {
  const int32_t index = _indexManager.GetIndex(period_id, list_id);
  return index < 0 ? nullptr : _containerList[static_cast<size_t>(index)];
}

std::vector<Container> MyStaMemListDataManager::GetContainerListByUnitId(int32_t unit_id) const {
  std::vector<Container> list;
  for (int32_t index : _indexManager.GetIndexListByUnitId(unit_id))
    list.push_back(_containerList[static_cast<size_t>(index)]);
  return list;
}

// --- the visit ------------------------------------------------------------------------------

void DataManager::Init(std::string_view reply, const CostumeLookup& owned) {
  // Old data is replaced, not merged. Containers handed out earlier survive through their shared
  // pointers but no longer receive flag updates.
  _responseData = ResponseData();
  _responseData.Init(reply);
  _myStaMemUnitDataMManager = MyStaMemUnitDataMManager();
  _myStaMemUnitDataMManager.Init();
  _myStaMemListDataManager = MyStaMemListDataManager();
  _myStaMemListDataManager.Init(_responseData._periodIdList);
  _myStaMemListDataManager.Setup(_responseData, owned);
}

// Keeps the same order as the loading variant: reply, units, candidates, flags. A change to one
// sequence belongs in both.
void DataManager::Init(std::string_view reply, const Dict& unit_table, const Dict& list_table,
                       const CostumeLookup& owned) {
  _responseData = ResponseData();
  _responseData.Init(reply);
  _myStaMemUnitDataMManager = MyStaMemUnitDataMManager();
  _myStaMemUnitDataMManager.SetTable(unit_table);
  _myStaMemListDataManager = MyStaMemListDataManager();
  _myStaMemListDataManager.SetTable(list_table, _responseData._periodIdList);
  _myStaMemListDataManager.Setup(_responseData, owned);
}

DateTime Utility::OpenTime(const MyStaMemUnitDataM& unit, const ResponseData& state) {
  // Open date 1 is the start time itself, and 3 is two days later.
  return state._startTime.Add(TimeSpan(TimeSpan::TicksPerDay * (unit._openDate - 1)));
}

}  // namespace MyStaMem
