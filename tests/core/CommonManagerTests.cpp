/*
 * Checks three things around a scene's manager: how it reads the pieces of its scene parameters,
 * in which order the lighter base calls its hooks, and which music request goes out when a scene
 * begins. The parameter test needs no engine and uses a plain local object, while the other two
 * attach the component to an object in the fixture's world. The music test installs a recording
 * hook object first, then builds one scene per case and compares what was recorded.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/DisplayHooks.h"
#include "core/scene/CommonManager.h"
#include "engine/scene/World.h"
#include "tests/core/CoreTestSupport.h"

namespace {

using coretest::CoreTest;

TEST(CommonManagerParams, PiecesOfTheSceneAddress) {
  CommonManager mgr;
  EXPECT_EQ(mgr.GetParamAllStr(), "") << "no parameters";
  mgr.SetParamList({"1", "5", "x7", ""});
  struct Case {
    int index;
    int32_t null_val;
    int32_t expected;
  };
  // The list has four pieces, so index 4 is the first one past the end. A piece that is out of
  // range, empty or not a number gives back null_val.
  const Case ints[] = {
      {0, -1, 1},
      {1, -1, 5},
      {4, -1, -1},
      {2, -3, -3} /* not a number */,
      {3, 9, 9} /* empty */,
      {-1, 4, 4} /* negative index */,
  };
  for (const Case& c : ints)
    EXPECT_EQ(mgr.GetParamInt(c.index, c.null_val), c.expected) << "index " << c.index;
  EXPECT_EQ(mgr.GetParamNum(), 4);
  EXPECT_EQ(mgr.GetParam(0), "1");
  EXPECT_EQ(mgr.GetParam(9), "") << "null null_val reads as empty";
  EXPECT_EQ(mgr.GetParam(9, "none"), "none");
  // A '%' goes before each piece, so the empty fourth piece still shows up as the last '%'.
  EXPECT_EQ(mgr.GetParamAllStr(), "%1%5%x7%");
  // A second call replaces the old pieces instead of adding to them.
  mgr.SetParamList({"1", "5"});
  EXPECT_EQ(mgr.GetParamAllStr(), "%1%5");
}

TEST_F(CoreTest, LighterBaseRunsItsHooksInOrder) {
  struct Sub : CommonManagerSub {
    void AwakeBefore() override { steps.push_back("AwakeBefore"); }
    void AwakeAfter() override { steps.push_back("AwakeAfter"); }
    void StartBefore() override { steps.push_back("StartBefore"); }
    void StartAfter() override { steps.push_back("StartAfter"); }
    void UpdateBefore() override { steps.push_back("UpdateBefore"); }
    void UpdateAfter() override { steps.push_back("UpdateAfter"); }
    std::vector<std::string> steps;
  };
  Sub* sub = engine::CreateObject("S")->AddComponent<Sub>();
  // One step is enough for the start pair and the first update pair.
  h.Step();
  EXPECT_EQ(sub->steps, (std::vector<std::string>{"AwakeBefore", "AwakeAfter", "StartBefore",
                                                  "StartAfter", "UpdateBefore", "UpdateAfter"}));
}

// A scene-music table with one named entry and one entry that holds no name.
class MusicHooks : public GameLib::DisplayHooks {
 public:
  bool IsBGMName(const std::string& scene) const override {
    return scene == "with_music" || scene == "silent";
  }
  // "silent" passes IsBGMName but gets no name here, which keeps an entry without a name apart
  // from no entry.
  std::optional<std::string> GetBGMName(const std::string& scene) const override {
    if (scene == "with_music") return "bgm_home";
    return std::nullopt;
  }
  void PlayBgm(const std::string& name, float fade, bool loop) override {
    // std::to_string(0.5f) gives "0.500000", and the first three characters keep "0.5".
    calls.push_back("PlayBgm(" + name + "," + std::to_string(fade).substr(0, 3) + "," +
                    (loop ? "loop" : "once") + ")");
  }
  void StopBgm(float fade) override {
    calls.push_back("StopBgm(" + std::to_string(fade).substr(0, 3) + ")");
  }
  bool IsLoadingBgm() const override { return loading; }
  std::vector<std::string> calls;
  bool loading = true;
};

// The scene's music setting against the scene-music table.
TEST_F(CoreTest, SceneMusicByItsSetting) {
  auto hooks = std::make_shared<MusicHooks>();
  GameLib::DisplayHooks::Install(hooks);
  struct Case {
    const char* scene;
    // "default" asks the table by scene name, null stops the music, an empty text makes no call,
    // and other text is the name to play.
    std::optional<std::string> play_bgm;
    std::vector<std::string> expected;
    // Loading stays true throughout, so true here means the manager does not wait for music. The
    // empty setting makes no call either, yet still waits.
    bool begin_ok_while_loading;
  };
  const Case cases[] = {
      {"no_music", "default", {}, true} /* no entry: the music goes on */,
      {"with_music", "default", {"PlayBgm(bgm_home,0.5,loop)"}, false},
      {"silent", "default", {"StopBgm(0.5)"}, false} /* an entry without a name */,
      {"no_music", std::nullopt, {"StopBgm(0.5)"}, false},
      {"no_music", "", {}, false},
      {"no_music", "bgm_x", {"PlayBgm(bgm_x,0.5,loop)"}, false},
  };
  for (const Case& c : cases) {
    CommonManager* mgr = nullptr;
    h.MakeScene(c.scene, [&] { mgr = engine::CreateObject("M")->AddComponent<CommonManager>(); });
    mgr->_play_bgm = c.play_bgm;
    // Drops whatever was recorded while the scene was built, so only StartAudioBeginScene is
    // compared.
    hooks->calls.clear();
    mgr->StartAudioBeginScene();
    EXPECT_EQ(hooks->calls, c.expected) << c.scene << " " << c.play_bgm.value_or("(null)");
    EXPECT_EQ(mgr->IsEndAudioBeginOK(), c.begin_ok_while_loading)
        << c.scene << " " << c.play_bgm.value_or("(null)");
  }
}

}  // namespace
