// Common's JSON readers: the number-typing rule with its fast digit paths, and one set of
// record converters run over either parsed JSON or a plain Value.

#include "foundation/common/CommonJson.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/io/Log.h"
#include "foundation/record/Json.h"
#include "foundation/record/JsonDom.h"
#include "foundation/record/NumberText.h"
#include "foundation/record/RecordBlock.h"

namespace {

enum class Kind { Null, Bool, Int, UInt, Real, String, Object, Array, Other };

Value Narrow(std::int64_t v) {
  if (v >= INT32_MIN && v <= INT32_MAX) return static_cast<std::int32_t>(v);
  return v;
}

bool IsSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// Whether `text` is decimal digits only, and their value (at most 19 digits). Eight and four
// digits at a time on little-endian machines (the first character in the lowest byte): the
// per-character loop's exit mispredicts on every value of a new length.
bool DigitRun(std::string_view text, std::uint64_t& value) {
  const char* p = text.data();
  std::size_t n = text.size();
  std::uint64_t v = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (; n >= 8; p += 8, n -= 8) {
      std::uint64_t w;
      std::memcpy(&w, p, 8);
      // Every byte 0x30..0x39: high nibble 3, and still 3 after adding 6.
      constexpr std::uint64_t kHigh = 0xF0F0F0F0F0F0F0F0ull;
      if (((w & kHigh) | (((w + 0x0606060606060606ull) & kHigh) >> 4)) != 0x3333333333333333ull) {
        return false;
      }
      w -= 0x3030303030303030ull;
      w = w * 10 + (w >> 8);  // digit pairs in bytes 0, 2, 4, 6
      constexpr std::uint64_t kPairs = 0x000000FF000000FFull;
      w = (((w & kPairs) * (100 + (1000000ull << 32))) +
           (((w >> 16) & kPairs) * (1 + (10000ull << 32)))) >>
          32;
      v = v * 100000000 + w;
    }
    if (n >= 4) {
      std::uint32_t w;
      std::memcpy(&w, p, 4);
      if (((w & 0xF0F0F0F0u) | (((w + 0x06060606u) & 0xF0F0F0F0u) >> 4)) != 0x33333333u) {
        return false;
      }
      w -= 0x30303030u;
      w = w * 10 + (w >> 8);  // digit pairs in bytes 0 and 2
      v = v * 10000 + (w & 0xFF) * 100 + ((w >> 16) & 0xFF);
      p += 4;
      n -= 4;
    }
  }
  for (; n > 0; ++p, --n) {
    const unsigned digit = static_cast<unsigned char>(*p) - '0';
    if (digit > 9) return false;
    v = v * 10 + digit;
  }
  value = v;
  return true;
}

// The number-typing rule on a text form: whether it types as an integer, and which. (A flag
// and an out value rather than an optional: its byte flag stored and read back as one word
// stalls the caller.)
bool TextInteger(std::string_view text, std::int64_t& out) {
  const std::size_t size = text.size();
  if (size == 0) return false;
  // Most master values are plain digit runs, or plainly not numbers: decide those without the
  // general parser (which also takes signs and surrounding white space).
  const unsigned first = static_cast<unsigned char>(text[0]) - '0';
  if (first <= 9) {
    if (first == 0 && size > 1) return false;  // a leading "0" keeps the text
    if (size <= 18) {
      if (std::uint64_t n; DigitRun(text, n)) {
        out = static_cast<std::int64_t>(n);
        return true;
      }
      // Past leading digits only trailing white space can still leave a number.
      if (!IsSpace(text.back())) return false;
    }
  } else if (text[0] != '-' && text[0] != '+' && !IsSpace(text[0])) {
    return false;
  }
  const auto parsed = NumberText::ParseInt64(text);
  if (parsed) out = *parsed;
  return parsed.has_value();
}

// The text form of a real with `digits` significant digits, as NumberText::FormatReal prints
// it. Its common case, a magnitude from 1e-4 below 10^digits with few decimals, is found
// directly: a decimal m / 10^k of at most `digits` digits whose nearest double is `v` is the
// rounding FormatReal makes (half a double's ulp lies far below half a unit in the last digit
// kept), the least k leaves no trailing zero, and FormatReal prints such magnitudes in fixed
// notation.
std::string TextOfReal(double v, int digits) {
  const double magnitude = std::fabs(v);
  const double limit = digits == 7 ? 1e7 : 1e15;
  if (magnitude >= 1e-4 && magnitude < limit) {
    double scale = 1;
    for (std::size_t k = 0; k <= 19; ++k, scale *= 10) {  // powers of ten exact up to 10^22
      const double m = std::nearbyint(magnitude * scale);
      if (m >= limit) break;
      if (m / scale != magnitude) continue;
      const std::string units = std::to_string(static_cast<std::int64_t>(m));
      std::string text = v < 0 ? "-" : "";
      if (k == 0) {
        text += units;
      } else if (units.size() <= k) {
        text += "0.";
        text.append(k - units.size(), '0');
        text += units;
      } else {
        text.append(units, 0, units.size() - k);
        text += '.';
        text.append(units, units.size() - k);
      }
      return text;
    }
  }
  return NumberText::FormatReal(v, digits);
}

