// Value, Dict and List: the dynamic record type every server answer, master row and local
// file is held in.

#pragma once

// The one dynamic value of records: server responses, master rows and local files reach the
// features as string-keyed dictionaries in insertion order whose values keep their exact type.

#include <atomic>
#include <bit>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "foundation/record/RecordBlock.h"

class Value;

// A dictionary key list: the keys of one shape, counted and shared by the dictionaries holding
// it (the rows of a table, a copy and its original). A dictionary's entry at position i has
// the key at position i here: its entries' keys are the list's first ones (the list may hold
// more, for other holders). Only a dictionary holding its list alone changes it (growing may
// move the keys); one that needs another key while the list is shared first makes a list of
// its own from its entries' keys, so a shared list never changes.
// Aligned as its keys, which follow it.
class alignas(std::string) DictKeys {
 public:
  // An empty list with room for `capacity` keys, held once.
  static DictKeys* Make(std::size_t capacity);
  // Lets go of one hold (held back while this thread frees a tree), or of `refs` at once.
  static void Release(DictKeys* keys) noexcept;
  static void Release(DictKeys* keys, std::uint32_t refs) noexcept;
  void Share() noexcept { _refs.fetch_add(1, std::memory_order_relaxed); }
  bool Alone() const noexcept { return _refs.load(std::memory_order_acquire) == 1; }
  std::uint32_t size() const noexcept { return _count; }
  const std::string& operator[](std::uint32_t position) const noexcept { return Slots()[position]; }
  // Adds `key` at the end of a list held alone, moving it to a larger one when full.
  static std::uint32_t Add(DictKeys*& keys, std::string_view key);
  // A list held alone loses its keys from `count` on, or the one at `position`.
  void Truncate(std::uint32_t count) noexcept;
  void ErasePosition(std::uint32_t position) noexcept;
  // The process's list of the keys "0", "1", ... with at least `least` of them, held once more
  // for the caller: tables of rows share it.
  static DictKeys* Numbered(std::size_t least);

  static constexpr std::uint32_t kAbsent = 0xFFFFFFFFu;
  static constexpr std::uint32_t kRepeated = 0xFFFFFFFEu;
  // The position of `key` in a shared list (which never changes), from an index the first
  // lookup builds and all its holders use: kAbsent when missing, kRepeated when the list
  // holds a key twice (the holders search themselves).
  std::uint32_t SharedPosition(std::string_view key) const;

 private:
  friend class Dict;
  // The answers SharedPosition gives without a search (the position after the one this thread
  // found last, a key the list's sketch turns away, this thread's last answer for the key, a
  // list holding a key twice); kSearch else.
  static constexpr std::uint32_t kSearch = 0xFFFFFFFDu;
  std::uint32_t QuickPosition(std::string_view key) const;
  // SharedPosition after QuickPosition said kSearch.
  std::uint32_t SearchedPosition(std::string_view key) const;
  explicit DictKeys(std::uint32_t capacity) noexcept : _capacity(capacity) {}
  // Builds the index SharedPosition reads, or takes the one another holder published first
  // (`seen`: the list's index as last read, null).
  std::uint32_t* BuildSharedIndex(std::uint32_t* seen) const;
  void DropIndex() noexcept;
  std::string* Slots() noexcept { return reinterpret_cast<std::string*>(this + 1); }
  const std::string* Slots() const noexcept {
    return reinterpret_cast<const std::string*>(this + 1);
  }

  std::atomic<std::uint32_t> _refs{1};
  std::uint32_t _count = 0;
  std::uint32_t _capacity;
  // Key i is i in decimal for every i: positions are read from the key, no index needed.
  bool _numbered = false;
  // Built by the first shared lookup (see BuildSharedIndex).
  mutable std::atomic<std::uint32_t*> _index{nullptr};
};

