// Records: Dict's key hashing and position index, Value's copy and release of what it holds
// apart, typed reads with mismatch logging, the text form and comparison.

#include "foundation/record/Value.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <tuple>

#include "engine/io/Log.h"
#include "foundation/record/NumberText.h"
#include "foundation/record/RecordBlock.h"

// ---- Dict ----

namespace {

// Keys are short texts (column names, row ids): a multiply-mix over 8-byte words is several
// times faster than the library's byte-wise hash and mixes well into the low bits used here.
std::uint64_t load64(const char* at) noexcept {
  std::uint64_t word;
  std::memcpy(&word, at, 8);
  return word;
}

std::uint64_t load32(const char* at) noexcept {
  std::uint32_t word;
  std::memcpy(&word, at, 4);
  return word;
}

inline std::size_t HashKey(std::string_view key) noexcept {
  const char* p = key.data();
  const std::size_t n = key.size();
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

// Enters every key's position into an open-addressing table of `mask + 1` free (zero) slots
// holding position + 1. With `find_repeats`, says whether a key was already there (it is
// entered again; probing finds its first place first, as a linear search would).
template <class Slot, class KeyOf>
bool EnterPositions(std::size_t count, const KeyOf& key_of, Slot* slots, std::size_t mask,
                    bool find_repeats) {
  bool repeated = false;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string& key = key_of(i);
    std::size_t slot = HashKey(key) & mask;
    for (Slot stored; (stored = slots[slot]) != 0; slot = (slot + 1) & mask) {
      if (find_repeats && !repeated && key_of(stored - 1) == key) repeated = true;
    }
    slots[slot] = static_cast<Slot>(i + 1);
  }
  return repeated;
}

// Load factor at most one half keeps the probe runs short.
std::size_t SlotsFor(std::size_t count, std::size_t least) {
  std::size_t capacity = least;
  while (capacity < count * 2) capacity *= 2;
  return capacity;
}

// Takes the entry at `position` out of the index and moves the later positions down one, as
// erasing it from the entries will: no rebuild, so a run of erasures on a large dictionary
// stays linear in its size. Probe runs are closed up by backward shifting (no tombstones).
template <class KeyOf>
void UnindexPosition(const KeyOf& key_of, std::uint32_t* index, std::uint32_t position) {
  const std::size_t mask = index[0];
  std::uint32_t* slots = index + 1;
  std::size_t hole = HashKey(key_of(position)) & mask;
  while (slots[hole] != position + 1) hole = (hole + 1) & mask;
  for (std::size_t next = (hole + 1) & mask; slots[next] != 0; next = (next + 1) & mask) {
    const std::size_t home = HashKey(key_of(slots[next] - 1)) & mask;
    // The entry at `next` may fill the hole unless its home lies cyclically after the hole.
    if (((next - home) & mask) >= ((next - hole) & mask)) {
      slots[hole] = slots[next];
      hole = next;
    }
  }
  slots[hole] = 0;
  for (std::size_t slot = 0; slot <= mask; ++slot) {
    if (slots[slot] > position + 1) --slots[slot];
  }
}

}  // namespace

DictKeys* DictKeys::Make(std::size_t capacity) {
  if (capacity > UINT32_MAX) throw std::length_error("Dict: more than 2^32 - 1 keys");
  void* memory = ::operator new(sizeof(DictKeys) + capacity * sizeof(std::string));
  return new (memory) DictKeys(static_cast<std::uint32_t>(capacity));
}

namespace {

// A tree being freed on this thread holds back the releases of its carved objects and of the
// key lists its rows share until its outermost dictionary is done: rows of a table share one
// list and mostly one chunk, so the free costs a count per list and chunk, not per row.
// A few lists at once: the rows of a table and the lists of their nested records alternate.
struct TreeFree {
  struct HeldKeys {
    DictKeys* keys = nullptr;
    std::uint32_t refs = 0;
  };
  static constexpr int kHeldLists = 4;
  int depth = 0;
  int next = 0;  // the slot given up next
  HeldKeys held[kHeldLists];
};
thread_local TreeFree tree_free;

void ReleaseHeldKeys(TreeFree::HeldKeys& held) noexcept;

}  // namespace

void DictKeys::Release(DictKeys* keys, std::uint32_t refs) noexcept {
  if (keys->_refs.fetch_sub(refs, std::memory_order_acq_rel) != refs) return;
  keys->DropIndex();
  std::destroy_n(keys->Slots(), keys->_count);
  keys->~DictKeys();
  ::operator delete(keys);
}

void DictKeys::Release(DictKeys* keys) noexcept {
  TreeFree& tree = tree_free;
  if (tree.depth == 0) {
    Release(keys, 1);
    return;
  }
  for (TreeFree::HeldKeys& held : tree.held) {
    if (held.keys == keys) {
      ++held.refs;
      return;
    }
  }
  TreeFree::HeldKeys& given_up = tree.held[tree.next];
  tree.next = (tree.next + 1) % TreeFree::kHeldLists;
  ReleaseHeldKeys(given_up);
  given_up = {keys, 1};
}

