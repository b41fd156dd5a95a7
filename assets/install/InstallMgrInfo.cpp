// The install information from the game server: versions, cache numbers, time-outs and
// switches, and the packed cache numbers that address the file list and the downloads.

#include <vector>

#include "assets/install/InstallMgr.h"
#include "assets/install/InstallText.h"
#include "data/deck/Deck2.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "net/device/CrashReport.h"
#include "net/request/HttpRequest2.h"

namespace GameLib {

namespace {

// The answer's numbers may come typed or as text; both read as their decimal text.
std::string TextOf(const Dict& answer, std::string_view key, std::string_view fallback) {
  const Value* value = answer.Find(key);
  if (!value) return std::string(fallback);
  if (const auto text = value->TryGetText()) return std::string(*text);
  if (const auto number = value->TryGetInteger()) return std::to_string(*number);
  return std::string(fallback);
}

// A number the server sent badly keeps the default and is reported.
int32_t IntOf(const Dict& answer, std::string_view key, int32_t fallback) {
  const std::string text = TextOf(answer, key, std::to_string(fallback));
  if (const auto value = ParseWholeNumber<int32_t>(text)) return *value;
  engine::LogError("InstallMgr: install info \"" + std::string(key) + "\" is no number: " + text);
  return fallback;
}

}  // namespace

void InstallMgr::ApplyInstallInfo(const Dict& answer) {
  _data_ver = IntOf(answer, "data_ver", 1);
  _data_cache_val = TextOf(answer, "cache_val", "1");
  Common::DATA_CACHE_NO = _data_cache_val;
  _adv_file_cache_val = TextOf(answer, "adv_file_cache_val", "0");
  Common::ADV_FILE_CACHE_NO = _adv_file_cache_val;
  _cache_val_str = TextOf(answer, "cache_val_str", "1");
  _chara_update_val = IntOf(answer, "chara_update_list_val", 1);
  CrashReport::SetIsSendServerResponse(IntOf(answer, "enable_report_response", 0) != 0);
  _timeout_install = IntOf(answer, "inst_dl_timeout", -1);
  _timeout_data = IntOf(answer, "data_dl_timeout", -1);
  Common::SetDataDownloadTimeOut(_timeout_data);
  _installCtrlNo = IntOf(answer, "install_ctrl_no", -1);
  if (IntOf(answer, "is_pre_production", 0) > 0) Common::IS_PRE_PRODUCTION = true;
  // Anything but an integer counts as 0 here.
  _is_use_ssp_default_shader =
      ParseWholeNumber<int32_t>(TextOf(answer, "is_ssp_use_default_shader", "1")).value_or(0) != 0;
  if (IntOf(answer, "is_release_no_category_asset", 1) != 0)
    Common::IS_RELEASE_NO_CATEGORY_ASSET = true;
  HttpRequest2::SetServerVersion(TextOf(answer, "server_ver", "1"));
  _teamsOfServiceVer = IntOf(answer, "teams_of_service_ver", 1);
  // The version-6 mode's deck count (8) takes effect with the install information.
  Deck2::ApplyInstallDeckNum();
}

bool InstallMgr::ApplyCacheValStr() {
  std::vector<std::string_view> fields;
  std::string_view rest = _cache_val_str;
  while (true) {
    const size_t comma = rest.find(',');
    fields.push_back(rest.substr(0, comma));
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  std::vector<int32_t> numbers;
  for (size_t i = 0; i < fields.size() && i < 9; ++i) {
    const auto number = ParseWholeNumber<int32_t>(fields[i]);
    if (!number) break;
    numbers.push_back(*number);
  }
  if (numbers.size() < 9) {
    engine::LogError("InstallMgr: cache_val_str needs nine numbers: " + _cache_val_str);
    return false;
  }
  _file_list_cache_val = std::string(fields[0]);
  _install_val = std::string(fields[1]);
  _chara_update_val = numbers[2];
  Common::CHARA_CACHE_NO = numbers[2];
  Common::ITEM_CACHE_NO = numbers[3];
  Common::BG_CACHE_NO = numbers[4];
  Common::LEAGUE_BG_CACHE_NO = numbers[5];
  Common::SSP_CACHE_NO = numbers[6];
  Common::ASSET_CACHE_NO = numbers[7];
  Common::UNIFORM_CACHE_NO = numbers[8];
  return true;
}

}  // namespace GameLib
