#pragma once

// One board header: a row of "db/lmboard_header3_data_m.dat". Heroine boards and league event
// boards share it; the board list sorts by it, the board scene shows it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"

namespace LumenBoard {

struct LMBMasterData {
  enum class BOARD_TYPE : int32_t { Chara = 0, EVENT = 1 };
  static constexpr int32_t GENERAL_SPECIAL_ITEM_ID = 23;
  // An end date in this year or later means the board has no time limit.
  static constexpr int32_t UNLIMITED_YEAR = 2031;

  LMBMasterData() = default;
  // The few values the sorted list reads.
  LMBMasterData(DateTime start, int32_t chara_id, int32_t node_num)
      : _startTime(start), _charaId(chara_id), _nodeNum(node_num) {}
  // A required column that is absent or does not read fails `status`; the fields read before
  // it stay set.
  LMBMasterData(const Dict& row, ReadStatus& status);

  // Event boards are stored under this heroine id.
  static int32_t GetEventCharaId(int32_t a_event_id) { return a_event_id % 10000 + 90000; }
  bool IsEventBoard() const { return _boardType == static_cast<int32_t>(BOARD_TYPE::EVENT); }

  DateTime _startTime;
  int32_t _charaId = 0;
  int32_t _nodeNum = 0;
  std::string _title;
  std::optional<std::string> _lecture;
  int32_t _boardNumber = 0;
  int32_t _pose = 0;
  int32_t _costume = 0;
  bool _isLimit = false;
  DateTime _endTime;
  DateTime _endDrawListTime;
  int32_t _specialItemId = 0;
  int32_t _specialItemId_2 = GENERAL_SPECIAL_ITEM_ID;
  int32_t _bgId = 0;
  int32_t _boardType = 0;
  int32_t _pointId = 0;
  std::vector<std::string> _scenarioIdList;
  std::vector<int32_t> _charaIconIds;
  int32_t _specialItemNum = 0;
};

}  // namespace LumenBoard
