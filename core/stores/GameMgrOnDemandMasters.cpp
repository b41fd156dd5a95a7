// Heroine profiles and scenario categories, read from their master files only when a screen
// first asks for them, in routines on the system object (main thread).

#include <algorithm>
#include <optional>
#include <string>

#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"
#include "net/codec/KstFile.h"

namespace GameLib {

namespace {

constexpr const char* kCharaProfFile = "db/chara_prof_data_m.dat";

// The rows of an installed master file; none (logged) when it cannot be read.
std::optional<Dict> ReadMasterRows(const char* file) {
  int error = 0;
  std::string reason;
  std::optional<Dict> rows = KstFile::LoadLocalDBFile_toDicionary(
      Common::GetLocalInstallFilePath(file), Common::RESPONSE_ENCRYPT_STR(), error, &reason);
  if (!rows) {
    engine::LogWarning(std::string("GameMgr: ") + file + ": error " + std::to_string(error) + ": " +
                       reason);
  }
  return rows;
}

// Parses the cell's text form, so the cell need not be stored as an integer. A missing key and
// text that does not parse both give none.
std::optional<int32_t> IntCell(const Dict& row, std::string_view key) {
  const Value* v = row.Find(key);
  return v ? NumberText::ParseInt32(v->ToText()) : std::nullopt;
}

}  // namespace

void GameMgr::ReadCharaProfDataRequest(int32_t a_chara_id) {
  ReadCharaProfDataRequest(std::vector<int32_t>{a_chara_id});
}

void GameMgr::ReadCharaProfDataRequest(const std::vector<int32_t>& a_chara_id_list) {
  std::vector<int32_t> fresh;
  for (int32_t id : a_chara_id_list) {
    // Only ids newly added to the request set go on to the routine: with 5 already in the set, a
    // list of 5, 7, 7 reads just 7. This also keeps the routine's list free of duplicates, which
    // its early stop relies on.
    if (_chara_prog_request.insert(id).second) fresh.push_back(id);
  }
  if (fresh.empty()) return;
  GameMgrSceneBehaviour* behaviour = GetSystemScenebehaviour();
  if (!behaviour) {
    engine::LogError("GameMgr::ReadCharaProfDataRequest: no system object to read on");
    return;
  }
  // The routine can outlive this call, so it gets its own id list and a shared pointer that keeps
  // the GameMgr alive until it ends.
  behaviour->StartRoutine(CharaProfReadRoutine(shared_from_this(), std::move(fresh)));
}

engine::Routine GameMgr::CharaProfReadRoutine(std::shared_ptr<GameMgr> self,
                                              std::vector<int32_t> chara_ids) {
  if (const std::optional<Dict> rows = ReadMasterRows(kCharaProfFile)) {
    std::size_t found = 0;
    for (const auto& [row_key, value] : *rows) {
      const Dict* row = value.TryGetDict();
      const std::optional<int32_t> id = row ? IntCell(*row, "chara_id") : std::nullopt;
      if (!id || std::find(chara_ids.begin(), chara_ids.end(), *id) == chara_ids.end()) continue;
      self->_chara_prof_data[*id] = CharaProfData(*row);
      // Matching rows are counted against the distinct ids asked for, so the scan ends early: for
      // ids 3 and 8 it stops at the second match. This counts on the file holding one row per
      // heroine.
      if (++found == chara_ids.size()) co_return;
    }
  }
  // Reached when the file could not be read or some id had no row. Nothing is stored for such an
  // id, so GetCharaProfData still gives null unless SetCharaProfData supplies it.
  co_await engine::NextFrame{};
}

// Null until a profile is stored under the id. The pointer leads to the stored entry, not to a
// copy.
const CharaProfData* GameMgr::GetCharaProfData(int32_t a_chara_id) const {
  auto it = _chara_prof_data.find(a_chara_id);
  return it == _chara_prof_data.end() ? nullptr : &it->second;
}

void GameMgr::SetCharaProfData(CharaProfData a_chara_data) {
  const int32_t id = a_chara_data._chara_id;
  _chara_prof_data[id] = std::move(a_chara_data);
}

void GameMgr::ReadScenarioCategoryRequest() {
  // The flag covers the frames in which a read has begun but no category is stored yet. If a read
  // ends with nothing stored, both conditions are clear again and the next request reads the file
  // anew.
  if (!_scenario_category_data.empty() || _reading_scenario_category) return;
  GameMgrSceneBehaviour* behaviour = GetSystemScenebehaviour();
  if (!behaviour) {
    engine::LogError("GameMgr::ReadScenarioCategoryRequest: no system object to read on");
    return;
  }
  // Set before the start because the routine clears it at its end. Set afterwards, it would stay
  // on for good if the routine finished during the start.
  _reading_scenario_category = true;
  behaviour->StartRoutine(ScenarioCategoryRoutine(shared_from_this()));
}

engine::Routine GameMgr::ScenarioCategoryRoutine(std::shared_ptr<GameMgr> self) {
  const std::optional<Dict> rows = ReadMasterRows(Scenario2::AdvCategoryData::FILE_PATH);
  if (rows) {
    // Taken once, so all rows are judged against the same moment although reading them is spread
    // over many frames.
    const DateTime now = TimeManager::GetNowDateTime();
    for (const auto& [row_key, value] : *rows) {
      const Dict* row = value.TryGetDict();
      ReadStatus status;
      // A row that is not a dictionary fails the status up front and is then built from an empty
      // one, so it ends in the same skip and warning as a malformed row.
      if (!row) status.Fail("not a record");
      Scenario2::AdvCategoryData category(row ? *row : Dict(), now, status);
      if (status) {
        self->SetScenarioCategory(std::move(category));
      } else {
        engine::LogWarning(std::string("GameMgr: ") + Scenario2::AdvCategoryData::FILE_PATH +
                           ": row " + row_key + " skipped: " + status.error());
      }
      // One row is handled per frame, skipped ones included: 40 rows take about 40 frames, and a
      // lookup in between sees only the categories stored so far.
      co_await engine::NextFrame{};
    }
  }
  self->_reading_scenario_category = false;
}

void GameMgr::SetScenarioCategory(Scenario2::AdvCategoryData a_category) {
  const int32_t main = a_category._mainCategory;
  const int32_t sub = a_category._subCategory;
  // A later row with the same main and sub category replaces the earlier one.
  _scenario_category_data[main].insert_or_assign(sub, std::move(a_category));
}

const std::string* GameMgr::GetScenarioCategory(int32_t a_main_category,
                                                int32_t a_sub_category) const {
  auto main = _scenario_category_data.find(a_main_category);
  if (main == _scenario_category_data.end()) return nullptr;
  auto sub = main->second.find(a_sub_category);
  // A category stored without a name gives null just like an unknown one, so callers cannot tell
  // the two apart.
  if (sub == main->second.end() || !sub->second._categoryName) return nullptr;
  return &*sub->second._categoryName;
}

}  // namespace GameLib
