// RecordBlock: carving objects from counted chunks and freeing a chunk with its last object.
#include "foundation/record/RecordBlock.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

// The chunk's count starts far above any number of objects and is lowered by the number
// carved when the block leaves the chunk: objects released while it is still being carved
// from cannot bring the count to zero early, and carving needs no atomic operation.
struct RecordBlock::Chunk {
  static constexpr std::int64_t kBias = std::int64_t{1} << 62;
  Chunk(std::size_t heap, std::size_t mapped) noexcept : heap_bytes(heap), mapped_bytes(mapped) {}
  Chunk* const first_page_owner = this;  // the first page's start, as every page's
  std::atomic<std::int64_t> live{kBias};
  std::size_t heap_bytes;    // 0: mapped
  std::size_t mapped_bytes;  // 0: from the heap
};

namespace {

constexpr std::size_t kSystemPageBytes = 4096;  // the least a mapping is given back in

// A heap chunk of `bytes` on a page boundary. Not the aligned operator new: it rounds every
// size up to the alignment, so a block's first chunks (1 KB and up) would each hold 64 KB.
void* AllocateChunk(std::size_t bytes) {
  void* memory = nullptr;
  if (posix_memalign(&memory, RecordBlock::kPageBytes, bytes) != 0) throw std::bad_alloc();
  return memory;
}

std::atomic<std::size_t> mapped_now{0};

// Freed heap chunks of the largest size wait for the next table, up to kCachedChunks: a
// reader that builds answer after answer reuses warm memory instead of giving chunks back
// and faulting new pages in (and a chunk's free no longer makes the heap sort its small bins).
// Sanitizer builds give every chunk back, so that a use after its free is still caught.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PITCH_RECORDS_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(PITCH_RECORDS_UNDER_ASAN)
constexpr std::size_t kCachedChunks = 0;
#else
constexpr std::size_t kCachedChunks = 32;
#endif
struct ChunkCache {
  std::mutex lock;
  std::size_t count = 0;
  void* chunks[kCachedChunks + 1];
};
// Never destroyed: chunks may be freed by other objects' destructors at exit.
ChunkCache& TheCache() {
  static ChunkCache* cache = new ChunkCache;
  return *cache;
}
std::atomic<std::size_t> cached_now{0};

void* TakeCached() noexcept {
  ChunkCache& cache = TheCache();
  const std::lock_guard hold(cache.lock);
  if (cache.count == 0) return nullptr;
  cached_now.fetch_sub(RecordBlock::kPageBytes, std::memory_order_relaxed);
  return cache.chunks[--cache.count];
}

bool KeepCached(void* memory) noexcept {
  ChunkCache& cache = TheCache();
  const std::lock_guard hold(cache.lock);
  if (cache.count == kCachedChunks) return false;
  cache.chunks[cache.count++] = memory;
  cached_now.fetch_add(RecordBlock::kPageBytes, std::memory_order_relaxed);
  return true;
}

// A mapping of `bytes` aligned to its size (so the system can back it with huge pages), or
// null when the system gives none.
void* MapAligned(std::size_t bytes) noexcept {
#if defined(__linux__)
  void* wide = mmap(nullptr, 2 * bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (wide == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<std::uintptr_t>(wide);
  const std::uintptr_t aligned = (start + bytes - 1) & ~(bytes - 1);
  if (aligned > start) munmap(wide, aligned - start);
  if (const std::uintptr_t tail = start + bytes - aligned; tail > 0) {
    munmap(reinterpret_cast<void*>(aligned + bytes), tail);
  }
#if defined(MADV_HUGEPAGE)
  madvise(reinterpret_cast<void*>(aligned), bytes, MADV_HUGEPAGE);  // advice only
#endif
  return reinterpret_cast<void*>(aligned);
#else
  (void)bytes;
  return nullptr;
#endif
}

void Unmap(void* memory, std::size_t bytes) noexcept {
#if defined(__linux__)
  munmap(memory, bytes);
#else
  (void)memory;
  (void)bytes;
#endif
}

}  // namespace

void RecordBlock::FreeWhenLast(Chunk* chunk, std::int64_t released) noexcept {
  if (chunk->live.fetch_sub(released, std::memory_order_acq_rel) != released) return;
  const std::size_t mapped = chunk->mapped_bytes;
  const std::size_t heap = chunk->heap_bytes;
  chunk->~Chunk();
  if (mapped == 0) {
    if (heap != kPageBytes || !KeepCached(chunk)) std::free(chunk);
    return;
  }
  Unmap(chunk, mapped);
  mapped_now.fetch_sub(mapped, std::memory_order_relaxed);
}

std::size_t RecordBlock::MappedBytes() noexcept {
  return mapped_now.load(std::memory_order_relaxed);
}

std::size_t RecordBlock::CachedBytes() noexcept {
  return cached_now.load(std::memory_order_relaxed);
}

void RecordBlock::ReleaseCached() noexcept {
  while (void* chunk = TakeCached()) std::free(chunk);
}

RecordBlock::~RecordBlock() {
  Finish();
}

void RecordBlock::Finish() noexcept {
  if (!_chunk) return;
  if (_chunk->mapped_bytes > 0) {
    // The pages past the last object go back at once: a table ends part way into its last
    // chunk. (No object can free the chunk before the count below.)
    const auto start = reinterpret_cast<std::uintptr_t>(_chunk);
    const std::size_t used =
        (reinterpret_cast<std::uintptr_t>(_at) - start + kSystemPageBytes - 1) &
        ~(kSystemPageBytes - 1);
    if (used < _chunk->mapped_bytes) {
      Unmap(reinterpret_cast<char*>(_chunk) + used, _chunk->mapped_bytes - used);
      mapped_now.fetch_sub(_chunk->mapped_bytes - used, std::memory_order_relaxed);
      _chunk->mapped_bytes = used;
    }
  }
  FreeWhenLast(_chunk, Chunk::kBias - _carved);
  _chunk = nullptr;
  _at = _page_end = _end = nullptr;
  _carved = 0;
}

void RecordBlock::NewChunk() {
  if (_taken_bytes >= kLargeFrom) {
    if (void* memory = MapAligned(kLargeChunkBytes)) {
      Finish();
      mapped_now.fetch_add(kLargeChunkBytes, std::memory_order_relaxed);
      _taken_bytes += kLargeChunkBytes;
      _chunk = new (memory) Chunk(0, kLargeChunkBytes);
      _end = static_cast<char*>(memory) + kLargeChunkBytes;
      _at = reinterpret_cast<char*>(_chunk + 1);
      _page_end = static_cast<char*>(memory) + kPageBytes;
      return;
    }
  }
  const std::size_t bytes = _next_bytes;
  void* memory = bytes == kPageBytes ? TakeCached() : nullptr;
  if (!memory) memory = AllocateChunk(bytes);
  Finish();
  _next_bytes = std::min(_next_bytes * 2, kPageBytes);
  _taken_bytes += bytes;
  _chunk = new (memory) Chunk(bytes, 0);
  _at = reinterpret_cast<char*>(_chunk + 1);
  _page_end = _end = static_cast<char*>(memory) + bytes;
}

// Moves on to the next page of a large chunk, its start marked with the chunk; false at the
// chunk's end.
bool RecordBlock::NextPage() noexcept {
  if (_page_end >= _end) return false;
  std::memcpy(_page_end, &_chunk, sizeof _chunk);
  _at = _page_end + sizeof _chunk;
  _page_end += kPageBytes;
  return true;
}

// The page in use is full (or there is none): the next page, the next chunk, or none at all
// for objects larger than a page.
void* RecordBlock::TakeAfterPage(std::size_t room) {
  if (room > kFirstChunkBytes - sizeof(Chunk)) {
    // Larger objects than the first chunk holds wait for chunks that hold them.
    if (room > kPageBytes - sizeof(Chunk)) return nullptr;
    while (_next_bytes - sizeof(Chunk) < room && _next_bytes < kPageBytes) _next_bytes *= 2;
  }
  while (static_cast<std::size_t>(_page_end - _at) < room) {
    if (!NextPage()) NewChunk();
  }
  void* object = _at;
  _at += room;
  ++_carved;
  return object;
}

namespace {
// The releases this thread holds back: one chunk's count at a time.
struct HeldReleases {
  void* chunk = nullptr;
  std::int64_t count = 0;
};
thread_local HeldReleases held_releases;
}  // namespace

void RecordBlock::Release(void* object) noexcept {
  Chunk* chunk = ChunkOf(object);
  FreeWhenLast(chunk, 1);
}

void RecordBlock::ReleaseLater(void* object) noexcept {
  Chunk* chunk = ChunkOf(object);
  HeldReleases& held = held_releases;
  if (held.chunk == chunk) {
    ++held.count;
    return;
  }
  if (held.chunk) FreeWhenLast(static_cast<Chunk*>(held.chunk), held.count);
  held = {chunk, 1};
}

void RecordBlock::FlushReleases() noexcept {
  HeldReleases& held = held_releases;
  if (!held.chunk) return;
  FreeWhenLast(static_cast<Chunk*>(std::exchange(held.chunk, nullptr)), held.count);
  held.count = 0;
}
