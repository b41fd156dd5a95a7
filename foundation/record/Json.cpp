// JSON in and out for records: the per-thread parser with its budget check, the tree-to-Value
// walk, and the writer with escaping and real formatting.

#include "foundation/record/Json.h"

#include <cmath>
#include <cstdio>

#include "foundation/record/DecodeBudget.h"
#include "foundation/record/JsonDom.h"
#include "foundation/record/NumberText.h"

namespace Json {

namespace detail {

std::optional<simdjson::dom::element> ParseDom(std::string_view text, std::string* error,
                                               std::size_t readable) {
  // One parser per thread: readers also run on the master-data loading thread.
  thread_local simdjson::dom::parser parser;
  simdjson::dom::element root;
  // A copy of a large master text costs a pass and its page faults.
  const bool padded = readable >= text.size() + simdjson::SIMDJSON_PADDING;
  const auto code = parser.parse(text.data(), text.size(), !padded).get(root);
  if (code != simdjson::SUCCESS) {
    if (error) *error = std::string("JSON: ") + simdjson::error_message(code);
    return std::nullopt;
  }
  // The tape holds one or two words per item (numbers and containers take two), so its length
  // prices the tree before any of it is built; texts cost at most the input once more.
  const std::size_t words = parser.doc.tape[0] & simdjson::internal::JSON_VALUE_MASK;
  DecodeBudget budget(text.size());
  if (!budget.Take(words * (DecodeBudget::kItemBytes / 2) + text.size())) {
    if (error) *error = "JSON: " + budget.Reason();
    return std::nullopt;
  }
  return root;
}

}  // namespace detail

namespace {

const Dict* LastDict(const Dict& dict) {
  return dict.empty() ? nullptr : dict.EntryAt(dict.size() - 1).second.TryGetDict();
}

void AppendQuoted(std::string_view text, std::string& out) {
  out.push_back('"');
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(c);
    } else if (static_cast<unsigned char>(c) < 0x20) {
      // Raw control characters make the text unreadable to strict JSON readers.
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
      out += buf;
    } else {
      out.push_back(c);
    }
  }
  out.push_back('"');
}

template <class Real>
void AppendReal(Real v, std::string& out) {
  if (!std::isfinite(v)) {
    out += "null";
  } else if constexpr (sizeof(Real) == sizeof(float)) {
    out += NumberText::FormatFloat(v);
  } else {
    out += NumberText::FormatDouble(v);
  }
}

}  // namespace

Value detail::FromDom(simdjson::dom::element element) {
  RecordBlock block;
  return FromDom(element, block);
}

Value detail::FromDom(simdjson::dom::element element, RecordBlock& block, const Dict* sibling) {
  using simdjson::dom::element_type;
  switch (element.type()) {
    case element_type::OBJECT: {
      const simdjson::dom::object object = element.get_object().value_unsafe();
      Dict dict;
      dict.Reserve(object.size(), block);
      // Members under the sibling's keys, in its order, share its key list; the value under
      // such a key takes the sibling's value under it as its own sibling.
      bool same_keys = sibling != nullptr;
      // Key and element straight from the iterator: copying its pair whole stalls.
      for (auto it = object.begin(), end = object.end(); it != end; ++it) {
        const std::string_view key = it.key();
        const std::size_t position = dict.size();
        if (same_keys && position < sibling->size() &&
            Dict::SameKey(sibling->EntryAt(position).first, key)) {
          const Dict* like = sibling->EntryAt(position).second.TryGetDict();
          dict.AppendNewLike(*sibling, position,
                             FromDom(it.value(), block, like ? like : LastDict(dict)));
        } else {
          same_keys = false;
          dict.AppendNew(key, FromDom(it.value(), block, LastDict(dict)));
        }
      }
      dict.MergeRepeatedKeys(sibling);
      return Value(block, std::move(dict));
    }
    case element_type::ARRAY: {
      const simdjson::dom::array array = element.get_array().value_unsafe();
      List list;
      list.reserve(array.size());
      for (const auto item : array) {
        list.emplace_back(FromDom(item, block, list.empty() ? nullptr : list.back().TryGetDict()));
      }
      return list;
    }
    default:
      return ScalarFromDom(element, block);
  }
  return Value();
}

std::optional<Value> Parse(std::string_view text, std::string* error) {
  return ParseReadable(text, 0, error);
}

std::optional<Value> ParseReadable(std::string_view text, std::size_t readable,
                                   std::string* error) {
  auto root = detail::ParseDom(text, error, readable);
  if (!root) return std::nullopt;
  return detail::FromDom(*root);
}

void AppendTo(const Value& value, std::string& out, BoolText bools) {
  switch (value.type()) {
    case Value::Type::Null:
      out += "null";
      return;
    case Value::Type::Bool:
      if (bools == BoolText::Literals) {
        out += *value.TryGetBool() ? "true" : "false";
      } else {
        out += *value.TryGetBool() ? "True" : "False";
      }
      return;
    case Value::Type::Int32:
    case Value::Type::UInt32:
    case Value::Type::Int64:
    case Value::Type::UInt64:
      out += value.ToText();
      return;
    case Value::Type::Float:
      AppendReal(*value.TryGetFloat(), out);
      return;
    case Value::Type::Double:
      AppendReal(*value.TryGetDouble(), out);
      return;
    case Value::Type::Text:
      AppendQuoted(*value.TryGetText(), out);
      return;
    case Value::Type::Bytes: {
      out.push_back('[');
      bool first = true;
      for (const auto byte : *value.TryGetBytes()) {
        if (!first) out.push_back(',');
        first = false;
        out += std::to_string(byte);
      }
      out.push_back(']');
      return;
    }
    case Value::Type::Dict: {
      out.push_back('{');
      bool first = true;
      for (const auto& [key, item] : *value.TryGetDict()) {
        if (!first) out.push_back(',');
        first = false;
        AppendQuoted(key, out);
        out.push_back(':');
        AppendTo(item, out, bools);
      }
      out.push_back('}');
      return;
    }
    case Value::Type::List: {
      out.push_back('[');
      bool first = true;
      for (const auto& item : *value.TryGetList()) {
        if (!first) out.push_back(',');
        first = false;
        AppendTo(item, out, bools);
      }
      out.push_back(']');
      return;
    }
  }
}

std::string Write(const Value& value, BoolText bools) {
  std::string out;
  AppendTo(value, out, bools);
  return out;
}

}  // namespace Json