namespace {

void ReleaseHeldKeys(TreeFree::HeldKeys& held) noexcept {
  if (!held.keys) return;
  DictKeys::Release(std::exchange(held.keys, nullptr), held.refs);
  held.refs = 0;
}

}  // namespace

// Called by the list's last holder or the one growing it: no one else reads the index, so a
// plain load and store do (no locked exchange for every key added).
void DictKeys::DropIndex() noexcept {
  if (std::uint32_t* index = _index.load(std::memory_order_relaxed)) {
    _index.store(nullptr, std::memory_order_relaxed);
    delete[] index;
  }
}

namespace {

// Row readers look a row's keys up in about its columns' order: the position after the one
// found last on this thread is tried before the index. Only a hint: a list without repeated
// keys that holds `key` there has it nowhere else, whatever list the hint was left by.
struct NextKeyGuess {
  const DictKeys* keys = nullptr;
  std::uint32_t next = 0;
};
thread_local NextKeyGuess next_key_guess;

// For a key, one of 64 bits from its length and first letter and one of 64 from its length and
// last letter: readers ask rows for many columns a table may lack, and a key whose bits the
// list's keys do not both set is absent unhashed.
struct KeySketch {
  explicit KeySketch(std::string_view key) noexcept {
    const std::size_t n = key.size();
    const unsigned first = n ? static_cast<unsigned char>(key[0]) : 0u;
    const unsigned last = n ? static_cast<unsigned char>(key[n - 1]) : 0u;
    words[0] = std::uint64_t{1} << ((first + 8 * n) & 63);
    words[1] = std::uint64_t{1} << ((last + 5 * n) & 63);
  }
  std::uint64_t words[2];
};

// The shared index: the mask, whether a key repeats, the keys' sketch (two 64-bit words), the
// index's serial (a 64-bit word), then key position + 1 per slot (0 free).
constexpr std::size_t kSharedIndexHead = 8;
constexpr std::size_t kSerialAt = 6;

std::uint64_t SerialOf(const std::uint32_t* index) noexcept {
  std::uint64_t serial;
  std::memcpy(&serial, index + kSerialAt, sizeof serial);
  return serial;
}

// Readers ask every row of a table for the same keys, mostly texts of the program (the same
// address each time): this thread's last answer per key address, until another key of the
// same hash slot replaces it. Only a hint where it names a position: the list must hold the
// key there. An absent answer holds for the index it was found in (a list freed and another
// made at its address has an index of another serial), for keys of up to 16 bytes kept here.
struct KeyMemo {
  static constexpr std::size_t kSlotBits = 8;
  static constexpr std::size_t kAbsentKeyBytes = 16;
  struct Entry {
    const DictKeys* keys = nullptr;
    std::uint64_t serial = 0;  // of the index, for absent answers
    std::uint32_t position = 0;
    std::uint32_t size = 0;
    char text[kAbsentKeyBytes];
  };
  static std::size_t SlotOf(const char* data) noexcept {
    return static_cast<std::size_t>(
        (reinterpret_cast<std::uintptr_t>(data) * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits));
  }
  Entry entries[std::size_t{1} << kSlotBits];
};
thread_local KeyMemo key_memo;
std::atomic<std::uint64_t> next_index_serial{1};

bool InSketch(const std::uint32_t* index, std::string_view key) noexcept {
  std::uint64_t words[2];
  std::memcpy(words, index + 2, sizeof words);
  const KeySketch sketch(key);
  return (words[0] & sketch.words[0]) && (words[1] & sketch.words[1]);
}

// The search of a shared index over the list's keys `keys`, apart from SharedPosition so that
// the quick answers before it stay short.
[[gnu::noinline]] std::uint32_t ProbeSharedIndex(const std::uint32_t* index,
                                                 const std::string* keys, std::string_view key) {
  const std::size_t mask = index[0];
  for (std::size_t slot = HashKey(key) & mask;; slot = (slot + 1) & mask) {
    const std::uint32_t stored = index[slot + kSharedIndexHead];
    if (stored == 0) return DictKeys::kAbsent;
    if (Dict::SameKey(keys[stored - 1], key)) return stored - 1;
  }
}

}  // namespace

namespace {

// The position a numbered list holds `key` at: its decimal value, when it is one as the list
// writes it (no sign, no leading zero).
std::uint32_t NumberedPosition(std::string_view key, std::uint32_t count) noexcept {
  const std::size_t n = key.size();
  if (n == 0 || n > 10 || (n > 1 && key[0] == '0')) return DictKeys::kAbsent;
  std::uint64_t position = 0;
  for (const char c : key) {
    if (c < '0' || c > '9') return DictKeys::kAbsent;
    position = position * 10 + static_cast<unsigned>(c - '0');
  }
  return position < count ? static_cast<std::uint32_t>(position) : DictKeys::kAbsent;
}

}  // namespace