// String-keyed dictionary in insertion order with hashed lookup. Insertion is amortised O(1)
// (large master tables hold tens of thousands of rows); replacing a key keeps its position.
// Small dictionaries are searched linearly. From kIndexFrom entries an open-addressing index
// of entry positions is built on the first lookup and kept up to date by later insertions;
// building a dictionary therefore costs no index until something looks a key up (the rows of
// a master table mostly never are). Concurrent const reads are safe: a lazily built index is
// published atomically. Moving is cheap; copying is deep.
// Entries are values in one array, their keys at the same positions in a key list that
// dictionaries of one shape share (DictKeys): a row of a table costs its values and no keys.
// Readers carve the rows of a table from a RecordBlock (entries, the row itself, its texts):
// such a dictionary behaves as any other; its entries move to the heap when it outgrows them.
class Dict {
 public:
  // An entry as read: its key and value.
  struct Entry {
    const std::string& first;
    const Value& second;
  };
  class const_iterator;
  static constexpr std::size_t kIndexFrom = 9;
  // From this many entries a dictionary sharing its key list looks keys up in the list's index.
  static constexpr std::size_t kSharedLookupFrom = 4;

  Dict() noexcept;
  ~Dict();
  Dict(const Dict& other);
  Dict(Dict&& other) noexcept;
  Dict& operator=(const Dict& other);
  Dict& operator=(Dict&& other) noexcept;
  Dict(std::initializer_list<std::pair<std::string_view, Value>> entries);

  std::size_t size() const noexcept;
  bool empty() const noexcept { return size() == 0; }
  void Reserve(std::size_t count);
  // The same, an empty dictionary without room yet taking it from `block`.
  void Reserve(std::size_t count, RecordBlock& block);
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
  // Appends without looking for the key first; the caller guarantees it is new, or calls
  // MergeRepeatedKeys once the dictionary is complete.
  // The value is made in place from `value` (anything a Value is made from).
  template <class Key, class V = Value>
  requires std::convertible_to<Key&&, std::string_view> && std::constructible_from<Value, V&&>
      Value& AppendNew(Key&& key, V&& value);
  // The same under the key `like` has at `position` (a row before in the same table): a
  // dictionary without keys yet takes `like`'s key list, and while it shares that list the key
  // is not copied.
  template <class V = Value>
  requires std::constructible_from<Value, V&&> Value& AppendNewLike(const Dict& like,
                                                                    std::size_t position,
                                                                    V&& value);
  // Column-table readers: a row's values in its columns' order before its keys, then the key
  // list of the row's exact keys in that order (`like`'s: rows of one shape share it).
  // Nothing may read the dictionary in between.
  template <class V = Value>
  requires std::constructible_from<Value, V&&> Value& AppendBeforeKeys(V&& value);
  // The reader adds its rows' holds of the list at once (HoldKeysOf) before anything reads or
  // frees them.
  void TakeKeysUnheld(const Dict& like) noexcept { _keys = like._keys; }
  static void HoldKeysOf(const Dict& like, std::uint32_t holds) noexcept;
  // Appends under the key that is the entry's position in decimal ("0", "1", ...); while the
  // dictionary holds only such keys (a table of rows) its key list is one the whole process
  // shares, so its keys cost nothing per entry.
  template <class V = Value>
  requires std::constructible_from<Value, V&&> Value& AppendNumbered(V&& value);
  // A key appended more than once keeps its first place and takes its last value (what a
  // run of Set calls gives). Readers that append a whole document's members call it once.
  // `sibling`, when given, holds no repeated key (the row before in the same table): when
  // this dictionary has the same keys in the same order, as table rows do, it has none either.
  void MergeRepeatedKeys(const Dict* sibling = nullptr);
  bool Erase(std::string_view key);

  // Insertion order.
  const_iterator begin() const noexcept;
  const_iterator end() const noexcept;
  Entry EntryAt(std::size_t index) const;
  Value& ValueAt(std::size_t index);

  // Same keys in the same order with equal values (shared key lists or not).
  bool operator==(const Dict& other) const;

