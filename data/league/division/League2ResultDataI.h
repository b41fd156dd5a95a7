#pragma once

#include <cstdint>

// The result of one league match, as the played-match records and the result scene give it.
class League2ResultDataI {
 public:
  enum class RESULT : int32_t { NONE = -1, LOSE = 0, WIN = 1, DRAW = 2, PK_LOSE = 3, PK_WIN = 4 };
};
