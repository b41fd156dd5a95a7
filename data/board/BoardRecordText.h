#pragma once

// The pieces of the board records' list fields: entries joined by "|", each a few decimal
// integers joined by ",".

#include <cstdint>
#include <string_view>
#include <vector>

#include "net/codec/ReadStatus.h"

namespace LumenBoard::BoardRecordText {

// The non-empty "|" pieces, each read as at least `count` integers (extra parts are ignored).
// A short piece or a part that is no integer fails `status` and ends the list there.
std::vector<std::vector<int64_t>> IntPieces(std::string_view text, std::size_t count,
                                            ReadStatus& status);

}  // namespace LumenBoard::BoardRecordText
