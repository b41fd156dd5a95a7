#pragma once

// The bingo masters of the install folder: periods, the cards of a period, each card's line
// rewards and cells, and the goal types that give a cell its texts and jumps. Read afresh for
// every bingo state, linked into one tree, and narrowed to the periods open now.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"
#include "missions/MissionMasterRows.h"
#include "net/codec/ReadStatus.h"

namespace Bingo {

// Rows by id in the order they were added; a second row under one id is refused.
template <class Row>
class RowsById {
 public:
  bool Add(int32_t id, std::shared_ptr<Row> row) {
    if (Get(id)) return false;
    _rows.emplace_back(id, std::move(row));
    return true;
  }
  std::shared_ptr<Row> Get(int32_t id) const {
    for (const auto& [key, row] : _rows)
      if (key == id) return row;
    return nullptr;
  }
  size_t size() const { return _rows.size(); }
  bool empty() const { return _rows.empty(); }
  auto begin() const { return _rows.begin(); }
  auto end() const { return _rows.end(); }

 private:
  std::vector<std::pair<int32_t, std::shared_ptr<Row>>> _rows;
};

// What the card's rows (the card, its lines and its cells) share: the card they belong to and
// their reward text.
class BingoCardRow {
 public:
  bool IsOfCard(const BingoCardRow& card) const {
    return _period_id == card._period_id && _bingo_id == card._bingo_id;
  }

  int32_t _period_id = 0;
  int32_t _bingo_id = 0;
  std::string _reward_data;

 protected:
  // "period_id", "bingo_id" (0 when missing) and "reward_data" ("" when missing).
  void ReadCardRow(const Dict& row, ReadStatus& status);
};

class BingoUnitTypeDataM : public Missions::GoalTypeTexts {
 public:
  static constexpr const char* FILE_NAME = "db/bingo_unit_type_data_m.dat";
  static std::vector<std::shared_ptr<BingoUnitTypeDataM>> LoadGetBingoUnitTypeDataMList_fromFile();
  void SetData_fromMetaObj(const Dict& row, ReadStatus& status);

  int32_t _unit_type_id = 0;
};

class BingoUnitDataM : public BingoCardRow {
 public:
  static constexpr const char* FILE_NAME = "db/bingo_unit_data_m.dat";
  static std::vector<std::shared_ptr<BingoUnitDataM>> LoadGetBingoUnitDataMList_fromFile();
  void SetData_fromMetaObj(const Dict& row, ReadStatus& status);

  int32_t _unit_id = 0;
  int32_t _unit_type_id = 0;
  int32_t _inheritance_id = 0;
  int32_t _clear_value = 0;
  std::shared_ptr<BingoUnitTypeDataM> _bingo_unit_type_data_m;
};

class BingoLineDataM : public BingoCardRow {
 public:
  static constexpr const char* FILE_NAME = "db/bingo_line_data_m.dat";
  static std::vector<std::shared_ptr<BingoLineDataM>> LoadGetBingoLineDataMList_fromFile();
  void SetData_fromMetaObj(const Dict& row, ReadStatus& status);

  int32_t _line_id = 0;
};

class BingoDataM : public BingoCardRow {
 public:
  static constexpr const char* FILE_NAME = "db/bingo_data_m.dat";
  static std::vector<std::shared_ptr<BingoDataM>> LoadGetBingoDataMList_fromFile();
  void SetData_fromMetaObj(const Dict& row, ReadStatus& status);

  RowsById<BingoLineDataM> _bingo_line_data_m_dic;
  RowsById<BingoUnitDataM> _bingo_unit_data_m_dic;
};

class BingoPeriodDataM {
 public:
  enum class eResetType : int32_t { None = 0, Weekly = 1 };
  static constexpr const char* FILE_NAME = "db/bingo_period_data_m.dat";
  static std::vector<std::shared_ptr<BingoPeriodDataM>> LoadGetBingoPeriodDataMList_fromFile();
  void SetData_fromMetaObj(const Dict& row, ReadStatus& status);

  int32_t _period_id = 0;
  int32_t _reset_period_type = 0;
  int32_t _beginner_flg = 0;
  int32_t _beginner_date = 0;
  std::string _start_date;
  std::string _end_date;
  std::string _name;
  std::string _icon_img_path;
  std::string _icon_select_img_path;
  RowsById<BingoDataM> _bingo_data_m_dic;
};

// The rows of one master table in table order; a row that does not read ends the table there
// (reported to the crash report under `note`).
template <class Row>
std::vector<std::shared_ptr<Row>> ReadBingoTable(const Dict& table, const char* note);

// All five tables, as read from the install folder.
struct BingoMasters {
  std::vector<std::shared_ptr<BingoPeriodDataM>> periods;
  std::vector<std::shared_ptr<BingoDataM>> cards;
  std::vector<std::shared_ptr<BingoLineDataM>> lines;
  std::vector<std::shared_ptr<BingoUnitDataM>> units;
  std::vector<std::shared_ptr<BingoUnitTypeDataM>> types;

  static BingoMasters LoadAll();
  // Cells to their goal types (the last row of an id wins), lines and cells to their cards.
  void Link() const;
  // The periods open at `now`, in table order, each holding its cards. A beginner period's end
  // is rewritten to the user's own end, counted from `user_create_time`.
  std::vector<std::shared_ptr<BingoPeriodDataM>> OpenPeriods(
      DateTime now, const std::string& user_create_time) const;
};

// Both ends included.
bool IsInPeriod(DateTime start, DateTime end, DateTime time);

// A beginner period's own end: the creation day plus `days`, at the master end's time of day.
// None when either time does not read.
std::optional<std::string> BeginnerEnd(const std::string& user_create_time, int32_t days,
                                       const std::string& master_end);

}  // namespace Bingo
