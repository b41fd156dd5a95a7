/*
 * Parses the cached league settings text into an expiry, a colour list and a user setting, and
 * answers from them afterwards. Build makes a block and runs SetData_formAJStr on it; the getters
 * also work on a block that was never read, through an empty expiry and a fallback setting.
 */
#include "data/league/settings/LeagueSettingDataLocal.h"

#include <string>

#include "data/league/common/LeagueText.h"
#include "engine/io/Log.h"
#include "foundation/record/NumberText.h"
#include "foundation/record/Value.h"
#include "foundation/time/TimeManager.h"
#include "net/codec/AJStrParser.h"

void LeagueSettingDataLocal::SetData_formAJStr(std::string_view text, ReadStatus& status) {
  AJStrParser parser;
  if (!parser.ImportString(text) || parser.Count() < 4) {
    status.Fail("league settings \"" + std::string(text) + "\" are not \"AJ\" and four values");
    return;
  }
  const DateTime expires = parser.GetVal<DateTime>(1);
  const std::string unlocked = parser.GetVal<std::string>(2);
  const std::string setting_text = parser.GetVal<std::string>(3);
  // One check covers the three reads above.
  if (!parser.status()) {
    status.Fail("league settings: " + parser.status().error());
    return;
  }
  // Read into a fresh object and stored only once nothing can fail any more, so a bad setting
  // leaves all three members untouched.
  auto setting = std::make_shared<LeagueUserSettingDataI>();
  setting->SetData_fromString(setting_text, status);
  if (!status) return;
  std::vector<UNIFORM_COLOR_TYPE> colours;
  for (std::string_view piece : LeagueText::Split(unlocked, '#')) {
    // "1#x#3" gives colours 1 and 3: a bad piece costs only itself, not the block.
    if (const std::optional<int32_t> colour = NumberText::ParseInt32(piece)) {
      colours.push_back(static_cast<UNIFORM_COLOR_TYPE>(*colour));
    }
  }
  _expires_time = expires;
  _unlock_uniform_color_type_list = std::move(colours);
  _league_user_setting_data_i = std::move(setting);
}

bool LeagueSettingDataLocal::IsExpires() const {
  if (TimeManager::IsEmptyDateTimeValue(_expires_time)) return true;
  return TimeManager::GetNowDateTime() >= _expires_time;
}

const LeagueUserSettingDataI& LeagueSettingDataLocal::GetLeagueUserSettingDataI() const {
  // Static, so the returned reference outlives the call.
  static const LeagueUserSettingDataI kNone;
  return _league_user_setting_data_i ? *_league_user_setting_data_i : kNone;
}

std::shared_ptr<GameLib::UserDataSet> LeagueSettingDataLocal::Build(const Value& value) {
  auto block = std::make_shared<LeagueSettingDataLocal>();
  ReadStatus status;
  block->SetData_formAJStr(value.ToText(), status);
  if (!status) {
    engine::LogError("LeagueSettingDataLocal: " + status.error());
    return nullptr;
  }
  return block;
}
