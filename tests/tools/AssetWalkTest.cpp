// A player's walk through the whole client against the stand-in server with the sample world
// and its art set, on one client from one boot: the title, the home with each footer window and
// the other window's own, the league select, a shown league match with its cut-ins and half
// time to its result, a scout draw and its result, the shop, the character list, a story, the
// board, the club, the missions and the rankings. Every asset a screen asked for and did not
// get is caught in the log; the walk fails on any and lists the missing paths.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/run/MatchRun.h"
#include "app/scenes/HomeScene.h"
#include "assets/load/DataLoaderMgr.h"
#include "board/scene/BoardEntry.h"
#include "core/game/GameMgr.h"
#include "core/scene/CommonManager.h"
#include "data/charascreen/CharaScreenState.h"
#include "data/scout/ScoutPlayData.h"
#include "display/sprite/DelaySprite.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "scout/menu/data/GachaVer5DataNormal.h"
#include "story/player/StdAdv.h"
#include "tests/data/scout/SamplePlay.h"
#include "tests/match/scene/game/PacedSteps.h"
#include "tests/tools/SampleClient.h"
#include "ui/scene/FadeManager.h"

namespace {

using sampletest::ClientStart;

constexpr int32_t kSeed = 7;
constexpr double kMatchSeconds = 600.0;
constexpr const char* kStory = "30010001";
constexpr const char* kMenu = "MenuVer5Canvas(Clone)/MenuVer5(Clone)/";
constexpr const char* kFooter = "MenuVer5Canvas(Clone)/MenuVer5(Clone)/MenuFooter/FooterMenu_bg/";
constexpr const char* kSubMenu = "MenuVer5Canvas(Clone)/MenuVer5(Clone)/SubMenu/";

// What the log says of an asset asked for and not had, or of an icon with no place for it.
bool IsMissingAssetLine(std::string_view line) {
  static constexpr std::string_view kMarks[] = {
      "not loaded",       "has no local file", "is not loaded",          "404",
      "is not installed", "the server has no", "the server has nothing", "no \"icon\" part"};
  return std::any_of(std::begin(kMarks), std::end(kMarks),
                     [line](std::string_view mark) { return line.find(mark) != line.npos; });
}

// The asset path a missing-asset line names: the path of a URL below its host (without the
// query), else the first path-like word.
std::string MissingPath(const std::string& line) {
  if (const auto scheme = line.find("://"); scheme != std::string::npos) {
    const auto path = line.find('/', scheme + 3);
    if (path != std::string::npos) {
      std::string url = line.substr(path + 1);
      url = url.substr(0, url.find_first_of("? "));
      return url.starts_with("android/") ? url.substr(8) : url;
    }
  }
  static const std::regex kPath(R"(([A-Za-z0-9_.\-]+/)+[A-Za-z0-9_.\-]+)");
  std::smatch match;
  if (std::regex_search(line, match, kPath)) return match.str();
  return line;
}

class AssetWalk : public sampletest::ArtWorldTest {
 protected:
  void SetUp() override {
    ArtWorldTest::SetUp();
    if (HasFatalFailure()) return;
    _hook = engine::AddLogHook([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Info || !IsMissingAssetLine(line)) return;
      std::lock_guard lock(_mutex);
      _lines.emplace_back(_where + ": " + std::string(line));
      _paths.insert(MissingPath(std::string(line)));
    });
    client = std::make_unique<ClientStart>(data_dir, server->BaseUrl(), kSeed, true);
  }
  void TearDown() override {
    client.reset();
    engine::RemoveLogHook(_hook);
    ArtWorldTest::TearDown();
  }
  testsupport::Harness& h() { return client->h; }

  void At(const std::string& where) {
    std::lock_guard lock(_mutex);
    _where = where;
  }

  // A retry panel stops the walk's step: noted, then answered as a player would try again.
  bool NotePanel() {
    if (!ClientStart::Panel()) return false;
    ADD_FAILURE() << _where << ": an error panel: " << client->FirstError();
    auto panel = GameLib::ErrorPanelCtrl::GetInstance();
    GameLib::ErrorPanelCtrl::exeCallback(panel->RetryList());
    panel->EndErrorPanel();
    return true;
  }

  // Lets the screen's pictures arrive: no data loader or delayed sheet load runs, then a second
  // of frames for what starts later.
  void Settle() {
    h().StepUntilRealtime([this] {
      NotePanel();
      return DataLoaderMgr::GetInstance()->isLoadingEnd() && !DelaySprite::isNowLoading() &&
             !FadeManager::isFade();
    });
    h().Step(30);
  }

  // The scene `scene` is active, its manager at rest and no fade runs.
  static bool AtRest(const std::string& scene) {
    CommonManager* manager = CommonManager::Instance();
    return engine::ActiveSceneName() == scene && manager && manager->IsPreparationEnd() &&
           !FadeManager::isFade();
  }
  bool WaitFor(const std::string& scene, const std::function<bool()>& ready = {}) {
    const bool reached = h().StepUntilRealtime([&] {
      NotePanel();
      return AtRest(scene) && (!ready || ready());
    });
    EXPECT_TRUE(reached) << _where << ": " << scene << " not reached (at "
                         << engine::ActiveSceneName() << "): " << client->FirstError();
    if (reached) Settle();
    return reached;
  }
  // Loads a scene as the menus do and waits until it is at rest (`active`: the scene the
  // switch turns `scene` into).
  bool Visit(const std::string& scene, const std::string& active = "",
             const std::function<bool()>& ready = {}) {
    At(scene);
    FadeManager::GetInstance()->LoadLevel(scene, 0.2f, -0.2f, false);
    return WaitFor(active.empty() ? scene : active, ready);
  }
  bool Home() {
    At("home");
    if (!app::IsHomeAtRest())
      FadeManager::GetInstance()->LoadLevel("ownerroom", 0.2f, -0.2f, false);
    const bool home = h().StepUntilRealtime([this] {
      NotePanel();
      return app::IsHomeAtRest();
    });
    EXPECT_TRUE(home) << "home not reached (at " << engine::ActiveSceneName()
                      << "): " << client->FirstError();
    if (home) Settle();
    return home;
  }