// The number-typing rule on a real printed with `digits` significant digits: a whole real
// below 10^digits prints as exactly its integer digits, so it needs no text form.
Value TypeReal(double v, int digits, RecordBlock& block) {
  const double limit = digits == 7 ? 1e7 : 1e15;
  if (std::trunc(v) == v && std::fabs(v) < limit) return Narrow(static_cast<std::int64_t>(v));
  std::string text = TextOfReal(v, digits);
  if (std::int64_t n; TextInteger(text, n)) return Narrow(n);
  return Value(block, text);
}

// The converters walk either a simdjson element or a parsed plain Value through one of these
// two adapters, so the rules exist once.
struct DomNode {
  simdjson::dom::element e;
  Kind k;  // read from the tape once

  explicit DomNode(simdjson::dom::element element) : e(element), k(KindOf(element)) {}
  Kind kind() const { return k; }

  static Kind KindOf(simdjson::dom::element e) {
    using simdjson::dom::element_type;
    switch (e.type()) {
      case element_type::OBJECT:
        return Kind::Object;
      case element_type::ARRAY:
        return Kind::Array;
      case element_type::INT64:
        return Kind::Int;
      case element_type::UINT64:
        return Kind::UInt;
      case element_type::DOUBLE:
        return Kind::Real;
      case element_type::STRING:
        return Kind::String;
      case element_type::BOOL:
        return Kind::Bool;
      case element_type::NULL_VALUE:
        return Kind::Null;
    }
    return Kind::Other;
  }
  std::int64_t Int() const { return e.get_int64().value_unsafe(); }
  std::uint64_t UInt() const { return e.get_uint64().value_unsafe(); }
  bool Bool() const { return e.get_bool().value_unsafe(); }
  std::string_view Text() const { return e.get_string().value_unsafe(); }
  std::string RealText() const { return TextOfReal(e.get_double().value_unsafe(), 15); }
  Value TypedReal(RecordBlock& block) const {
    return TypeReal(e.get_double().value_unsafe(), 15, block);
  }
  std::string OtherText() const { return std::string(); }
  std::size_t size() const {
    return kind() == Kind::Object ? e.get_object().value_unsafe().size()
                                  : e.get_array().value_unsafe().size();
  }
  template <class F>
  void Members(F&& f) const {
    const simdjson::dom::object object = e.get_object().value_unsafe();
    // Key and element straight from the iterator: copying its pair whole stalls.
    for (auto it = object.begin(), end = object.end(); it != end; ++it)
      f(it.key(), DomNode(it.value()));
  }
  template <class F>
  void Elements(F&& f) const {
    const simdjson::dom::array array = e.get_array().value_unsafe();
    for (const auto item : array) f(DomNode(item));
  }
  // The element with its JSON type kept (scalars only).
  Value Plain() const {
    switch (kind()) {
      case Kind::Int: {
        const std::int64_t v = Int();
        if (v >= INT32_MIN && v <= INT32_MAX) return static_cast<std::int32_t>(v);
        return v;
      }
      case Kind::UInt:
        return UInt();
      case Kind::Real:
        return e.get_double().value_unsafe();
      case Kind::Bool:
        return Bool();
      case Kind::String:
        return Text();
      default:
        return Value();
    }
  }
};

struct ValueNode {
  const Value* v;

