#pragma once

// A position-aptitude type of "db/type_revision_data_m.dat": the aptitude level of a type of
// heroine at each of the ten field positions "position1" (RFW) .. "position10" (GK).

#include <tsl/ordered_map.h>

#include <cstdint>
#include <string>

#include "data/chara/StdChara.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

class ProperPositionType {
 public:
  static constexpr const char* FILE_PATH = "db/type_revision_data_m.dat";

  ProperPositionType() = default;
  // "type_revision_id" and "comment"; every other key a position with its 32-bit integer
  // level (another value fails `status`).
  ProperPositionType(const Dict& row, ReadStatus& status);

  // A position of the line at level 1 or more; false for NONE and other values.
  bool IsFavoritePosition(StdChara::POSITION position) const;
  // The first line, FW, MF, DF, GK, with a position above level 0; NONE when none.
  StdChara::POSITION GetFavoritePosition() const;
  // The level at a position key; 0 (logged) when the row lacks it.
  int32_t ProperAt(const std::string& position) const;

  int32_t _type_revision_id = 0;
  std::string _comment;
  tsl::ordered_map<std::string, int32_t> _proper;
};
