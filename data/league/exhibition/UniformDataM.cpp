/*
 * Reads a uniform's master row and tells whether its unlock period is running. The empty date,
 * used as the default for both times, is what IsOpenTime later recognises as no start date.
 */
#include "data/league/exhibition/UniformDataM.h"

#include "foundation/time/TimeManager.h"
#include "net/codec/CastMethod.h"

void UniformDataM::SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status) {
  _uniform_color_type_id = static_cast<UNIFORM_COLOR_TYPE>(
      CastMethod::GetInt(meta_obj, "uniform_color_type_id", 0, status));
  PITCH_CAST_FIELDS(GetText, meta_obj, status, _name, _info_text);
  PITCH_CAST_FIELDS(GetInt, meta_obj, status, _img_item_id, _unlock_type);
  _param_str = CastMethod::GetText(meta_obj, "param_str", "", status);
  _start_time =
      CastMethod::GetDate2(meta_obj, "start_time", TimeManager::GetEmptyDateTimeValue(), status);
  _end_time =
      CastMethod::GetDate2(meta_obj, "end_time", TimeManager::GetEmptyDateTimeValue(), status);
  _lock_msg = CastMethod::GetText(meta_obj, "lock_msg", "", status);
}

bool UniformDataM::IsOpenTime() const {
  // A uniform of unlock type NONE gives false even with a period set. Only the start is tested for
  // the empty date; the end goes to IsPeriod as read.
  if (_unlock_type == static_cast<int32_t>(UNLOCK_TYPE::NONE) ||
      TimeManager::IsEmptyDateTimeValue(_start_time)) {
    return false;
  }
  return TimeManager::IsPeriod(_start_time, _end_time);
}
