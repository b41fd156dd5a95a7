#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scene/SceneManager.h"
#include "engine/scene/Scenes.h"
#include "tests/ui/UITestSupport.h"
#include "ui/scene/FadeManager.h"

namespace {

using uitest::UITest;

class FadeManagerTest : public UITest {
 protected:
  FadeManagerTest() {
    for (const char* name : {"_common", "A", "B", "C", "ownerroom", "ownerroom_v5"}) AddScene(name);
  }
  FadeManager& Fade() { return *FadeManager::GetInstance(); }
  bool Prepared(const std::string& scene) {
    return managers[scene] && managers[scene]->IsPreparationEnd();
  }
  // Loads a scene through the switch and waits until it has ended.
  void SwitchTo(const std::string& scene) {
    Fade().LoadLevel(scene, 0.2f, -0.2f, false);
    ASSERT_TRUE(h.StepUntil([] { return !FadeManager::isFade(); }));
  }
  int Count(const std::string& entry) const {
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
  }
};

TEST_F(FadeManagerTest, ASwitchWalksTheLeavingSceneThenStartsTheNewOneUnderTheCover) {
  SwitchTo("A");
  log.clear();
  Fade().LoadLevel("B", 0.2f, -0.2f, false);
  EXPECT_TRUE(FadeManager::isFade());
  EXPECT_FALSE(BackKey().IsEnableBackButtonChgScene());
  int frames = 0;
  while (log.empty() && frames < 60) {
    h.Step();
    ++frames;
  }
  // 0.2 s of fade-out at 30 frames a second, then the leaving steps in its last frame.
  EXPECT_EQ(frames, 6);
  ASSERT_TRUE(h.StepUntil([] { return !FadeManager::isFade(); }));
  EXPECT_EQ(log, (std::vector<std::string>{"A.StartPreEndScene", "A.StartEndScene",
                                           "A.DestoryScene", "B.InitScene", "B.PreparationLast"}));
  EXPECT_FLOAT_EQ(alpha_at["A.StartPreEndScene"], 1.0f);
  EXPECT_FLOAT_EQ(alpha_at["B.PreparationLast"], 1.0f);
  EXPECT_EQ(engine::ActiveSceneName(), "B");
  EXPECT_EQ(Mgr()->GetActiveCommonMgr(), managers["B"].get());
  EXPECT_EQ(Fade().sceneNow(), "B");
  EXPECT_EQ(Fade().sceneBack(), "A");
  EXPECT_FLOAT_EQ(Fade().fadeAlpha(), 0.0f);
  EXPECT_TRUE(BackKey().IsEnableBackButtonChgScene());
  EXPECT_TRUE(BackKey().CheckAddTarget(*managers["B"]));
  EXPECT_FALSE(Mgr()->IsLoadingPanel());
}

TEST_F(FadeManagerTest, TheNextScenesLoadGoesOutUnderTheFadeAndBuildsOnceTheLeavingSceneEnds) {
  SwitchTo("A");
  log.clear();
  managers["A"]->hold_end = 3;
  Fade().LoadLevel("B%2", 0.2f, -0.2f, false);
  h.Step();
  EXPECT_TRUE(engine::IsSceneLoadPending("B"));
  EXPECT_LT(Fade().fadeAlpha(), 1.0f);
  // Nothing of B is built while the cover thickens or A walks its end steps.
  int frames = 1;
  while (Count("A.DestoryScene") == 0 && frames < 60) {
    EXPECT_EQ(engine::ActiveSceneName(), "A");
    EXPECT_FALSE(managers["B"]);
    h.Step();
    ++frames;
  }
  // The load waited under the fade: B is built in the frame A went.
  EXPECT_EQ(engine::ActiveSceneName(), "B");
  EXPECT_FALSE(engine::IsSceneLoadPending("B"));
  ASSERT_TRUE(h.StepUntil([] { return !FadeManager::isFade(); }));
  EXPECT_EQ(log, (std::vector<std::string>{"A.StartPreEndScene", "A.StartEndScene",
                                           "A.DestoryScene", "B.InitScene", "B.PreparationLast"}));
  EXPECT_EQ(managers["B"]->GetParamInt(0, -1), 2);
}

TEST_F(FadeManagerTest, LeavingWaitsForTheScenesEndStepsAndHandsOverParameters) {
  SwitchTo("A");
  managers["A"]->hold_pre_end = 5;
  managers["A"]->hold_end = 5;
  Fade().LoadLevel("B%1%5", 0.2f, -0.2f, false);
  ASSERT_TRUE(h.StepUntil([&] { return Count("A.StartPreEndScene") == 1; }));
  h.Step(4);
  EXPECT_EQ(Count("A.StartEndScene"), 0);
  ASSERT_TRUE(h.StepUntil([&] { return Count("A.StartEndScene") == 1; }));
  h.Step(4);
  EXPECT_EQ(Count("A.DestoryScene"), 0);
  EXPECT_TRUE(Mgr()->IsLoadingPanel());  // shown while the scene is left
  ASSERT_TRUE(h.StepUntil([] { return !FadeManager::isFade(); }));
  EXPECT_EQ(managers["B"]->GetParamAllStr(), "%1%5");
  EXPECT_EQ(managers["B"]->GetParamInt(1, -1), 5);
  EXPECT_EQ(Fade().sceneNow(), "B%1%5");
  EXPECT_FALSE(Mgr()->IsLoadingPanel());
}

TEST_F(FadeManagerTest, ASwitchFromTheBootSceneShowsNoLoadingPanel) {
  ASSERT_TRUE(h.LoadScene("_common"));
  Fade().LoadLevel("A", 0.2f, -0.2f, false);
  bool shown = false;
  ASSERT_TRUE(h.StepUntil([&] {
    shown = shown || Mgr()->IsLoadingPanel();
    return !FadeManager::isFade();
  }));
  EXPECT_FALSE(shown);
  EXPECT_TRUE(Prepared("A"));
}

TEST_F(FadeManagerTest, FadeInTimes) {
  SwitchTo("A");
  // -1: fades in over the fade-out time, so the new scene shows under a thinning cover.
  Fade().LoadLevel("B", 0.2f, -1.0f, false);
  ASSERT_TRUE(h.StepUntil([&] { return Prepared("B"); }));
  h.Step(2);
  EXPECT_TRUE(FadeManager::isFade());
  EXPECT_GT(Fade().fadeAlpha(), 0.0f);
  EXPECT_LT(Fade().fadeAlpha(), 1.0f);
  ASSERT_TRUE(h.StepUntil([] { return !FadeManager::isFade(); }));
  // Below 0: the cover goes as soon as the new scene has started.
  Fade().LoadLevel("A", 0.2f, -0.2f, false);
  ASSERT_TRUE(h.StepUntil([&] { return Prepared("A"); }));
  h.Step(2);
  EXPECT_FALSE(FadeManager::isFade());
  EXPECT_FLOAT_EQ(Fade().fadeAlpha(), 0.0f);
}

TEST_F(FadeManagerTest, FadesLastExactlyTheirTimeInFrames) {
  struct Case {
    float out, in;
    std::vector<float> covering, uncovering;  // the cover's alpha frame by frame
  };
  const Case cases[] = {
      {0.2f,
       0.2f,
       {1 / 6.f, 2 / 6.f, 3 / 6.f, 4 / 6.f, 5 / 6.f, 1},
       {5 / 6.f, 4 / 6.f, 3 / 6.f, 2 / 6.f, 1 / 6.f, 0}},
      {0.1f,
       0.3f,
       {1 / 3.f, 2 / 3.f, 1},
       {8 / 9.f, 7 / 9.f, 6 / 9.f, 5 / 9.f, 4 / 9.f, 3 / 9.f, 2 / 9.f, 1 / 9.f, 0}},
      {0.0f, 0.0f, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.out << " s out, " << c.in << " s in");
    SwitchTo("A");
    log.clear();
    Fade().LoadLevel("B", c.out, c.in, false);
    std::vector<float> covering;
    while (log.empty() && covering.size() < 60) {
      h.Step();
      covering.push_back(Fade().fadeAlpha());
    }
    // The leaving steps start in the frame the cover is whole (at once for no fade).
    ASSERT_EQ(covering.size(), c.covering.size());
    for (size_t i = 0; i < covering.size(); ++i)
      EXPECT_NEAR(covering[i], c.covering[i], 1e-4f) << i;
    // From the first frame the new scene shows through until the cover is gone.
    std::vector<float> uncovering;
    ASSERT_TRUE(h.StepUntil([&] {
      if (!FadeManager::isFade()) return true;
      if (Fade().fadeAlpha() < 1 || !uncovering.empty()) uncovering.push_back(Fade().fadeAlpha());
      return false;
    }));
    if (!uncovering.empty()) uncovering.push_back(Fade().fadeAlpha());
    ASSERT_EQ(uncovering.size(), c.uncovering.size());
    for (size_t i = 0; i < uncovering.size(); ++i)
      EXPECT_NEAR(uncovering[i], c.uncovering[i], 1e-4f) << i;
  }
}

TEST_F(FadeManagerTest, ARequestDuringASwitchIsFoldedIntoIt) {
  SwitchTo("A");
  Fade().ResetBack();
  log.clear();
  // Before the load: the target is replaced; B is never built.
  Fade().LoadLevel("B", 0.2f, -0.2f, false);
  h.Step(2);
  Fade().LoadLevel("C", 0.2f, -0.2f, false);
  EXPECT_FALSE(engine::IsSceneLoadPending("B"));
  EXPECT_TRUE(engine::IsSceneLoadPending("C"));
  ASSERT_TRUE(h.StepUntil([] { return !FadeManager::isFade(); }));
  EXPECT_EQ(Count("A.DestoryScene"), 1);
  EXPECT_EQ(Count("B.InitScene"), 0);
  EXPECT_EQ(Count("C.InitScene"), 1);
  EXPECT_EQ(Fade().BackStackSize(), 1);

  // During the load: the scene that came up is left again at once, under the same cover.
  log.clear();
  Fade().LoadLevel("B", 0.2f, -0.2f, false);
  ASSERT_TRUE(h.StepUntil([&] { return Count("B.InitScene") == 1; }));
  Fade().LoadLevel("A", 0.2f, -0.2f, false);
  bool uncovered = false;
  ASSERT_TRUE(h.StepUntil([&] {
    if (!FadeManager::isFade()) return true;
    uncovered = uncovered || Fade().fadeAlpha() < 1.0f;
    return false;
  }));
  EXPECT_FALSE(uncovered);
  EXPECT_EQ(log, (std::vector<std::string>{"C.StartPreEndScene", "C.StartEndScene",
                                           "C.DestoryScene", "B.InitScene", "B.PreparationLast",
                                           "B.StartPreEndScene", "B.StartEndScene",
                                           "B.DestoryScene", "A.InitScene", "A.PreparationLast"}));
  EXPECT_EQ(engine::ActiveSceneName(), "A");
  EXPECT_EQ(Fade().BackStackSize(), 2);  // A, C: the folded request recorded nothing

  // During the fade-in: the scene that came up is recorded and the request runs next.
  Fade().LoadLevel("B", 0.2f, 0.2f, false);
  ASSERT_TRUE(h.StepUntil([&] { return Prepared("B"); }));
  h.Step(2);
  ASSERT_TRUE(FadeManager::isFade());
  Fade().LoadLevel("C", 0.2f, -0.2f, false);
  ASSERT_TRUE(h.StepUntil([&] { return Prepared("C"); }));
  ASSERT_TRUE(h.StepUntil([] { return !FadeManager::isFade(); }));
  EXPECT_EQ(engine::ActiveSceneName(), "C");
  EXPECT_EQ(Fade().sceneNow(), "C");
  EXPECT_EQ(Fade().GetBackScene(), "B");
  EXPECT_EQ(Fade().GetBackScene(), "A");
}

TEST_F(FadeManagerTest, TheTargetIsRewrittenForAMatchInProgress) {
  struct Case {
    int league_state;
    const char* target;
    const char* rewritten;
  };
  const Case cases[] = {
      {5, "team_edit", "league2_result"},
      {5, "shop", "shop"},
      {5, "league2_result%7", "league2_result%7"},
      {5, "title", "title"},
      {5, "league_result%2", "league2_result%2"},
      {1, "shop%3", "league_game2"},
      {1, "league%3", "league_game2"},
      {1, "league", "league_game2"},
      {2, "team_edit", "league_game_halftime2"},
      {3, "team_edit", "league_game2"},
      {4, "team_edit", "league_game2"},
      {1, "league_game_halftime2", "league_game_halftime2"},
      {0, "league%3", "league2_select%3"},
      {0, "shop", "shop"},
      {7, "shop", "shop"},
      {-1, "league_result", "league2_result"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.target) + " at league state " + std::to_string(c.league_state));
    Mgr()->SetLeagueState(c.league_state);
    Fade().setSceneNext(c.target);
    Fade().CheckMatching();
    EXPECT_EQ(Fade().getSceneNext(), c.rewritten);
  }
}

