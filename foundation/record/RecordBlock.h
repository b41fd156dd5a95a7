// RecordBlock: the memory a reader carves a table's records from, in chunks that go back to
// the heap with the last record carved from them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// A reader builds thousands of small objects per table (rows, their entries and texts). A
// block hands them out from chunks that grow from 1 KB to 64 KB (a small answer kept for long
// holds little): a table costs a few large allocations instead of several per row, and its
// records lie together. A block that has carved more than kLargeFrom bytes (a large master
// table) goes on in chunks of 2 MB mapped apart and offered to the system as huge pages where
// it has them: a first load then faults in a few large pages instead of hundreds of small
// ones per chunk; the pages past a table's last object go back when the block is done.
// (Smaller tables stay on the heap, whose freed memory the next build reuses warm.)
// Each chunk counts the objects still alive in it and is freed when the last one is released
// (from any thread), so records carved from a block need no owner beyond the values holding
// them and may outlive the block itself. An object finds its chunk from its own address:
// chunks lie on 64 KB boundaries and every 64 KB page of a chunk starts with the chunk's
// address, so objects carry no header. A record moved out of its table keeps its chunk
// alive; copies are made on the heap.
class RecordBlock {
 public:
  static constexpr std::size_t kFirstChunkBytes = std::size_t{1} << 10;
  static constexpr std::size_t kPageBytes = std::size_t{64} << 10;  // also the largest heap chunk
  static constexpr std::size_t kLargeFrom = std::size_t{8} << 20;
  static constexpr std::size_t kLargeChunkBytes = std::size_t{2} << 20;

  RecordBlock() noexcept = default;
  RecordBlock(const RecordBlock&) = delete;
  RecordBlock& operator=(const RecordBlock&) = delete;
  // The chunk in use passes to the objects carved from it.
  ~RecordBlock();

  // Room for an object of `bytes` (aligned to 8), or null when it does not fit a page: the
  // caller then takes it from the heap. Inline: readers take one or more per cell.
  void* Take(std::size_t bytes) {
    const std::size_t room = (bytes + 7) & ~std::size_t{7};
    if (room <= static_cast<std::size_t>(_page_end - _at)) [[likely]] {
      void* object = _at;
      _at += room;
      ++_carved;
      return object;
    }
    return TakeAfterPage(room);
  }
  // One more holder of an object carved from the chunk in use, counted when the block leaves
  // the chunk; false (nothing counted) for an object of another chunk. Inline: readers share a
  // repeated text per cell, and holders of the chunk in use need no atomic count.
  bool ShareInChunk(const void* object) noexcept {
    if (ChunkOf(object) != _chunk) return false;
    ++_carved;
    return true;
  }
  // Gives back an object `Take` returned (its destructor already run).
  static void Release(void* object) noexcept;
  // The same for the objects of a tree being freed on this thread: counted per chunk and
  // given back together by FlushReleases (consecutive objects mostly share a chunk, so a
  // table's free costs one count per chunk rather than one per object).
  static void ReleaseLater(void* object) noexcept;
  static void FlushReleases() noexcept;

  // Bytes of the large chunks mapped now, all blocks together (the heap's own counters do not
  // see them): for memory read-outs.
  static std::size_t MappedBytes() noexcept;
  // Bytes of freed chunks kept for the next tables (still in use for the heap's counters).
  static std::size_t CachedBytes() noexcept;
  // Gives the kept chunks back to the heap (a reader's work is done for a while, as after the
  // master load).
  static void ReleaseCached() noexcept;

 private:
  struct Chunk;
  // The chunk an object was carved from: the address its 64 KB page starts with.
  static Chunk* ChunkOf(const void* object) noexcept {
    Chunk* chunk;
    std::memcpy(&chunk,
                reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(object) &
                                              ~(kPageBytes - 1)),
                sizeof chunk);
    return chunk;
  }
  static void FreeWhenLast(Chunk* chunk, std::int64_t released) noexcept;
  void Finish() noexcept;
  void NewChunk();
  bool NextPage() noexcept;
  void* TakeAfterPage(std::size_t room);

  Chunk* _chunk = nullptr;
  char* _at = nullptr;
  char* _page_end = nullptr;  // of the page carved from
  char* _end = nullptr;       // of the chunk
  std::int64_t _carved = 0;   // from the chunk in use
  std::size_t _next_bytes = kFirstChunkBytes;
  std::size_t _taken_bytes = 0;  // chunks taken so far
};
