/*
 * Binds the team window's buttons to their scenes once, at Init, then decides whether the
 * expedition button carries an exclamation badge. The badge is looked up below the bound button,
 * so the binding has to come first.
 */
#include "home/menu/windows/MenuWindowTeam.h"

#include "data/expedition/ExditionUserData.h"
#include "data/user/UserDataManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "foundation/time/TimeManager.h"
#include "home/menu/MenuFooter.h"
#include "home/menu/windows/MenuWindowSceneButtons.h"

PITCH_REGISTER_COMPONENT(MenuWindowTeam)

void MenuWindowTeam::Init() {
  using MenuWindowButtons::BindSceneButton;
  gameObject()->SetActive(true);
  engine::SceneObject* window = gameObject()->Find("window");
  _btnTraining = BindSceneButton(window, "button_training", "chara_list");
  _btnEdit = BindSceneButton(window, "button_edit", "team_edit");
  _btnBoard = BindSceneButton(window, "button_board", "lumenboard_list");
  _btnExpedition = BindSceneButton(window, "button_expedition", "expedition");
  _btnManagement = BindSceneButton(window, "button_management", "manage2");
  // Searched from the window's root object, not from "window" like the buttons above.
  _btnCondition = BindSceneButton(gameObject(), "button_condition", "chara_list%1");
  _btnReturn = BindReturnButton();

  using GameLib::ExpeditionData::ExditionUserData;
  // If the expedition button is missing, BadgeOf passes on null and the icon is built on that. The
  // icon is switched off first, so it shows only when the test below turns it on.
  _iconExpedition = NotificationIcon(MenuWindowButtons::BadgeOf(_btnExpedition.get()));
  _iconExpedition.SetActive(false);
  const auto expedition = GameLib::UserDataManager::GetInstance()->Get<ExditionUserData>(
      GameLib::UserDataManager::DataType::EXPEDITION);
  if (MenuFooter::IsTeamBadgeShown(expedition.get(), TimeManager::GetNowDateTime()))
    _iconExpedition.EnableExclamation();
}
