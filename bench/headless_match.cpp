// A headless `--match` run in the benchmark's process against the build's stand-in server, from
// a first start through the install and the home to the match's result, set up as the program
// sets up such a run: no frame is filled (nothing is saved), each still runs its draw pass.
// `draw_cpu_share`: the main thread's CPU in the draw steps over the process's CPU for the
// whole run (wanted under 0.1); `cpu_s` and `frames` beside it, `over` 1 when the match reached
// its result.
#include <benchmark/benchmark.h>

#include "bench/ClientRun.h"
#include "bench/StandIn.h"

namespace {

void BM_HeadlessMatch(benchmark::State& state) {
  bench::StandIn server;
  if (server.url().empty()) return state.SkipWithError("the stand-in server did not start");
  bench::ClientRun run(state, {"--match", "--seed", "7", "--server", server.url()});
  if (!run.ready()) return;
  run.renderer().SetPixelsWanted([] { return false; });
  int frames = 0;
  double cpu = 0;
  for (auto _ : state) {
    const double begin = bench::Seconds(CLOCK_PROCESS_CPUTIME_ID);
    for (; frames < app::kMatchFrames && !run.engine().quitRequested(); ++frames) run.Step();
    cpu = bench::Seconds(CLOCK_PROCESS_CPUTIME_ID) - begin;
  }
  if (!run.match()->IsOver()) state.SkipWithError("the match did not reach its result");
  state.counters["draw_cpu_share"] = run.drawCpuSeconds() / cpu;
  state.counters["draw_cpu_s"] = run.drawCpuSeconds();
  state.counters["cpu_s"] = cpu;
  state.counters["frames"] = frames;
  state.counters["over"] = run.match()->IsOver() ? 1 : 0;
}

}  // namespace

BENCHMARK(BM_HeadlessMatch)->Iterations(1)->Unit(benchmark::kSecond);