[[gnu::always_inline]] inline std::uint32_t DictKeys::QuickPosition(std::string_view key) const {
  if (_numbered) return NumberedPosition(key, _count);
  const std::uint32_t* index = _index.load(std::memory_order_acquire);
  if (!index) return kSearch;
  if (index[1]) return kRepeated;
  NextKeyGuess& guess = next_key_guess;
  if (guess.keys == this && guess.next < _count && Dict::SameKeyInline(Slots()[guess.next], key)) {
    return guess.next++;
  }
  if (!InSketch(index, key)) return kAbsent;
  const KeyMemo::Entry& memo = key_memo.entries[KeyMemo::SlotOf(key.data())];
  if (memo.keys == this) {
    if (memo.position != kAbsent) {
      if (memo.position < _count && Dict::SameKeyInline(Slots()[memo.position], key)) {
        guess = {this, memo.position + 1};
        return memo.position;
      }
    } else if (memo.serial == SerialOf(index) &&
               Dict::SameKeyInline(std::string_view(memo.text, memo.size), key)) {
      return kAbsent;
    }
  }
  return kSearch;
}

std::uint32_t DictKeys::SharedPosition(std::string_view key) const {
  const std::uint32_t quick = QuickPosition(key);
  return quick == kSearch ? SearchedPosition(key) : quick;
}

std::uint32_t DictKeys::SearchedPosition(std::string_view key) const {
  if (_numbered) return NumberedPosition(key, _count);
  std::uint32_t* index = _index.load(std::memory_order_acquire);
  if (!index) index = BuildSharedIndex(index);
  if (index[1]) return kRepeated;
  if (!InSketch(index, key)) return kAbsent;
  const std::uint32_t found = ProbeSharedIndex(index, &(*this)[0], key);
  if (found != kAbsent) next_key_guess = {this, found + 1};
  if (found != kAbsent || key.size() <= KeyMemo::kAbsentKeyBytes) {
    KeyMemo::Entry& memo = key_memo.entries[KeyMemo::SlotOf(key.data())];
    memo.keys = this;
    memo.serial = SerialOf(index);
    memo.position = found;
    memo.size = static_cast<std::uint32_t>(key.size());
    if (found == kAbsent) std::memcpy(memo.text, key.data(), key.size());
  }
  return found;
}

__attribute__((noinline)) std::uint32_t* DictKeys::BuildSharedIndex(std::uint32_t* index) const {
  const std::size_t capacity = SlotsFor(_count, 16);
  auto* built = new std::uint32_t[capacity + kSharedIndexHead]();  // zeroed: every slot free
  built[0] = static_cast<std::uint32_t>(capacity - 1);
  built[1] = EnterPositions(
      _count, [this](std::size_t i) -> const std::string& { return Slots()[i]; },
      built + kSharedIndexHead, capacity - 1, true);
  std::uint64_t sketch[2] = {0, 0};
  for (std::uint32_t i = 0; i < _count; ++i) {
    const KeySketch key(Slots()[i]);
    sketch[0] |= key.words[0];
    sketch[1] |= key.words[1];
  }
  std::memcpy(built + 2, sketch, sizeof sketch);
  const std::uint64_t serial = next_index_serial.fetch_add(1, std::memory_order_relaxed);
  std::memcpy(built + kSerialAt, &serial, sizeof serial);
  // Holders on other threads may race to build it: one publishes, the others use that one.
  if (_index.compare_exchange_strong(index, built, std::memory_order_acq_rel,
                                     std::memory_order_acquire)) {
    return built;
  }
  delete[] built;
  return index;
}

std::uint32_t DictKeys::Add(DictKeys*& keys, std::string_view key) {
  // Only a list held alone grows, so no one else reads its index.
  keys->DropIndex();
  keys->_numbered = false;
  const std::uint32_t position = keys->_count;
  if (position < keys->_capacity) {
    new (keys->Slots() + position) std::string(key);
    return keys->_count++;
  }
  // Held alone, so the keys may move: entries hold positions, not addresses. The new key is
  // made first, as `key` may be one of the keys that move.
  DictKeys* larger = Make(std::max<std::size_t>(2 * std::size_t{keys->_capacity}, 4));
  try {
    new (larger->Slots() + position) std::string(key);
  } catch (...) {
    Release(larger);
    throw;
  }
  std::string* from = keys->Slots();
  for (std::uint32_t i = 0; i < position; ++i) {
    new (larger->Slots() + i) std::string(std::move(from[i]));
  }
  larger->_count = position + 1;
  Release(keys);
  keys = larger;
  return position;
}

