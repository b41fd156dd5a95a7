// The start-up master-data load over a generated master set in the install folder: every file
// of the load order, the larger ones with a few thousand rows as column tables (`scale` times
// as many). Beside it in each round, the least any load of the same files must do: read,
// decipher and parse each (simdjson, a reused parser). Neither side frees in the timing: the
// loaded masters are cleared untimed, as a client keeps them; simdjson's document stays in its
// parser. Both run on a worker thread below normal priority, as the client's load does. Also
// the memory the loaded masters take over their deciphered text, from a first load in a fresh
// process as the client makes it (the program started again on the same files, `--first-load`):
// the process's anonymous resident growth over the load and the heap bytes the store holds
// after it.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <simdjson.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/HeapBytes.h"
#include "bench/SideBySide.h"
#include "core/masters/MasterLoad.h"
#include "data/master/MasterTables.h"
#include "engine/io/Files.h"
#include "engine/io/Threads.h"
#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"
#include "net/cipher/TextUtil.h"
#include "net/codec/KstJson.h"

namespace {

namespace fs = std::filesystem;

// A column table of `rows` rows with the given columns, every cell from `cell(row, column)`.
template <class Cell>
std::string ColumnTable(int rows, std::initializer_list<const char*> columns, Cell cell) {
  std::string text = R"(KST_J{"value_name_ary":[)";
  int c = 0;
  for (const char* name : columns) text += (c++ ? ",\"" : "\"") + std::string(name) + "\"";
  text += R"(],"values_ary":[)";
  for (int r = 0; r < rows; ++r) {
    text += r ? ",[" : "[";
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
      text += (i ? "," : "") + cell(r, i);
    }
    text += "]";
  }
  return text + "]}";
}

std::string Quoted(const std::string& s) {
  return "\"" + s + "\"";
}

// Rows with the columns of the feature tables (read into records or kept whole by the load).
std::string FeatureRows(int rows) {
  return ColumnTable(rows,
                     {"id", "league_id", "division_id", "name", "start_time", "end_time", "val",
                      "use_act_list_str"},
                     [](int r, int i) {
                       switch (i) {
                         case 3:
                           return Quoted("name of row " + std::to_string(r));
                         case 4:
                         case 5:
                           return Quoted("2030-01-01 00:00:00");
                         case 7:
                           return Quoted("1,2,3,4,5,6,7,8");
                         default:
                           return Quoted(std::to_string(r * 7 + i));
                       }
                     });
}

// Item master rows, every column the item rows require.
std::string ItemRows(int rows) {
  return ColumnTable(rows,
                     {"item_id", "item_category", "item_name", "item_text", "max_num", "effect",
                      "g_ball", "sort_no", "image_id"},
                     [](int r, int i) {
                       switch (i) {
                         case 2:
                         case 3:
                           return Quoted("item " + std::to_string(r));
                         case 4:
                           return Quoted("9999");
                         default:
                           return std::to_string(i == 0 ? r + 1 : r % 28);
                       }
                     });
}

// Where the generated masters are read from, in this process and in a fresh one.
void UseMastersIn(const std::string& dir) {
  engine::Files::SetDataDir(dir);
  Common::SetSecretKeyProvider(
      [](std::string_view entry) { return "bench-" + std::string(entry); });
}

class SampleMasters {
 public:
  explicit SampleMasters(int scale) {
    char pattern[] = "/tmp/pitch-bench-masters-XXXXXX";
    _dir = mkdtemp(pattern) ? pattern : "";
    UseMastersIn(_dir);
    const std::string empty = "{ }\n\n\n";
    for (const char* name :
         {"chara_data_m", "chara_grow_rarity_data_m", "chara_grow_data_m",
          "chara_appearance_data_m", "skill_sub_passive_node_data_m", "skill_active_data_m",
          "skill_passive_data_m", "skill_sub_passive_data_m", "skill_param_up_data_m",
          "type_revision_data_m", "formation_data_m", "formation_release_data_m", "event_data_m",
          "chara_special_data_m"}) {
      Write(std::string("db/") + name + ".dat", empty);
    }
    Write("db/item_data_m.dat", ItemRows(4000 * scale));
    for (const char* name :
         {"league2_data_m", "league2_division_data_m", "league2_reward_data_m", "exhibition_data_m",
          "exhibition_reward_data_m", "team_btl_data_m", "team_btl_chara_sp_data_m",
          "event2_league_chara_sp_data_m", "uniform_data_m", "achievement_data_m"}) {
      Write(std::string("db/") + name + ".dat", FeatureRows(4000 * scale));
    }
    Write("db/user_grow_data_m.dat",
          ColumnTable(300, {"lv", "exp", "add_act_max", "add_friend_max"}, [](int r, int i) {
            return Quoted(std::to_string(i == 0 ? r + 1 : i == 1 ? r * 100 : 1));
          }));
    Write("db/manage_build_release_data_m.dat",
          ColumnTable(500, {"man_id", "open_type", "open_release_lv", "company_lv"},
                      [](int r, int i) { return Quoted(std::to_string(i == 0 ? r : r % 9)); }));
  }
  ~SampleMasters() {
    std::error_code ec;
    if (!_dir.empty()) fs::remove_all(_dir, ec);
    engine::Files::SetDataDir("");
  }
  const std::string& dir() const { return _dir; }
  std::size_t bytes() const { return _bytes; }
  std::size_t text_bytes() const { return _text_bytes; }
  const std::vector<std::string>& paths() const { return _paths; }

