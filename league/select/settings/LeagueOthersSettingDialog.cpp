/*
 * Runs a small dialog that edits an on/off switch and a number of seconds kept in the local
 * record. Create prepares the object and StartDlg starts MainCoroutine, which loads the record,
 * fills the controls, wires the buttons and waits for End. The button actions change only the
 * dialog's own state and leave saving and destruction to the coroutine. The save is a separate
 * routine that shares nothing with the dialog but a completion flag.
 */
#include "league/select/settings/LeagueOthersSettingDialog.h"

#include <algorithm>
#include <memory>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/LocalData.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/DelaySprite.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "foundation/record/NumberText.h"
#include "ui/control/ButtonAction.h"
#include "ui/input/InputTextField.h"
#include "ui/window/DialogLayer.h"

namespace League2Select {
namespace {

constexpr const char* kSwitch = "window_dialog/window_on_off";
constexpr const char* kSeconds = "window_dialog/window_seconds/InputField";
// The dialog's image sheet, loaded ahead.
constexpr const char* kUiSheet = "common/c32_ui_v5.png";

// Accepts the result of a failed Find: a null object, or one without a ButtonAction, is left
// alone.
void OnOthersButton(engine::SceneObject* obj, std::function<void()> action) {
  if (auto* button = obj ? obj->GetComponent<ButtonAction>() : nullptr) {
    button->SetActionFunction(std::move(action));
  }
}

}  // namespace

LeagueOthersSettingDialog* LeagueOthersSettingDialog::Create(engine::SceneObject* parent_obj,
                                                             engine::SceneObject* src_obj) {
  engine::SceneObject* obj = src_obj ? src_obj : engine::Instantiate(TEMPLATE);
  if (!obj) {
    engine::LogError(std::string("LeagueOthersSettingDialog: no template ") + TEMPLATE);
    return nullptr;
  }
  // A src_obj that already carries the dialog component keeps it. Init must run before StartDlg,
  // as it finds the _top_obj under which the controls are looked up.
  auto* dialog = obj->GetOrAddComponent<LeagueOthersSettingDialog>();
  dialog->Init();
  if (parent_obj) obj->SetParent(parent_obj, false);
  return dialog;
}

void LeagueOthersSettingDialog::Init() {
  gameObject()->SetActive(true);
  _top_obj = gameObject()->Find("top_obj");
  if (engine::SceneObject* mask = _top_obj ? _top_obj->Find("Mask") : nullptr) {
    mask->SetActive(true);
  }
}

void LeagueOthersSettingDialog::StartDlg() {
  _is_end = false;
  StartRoutine(MainCoroutine());
}

void LeagueOthersSettingDialog::Destroy() {
  engine::Destroy(gameObject());
}

void LeagueOthersSettingDialog::OnDestroy() {
  // Released here and not in Destroy(), so the key is also given back when the object is removed
  // by other means, such as the end of its parent.
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(ASSET_CTRL_KEY);
}

void LeagueOthersSettingDialog::SetSelectHalfTimeWnd(bool enable) {
  if (engine::SceneObject* selected =
          _top_obj ? _top_obj->Find(std::string(kSwitch) + "/selected") : nullptr) {
    // Every child is hidden before one is shown, so no mark left on by the layout can stay beside
    // the right one.
    for (engine::SceneObject* child : selected->children()) child->SetActive(false);
    if (engine::SceneObject* on = selected->Find("ON")) on->SetActive(enable);
    if (engine::SceneObject* off = selected->Find("OFF")) off->SetActive(!enable);
  }
  // Set even when the mark objects are missing, because this member, not the picture, is what gets
  // saved.
  _is_half_time_wnd = enable;
}

void LeagueOthersSettingDialog::SetInputHalfTimeWndTime(int32_t time) {
  engine::SceneObject* obj = _top_obj ? _top_obj->Find(kSeconds) : nullptr;
  if (auto* field = obj ? obj->GetComponent<InputTextField>() : nullptr) {
    field->SetText(std::to_string(time));
  }
}

int32_t LeagueOthersSettingDialog::GetInputHalfTimeWndTime(int32_t default_val) const {
  engine::SceneObject* obj = _top_obj ? _top_obj->Find(kSeconds) : nullptr;
  auto* field = obj ? obj->GetComponent<InputTextField>() : nullptr;
  const auto value = field ? NumberText::ParseInt32(field->GetText()) : std::nullopt;
  // Only a typed number is clamped: "150" gives 99 and "-3" gives 0, while default_val is returned
  // as it came.
  return value ? std::clamp(*value, 0, TIME_MAX) : default_val;
}

// Only records the outcome. The object has to outlive the button callback that calls this, so
// MainCoroutine does the rest when it next sees _is_end.
void LeagueOthersSettingDialog::End(bool is_ok) {
  _is_ok = is_ok;
  _is_end = true;
}

engine::Routine LeagueOthersSettingDialog::MainCoroutine() {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  if (!mgr) {
    engine::LogError("LeagueOthersSettingDialog: no game manager");
    // Ended before it is destroyed, so IsEnd() is already true when the object goes.
    End(false);
    Destroy();
    co_return;
  }
  // Paired with EndIndicatorPanel below, once the window is visible; an early exit added in
  // between would have to end the panel too.
  mgr->StartIndicatorPanel(0.5f);
  // A failed load is not fatal: the controls are filled from whatever the record holds at that
  // moment.
  if (!mgr->Loacl_data().Load()) engine::LogWarning("LeagueOthersSettingDialog: no local data yet");
  DelaySprite::RequestLoadImg(kUiSheet);
  while (DelaySprite::isNowLoading()) co_await engine::NextFrame{};
  auto assets = GameLib::GameAssetMgr::GetInstance();
  while (!assets->IsEndLoadAsset(ASSET_CTRL_KEY)) co_await engine::NextFrame{};
  SetSelectHalfTimeWnd(mgr->Loacl_data()._league_is_half_time_wnd);
  // The stored seconds stand until the field gives a number.
  _half_time_wnd_time = mgr->Loacl_data()._league_half_time_wnd_time;
  SetInputHalfTimeWndTime(_half_time_wnd_time);
  _is_ok = false;
  engine::SceneObject* window = _top_obj ? _top_obj->Find("window_dialog") : nullptr;
  if (window) {
    // Flips the member and its picture only; the record stays untouched until OK, so closing the
    // window drops the change.
    OnOthersButton(window->Find("window_on_off"),
                   [this] { SetSelectHalfTimeWnd(!_is_half_time_wnd); });
    OnOthersButton(window->Find("btn_yes"), [this] {
      _half_time_wnd_time = GetInputHalfTimeWndTime(_half_time_wnd_time);
      End(true);
    });
    OnOthersButton(window->Find("btn_close"), [this] {
      AudioManager::PlaySe("se_0002");
      End(false);
    });
  }
  if (_top_obj) _top_obj->SetActive(true);
  // Over the settings window that opened it: drawn and touched above it.
  DialogLayer::Raise(gameObject());
  mgr->EndIndicatorPanel();
  while (!_is_end) co_await engine::NextFrame{};
  if (_is_ok) {
    // On the system object: the dialog's end does not stop the save.
    auto is_saved = std::make_shared<bool>(false);
    mgr->GetSystemScenebehaviour()->StartRoutine(
        SaveCoroutine(_is_half_time_wnd, _half_time_wnd_time, is_saved));
    while (!*is_saved) co_await engine::NextFrame{};
  }
  Destroy();
}

// Works on copies and touches no member, so it can finish after the dialog is destroyed. The flag
// means finished, not succeeded: it is also set without a manager and after a failed save, because
// MainCoroutine waits for it with no time limit.
engine::Routine LeagueOthersSettingDialog::SaveCoroutine(bool is_half_time_wnd,
                                                         int32_t half_time_wnd_time,
                                                         std::shared_ptr<bool> is_saved) {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  if (!mgr) {
    *is_saved = true;
    co_return;
  }
  GameLib::LocalData& local = mgr->Loacl_data();
  // Must come before the two assignments, as a load after them could put the stored values back.
  local.Load();
  local._league_half_time_wnd_time = half_time_wnd_time;
  local._league_is_half_time_wnd = is_half_time_wnd;
  if (!local.Save()) engine::LogError("LeagueOthersSettingDialog: the local data was not saved");
  co_await engine::NextFrame{};
  *is_saved = true;
}

}  // namespace League2Select