static_assert(sizeof(DictKeys) % alignof(std::string) == 0);

void DictKeys::Truncate(std::uint32_t count) noexcept {
  if (count >= _count) return;
  DropIndex();
  std::destroy(Slots() + count, Slots() + _count);
  _count = count;
}

void DictKeys::ErasePosition(std::uint32_t position) noexcept {
  DropIndex();
  _numbered = false;
  std::string* slots = Slots();
  std::move(slots + position + 1, slots + _count, slots + position);
  std::destroy_at(slots + --_count);
}

DictKeys* DictKeys::Numbered(std::size_t least) {
  static std::mutex lock;
  static DictKeys* current = nullptr;  // kept for the process: tables made later share it
  const std::lock_guard hold(lock);
  if (!current || current->_count < least) {
    // Grown by halves at least, so a run of larger tables makes few lists.
    const std::size_t count = std::max<std::size_t>(
        {least, current ? current->_count + current->_count / 2 : 0, 256});
    DictKeys* made = Make(count);
    char text[24];
    for (std::size_t i = 0; i < count; ++i) {
      const char* end = std::to_chars(text, text + sizeof text, i).ptr;
      new (made->Slots() + i) std::string(text, static_cast<std::size_t>(end - text));
      made->_count = static_cast<std::uint32_t>(i + 1);
    }
    made->_numbered = true;
    if (current) Release(current, 1);
    current = made;
  }
  current->Share();
  return current;
}

// A list of this dictionary's own from its entries' keys, in entry order, with room for
// `room` more: the shared list it leaves never changes, and keys no entry holds any longer
// (erased, or other rows' keys) are not carried over.
void Dict::OwnKeys(std::size_t room) {
  DictKeys* own = DictKeys::Make(std::max<std::size_t>(_size + room, 4));
  try {
    for (std::uint32_t i = 0; i < _size; ++i) DictKeys::Add(own, KeyAt(i));
  } catch (...) {
    DictKeys::Release(own);
    throw;
  }
  if (_keys) DictKeys::Release(_keys);
  _keys = own;
}

void Dict::AddKey(std::string_view key) {
  // A list whose next key is this one serves as it is (a row like the one before).
  if (_keys && _size < _keys->size() && SameKey((*_keys)[_size], key)) return;
  if (!_keys) {
    _keys = DictKeys::Make(std::max<std::size_t>(Capacity(), 4));
  } else if (!_keys->Alone()) {
    // `key` may lie in the list left: copied before that goes.
    const std::string kept(key);
    OwnKeys(std::max<std::size_t>(Capacity() - _size, 4));
    DictKeys::Add(_keys, kept);
    return;
  } else {
    // Keys past this dictionary's entries (its sharers' keys, or one left by a failed append).
    _keys->Truncate(_size);
  }
  DictKeys::Add(_keys, key);
}

Value& Dict::EmplaceGrowing(Value value) {
  Grow(Capacity() ? 2 * std::size_t{Capacity()} : 4);
  return Emplace(std::move(value));
}

void Dict::HoldKeysOf(const Dict& like, std::uint32_t holds) noexcept {
  if (holds > 0 && like._keys) like._keys->_refs.fetch_add(holds, std::memory_order_relaxed);
}

Value& Dict::AppendNumberedAfter(Value value) {
  const bool numbered_so_far = _keys ? _keys->_numbered && _keys->size() == _size : _size == 0;
  if (!numbered_so_far) {
    char text[24];
    const char* end = std::to_chars(text, text + sizeof text, std::size_t{_size}).ptr;
    return AppendNew(std::string_view(text, end - text), std::move(value));
  }
  // Every numbered list holds the same first keys: a larger one serves in place of this one.
  DictKeys* larger = DictKeys::Numbered(std::max<std::size_t>(Capacity(), std::size_t{_size} + 1));
  if (_keys) DictKeys::Release(_keys);
  _keys = larger;
  return Emplace(std::move(value));
}

void Dict::ShareKeysOf(const Dict& like) noexcept {
  like._keys->Share();
  _keys = like._keys;
}

void Dict::ReleaseKeys() noexcept {
  DictKeys::Release(std::exchange(_keys, nullptr));
}

// Delegating, so a copy that throws part way is destroyed: the entries made are counted.
Dict::Dict(const Dict& other) : Dict() {
  _keys = other._keys;
  if (_keys) _keys->Share();
  if (other._size) {
    Grow(other._size);
    for (; _size < other._size; ++_size) std::construct_at(_data + _size, other._data[_size]);
  }
  if (const std::uint32_t* index = other._index.load(std::memory_order_acquire)) {
    const std::size_t slots = index[0] + 2;
    auto* copy = new std::uint32_t[slots];
    std::copy(index, index + slots, copy);
    _index.store(copy, std::memory_order_relaxed);
  }
}