  Kind kind() const {
    switch (v->type()) {
      case Value::Type::Null:
        return Kind::Null;
      case Value::Type::Bool:
        return Kind::Bool;
      case Value::Type::Int32:
      case Value::Type::UInt32:
      case Value::Type::Int64:
        return Kind::Int;
      case Value::Type::UInt64:
        return v->TryGetInteger() ? Kind::Int : Kind::UInt;
      case Value::Type::Float:
      case Value::Type::Double:
        return Kind::Real;
      case Value::Type::Text:
        return Kind::String;
      case Value::Type::Dict:
        return Kind::Object;
      case Value::Type::List:
        return Kind::Array;
      case Value::Type::Bytes:
        return Kind::Other;
    }
    return Kind::Other;
  }
  std::int64_t Int() const { return *v->TryGetInteger(); }
  std::uint64_t UInt() const { return *v->TryGetUInt64(); }
  bool Bool() const { return *v->TryGetBool(); }
  std::string_view Text() const { return *v->TryGetText(); }
  std::string RealText() const { return v->ToText(); }  // float keeps its 7-digit form
  Value TypedReal(RecordBlock& block) const {
    if (const auto f = v->TryGetFloat()) return TypeReal(*f, 7, block);
    return TypeReal(*v->TryGetDouble(), 15, block);
  }
  std::string OtherText() const { return v->ToText(); }
  std::size_t size() const { return v->size(); }
  template <class F>
  void Members(F&& f) const {
    for (const auto& [key, item] : *v->TryGetDict()) f(std::string_view(key), ValueNode{&item});
  }
  template <class F>
  void Elements(F&& f) const {
    for (const auto& item : *v->TryGetList()) f(ValueNode{&item});
  }
  Value Plain() const { return *v; }
};

// The converted records' constant texts, held once for all their cells.
const std::string kTrueText = "True";
const std::string kFalseText = "False";

template <class N>
std::string TextForm(const N& n) {
  switch (n.kind()) {
    case Kind::Null:
      return std::string();
    case Kind::Bool:
      return n.Bool() ? "True" : "False";
    case Kind::Int:
      return std::to_string(n.Int());
    case Kind::UInt:
      return std::to_string(n.UInt());
    case Kind::Real:
      return n.RealText();
    case Kind::String:
      return std::string(n.Text());
    case Kind::Object:
      return std::string(Value::kDictText);
    case Kind::Array:
      return std::string(Value::kListText);
    case Kind::Other:
      return n.OtherText();
  }
  return std::string();
}

using Form = CommonJson::Form;

// Records are carved from `block` (the rows of a table, their entries and texts).
template <class N>
Dict IndexRecord(const N& array, Form form, RecordBlock& block);
template <class N>
Dict Record(const N& object, Form form, RecordBlock& block, const Dict* sibling = nullptr);

// The dictionary last appended to `out`, if any: the rows of a table share their keys.
const Dict* LastDict(const Dict& out) {
  return out.empty() ? nullptr : out.EntryAt(out.size() - 1).second.TryGetDict();
}

// The key a row's member has at `position` in the row before it (same table): the row shares
// that row's key list.
struct LikeKey {
  const Dict& like;
  std::size_t position;
};

template <class V>
void Put(Dict& out, std::string_view key, V&& value) {
  out.AppendNew(key, std::forward<V>(value));
}
template <class V>
void Put(Dict& out, const LikeKey& key, V&& value) {
  out.AppendNewLike(key.like, key.position, std::forward<V>(value));
}

// The sibling of a nested record: the record under the same key in the row before, else the
// record before it in `out`.
const Dict* SiblingOf(const Dict& out, std::string_view) {
  return LastDict(out);
}
const Dict* SiblingOf(const Dict& out, const LikeKey& key) {
  const Dict* like = key.like.EntryAt(key.position).second.TryGetDict();
  return like ? like : LastDict(out);
}

// Appends `item` under `key` by the converted-record rules, the entry made in place.
template <class Key, class N>
void AppendConverted(Dict& out, const Key& key, const N& item, Form form, RecordBlock& block) {
  switch (item.kind()) {
    case Kind::Null:
      if (form == Form::Record) {
        Put(out, key, Value());
      } else {
        Put(out, key, Value::EmptyText());
      }
      return;
    case Kind::Bool:
      Put(out, key, Value::Constant(item.Bool() ? kTrueText : kFalseText));
      return;
    case Kind::Object:
      Put(out, key, Value(block, Record(item, form, block, SiblingOf(out, key))));
      return;
    case Kind::Array:
      Put(out, key, Value(block, IndexRecord(item, form, block)));
      return;
    case Kind::Int:
      Put(out, key, Narrow(item.Int()));  // digits never begin with "0"
      return;
    case Kind::Real:
      Put(out, key, item.TypedReal(block));
      return;
    case Kind::String: {
      const std::string_view text = item.Text();
      if (std::int64_t n; TextInteger(text, n)) {
        Put(out, key, Narrow(n));
      } else {
        Put(out, key, Value(block, text));
      }
      return;
    }
    default:
      Put(out, key, Value(block, TextForm(item)));
      return;
  }
}

