/*
 * Answers the league select hub's calls for its footer, help page and opening notices with the
 * home shell's objects. InstallLeagueSelectMenu installs one stateless hook object. It looks up
 * the footer or the menu anew on each call, so a call made while there is none does nothing.
 */
#include "app/LeagueMenuWiring.h"

#include <memory>
#include <utility>

#include "core/game/GameMgr.h"
#include "data/user/UserInfo.h"
#include "engine/scene/SceneObject.h"
#include "home/footers/MenuHiddenFooterManager.h"
#include "home/footers/MenuHiddenFooters.h"
#include "home/menu/MenuVer5.h"
#include "league/select/SelectMenuHooks.h"
#include "rewards/dialog/ConfirmLoiginBonus.h"
#include "rewards/present/PresentBoxOverConfirm.h"
#include "startup/tutorial/SceneTutorialManager.h"
#include "ui/control/ButtonAction.h"

namespace app {

namespace {

// Asks IsCreated first, so that looking for a footer does not create a game manager. The result is
// also null when the footer manager is missing or of another type.
MenuHiddenFooterManager* Footers() {
  if (!GameLib::GameMgr::IsCreated()) return nullptr;
  return dynamic_cast<MenuHiddenFooterManager*>(GameLib::GameMgr::GetInstance()->GetFooterManager());
}

class GameSelectMenuHooks : public League2Select::SelectMenuHooks {
 public:
  void SetCustomFooter(std::function<void()> back_func, const std::string& msg) override {
    MenuHiddenFooterManager* footers = Footers();
    engine::SceneObject* now = footers ? footers->GetNowFooter() : nullptr;
    auto* footer = now ? now->GetComponent<MenuHiddenFooterBase>() : nullptr;
    if (!footer) return;
    footer->SetMessageText(msg);
    // The message is set in either case. An empty `back_func` asks for the usual way back to the
    // owner's room, which only the common footer offers; any other footer keeps its button as it
    // was.
    if (back_func) {
      footer->SetReturnActionFunction(std::move(back_func));
      footer->EnableBtnBack();
    } else if (auto* common = dynamic_cast<MenuHiddenFooter*>(footer)) {
      common->EnableOwnerroomBack();
    }
  }
  void ChangeFooter(int32_t footer_type) override {
    if (MenuHiddenFooterManager* footers = Footers()) footers->ChangeActiveFooter(footer_type);
  }
  void SetMenuHelpUrl(const std::string& url) override {
    if (MenuVer5* menu = MenuVer5::Find()) menu->SetHelpUrl(url);
  }
  // Shows one notice at most, in order of rank: a scene tutorial suppresses both dialogs, and a
  // login bonus notice that was shown suppresses the present box warning.
  void ShowStartNotices() override {
    if (SceneTutorialManager::GetInstance()->IsSceneHaveTutorial()) return;
    if (ConfirmLoiginBonus::ShowLoginBonusNotification()) return;
    // Below its threshold the warning shows nothing.
    PresentBoxOverConfirm::Create(UserInfo::GetInstance()->PresentGeneralNum, nullptr);
  }
};

}  // namespace

void InstallLeagueSelectMenu() {
  League2Select::SelectMenuHooks::Install(std::make_shared<GameSelectMenuHooks>());
}

}  // namespace app