  // Key equality without a library call for the short keys of rows (readers compare a row's
  // keys with the row before it, so it is always inlined).
  [[gnu::always_inline]] static bool SameKey(std::string_view a, std::string_view b) noexcept {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    const char* p = a.data();
    const char* q = b.data();
    if (n >= 8 && n <= 16) return Load64(p) == Load64(q) && Load64(p + n - 8) == Load64(q + n - 8);
    if (n >= 4 && n < 8) return Load32(p) == Load32(q) && Load32(p + n - 4) == Load32(q + n - 4);
    if (n < 4) return n == 0 || (p[0] == q[0] && p[n >> 1] == q[n >> 1] && p[n - 1] == q[n - 1]);
    return std::memcmp(p, q, n) == 0;
  }
  // The same without the library call past 16 bytes either (lookups' quick answers, readers'
  // repeated cells).
  [[gnu::always_inline]] static bool SameKeyInline(std::string_view a, std::string_view b) noexcept {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    if (n <= 16) return SameKey(a, b);
    for (std::size_t i = 0; i + 8 < n; i += 8) {
      if (Load64(a.data() + i) != Load64(b.data() + i)) return false;
    }
    return Load64(a.data() + n - 8) == Load64(b.data() + n - 8);
  }

 private:
  static constexpr std::uint32_t kNoEntry = 0xFFFFFFFFu;
  static constexpr std::size_t kMostEntries = (std::size_t{1} << 31) - 1;
  static std::uint64_t Load64(const char* at) noexcept {
    std::uint64_t word;
    std::memcpy(&word, at, 8);
    return word;
  }
  static std::uint32_t Load32(const char* at) noexcept {
    std::uint32_t word;
    std::memcpy(&word, at, 4);
    return word;
  }
  const std::string& KeyAt(std::size_t index) const noexcept;
  // `quick_tried`: the shared list's quick answers were asked for this key already.
  std::uint32_t FindPosition(std::string_view key, bool quick_tried = false) const;
  const Value* FindSearched(std::string_view key) const;
  const std::uint32_t* Index() const;
  std::uint32_t* MakeIndex(std::size_t capacity, bool& repeated) const;
  void DropIndex() noexcept;
  std::uint32_t* TakeIndex() noexcept;
  void IndexLast();
  // Puts `key` at position size() of this dictionary's key list (its own, made first when
  // needed), for the entry appended next.
  void AddKey(std::string_view key);
  void OwnKeys(std::size_t room);
  void ReleaseKeys() noexcept;
  // Appends an entry whose key the list holds at its position already.
  template <class V>
  Value& Emplace(V&& value);
  Value& EmplaceGrowing(Value value);
  Value& AppendNumberedAfter(Value value);
  void ShareKeysOf(const Dict& like) noexcept;
  void Grow(std::size_t capacity);
  void FreeEntries() noexcept;
  void Swap(Dict& other) noexcept;

  DictKeys* _keys = nullptr;
  Value* _data = nullptr;
  std::uint32_t _size = 0;
  // The capacity and, in the top bit, whether `_data` is carved from a RecordBlock: a row's
  // dictionary is four words. One plain word rather than bit-fields, always written whole: a
  // bit-field's byte store followed by a read of the word (a reader's next append) cannot be
  // forwarded from the store buffer and stalls every container built.
  static constexpr std::uint32_t kInBlock = 0x80000000u;
  std::uint32_t Capacity() const noexcept { return _room & ~kInBlock; }
  bool InBlock() const noexcept { return (_room & kInBlock) != 0; }
  std::uint32_t _room = 0;
  // Slot 0 holds the mask (capacity - 1); slots 1.. hold entry position + 1, 0 when free.
  // Null until a lookup needs it, and again when an insertion outgrows it (an erase updates
  // it in place).
  mutable std::atomic<std::uint32_t*> _index{nullptr};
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