template <class N>
Dict Record(const N& object, Form form, RecordBlock& block, const Dict* sibling) {
  Dict out;
  out.Reserve(object.size(), block);
  bool same_keys = sibling != nullptr;
  object.Members([&](std::string_view key, const N& item) {
    const std::size_t position = out.size();
    if (same_keys && position < sibling->size() &&
        Dict::SameKey(sibling->EntryAt(position).first, key)) {
      AppendConverted(out, LikeKey{*sibling, position}, item, form, block);
    } else {
      same_keys = false;
      AppendConverted(out, key, item, form, block);
    }
  });
  out.MergeRepeatedKeys(sibling);
  return out;
}

template <class N>
Dict IndexRecord(const N& array, Form form, RecordBlock& block) {
  Dict out;
  out.Reserve(array.size(), block);
  std::size_t index = 0;
  array.Elements([&](const N& item) {
    // Elements keep their JSON type; null and containers follow the record rules.
    const Kind kind = item.kind();
    if (kind == Kind::Null || kind == Kind::Object || kind == Kind::Array) {
      AppendConverted(out, std::to_string(index++), item, form, block);
    } else {
      out.AppendNew(std::to_string(index++), item.Plain());
    }
  });
  return out;
}

template <class N>
std::optional<Dict> Convert(const N& root, Form form, std::string* error) {
  RecordBlock block;
  switch (root.kind()) {
    case Kind::Object:
      return Record(root, form, block);
    case Kind::Array:
      return IndexRecord(root, form, block);
    default:
      if (error) *error = "JSON: the top level is neither an object nor an array";
      return std::nullopt;
  }
}

template <class N>
Dict TextRecord(const N& object, const Dict* sibling = nullptr) {
  Dict out;
  out.Reserve(object.size());
  object.Members([&](std::string_view key, const N& item) {
    switch (item.kind()) {
      case Kind::Null:
        out.AppendNew(key, Value());
        break;
      case Kind::Object:
        out.AppendNew(key, TextRecord(item, LastDict(out)));
        break;
      default:
        out.AppendNew(key, TextForm(item));
        break;
    }
  });
  out.MergeRepeatedKeys(sibling);
  return out;
}

template <class N>
std::vector<Dict> TextRecords(const N& root) {
  std::vector<Dict> out;
  if (root.kind() == Kind::Object) {
    out.push_back(TextRecord(root));
  } else if (root.kind() == Kind::Array) {
    out.reserve(root.size());
    root.Elements([&](const N& item) {
      if (item.kind() == Kind::Object) {
        out.push_back(TextRecord(item, out.empty() ? nullptr : &out.back()));
      } else {
        engine::LogError("ConvertJsonDataToList: an array element is not an object");
        out.emplace_back();
      }
    });
  } else {
    engine::LogError("ConvertJsonDataToList: neither an object nor an array");
  }
  return out;
}

std::optional<Dict> ConvertText(std::string_view text, Form form, std::string* error,
                                std::size_t readable = 0) {
  auto root = Json::detail::ParseDom(text, error, readable);
  if (!root) return std::nullopt;
  return Convert(DomNode(*root), form, error);
}

}  // namespace

std::string CommonJson::ConvertObjectToJsonStr(const Value& obj) {
  return Json::Write(obj);
}

std::optional<Dict> CommonJson::JsonData2DictionaryEx(std::string_view a_json_data,
                                                      std::string* error) {
  return ConvertText(a_json_data, Form::Record, error);
}

std::optional<Dict> CommonJson::JsonData2DictionaryEx2(std::string_view a_json_data,
                                                       std::string* error) {
  return ConvertText(a_json_data, Form::Record2, error);
}

std::optional<Dict> CommonJson::ConvertHeldText(std::string_view text, std::size_t readable,
                                                std::string* error) {
  return ConvertText(text, Form::Record, error, readable);
}

std::optional<Dict> CommonJson::ConvertParsed(const Value& parsed, CommonJson::Form form,
                                              std::string* error) {
  return Convert(ValueNode{&parsed}, form, error);
}

Dict CommonJson::JsonData2DictionaryEx_array(const Value& a_data) {
  if (!a_data.IsList()) return Dict();
  RecordBlock block;
  return IndexRecord(ValueNode{&a_data}, Form::Record, block);
}

std::optional<std::vector<Dict>> CommonJson::ConvertJsonDataToList(std::string_view a_data,
                                                                   std::string* error) {
  auto root = Json::detail::ParseDom(a_data, error);
  if (!root) return std::nullopt;
  return TextRecords(DomNode(*root));
}

std::vector<Dict> CommonJson::TextRecordsParsed(const Value& parsed) {
  return TextRecords(ValueNode{&parsed});
}
