#include "data/user/UserDataRecords.h"

#include <string>

#include "data/user/UserData.h"
#include "foundation/record/Value.h"
#include "net/codec/CastMethod.h"
#include "net/codec/ResStrParser.h"

namespace {

bool IsUniformColorType(int32_t colour) {
  return colour >= 0 && colour <= LeagueUserSettingDataI::LAST_UNIFORM_COLOR_TYPE;
}

}  // namespace

void LeagueUserSettingDataI::SetData_fromString(std::string_view text, ReadStatus& status) {
  _select_uniform_color_type = UNIFORM_COLOR_TYPE::TYPE_0;
  _user_id = UserData::GetUserId();
  ResStrParser parser;
  parser.ImportString(text);
  const int32_t colour = parser.GetVal<int32_t>(1);
  if (!parser.status() || !IsUniformColorType(colour)) {
    status.Fail("league setting \"" + std::string(text) +
                "\" is not a version and a uniform colour type");
    return;
  }
  _select_uniform_color_type = static_cast<UNIFORM_COLOR_TYPE>(colour);
}

void LeagueUserSettingDataI::SetData_fromMetaObj(const Dict& dictionary, ReadStatus& status) {
  _user_id = CastMethod::GetInt(dictionary, "user_id", 0, status);
  ReadStatus colour_status;
  const int32_t colour =
      CastMethod::GetInt(dictionary, "select_uniform_color_type", 0, colour_status);
  if (!colour_status || !IsUniformColorType(colour)) {
    status.Fail("league setting: \"select_uniform_color_type\" is not a uniform colour type");
    return;
  }
  _select_uniform_color_type = static_cast<UNIFORM_COLOR_TYPE>(colour);
}