Dict& Dict::operator=(const Dict& other) {
  if (this != &other) *this = Dict(other);
  return *this;
}

Dict::Dict(std::initializer_list<std::pair<std::string_view, Value>> entries) {
  Reserve(entries.size());
  for (const auto& entry : entries) Set(entry.first, entry.second);
}

std::uint32_t* Dict::MakeIndex(std::size_t capacity_for, bool& repeated) const {
  const std::size_t capacity = SlotsFor(capacity_for, 16);
  auto* index = new std::uint32_t[capacity + 1]();  // zeroed: every slot free
  index[0] = static_cast<std::uint32_t>(capacity - 1);
  repeated = EnterPositions(
      _size, [this](std::size_t i) -> const std::string& { return KeyAt(i); }, index + 1,
      capacity - 1, true);
  return index;
}

const std::uint32_t* Dict::Index() const {
  std::uint32_t* index = _index.load(std::memory_order_acquire);
  if (index || _size < kIndexFrom) return index;
  // Sized for the reserved entries too, so a dictionary filled by Set grows its index about
  // as often as its entries.
  bool repeated;
  std::uint32_t* built = MakeIndex(Capacity(), repeated);
  // Readers may race to build it: one publishes, the others use that one.
  if (_index.compare_exchange_strong(index, built, std::memory_order_acq_rel,
                                     std::memory_order_acquire)) {
    return built;
  }
  delete[] built;
  return index;
}

std::uint32_t Dict::FindPosition(std::string_view key, bool quick_tried) const {
  // A dictionary's own keys, searched or through its index; apart from the rows' road below so
  // that it stays short.
  const auto own_position = [this](std::string_view wanted) __attribute__((noinline)) {
    const std::uint32_t* index = Index();
    if (!index) {
      for (std::size_t i = 0; i < _size; ++i) {
        if (SameKey(KeyAt(i), wanted)) return static_cast<std::uint32_t>(i);
      }
      return kNoEntry;
    }
    const std::size_t mask = index[0];
    for (std::size_t slot = HashKey(wanted) & mask;; slot = (slot + 1) & mask) {
      const std::uint32_t stored = index[slot + 1];
      if (stored == 0) return kNoEntry;
      if (SameKey(KeyAt(stored - 1), wanted)) return stored - 1;
    }
  };
  // The rows of a table share their key list: one index of it serves them all, where each
  // row would search its keys or build an index of its own.
  if (_size >= kSharedLookupFrom && _keys && !_keys->Alone()) {
    const std::uint32_t key_position =
        quick_tried ? _keys->SearchedPosition(key) : _keys->SharedPosition(key);
    if (key_position == DictKeys::kAbsent) return kNoEntry;
    if (key_position != DictKeys::kRepeated) return key_position < _size ? key_position : kNoEntry;
  }
  return own_position(key);
}

void Dict::Reserve(std::size_t count) {
  if (count > Capacity()) Grow(count);
}

void Dict::Grow(std::size_t capacity) {
  if (capacity > kMostEntries) throw std::length_error("Dict: more than 2^31 - 1 entries");
  auto* fresh = static_cast<Value*>(::operator new(capacity * sizeof(Value)));
  for (std::uint32_t i = 0; i < _size; ++i) {
    std::construct_at(fresh + i, std::move(_data[i]));
    std::destroy_at(_data + i);
  }
  const std::uint32_t size = _size;
  _size = 0;
  if (_data) FreeEntries();
  _data = fresh;
  _size = size;
  _room = static_cast<std::uint32_t>(capacity);
}

void Dict::FreeEntries() noexcept {
  TreeFree& tree = tree_free;
  ++tree.depth;
  for (Value* entry = _data, *end = _data + _size; entry != end; ++entry) {
    // A text or number carved from a block, the commonest cells of a read table held apart,
    // is given back here without the general release's dispatch.
    if (entry->holding() == Value::Holding::Block && entry->type() != Value::Type::Dict) {
      RecordBlock::ReleaseLater(entry->Held<char>());
      entry->_word = 0;
    } else {
      std::destroy_at(entry);
    }
  }
  if (InBlock()) {
    RecordBlock::ReleaseLater(_data);
  } else {
    ::operator delete(_data);
  }
  if (--tree.depth == 0) {
    RecordBlock::FlushReleases();
    for (TreeFree::HeldKeys& held : tree.held) ReleaseHeldKeys(held);
  }
  _data = nullptr;
  _size = 0;
  _room = 0;
}

void Dict::Clear() noexcept {
  std::destroy_n(_data, _size);
  _size = 0;
  DropIndex();
  if (_keys) ReleaseKeys();
}

