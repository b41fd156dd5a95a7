// The heap bytes a record takes, from glibc's counters, printed beside the bytes of the text it
// was read from (records of a table should take at most twice its text).
#pragma once

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstddef>
#include <utility>

#include "foundation/record/RecordBlock.h"

namespace bench {

// Bytes in use on the heap, small blocks and mapped ones, and the records' own mapped chunks,
// less the freed chunks the records keep for their next tables. Sanitizer builds keep their
// own heap and read only the chunks here.
inline std::size_t HeapBytesInUse() {
  const struct mallinfo2 info = mallinfo2();
  const std::size_t used = info.uordblks + info.hblkhd + RecordBlock::MappedBytes();
  const std::size_t cached = RecordBlock::CachedBytes();
  return used > cached ? used - cached : 0;
}

// Builds one record with `build` (untimed: call it before the timed loop, after a first build
// that warmed the parser's own buffers) and sets the counters "record_bytes_per_text_byte" and
// "wanted_bytes_per_text_byte" (2). Gives the record back.
template <class Build>
auto MeasureRecordBytes(benchmark::State& state, std::size_t text_bytes, Build&& build) {
  const std::size_t before = HeapBytesInUse();
  auto record = std::forward<Build>(build)();
  const std::size_t after = HeapBytesInUse();
  const double held = after > before ? static_cast<double>(after - before) : 0.0;
  state.counters["record_bytes_per_text_byte"] =
      text_bytes > 0 ? held / static_cast<double>(text_bytes) : 0.0;
  state.counters["wanted_bytes_per_text_byte"] = 2;
  return record;
}

}  // namespace bench
