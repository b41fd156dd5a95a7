// One row of the title display master "db/title_display_data_m.dat": a seasonal title package.
#pragma once

// The package path is "title/" + name. Periods include both ends; a missing date reads as the
// first moment of year 1, so a row without an end is never in its period and one without a
// start has always started.

#include <cstdint>
#include <string>

#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"

class TitleDisplayDataM {
 public:
  void SetData_fromMetaObj(const Dict& row);
  const std::string& GetName() const { return _name; }
  const std::string& GetVersion() const { return _version; }
  bool IsPeriod(const DateTime& time) const { return _start <= time && time <= _end; }
  bool IsStarted(const DateTime& time) const { return _start <= time; }
  const DateTime& GetEndTime() const { return _end; }

  int32_t _id = 0;
  std::string _name;
  std::string _version;
  std::string _start_time;
  std::string _end_time;

 private:
  DateTime _start = DateTime::MinValue();
  DateTime _end = DateTime::MinValue();
};
