#pragma once

// The cached league settings block (data set LEAGUE_SETTING_DATA_LOCAL, "udres"."15"): its
// expiry, the uniform colours the user has unlocked and the user's setting. The text is
// "AJ" with the version, the expiry in compact seconds, the unlocked colours joined by "#" and
// the setting record.

#include <memory>
#include <string_view>
#include <vector>

#include "data/user/UserDataRecords.h"
#include "data/user/UserDataSet.h"
#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"

class Value;

class LeagueSettingDataLocal : public GameLib::UserDataLeagueSetting {
 public:
  // Unlocked colours that do not read are skipped. A text that is not "AJ" with four values,
  // an expiry that is not a number or a setting that does not read fails `status` and keeps
  // the block as it was.
  void SetData_formAJStr(std::string_view text, ReadStatus& status);
  // Stale when never read, or from the expiry on (the game clock at or after it).
  bool IsExpires() const override;
  // TYPE_0 and the user id 0 before a read.
  const LeagueUserSettingDataI& GetLeagueUserSettingDataI() const override;
  const std::vector<UNIFORM_COLOR_TYPE>& GetUnlockUniformColorTypeList() const {
    return _unlock_uniform_color_type_list;
  }

  // The data cache's builder: null (logged) for a text that does not read.
  static std::shared_ptr<GameLib::UserDataSet> Build(const Value& value);

  DateTime _expires_time;
  std::shared_ptr<LeagueUserSettingDataI> _league_user_setting_data_i;
  std::vector<UNIFORM_COLOR_TYPE> _unlock_uniform_color_type_list;
};
