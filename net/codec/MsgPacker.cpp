// MessagePack unpacking: reads the wire straight into the record tree, keeping the wire types
// and charging each container and payload to the decode budget before building it.
#include "net/codec/MsgPacker.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <type_traits>

#include "engine/text/Utf8.h"
#include "foundation/record/DecodeBudget.h"
#include "foundation/record/RecordBlock.h"

namespace MsgPack {
namespace {

// Big-endian fields of the wire, loaded whole and swapped.
template <class T>
T LoadBigEndian(const std::uint8_t* at) {
  using Word = std::make_unsigned_t<T>;
  Word v;
  std::memcpy(&v, at, sizeof v);
  if constexpr (sizeof v == 2) v = __builtin_bswap16(v);
  if constexpr (sizeof v == 4) v = __builtin_bswap32(v);
  if constexpr (sizeof v == 8) v = __builtin_bswap64(v);
  return static_cast<T>(v);
}

template <class Word>
Word Load(const char* at) {
  Word word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

// Word-wide, the last word overlapping the one before rather than a byte loop for the tail.
bool IsAscii(std::string_view text) {
  const char* p = text.data();
  const std::size_t n = text.size();
  std::uint64_t high = 0;
  if (n >= 8) {
    std::size_t i = 0;
    for (; i + 16 < n; i += 16) high |= Load<std::uint64_t>(p + i) | Load<std::uint64_t>(p + i + 8);
    if (i + 8 < n) high |= Load<std::uint64_t>(p + i);
    high |= Load<std::uint64_t>(p + n - 8);
  } else if (n >= 4) {
    high = Load<std::uint32_t>(p) | Load<std::uint32_t>(p + n - 4);
  } else if (n > 0) {
    high = static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[n >> 1]) |
           static_cast<unsigned char>(p[n - 1]);
  }
  return (high & 0x8080808080808080ull) == 0;
}

// Texts as UTF-8; most are ASCII, which needs no decoding pass.
Value Utf8Text(RecordBlock& block, std::string_view raw) {
  if (IsAscii(raw)) return Value(block, raw);
  return Value(block, engine::SanitizeUtf8(raw));
}

// Arrays are held as dictionaries keyed by position ("0", "1", ...). The keys never change, so
// each thread keeps the list of them from one answer to the next (most answers hold lists of
// like lengths) instead of writing thousands of keys per answer; past kKeptPositions an answer
// makes its own. Arrays share the list; one that grows while shared is copied, so the keys an
// array holds never move.
constexpr std::uint32_t kKeptPositions = 8192;
thread_local Dict kept_positions;  // values null; only its keys are used

// Makes `positions` hold the keys of at least `count` positions. Called once the count is
// checked against the bytes left and charged to the budget, which covers the keys made here.
void CoverPositions(Dict& positions, std::uint32_t count) {
  const std::size_t have = positions.size();
  if (have >= count) return;
  positions.Reserve(std::max<std::size_t>(count, 2 * have));
  for (std::size_t i = have; i < count; ++i) {
    char digits[10];
    const auto end = std::to_chars(digits, digits + sizeof digits, i).ptr;
    positions.AppendNew(std::string_view(digits, end - digits), nullptr);
  }
}

// A recursive reader over the bytes. Every count and length is checked against the bytes left
// before anything is reserved or copied, and every container and payload is charged to the
// budget before it is built. Maps, arrays and texts are carved from one block. Once the reader
// has failed, a container read gives what it had built so far; the whole tree is dropped.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes)
      : _at(bytes.data()), _end(bytes.data() + bytes.size()), _budget(bytes.size()) {}

  bool failed() const { return _failed; }
  const std::string& error() const { return _error; }

