#include "foundation/Value.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <tuple>

#include "engine/Log.h"
#include "foundation/NumberText.h"

// ---- Dict ----

namespace {

// Keys are short texts (column names, row ids): a multiply-mix over 8-byte words is several
// times faster than the library's byte-wise hash and mixes well into the low bits used here.
std::size_t HashKey(std::string_view key) noexcept {
  const char* p = key.data();
  const std::size_t n = key.size();
  auto load64 = [](const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, 8);
    return word;
  };
  auto load32 = [](const char* at) {
    std::uint32_t word;
    std::memcpy(&word, at, 4);
    return static_cast<std::uint64_t>(word);
  };
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
  std::uint64_t tail;
  if (n >= 8) {
    std::size_t i = 0;
    for (; i + 8 < n; i += 8) {
      h = (h ^ load64(p + i)) * 0xBF58476D1CE4E5B9ull;
      h ^= h >> 31;
    }
    tail = load64(p + n - 8);  // the last word, overlapping the previous one
  } else if (n >= 4) {
    tail = (load32(p) << 32) | load32(p + n - 4);
  } else if (n > 0) {
    tail = (static_cast<std::uint64_t>(static_cast<unsigned char>(p[0])) << 16) |
           (static_cast<std::uint64_t>(static_cast<unsigned char>(p[n >> 1])) << 8) |
           static_cast<unsigned char>(p[n - 1]);
  } else {
    tail = 0;
  }
  h = (h ^ tail) * 0x94D049BB133111EBull;
  h ^= h >> 32;
  h *= 0xD6E8FEB86659FD93ull;
  h ^= h >> 32;
  return static_cast<std::size_t>(h);
}

}  // namespace

Dict::Dict(const Dict& other) : _entries(other._entries) {
  if (other._index) {
    const std::size_t slots = other.IndexMask() + 2;
    _index = std::make_unique<std::uint32_t[]>(slots);
    std::copy(other._index.get(), other._index.get() + slots, _index.get());
  }
}

Dict& Dict::operator=(const Dict& other) {
  if (this != &other) *this = Dict(other);
  return *this;
}

Dict::Dict(std::initializer_list<Entry> entries) {
  Reserve(entries.size());
  for (const auto& entry : entries) Set(entry.first, entry.second);
}

void Dict::RebuildIndex(std::size_t capacity_for) {
  // Load factor at most one half keeps the probe runs short.
  std::size_t capacity = 16;
  while (capacity < capacity_for * 2) capacity *= 2;
  _index = std::make_unique<std::uint32_t[]>(capacity + 1);  // zeroed: every slot free
  _index[0] = static_cast<std::uint32_t>(capacity - 1);
  for (std::size_t i = 0; i < _entries.size(); ++i) {
    IndexInsert(static_cast<std::uint32_t>(i), HashKey(_entries[i].first));
  }
}

void Dict::IndexInsert(std::uint32_t position, std::size_t hash) {
  const std::size_t mask = IndexMask();
  std::size_t slot = hash & mask;
  while (_index[slot + 1] != 0) slot = (slot + 1) & mask;
  _index[slot + 1] = position + 1;
}

std::uint32_t Dict::FindPosition(std::string_view key, std::size_t hash) const {
  if (!_index) {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
      if (_entries[i].first == key) return static_cast<std::uint32_t>(i);
    }
    return kNoEntry;
  }
  const std::size_t mask = IndexMask();
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const std::uint32_t stored = _index[slot + 1];
    if (stored == 0) return kNoEntry;
    if (_entries[stored - 1].first == key) return stored - 1;
  }
}

void Dict::Reserve(std::size_t count) {
  _entries.reserve(count);
  if (count >= kIndexFrom && (!_index || IndexMask() + 1 < count * 2)) RebuildIndex(count);
}

void Dict::Clear() noexcept {
  _entries.clear();
  _index.reset();
}

const Value* Dict::Find(std::string_view key) const {
  const std::uint32_t position = FindPosition(key, _index ? HashKey(key) : 0);
  return position == kNoEntry ? nullptr : &_entries[position].second;
}

Value* Dict::Find(std::string_view key) {
  const std::uint32_t position = FindPosition(key, _index ? HashKey(key) : 0);
  return position == kNoEntry ? nullptr : &_entries[position].second;
}

Value& Dict::operator[](std::string_view key) {
  if (Value* found = Find(key)) return *found;
  return Append(key, Value(), _index ? HashKey(key) : 0);
}

const Value& Dict::operator[](std::string_view key) const {
  const Value* found = Find(key);
  return found ? *found : Value::NullValue();
}

