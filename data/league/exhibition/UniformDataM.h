#pragma once

// A uniform the uniform setting dialog offers ("db/uniform_data_m.dat", optional).

#include <cstdint>
#include <string>

#include "data/user/UserDataRecords.h"
#include "foundation/record/CompactText.h"
#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"

class UniformDataM {
 public:
  static constexpr const char* kTableName = "UniformDataM";
  enum class UNLOCK_TYPE : int32_t { NONE = 0 };

  // Absent or null keys keep the defaults (the dates the empty date); a number or date that
  // does not read fails `status`.
  void SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status);
  // Locked uniforms with a start date: whether the game clock lies in their period, both ends
  // included. False for the others.
  bool IsOpenTime() const;

  UNIFORM_COLOR_TYPE GetUniformColorType() const { return _uniform_color_type_id; }
  const CompactText& GetName() const { return _name; }
  const CompactText& GetInfoText() const { return _info_text; }
  int32_t GetUnlockType() const { return _unlock_type; }
  const CompactText& GetParamStr() const { return _param_str; }
  DateTime GetStartTime() const { return _start_time; }
  DateTime GetEndTime() const { return _end_time; }
  const CompactText& GetLockMsg() const { return _lock_msg; }
  int32_t GetImgItemId() const { return _img_item_id; }

  UNIFORM_COLOR_TYPE _uniform_color_type_id = UNIFORM_COLOR_TYPE::TYPE_0;
  CompactText _name;
  CompactText _info_text;
  int32_t _img_item_id = 0;
  int32_t _unlock_type = 0;
  CompactText _param_str;
  DateTime _start_time;
  DateTime _end_time;
  CompactText _lock_msg;
};