  // `depth`: containers open around this value. `sibling`: the dictionary read just before
  // at the same level, if any (rows of a list or map mostly share their keys).
  // The checked reader of any value; containers' elements come through ReadElement.
  Value Read(int depth, const Dict* sibling) {
    if (!Need(1)) return Value();
    const std::uint8_t type = *_at++;
    if (type <= 0x7f) return static_cast<std::int32_t>(type);
    if (type >= 0xe0) return static_cast<std::int32_t>(static_cast<std::int8_t>(type));
    if (type <= 0x8f) return ReadMap(type & 0x0f, depth, sibling);
    if (type <= 0x9f) return ReadArray(type & 0x0f, depth);
    if (type <= 0xbf) return ReadText(type & 0x1f);
    switch (type) {
      case 0xc0:
        return Value();
      case 0xc2:
        return false;
      case 0xc3:
        return true;
      case 0xc4:
      case 0xc5:
      case 0xc6: {
        std::uint32_t size;
        const std::uint8_t* data;
        if (!Length(type - 0xc4, size) || !Payload(size, data)) return Value();
        return Value::Bytes(data, data + size);
      }
      case 0xca:
        if (!Need(4)) return Value();
        return std::bit_cast<float>(Take<std::uint32_t>());
      case 0xcb:
        if (!Need(8)) return Value();
        return std::bit_cast<double>(Take<std::uint64_t>());
      case 0xcc:
        if (!Need(1)) return Value();
        return static_cast<std::int32_t>(Take<std::uint8_t>());
      case 0xcd:
        if (!Need(2)) return Value();
        return static_cast<std::int32_t>(Take<std::uint16_t>());
      case 0xce: {
        if (!Need(4)) return Value();
        const std::uint32_t v = Take<std::uint32_t>();
        if (v < 0x80000000u) return static_cast<std::int32_t>(v);
        return v;
      }
      case 0xcf:
        if (!Need(8)) return Value();
        return Take<std::uint64_t>();
      case 0xd0:
        if (!Need(1)) return Value();
        return static_cast<std::int32_t>(Take<std::int8_t>());
      case 0xd1:
        if (!Need(2)) return Value();
        return static_cast<std::int32_t>(Take<std::int16_t>());
      case 0xd2:
        if (!Need(4)) return Value();
        return Take<std::int32_t>();
      case 0xd3:
        if (!Need(8)) return Value();
        return Take<std::int64_t>();
      case 0xd9:
      case 0xda:
      case 0xdb: {
        std::uint32_t size;
        return Length(type - 0xd9, size) ? ReadText(size) : Value();
      }
      case 0xdc:
      case 0xdd: {
        std::uint32_t count;
        return Length(type - 0xdc + 1, count) ? ReadArray(count, depth) : Value();
      }
      case 0xde:
      case 0xdf: {
        std::uint32_t count;
        return Length(type - 0xde + 1, count) ? ReadMap(count, depth, sibling) : Value();
      }
      case 0xc1:
        Fail("type byte 0xc1");
        return Value();
      default:  // 0xc7-0xc9, 0xd4-0xd8
        Fail("ext types are not accepted");
        return Value();
    }
  }

 private:
  bool Fail(std::string why) {
    if (!_failed) _error = std::move(why);
    _failed = true;
    return false;
  }

  bool Need(std::size_t n) {
    if (n <= static_cast<std::size_t>(_end - _at)) return true;
    return Fail("data ends inside a value");
  }

  template <class T>
  T Take() {
    const T v = LoadBigEndian<T>(_at);
    _at += sizeof(T);
    return v;
  }

  // A length field of 1, 2 or 4 bytes (`width_code` 0, 1, 2).
  bool Length(int width_code, std::uint32_t& size) {
    const std::size_t width = std::size_t{1} << width_code;
    if (!Need(width)) return false;
    size = width == 1   ? Take<std::uint8_t>()
           : width == 2 ? Take<std::uint16_t>()
                        : Take<std::uint32_t>();
    return true;
  }

  bool Payload(std::uint32_t size, const std::uint8_t*& data) {
    if (!Need(size)) return false;
    if (!_budget.Take(size)) return Fail(_budget.Reason());
    data = _at;
    _at += size;
    return true;
  }

  Value ReadText(std::uint32_t size) {
    const std::uint8_t* data;
    if (!Payload(size, data)) return Value();
    return Utf8Text(_block, {reinterpret_cast<const char*>(data), size});
  }

  // Checks a container's count against the bytes left (every element takes at least one byte,
  // a map entry two) and the budget, then reserves for exactly that count.
  [[gnu::always_inline]] bool Open(std::uint32_t count, bool is_map, int depth, Dict& dict) {
    if (depth >= MsgPacker::MAX_DEPTH) {
      return Fail("nesting deeper than " + std::to_string(MsgPacker::MAX_DEPTH));
    }
    const std::size_t least = std::size_t{count} * (is_map ? 2 : 1);
    if (least > static_cast<std::size_t>(_end - _at))
      return Fail("count larger than the data left");
    if (!_budget.Take(std::size_t{count} * DecodeBudget::kItemBytes)) return Fail(_budget.Reason());
    dict.Reserve(count, _block);
    return true;
  }