template <class Key>
Value& Dict::Append(Key&& key, Value&& value, std::size_t hash) {
  // Built in place: the key straight from the caller's text, the value moved once.
  _entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<Key>(key)),
                        std::forward_as_tuple(std::move(value)));
  const std::size_t count = _entries.size();
  if (_index && count * 2 <= IndexMask() + 1) {
    IndexInsert(static_cast<std::uint32_t>(count - 1), hash);
  } else if (count >= kIndexFrom) {
    RebuildIndex(count * 2);  // doubling keeps insertion amortised O(1)
  }
  return _entries.back().second;
}

Value& Dict::Set(std::string_view key, Value value) {
  if (_index && (_entries.size() + 1) * 2 <= IndexMask() + 1) {
    // One probe finds either the key or the free slot the new entry takes.
    const std::size_t mask = IndexMask();
    std::size_t slot = HashKey(key) & mask;
    for (std::uint32_t stored; (stored = _index[slot + 1]) != 0; slot = (slot + 1) & mask) {
      Value& existing = _entries[stored - 1].second;
      if (_entries[stored - 1].first == key) return existing = std::move(value);
    }
    _entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                          std::forward_as_tuple(std::move(value)));
    _index[slot + 1] = static_cast<std::uint32_t>(_entries.size());
    return _entries.back().second;
  }
  const std::size_t hash = _index ? HashKey(key) : 0;
  const std::uint32_t position = FindPosition(key, hash);
  if (position != kNoEntry) return _entries[position].second = std::move(value);
  return Append(key, std::move(value), hash);
}

Value& Dict::AppendNew(std::string key, Value value) {
  const std::size_t hash = _index ? HashKey(key) : 0;
  return Append(std::move(key), std::move(value), hash);
}

bool Dict::Erase(std::string_view key) {
  const std::uint32_t position = FindPosition(key, _index ? HashKey(key) : 0);
  if (position == kNoEntry) return false;
  _entries.erase(_entries.begin() + position);
  if (_index) RebuildIndex(_entries.size());
  return true;
}

Dict::const_iterator Dict::begin() const noexcept {
  return _entries.begin();
}

Dict::const_iterator Dict::end() const noexcept {
  return _entries.end();
}

const Dict::Entry& Dict::EntryAt(std::size_t index) const {
  return _entries[index];
}

Value& Dict::ValueAt(std::size_t index) {
  return _entries[index].second;
}

bool Dict::operator==(const Dict& other) const {
  return _entries == other._entries;
}

// ---- Value ----

const char* Value::TypeName(Type type) noexcept {
  switch (type) {
    case Type::Null:
      return "null";
    case Type::Bool:
      return "bool";
    case Type::Int32:
      return "int32";
    case Type::UInt32:
      return "uint32";
    case Type::Int64:
      return "int64";
    case Type::UInt64:
      return "uint64";
    case Type::Float:
      return "float";
    case Type::Double:
      return "double";
    case Type::Text:
      return "text";
    case Type::Bytes:
      return "bytes";
    case Type::Dict:
      return "dictionary";
    case Type::List:
      return "list";
  }
  return "?";
}

const Value& Value::NullValue() noexcept {
  static const Value null_value;
  return null_value;
}

bool Value::IsInteger() const noexcept {
  const Type t = type();
  return t == Type::Int32 || t == Type::UInt32 || t == Type::Int64 || t == Type::UInt64;
}

namespace {

template <class T, class Variant>
std::optional<T> GetExact(const Variant& data) {
  if (const T* v = std::get_if<T>(&data)) return *v;
  return std::nullopt;
}

void LogTypeMismatch(const char* wanted, Value::Type stored) {
  engine::LogError(std::string("Value: expected ") + wanted + ", stored " +
                   Value::TypeName(stored));
}

template <class T, class Variant>
T GetOrLog(const Variant& data, const char* wanted, Value::Type stored, T fallback) {
  if (const T* v = std::get_if<T>(&data)) return *v;
  LogTypeMismatch(wanted, stored);
  return fallback;
}

}  // namespace

std::optional<bool> Value::TryGetBool() const noexcept {
  return GetExact<bool>(_data);
}
std::optional<std::int32_t> Value::TryGetInt32() const noexcept {
  return GetExact<std::int32_t>(_data);
}
std::optional<std::uint32_t> Value::TryGetUInt32() const noexcept {
  return GetExact<std::uint32_t>(_data);
}
std::optional<std::int64_t> Value::TryGetInt64() const noexcept {
  return GetExact<std::int64_t>(_data);
}
std::optional<std::uint64_t> Value::TryGetUInt64() const noexcept {
  return GetExact<std::uint64_t>(_data);
}
std::optional<float> Value::TryGetFloat() const noexcept {
  return GetExact<float>(_data);
}
std::optional<double> Value::TryGetDouble() const noexcept {
  return GetExact<double>(_data);
}

