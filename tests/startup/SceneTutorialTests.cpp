// The scene tutorial table and its searches, the newer scenes that follow their older ones,
// the owner-level term, and a whole run from the page file to the recorded number.
#include <gtest/gtest.h>

#include <string>

#include "core/game/GameMgr.h"
#include "data/charascreen/CharaScreenState.h"
#include "data/user/UserData.h"
#include "engine/scene/Scenes.h"
#include "foundation/record/Json.h"
#include "startup/tutorial/SceneTutorialManager.h"
#include "tests/startup/StartupFixture.h"

namespace {

// Each test installs a small tutorial list and checks which tutorial is due for a scene. A full
// run goes from ShowSceneTutorial, which picks the number, through the wait for the page file and
// StartSceneTutorial to the frames that play it. Page files are served under the scene's name and
// number, as in team_edit_1. The number reached is read back from GameMgr, and that record decides
// what is due the next time.
constexpr const char* kOnePage =
    R"({"0": {"dispType": 2, "isNaviShow": 0, "isScreenTap": 0, "isDark": 1, "waitFrame": 0}})";

class SceneTutorial : public startuptest::StartupTest {
 protected:
  SceneTutorialManager& Tutorials() { return *SceneTutorialManager::GetInstance(); }
  // Gives -1 for a scene with no recorded number, which the owner-level test relies on.
  int32_t Seen(const char* scene) { return Mgr()->GetTutorialSceneNum(scene); }
  std::shared_ptr<GameLib::GameMgr> Mgr() { return GameLib::GameMgr::GetInstance(); }
  // Steps until the running tutorial has ended (false when it does not).
  // Steps the running tutorial as the scene framework does, until it has ended.
  bool RunToEnd() {
    // The limit of 100 frames turns a tutorial that never ends into a failed assertion instead of
    // a hang.
    for (int frame = 0; frame < 100; ++frame) {
      h.Step();
      if (Tutorials().UpdateSceneTutorial()) return true;
    }
    return false;
  }
  // The level is the eighth of the ten tab-separated fields. The assertion leaves this helper
  // only, so the calling test goes on after a failure here.
  void SetOwnerLevel(int level) {
    ASSERT_TRUE(UserData::SetUserData_fromResponseStr(
        "0\t1\tuu\tsv\t0123456789abcdef0123456789abcdef\t10\tkey\t" + std::to_string(level) +
        "\tOwner\tTeam"));
  }
};

TEST_F(SceneTutorial, RowsGroupByScene) {
  const auto rows = Common::JsonData2DictionaryEx(R"({
    "0": {"scene": "a", "num": 1}, "1": {"scene": "a", "num": "3", "owner_lv": 10},
    "2": {"scene": "b", "num": 2}, "3": {"scene": "a", "num": 5}})");
  ASSERT_TRUE(rows);
  const auto table = SceneTutorialManager::BuildTable(*rows);
  // Rows 0 and 1 form a first group for "a", row 2 breaks it, and row 3 opens a second one whose
  // numbering restarts at num_0. The second group replaces the first as a whole, so neither 1 nor
  // 3 is left.
  EXPECT_EQ(table.at("a"), (std::map<std::string, int32_t>{{"num_0", 5}}))
      << "a split group: the later one counts";
  EXPECT_EQ(table.at("b"), (std::map<std::string, int32_t>{{"num_0", 2}}));
}

TEST_F(SceneTutorial, TheFirstNumberAboveTheSeenOneIsDue) {
  InstallTutorialList(
      R"({"0": {"scene": "team_edit", "num": 1}, "1": {"scene": "team_edit", "num": 3}})");
  EXPECT_TRUE(Tutorials().CheckSceneHaveTutorial("team_edit"));
  EXPECT_EQ(Tutorials().GetUpdateSceneNum(), 1);
  Mgr()->SetTutorialSceneNum("team_edit", 1);
  EXPECT_TRUE(Tutorials().CheckSceneHaveTutorial("team_edit"));
  EXPECT_EQ(Tutorials().GetUpdateSceneNum(), 3);
  // A seen number need not be in the list: 2 lies between the rows 1 and 3, and 3 is still due.
  Mgr()->SetTutorialSceneNum("team_edit", 2);
  EXPECT_TRUE(Tutorials().IsSceneHaveTutorial_fromSceneName("team_edit"));
  Mgr()->SetTutorialSceneNum("team_edit", 3);
  EXPECT_FALSE(Tutorials().CheckSceneHaveTutorial("team_edit"));
  EXPECT_FALSE(Tutorials().IsSceneHaveTutorial());
  EXPECT_FALSE(Tutorials().ShowSceneTutorial("no_such_scene"));
}

