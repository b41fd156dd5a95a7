// The client's start-up, headless against the build's stand-in server on loopback, to the home
// at rest (the home active, its start-up chain done, no scene switch running), each frame
// drawn, the unattended start tapping through, every frame held to the frame rate as in a
// window (a frame that ends early rests out its share, with a transfer out too; a slow one costs
// its own time). Two roads: `BM_FirstStart` from an empty data folder (the install's
// downloads), `BM_InstalledStart` a second run in the folder a first run took to the home and
// left once the home's own loads and writes had ended (that first run not measured). Each measured
// road runs in a fresh process of this program, timed from just before its exec (the program's own
// start, its libraries and set-up, are in it). Counters: `wall_s` from the exec to the home at
// rest; beside it `fades_s`, the game clock's time of the frames in which the switch's cover moves
// between clear and black, and `remainder_s` = wall - fades (`remainder_wanted_s`: 0.5 installed);
// beside that `part_waits_s` (`part_wait_frames`), the wall time of the other frames the screens'
// steps wait by design (engine::DesignedWaits: a start-up step's own frame, the start-up chain's
// last frame, the install check's yield every 20 files, the scene end's sound fade, a tap
// awaited while nothing else is out), and `other_s` = remainder - part waits, what is lost to
// waiting on work or to steps that need not wait, the figure to set beside `remainder_wanted_s`;
// `beside_work_s`, the same without the frames in which work on the real clock was out (a
// transfer, and the install's writes, a load, a read on a worker between its transfers): what
// the program spends beside its work, the fades, the designed waits and the player's taps
// (`beside_work_wanted_s` 0.5, the figure of a first start, whose install is mostly such work);
// `exec_s`, the wall time from the exec to the first frame; `frames`, `cpu_s` (the
// main thread's CPU seconds); `transfer_s`, the wall time of frames with a transfer out;
// `<scene>_s`, the wall time of each scene's frames outside the fades; `fades`,
// `frames_per_fade` beside `fade_frames_at_rate` (a fade's mean clock time in frames at the
// frame rate). `BM_FirstStart` adds `install_s`, the wall time from the first to the last frame
// with a transfer out in the download scene (`install_wanted_s`: 2, bound by the loopback
// network).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/HomeScene.h"
#include "bench/ClientRun.h"
#include "bench/StandIn.h"
#include "engine/scene/Scenes.h"
#include "engine/time/DesignedWaits.h"
#include "ui/scene/FadeManager.h"

namespace {

constexpr int kFrameLimit = 30000;
constexpr const char* kDownloadScene = "downloading";
// What a fresh process of this program is asked to run, through its environment.
constexpr const char* kRoadEnv = "PITCH_BENCH_ROAD";      // "first" or "installed"
constexpr const char* kDataEnv = "PITCH_BENCH_DATA";      // the data folder
constexpr const char* kServerEnv = "PITCH_BENCH_SERVER";  // the stand-in's address
constexpr const char* kExecEnv = "PITCH_BENCH_EXEC_AT";   // CLOCK_MONOTONIC before the exec
constexpr const char* kOutEnv = "PITCH_BENCH_OUT";        // where the counters go
// With this set to a file's path, the measured road writes a line a frame there: the frame,
// the scene, its wall ms, whether it is a fade's, whether the screens wait in it by design,
// whether it was paced by work on the real clock, the seconds since the exec, and whether a
// transfer was out before or after it.
constexpr const char* kFrameLogEnv = "BENCH_FRAME_LOG";

// Fades told from the cover's alpha frame by frame: a run of frames where it moves, counted
// when it passed between clear and black (a cover dropped at once is no fade).
class FadeCount {
 public:
  // After each frame, with that frame's game-clock seconds; whether the frame is a fade's.
  bool Frame(double seconds) {
    const FadeManager* fades = FadeManager::InstanceIfAny();
    const float alpha = fades ? fades->fadeAlpha() : 0.0f;
    const bool moved = alpha != _alpha;
    if (moved) {
      ++_run_frames;
      _run_seconds += seconds;
      _run_between = _run_between || (alpha > 0.0f && alpha < 1.0f);
    } else {
      EndRun();
    }
    _alpha = alpha;
    return moved;
  }
  void EndRun() {
    if (_run_between) {
      ++fades;
      frames += _run_frames;
      seconds += _run_seconds;
    }
    _run_frames = 0;
    _run_seconds = 0;
    _run_between = false;
  }