  Value() noexcept {}
  Value(std::nullptr_t) noexcept {}
  Value(bool v) noexcept { SetScalar(Type::Bool, v); }
  // Integers keep their width and signedness (narrower types widen to 32 bits).
  template <std::integral T>
  requires(!std::same_as<T, bool>) Value(T v) { SetIntegral(v); }
  Value(float v) noexcept { SetScalar(Type::Float, v); }
  Value(double v) { SetWide(Type::Double, std::bit_cast<std::uint64_t>(v)); }
  Value(std::string v) { Hold(Type::Text, new std::string(std::move(v))); }
  Value(std::string_view v) { Hold(Type::Text, new std::string(v)); }
  Value(const char* v) { Hold(Type::Text, new std::string(v)); }
  Value(Bytes v) { Hold(Type::Bytes, new Bytes(std::move(v))); }
  Value(Dict v);
  Value(List v) { Hold(Type::List, new List(std::move(v))); }
  // Held in a chunk of `block` rather than on its own (readers building a table): a text
  // takes its bytes and their count there, with no object or heap block of its own.
  Value(RecordBlock& block, std::string_view v);
  Value(RecordBlock& block, Dict&& v);
  // A 64-bit number that does not fit the value's word is kept in `block` rather than on the
  // heap.
  template <class T>
  requires(std::same_as<T, double> || std::same_as<T, std::int64_t> ||
           std::same_as<T, std::uint64_t>) Value(RecordBlock& block, T v);
  // A text equal to `earlier`'s, made with `block`: a text carved from the block's chunk in
  // use is held once more rather than copied (a column repeating its text down a table).
  static Value SameText(RecordBlock& block, const Value& earlier);
  // Whether this value is a text equal to `text` (inline for a reader's short cells).
  [[gnu::always_inline]] bool IsText(std::string_view text) const noexcept {
    return IsText() && Dict::SameKeyInline(HeldText(), text);
  }
  // A text referring to `text`, which outlives every value made from it (a readers' constant
  // such as "True"): neither copied nor freed, and copies refer to it too.
  static Value Constant(const std::string& text) noexcept {
    Value value;
    value.Hold(Type::Text, &text, Holding::Constant);
    return value;
  }
  // The empty text as such a constant (readers' null cells).
  static Value EmptyText() noexcept;

  Value(const Value& other);
  // A moved-from value is null; what it held now belongs to the new one (the same object, so
  // pointers to a held text or container stay valid across moves).
  Value(Value&& other) noexcept : _word(other._word) { other._word = 0; }
  Value& operator=(const Value& other);
  Value& operator=(Value&& other) noexcept;
  ~Value() {
    if (Releases()) DestroyHeld();
  }