 private:
  void Write(const std::string& name, const std::string& text) {
    const std::string path = Common::GetLocalInstallFilePath(name);
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    if (!TextUtil::SaveTextFile_Cryptography(path, text, Common::RESPONSE_ENCRYPT_STR())) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
    }
    _bytes += fs::file_size(path, ec);
    _text_bytes += text.size();
    _paths.push_back(path);
  }
  std::string _dir;
  std::size_t _bytes = 0;
  std::size_t _text_bytes = 0;
  std::vector<std::string> _paths;
};

// A resident count of /proc/self/status ("RssAnon:", "RssFile:"), in bytes.
std::size_t ResidentBytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with(field))
      return std::strtoull(line.c_str() + field.size(), nullptr, 10) * 1024;
  }
  return 0;
}

// Runs `work` on a worker thread (below normal priority) and waits for it.
template <class Work>
void BelowNormal(Work&& work) {
  engine::WorkerThread thread;
  if (!thread.Start(std::forward<Work>(work), "bench")) std::fprintf(stderr, "no worker thread\n");
  thread.Join();
}

bool Load(std::string* report) {
  GameLib::MasterLoadState load;
  BelowNormal([&] { GameLib::LoadMasterData2(load, TimeManager::GetNowDateTime()); });
  if (!load.loaded) *report = "master load failed: " + load.report;
  return load.loaded;
}

bool Load(benchmark::State& state) {
  std::string report;
  const bool loaded = Load(&report);
  if (!loaded) state.SkipWithError(report.c_str());
  return loaded;
}

// What a first load leaves, in bytes: the growth of the process's anonymous resident memory
// (what its heap and stacks hold in memory), of its resident program and library pages that
// running the load read in (shared, and dropped again when memory is short), and of the heap
// bytes held.
struct FirstLoad {
  std::size_t resident = 0;
  std::size_t program = 0;
  std::size_t held = 0;
};

std::size_t Growth(std::size_t before, std::size_t after) {
  return after > before ? after - before : 0;
}

constexpr const char* kFirstLoadArg = "--first-load";

// The fresh process's side: one load of the masters in `dir`, its figures on stdout.
int MeasureFirstLoad(const std::string& dir) {
  UseMastersIn(dir);
  const std::size_t resident_before = ResidentBytes("RssAnon:");
  const std::size_t program_before = ResidentBytes("RssFile:");
  const std::size_t held_before = bench::HeapBytesInUse();
  std::string report;
  if (!Load(&report)) {
    std::fprintf(stderr, "%s\n", report.c_str());
    return 1;
  }
  const std::size_t resident = ResidentBytes("RssAnon:");
  const std::size_t program = ResidentBytes("RssFile:");
  const std::size_t held = bench::HeapBytesInUse();
  std::printf("%zu %zu %zu\n", Growth(resident_before, resident), Growth(program_before, program),
              Growth(held_before, held));
  return 0;
}

// Starts this program again for one first load of the masters in `dir`.
std::optional<FirstLoad> FirstLoadInFreshProcess(const std::string& dir) {
  const std::string command =
      "'" + fs::read_symlink("/proc/self/exe").string() + "' " + kFirstLoadArg + " '" + dir + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return std::nullopt;
  FirstLoad figures;
  const int read =
      std::fscanf(pipe, "%zu %zu %zu", &figures.resident, &figures.program, &figures.held);
  if (pclose(pipe) != 0 || read != 3) return std::nullopt;
  return figures;
}

// Read, decipher and parse, file by file.
void ReadDecipherParse(benchmark::State& state, const std::vector<std::string>& paths,
                       simdjson::dom::parser& parser) {
  for (const std::string& path : paths) {
    int error = 0;
    const std::string text =
        TextUtil::DecryptText(TextUtil::LoadTextFile(path), Common::RESPONSE_ENCRYPT_STR(), error);
    const std::size_t magic =
        text.starts_with(KstJson::MAGIC_NUMBER) ? KstJson::MAGIC_NUMBER.size() : 0;
    simdjson::dom::element root;
    const bool padded = text.capacity() - text.size() >= simdjson::SIMDJSON_PADDING;
    const auto parsed = parser.parse(text.data() + magic, text.size() - magic, !padded).get(root);
    if (error != TextUtil::ERROR_NONE || parsed != simdjson::SUCCESS) {
      state.SkipWithError(("the reference did not read " + path + ": " + std::to_string(error) +
                           " " + simdjson::error_message(parsed))
                              .c_str());
    }
    benchmark::DoNotOptimize(root);
  }
}

void BM_LoadMasterData(benchmark::State& state) {
  SampleMasters masters(static_cast<int>(state.range(0)));
  const double text = static_cast<double>(masters.text_bytes());
  const std::optional<FirstLoad> first = FirstLoadInFreshProcess(masters.dir());
  if (!first) {
    state.SkipWithError("the first load in a fresh process failed");
    return;
  }
  state.counters["resident_bytes_per_text_byte"] = static_cast<double>(first->resident) / text;
  state.counters["program_pages_bytes_per_text_byte"] = static_cast<double>(first->program) / text;
  state.counters["held_bytes_per_text_byte"] = static_cast<double>(first->held) / text;
  state.counters["wanted_bytes_per_text_byte"] = 3;
  simdjson::dom::parser parser;
  bench::SideBySide(
      state, masters.bytes(), {.ratio = 1.0 / 3}, [&] { Load(state); },
      [&] { BelowNormal([&] { ReadDecipherParse(state, masters.paths(), parser); }); },
      [] { GameLib::MasterTables::Instance().Clear(); });
  state.counters["text_MB"] = text / 1e6;
}
BENCHMARK(BM_LoadMasterData)
    ->ArgName("scale")
    ->Arg(1)
    ->Arg(4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], kFirstLoadArg) == 0) return MeasureFirstLoad(argv[2]);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
