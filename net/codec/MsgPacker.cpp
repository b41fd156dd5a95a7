// MessagePack unpacking: builds the record tree from the parser's events, keeping the wire
// types and charging each container to the decode budget.
#include "net/codec/MsgPacker.h"

#include <msgpack.hpp>

#include <algorithm>
#include <vector>

#include "engine/text/Utf8.h"
#include "foundation/record/DecodeBudget.h"

namespace MsgPack {
namespace {

// Builds the record tree from the parser's events. The parser reports integers by value only,
// so a cursor walks the same bytes beside it to see each item's wire type; the parser has
// already checked that every item it reports lies complete inside the buffer. What each
// container and payload will cost is charged to the budget before it is built.
class RecordVisitor : public msgpack::null_visitor {
 public:
  explicit RecordVisitor(std::span<const std::uint8_t> bytes)
      : _bytes(bytes), _budget(bytes.size()) {}

  std::optional<Value> TakeResult() { return std::move(_result); }
  const std::string& error() const { return _error; }

  bool visit_nil() { return Skip(1) && Emit(Value()); }
  bool visit_boolean(bool v) { return Skip(1) && Emit(Value(v)); }
  bool visit_positive_integer(std::uint64_t v) { return EmitInteger(v, 0); }
  bool visit_negative_integer(std::int64_t v) { return EmitInteger(0, v); }
  bool visit_float32(float v) { return Skip(5) && Emit(Value(v)); }
  bool visit_float64(double v) { return Skip(9) && Emit(Value(v)); }
  bool visit_str(const char*, std::uint32_t size) {
    const std::uint8_t* data = Payload(size);
    if (!data) return false;
    return Emit(Value(engine::SanitizeUtf8({reinterpret_cast<const char*>(data), size})));
  }
  bool visit_bin(const char*, std::uint32_t size) {
    const std::uint8_t* data = Payload(size);
    if (!data) return false;
    return Emit(Value(Value::Bytes(data, data + size)));
  }
  bool visit_ext(const char*, std::uint32_t) { return Fail("ext types are not accepted"); }

  bool start_array(std::uint32_t count) { return Open(count, false); }
  bool end_array() { return Close(); }
  bool start_map(std::uint32_t count) { return Open(count, true); }
  bool start_map_key() {
    _frames.back().expect_key = true;
    return true;
  }
  bool end_map() { return Close(); }

  void parse_error(std::size_t, std::size_t) { Fail("type byte 0xc1 or malformed data"); }
  void insufficient_bytes(std::size_t, std::size_t) { Fail("data ends inside a value"); }

 private:
  struct Frame {
    Dict dict;
    bool is_map = false;
    bool expect_key = false;
    std::uint32_t index = 0;  // next array position
    std::string key;          // pending map key
  };

  bool Fail(std::string why) {
    if (_error.empty()) _error = std::move(why);
    return false;
  }

  std::uint8_t TypeByte() const { return _at < _bytes.size() ? _bytes[_at] : 0xc1; }

  bool Skip(std::size_t n) {
    if (n > _bytes.size() - _at) return Fail("cursor out of step");
    _at += n;
    return true;
  }

  // Header of a str or bin item at the cursor, then its payload.
  const std::uint8_t* Payload(std::uint32_t size) {
    const std::uint8_t type = TypeByte();
    std::size_t header = 1;
    if (type == 0xd9 || type == 0xc4) header = 2;
    if (type == 0xda || type == 0xc5) header = 3;
    if (type == 0xdb || type == 0xc6) header = 5;
    if (!Skip(header)) return nullptr;
    if (!_budget.Take(size)) {
      Fail(_budget.Reason());
      return nullptr;
    }
    const std::uint8_t* data = _bytes.data() + _at;
    return Skip(size) ? data : nullptr;
  }