  Type type() const noexcept { return static_cast<Type>((_word >> kTypeShift) & 15); }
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
  // A text is read as a view of the bytes its value holds: valid while that value lives and
  // holds it (moves keep it; the tree the value sits in owns it). Copy it to keep it longer.
  std::optional<std::string_view> TryGetText() const noexcept {
    if (!IsText()) return std::nullopt;
    return HeldText();
  }
  const Bytes* TryGetBytes() const noexcept { return IsBytes() ? Held<Bytes>() : nullptr; }
  const Dict* TryGetDict() const noexcept { return IsDict() ? Held<Dict>() : nullptr; }
  Dict* TryGetDict() noexcept { return IsDict() ? Held<Dict>() : nullptr; }
  const List* TryGetList() const noexcept { return IsList() ? Held<List>() : nullptr; }
  List* TryGetList() noexcept { return IsList() ? Held<List>() : nullptr; }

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
  std::string_view AsText() const;  // empty text on failure; a view as TryGetText's
  const Dict& AsDict() const;       // empty dictionary on failure
  const List& AsList() const;       // empty list on failure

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
  // One word: the payload in the low 56 bits, the type above it and, in the top bits, who
  // frees what the value holds apart. A scalar of up to 32 bits lies in the low bits; a 64-bit
  // number lies in the payload when it fits (an integer of 56 bits, a double whose last 8 bits
  // are zero, as decimals of a few digits are) and is held apart else; texts, bytes and
  // containers are held apart, their address in the payload (user-space addresses use less
  // than 56 bits).
  enum class Holding : std::uint8_t { Inline, Own, Block, Constant };
  static constexpr int kTypeShift = 56;
  static constexpr int kHoldingShift = 60;
  static constexpr std::uint64_t kPayload = (std::uint64_t{1} << kTypeShift) - 1;
  static constexpr std::uint64_t Tag(Type type, Holding holding) noexcept {
    return (static_cast<std::uint64_t>(type) << kTypeShift) |
           (static_cast<std::uint64_t>(holding) << kHoldingShift);
  }
  Holding holding() const noexcept { return static_cast<Holding>((_word >> kHoldingShift) & 3); }
  // Own or Block: something to give back.
  bool Releases() const noexcept { return ((_word >> kHoldingShift) & 3) - 1 < 2; }
  template <std::integral T>
  void SetIntegral(T v) {
    if constexpr (std::is_signed_v<T>) {
      if constexpr (sizeof(T) <= 4) {
        SetScalar(Type::Int32, static_cast<std::int32_t>(v));
      } else {
        SetWide(Type::Int64, static_cast<std::uint64_t>(static_cast<std::int64_t>(v)));
      }
    } else {
      if constexpr (sizeof(T) <= 4) {
        SetScalar(Type::UInt32, static_cast<std::uint32_t>(v));
      } else {
        SetWide(Type::UInt64, static_cast<std::uint64_t>(v));
      }
    }
  }
  template <class T>
  void SetScalar(Type type, T v) noexcept {
    static_assert(sizeof(T) <= 4);
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof v);
    _word = bits | Tag(type, Holding::Inline);
  }
  template <class T>
  T Scalar() const noexcept {
    static_assert(sizeof(T) <= 4);
    const auto bits = static_cast<std::uint32_t>(_word);
    T v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
  }
  // The payload of a 64-bit number of `type` (its bits), or false when it does not fit.
  static bool WidePayload(Type type, std::uint64_t bits, std::uint64_t& payload) noexcept {
    switch (type) {
      case Type::Int64:
        payload = bits & kPayload;
        return static_cast<std::int64_t>(bits << 8) >> 8 == static_cast<std::int64_t>(bits);
      case Type::UInt64:
        payload = bits;
        return bits <= kPayload;
      default:  // Double
        payload = bits >> 8;
        return (bits & 0xFF) == 0;
    }
  }
  // `block`, when given, holds a number that does not fit (else the heap).
  void SetWide(Type type, std::uint64_t bits, RecordBlock* block = nullptr) {
    std::uint64_t payload;
    if (WidePayload(type, bits, payload)) [[likely]] {
      _word = payload | Tag(type, Holding::Inline);
    } else {
      HoldWide(type, bits, block);
    }
  }
  void HoldWide(Type type, std::uint64_t bits, RecordBlock* block);
  // The bits of a 64-bit number.
  std::uint64_t WideBits() const noexcept {
    if (holding() != Holding::Inline) return *Held<const std::uint64_t>();
    const std::uint64_t payload = _word & kPayload;
    switch (type()) {
      case Type::Int64:
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(_word << 8) >> 8);
      case Type::UInt64:
        return payload;
      default:  // Double
        return payload << 8;
    }
  }
  template <class T>
  T Wide() const noexcept {
    return std::bit_cast<T>(WideBits());
  }
  template <class T>
  void Hold(Type type, T* held, Holding holding = Holding::Own) noexcept {
    _word = (std::bit_cast<std::uint64_t>(held) & kPayload) | Tag(type, holding);
  }
  template <class T>
  T* Held() const noexcept {
    return std::bit_cast<T*>(_word & kPayload);
  }
  // A text carved from a block is its byte count followed by its bytes; other texts are
  // strings.
  static constexpr std::size_t kBlockTextHeader = sizeof(std::uint32_t);
  // The first and last `Word` of `n` bytes (n from one to two words): all of them.
  template <class Word>
  static void CopyEnds(char* to, const char* from, std::size_t n) noexcept {
    Word head, tail;
    std::memcpy(&head, from, sizeof head);
    std::memcpy(&tail, from + n - sizeof tail, sizeof tail);
    std::memcpy(to, &head, sizeof head);
    std::memcpy(to + n - sizeof tail, &tail, sizeof tail);
  }
  // A cell's text copied without a library call for the short ones (most of them), in two
  // overlapping moves of a fixed width.
  static void CopyText(char* to, const char* from, std::size_t n) noexcept {
    if (n > 16) {
      std::memcpy(to, from, n);
    } else if (n >= 8) {
      CopyEnds<std::uint64_t>(to, from, n);
    } else if (n >= 4) {
      CopyEnds<std::uint32_t>(to, from, n);
    } else if (n > 0) {
      to[0] = from[0];
      to[n >> 1] = from[n >> 1];
      to[n - 1] = from[n - 1];
    }
  }
  std::string_view HeldText() const noexcept {
    if (holding() == Holding::Block) {
      const char* at = Held<const char>();
      std::uint32_t size;
      std::memcpy(&size, at, sizeof size);
      return {at + kBlockTextHeader, size};
    }
    return *Held<const std::string>();
  }
  void DestroyHeld() noexcept;
  template <class T>
  void Drop() noexcept;
  bool IsWritableDict(const char* what);

  // One word rather than std::variant: the scalar paths (most master cells) inline, and a cell
  // of a record costs 8 bytes plus what it holds apart.
  std::uint64_t _word = 0;
  friend class ::Dict;
};
static_assert(sizeof(Value) == 8 && sizeof(void*) == sizeof(std::uint64_t));
static_assert(sizeof(Dict) == 32);

