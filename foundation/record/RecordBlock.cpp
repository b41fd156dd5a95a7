// RecordBlock: carving objects from counted chunks and freeing a chunk with its last object.
#include "foundation/record/RecordBlock.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>

// The chunk's count starts far above any number of objects and is lowered by the number
// carved when the block leaves the chunk: objects released while it is still being carved
// from cannot bring the count to zero early, and carving needs no atomic operation.
struct RecordBlock::Chunk {
  static constexpr std::int64_t kBias = std::int64_t{1} << 62;
  std::atomic<std::int64_t> live{kBias};
};

namespace {

constexpr std::size_t kHeader = sizeof(void*);  // the object's chunk, just before it

}  // namespace

void RecordBlock::FreeWhenLast(Chunk* chunk, std::int64_t released) noexcept {
  if (chunk->live.fetch_sub(released, std::memory_order_acq_rel) != released) return;
  chunk->~Chunk();
  ::operator delete(chunk);
}

RecordBlock::~RecordBlock() {
  Finish();
}

void RecordBlock::Finish() noexcept {
  if (!_chunk) return;
  FreeWhenLast(_chunk, Chunk::kBias - _carved);
  _chunk = nullptr;
  _at = _end = nullptr;
  _carved = 0;
}

void* RecordBlock::Take(std::size_t bytes) {
  const std::size_t room = kHeader + ((bytes + 7) & ~std::size_t{7});
  if (room > kChunkBytes - sizeof(Chunk)) return nullptr;
  if (static_cast<std::size_t>(_end - _at) < room) {
    const std::size_t bytes_of_chunk = std::max(_next_bytes, sizeof(Chunk) + room);
    void* memory = ::operator new(bytes_of_chunk);
    Finish();
    _chunk = new (memory) Chunk();
    _at = static_cast<char*>(memory) + sizeof(Chunk);
    _end = static_cast<char*>(memory) + bytes_of_chunk;
    _next_bytes = std::min(_next_bytes * 2, kChunkBytes);
  }
  Chunk* chunk = _chunk;
  std::memcpy(_at, &chunk, kHeader);
  void* object = _at + kHeader;
  _at += room;
  ++_carved;
  return object;
}

void RecordBlock::Release(void* object) noexcept {
  Chunk* chunk;
  std::memcpy(&chunk, static_cast<char*>(object) - kHeader, kHeader);
  FreeWhenLast(chunk, 1);
}
