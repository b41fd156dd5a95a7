/*
 * Sets up what the league select scene needs before it can be entered: the component types its
 * templates name, the makers of its windows, and the scene callback itself. The callback builds
 * the layout and puts the manager on its root; the manager later asks the window registry for each
 * maker by class name. RegisterLeagueSelectScene ties the steps together, with components and
 * windows registered ahead of the scene that uses them.
 */
#include "league/select/LeagueSelectScene.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "league/select/Main_League2Select.h"
#include "league/select/SubWndRegistry.h"
#include "league/select/lineup/SubWnd_GameStarting.h"
#include "league/select/lineup/SubWnd_RentalSelect.h"
#include "league/select/lineup/SubWnd_TeamEdit.h"
#include "league/select/settings/LeagueGameSkipManager.h"
#include "league/select/windows/SubWnd_EventTop.h"
#include "league/select/windows/SubWnd_LeagueSelect.h"
#include "league/select/windows/division/SubWnd_DivisionConfirm.h"
#include "league/select/windows/dragon/SubWnd_DragonLeagueTop.h"
#include "league/select/windows/exhibition/SubWnd_ExhibitionSelect.h"
#include "league/select/windows/exhibition/SubWnd_ExhibitionTop.h"
#include "league/select/windows/friend/SubWnd_FriendMatchFriend.h"
#include "league/select/windows/friend/SubWnd_FriendMatchRegist.h"
#include "league/select/windows/friend/SubWnd_FriendMatchResult.h"
#include "league/select/windows/friend/SubWnd_FriendMatchTop.h"
#include "league/select/windows/teambattle/SubWnd_TeamBtlTeamSelect.h"
#include "navi/CharaNaviComponents.h"
#include "team/TeamComponents.h"

namespace League {

// The pop-ups' types live in the League namespace, as the templates name them.
void LinkLeagueComponents() {
  PITCH_LINK_COMPONENT(LeaguePopUpConfirm);
  PITCH_LINK_COMPONENT(LeaguePopUpWindow);
  PITCH_LINK_COMPONENT(LeagueChallengeConfirmBase);
}

}  // namespace League

namespace League2Select {

// Covers the types of the card widgets and the navigator as well as this folder's own, since the
// windows' templates are built from all of them.
void RegisterLeagueSelectComponents() {
  // The rental rows and detail window stand on the card widgets and the navigator.
  Team::RegisterTeamComponents();
  RegisterCharaNaviComponents();
  PITCH_LINK_COMPONENT(League2WinPointLine);
  PITCH_LINK_COMPONENT(DragonLeague2PrevResultEffect);
  League::LinkLeagueComponents();
}

// Each string has to equal a class_name in Main_League2Select::WndRows(). InitScene looks the
// maker up by that string and skips the row when none is found, so a misspelt name leaves the
// window out without a log. The order here has no effect on the windows' order, which WndRows()
// sets.
void RegisterLeagueSelectWindows() {
  RegisterSubWndClass<SubWnd_LeagueSelect>("SubWnd_LeagueSelect");
  RegisterSubWndClass<SubWnd_DivisionConfirm>("SubWnd_DivisionConfirm");
  RegisterSubWndClass<SubWnd_EventTop>("SubWnd_EventTop");
  RegisterSubWndClass<SubWnd_RentalSelect>("SubWnd_RentalSelect");
  RegisterSubWndClass<SubWnd_ExhibitionSelect>("SubWnd_ExhibitionSelect");
  RegisterSubWndClass<SubWnd_ExhibitionTop>("SubWnd_ExhibitionTop");
  RegisterSubWndClass<SubWnd_DragonLeagueTop>("SubWnd_DragonLeagueTop");
  RegisterSubWndClass<SubWnd_FriendMatchTop>("SubWnd_FriendMatchTop");
  RegisterSubWndClass<SubWnd_FriendMatchRegist>("SubWnd_FriendMatchRegist");
  RegisterSubWndClass<SubWnd_FriendMatchFriend>("SubWnd_FriendMatchFriend");
  RegisterSubWndClass<SubWnd_FriendMatchResult>("SubWnd_FriendMatchResult");
  RegisterSubWndClass<SubWnd_TeamBtlTeamSelect>("SubWnd_TeamBtlTeamSelect");
  RegisterSubWndClass<SubWnd_TeamEdit>("SubWnd_TeamEdit");
  RegisterSubWndClass<SubWnd_GameStarting>("SubWnd_GameStarting");
}

void RegisterLeagueSelectScene() {
  RegisterLeagueSelectComponents();
  RegisterLeagueSelectWindows();
  engine::RegisterScene(Main_League2Select::SCENE_NAME, [] {
    // Without its layout (logged) the scene still runs, showing no window.
    engine::SceneObject* root = engine::Instantiate(Main_League2Select::SCENE_TEMPLATE);
    // On this bare root the manager's path lookups find nothing, so its window list stays empty
    // and StartScene logs that the first window is missing.
    if (!root) root = engine::CreateObject("League2SelectManager");
    // The manager is attached here by code, on the layout's root, because it resolves its windows
    // by paths relative to its own object.
    root->AddComponent<Main_League2Select>();
  });
  League::RegisterLeagueGameSkipScene();
}

}  // namespace League2Select