std::optional<std::int64_t> Value::TryGetInteger() const noexcept {
  switch (type()) {
    case Type::Int32:
      return std::get<std::int32_t>(_data);
    case Type::UInt32:
      return std::get<std::uint32_t>(_data);
    case Type::Int64:
      return std::get<std::int64_t>(_data);
    case Type::UInt64: {
      const std::uint64_t v = std::get<std::uint64_t>(_data);
      if (v > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
      return static_cast<std::int64_t>(v);
    }
    default:
      return std::nullopt;
  }
}

bool Value::AsBool(bool fallback) const {
  return GetOrLog(_data, "bool", type(), fallback);
}
std::int32_t Value::AsInt32(std::int32_t fallback) const {
  return GetOrLog(_data, "int32", type(), fallback);
}
std::uint32_t Value::AsUInt32(std::uint32_t fallback) const {
  return GetOrLog(_data, "uint32", type(), fallback);
}
std::int64_t Value::AsInt64(std::int64_t fallback) const {
  return GetOrLog(_data, "int64", type(), fallback);
}
std::uint64_t Value::AsUInt64(std::uint64_t fallback) const {
  return GetOrLog(_data, "uint64", type(), fallback);
}
float Value::AsFloat(float fallback) const {
  return GetOrLog(_data, "float", type(), fallback);
}
double Value::AsDouble(double fallback) const {
  return GetOrLog(_data, "double", type(), fallback);
}

const std::string& Value::AsText() const {
  if (const std::string* v = TryGetText()) return *v;
  LogTypeMismatch("text", type());
  static const std::string empty;
  return empty;
}

const Dict& Value::AsDict() const {
  if (const Dict* v = TryGetDict()) return *v;
  LogTypeMismatch("dictionary", type());
  static const Dict empty;
  return empty;
}

const List& Value::AsList() const {
  if (const List* v = TryGetList()) return *v;
  LogTypeMismatch("list", type());
  static const List empty;
  return empty;
}

std::string Value::ToText() const {
  switch (type()) {
    case Type::Null:
      return std::string();
    case Type::Bool:
      return std::get<bool>(_data) ? "True" : "False";
    case Type::Int32:
      return std::to_string(std::get<std::int32_t>(_data));
    case Type::UInt32:
      return std::to_string(std::get<std::uint32_t>(_data));
    case Type::Int64:
      return std::to_string(std::get<std::int64_t>(_data));
    case Type::UInt64:
      return std::to_string(std::get<std::uint64_t>(_data));
    case Type::Float:
      return NumberText::FormatFloat(std::get<float>(_data));
    case Type::Double:
      return NumberText::FormatDouble(std::get<double>(_data));
    case Type::Text:
      return std::get<std::string>(_data);
    case Type::Bytes:
      return std::string(kBytesText);
    case Type::Dict:
      return std::string(kDictText);
    case Type::List:
      return std::string(kListText);
  }
  return std::string();
}

bool Value::IsWritableDict(const char* what) {
  if (IsNull()) _data = Dict();
  if (IsDict()) return true;
  engine::LogError(std::string("Value: ") + what + " on a " + TypeName(type()) +
                   ", not a dictionary");
  return false;
}

const Value* Value::Find(std::string_view key) const {
  const Dict* dict = TryGetDict();
  return dict ? dict->Find(key) : nullptr;
}

Value* Value::Find(std::string_view key) {
  Dict* dict = TryGetDict();
  return dict ? dict->Find(key) : nullptr;
}

Value& Value::operator[](std::string_view key) {
  if (IsWritableDict("operator[]")) return std::get<Dict>(_data)[key];
  // The write goes nowhere rather than destroying the stored value.
  thread_local Value scratch;
  scratch = Value();
  return scratch;
}

const Value& Value::operator[](std::string_view key) const {
  const Value* found = Find(key);
  return found ? *found : NullValue();
}

Value& Value::Set(std::string_view key, Value value) {
  if (IsWritableDict("Set")) return std::get<Dict>(_data).Set(key, std::move(value));
  thread_local Value scratch;
  scratch = Value();
  return scratch;
}

const Value& Value::operator[](std::size_t index) const {
  const List* list = TryGetList();
  if (!list || index >= list->size()) return NullValue();
  return (*list)[index];
}

void Value::Append(Value value) {
  if (IsNull()) _data = List();
  if (List* list = TryGetList()) {
    list->push_back(std::move(value));
    return;
  }
  engine::LogError(std::string("Value: Append on a ") + TypeName(type()) + ", not a list");
}

std::size_t Value::size() const noexcept {
  switch (type()) {
    case Type::Text:
      return std::get<std::string>(_data).size();
    case Type::Bytes:
      return std::get<Bytes>(_data).size();
    case Type::Dict:
      return std::get<Dict>(_data).size();
    case Type::List:
      return std::get<List>(_data).size();
    default:
      return 0;
  }
}

bool Value::operator==(const Value& other) const {
  return _data == other._data;
}
