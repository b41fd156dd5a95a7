// Times a routine of ours beside a reference doing the same job, in one benchmark, and prints
// their ratio, so a figure holds on any machine and under any load.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <string>

namespace bench {

// What a routine must reach: a speed ratio to its reference, and where a figure is asked for
// in absolute terms, a rate (MB/s, 1e6 bytes).
struct Wanted {
  double ratio = 0;
  double rate = 0;
};

// Each iteration runs `ours` and then `reference` on the same input, so a change of load
// meets both alike. The reported time is ours; the counters give both rates over `bytes`, the
// ratio ours : reference in speed, and the ratio wanted. Both sides are to do the same work,
// parse, build and free alike: `after` runs untimed after ours, for dropping a result that is
// kept in use (as the reference keeps its own, say in a reused parser); a result that both
// sides free belongs inside `ours` and `reference`.
template <class Ours, class Reference, class After>
void SideBySide(benchmark::State& state, std::size_t bytes, Wanted wanted, Ours&& ours,
                Reference&& reference, After&& after) {
  using Clock = std::chrono::steady_clock;
  double ours_seconds = 0;
  double reference_seconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    ours();
    const auto middle = Clock::now();
    after();
    const auto reference_start = Clock::now();
    reference();
    const auto end = Clock::now();
    const double seconds = std::chrono::duration<double>(middle - start).count();
    ours_seconds += seconds;
    reference_seconds += std::chrono::duration<double>(end - reference_start).count();
    state.SetIterationTime(seconds);
  }
  if (ours_seconds <= 0 || reference_seconds <= 0) return;
  const double total = static_cast<double>(bytes) * static_cast<double>(state.iterations());
  const double ratio = reference_seconds / ours_seconds;
  const double rate = total / ours_seconds / 1e6;
  state.counters["MB/s"] = rate;
  state.counters["ref_MB/s"] = total / reference_seconds / 1e6;
  state.counters["ratio"] = ratio;
  state.counters["wanted"] = wanted.ratio;
  std::string label = ratio >= wanted.ratio ? "ratio met" : "RATIO BELOW WANTED";
  if (wanted.rate > 0) {
    label += rate >= wanted.rate ? ", rate met" : ", RATE BELOW WANTED";
    label += " (" + std::to_string(static_cast<int>(wanted.rate)) + " MB/s)";
  }
  state.SetLabel(label);
}

template <class Ours, class Reference>
void SideBySide(benchmark::State& state, std::size_t bytes, Wanted wanted, Ours&& ours,
                Reference&& reference) {
  SideBySide(state, bytes, wanted, ours, reference, [] {});
}

}  // namespace bench