TEST_F(FadeManagerTest, LoadLevelTargets) {
  struct Case {
    int league_state;
    const char* scene;
    bool force_top;
    const char* next;
  };
  const Case cases[] = {
      {-1, "ownerroom", false, "ownerroom_v5"},
      {-1, "ownerroom%1", false, "ownerroom%1"},
      {1, "shop%3", true, "shop%3"},
      {1, "league%3", true, "league%3"},
      {1, "ownerroom", false, "league_game2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    Mgr()->SetLeagueState(c.league_state);
    Fade().LoadLevel(c.scene, 0.2f, -0.2f, c.force_top);
    EXPECT_EQ(Fade().getSceneNext(), c.next);
    Fade().setSceneNext("");
  }
  SceneSwitchHooks::Installed().owner_room_v5_start = [] { return false; };
  Mgr()->SetLeagueState(-1);
  Fade().LoadLevel("ownerroom", 0.2f, -0.2f, false);
  EXPECT_EQ(Fade().getSceneNext(), "ownerroom");
  EXPECT_FALSE(Fade().IsBackToTitle());
  Fade().setSceneNext("_common");
  EXPECT_TRUE(Fade().IsBackToTitle());
}

TEST_F(FadeManagerTest, AddressesSplitAtEveryPercent) {
  EXPECT_EQ(FadeManager::GetParseSceneParam("league2_select%1%5"),
            (std::vector<std::string>{"league2_select", "1", "5"}));
  EXPECT_EQ(FadeManager::GetParseSceneParam("a%%b%"), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(FadeManager::GetParseSceneParam("title"), std::vector<std::string>{"title"});
  EXPECT_EQ(FadeManager::CreateSceneURL("shop", ""), "shop");
  EXPECT_EQ(FadeManager::CreateSceneURL("shop", "1%2"), "shop%1%2");
}

TEST_F(FadeManagerTest, TheBackStack) {
  FadeManager& fm = Fade();
  std::string name = "x", params = "y";
  EXPECT_EQ(fm.PeekBackScene2(), "ownerroom");
  EXPECT_EQ(fm.GetBackScene(), "ownerroom");
  fm.PopBackScene2(name, params);
  EXPECT_EQ(name, "ownerroom");
  EXPECT_EQ(params, "");
  fm.SetCurrentSceneName("shop", "");
  fm.SetCurrentSceneName("league2_select", "1%2");
  EXPECT_EQ(fm.PeekBackScene2(), "league2_select%1%2");
  EXPECT_EQ(fm.GetBackScenePeek(), "league2_select");
  fm.PopBackScene2(name, params);
  EXPECT_EQ(name + "/" + params, "league2_select/1%2");
  EXPECT_EQ(fm.PeekBackScene2(), "shop%");  // the "%" stays with an empty parameter text
  EXPECT_EQ(fm.GetBackScene(), "shop");
  fm.SetCurrentSceneName("a", "");
  fm.ResetBack();
  EXPECT_EQ(fm.BackStackSize(), 0);
}

TEST_F(FadeManagerTest, SwitchesPushTheSceneLeftOnceAndResetSkipsOnePush) {
  SwitchTo("A");
  EXPECT_EQ(Fade().BackStackSize(), 1);  // the empty start scene
  Fade().ResetBack();
  managers["A"]->back_link = "7";
  SwitchTo("B");
  EXPECT_EQ(Fade().PeekBackScene2(), "A%7");
  // The address of the scene left equals the target: nothing pushed.
  Fade().LoadLevel("B", 0.2f, -0.2f, false);
  ASSERT_TRUE(h.StepUntil([] { return !FadeManager::isFade(); }));
  EXPECT_EQ(Fade().BackStackSize(), 1);
  GameLib::ErrorPanelCtrl::Hooks().reset_system();  // the error panels' reset: Reset included
  SwitchTo("C");
  EXPECT_EQ(Fade().BackStackSize(), 1);
  SwitchTo("A");
  EXPECT_EQ(Fade().PeekBackScene2(), "C%");
  // The top names the loaded scene with an empty parameter text, yet compares as "A%":
  // the scene is pushed again.
  managers["A"]->back_link = "";
  Fade().SetCurrentSceneName("A", "");
  SwitchTo("B");
  EXPECT_EQ(Fade().GetBackScene(), "A");
  EXPECT_EQ(Fade().GetBackScene(), "A");
}

TEST_F(FadeManagerTest, GoingBack) {
  SwitchTo("A");
  Fade().ResetBack();
  Fade().SetCurrentSceneName("B", "4");
  Fade().SetCurrentSceneName("A", "");
  Fade().SetCurrentSceneName("A", "");
  // Every entry naming the loaded scene is skipped; the parameters are dropped.
  Fade().GoBack(0.2f);
  EXPECT_EQ(Fade().getSceneNext(), "B");
  EXPECT_EQ(Fade().BackStackSize(), 0);
  ASSERT_TRUE(h.StepUntil([] { return !FadeManager::isFade(); }));
  EXPECT_EQ(Fade().BackStackSize(), 0);  // going back records nothing
  // GoBack2 gives the scene its parameters back.
  Fade().SetCurrentSceneName("C", "9");
  Fade().GoBack2(0.2f);
  EXPECT_EQ(Fade().getSceneNext(), "C%9");
  ASSERT_TRUE(h.StepUntil([] { return !FadeManager::isFade(); }));
  EXPECT_EQ(managers["C"]->GetParam(0), "9");
  // An empty stack leads home.
  Fade().GoBack(0.2f);
  EXPECT_EQ(Fade().getSceneNext(), "ownerroom_v5");
  ASSERT_TRUE(h.StepUntil([] { return !FadeManager::isFade(); }));
  EXPECT_TRUE(Prepared("ownerroom_v5"));
}

TEST_F(FadeManagerTest, GoingBackFromHomePopsExactlyOneEntry) {
  ASSERT_TRUE(h.LoadScene("ownerroom"));
  Fade().SetCurrentSceneName("A", "");
  Fade().SetCurrentSceneName("ownerroom", "");
  Fade().GoBack(0.2f);
  EXPECT_EQ(Fade().getSceneNext(), "ownerroom_v5");
  EXPECT_EQ(Fade().BackStackSize(), 1);
}

TEST_F(FadeManagerTest, InAppLinks) {
  for (const char* name : {"shop", "scout", "scout_ver5", "league2_select", "league2_result",
                           "league_game2", "login_bonus_v5", "scout_lune", "downloading"})
    AddScene(name);
  struct Case {
    const char* link;
    const char* next;  // "" when nothing happens
    int scout_id;
  };
  const Case cases[] = {
      {"scene://scout_ver5,12", "scout_ver5", 12},
      {"scene://scout,3,9", "scout", 3},
      {"scene://shop,12", "shop", -1},
      {"scene://,,shop", "shop", -1},
      {"scene://scout_ver5,x12", "", -1},
      {"scene://", "", -1},
      {"http://shop", "", -1},
      // Never the boot scene (its start resets the system), the download scene, a developer
      // tool or a name outside the scene table.
      {"scene://_common", "", -1},
      {"scene://downloading", "", -1},
      {"scene://debug", "", -1},
      {"scene://league_demo_player", "", -1},
      {"scene://../title", "", -1},
      {"scene://Shop", "", -1},
      {"scene://ownerroom_v5", "ownerroom_v5", -1},
      {"scene://ownerroom", "ownerroom_v5", -1},
      {"scene://league", "league2_select", -1},
      // Only scenes this build registers: a link to one it has not is refused, not loaded
      // into a black screen for good.
      {"scene://takeover", "", -1},
      {"scene://players_book", "", -1},
      // Nor scenes that cannot stand alone: they would send the requests of a match, a
      // result or a login bonus that is not there, or draw a scout play that was not made.
      {"scene://league_game2", "", -1},
      {"scene://league2_result", "", -1},
      {"scene://login_bonus_v5", "", -1},
      {"scene://scout_lune", "", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    SceneManager::GetInstance()->_scout_init_id = -1;
    Fade().setSceneNext("");
    Fade().LoadLevel_FromAppLocalURL(c.link);
    EXPECT_EQ(Fade().getSceneNext(), c.next);
    EXPECT_EQ(SceneManager::GetInstance()->_scout_init_id, c.scout_id);
  }
}

TEST_F(FadeManagerTest, TheCoverLivesOnTheSystemObjectAndGoesWithTheReset) {
  FadeManager& fm = Fade();
  engine::SceneObject* sys = fm.gameObject();
  EXPECT_EQ(sys->name(), "sys:FadeManager");
  EXPECT_TRUE(sys->dontDestroyOnLoad());
  ASSERT_NE(sys->Find("BlackBack(Clone)"), nullptr);
  EXPECT_FALSE(sys->Find("BlackBack(Clone)")->activeSelf());
  EXPECT_EQ(h.engine().targetFrameRate(), 30);
  SingletonSceneBehaviour2Destroyer::RemoveAllInheritancedClass();
  EXPECT_EQ(FadeManager::InstanceIfAny(), nullptr);
  h.Step();
  EXPECT_NE(FadeManager::GetInstance()->gameObject(), nullptr);
}

}  // namespace
