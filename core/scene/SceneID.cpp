#include "core/scene/SceneID.h"

#include <algorithm>
#include <array>

namespace GameLib {

namespace {

// In id order: the id of a name is its position + 1.
constexpr std::array<std::string_view, 54> kSceneNames = {
    "adv_scenario",
    "caution",
    "challenge",
    "chara",
    "condition",
    "debug",
    "downloading",
    "friend",
    "game_record",
    "help",
    "help_detail",
    "information",
    "information_detail",
    "information_list",
    "league",
    "league_0429",
    "league_demo_player",
    "league_exhibition",
    "league_exhibition_result",
    "league_game2",
    "league_game_halftime2",
    "league_result",
    "league_result_0501",
    "login_bonus",
    "manage2",
    "namechange",
    "notice_setting",
    "ownerroom",
    "present",
    "ranking",
    "ranking_chara",
    "ranking_event",
    "ranking_user",
    "ranking_winpoint",
    "scenario_select",
    "scout",
    "scout_production",
    "scout_result_0505",
    "setting",
    "shop",
    "shopTutorial",
    "takeover",
    "team_edit",
    "title",
    "treatment",
    "tutorial_initialsetting",
    "_common",
    "tutorial_chara",
    "chara_list",
    "expedition",
    "ownerroom_v5",
    "scout_result_0505_v5",
    "scout_ver5",
    "login_bonus_v5",
};

// Scenes a link may open that have no id of their own: the server keys no tutorial by them,
// so they stay out of the numbered table.
constexpr std::string_view kLinkOnlyScenes[] = {
    "bingo",           "exchange_medal", "league2_select",   "lumenboard",
    "lumenboard_list", "my_stamem",      "ranking_team_btl", "ranking_vote",
    "skill_mixer",     "vote",           "players_book",     "other_menu",
};

// Scenes of the table no link may open: they cannot stand alone. The boot scene's start is the
// system reset; the start-up road and the opening's tutorials keep their own order; the story
// plays the scenario its caller hands over; the match, its half time and results and the
// login bonus send the requests of a match or a bonus that is not there; the draws and their
// result need a scout play; and the developer tools.
constexpr std::string_view kNotForLinks[] = {
    "_common",
    "title",
    "downloading",
    "caution",
    "tutorial_initialsetting",
    "tutorial_chara",
    "shopTutorial",
    "adv_scenario",
    "league_game2",
    "league_game_halftime2",
    "league_result",
    "league_result_0501",
    "league_exhibition_result",
    "login_bonus",
    "login_bonus_v5",
    "scout_production",
    "scout_result_0505",
    "scout_result_0505_v5",
    "debug",
    "league_demo_player",
};

}  // namespace

const std::map<std::string, int32_t, std::less<>>& SceneID::GetSceneIdList() {
  static const auto* list = [] {
    auto* m = new std::map<std::string, int32_t, std::less<>>();
    for (size_t i = 0; i < kSceneNames.size(); ++i)
      m->emplace(std::string(kSceneNames[i]), static_cast<int32_t>(i + 1));
    return m;
  }();
  return *list;
}

bool SceneID::IsLinkScene(std::string_view sceneName) {
  if (std::ranges::find(kLinkOnlyScenes, sceneName) != std::end(kLinkOnlyScenes)) return true;
  return SceneNameToSceneID(sceneName) != -1 &&
         std::ranges::find(kNotForLinks, sceneName) == std::end(kNotForLinks);
}

int32_t SceneID::SceneNameToSceneID(std::string_view sceneName) {
  const auto& list = GetSceneIdList();
  const auto it = list.find(sceneName);
  return it == list.end() ? -1 : it->second;
}

}  // namespace GameLib