// Dict members that need the complete Value.
class Dict::const_iterator {
 public:
  using iterator_category = std::random_access_iterator_tag;
  using value_type = Entry;
  using difference_type = std::ptrdiff_t;
  using reference = Entry;
  struct pointer {
    Entry entry;
    const Entry* operator->() const noexcept { return &entry; }
  };

  const_iterator() noexcept = default;
  Entry operator*() const noexcept { return {*_key, *_at}; }
  pointer operator->() const noexcept { return {**this}; }
  Entry operator[](difference_type n) const noexcept { return *(*this + n); }
  const_iterator& operator++() noexcept {
    ++_key;
    ++_at;
    return *this;
  }
  const_iterator operator++(int) noexcept { return {_key++, _at++}; }
  const_iterator& operator--() noexcept {
    --_key;
    --_at;
    return *this;
  }
  const_iterator operator--(int) noexcept { return {_key--, _at--}; }
  const_iterator& operator+=(difference_type n) noexcept {
    _key += n;
    _at += n;
    return *this;
  }
  const_iterator& operator-=(difference_type n) noexcept {
    _key -= n;
    _at -= n;
    return *this;
  }
  friend const_iterator operator+(const_iterator it, difference_type n) noexcept { return it += n; }
  friend const_iterator operator+(difference_type n, const_iterator it) noexcept { return it += n; }
  friend const_iterator operator-(const_iterator it, difference_type n) noexcept { return it -= n; }
  friend difference_type operator-(const const_iterator& a, const const_iterator& b) noexcept {
    return a._at - b._at;
  }
  friend bool operator==(const const_iterator& a, const const_iterator& b) noexcept {
    return a._at == b._at;
  }
  friend auto operator<=>(const const_iterator& a, const const_iterator& b) noexcept {
    return a._at <=> b._at;
  }

