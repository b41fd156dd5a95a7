// The per-thread JSON parser entry shared by foundation/'s JSON readers (internal).

#pragma once

// Internal to the record readers' .cpp files (foundation/, and net/'s column tables, which build
// their rows straight from the parsed tree): the per-thread simdjson DOM parser shared by them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <simdjson.h>

#include "foundation/record/RecordBlock.h"
#include "foundation/record/Value.h"

namespace Json::detail {

// The document root, valid until the next call on the same thread. A document whose tree
// would pass its DecodeBudget is refused like malformed text. `readable`: how many bytes from
// text.data() may be read (a string's capacity); when that covers the parser's padding the
// text is parsed where it lies, else it is first copied to a padded buffer.
std::optional<simdjson::dom::element> ParseDom(std::string_view text, std::string* error,
                                               std::size_t readable = 0);

// The plain reader's value of a parsed element (Json::Parse's types), its objects and texts
// carved from `block`. `sibling`: the dictionary read just before it at its level, if any (the
// rows of a table share their keys).
Value FromDom(simdjson::dom::element element, RecordBlock& block, const Dict* sibling = nullptr);
// The same from a block of its own.
Value FromDom(simdjson::dom::element element);

// The same for an element that is no container (inline: the table readers make one per cell).
inline Value ScalarFromDom(simdjson::dom::element element, RecordBlock& block) {
  using simdjson::dom::element_type;
  switch (element.type()) {
    case element_type::INT64: {
      const std::int64_t v = element.get_int64().value_unsafe();
      if (v >= INT32_MIN && v <= INT32_MAX) return static_cast<std::int32_t>(v);
      return Value(block, v);
    }
    case element_type::UINT64:
      return Value(block, element.get_uint64().value_unsafe());
    case element_type::DOUBLE:
      return Value(block, element.get_double().value_unsafe());
    case element_type::STRING:
      return Value(block, element.get_string().value_unsafe());
    case element_type::BOOL:
      return element.get_bool().value_unsafe();
    default:
      return Value();
  }
}

}  // namespace Json::detail
