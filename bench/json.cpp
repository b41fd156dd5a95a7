// Converting a master-like JSON document (40,000 rows of 20 keys, about 15 MB) into the
// record type, beside simdjson's bare DOM parse of the same text, on fresh pages and on a
// reused heap, and the bytes the record takes beside those of the text.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <simdjson.h>

#include <chrono>
#include <string>

#include "bench/HeapBytes.h"
#include "bench/SideBySide.h"
#include "foundation/common/Common.h"
#include "foundation/record/Json.h"

namespace {

const std::string& MasterText() {
  static const std::string text = [] {
    std::string out = "{";
    out.reserve(16 << 20);
    for (int row = 0; row < 40000; ++row) {
      const std::string id = std::to_string(100000 + row);
      if (row > 0) out += ',';
      out += "\"" + id + "\":{\"id\":\"" + id + "\",\"name\":\"heroine name " + id + "\"";
      for (int k = 0; k < 14; ++k) {
        out += ",\"param_" + std::to_string(k) + "\":\"" + std::to_string((row * 31 + k) % 99991) +
               "\"";
      }
      out += ",\"start_time\":\"2015-01-01 00:00:00\",\"rate\":1.25,\"flag\":true,";
      out += "\"code\":\"0" + std::to_string(row % 1000) +
             "\",\"count\":" + std::to_string(row * 7) + "}";
    }
    out += "}";
    return out;
  }();
  return text;
}

// Heap state a build meets. Fresh: memory freed by the previous record went back to the
// system (glibc trims it), so every page is faulted in again, as on a first load. Reused: the
// process keeps freed memory, as a long-running client does after its first loads.
class HeapMode {
 public:
  explicit HeapMode(benchmark::State& state) : _reused(state.range(0) != 0) {
    if (!_reused) return;
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);  // glibc's largest
  }
  ~HeapMode() {
    if (!_reused) return;
    mallopt(M_TRIM_THRESHOLD, 128 << 10);  // the defaults
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
    malloc_trim(0);
  }

 private:
  bool _reused;
};

// Parse and build are timed, beside simdjson's bare parse of the same text with a warm
// parser (the least any reader of it must do). Neither side frees in the timing: the record
// is kept, as a loaded master stays in memory, and its destruction is timed apart (counter
// "destroy_ms"); simdjson's document stays in its reused parser until the next parse.
template <class Read>
void RunReader(benchmark::State& state, double wanted, Read read) {
  const std::string& text = MasterText();
  const HeapMode heap(state);
  read(text).reset();  // the parser's buffers; a reused heap holds the pages of one record
  bench::MeasureRecordBytes(state, text.size(), [&] { return read(text); }).reset();
  simdjson::dom::parser parser;
  double destroy_seconds = 0;
  decltype(read(text)) record;
  bench::SideBySide(
      state, text.size(), {.ratio = wanted},
      [&] {
        record = read(text);
        if (!record || record->size() != 40000) state.SkipWithError("conversion failed");
      },
      [&] {
        simdjson::dom::element root;
        if (parser.parse(text).get(root) != simdjson::SUCCESS) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(root);
      },
      [&] {
        const auto start = std::chrono::steady_clock::now();
        record.reset();
        destroy_seconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      });
  state.counters["destroy_ms"] =
      benchmark::Counter(destroy_seconds * 1e3, benchmark::Counter::kAvgIterations);
}

void BM_ConvertedRecord(benchmark::State& state) {
  RunReader(state, 1.0 / 3,
            [](const std::string& text) { return Common::JsonData2DictionaryEx(text); });
}
BENCHMARK(BM_ConvertedRecord)
    ->ArgName("reused_heap")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_PlainParse(benchmark::State& state) {
  RunReader(state, 1.0 / 3, [](const std::string& text) { return Json::Parse(text); });
}
BENCHMARK(BM_PlainParse)
    ->ArgName("reused_heap")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
