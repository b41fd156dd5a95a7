#pragma once

#include <cstdint>

namespace Manage {

// The facility type used everywhere in the club: also the position of a facility in the
// record's list and the key of its staff slots.
class StdManage {
 public:
  enum Type : int32_t { NONE = -1, COMPANY = 0, STADIUM = 1, CLUBHOUSE = 2 };
  static constexpr int32_t FACILITY_NUM = 3;
  static constexpr bool IsFacility(int32_t type) { return type >= COMPANY && type <= CLUBHOUSE; }
  // The member's name, as the analytics report it; "NONE" for any other number.
  static const char* TypeName(int32_t type);
};

}  // namespace Manage
