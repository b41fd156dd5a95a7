#pragma once

#include "data/user/UserDataRecords.h"

namespace GameLib {

// Base of every per-user data set the cache holds (GameLib::UserDataManager). The owning
// features derive their set classes from it and install a builder per data type at start-up.
class UserDataSet {
 public:
  virtual ~UserDataSet() = default;
  // Sets that judge their own freshness answer true once they should be fetched again.
  virtual bool IsExpires() const { return false; }
};

// The league settings (data type 15): the cache and the user store read its league record.
class UserDataLeagueSetting : public UserDataSet {
 public:
  virtual const LeagueUserSettingDataI& GetLeagueUserSettingDataI() const = 0;
};

}  // namespace GameLib
