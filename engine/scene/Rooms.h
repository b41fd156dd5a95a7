// Small blocks by size for what every scene object brings with it (components, life tokens,
// routine states, coroutine frames): a world keeps one pool per size class, so building and
// destroying many objects reuses a few dense blocks instead of a fragmented heap.
#pragma once

#include <array>
#include <cstddef>

namespace engine {

class RoomPool;

// The pools of one world, one per 16-byte size class up to kLargest bytes (its header
// included); larger rooms come from the heap. A room remembers its pool, so it can be given
// back from any thread and after the world is gone (a pool outlives its owner until its last
// room comes back).
class Rooms {
 public:
  static constexpr size_t kHeader = 16;  // the pool's address, keeping rooms 16-aligned
  static constexpr size_t kGrain = 16;
  static constexpr size_t kLargest = 512;

  Rooms();
  ~Rooms();
  Rooms(const Rooms&) = delete;
  Rooms& operator=(const Rooms&) = delete;

  // Room for `bytes`, aligned to 16; throws std::bad_alloc like operator new.
  void* Take(size_t bytes);

 private:
  std::array<RoomPool*, kLargest / kGrain> _pools{};
};

// A room from the current world's pools, or from the heap when there is no Engine.
void* TakeRoom(size_t bytes);
// Gives back a room of TakeRoom or Rooms::Take (null is ignored).
void GiveRoom(void* room) noexcept;

// Allocator over TakeRoom/GiveRoom (std::allocate_shared, containers). It holds nothing: every
// room knows where it goes back.
template <class T>
struct RoomAllocator {
  static_assert(alignof(T) <= Rooms::kGrain, "rooms are aligned to 16 bytes");
  using value_type = T;
  RoomAllocator() = default;
  template <class U>
  RoomAllocator(const RoomAllocator<U>&) noexcept {}
  T* allocate(size_t n) { return static_cast<T*>(TakeRoom(n * sizeof(T))); }
  void deallocate(T* p, size_t) noexcept { GiveRoom(p); }
  template <class U>
  friend bool operator==(const RoomAllocator&, const RoomAllocator<U>&) {
    return true;
  }
};

}  // namespace engine
