// RecordBlock: the memory a reader carves a table's records from, in chunks that go back to
// the heap with the last record carved from them.
#pragma once

#include <cstddef>
#include <cstdint>

// A reader builds thousands of small objects per table (rows, their entries and texts). A
// block hands them out from chunks that grow from 1 KB to 64 KB (a small answer kept for long
// holds little): a table costs a few large allocations instead of several per row, and its
// records lie together. Each object carved carries its chunk in a
// small header, and each chunk counts the objects still alive in it: the chunk is freed when
// the last one is released (from any thread), so records carved from a block need no owner
// beyond the values holding them and may outlive the block itself. A record moved out of its
// table keeps its chunk alive; copies are made on the heap.
class RecordBlock {
 public:
  static constexpr std::size_t kFirstChunkBytes = std::size_t{1} << 10;
  static constexpr std::size_t kChunkBytes = std::size_t{64} << 10;

  RecordBlock() noexcept = default;
  RecordBlock(const RecordBlock&) = delete;
  RecordBlock& operator=(const RecordBlock&) = delete;
  // The chunk in use passes to the objects carved from it.
  ~RecordBlock();

  // Room for an object of `bytes` (aligned to 8), or null when it does not fit a chunk: the
  // caller then takes it from the heap.
  void* Take(std::size_t bytes);
  // Gives back an object `Take` returned (its destructor already run).
  static void Release(void* object) noexcept;

 private:
  struct Chunk;
  static void FreeWhenLast(Chunk* chunk, std::int64_t released) noexcept;
  void Finish() noexcept;

  Chunk* _chunk = nullptr;
  char* _at = nullptr;
  char* _end = nullptr;
  std::int64_t _carved = 0;  // from the chunk in use
  std::size_t _next_bytes = kFirstChunkBytes;
};