 private:
  friend class ::Dict;
  const_iterator(const std::string* key, const Value* at) noexcept : _key(key), _at(at) {}
  // An entry's key lies at its own position in the key list.
  const std::string* _key = nullptr;
  const Value* _at = nullptr;
};
inline Dict::Dict() noexcept = default;
inline const std::string& Dict::KeyAt(std::size_t index) const noexcept {
  return (*_keys)[static_cast<std::uint32_t>(index)];
}
inline Dict::const_iterator Dict::begin() const noexcept {
  return {_keys ? _keys->Slots() : nullptr, _data};
}
inline Dict::const_iterator Dict::end() const noexcept {
  return {_keys ? _keys->Slots() + _size : nullptr, _data + _size};
}
inline Dict::Entry Dict::EntryAt(std::size_t index) const {
  return {KeyAt(index), _data[index]};
}
inline Dict::~Dict() {
  DropIndex();
  if (_data) FreeEntries();
  if (_keys) ReleaseKeys();
}
inline Dict::Dict(Dict&& other) noexcept {
  Swap(other);
}
inline Dict& Dict::operator=(Dict&& other) noexcept {
  if (this == &other) return *this;
  // Taken first: `other` may live inside this dictionary and go with its old entries.
  Dict taken(std::move(other));
  Swap(taken);
  return *this;
}
inline void Dict::Swap(Dict& other) noexcept {
  std::swap(_keys, other._keys);
  std::swap(_data, other._data);
  std::swap(_size, other._size);
  std::swap(_room, other._room);
  std::uint32_t* index = other.TakeIndex();
  other._index.store(TakeIndex(), std::memory_order_relaxed);
  _index.store(index, std::memory_order_relaxed);
}
template <class V>
[[gnu::always_inline]] inline Value& Dict::Emplace(V&& value) {
  // Made before the entries move: `value` may be one of them.
  if (_size == Capacity()) [[unlikely]]
    return EmplaceGrowing(Value(std::forward<V>(value)));
  Value& made = *std::construct_at(_data + _size, std::forward<V>(value));
  ++_size;
  if (_index.load(std::memory_order_relaxed)) [[unlikely]]
    IndexLast();
  return made;
}
template <class Key, class V>
requires std::convertible_to<Key&&, std::string_view> && std::constructible_from<Value, V&&>
inline Value& Dict::AppendNew(Key&& key, V&& value) {
  // Made in place: a reader's key and text are copied once, straight from its document.
  AddKey(std::string_view(key));
  return Emplace(std::forward<V>(value));
}
template <class V>
requires std::constructible_from<Value, V&&>
[[gnu::always_inline]] inline Value& Dict::AppendNewLike(const Dict& like, std::size_t position,
                                                         V&& value) {
  if (_keys != like._keys || position != _size) [[unlikely]] {
    if (_keys || position != _size) {
      return AppendNew(std::string_view((*like._keys)[static_cast<std::uint32_t>(position)]),
                       std::forward<V>(value));
    }
    ShareKeysOf(like);
  }
  return Emplace(std::forward<V>(value));
}
template <class V>
requires std::constructible_from<Value, V&&>
[[gnu::always_inline]] inline Value& Dict::AppendBeforeKeys(V&& value) {
  return Emplace(std::forward<V>(value));
}
template <class V>
requires std::constructible_from<Value, V&&>
[[gnu::always_inline]] inline Value& Dict::AppendNumbered(V&& value) {
  if (_keys && _keys->_numbered && _size < _keys->size()) [[likely]]
    return Emplace(std::forward<V>(value));
  return AppendNumberedAfter(Value(std::forward<V>(value)));
}
// Writers and moves have the dictionary to themselves: plain loads and stores, no locked
// exchange (this runs for every row a reader builds).
inline std::uint32_t* Dict::TakeIndex() noexcept {
  std::uint32_t* index = _index.load(std::memory_order_relaxed);
  _index.store(nullptr, std::memory_order_relaxed);
  return index;
}
inline void Dict::DropIndex() noexcept {
  delete[] TakeIndex();
}
inline std::size_t Dict::size() const noexcept {
  return _size;
}
inline Value::Value(RecordBlock& block, std::string_view v) {
  char* room = v.size() <= UINT32_MAX ? static_cast<char*>(block.Take(kBlockTextHeader + v.size()))
                                      : nullptr;
  if (room) {
    const auto size = static_cast<std::uint32_t>(v.size());
    std::memcpy(room, &size, sizeof size);
    CopyText(room + kBlockTextHeader, v.data(), size);
    Hold(Type::Text, room, Holding::Block);
  } else {
    Hold(Type::Text, new std::string(v));
  }
}
inline void Dict::Reserve(std::size_t count, RecordBlock& block) {
  if (Capacity() == 0 && count > 0 && count <= kMostEntries) {
    if (void* room = block.Take(count * sizeof(Value))) {
      _data = static_cast<Value*>(room);
      _room = static_cast<std::uint32_t>(count) | kInBlock;
      return;
    }
  }
  Reserve(count);
}
inline Value::Value(Dict v) {
  Hold(Type::Dict, new Dict(std::move(v)));
}
