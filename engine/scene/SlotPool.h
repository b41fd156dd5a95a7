// Storage for many objects of one type: blocks of slots, a freed slot reused first. The world
// keeps its scene objects here, so creating and destroying them costs no allocator call (and
// no coalescing of freed blocks) however many there are.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/scene/PoolPoison.h"

namespace engine {

template <class T>
class SlotPool {
 public:
  SlotPool() = default;
  SlotPool(const SlotPool&) = delete;
  SlotPool& operator=(const SlotPool&) = delete;
  // Every object must have been given back; the blocks go.
  ~SlotPool() {
    for (auto& block : _blocks) UnpoisonPoolPlace(block.get(), sizeof(Slot) * kPerBlock);
  }

  // Room for one T; construct it with placement new.
  void* Take() {
    if (!_free) Grow();
    Slot* slot = _free;
    UnpoisonPoolPlace(slot, sizeof(Slot));
    _free = slot->next;
    return slot->bytes;
  }
  // Gives back the room of a T already destroyed.
  void Give(void* room) {
    Push(reinterpret_cast<Slot*>(room));
  }

 private:
  // 64 slots a block: a block of scene objects stays below the allocator's mmap threshold.
  static constexpr size_t kPerBlock = 64;
  union Slot {
    Slot* next;
    alignas(T) std::byte bytes[sizeof(T)];
  };

  void Push(Slot* slot) {
    slot->next = _free;
    _free = slot;
    // A freed object reads as freed (ASan reports the use) until its slot is taken again.
    PoisonPoolPlace(slot, sizeof(Slot));
  }

  // Linked so that a fresh block is handed out in address order.
  void Grow() {
    auto block = std::make_unique<Slot[]>(kPerBlock);
    for (size_t i = kPerBlock; i-- > 0;) Push(&block[i]);
    _blocks.push_back(std::move(block));
  }

  std::vector<std::unique_ptr<Slot[]>> _blocks;
  Slot* _free = nullptr;
};

}  // namespace engine
