// The size-class pools of a world: taking and giving back rooms, and pools that stay until
// their last room is back.
#include "engine/scene/Rooms.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <new>
#include <thread>
#include <vector>

#include "engine/scene/PoolPoison.h"
#include "engine/scene/World.h"

namespace engine {

// Rooms of one size in blocks; the lowest free room is taken first, whatever order rooms came
// back in, so what is built together lies together (and is read in address order) even on a
// pool reused many times. A room's header holds its pool and its index. Rooms may come back on
// any thread (a handle dropped by a worker), so the pool is guarded by a spin lock: it is held
// for a few instructions and almost never contended.
class RoomPool {
 public:
  explicit RoomPool(size_t room_bytes)
      : _room_bytes(room_bytes),
        _per_block(std::max<size_t>(kBits, kBlockBytes / room_bytes / kBits * kBits)) {}
  RoomPool(const RoomPool&) = delete;
  RoomPool& operator=(const RoomPool&) = delete;

  // A room's start, its header written.
  void* Take() {
    Guard guard(_lock);
    for (;;) {
      while (_first < _summary.size() && _summary[_first] == 0) ++_first;
      if (_first < _summary.size()) break;
      Grow();
    }
    const size_t word = _first * kBits + static_cast<size_t>(std::countr_zero(_summary[_first]));
    const size_t bit = static_cast<size_t>(std::countr_zero(_free[word]));
    _free[word] &= ~(uint64_t{1} << bit);
    if (_free[word] == 0) _summary[_first] &= ~(uint64_t{1} << (word % kBits));
    ++_taken;
    const size_t index = word * kBits + bit;
    std::byte* place = _blocks[index / _per_block] + index % _per_block * _room_bytes;
    UnpoisonPoolPlace(place, _room_bytes);
    Header& header = *reinterpret_cast<Header*>(place);
    header.pool = this;
    header.index = index;
    return place;
  }

  void Give(void* place) noexcept {
    const size_t index = static_cast<Header*>(place)->index;
    bool last = false;
    {
      Guard guard(_lock);
      const size_t word = index / kBits;
      const uint64_t mask = uint64_t{1} << (index % kBits);
      // A header that names no taken room (given back twice) changes nothing.
      if (word >= _free.size() || (_free[word] & mask) != 0) return;
      _free[word] |= mask;
      _summary[word / kBits] |= uint64_t{1} << (word % kBits);
      _first = std::min(_first, word / kBits);
      --_taken;
      // A given-back room reads as freed (ASan reports the use) until it is taken again.
      PoisonPoolPlace(place, _room_bytes);
      last = _released && _taken == 0;
    }
    if (last) delete this;
  }

  // The owner is gone: the pool goes now, or with its last room.
  void Release() noexcept {
    bool last = false;
    {
      Guard guard(_lock);
      _released = true;
      last = _taken == 0;
    }
    if (last) delete this;
  }

 private:
  // About 16 KB a block: dense enough to share cache lines, below the allocator's mmap threshold.
  static constexpr size_t kBlockBytes = 16 * 1024;
  static constexpr size_t kBits = 64;

  struct Header {
    RoomPool* pool;
    size_t index;
  };
  static_assert(sizeof(Header) <= Rooms::kHeader);

  class Guard {
   public:
    explicit Guard(std::atomic_flag& lock) : _lock(lock) {
      while (_lock.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
    }
    ~Guard() { _lock.clear(std::memory_order_release); }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

   private:
    std::atomic_flag& _lock;
  };

  ~RoomPool() {
    for (std::byte* block : _blocks) {
      UnpoisonPoolPlace(block, _room_bytes * _per_block);
      ::operator delete(block);
    }
  }

  // A block of free rooms; the lists are grown first so that a failure leaves the pool as it was.
  void Grow() {
    const size_t first_word = _free.size();
    const size_t words = first_word + _per_block / kBits;
    _blocks.reserve(_blocks.size() + 1);
    _free.reserve(words);
    _summary.reserve((words + kBits - 1) / kBits);
    const size_t block_bytes = _room_bytes * _per_block;
    auto* block = static_cast<std::byte*>(::operator new(block_bytes));
    PoisonPoolPlace(block, block_bytes);
    _blocks.push_back(block);
    _free.resize(words, ~uint64_t{0});
    _summary.resize((words + kBits - 1) / kBits, 0);
    for (size_t w = first_word; w < words; ++w) _summary[w / kBits] |= uint64_t{1} << (w % kBits);
    _first = std::min(_first, first_word / kBits);
  }

  const size_t _room_bytes;
  const size_t _per_block;  // a multiple of 64: a word of _free never spans two blocks
  std::atomic_flag _lock = ATOMIC_FLAG_INIT;
  std::vector<std::byte*> _blocks;
  std::vector<uint64_t> _free;     // a bit per room, set while it is free
  std::vector<uint64_t> _summary;  // a bit per word of _free, set while it has a free room
  size_t _first = 0;               // no word of _summary below it has a bit set
  size_t _taken = 0;
  bool _released = false;
};

namespace {

// The pool is the first word of a room's header; null for a room from the heap.
RoomPool* PoolOf(void* base) {
  return *static_cast<RoomPool**>(base);
}

void* HeapRoom(size_t bytes) {
  if (bytes > SIZE_MAX - Rooms::kHeader) throw std::bad_alloc();
  void* base = ::operator new(bytes + Rooms::kHeader);
  *static_cast<RoomPool**>(base) = nullptr;
  return static_cast<std::byte*>(base) + Rooms::kHeader;
}

}  // namespace

Rooms::Rooms() {
  // Made up front: rooms are taken on any thread, so the table never changes after this.
  for (size_t i = 0; i < _pools.size(); ++i) _pools[i] = new RoomPool((i + 1) * kGrain);
}

Rooms::~Rooms() {
  for (RoomPool* pool : _pools) pool->Release();
}

void* Rooms::Take(size_t bytes) {
  if (bytes > kLargest - kHeader) return HeapRoom(bytes);
  const size_t size_class = (bytes + kHeader - 1) / kGrain;
  return static_cast<std::byte*>(_pools[size_class]->Take()) + kHeader;
}

void* TakeRoom(size_t bytes) {
  World* world = CurrentWorld();
  return world ? world->rooms().Take(bytes) : HeapRoom(bytes);
}

void GiveRoom(void* room) noexcept {
  if (!room) return;
  void* base = static_cast<std::byte*>(room) - Rooms::kHeader;
  if (RoomPool* pool = PoolOf(base))
    pool->Give(base);
  else
    ::operator delete(base);
}

}  // namespace engine
