// The per-thread JSON parser entry shared by foundation/'s JSON readers (internal).

#pragma once

// Internal to foundation/ .cpp files: the per-thread simdjson DOM parser shared by the readers.

#include <optional>
#include <string>
#include <string_view>

#include <simdjson.h>

namespace Json::detail {

// The document root, valid until the next call on the same thread. A document whose tree
// would pass its DecodeBudget is refused like malformed text. `readable`: how many bytes from
// text.data() may be read (a string's capacity); when that covers the parser's padding the
// text is parsed where it lies, else it is first copied to a padded buffer.
std::optional<simdjson::dom::element> ParseDom(std::string_view text, std::string* error,
                                               std::size_t readable = 0);

}  // namespace Json::detail
