#pragma once

// The one dynamic value of records: server responses, master rows and local files reach the
// features as string-keyed dictionaries in insertion order whose values keep their exact type.

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class Value;

// String-keyed dictionary in insertion order with hashed lookup. Insertion is amortised O(1)
// (large master tables hold tens of thousands of rows); replacing a key keeps its position.
// Small dictionaries are searched linearly; from kIndexFrom entries on an open-addressing
// index of entry positions is kept beside the entries. Moving is cheap; copying is deep.
class Dict {
 public:
  using Entry = std::pair<std::string, Value>;
  using Entries = std::vector<Entry>;
  using const_iterator = Entries::const_iterator;
  static constexpr std::size_t kIndexFrom = 9;

  Dict() noexcept;
  ~Dict();
  Dict(const Dict& other);
  Dict(Dict&& other) noexcept;
  Dict& operator=(const Dict& other);
  Dict& operator=(Dict&& other) noexcept;
  Dict(std::initializer_list<Entry> entries);

  std::size_t size() const noexcept;
  bool empty() const noexcept { return size() == 0; }
  void Reserve(std::size_t count);
  void Clear() noexcept;

  // Pointer to the value of `key`, or null when absent.
  const Value* Find(std::string_view key) const;
  Value* Find(std::string_view key);
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }

  // Inserts a null value when absent.
  Value& operator[](std::string_view key);
  // The value, or a shared null value when absent.
  const Value& operator[](std::string_view key) const;

  // Inserts at the end, or replaces in place when the key is present.
  Value& Set(std::string_view key, Value value);
  // Appends without looking for the key first; the caller guarantees it is new.
  Value& AppendNew(std::string key, Value value);
  bool Erase(std::string_view key);

  // Insertion order.
  const_iterator begin() const noexcept;
  const_iterator end() const noexcept;
  const Entry& EntryAt(std::size_t index) const;
  Value& ValueAt(std::size_t index);

  bool operator==(const Dict& other) const;

 private:
  static constexpr std::uint32_t kNoEntry = 0xFFFFFFFFu;
  std::uint32_t FindPosition(std::string_view key, std::size_t hash) const;
  void IndexInsert(std::uint32_t position, std::size_t hash);
  template <class Key>
  Value& Append(Key&& key, Value&& value, std::size_t hash);
  void RebuildIndex(std::size_t capacity_for);
  std::size_t IndexMask() const { return _index[0]; }

  Entries _entries;
  // Slot 0 holds the mask (capacity - 1); slots 1.. hold entry position + 1, 0 when free.
  std::unique_ptr<std::uint32_t[]> _index;
};

using List = std::vector<Value>;

class Value {
 public:
  enum class Type : std::uint8_t {
    Null,
    Bool,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Float,
    Double,
    Text,
    Bytes,
    Dict,
    List,
  };
  using Dict = ::Dict;
  using List = ::List;
  using Bytes = std::vector<std::uint8_t>;

  Value() noexcept = default;
  Value(std::nullptr_t) noexcept {}
  Value(bool v) noexcept : _data(v) {}
  // Integers keep their width and signedness (narrower types widen to 32 bits).
  template <std::integral T>
  requires(!std::same_as<T, bool>) Value(T v)
  noexcept : _data(FromIntegral(v)) {}
  Value(float v) noexcept : _data(v) {}
  Value(double v) noexcept : _data(v) {}
  Value(std::string v) noexcept : _data(std::move(v)) {}
  Value(std::string_view v) : _data(std::in_place_type<std::string>, v) {}
  Value(const char* v) : _data(std::in_place_type<std::string>, v) {}
  Value(Bytes v) noexcept : _data(std::move(v)) {}
  Value(Dict v) noexcept : _data(std::move(v)) {}
  Value(List v) noexcept : _data(std::move(v)) {}

  Type type() const noexcept { return static_cast<Type>(_data.index()); }
  static const char* TypeName(Type type) noexcept;

  bool IsNull() const noexcept { return type() == Type::Null; }
  bool IsBool() const noexcept { return type() == Type::Bool; }
  bool IsInt32() const noexcept { return type() == Type::Int32; }
  bool IsUInt32() const noexcept { return type() == Type::UInt32; }
  bool IsInt64() const noexcept { return type() == Type::Int64; }
  bool IsUInt64() const noexcept { return type() == Type::UInt64; }
  bool IsFloat() const noexcept { return type() == Type::Float; }
  bool IsDouble() const noexcept { return type() == Type::Double; }
  bool IsText() const noexcept { return type() == Type::Text; }
  bool IsBytes() const noexcept { return type() == Type::Bytes; }
  bool IsDict() const noexcept { return type() == Type::Dict; }
  bool IsList() const noexcept { return type() == Type::List; }
  bool IsInteger() const noexcept;  // any of the four integer types
  bool IsReal() const noexcept { return IsFloat() || IsDouble(); }

