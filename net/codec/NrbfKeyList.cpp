// The strict reader and the writer of the key resource's serialised entry list.
#include "net/codec/NrbfKeyList.h"

#include <map>
#include <set>
#include <string_view>

#include "engine/text/Utf8.h"

namespace NrbfKeyList {
namespace {

// Record types and enumerations of the format that this list uses.
enum Record : std::uint8_t {
  kHeader = 0x00,
  kClassWithId = 0x01,
  kSystemClassWithMembersAndTypes = 0x04,
  kClassWithMembersAndTypes = 0x05,
  kBinaryObjectString = 0x06,
  kBinaryArray = 0x07,
  kMemberReference = 0x09,
  kObjectNull = 0x0A,
  kMessageEnd = 0x0B,
  kBinaryLibrary = 0x0C,
  kObjectNullMultiple256 = 0x0D,
  kObjectNullMultiple = 0x0E,
};
enum BinaryType : std::uint8_t { kPrimitive = 0, kString = 1, kClass = 4 };
constexpr std::uint8_t kPrimitiveInt32 = 8;
constexpr std::uint8_t kArraySingle = 0;
// Each list item takes at least its element reference (record byte and id) in the array.
constexpr std::size_t kElementReferenceBytes = 5;

constexpr std::string_view kLibraryName =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[SecretKeysKey,";
constexpr std::string_view kItemClass = "SecretKeysKey";
constexpr std::string_view kItemArrayClass = "SecretKeysKey[]";

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

  bool ok() const { return _error.empty(); }
  const std::string& error() const { return _error; }
  bool AtEnd() const { return _at == _bytes.size(); }
  std::size_t Left() const { return _bytes.size() - _at; }

  void Fail(std::string why) {
    if (_error.empty()) _error = std::move(why) + " at byte " + std::to_string(_at);
  }
  std::uint8_t U8() {
    if (!ok() || Left() < 1) return Fail("unexpected end"), 0;
    return _bytes[_at++];
  }
  std::int32_t I32() {
    if (!ok() || Left() < 4) return Fail("unexpected end"), 0;
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t{_bytes[_at++]} << (8 * i);
    return static_cast<std::int32_t>(v);
  }
  // Length-prefixed UTF-8 text: a 7-bit variable-length count of at most five bytes.
  std::string Text() {
    std::uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
      const std::uint8_t b = U8();
      if (!ok()) return {};
      length |= std::uint64_t{b & 0x7Fu} << shift;
      if (!(b & 0x80)) break;
      if (shift == 28) return Fail("text length too long"), std::string{};
    }
    if (length > 0x7FFFFFFF || length > Left()) return Fail("text past the end"), std::string{};
    std::string text(reinterpret_cast<const char*>(_bytes.data() + _at), length);
    _at += length;
    if (!engine::IsValidUtf8(text)) return Fail("text is not UTF-8"), std::string{};
    return text;
  }
  void Expect(std::uint8_t want, const char* what) {
    if (U8() != want && ok()) Fail(std::string("expected ") + what);
  }
  void ExpectI32(std::int32_t want, const char* what) {
    if (I32() != want && ok()) Fail(std::string("expected ") + what);
  }
  void ExpectText(std::string_view want, const char* what) {
    if (Text() != want && ok()) Fail(std::string("expected ") + what);
  }
  std::int32_t Id(const char* what) {
    const std::int32_t id = I32();
    if (ok() && id <= 0) Fail(std::string("bad id of ") + what);
    return id;
  }

 private:
  std::span<const std::uint8_t> _bytes;
  std::size_t _at = 0;
  std::string _error;
};

struct Parsed {
  std::set<std::int32_t> ids;                   // every object id seen, for uniqueness
  std::map<std::int32_t, std::string> texts;    // string objects by id
  std::map<std::int32_t, SecretKeysKey> items;  // entry objects by id
};

bool Claim(Reader& in, Parsed& parsed, std::int32_t id) {
  if (!in.ok()) return false;
  if (!parsed.ids.insert(id).second) {
    in.Fail("object id " + std::to_string(id) + " used twice");
    return false;
  }
  return true;
}

// One member value of an entry: a new string object or a reference to an earlier one.
std::string ReadMemberText(Reader& in, Parsed& parsed) {
  const std::uint8_t record = in.U8();
  if (record == kBinaryObjectString) {
    const std::int32_t id = in.Id("string");
    std::string text = in.Text();
    if (Claim(in, parsed, id)) parsed.texts.emplace(id, text);
    return text;
  }
  if (record == kMemberReference) {
    const std::int32_t id = in.Id("reference");
    const auto found = parsed.texts.find(id);
    if (in.ok() && found == parsed.texts.end()) in.Fail("reference to no earlier string");
    return in.ok() ? found->second : std::string{};
  }
  in.Fail("entry member is not a string");
  return {};
}

}  // namespace

