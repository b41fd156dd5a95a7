// The controller of the one full-screen error panel and the system reset behind it.
#pragma once

// The one full-screen error panel of the process: built from a template under the game
// manager's system object, its button wired to the retry or cancel actions, and the system
// reset (back to the boot scene "_common") when the user gives up.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "foundation/singleton/Singleton.h"

class ErrorPanel;

// What the panels need of the layers above net/, installed by them at start-up.
struct ErrorPanelHooks {
  // GameLib::GameMgr::ResetSystem then FadeManager::Reset (the scene load follows here).
  // Missing: only the request runner's global flags and server version are reset.
  std::function<void()> reset_system;
  // GameLib::GameMgr::CreateSysObj of a template. Missing: the template is instantiated at
  // the top level and kept across scene loads.
  std::function<engine::SceneObject*(std::string_view path)> create_sys_obj;
  // Opens a URL with the system (the update panel's store link). Missing: logged.
  std::function<void(std::string_view url)> open_url;
  // The game manager's back-key control (BackButtonCtrl::AddTarget / RemoveTarget) for the
  // message window, keyed by the window. Missing: the window watches the back key itself.
  std::function<void(const void* target, std::function<void()> on_back)> add_back_target;
  std::function<void(const void* target)> remove_back_target;
};

namespace GameLib {

class ErrorPanelCtrl : public Singleton<ErrorPanelCtrl> {
 public:
  using Action = std::function<void()>;

  static constexpr std::string_view kPanelPath = "Prefabs/Common/ErrorPanel";
  static constexpr std::string_view kCustomPath = "Prefabs/Common/ErrorPanelCustom";
  static constexpr std::string_view kMaintePath = "Prefabs/Common/ErrorPanelMainte";
  static constexpr std::string_view kBanPath = "Prefabs/Common/ErrorPanelBan";
  static constexpr std::string_view kUpdatePath = "Prefabs/Common/ErrorPanelUpdate";
  static constexpr std::string_view kSavePath = "Prefabs/Common/ErrorPanelSave";
  static constexpr std::string_view kBootScene = "_common";

  // Each opening operation first destroys a panel still shown (the action lists stay).
  // Retry variant: its button runs the retry list, then closes the panel.
  void StartErrorPanel(Action retry, Action cancel);
  // Cancel variant with "Error Code: <id>": cancel list, close, system reset.
  void StartErrorPanel_gotoTop(int error_id, Action cancel);
  void StartCustomErrorPanel_gotoTop(int error_id, Action cancel, std::string_view text);
  // An answer that arrived but lacks what its screen reads: `why` is logged, then the panel of
  // an unreadable answer opens ("Error Code: 1003"), so the screen never waits on it for ever.
  void StartUnreadableAnswerPanel(std::string_view why);
  // A local save failed (the disk is full or not writable): the text says what and where; its
  // one button runs the retry list, then closes the panel. There is no way round it but a
  // save that works, so nothing the save holds is given up.
  void StartSaveErrorPanel(Action retry, std::string_view text);
  void StartErrorPanel_Mainte(Action cancel, std::string_view text);
  // Its button closes the panel and resets the system; no list runs.
  void StartErrorPanel_Ban(std::string_view text);
  // Stays until the system is reset; its button opens the store page.
  void StartErrorPanel_Update(std::string_view text);
  // Destroys the shown panel, if any, and empties both lists.
  void EndErrorPanel();
  bool IsErrorPanel() const { return static_cast<bool>(_error_panel); }
  // The device back key while a panel is shown: the panel's way out, when it has one.
  void BackButtonFunc();
  engine::SceneObject* PanelObject() const { return _error_panel.get(); }

  // Runs the actions by index while the index is below the list's current count.
  static void exeCallback(const std::vector<Action>& list);
  // GameMgr reset, fade reset, then the boot scene; no request starts until that scene is
  // built (HttpRequest2::HoldUntilLoaded).
  static void SystemReset();

  static void SetHooks(ErrorPanelHooks hooks);
  static const ErrorPanelHooks& Hooks();
  // Builds a template under the game manager's system object (or kept at the top level).
  static engine::SceneObject* CreateSysObj(std::string_view path);

  const std::vector<Action>& RetryList() const { return _retryFuncList; }
  const std::vector<Action>& CancelList() const { return _cancelFuncList; }

 private:
  engine::SceneObject* CreatePanelObject(std::string_view path);
  ErrorPanel* tmp_CreateErrorPanel(std::string_view path);

  engine::ObjRef<engine::SceneObject> _error_panel;
  std::vector<Action> _retryFuncList;
  std::vector<Action> _cancelFuncList;
};

}  // namespace GameLib