  // Exact-type reads: a value only when the stored type is exactly that one.
  std::optional<bool> TryGetBool() const noexcept;
  std::optional<std::int32_t> TryGetInt32() const noexcept;
  std::optional<std::uint32_t> TryGetUInt32() const noexcept;
  std::optional<std::int64_t> TryGetInt64() const noexcept;
  std::optional<std::uint64_t> TryGetUInt64() const noexcept;
  std::optional<float> TryGetFloat() const noexcept;
  std::optional<double> TryGetDouble() const noexcept;
  const std::string* TryGetText() const noexcept { return std::get_if<std::string>(&_data); }
  const Bytes* TryGetBytes() const noexcept { return std::get_if<Bytes>(&_data); }
  const Dict* TryGetDict() const noexcept { return std::get_if<Dict>(&_data); }
  Dict* TryGetDict() noexcept { return std::get_if<Dict>(&_data); }
  const List* TryGetList() const noexcept { return std::get_if<List>(&_data); }
  List* TryGetList() noexcept { return std::get_if<List>(&_data); }

  // Any integer type whose value fits in int64 (uint64 above INT64_MAX does not).
  std::optional<std::int64_t> TryGetInteger() const noexcept;

  // Exact-type reads that log one error line naming the stored type and return the fallback
  // when the type differs.
  bool AsBool(bool fallback = false) const;
  std::int32_t AsInt32(std::int32_t fallback = 0) const;
  std::uint32_t AsUInt32(std::uint32_t fallback = 0) const;
  std::int64_t AsInt64(std::int64_t fallback = 0) const;
  std::uint64_t AsUInt64(std::uint64_t fallback = 0) const;
  float AsFloat(float fallback = 0) const;
  double AsDouble(double fallback = 0) const;
  const std::string& AsText() const;  // empty text on failure
  const Dict& AsDict() const;         // empty dictionary on failure
  const List& AsList() const;         // empty list on failure

  // The value's text form as the server-side tools print it: integers in decimal, bool as
  // "True"/"False", float with 7 and double with 15 significant digits without trailing zeros,
  // text unchanged, null as the empty text, containers as a placeholder that is never a number.
  std::string ToText() const;
  static constexpr std::string_view kDictText = "{object}";
  static constexpr std::string_view kListText = "[array]";
  static constexpr std::string_view kBytesText = "[bytes]";

  // Dictionary access. Find gives null when absent or when this is not a dictionary.
  const Value* Find(std::string_view key) const;
  Value* Find(std::string_view key);
  // Mutable access turns a null value into an empty dictionary first.
  Value& operator[](std::string_view key);
  const Value& operator[](std::string_view key) const;
  Value& Set(std::string_view key, Value value);

  // List access: out of range (or not a list) reads as null.
  const Value& operator[](std::size_t index) const;
  // Turns a null value into an empty list first.
  void Append(Value value);

  // Elements of a dictionary, list, text or bytes; 0 for anything else.
  std::size_t size() const noexcept;

  bool operator==(const Value& other) const;

  static const Value& NullValue() noexcept;

 private:
  template <std::integral T>
  static auto FromIntegral(T v) noexcept {
    if constexpr (std::is_signed_v<T>) {
      if constexpr (sizeof(T) <= 4) {
        return static_cast<std::int32_t>(v);
      } else {
        return static_cast<std::int64_t>(v);
      }
    } else {
      if constexpr (sizeof(T) <= 4) {
        return static_cast<std::uint32_t>(v);
      } else {
        return static_cast<std::uint64_t>(v);
      }
    }
  }
  bool IsWritableDict(const char* what);

  // Alternative order matches Type.
  std::variant<std::monostate, bool, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t,
               float, double, std::string, Bytes, Dict, List>
      _data;
};

// Dict members that need the complete Value.
inline Dict::Dict() noexcept = default;
inline Dict::~Dict() = default;
inline Dict::Dict(Dict&& other) noexcept = default;
inline Dict& Dict::operator=(Dict&& other) noexcept = default;
inline std::size_t Dict::size() const noexcept {
  return _entries.size();
}