  bool EmitInteger(std::uint64_t positive, std::int64_t negative) {
    const std::uint8_t type = TypeByte();
    if (type <= 0x7f || type >= 0xe0)
      return Skip(1) && Emit(Value(static_cast<std::int32_t>(type <= 0x7f ? positive : negative)));
    switch (type) {
      case 0xcc:
        return Skip(2) && Emit(Value(static_cast<std::int32_t>(positive)));
      case 0xcd:
        return Skip(3) && Emit(Value(static_cast<std::int32_t>(positive)));
      case 0xce:
        return Skip(5) &&
               Emit(positive < 0x80000000u ? Value(static_cast<std::int32_t>(positive))
                                           : Value(static_cast<std::uint32_t>(positive)));
      case 0xcf:
        return Skip(9) && Emit(Value(positive));
      case 0xd0:
        return Skip(2) && Emit(Value(static_cast<std::int32_t>(negative)));
      case 0xd1:
        return Skip(3) && Emit(Value(static_cast<std::int32_t>(negative)));
      case 0xd2:
        return Skip(5) && Emit(Value(static_cast<std::int32_t>(negative)));
      case 0xd3:
        return Skip(9) && Emit(Value(negative));
      default:
        return Fail("cursor out of step");
    }
  }

  bool Open(std::uint32_t count, bool is_map) {
    const std::uint8_t type = TypeByte();
    const std::size_t header = type == 0xdc || type == 0xde   ? 3
                               : type == 0xdd || type == 0xdf ? 5
                                                              : 1;
    if (!Skip(header)) return false;
    if (!_frames.empty() && _frames.back().expect_key) return Fail("map key is not a text");
    if (_frames.size() >= static_cast<std::size_t>(MsgPacker::MAX_DEPTH)) {
      return Fail("nesting deeper than " + std::to_string(MsgPacker::MAX_DEPTH));
    }
    // Every element takes at least one byte (two for a map entry).
    const std::size_t least = std::size_t{count} * (is_map ? 2 : 1);
    if (least > _bytes.size() - _at) return Fail("count larger than the data left");
    if (!_budget.Take(std::size_t{count} * DecodeBudget::kItemBytes)) return Fail(_budget.Reason());
    Frame frame;
    frame.is_map = is_map;
    frame.dict.Reserve(std::min<std::uint32_t>(count, 1024));  // a hostile count costs nothing
    _frames.push_back(std::move(frame));
    return true;
  }

  bool Close() {
    Frame frame = std::move(_frames.back());
    _frames.pop_back();
    return Emit(Value(std::move(frame.dict)));
  }

  bool Emit(Value value) {
    if (_frames.empty()) {
      _result = std::move(value);
      return true;
    }
    Frame& top = _frames.back();
    if (!top.is_map) {
      top.dict.AppendNew(std::to_string(top.index++), std::move(value));
      return true;
    }
    if (top.expect_key) {
      const std::string* key = value.TryGetText();
      if (!key) return Fail(std::string("map key is a ") + Value::TypeName(value.type()));
      top.key = *key;
      top.expect_key = false;
      return true;
    }
    if (top.dict.Contains(top.key)) return Fail("map key \"" + top.key + "\" given twice");
    top.dict.AppendNew(std::move(top.key), std::move(value));
    return true;
  }

  std::span<const std::uint8_t> _bytes;
  std::size_t _at = 0;
  std::vector<Frame> _frames;
  std::optional<Value> _result;
  std::string _error;
  DecodeBudget _budget;
};

}  // namespace

std::optional<Value> MsgPacker::Unpack(std::span<const std::uint8_t> bytes, std::size_t offset,
                                       std::size_t size, std::string* error) {
  offset = std::min(offset, bytes.size());
  const auto range = bytes.subspan(offset, std::min(size, bytes.size() - offset));
  RecordVisitor visitor(range);
  bool ok = false;
  if (range.empty()) {
    visitor.insufficient_bytes(0, 0);
  } else {
    std::size_t parsed = 0;
    ok = msgpack::parse(reinterpret_cast<const char*>(range.data()), range.size(), parsed, visitor);
  }
  auto result = visitor.TakeResult();
  if (ok && result) return result;
  if (error) {
    *error = "MessagePack: " +
             (visitor.error().empty() ? std::string("unreadable data") : visitor.error());
  }
  return std::nullopt;
}

}  // namespace MsgPack
