// Converting a master-like JSON document (40,000 rows of 20 keys, about 15 MB) into the
// record type, beside simdjson's bare DOM parse of the same text.

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <string>

#include "foundation/Common.h"
#include "foundation/Json.h"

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

void BM_SimdjsonParse(benchmark::State& state) {
  const std::string& text = MasterText();
  simdjson::dom::parser parser;
  for (auto _ : state) {
    simdjson::dom::element root;
    if (parser.parse(text).get(root) != simdjson::SUCCESS) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(root);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_SimdjsonParse)->Unit(benchmark::kMillisecond);

void BM_ConvertedRecord(benchmark::State& state) {
  const std::string& text = MasterText();
  for (auto _ : state) {
    auto record = Common::JsonData2DictionaryEx(text);
    if (!record || record->size() != 40000) state.SkipWithError("conversion failed");
    benchmark::DoNotOptimize(record);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ConvertedRecord)->Unit(benchmark::kMillisecond);

void BM_PlainParse(benchmark::State& state) {
  const std::string& text = MasterText();
  for (auto _ : state) {
    auto value = Json::Parse(text);
    if (!value) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(value);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_PlainParse)->Unit(benchmark::kMillisecond);

}  // namespace
