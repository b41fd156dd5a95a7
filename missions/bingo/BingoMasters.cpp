/*
 * Reads the five bingo master tables into flat lists, joins their rows into a tree and picks the
 * periods open at a given moment. Link hangs goal types on cells, and lines and cells on cards;
 * OpenPeriods hangs the cards on the periods it returns. Both are const yet write into the rows,
 * because the lists hold shared pointers to them. OpenPeriods also replaces the end text of
 * beginner periods, so it needs a freshly loaded set for each user and each new evaluation.
 */
#include "missions/bingo/BingoMasters.h"

#include "engine/io/Log.h"
#include "foundation/time/TimeManager.h"
#include "missions/MissionMasterRows.h"
#include "missions/challenge/ChallengeMasters.h"
#include "net/codec/CastMethod.h"
#include "net/device/CrashReport.h"

namespace Bingo {

namespace {

// BeginnerEnd cuts this format at 11 characters, the ten of the date and the space after it, so
// the date part must keep its width.
constexpr const char* kDateFormat = "yyyy-MM-dd HH:mm:ss";

template <class Row>
std::vector<std::shared_ptr<Row>> LoadTable(const char* note) {
  // A table that does not load gives an empty list, so callers cannot tell it from a table without
  // rows.
  const auto table = Challenge::LoadMissionMaster(Row::FILE_NAME);
  return table ? ReadBingoTable<Row>(*table, note) : std::vector<std::shared_ptr<Row>>{};
}

// An empty text is the least time; none for a text that is no date.
std::optional<DateTime> ReadDate(const std::string& text) {
  // An empty start therefore means "open since ever", while an empty end closes the period for
  // good, as no present time is at or before the least one.
  if (text.empty()) return DateTime::MinValue();
  return TimeManager::TryString2DateTime(text);
}

}  // namespace

template <class Row>
std::vector<std::shared_ptr<Row>> ReadBingoTable(const Dict& table, const char* note) {
  // Rows taken before a failing one stay in the list and are returned, so a damaged table still
  // yields its readable beginning.
  std::vector<std::shared_ptr<Row>> rows;
  Missions::ReadMasterRows(
      table, &Row::SetData_fromMetaObj,
      [&rows](std::shared_ptr<Row> row) { rows.push_back(std::move(row)); },
      [note](const std::string& key, const std::string& why) {
        engine::LogError(std::string("Bingo: ") + note + " row " + key + ": " + why);
        CrashReport::AddTyousaMsg(note);
        CrashReport::ReportLocalLogicalError("ReadBingoTable", why);
      });
  return rows;
}

// The template's body lives in this source file, so a row type used from another file needs its
// own instantiation here, or the program does not link.
template std::vector<std::shared_ptr<BingoPeriodDataM>> ReadBingoTable(const Dict&, const char*);
template std::vector<std::shared_ptr<BingoDataM>> ReadBingoTable(const Dict&, const char*);
template std::vector<std::shared_ptr<BingoLineDataM>> ReadBingoTable(const Dict&, const char*);
template std::vector<std::shared_ptr<BingoUnitDataM>> ReadBingoTable(const Dict&, const char*);
template std::vector<std::shared_ptr<BingoUnitTypeDataM>> ReadBingoTable(const Dict&, const char*);

// --- rows -----------------------------------------------------------------------------------

void BingoCardRow::ReadCardRow(const Dict& row, ReadStatus& status) {
  PITCH_CAST_FIELDS(GetInt, row, status, _period_id, _bingo_id);
  _reward_data = CastMethod::GetString(row, "reward_data", "", status);
}

void BingoPeriodDataM::SetData_fromMetaObj(const Dict& row, ReadStatus& status) {
  PITCH_CAST_FIELDS(GetInt, row, status, _period_id, _reset_period_type, _beginner_flg,
                    _beginner_date);
  PITCH_CAST_FIELDS(GetString, row, status, _start_date, _end_date, _name, _icon_img_path,
                    _icon_select_img_path);
}

void BingoDataM::SetData_fromMetaObj(const Dict& row, ReadStatus& status) {
  ReadCardRow(row, status);
}

void BingoLineDataM::SetData_fromMetaObj(const Dict& row, ReadStatus& status) {
  ReadCardRow(row, status);
  _line_id = CastMethod::GetInt(row, "line_id", 0, status);
}

void BingoUnitDataM::SetData_fromMetaObj(const Dict& row, ReadStatus& status) {
  ReadCardRow(row, status);
  PITCH_CAST_FIELDS(GetInt, row, status, _unit_id, _unit_type_id, _inheritance_id, _clear_value);
}

void BingoUnitTypeDataM::SetData_fromMetaObj(const Dict& row, ReadStatus& status) {
  _unit_type_id = CastMethod::GetInt(row, "unit_type_id", 0, status);
  ReadGoalTypeTexts(row, status);
}

// --- loaders --------------------------------------------------------------------------------

std::vector<std::shared_ptr<BingoPeriodDataM>>
BingoPeriodDataM::LoadGetBingoPeriodDataMList_fromFile() {
  return LoadTable<BingoPeriodDataM>("bingo_period_data_m.dat");
}

std::vector<std::shared_ptr<BingoDataM>> BingoDataM::LoadGetBingoDataMList_fromFile() {
  return LoadTable<BingoDataM>("bingo_data_m.dat");
}

std::vector<std::shared_ptr<BingoLineDataM>> BingoLineDataM::LoadGetBingoLineDataMList_fromFile() {
  return LoadTable<BingoLineDataM>("bingo_line_data_m.dat");
}

std::vector<std::shared_ptr<BingoUnitDataM>> BingoUnitDataM::LoadGetBingoUnitDataMList_fromFile() {
  return LoadTable<BingoUnitDataM>("bingo_unit_data_m.dat");
}

std::vector<std::shared_ptr<BingoUnitTypeDataM>>
BingoUnitTypeDataM::LoadGetBingoUnitTypeDataMList_fromFile() {
  return LoadTable<BingoUnitTypeDataM>("bingo_unit_type_data_m.dat");
}

BingoMasters BingoMasters::LoadAll() {
  // The lists come back unjoined: until Link runs, cells have a null goal type and cards have no
  // lines or cells.
  BingoMasters masters;
  masters.periods = BingoPeriodDataM::LoadGetBingoPeriodDataMList_fromFile();
  masters.cards = BingoDataM::LoadGetBingoDataMList_fromFile();
  masters.lines = BingoLineDataM::LoadGetBingoLineDataMList_fromFile();
  masters.units = BingoUnitDataM::LoadGetBingoUnitDataMList_fromFile();
  masters.types = BingoUnitTypeDataM::LoadGetBingoUnitTypeDataMList_fromFile();
  return masters;
}

// --- linking and periods --------------------------------------------------------------------

void BingoMasters::Link() const {
  // The inner loop runs on after a match, which is what lets a later type row win. A cell whose
  // type id matches no row keeps its null pointer.
  for (const auto& unit : units)
    for (const auto& type : types)
      if (type->_unit_type_id == unit->_unit_type_id) unit->_bingo_unit_type_data_m = type;
  // Rows match on period id and card id together, so a card id may recur in another period. Add
  // refuses a repeated line or cell id, so here the first row wins, unlike the goal types above.
  for (const auto& card : cards) {
    for (const auto& line : lines)
      if (line->IsOfCard(*card))
        card->_bingo_line_data_m_dic.Add(line->_line_id, line);
    for (const auto& unit : units)
      if (unit->IsOfCard(*card))
        card->_bingo_unit_data_m_dic.Add(unit->_unit_id, unit);
  }
}

bool IsInPeriod(DateTime start, DateTime end, DateTime time) {
  return start <= time && time <= end;
}

std::optional<std::string> BeginnerEnd(const std::string& user_create_time, int32_t days,
                                       const std::string& master_end) {
  const auto created = TimeManager::TryString2DateTime2(user_create_time);
  if (!created) return std::nullopt;
  const auto end_day = created->TryAdd(TimeSpan(TimeSpan::TicksPerDay * days));
  if (!end_day) return std::nullopt;
  // With a creation time of "2024-03-30 15:20:00", 7 days and a master end of "2024-12-31
  // 23:59:59", the day part is "2024-04-06 " and the result "2024-04-06 23:59:59". A master end of
  // 11 characters or fewer adds no time of day.
  const std::string day = end_day->Format(kDateFormat).substr(0, 11);
  return day + (master_end.size() > 11 ? master_end.substr(11) : std::string());
}

std::vector<std::shared_ptr<BingoPeriodDataM>> BingoMasters::OpenPeriods(
    DateTime now, const std::string& user_create_time) const {
  std::vector<std::shared_ptr<BingoPeriodDataM>> open;
  for (const auto& period : periods) {
    const auto start = ReadDate(period->_start_date);
    auto end = ReadDate(period->_end_date);
    if (!start || !end) {
      engine::LogError("Bingo: period " + std::to_string(period->_period_id) +
                       " has no readable window");
      continue;
    }
    if (period->_beginner_flg == 1) {
      // The master window is tested before the end is replaced, so a beginner period closes at the
      // master end or the user's own end, whichever comes first.
      if (!IsInPeriod(*start, *end, now)) continue;
      const auto own = BeginnerEnd(user_create_time, period->_beginner_date, period->_end_date);
      if (!own) {
        engine::LogError("Bingo: user_create_time \"" + user_create_time + "\" is no time");
        continue;
      }
      // Written into the shared row, so whoever reads the period later sees the user's end; the
      // master's end is gone from this loaded set.
      period->_end_date = *own;
      end = ReadDate(*own);
      if (!end) continue;
    }
    if (!IsInPeriod(*start, *end, now)) continue;
    // Cards are attached to open periods only, in table order. A period without cards is still
    // returned.
    for (const auto& card : cards)
      if (card->_period_id == period->_period_id)
        period->_bingo_data_m_dic.Add(card->_bingo_id, card);
    open.push_back(period);
  }
  return open;
}

}  // namespace Bingo
