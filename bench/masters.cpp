// The start-up master-data load over a full sample master set in the install folder: every
// file of the load order, the larger ones with a few thousand rows as column tables. Reports
// the enciphered bytes read per second.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/masters/MasterLoad.h"
#include "data/master/MasterTables.h"
#include "engine/io/Files.h"
#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"
#include "net/cipher/TextUtil.h"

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

// Rows with the columns of a feature table, kept whole by the load.
std::string FeatureRows(int rows) {
  return ColumnTable(rows,
                     {"id", "league_id", "division_id", "name", "start_time", "end_time", "val"},
                     [](int r, int i) {
                       switch (i) {
                         case 3:
                           return Quoted("name of row " + std::to_string(r));
                         case 4:
                         case 5:
                           return Quoted("2030-01-01 00:00:00");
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

class SampleMasters {
 public:
  SampleMasters() {
    char pattern[] = "/tmp/pitch-bench-masters-XXXXXX";
    _dir = mkdtemp(pattern) ? pattern : "";
    engine::Files::SetDataDir(_dir);
    Common::SetSecretKeyProvider(
        [](std::string_view entry) { return "bench-" + std::string(entry); });
    const std::string empty = "{ }\n\n\n";
    for (const char* name :
         {"chara_data_m", "chara_grow_rarity_data_m", "chara_grow_data_m",
          "chara_appearance_data_m", "skill_sub_passive_node_data_m", "skill_active_data_m",
          "skill_passive_data_m", "skill_sub_passive_data_m", "skill_param_up_data_m",
          "type_revision_data_m", "formation_data_m", "formation_release_data_m", "event_data_m",
          "chara_special_data_m"}) {
      Write(std::string("db/") + name + ".dat", empty);
    }
    Write("db/item_data_m.dat", ItemRows(4000));
    for (const char* name :
         {"league2_data_m", "league2_division_data_m", "league2_reward_data_m", "exhibition_data_m",
          "exhibition_reward_data_m", "team_btl_data_m", "team_btl_chara_sp_data_m",
          "event2_league_chara_sp_data_m", "uniform_data_m", "achievement_data_m"}) {
      Write(std::string("db/") + name + ".dat", FeatureRows(4000));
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
  std::size_t bytes() const { return _bytes; }

 private:
  void Write(const std::string& name, const std::string& text) {
    const std::string path = Common::GetLocalInstallFilePath(name);
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    if (!TextUtil::SaveTextFile_Cryptography(path, text, Common::RESPONSE_ENCRYPT_STR())) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
    }
    _bytes += fs::file_size(path, ec);
  }
  std::string _dir;
  std::size_t _bytes = 0;
};

void BM_LoadMasterData(benchmark::State& state) {
  SampleMasters masters;
  for (auto _ : state) {
    GameLib::MasterLoadState load;
    GameLib::LoadMasterData2(load, TimeManager::GetNowDateTime());
    if (!load.loaded) {
      state.SkipWithError(("master load failed: " + load.report).c_str());
      break;
    }
    GameLib::MasterTables::Instance().Clear();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * masters.bytes()));
  state.counters["MB"] = static_cast<double>(masters.bytes()) / 1e6;
}
BENCHMARK(BM_LoadMasterData)->Unit(benchmark::kMillisecond);

}  // namespace