std::optional<std::vector<SecretKeysKey>> Read(std::span<const std::uint8_t> bytes,
                                               std::string* error) {
  Reader in(bytes);
  Parsed parsed;

  in.Expect(kHeader, "header record");
  const std::int32_t root = in.Id("root");
  in.ExpectI32(-1, "header id -1");
  in.ExpectI32(1, "major version 1");
  in.ExpectI32(0, "minor version 0");

  in.Expect(kBinaryLibrary, "library record");
  const std::int32_t library = in.Id("library");
  in.Text();
  Claim(in, parsed, library);

  // The list object.
  in.Expect(kSystemClassWithMembersAndTypes, "list record");
  if (in.I32() != root && in.ok()) in.Fail("list is not the root object");
  Claim(in, parsed, root);
  const std::string list_class = in.Text();
  if (in.ok() && (!list_class.starts_with(kListPrefix) || !list_class.ends_with("]]"))) {
    in.Fail("root is not a list of SecretKeysKey");
  }
  in.ExpectI32(3, "three list members");
  in.ExpectText("_items", "member _items");
  in.ExpectText("_size", "member _size");
  in.ExpectText("_version", "member _version");
  in.Expect(kClass, "class type of _items");
  in.Expect(kPrimitive, "primitive type of _size");
  in.Expect(kPrimitive, "primitive type of _version");
  in.ExpectText(kItemArrayClass, "_items of SecretKeysKey[]");
  in.ExpectI32(library, "the entry library");
  in.Expect(kPrimitiveInt32, "Int32 _size");
  in.Expect(kPrimitiveInt32, "Int32 _version");
  in.Expect(kMemberReference, "reference to _items");
  const std::int32_t array = in.Id("array");
  const std::int32_t size = in.I32();
  in.I32();  // _version
  if (in.ok() && size < 0) in.Fail("negative list size");
  if (in.ok() && static_cast<std::size_t>(size) > in.Left() / kElementReferenceBytes) {
    in.Fail("list size " + std::to_string(size) + " exceeds the bytes present");
  }

  // The item array: references for the first `size` slots, nulls after them.
  in.Expect(kBinaryArray, "array record");
  if (in.I32() != array && in.ok()) in.Fail("array id differs from _items");
  Claim(in, parsed, array);
  in.Expect(kArraySingle, "single-dimension array");
  in.ExpectI32(1, "rank 1");
  const std::int32_t length = in.I32();
  in.Expect(kClass, "class element type");
  in.ExpectText(kItemClass, "SecretKeysKey elements");
  in.ExpectI32(library, "the entry library");
  if (in.ok() && (length < size)) in.Fail("array shorter than the list size");
  std::vector<std::int32_t> order;
  if (in.ok()) order.reserve(static_cast<std::size_t>(size));
  std::int64_t slot = 0;
  while (in.ok() && slot < length) {
    const std::uint8_t record = in.U8();
    std::int64_t nulls = 0;
    if (record == kMemberReference) {
      const std::int32_t id = in.Id("element");
      if (in.ok() && slot >= size) in.Fail("element past the list size");
      order.push_back(id);
      ++slot;
      continue;
    }
    if (record == kObjectNull) {
      nulls = 1;
    } else if (record == kObjectNullMultiple256) {
      nulls = in.U8();
    } else if (record == kObjectNullMultiple) {
      nulls = in.I32();
    } else {
      in.Fail("unexpected array element record");
    }
    if (in.ok() && (nulls <= 0 || slot < size || slot + nulls > length)) {
      in.Fail("null elements outside the unused tail");
    }
    slot += nulls;
  }

  // The entry objects, each referenced once.
  std::int32_t metadata = 0;
  for (std::int32_t n = 0; in.ok() && n < size; ++n) {
    const std::uint8_t record = in.U8();
    const std::int32_t id = in.Id("entry");
    if (record == kClassWithMembersAndTypes && metadata == 0) {
      in.ExpectText(kItemClass, "class SecretKeysKey");
      in.ExpectI32(2, "two entry members");
      in.ExpectText("Name", "member Name");
      in.ExpectText("Value", "member Value");
      in.Expect(kString, "string type of Name");
      in.Expect(kString, "string type of Value");
      in.ExpectI32(library, "the entry library");
      metadata = id;
    } else if (record == kClassWithId && metadata != 0) {
      in.ExpectI32(metadata, "the entry class");
    } else if (in.ok()) {
      in.Fail("unexpected entry record");
    }
    if (!Claim(in, parsed, id)) break;
    SecretKeysKey key;
    key.Name = ReadMemberText(in, parsed);
    key.Value = ReadMemberText(in, parsed);
    parsed.items.emplace(id, std::move(key));
  }
  in.Expect(kMessageEnd, "message end");
  if (in.ok() && !in.AtEnd()) in.Fail("bytes after the message end");

  std::vector<SecretKeysKey> entries;
  for (std::size_t i = 0; in.ok() && i < order.size(); ++i) {
    const auto found = parsed.items.find(order[i]);
    if (found == parsed.items.end()) {
      in.Fail("element " + std::to_string(i) + " refers to no entry");
      break;
    }
    entries.push_back(found->second);
  }
  if (in.ok() &&
      (order.size() != static_cast<std::size_t>(size) || parsed.items.size() != order.size())) {
    in.Fail("entries and list elements differ");
  }
  if (!in.ok()) {
    if (error) *error = "key list: " + in.error();
    return std::nullopt;
  }
  return entries;
}

