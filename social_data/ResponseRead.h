// Reads of the nested parts of game-server answers shared by the social records.
#pragma once

// Cells go through data/'s MasterRowRead (required with no default, texts converted). An
// "object of records" is a dictionary whose keys carry no meaning and whose values, in order,
// are records.

#include <functional>
#include <string_view>

#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace SocialRead {

// The dictionary under the key; null (status failed) when the key is missing or holds another
// kind of value.
const Dict* RequiredDict(const Dict& parent, std::string_view key, ReadStatus& status);

// Runs `read` on each value of the dictionary under `key`, in order, while the status holds;
// a value that is not a record fails the status.
void ForEachRecord(const Dict& parent, std::string_view key,
                   const std::function<void(const Dict& record, ReadStatus& status)>& read,
                   ReadStatus& status);

}  // namespace SocialRead