  static bool Shown(const std::string& path) {
    engine::SceneObject* obj = engine::FindObject(path);
    return obj && obj->activeInHierarchy();
  }
  // Taps the button and waits until the window it opens shows.
  bool Open(const std::string& button, const std::string& window) {
    At(window);
    if (!h().TapOn(button)) return false;
    const bool shown = h().StepUntil([&] { return Shown(window); }, 120);
    EXPECT_TRUE(shown) << window << " did not open";
    if (shown) Settle();
    return shown;
  }
  // The back key closes the topmost window.
  void Back(const std::string& window) {
    h().PressBack();
    EXPECT_TRUE(h().StepUntil([&] { return !Shown(window); }, 120)) << window << " stayed open";
    h().Step(2);
  }

  void WalkHomeWindows() {
    const std::string match = std::string(kSubMenu) + "MenuWindowMatch(Clone)";
    if (Open(std::string(kFooter) + "button_match", match)) Back(match);
    const std::string team = std::string(kSubMenu) + "MenuWindowTeam(Clone)";
    if (Open(std::string(kFooter) + "button_team", team)) Back(team);
    const std::string other = std::string(kSubMenu) + "MenuWindowOther(Clone)";
    if (!Open(std::string(kFooter) + "button_other", other)) return;
    for (const auto& [button, window] :
         {std::pair<std::string, std::string>{"button_setting", "MenuWindowSetting(Clone)"},
          {"button_capture", "MenuWindowCapture(Clone)"},
          {"button_title", "MenuWindowTitle(Clone)"}}) {
      const std::string path = std::string(kSubMenu) + window;
      if (Open(other + "/window/" + button, path)) Back(path);
      h().StepUntil([&] { return Shown(other); }, 60);
    }
    Back(other);
  }

  void WalkMatch() {
    At("league match");
    auto run = std::make_shared<app::MatchRun>(
        nullptr, app::MatchRun::Options{.halftime = true, .press_go_to_game = true});
    app::InstallMatchRun(run);
    const bool over = testsupport::StepUntilPaced(
        h(),
        [&] {
          if (run->IsAtHalfTime())
            At("half time");
          else if (engine::ActiveSceneName() == "league_game2")
            At("league match");
          return run->IsOver() || run->IsFailed();
        },
        kMatchSeconds);
    EXPECT_TRUE(over && run->IsOver()) << run->GetFailure() << ": " << client->FirstError();
    if (!run->IsOver()) return;
    At("league result");
    WaitFor("league2_result");
    h().Step(90);
    Settle();
  }

  void WalkScout() {
    if (!Visit("scout_ver5")) return;
    At("scout draw");
    // The ten draws' 3,000 paid hearts, so the draw is paid.
    ASSERT_TRUE(server->account->Give("5,1,3000"));
    GameLib::GameMgr::GetInstance()->ScoutPlayData =
        scouttest::SampleTenPlay(std::make_shared<GachaVer5Data_Normal>());
    if (!Visit("scout_production")) return;
    h().Step(120);
    Settle();
    // The back key skips the production to its result.
    h().PressBack();
    At("scout result");
    WaitFor("scout_result_0505");
  }

  void WalkCharacters() {
    StdChara::_man_id = -1;
    StdChara::_select_menu = -1;
    Visit("chara_list");
  }

  void WalkStory() {
    At("story");
    ASSERT_TRUE(Adv::StdAdv::LoadLevel(kStory, std::string("ownerroom"), 0.2f, -0.2f));
    if (!WaitFor("adv_scenario")) return;
    h().Step(120);
    Settle();
    // The back key plays the rest at once, and the story goes home.
    h().PressBack();
    h().StepUntilRealtime([] { return app::IsHomeAtRest(); }, 20.0);
  }

  std::unique_ptr<ClientStart> client;

  // Every missing-asset line, with where the walk was.
  std::vector<std::string> _lines;
  std::set<std::string> _paths;

 private:
  int _hook = 0;
  std::mutex _mutex;
  std::string _where = "title";
};

TEST_F(AssetWalk, EveryScreenOfTheWalkGetsEveryAssetItAsksFor) {
  ASSERT_TRUE(client->BootToHome()) << client->FirstError() << "\n" << server->Log();
  Settle();
  WalkHomeWindows();
  Visit("league2_select");
  if (Home()) WalkMatch();
  Home();
  WalkScout();
  Visit("shop");
  WalkCharacters();
  Home();
  WalkStory();
  Home();
  At("board list");
  LumenBoard::OpenBoardList();
  WaitFor("lumenboard_list");
  Visit("scenario_select");
  Visit("manage2");
  Visit("expedition");
  Visit("bingo");
  Visit("challenge");
  Visit("ranking");
  Visit("present");
  Visit("players_book");
  Home();

  std::string lines;
  for (const std::string& line : _lines) lines += "  " + line + "\n";
  std::string paths;
  for (const std::string& path : _paths) paths += "  " + path + "\n";
  EXPECT_TRUE(_lines.empty()) << _paths.size() << " assets asked for and not had:\n"
                              << paths << "as logged:\n"
                              << lines;
}

}  // namespace
