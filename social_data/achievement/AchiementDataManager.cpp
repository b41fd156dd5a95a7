/*
 * Builds an ordered map of achievement rows from the master store and answers lookups from it.
 * LoadDataM must run first; before that, every lookup gives none.
 */
#include "social_data/achievement/AchiementDataManager.h"

#include "data/master/MasterTables.h"
#include "engine/io/Log.h"
#include "net/codec/CastMethod.h"

AchiementData::AchiementData(const Dict& row) {
  ReadStatus status;
  _achievementId = CastMethod::GetInt(row, "achievement_id", 0, status);
  _achievementIdentiferStr = CastMethod::GetString(row, "google_play", "", status);
  if (!status) engine::LogWarning("AchiementData: " + status.error());
}

void AchiementDataManager::LoadDataM() {
  if (_dataDict) return;
  // Creating the map first marks the load as done, so a missing table also counts as loaded.
  auto& table = _dataDict.emplace();
  const auto rows = GameLib::MasterTables::Instance().Table(TABLE_NAME);
  if (!rows) return;
  for (const auto& [key, value] : *rows) {
    const AchiementData data(value.AsDict());
    // Rows without an id read as 0, so a second such row counts as a duplicate.
    if (!table.emplace(data._achievementId, data).second) {
      engine::LogError("AchiementDataManager: achievement " + std::to_string(data._achievementId) +
                       " appears twice; the load ends");
      return;
    }
  }
}

std::optional<std::string> AchiementDataManager::GetAchiementIdentiferStr(
    int32_t achievement_id) const {
  if (!_dataDict) return std::nullopt;
  const auto it = _dataDict->find(achievement_id);
  if (it == _dataDict->end()) return std::nullopt;
  return it->second._achievementIdentiferStr;
}
