#pragma once

// What the game manager's menu hooks need of the home and menu shell and of the request pool.
// home/ (the menu MenuVer5 and the footer manager MenuHiddenFooterManager) and net/ (the
// request pool) link this library: the menu component implements MenuInterface, the footer
// manager FooterManagerInterface, and each installs its part of MenuHooks at start-up.

#include <functional>
#include <memory>

#include "data/user/UserDataManager.h"
#include "engine/EngineFwd.h"

namespace GameLib {

// Implemented by the menu component of the template "Prefabs/MenuVer5/MenuVer5".
class MenuInterface {
 public:
  virtual ~MenuInterface() = default;
  // Builds the menu under `parent` for the current scene; `close_action` runs when it closes.
  virtual void Init(engine::SceneObject* parent, std::function<void()> close_action) = 0;
  virtual bool IsFinishInit() const = 0;
  virtual void CloseWindow() = 0;
  virtual void Show() = 0;
  virtual void StopMyCoroutine() = 0;
  // The badges of its notification bar and of its footer (MenuNotification, MenuFooter).
  virtual void UpdateNotification() = 0;
  // The notification bar's show animation.
  virtual void ShowNotification() = 0;
};

// Implemented by the footer manager.
class FooterManagerInterface {
 public:
  virtual ~FooterManagerInterface() = default;
  virtual void Init(engine::SceneObject* parent, int footer_type,
                    std::function<void()> open_menu) = 0;
  // The footer shown now, or null.
  virtual engine::SceneObject* GetNowFooter() = 0;
  virtual void Release() = 0;
};

// Each member is installed by its own subsystem; an empty one stands in as: no footer manager,
// the skill mixer closed, nothing marked.
struct MenuHooks {
  std::function<std::unique_ptr<FooterManagerInterface>()> make_footer_manager;
  // UserInfo.OpenSkillMixerFlg.
  std::function<bool()> is_skill_mixer_open;
  // DataRequestPool.SetFlag: the next game-server request asks for that data set.
  std::function<void(UserDataManager::DataType)> mark_data_request;

  static MenuHooks& Installed();
};

}  // namespace GameLib