// Every reader of a row asks here. The answers a row's shared key list gives without a search
// come first and touch no more than they need; any other lookup is a call in tail position.
const Value* Dict::Find(std::string_view key) const {
  if (_size >= kSharedLookupFrom && _keys && !_keys->Alone()) {
    const std::uint32_t quick = _keys->QuickPosition(key);
    if (quick == DictKeys::kAbsent) return nullptr;
    // kRepeated and kSearch lie past any size.
    if (quick < _size) return &_data[quick];
  }
  return FindSearched(key);
}

__attribute__((noinline, flatten)) const Value* Dict::FindSearched(std::string_view key) const {
  const std::uint32_t position = FindPosition(key, true);
  return position == kNoEntry ? nullptr : &_data[position];
}

Value* Dict::Find(std::string_view key) {
  const std::uint32_t position = FindPosition(key);
  return position == kNoEntry ? nullptr : &_data[position];
}

Value& Dict::operator[](std::string_view key) {
  if (Value* found = Find(key)) return *found;
  return AppendNew(key, Value());
}

const Value& Dict::operator[](std::string_view key) const {
  const Value* found = Find(key);
  return found ? *found : Value::NullValue();
}

void Dict::IndexLast() {
  std::uint32_t* index = _index.load(std::memory_order_relaxed);
  const std::size_t count = _size;
  const std::size_t mask = index[0];
  if (count * 2 > mask + 1) {
    DropIndex();  // outgrown: the next lookup builds a larger one
    return;
  }
  std::size_t slot = HashKey(KeyAt(_size - 1)) & mask;
  while (index[slot + 1] != 0) slot = (slot + 1) & mask;
  index[slot + 1] = static_cast<std::uint32_t>(count);
}

Value& Dict::Set(std::string_view key, Value value) {
  const std::uint32_t position = FindPosition(key);
  if (position != kNoEntry) return _data[position] = std::move(value);
  return AppendNew(key, std::move(value));
}

void Dict::MergeRepeatedKeys(const Dict* sibling) {
  const std::size_t count = _size;
  if (sibling && sibling->size() == count) {
    bool same = true;
    for (std::size_t i = 0; i < count && same; ++i) {
      same = _keys == sibling->_keys || SameKey(KeyAt(i), sibling->KeyAt(i));
    }
    if (same) return;
  }
  const auto key_of = [this](std::size_t i) -> const std::string& { return KeyAt(i); };
  bool repeated = false;
  if (count < kIndexFrom) {
    for (std::size_t i = 1; i < count && !repeated; ++i) {
      for (std::size_t j = 0; j < i; ++j) {
        if (KeyAt(i) == KeyAt(j)) {
          repeated = true;
          break;
        }
      }
    }
  } else if (count <= 64) {
    // Object-sized dictionaries (rows) are checked in a table on the stack, so they get no
    // index until one is needed.
    std::uint8_t slots[128] = {};
    repeated = EnterPositions(count, key_of, slots, SlotsFor(count, 16) - 1, true);
  } else {
    // Large ones (tables of rows) keep the index the check builds: they are looked up.
    DropIndex();
    std::uint32_t* index = MakeIndex(count, repeated);
    if (!repeated) {
      _index.store(index, std::memory_order_relaxed);
      return;
    }
    delete[] index;
  }
  if (!repeated) return;
  Dict merged;
  merged.Reserve(count);
  for (std::size_t i = 0; i < count; ++i) merged.Set(KeyAt(i), std::move(_data[i]));
  *this = std::move(merged);
}

bool Dict::Erase(std::string_view key) {
  const std::uint32_t position = FindPosition(key);
  if (position == kNoEntry) return false;
  // The key goes from the list with its entry: a shared list is left for one of its own.
  if (!_keys->Alone()) {
    OwnKeys(0);
  } else {
    _keys->Truncate(_size);
  }
  if (std::uint32_t* index = _index.load(std::memory_order_relaxed)) {
    UnindexPosition([this](std::size_t i) -> const std::string& { return KeyAt(i); }, index,
                    position);
  }
  for (std::size_t i = position; i + 1 < _size; ++i) _data[i] = std::move(_data[i + 1]);
  std::destroy_at(_data + --_size);
  _keys->ErasePosition(position);
  return true;
}

Value& Dict::ValueAt(std::size_t index) {
  return _data[index];
}

