#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/time/DateTime.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace GameLib {

// What a line-master row and the line made of it hold alike: ids, face, choice weights and
// the wait.
struct SerifBasics {
  int32_t _serif_id = 0;
  int32_t _chara_id = 0;
  int32_t _face = 0;
  int32_t _dere_flg = 0;
  int32_t _priority = 0;
  int32_t _order_no = 0;
  int32_t _rate = 0;
  int32_t _wait_time = 0;
};

// The fields of a line-master row, heroine or navigator; the navigator's rows add their
// period. The line masters (read by the navigator) fill it.
struct SerifMasterRow : SerifBasics {
  std::string _conditions;
  std::string _place;
  std::string _name;
  std::string _serif;
  int32_t _mouth_anim = 0;
  int32_t _action = 0;
  int32_t _open_flg = 0;
  std::string _voice;
  std::optional<DateTime> _start_time;
  std::optional<DateTime> _end_time;
};

// One spoken line with its face, mouth animation, optional voice and period.
class SerifData : public SerifBasics {
 public:
  struct SerifVoiceData {
    SerifVoiceData() = default;
    // "id", "chara/id" (type 1 below id 5000, else 2) or "chara/type/id", empty pieces
    // dropped; another count gives zeros. A piece that is not a decimal number fails `status`.
    SerifVoiceData(std::string_view voice, ReadStatus& status);
    int32_t _charaId = 0;
    int32_t _voiceType = 0;
    int32_t _voiceId = 0;
  };
  using Condition = std::map<std::string, int32_t>;

  SerifData() = default;
  SerifData(const Value& value, ReadStatus& status) { InitMetaData(value, status); }
  // A row's fields; a place, voice or condition that is not a decimal number fails `status`.
  SerifData(const SerifMasterRow& row, ReadStatus& status);
  // Keys only when present; a value that is not a dictionary leaves the construction values.
  void InitMetaData(const Value& value, ReadStatus& status);

  // "id,param" entries joined by "|", empty pieces dropped on both levels.
  static std::vector<Condition> ParseConditions(std::string_view text, ReadStatus& status);
  // The conditions of a JSON array of objects with "id" and "param".
  static std::vector<Condition> create_val_data(std::string_view json, ReadStatus& status);
  // Now on the game clock lies within the period, both ends included.
  bool IsEffective() const;

  int32_t _place = 0;
  std::optional<std::string> _name;
  std::optional<std::string> _serif;
  bool _mouth_anim = false;
  int32_t _action = 0;
  int32_t _open_flg = 0;
  std::optional<SerifVoiceData> _serifVoiceData;
  DateTime _start_time = DateTime::MinValue();
  DateTime _end_time = DateTime::MaxValue();
  std::optional<std::string> _conditions_str;
  std::vector<Condition> _conditions_ary;
};

// The lines of one heroine or of the navigator.
class SerifDataList {
 public:
  void Add(std::shared_ptr<SerifData> line) { _serifDataList.push_back(std::move(line)); }
  // A line made from the row; false (nothing added) when the row does not read.
  bool Add(const SerifMasterRow& row, ReadStatus& status);
  void Clear() { _serifDataList.clear(); }
  std::vector<std::shared_ptr<SerifData>>& GetList() { return _serifDataList; }

  std::vector<std::shared_ptr<SerifData>> _serifDataList;
};

}  // namespace GameLib