  // An element of a container, read inline in the container's loop and handed to `add`, which
  // appends it. Most are scalars: they need neither a call nor a check of the bytes left
  // beyond one, as long as the widest fixed form (nine bytes) lies before the end, and go to
  // `add` as plain numbers, so the entry is written in place. Texts, maps and arrays go
  // straight to their reader; the rest, and everything close to the end, to the checked Read.
  // `last` becomes the dictionary the element is (the next element's sibling), else null.
  // False once the reader has failed.
  template <class Add>
  [[gnu::always_inline]] bool ReadElement(int depth, const Dict* sibling, const Dict*& last,
                                          const Add& add) {
    const std::uint8_t* at = _at;
    last = nullptr;
    if (_end - at >= 9) [[likely]] {
      const std::uint8_t type = at[0];
      switch (type) {
        case 0x00 ... 0x7f:
          _at = at + 1;
          add(static_cast<std::int32_t>(type));
          return true;
        case 0xe0 ... 0xff:
          _at = at + 1;
          add(static_cast<std::int32_t>(static_cast<std::int8_t>(type)));
          return true;
        case 0x80 ... 0x8f:
          _at = at + 1;
          last = add(ReadMap(type & 0x0f, depth, sibling)).TryGetDict();
          return !_failed;
        case 0x90 ... 0x9f:
          _at = at + 1;
          last = add(ReadArray(type & 0x0f, depth)).TryGetDict();
          return !_failed;
        case 0xa0 ... 0xbf:
          _at = at + 1;
          add(ReadText(type & 0x1f));
          return !_failed;
        case 0xd9:
          _at = at + 2;
          add(ReadText(at[1]));
          return !_failed;
        case 0xc0:
          _at = at + 1;
          add(nullptr);
          return true;
        case 0xc2:
        case 0xc3:
          _at = at + 1;
          add(type == 0xc3);
          return true;
        case 0xca:
          _at = at + 5;
          add(std::bit_cast<float>(LoadBigEndian<std::uint32_t>(at + 1)));
          return true;
        case 0xcb:
          _at = at + 9;
          add(std::bit_cast<double>(LoadBigEndian<std::uint64_t>(at + 1)));
          return true;
        case 0xcc:
          _at = at + 2;
          add(static_cast<std::int32_t>(at[1]));
          return true;
        case 0xcd:
          _at = at + 3;
          add(static_cast<std::int32_t>(LoadBigEndian<std::uint16_t>(at + 1)));
          return true;
        case 0xce: {
          _at = at + 5;
          const std::uint32_t v = LoadBigEndian<std::uint32_t>(at + 1);
          if (v < 0x80000000u) {
            add(static_cast<std::int32_t>(v));
          } else {
            add(v);
          }
          return true;
        }
        case 0xcf:
          _at = at + 9;
          add(LoadBigEndian<std::uint64_t>(at + 1));
          return true;
        case 0xd0:
          _at = at + 2;
          add(static_cast<std::int32_t>(static_cast<std::int8_t>(at[1])));
          return true;
        case 0xd1:
          _at = at + 3;
          add(static_cast<std::int32_t>(LoadBigEndian<std::int16_t>(at + 1)));
          return true;
        case 0xd2:
          _at = at + 5;
          add(LoadBigEndian<std::int32_t>(at + 1));
          return true;
        case 0xd3:
          _at = at + 9;
          add(LoadBigEndian<std::int64_t>(at + 1));
          return true;
        default:
          break;
      }
    }
    last = add(Read(depth, sibling)).TryGetDict();
    return !_failed;
  }

  // What ReadElement hands an element to: the entry at `position` of `like`'s keys, or a new key.
  struct AddLike {
    Dict& dict;
    const Dict& like;
    std::size_t position;
    template <class V>
    [[gnu::always_inline]] Value& operator()(V&& value) const {
      return dict.AppendNewLike(like, position, std::forward<V>(value));
    }
  };
  struct AddNew {
    Dict& dict;
    std::string_view key;
    template <class V>
    [[gnu::always_inline]] Value& operator()(V&& value) const {
      return dict.AppendNew(key, std::forward<V>(value));
    }
  };

  // An array is held as a dictionary keyed by position. The arrays share the keys of one
  // list of positions (as far as the longest array so far), so no key is written or compared
  // per element.
  Value ReadArray(std::uint32_t count, int depth) {
    Value array(_block, std::move(_empty));
    Dict& dict = *array.TryGetDict();
    if (!Open(count, false, depth, dict)) [[unlikely]]
      return array;
    Dict& positions = count <= kKeptPositions ? kept_positions : _positions;
    CoverPositions(positions, count);
    const Dict* last = nullptr;
    for (std::uint32_t i = 0; i < count; ++i) {
      if (!ReadElement(depth + 1, last, last, AddLike{dict, positions, i})) [[unlikely]]
        return array;
    }
    return array;
  }

