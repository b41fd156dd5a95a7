#pragma once

// The two kinds of line rows before they become line records: a line of a heroine's block in
// the packed line file, and a row of the navigator's line master with its period.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "data/line/SerifData.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

// A heroine's line: one group of equal weight, waiting 2000 ms, lips moving.
struct CharaSerifDataM : GameLib::SerifMasterRow {
  CharaSerifDataM() {
    _rate = 1;
    _wait_time = 2000;
    _mouth_anim = 1;
    _open_flg = 1;
  }
  // The nine TAB-separated fields of a block line: number, face, blush, conditions, place,
  // text, action, voice, special flag. The id is the heroine id's digits followed by the
  // number padded to four; fewer fields, a number that does not read or an id beyond 32 bits
  // fail `status`.
  static CharaSerifDataM FromLine(int32_t chara_id, std::string_view name, std::string_view line,
                                  ReadStatus& status);

  int32_t _special_flg = 0;
};

// A row of "db/navi_serif_data_m.dat".
struct NaviSerifDataM : GameLib::SerifMasterRow {
  static constexpr const char* FILE_PATH = "db/navi_serif_data_m.dat";

  // The columns of the row; an empty start is the earliest date, an empty end the latest.
  void SetData_fromMetaObj(const Dict& row, ReadStatus& status);
  // Every row of the installed master; empty when it is missing or does not read (reported),
  // the rows read so far when a row fails (reported).
  static std::vector<NaviSerifDataM> LoadGetDataMList_fromFile();

  bool IsStart(DateTime time) const { return StartTime() <= time; }
  bool IsEnd(DateTime time) const { return EndTime() <= time; }
  bool IsInPeriod(DateTime time) const { return StartTime() <= time && time <= EndTime(); }
  DateTime StartTime() const { return _start_time.value_or(DateTime::MinValue()); }
  DateTime EndTime() const { return _end_time.value_or(DateTime::MaxValue()); }
};
