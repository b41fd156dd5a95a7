/*
 * Test base for the select scene's window changes. SetUp registers the probe classes under the
 * scene's window names and sets the server's answers, and a test then calls Open, which builds the
 * scene, loads it and steps frames until a first window stands. From there the scene drives the
 * probes, and they write their start and end calls to one shared log. Tests compare that log as an
 * exact list, so they clear it after Open to leave out the first opening.
 */
#pragma once

// The select scene on a headless engine: the envelope server answers the league-data
// request, the UI kit is installed, and probe windows stand in for the three first windows.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "display/DisplayComponents.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "league/select/Main_League2Select.h"
#include "league/select/SubWnd.h"
#include "league/select/SubWndRegistry.h"
#include "tests/net/RoadFixture.h"
#include "tests/support/ScreenRoadFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/servers/PictureServer.h"
#include "ui/GameMgrUIKit.h"
#include "ui/UIComponents.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/scene/FadeManager.h"
#include "ui/scene/SceneSwitchHooks.h"

namespace selecttest {

using League2Select::Main_League2Select;

inline constexpr const char* kLeagueDataPath = "/web/league2/get_league_data.php";
inline constexpr const char* kExhibitionDataPath = "/web/league2/get_exhibition_data.php";

// One list for the whole process: it outlives scenes and tests, which is why SetUp empties it.
inline std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

class ProbeWnd : public League2Select::SubWnd {
 public:
  // Keeps the scene so that MovePrevWndSub can ask it for a change; _root stays null until this
  // has run.
  void Startup(Main_League2Select& root) { _root = &root; }
  void StartupWnd() override { Note("StartupWnd"); }
  // Counts down by one per call: with wait_frames = 3 the answers are false, false, false, then
  // true. The default 0 is ready at the first call. The count is used up, so a test sets it again
  // for another wait.
  bool IsOKStartWnd() override { return wait_frames-- <= 0; }
  void StartupMenu() override { Note("StartupMenu"); }
  void StartWnd() override {
    Note("StartWnd");
    // The first windows show themselves without joining the back key.
    if (register_on_start) {
      SubWnd::StartWnd();
    } else {
      gameObject()->SetActive(true);
    }
  }
  // Unlike StartWnd, this goes to the base whatever register_on_start says.
  void StartWnd_Quick() override {
    Note("StartWnd_Quick");
    SubWnd::StartWnd_Quick();
  }
  void EndWnd(bool is_back) override {
    Note(is_back ? "EndWnd(back)" : "EndWnd");
    SubWnd::EndWnd(is_back);
  }
  // The window to go back to is chosen by the test through back_to; while that is null the back
  // step changes nothing.
  void MovePrevWndSub(int, const std::vector<std::any>&) override {
    if (back_to) _root->SetMoveWnd_Quick(back_to);
  }
  bool IsShowMotivation() override { return show_motivation; }

  int wait_frames = 0;
  bool register_on_start = true;
  SubWnd* back_to = nullptr;
  bool show_motivation = false;

 private:
  // Entries carry the scene object's name, not the class name, so the league probe logs as
  // "League2Select.StartWnd".
  void Note(const std::string& step) { Log().push_back(gameObject()->name() + "." + step); }
  Main_League2Select* _root = nullptr;
};
class LeagueProbe : public ProbeWnd {
 public:
  LeagueProbe() { register_on_start = false; }
};
// Separate types with no code of their own: the scene looks windows up by exact class, so each
// window needs its own.
class DivisionProbe : public ProbeWnd {};
class ExhibitionProbe : public ProbeWnd {};

class SelectTest : public testsupport::ScreenRoadTest {
 protected:
  void SetUp() override {
    ScreenRoadTest::SetUp();
    Log().clear();
    // Must come before the scene is built, since a window whose name has no maker is not created.
    League2Select::RegisterSubWndClass<LeagueProbe>("SubWnd_LeagueSelect");
    League2Select::RegisterSubWndClass<DivisionProbe>("SubWnd_DivisionConfirm");
    League2Select::RegisterSubWndClass<ExhibitionProbe>("SubWnd_ExhibitionSelect");
    server.Answer(roadtest::kTokenPath, R"({"res_code":0,"token":"TOK"})");
    server.Answer(kLeagueDataPath, R"({"res_code":0,"active_league_data_id_ary":{"0":"1"}})");
    server.Answer(kExhibitionDataPath, R"({"res_code":0})");
  }
  void TearDown() override {
    FadeManager::InstanceRelease();
    ScreenRoadTest::TearDown();
  }
  void ResetHooks() override { SceneSwitchHooks::Installed() = {}; }

  std::shared_ptr<GameLib::GameMgr> Mgr() { return GameLib::GameMgr::GetInstance(); }
  BackButtonCtrl& BackKey() { return *Mgr()->GetBackButtonCtrl(); }

  // Builds the scene from its layout with the given address parameters and runs it to its
  // first window.
  Main_League2Select& Open(std::vector<std::string> params) {
    Build(std::move(params));
    // The order of the checks matters: manager is empty until the scene's builder has run, and a
    // window can be active while a change is still going on.
    EXPECT_TRUE(StepUntil(
        [this] { return manager && manager->ActiveSubWnd() && !manager->IsMovingWnd(); }));
    return *manager;
  }

  // Builds and loads the scene without waiting for its first window.
  void Build(std::vector<std::string> params) {
    // params is captured by copy, so the builder does not depend on the argument of Build still
    // being alive.
    h.MakeScene(Main_League2Select::SCENE_NAME, [this, params] {
      h.MakeCamera();
      engine::SceneObject* root = engine::Instantiate(Main_League2Select::SCENE_TEMPLATE);
      manager = root->AddComponent<Main_League2Select>();
      manager->_install_start = false;
      manager->_check_login = false;
      manager->SetParamList(params);
    });
    EXPECT_TRUE(h.LoadScene(Main_League2Select::SCENE_NAME));
  }

  // The scene's backgrounds, figure animations and the director's picture are not on it.
  testsupport::PictureServer pictures;
  // Set by the builder, so a test that opens several scenes finds the newest one here.
  engine::ObjRef<Main_League2Select> manager;
};

}  // namespace selecttest