  // Keys that repeat the sibling's, in its order, are neither decoded nor searched for: the
  // sibling holds each once and as valid UTF-8, and this map shares its key list. The value
  // under such a key takes the sibling's value under it as its own sibling (the rows' nested
  // records share their keys too). From the first key that differs, each is decoded and looked
  // for among the keys before it.
  Value ReadMap(std::uint32_t count, int depth, const Dict* sibling) {
    Value map(_block, std::move(_empty));
    Dict& dict = *map.TryGetDict();
    if (!Open(count, true, depth, dict)) [[unlikely]]
      return map;
    const Dict::const_iterator like = sibling ? sibling->begin() : Dict::const_iterator();
    std::size_t same = sibling ? std::min<std::size_t>(sibling->size(), count) : 0;
    const Dict* last = nullptr;
    for (std::uint32_t i = 0; i < count; ++i) {
      bool shared = i < same && TakeKey(like[i].first);
      std::string_view raw;
      if (!shared) {
        if (!ReadKey(raw)) [[unlikely]]
          return map;
        shared = i < same && Dict::SameKey(like[i].first, raw);
      }
      bool read;
      if (shared) {
        const Dict* nested = like[i].second.TryGetDict();
        read = ReadElement(depth + 1, nested ? nested : last, last, AddLike{dict, *sibling, i});
      } else {
        same = 0;
        std::string decoded;
        if (!IsAscii(raw)) raw = decoded = engine::SanitizeUtf8(raw);
        if (dict.Contains(raw)) {
          Fail("map key \"" + std::string(raw) + "\" given twice");
          return map;
        }
        read = ReadElement(depth + 1, last, last, AddNew{dict, raw});
      }
      if (!read) [[unlikely]]
        return map;
    }
    return map;
  }

  // Takes the next key when it is `key` as a short text, the form rows repeating the keys of
  // the row before mostly have: one look at its type byte and length, and no decoding. Else
  // (or when the budget is out) takes nothing, and ReadKey reads the key as it is.
  [[gnu::always_inline]] bool TakeKey(const std::string& key) {
    const std::size_t n = key.size();
    const std::uint8_t* at = _at;
    if (n >= 32 || n >= static_cast<std::size_t>(_end - at) || at[0] != (0xa0 | n)) return false;
    if (!Dict::SameKey(key, {reinterpret_cast<const char*>(at + 1), n})) return false;
    if (!_budget.Take(n)) return false;
    _at = at + 1 + n;
    return true;
  }

  // A map key: a text. Anything else is refused with what it is.
  [[gnu::always_inline]] bool ReadKey(std::string_view& raw) {
    if (!Need(1)) return false;
    const std::uint8_t type = *_at;
    std::uint32_t size = type & 0x1f;
    // A short text key with its bytes all there: what row keys are.
    if (type >= 0xa0 && type <= 0xbf && size < static_cast<std::size_t>(_end - _at)) [[likely]] {
      if (!_budget.Take(size)) return Fail(_budget.Reason());
      raw = {reinterpret_cast<const char*>(_at + 1), size};
      _at += 1 + size;
      return true;
    }
    if (type >= 0xa0 && type <= 0xbf) {
      ++_at;
      size = type & 0x1f;
    } else if (type >= 0xd9 && type <= 0xdb) {
      ++_at;
      if (!Length(type - 0xd9, size)) return false;
    } else if ((type >= 0x80 && type <= 0x9f) || (type >= 0xdc && type <= 0xdf)) {
      return Fail("map key is not a text");
    } else {
      const Value key = Read(MsgPacker::MAX_DEPTH, nullptr);
      return Fail(std::string("map key is a ") + Value::TypeName(key.type()));
    }
    const std::uint8_t* data;
    if (!Payload(size, data)) return false;
    raw = {reinterpret_cast<const char*>(data), size};
    return true;
  }

  const std::uint8_t* _at;
  const std::uint8_t* _end;
  DecodeBudget _budget;
  RecordBlock _block;
  Dict _positions;  // an answer's own, for arrays longer than the kept list
  // Every container starts as this, moved from (which leaves it empty): cheaper than making
  // and dropping an empty dictionary for each.
  Dict _empty;
  std::string _error;
  bool _failed = false;
};

}  // namespace

std::optional<Value> MsgPacker::Unpack(std::span<const std::uint8_t> bytes, std::size_t offset,
                                       std::size_t size, std::string* error) {
  offset = std::min(offset, bytes.size());
  Reader reader(bytes.subspan(offset, std::min(size, bytes.size() - offset)));
  Value value = reader.Read(0, nullptr);
  if (!reader.failed()) return value;
  if (error) *error = "MessagePack: " + reader.error();
  return std::nullopt;
}

}  // namespace MsgPack