  int fades = 0, frames = 0;
  double seconds = 0;

 private:
  float _alpha = 0;
  int _run_frames = 0;
  double _run_seconds = 0;
  bool _run_between = false;
};

using Counters = std::map<std::string, double>;

// One run of the client in `data` until the home is at rest, frames held to the frame rate
// (`at_frame_rate`, as in a window) or as fast as they go; `exec_at`, the monotonic time the
// process was started, or 0 for a run that is not measured.
Counters RunToHome(benchmark::State& state, const std::string& server,
                   const bench::DataFolder& data, bool at_frame_rate, double exec_at) {
  Counters out;
  const double start = exec_at > 0 ? exec_at : bench::Seconds(CLOCK_MONOTONIC);
  const double cpu = bench::Seconds(CLOCK_THREAD_CPUTIME_ID);
  bench::ClientRun run(state, {"--server", server}, {.data = &data});
  if (!run.ready()) return out;
  run.HoldToFrameRate(at_frame_rate);
  FadeCount fades;
  std::map<std::string, double> scenes;
  double transfer = 0, install_from = -1, install_to = -1, end = 0, part_waits = 0, beside = 0;
  int frames = 0, part_wait_frames = 0;
  bool home = false;
  out["exec_s"] = bench::Seconds(CLOCK_MONOTONIC) - start;
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> log(
      exec_at > 0 && std::getenv(kFrameLogEnv) ? std::fopen(std::getenv(kFrameLogEnv), "w")
                                               : nullptr,
      std::fclose);
  while (frames < kFrameLimit && !run.engine().quitRequested()) {
    const double begin = bench::Seconds(CLOCK_MONOTONIC);
    const bool transferring = app::TransferUnderWay();
    const bench::ClientRun::FrameTime took = run.Step();
    const double after = bench::Seconds(CLOCK_MONOTONIC);
    ++frames;
    const std::string scene = engine::ActiveSceneName();
    if (took.paced > 0) transfer += after - begin;
    if ((transferring || took.paced > 0) && scene == kDownloadScene) {
      if (install_from < 0) install_from = begin;
      install_to = after;
    }
    const bool infade = fades.Frame(engine::Time::unscaledDeltaTime());
    if (!infade) scenes[scene] += after - begin;
    const bool designed = engine::DesignedWaits::MarkedThisFrame();
    if (!infade && designed) {
      part_waits += after - begin;
      ++part_wait_frames;
    }
    const bool transfer = transferring || app::TransferUnderWay();
    if (!infade && !designed && !transfer && took.paced <= 0) beside += after - begin;
    if (log)
      std::fprintf(log.get(), "%d %s %.3f %d %d %d %.3f %d\n", frames, scene.c_str(),
                   (after - begin) * 1e3, infade, designed, took.paced > 0, after - start,
                   transfer);
    if (app::IsHomeAtRest()) {
      home = true;
      end = begin + took.wall;  // to the end of the frame's work, not its rest
      break;
    }
  }
  fades.EndRun();
  if (!home) {
    state.SkipWithError("the start-up did not reach the home at rest");
    return out;
  }
  // A run that prepares the folder of an installed start stays until what the home began has
  // ended (a voice pack's download and write), as a player's first visit would: a start after
  // it finds them on the device.
  if (exec_at <= 0)
    for (int settle = 0; settle < kFrameLimit && app::RealClockWorkUnderWay(); ++settle) run.Step();
  out["frames"] = frames;
  out["wall_s"] = end - start;
  out["cpu_s"] = bench::Seconds(CLOCK_THREAD_CPUTIME_ID) - cpu;
  out["fades_s"] = fades.seconds;
  out["remainder_s"] = end - start - fades.seconds;
  out["part_waits_s"] = part_waits;
  out["part_wait_frames"] = part_wait_frames;
  out["other_s"] = end - start - fades.seconds - part_waits;
  out["beside_work_s"] = beside;
  out["beside_work_wanted_s"] = 0.5;
  out["transfer_s"] = transfer;
  if (install_from >= 0) out["install_s"] = install_to - install_from;
  for (const auto& [scene, seconds] : scenes)
    if (!scene.empty() && scene.front() != '_') out[scene + "_s"] = seconds;
  out["fades"] = fades.fades;
  if (fades.fades > 0) {
    out["frames_per_fade"] = static_cast<double>(fades.frames) / fades.fades;
    out["fade_frames_at_rate"] = fades.seconds / fades.fades * run.engine().targetFrameRate();
  }
  return out;
}

// Runs one road in a fresh process of this program, timed from just before its exec.
bool RoadInFreshProcess(benchmark::State& state, const char* road, const std::string& server,
                        const bench::DataFolder& data, Counters& out) {
  const std::string file = data.path() + ".counters";
  char at[32];
  std::snprintf(at, sizeof at, "%.9f", bench::Seconds(CLOCK_MONOTONIC));
  setenv(kRoadEnv, road, 1);
  setenv(kDataEnv, data.path().c_str(), 1);
  setenv(kServerEnv, server.c_str(), 1);
  setenv(kOutEnv, file.c_str(), 1);
  setenv(kExecEnv, at, 1);
  std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
  char* argv[] = {program.data(), nullptr};
  // Its own report is not wanted: the counters come through the file.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const bool started = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  for (const char* name : {kRoadEnv, kDataEnv, kServerEnv, kOutEnv, kExecEnv}) unsetenv(name);
  int status = 0;
  if (!started || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    state.SkipWithError((std::string("the ") + road + " start in a fresh process failed").c_str());
    return false;
  }
  std::ifstream in(file);
  std::string key;
  double value = 0;
  while (in >> key >> value) out[key] = value;
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  return !out.empty();
}

void Report(benchmark::State& state, const Counters& counters) {
  for (const auto& [key, value] : counters) state.counters[key] = value;
}

void BM_FirstStart(benchmark::State& state) {
  bench::StandIn server;
  if (server.url().empty()) return state.SkipWithError("the stand-in server did not start");
  Counters road;
  for (auto _ : state) {
    const bench::DataFolder data;
    if (!RoadInFreshProcess(state, "first", server.url(), data, road)) return;
  }
  Report(state, road);
  state.counters["install_wanted_s"] = 2;
}

void BM_InstalledStart(benchmark::State& state) {
  bench::StandIn server;
  if (server.url().empty()) return state.SkipWithError("the stand-in server did not start");
  Counters road;
  for (auto _ : state) {
    state.PauseTiming();
    const bench::DataFolder data;
    const bool installed = !RunToHome(state, server.url(), data, false, 0).empty();
    state.ResumeTiming();
    if (!installed || !RoadInFreshProcess(state, "installed", server.url(), data, road)) return;
  }
  Report(state, road);
  state.counters["remainder_wanted_s"] = 0.5;
}

// The fresh process's side: the road its environment names, its counters written to the file
// named there.
void BM_Road(benchmark::State& state) {
  const char* exec_at = std::getenv(kExecEnv);
  bench::DataFolder data(std::getenv(kDataEnv));
  Counters road;
  for (auto _ : state)
    road = RunToHome(state, std::getenv(kServerEnv), data, true, std::atof(exec_at));
  std::ofstream out(std::getenv(kOutEnv));
  for (const auto& [key, value] : road) out << key << ' ' << value << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (std::getenv(kRoadEnv)) {
    benchmark::RegisterBenchmark("BM_Road", BM_Road)->Iterations(1);
  } else {
    benchmark::RegisterBenchmark("BM_FirstStart", BM_FirstStart)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("BM_InstalledStart", BM_InstalledStart)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
