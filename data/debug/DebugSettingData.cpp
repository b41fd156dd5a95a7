/*
 * Converts three switches to and from a JSON dictionary and moves it through a text file whose
 * path the caller passes in. Reading and writing share one set of key names. Each switch is read
 * on its own, so a file that holds only some of the keys leaves the other switches alone.
 */
#include "data/debug/DebugSettingData.h"

#include <optional>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "foundation/common/CommonJson.h"
#include "foundation/record/NumberText.h"
#include "net/cipher/TextUtil.h"

namespace {

// These names are part of the file format: after a rename, the switch in existing files would no
// longer be found.
constexpr const char* kDemoToolStart = "enable_league_demo_tool_start";
constexpr const char* kDebugMenu = "enable_league_debug_menu";
constexpr const char* kDebugDisp = "enable_debug_disp";

void ReadSwitch(const Dict& data, const char* key, bool& field) {
  const Value* value = data.Find(key);
  if (!value) return;
  if (const std::optional<int32_t> number = NumberText::ParseInt32(value->ToText())) {
    field = *number != 0;
  }
}

}  // namespace

std::string DebugSettingData::FilePath() {
  return Common::GetLocalInstallFilePath(SETTING_FILE_NAME);
}

void DebugSettingData::Load(const std::string& path) {
  // A missing file and an empty text both end here quietly, so the warnings below concern only
  // text that was read but did not parse.
  const std::string text = engine::Files::Exists(path) ? TextUtil::LoadTextFile(path) : "";
  if (text.empty()) return;
  std::string why;
  const std::optional<Dict> data = Common::JsonData2DictionaryEx2(text, &why);
  if (!data) {
    engine::LogWarning("==================DebugSettingData:ERROR==================");
    engine::LogWarning(path + ": " + why);
    return;
  }
  SetData_fromMetaObj(*data);
}

bool DebugSettingData::Save(const std::string& path, std::string* error) const {
  return TextUtil::SaveTextFile(path, Common::ConvertObjectToJsonStr(Value(Create_toMetaObj())),
                                engine::FileMode::Normal, error);
}

void DebugSettingData::SetData_fromMetaObj(const Dict& data) {
  ReadSwitch(data, kDemoToolStart, _enable_league_demo_tool_start);
  ReadSwitch(data, kDebugMenu, _enable_league_debug_menu);
  ReadSwitch(data, kDebugDisp, _enable_debug_disp);
}

Dict DebugSettingData::Create_toMetaObj() const {
  Dict d;
  // Written as a number because ReadSwitch parses an integer: a JSON true would be ignored on the
  // next load.
  d.Set(kDemoToolStart, Value(int32_t{_enable_league_demo_tool_start ? 1 : 0}));
  d.Set(kDebugMenu, Value(int32_t{_enable_league_debug_menu ? 1 : 0}));
  d.Set(kDebugDisp, Value(int32_t{_enable_debug_disp ? 1 : 0}));
  return d;
}
