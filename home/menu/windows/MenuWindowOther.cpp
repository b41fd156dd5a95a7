/*
 * Binds a menu page whose buttons lead to scenes, help pages and further windows. Init binds the
 * buttons first and then sets the badges, which are found through those buttons. OpenSubWindow
 * swaps this window for another one: it hides this object once the new window exists and registers
 * a close function there that shows it again.
 */
#include "home/menu/windows/MenuWindowOther.h"

#include <array>
#include <utility>

#include "data/user/UserInfo.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "home/HomeHooks.h"
#include "home/menu/MenuFooter.h"
#include "home/menu/MenuVer5.h"
#include "home/menu/windows/MenuWindowCapture.h"
#include "home/menu/windows/MenuWindowSceneButtons.h"
#include "home/menu/windows/MenuWindowTitle.h"

PITCH_REGISTER_COMPONENT(MenuWindowOther)

namespace {

constexpr const char* kMenuHelp = "web/html/help/help_menu.html";

struct HelpRow {
  std::string_view scene;
  const char* page;
};

// Scene names are compared whole, so variants such as "scout" and "scout_ver5" need rows of their
// own even when they share a page. Should a name appear twice, the first row would win.
constexpr std::array kHelpTable{
    HelpRow{"ownerroom", "web/html/help/help_ownerroom.html"},
    HelpRow{"ownerroom_v5", "web/html/help/help_ownerroom.html"},
    HelpRow{"bingo", "web/html/help/help_bingo.html"},
    HelpRow{"challenge", "web/html/help/help_challenge.html"},
    HelpRow{"chara", "web/html/help/help_chara.html"},
    HelpRow{"chara_list", "web/html/help/help_chara.html"},
    HelpRow{"condition", "web/html/help/help_chara.html"},
    HelpRow{"collaboration", "web/html/help/help_collabo.html"},
    HelpRow{"exchange_medal", "web/html/help/help_exchange.html"},
    HelpRow{"expedition", "web/html/help/help_expedition.html"},
    HelpRow{"friend", "web/html/help/help_friend.html"},
    HelpRow{"game_record", "web/html/help/help_record.html"},
    HelpRow{"league2_select", "web/html/help/help_league.html"},
    HelpRow{"namechange", "web/html/help/help_league.html"},
    HelpRow{"ranking_event", "web/html/help/help_league.html"},
    HelpRow{"ranking_team_btl", "web/html/help/help_league.html"},
    HelpRow{"ranking_vote", "web/html/help/help_league.html"},
    HelpRow{"ranking_winpoint", "web/html/help/help_league.html"},
    HelpRow{"manage2", "web/html/help/help_manage.html"},
    HelpRow{"players_book", "web/html/help/help_players_book.html"},
    HelpRow{"present", "web/html/help/help_present.html"},
    HelpRow{"ranking", "web/html/help/help_ranking.html"},
    HelpRow{"scenario_select", "web/html/help/help_scenario.html#2"},
    HelpRow{"scout", "web/html/help/help_scout.html"},
    HelpRow{"scout_ver5", "web/html/help/help_scout.html"},
    HelpRow{"scout_result_0505", "web/html/help/help_scout.html"},
    HelpRow{"shop", "web/html/help/help_shop.html"},
    HelpRow{"skill_mixer", "web/html/help/help_skill_mixer.html"},
    HelpRow{"team_edit", "web/html/help/help_team_edit.html"},
    HelpRow{"treatment", "web/html/help/help_treatment.html"},
    HelpRow{"lumenboard", "web/html/help/help_lumenboard.html"},
    HelpRow{"lumenboard_list", "web/html/help/help_lumenboard.html"},
    HelpRow{"vote", "web/html/help/help_vote.html"},
};

// Cleared first, so an icon that should not be shown ends up hidden whatever state the template
// left it in.
void SetExclamation(NotificationIcon& icon, bool shown) {
  icon.SetActive(false);
  if (shown) icon.EnableExclamation();
}

}  // namespace

// A non-empty help_url overrides the table. With an empty one, "scout_ver5" gives the scout page,
// and a scene without a row, such as "home", gives the menu help.
std::string MenuWindowOther::HelpPage(const std::string& help_url, std::string_view scene) {
  if (!help_url.empty()) return help_url;
  for (const HelpRow& row : kHelpTable)
    if (row.scene == scene) return row.page;
  return kMenuHelp;
}