TEST_F(SceneTutorial, TheHomeShowsItsNewerTutorialAndRecordsItForBothNames) {
  InstallTutorialList(
      R"({"0": {"scene": "ownerroom", "num": 1}, "1": {"scene": "ownerroom_v5", "num": 2}})");
  ServePage("ownerroom_v5_2", kOnePage);
  // The older name is asked for, yet the page file served is that of ownerroom_v5 with number 2.
  // Recording 2 under both names also covers the older scene's own number 1.
  ASSERT_TRUE(Tutorials().ShowSceneTutorial("ownerroom"));
  ASSERT_TRUE(StepUntil([&] { return Tutorials().IsTutorialFileLoadEnd(); }));
  Tutorials().StartSceneTutorial();
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(Seen("ownerroom_v5"), 2);
  EXPECT_EQ(Seen("ownerroom"), 2);
  EXPECT_FALSE(Tutorials().ShowSceneTutorial("ownerroom_v5")) << "both seen now";

  // Number 5 is above the recorded 2, so the missing ownerroom row is what makes the next call
  // return false.
  InstallTutorialList(R"({"0": {"scene": "ownerroom_v5", "num": 5}})");
  EXPECT_FALSE(Tutorials().ShowSceneTutorial("ownerroom_v5"))
      << "without an unseen tutorial of the older scene the newer one is skipped";
  // The streamed front() is evaluated only when the expectation fails, so it is not called on an
  // empty list.
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

TEST_F(SceneTutorial, AnOwnerLevelTermKeepsTheTutorialUnseenBelowIt) {
  InstallTutorialList(R"({"0": {"scene": "team_edit", "num": 1, "owner_lv": 10}})");
  ServePage("team_edit_1", kOnePage);
  // The order matters. At level 5 the page plays but nothing is recorded, so the tutorial is still
  // due at level 10. With 10 first, the recorded 1 would make the second ShowSceneTutorial return
  // false.
  for (const int level : {5, 10}) {
    SetOwnerLevel(level);
    ASSERT_TRUE(Tutorials().ShowSceneTutorial("team_edit")) << level;
    ASSERT_TRUE(StepUntil([&] { return Tutorials().IsTutorialFileLoadEnd(); }));
    Tutorials().StartSceneTutorial();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(Seen("team_edit"), level == 10 ? 1 : -1) << level;
  }
}

TEST_F(SceneTutorial, MidstreamAndCharacterListNames) {
  InstallTutorialList(R"({"0": {"scene": "team_edit_midstream", "num": 1},
                          "1": {"scene": "chara", "num": 1}})");
  ServePage("team_edit_midstream_1", kOnePage);
  ServePage("chara_1", kOnePage);
  // The calls without an argument go by the current scene, so the scene has to exist before them.
  h.MakeScene("team_edit", [] {});
  EXPECT_FALSE(Tutorials().ShowSceneTutorial()) << "the scene's own name has none";
  EXPECT_TRUE(Tutorials().ShowSceneTutorialMidstream());
  EXPECT_EQ(Tutorials().GetUpdateSceneName(), "team_edit_midstream");
  EXPECT_TRUE(Tutorials().GetMidStreamFlg());
  ASSERT_TRUE(StepUntil([&] { return Tutorials().IsTutorialFileLoadEnd(); }));

  h.MakeScene("chara_list", [] {});
  // The same scene gives two answers: with a card id set the search uses the name "chara", and
  // with -1 it finds nothing.
  StdChara::_man_id = 101;
  EXPECT_TRUE(Tutorials().ShowSceneTutorial()) << "a card's detail is open";
  EXPECT_EQ(Tutorials().GetUpdateSceneName(), "chara");
  // _man_id is static, so this also keeps the card id from reaching later tests.
  StdChara::_man_id = -1;
  EXPECT_FALSE(Tutorials().ShowSceneTutorial());
  // Runs out the page load begun while the card was open, before the fixture is taken down.
  ASSERT_TRUE(StepUntil([&] { return Tutorials().IsTutorialFileLoadEnd(); }));
}

}  // namespace
