/*
 * Debug panels that change which server folder or account the game uses, or jump into a story.
 * Each Go acts on the text typed into the panel. The two account panels send a request from a
 * routine, wait for the answer and pass its user record to AdoptUserData, while the server panel
 * saves its number and then drops the local account and the cache.
 */
#include "debug/panel/DebugAccountPanels.h"

#include <memory>

#include "core/game/GameMgr.h"
#include "data/debug/DebugConnectionFolder.h"
#include "data/user/UserData.h"
#include "debug/panel/DebugButtonPanels.h"
#include "debug/panel/DebugSend.h"
#include "debug/scene/DebugCommandManager.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "net/request/HttpLoader.h"
#include "story/player/StdAdv.h"

PITCH_REGISTER_COMPONENT(DebugServerConnectChange)
PITCH_REGISTER_COMPONENT(DebugUserOverRide)
PITCH_REGISTER_COMPONENT(DebugInputFixedUserId)
PITCH_REGISTER_COMPONENT(DebugScenarioButton)

void AdoptUserData(const HttpLoader& loader, const char* key) {
  const Dict* answer = loader.GetResponceData(key);
  const Value* user = answer ? answer->Find("user_data") : nullptr;
  // An answer without the record, or with one that is not a dictionary, is ignored without a log;
  // only a record that UserData refuses is reported.
  if (!user || !user->IsDict()) return;
  if (!UserData::SetUserData_fromMetaData(*user->TryGetDict()))
    engine::LogError("debug panel: the account record could not be taken");
}

void DebugServerConnectChange::Start() {
  _inputText = std::to_string(DebugConnectionFolder::GetInstance().GetConnectionNo());
  // The folder text is built from the stored connection number, so it must be made again whenever
  // that number changes, as Go does.
  _connect_server = DebugConnectionFolder::CreateWebFolder();
}

void DebugServerConnectChange::DrawExtra() {
  // Shows the folder in use; what is typed there is dropped.
  engine::GuiStyle style = Style(32);
  style.textColor = engine::Color::Black();
  (void)engine::Gui::TextField(
      Rect(static_cast<float>(_x + _labelLabelWidth + 150), static_cast<float>(_y + 50),
           static_cast<float>(_inputWidth), 60),
      _connect_server, 30, style);
}

void DebugServerConnectChange::Go() {
  Common::Log2("btn press", 1);
  // Text that is not an integer leaves the connection as it was; the account and cache steps below
  // run in either case.
  if (auto number = NumberText::ParseInt32(_inputText)) {
    DebugConnectionFolder& folder = DebugConnectionFolder::GetInstance();
    // The number is set in memory before it is saved, so a failed save is logged but the new
    // folder is still used in this run.
    folder.SetConnectionNo(*number);
    std::string error;
    if (!folder.Save(&error))
      engine::LogError("debug panel: the connection number could not be saved: " + error);
    _connect_server = DebugConnectionFolder::CreateWebFolder();
  }
  DeleteLocalAccount();
  GameLib::GameMgr::GetInstance()->exeDeleteCache();
}

void DebugUserOverRide::Go() {
  if (auto number = NumberText::ParseInt32(_inputText))
    StartRoutine(ExeUserOverRide(*number), "UserOverRide");
}

engine::Routine DebugUserOverRide::ExeUserOverRide(int32_t user_id) {
  co_await engine::NextFrame{};
  Dict fields;
  fields["target_user_id"] = Value(user_id);
  // With the token like every other request: a test server still knows who asks.
  std::shared_ptr<HttpLoader> loader =
      DebugSend::Queued("web/test/debug_get_user_data.php", fields, "debug_get_user_data");
  // With no loader there is nothing to wait for, and the account in use stays as it is.
  if (!loader) co_return;
  // Capturing the loader by reference works because it lives in the routine's own frame, which
  // lasts across the wait.
  co_await engine::WaitUntil{[&loader] { return loader->IsCmpAll(); }};
  AdoptUserData(*loader, "debug_get_user_data");
}

void DebugInputFixedUserId::Go() {
  // No request is sent while the user id is -1.
  if (UserData::GetUserId() == -1) return;
  Common::Log2("btn press", 1);
  StartRoutine(Fetch(_inputText), "FixedUserId");
}

// The id is taken by value: the routine goes on after Go has returned, and the input text may have
// changed by then. Unlike the override panel's id it is sent as text, so it need not be a number.
engine::Routine DebugInputFixedUserId::Fetch(std::string target_id) {
  Dict fields;
  fields["target_id"] = Value(target_id);
  std::shared_ptr<HttpLoader> loader =
      DebugSend::Queued("web/test/get_user_core_data.php", fields, "get_user_core_data");
  if (!loader) co_return;
  co_await engine::WaitUntil{[&loader] { return loader->IsCmpAll(); }};
  AdoptUserData(*loader, "get_user_core_data");
}

void DebugScenarioButton::Go() {
  // These are static values that outlast this panel, so they still hold once the story has
  // replaced the debug scene. The debug flag is set before LoadLevel so that it is in place when
  // loading starts.
  DebugCom::DebugCommandManager::_now_page_index = 1;
  _play_adv_id = _inputText;
  Adv::StdAdv::_isDebug = 1;
  Adv::StdAdv::LoadLevel(_inputText, std::string(DebugCom::DebugCommandManager::kSceneName),
                         DebugCom::DebugCommandManager::kFadeSpeed,
                         -DebugCom::DebugCommandManager::kFadeSpeed);
}
