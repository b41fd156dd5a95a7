#include "debug/panel/DebugButtonPanels.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/scene/SceneID.h"
#include "data/user/UserData.h"
#include "debug/panel/DebugSend.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "foundation/common/Common.h"
#include "net/device/PushNotificationManager.h"

PITCH_REGISTER_COMPONENT(DebugFncBaseButton)
PITCH_REGISTER_COMPONENT(DebugFirstScout)
PITCH_REGISTER_COMPONENT(DebugVoteRankingUpdate)
PITCH_REGISTER_COMPONENT(DebugInputUserDelButton)
PITCH_REGISTER_COMPONENT(DebugNotification)
PITCH_REGISTER_COMPONENT(DebugSceneTutorial)

void DeleteLocalAccount() {
  std::string error;
  if (!engine::Files::DeleteFile(Common::GetLocalFilePath("user_data.dat"), &error))
    engine::LogError("debug panel: \"user_data.dat\" could not be deleted: " + error);
  UserData::DeleteUserData();
}

void DebugFncBaseButton::ReadProperties(const engine::PropertyReader& reader) {
  DebugInputPanel::ReadProperties(reader);
  _dbg_type = reader.GetInt("dbgType", _dbg_type);
  _dbg_param = reader.GetInt("dbgParam", _dbg_param);
}

void DebugFncBaseButton::Go() {
  Common::Log2("btn press", 1);
  if (_url.empty()) return;
  DebugSend::PlainGet(this,
                      DebugSend::ShapeS(_url, {{"user_id", std::to_string(UserData::GetUserId())},
                                               {"dbg_type", std::to_string(_dbg_type)},
                                               {"dbg_param", std::to_string(_dbg_param)}}));
}

void DebugFirstScout::Go() {
  Common::Log2("btn press", 1);
  if (_url.empty()) return;
  DebugSend::GetThenQueued(this, DebugSend::ShapeP(_url, UserData::GetUserId()), _url);
}

void DebugInputUserDelButton::Go() {
  Common::Log2("btn press", 1);
  if (_url.empty()) return;
  DebugSend::PlainGet(this, DebugSend::ShapeP(_url, UserData::GetUserId()), DeleteLocalAccount);
}

void DebugNotification::OnGUI() {
  const std::string base = _labelText;
  _labelText =
      base + (PushNotificationManager::GetInstance()->UserNotificationSetting() ? "True" : "False");
  DebugInputPanel::OnGUI();
  _labelText = base;
}

void DebugNotification::Go() {
  PushNotificationManager& push = *PushNotificationManager::GetInstance();
  push.SetUserNotificationSetting(!push.UserNotificationSetting());
  if (push.UserNotificationSetting()) push.StartPushNotification();
}

void DebugSceneTutorial::ReadProperties(const engine::PropertyReader& reader) {
  DebugInputPanel::ReadProperties(reader);
  _resetFlg = reader.GetBool("resetFlg", _resetFlg);
}

void DebugSceneTutorial::OnGUI() {
  const float x = static_cast<float>(_x), y = static_cast<float>(_y);
  DrawCaption(x, y, 90);
  if (engine::Gui::Button(Rect(x + 380, y, 120, 120), "go", Style(40))) PressGo();
}

void DebugSceneTutorial::Go() {
  if (_url.empty()) return;
  Dict fields;
  if (!_resetFlg) {
    std::vector<std::pair<int32_t, std::string>> scenes;
    for (const auto& [name, id] : GameLib::SceneID::GetSceneIdList()) scenes.emplace_back(id, name);
    std::ranges::sort(scenes);
    std::string ids, nums;
    for (const auto& scene : scenes) {
      if (!ids.empty()) {
        ids += ",";
        nums += ",";
      }
      ids += std::to_string(scene.first);
      nums += "100";
    }
    fields["scene_id_ary"] = Value(ids);
    fields["num_ary"] = Value(nums);
  }
  DebugSend::Queued(_url, fields);
}