namespace {

class Writer {
 public:
  void U8(std::uint8_t v) { _out.push_back(v); }
  void I32(std::int32_t v) {
    for (int i = 0; i < 4; ++i)
      _out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
  }
  void Text(std::string_view text) {
    std::uint32_t length = static_cast<std::uint32_t>(text.size());
    do {
      const std::uint8_t low = length & 0x7F;
      length >>= 7;
      U8(length ? (low | 0x80) : low);
    } while (length);
    _out.insert(_out.end(), text.begin(), text.end());
  }
  std::vector<std::uint8_t> Take() { return std::move(_out); }

 private:
  std::vector<std::uint8_t> _out;
};

}  // namespace

std::vector<std::uint8_t> Write(const std::vector<SecretKeysKey>& entries) {
  // Ids as the formatter hands them out: root 1, library 2, array 3, entries next, strings as
  // they are written. Capacity grows like the list's own buffer (4, 8, 16, ...).
  const auto size = static_cast<std::int32_t>(entries.size());
  std::int32_t capacity = size == 0 ? 0 : 4;
  while (capacity < size) capacity *= 2;
  constexpr std::int32_t kRoot = 1, kLibrary = 2, kArray = 3, kFirstEntry = 4;

  Writer out;
  out.U8(kHeader);
  out.I32(kRoot);
  out.I32(-1);
  out.I32(1);
  out.I32(0);

  out.U8(kBinaryLibrary);
  out.I32(kLibrary);
  out.Text(kLibraryName);

  out.U8(kSystemClassWithMembersAndTypes);
  out.I32(kRoot);
  out.Text(std::string(kListPrefix) + " " + std::string(kLibraryName) + "]]");
  out.I32(3);
  out.Text("_items");
  out.Text("_size");
  out.Text("_version");
  out.U8(kClass);
  out.U8(kPrimitive);
  out.U8(kPrimitive);
  out.Text(kItemArrayClass);
  out.I32(kLibrary);
  out.U8(kPrimitiveInt32);
  out.U8(kPrimitiveInt32);
  out.U8(kMemberReference);
  out.I32(kArray);
  out.I32(size);
  out.I32(size);  // _version counts the Add calls

  out.U8(kBinaryArray);
  out.I32(kArray);
  out.U8(kArraySingle);
  out.I32(1);
  out.I32(capacity);
  out.U8(kClass);
  out.Text(kItemClass);
  out.I32(kLibrary);
  for (std::int32_t i = 0; i < size; ++i) {
    out.U8(kMemberReference);
    out.I32(kFirstEntry + i);
  }
  const std::int32_t unused = capacity - size;
  if (unused == 1) {
    out.U8(kObjectNull);
  } else if (unused > 1 && unused < 256) {
    out.U8(kObjectNullMultiple256);
    out.U8(static_cast<std::uint8_t>(unused));
  } else if (unused >= 256) {
    out.U8(kObjectNullMultiple);
    out.I32(unused);
  }

  std::int32_t next_id = kFirstEntry + size;
  for (std::int32_t i = 0; i < size; ++i) {
    if (i == 0) {
      out.U8(kClassWithMembersAndTypes);
      out.I32(kFirstEntry);
      out.Text(kItemClass);
      out.I32(2);
      out.Text("Name");
      out.Text("Value");
      out.U8(kString);
      out.U8(kString);
      out.I32(kLibrary);
    } else {
      out.U8(kClassWithId);
      out.I32(kFirstEntry + i);
      out.I32(kFirstEntry);
    }
    for (const std::string* text : {&entries[i].Name, &entries[i].Value}) {
      out.U8(kBinaryObjectString);
      out.I32(next_id++);
      out.Text(*text);
    }
  }
  out.U8(kMessageEnd);
  return out.Take();
}

}  // namespace NrbfKeyList