void MenuWindowOther::Init() {
  using MenuWindowButtons::BindSceneButton;
  gameObject()->SetActive(true);
  engine::SceneObject* window = gameObject()->Find("window");
  _btnStatus = BindSceneButton(window, "button_status", "game_record");
  _btnDirectory = BindSceneButton(window, "button_directory", "players_book");
  _btnRanking = BindSceneButton(window, "button_ranking", "ranking");
  _btnContest = BindSceneButton(window, "button_contest", "vote");
  _btnSkillmixer = BindSceneButton(window, "button_skillmixer", "skill_mixer");
  _btnExchange = BindSceneButton(window, "button_exchange", "exchange_medal");

  const std::pair<engine::ObjRef<ButtonAction2>*, std::function<void()>> actions[] = {
      {&_btnHelp,
       [this] {
         // Menu, help address and active scene are read at the press, not at set-up, so the page
         // fits the moment. If the menu is gone, the empty address lets the table decide by scene.
         const MenuVer5* owner = menu();
         HomeHooks::Get().OpenHelpPage(
             HelpPage(owner ? owner->GetHelpUrl() : std::string(), engine::ActiveSceneName()));
       }},
      {&_btnTermsOfService, [] { HomeHooks::Get().OpenHelpPage(kTermsPage); }},
      {&_btnSetting, [this] { OpenSubWindow(kSettingPath); }},
      {&_btnCapture, [this] { OpenSubWindow(MenuWindowCapture::resourcesPath); }},
      {&_btnTitle, [this] { OpenSubWindow(MenuWindowTitle::resourcesPath); }},
  };
  // Same order and length as the actions above, since the loop joins them by index:
  // "button_setting" at 2 goes with _btnSetting.
  const char* names[] = {"button_help", "button_terms", "button_setting", "button_capture",
                         "button_title"};
  for (size_t i = 0; i < std::size(actions); ++i) {
    ButtonAction2* button = FindButton(window, names[i]);
    *actions[i].first = button;
    // A missing button is logged by FindButton and costs only its own action.
    if (!button) continue;
    button->SetActionFunction(actions[i].second);
    InitBtnChildrenImage(*button);
  }
  // Codes are entered from the campaigns' own entries; this one stays hidden.
  _btnCode = FindButton(window, "button_code");
  if (_btnCode) _btnCode->gameObject()->SetActive(false);
  _btnReturn = BindReturnButton();
  _button_gpgs_obj = window ? window->FindDeep("button_gpgs") : nullptr;
  // The button is shown or hidden by the user's flag, but it stays bound and its badge is still
  // set up below.
  if (_btnSkillmixer)
    _btnSkillmixer->gameObject()->SetActive(UserInfo::GetInstance()->OpenSkillMixerFlg);
  // Has to come after the binding, because the badges are looked up from the contest, skill mixer
  // and exchange buttons.
  InitBadges();
}

void MenuWindowOther::InitBadges() {
  _iconContest = NotificationIcon(MenuWindowButtons::BadgeOf(_btnContest.get()));
  _iconSkillmixer = NotificationIcon(MenuWindowButtons::BadgeOf(_btnSkillmixer.get()));
  _iconExchange = NotificationIcon(MenuWindowButtons::BadgeOf(_btnExchange.get()));
  const HomeHooks& hooks = HomeHooks::Get();
  // Without a menu the contest and exchange badges stay off; the skill mixer badge needs only the
  // hooks.
  const MenuVer5* owner = menu();
  SetExclamation(_iconContest,
                 owner && MenuFooter::IsVoteLeftToday(owner->GetMenuDataManager(), hooks));
  SetExclamation(_iconSkillmixer, hooks.HasSkillMixerFreeCount());
  SetExclamation(_iconExchange, owner && owner->GetMenuDataManager().IsInformExchange());
}

MenuWindowBase* MenuWindowOther::OpenSubWindow(std::string_view resources_path) {
  // The new window goes under this window's parent, beside it rather than below it; as a child it
  // would vanish when this object is deactivated.
  MenuWindowBase* sub = CreateOpenWindow(menu(), gameObject()->parent(), resources_path);
  // Leaving here keeps this window visible when the other one could not be made.
  if (!sub) return nullptr;
  // The close function holds a checked reference instead of this, because this window may be
  // destroyed before the other one closes.
  engine::ObjRef<engine::SceneObject> self = gameObject();
  sub->AddCloseBtnFunc([self] {
    if (self) self->SetActive(true);
  });
  // Only hidden, not closed: this window stays on the back key beneath the new one, whose Close
  // drops just itself and targets listed later.
  gameObject()->SetActive(false);
  return sub;
}