bool Dict::operator==(const Dict& other) const {
  if (_size != other._size) return false;
  for (std::size_t i = 0; i < _size; ++i) {
    const bool same_key = _keys == other._keys || KeyAt(i) == other.KeyAt(i);
    if (!same_key || !(_data[i] == other._data[i])) return false;
  }
  return true;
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

Value::Value(const Value& other) {
  switch (other.type()) {
    case Type::Text:
      if (other.holding() == Holding::Constant) {
        _word = other._word;
      } else {
        Hold(Type::Text, new std::string(other.HeldText()));
      }
      break;
    case Type::Int64:
    case Type::UInt64:
    case Type::Double:
      if (other.holding() == Holding::Inline) {
        _word = other._word;
      } else {
        HoldWide(other.type(), other.WideBits(), nullptr);
      }
      break;
    case Type::Bytes:
      Hold(Type::Bytes, new Bytes(*other.Held<Bytes>()));
      break;
    case Type::Dict:
      Hold(Type::Dict, new Dict(*other.Held<Dict>()));
      break;
    case Type::List:
      Hold(Type::List, new List(*other.Held<List>()));
      break;
    default:
      _word = other._word;
      break;
  }
}

Value& Value::operator=(const Value& other) {
  if (this != &other) *this = Value(other);
  return *this;
}

Value& Value::operator=(Value&& other) noexcept {
  if (this == &other) return *this;
  // Moved out first: `other` may live inside this value and go with it.
  Value taken(std::move(other));
  if (Releases()) DestroyHeld();
  _word = std::exchange(taken._word, 0);
  return *this;
}

Value Value::EmptyText() noexcept {
  static const std::string empty;
  return Constant(empty);
}

Value Value::SameText(RecordBlock& block, const Value& earlier) {
  if (!earlier.IsText() || earlier.holding() != Holding::Block ||
      !block.ShareInChunk(earlier.Held<const char>())) {
    return Value(block, earlier.TryGetText().value_or(std::string_view()));
  }
  Value value;
  value._word = earlier._word;
  return value;
}

Value::Value(RecordBlock& block, Dict&& v) {
  if (void* room = block.Take(sizeof(Dict))) {
    Hold(Type::Dict, new (room) Dict(std::move(v)), Holding::Block);
  } else {
    Hold(Type::Dict, new Dict(std::move(v)));
  }
}

void Value::HoldWide(Type type, std::uint64_t bits, RecordBlock* block) {
  if (void* room = block ? block->Take(sizeof bits) : nullptr) {
    std::memcpy(room, &bits, sizeof bits);
    Hold(type, room, Holding::Block);
  } else {
    Hold(type, new std::uint64_t(bits));
  }
}

template <class T>
requires(std::same_as<T, double> || std::same_as<T, std::int64_t> ||
         std::same_as<T, std::uint64_t>)
Value::Value(RecordBlock& block, T v) {
  constexpr Type type = std::same_as<T, double>         ? Type::Double
                        : std::same_as<T, std::int64_t> ? Type::Int64
                                                        : Type::UInt64;
  SetWide(type, std::bit_cast<std::uint64_t>(v), &block);
}
template Value::Value(RecordBlock&, double);
template Value::Value(RecordBlock&, std::int64_t);
template Value::Value(RecordBlock&, std::uint64_t);

template <class T>
void Value::Drop() noexcept {
  T* held = Held<T>();
  switch (holding()) {
    case Holding::Own:
      delete held;
      break;
    case Holding::Block:
      std::destroy_at(held);
      if (tree_free.depth > 0) {
        RecordBlock::ReleaseLater(held);
      } else {
        RecordBlock::Release(held);
      }
      break;
    case Holding::Inline:
    case Holding::Constant:
      break;
  }
}

void Value::DestroyHeld() noexcept {
  switch (type()) {
    case Type::Text:
      if (holding() == Holding::Block) {
        // Bytes only: nothing to destroy.
        if (tree_free.depth > 0) {
          RecordBlock::ReleaseLater(Held<char>());
        } else {
          RecordBlock::Release(Held<char>());
        }
      } else {
        Drop<std::string>();
      }
      break;
    case Type::Int64:
    case Type::UInt64:
    case Type::Double:
      Drop<std::uint64_t>();
      break;
    case Type::Bytes:
      Drop<Bytes>();
      break;
    case Type::Dict:
      Drop<Dict>();
      break;
    case Type::List:
      Drop<List>();
      break;
    default:
      break;
  }
}

namespace {

void LogTypeMismatch(const char* wanted, Value::Type stored) {
  engine::LogError(std::string("Value: expected ") + wanted + ", stored " +
                   Value::TypeName(stored));
}

}  // namespace

std::optional<bool> Value::TryGetBool() const noexcept {
  if (IsBool()) return Scalar<bool>();
  return std::nullopt;
}
std::optional<std::int32_t> Value::TryGetInt32() const noexcept {
  if (IsInt32()) return Scalar<std::int32_t>();
  return std::nullopt;
}
std::optional<std::uint32_t> Value::TryGetUInt32() const noexcept {
  if (IsUInt32()) return Scalar<std::uint32_t>();
  return std::nullopt;
}
std::optional<std::int64_t> Value::TryGetInt64() const noexcept {
  if (IsInt64()) return Wide<std::int64_t>();
  return std::nullopt;
}
std::optional<std::uint64_t> Value::TryGetUInt64() const noexcept {
  if (IsUInt64()) return Wide<std::uint64_t>();
  return std::nullopt;
}
std::optional<float> Value::TryGetFloat() const noexcept {
  if (IsFloat()) return Scalar<float>();
  return std::nullopt;
}
std::optional<double> Value::TryGetDouble() const noexcept {
  if (IsDouble()) return Wide<double>();
  return std::nullopt;
}

std::optional<std::int64_t> Value::TryGetInteger() const noexcept {
  switch (type()) {
    case Type::Int32:
      return Scalar<std::int32_t>();
    case Type::UInt32:
      return Scalar<std::uint32_t>();
    case Type::Int64:
      return Wide<std::int64_t>();
    case Type::UInt64:
      if (Wide<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
      return static_cast<std::int64_t>(Wide<std::uint64_t>());
    default:
      return std::nullopt;
  }
}

bool Value::AsBool(bool fallback) const {
  if (IsBool()) return Scalar<bool>();
  LogTypeMismatch("bool", type());
  return fallback;
}
std::int32_t Value::AsInt32(std::int32_t fallback) const {
  if (IsInt32()) return Scalar<std::int32_t>();
  LogTypeMismatch("int32", type());
  return fallback;
}
std::uint32_t Value::AsUInt32(std::uint32_t fallback) const {
  if (IsUInt32()) return Scalar<std::uint32_t>();
  LogTypeMismatch("uint32", type());
  return fallback;
}
std::int64_t Value::AsInt64(std::int64_t fallback) const {
  if (IsInt64()) return Wide<std::int64_t>();
  LogTypeMismatch("int64", type());
  return fallback;
}
std::uint64_t Value::AsUInt64(std::uint64_t fallback) const {
  if (IsUInt64()) return Wide<std::uint64_t>();
  LogTypeMismatch("uint64", type());
  return fallback;
}
float Value::AsFloat(float fallback) const {
  if (IsFloat()) return Scalar<float>();
  LogTypeMismatch("float", type());
  return fallback;
}
double Value::AsDouble(double fallback) const {
  if (IsDouble()) return Wide<double>();
  LogTypeMismatch("double", type());
  return fallback;
}

std::string_view Value::AsText() const {
  if (IsText()) return HeldText();
  LogTypeMismatch("text", type());
  return {};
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
      return Scalar<bool>() ? "True" : "False";
    case Type::Int32:
      return std::to_string(Scalar<std::int32_t>());
    case Type::UInt32:
      return std::to_string(Scalar<std::uint32_t>());
    case Type::Int64:
      return std::to_string(Wide<std::int64_t>());
    case Type::UInt64:
      return std::to_string(Wide<std::uint64_t>());
    case Type::Float:
      return NumberText::FormatFloat(Scalar<float>());
    case Type::Double:
      return NumberText::FormatDouble(Wide<double>());
    case Type::Text:
      return std::string(HeldText());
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
  if (IsNull()) *this = Value(Dict());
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
  if (IsWritableDict("operator[]")) return (*Held<Dict>())[key];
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
  if (IsWritableDict("Set")) return Held<Dict>()->Set(key, std::move(value));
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
  if (IsNull()) *this = Value(List());
  if (List* list = TryGetList()) {
    list->push_back(std::move(value));
    return;
  }
  engine::LogError(std::string("Value: Append on a ") + TypeName(type()) + ", not a list");
}

std::size_t Value::size() const noexcept {
  switch (type()) {
    case Type::Text:
      return HeldText().size();
    case Type::Bytes:
      return Held<Bytes>()->size();
    case Type::Dict:
      return Held<Dict>()->size();
    case Type::List:
      return Held<List>()->size();
    default:
      return 0;
  }
}

bool Value::operator==(const Value& other) const {
  if (type() != other.type()) return false;
  switch (type()) {
    case Type::Null:
      return true;
    case Type::Bool:
      return Scalar<bool>() == other.Scalar<bool>();
    case Type::Int32:
      return Scalar<std::int32_t>() == other.Scalar<std::int32_t>();
    case Type::UInt32:
      return Scalar<std::uint32_t>() == other.Scalar<std::uint32_t>();
    case Type::Int64:
      return Wide<std::int64_t>() == other.Wide<std::int64_t>();
    case Type::UInt64:
      return Wide<std::uint64_t>() == other.Wide<std::uint64_t>();
    case Type::Float:
      return Scalar<float>() == other.Scalar<float>();
    case Type::Double:
      return Wide<double>() == other.Wide<double>();
    case Type::Text:
      return HeldText() == other.HeldText();
    case Type::Bytes:
      return *Held<Bytes>() == *other.Held<Bytes>();
    case Type::Dict:
      return *Held<Dict>() == *other.Held<Dict>();
    case Type::List:
      return *Held<List>() == *other.Held<List>();
  }
  return false;
}
