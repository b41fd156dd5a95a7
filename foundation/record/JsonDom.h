// The per-thread JSON parser entry shared by foundation/'s JSON readers (internal).

#pragma once

// Internal to foundation/ .cpp files: the per-thread simdjson DOM parser shared by the readers.

#include <optional>
#include <string>
#include <string_view>

#include <simdjson.h>

namespace Json::detail {

// The document root, valid until the next call on the same thread. A document whose tree
// would pass its DecodeBudget is refused like malformed text.
std::optional<simdjson::dom::element> ParseDom(std::string_view text, std::string* error);

}  // namespace Json::detail
