// The achievement master: achievement id to the platform achievement service's identifier.
#pragma once

// Loaded once per reset on the master-data thread (the master load's feature step, installed
// by the app) from the rows of "db/achievement_data_m.dat" that the load keeps in the master
// store; no screen asks it yet.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "foundation/record/Value.h"
#include "foundation/singleton/Singleton.h"

struct AchiementData {
  AchiementData() = default;
  // "achievement_id" and "google_play"; a missing or null key keeps the default.
  explicit AchiementData(const Dict& row);

  int32_t _achievementId = 0;
  std::string _achievementIdentiferStr;
};

class AchiementDataManager : public Singleton<AchiementDataManager> {
 public:
  static constexpr const char* TABLE_NAME = "achievement_data_m";

  // Once: later calls do nothing. No rows (a missing or unreadable file) leave the table empty;
  // a row whose id is already held ends the load there, the rows before it kept.
  void LoadDataM();
  // The identifier, or none when the id has no row.
  std::optional<std::string> GetAchiementIdentiferStr(int32_t achievement_id) const;
  bool IsLoaded() const { return _dataDict.has_value(); }

 private:
  std::optional<std::map<int32_t, AchiementData>> _dataDict;
};
