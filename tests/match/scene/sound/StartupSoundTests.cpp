// The match's start-up sound loads: the cut-ins' sound steps read from the command files, the
// scene's own sounds, the cut-in sound routine frame by frame, the skills' sound lists, and
// the release at the scene's end; through the scene manager too.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/skill/SkillDataActive.h"
#include "engine/io/Files.h"
#include "match/scene/demo/DemoPlayerMode.h"
#include "match/scene/sound/DemoSeNodes.h"
#include "match/scene/sound/LeagueAudio.h"
#include "match/scene/sound/LeagueSeRecords.h"
#include "match/scene/sound/LeagueStartupSe.h"
#include "net/cipher/TextUtil.h"
#include "tests/match/scene/game/StartResponse.h"
#include "tests/support/TempFolder.h"

namespace LeagueGame2 {
namespace {

// Every call of the audio service in order; its loads end when the test says so.
class LoggedAudio : public LeagueAudio {
 public:
  void LoadSe(const std::string& name) override { log.push_back("load " + name); }
  void UnloadSe(const std::string& name) override { log.push_back("unload " + name); }
  bool IsLoadingEnd() const override { return loading_done; }
  void StopSe(const std::string& name) override { log.push_back("stop " + name); }

  // The log since the last call.
  std::vector<std::string> Take() {
    std::vector<std::string> out(log.begin() + static_cast<std::ptrdiff_t>(taken), log.end());
    taken = log.size();
    return out;
  }

  std::vector<std::string> log;
  size_t taken = 0;
  bool loading_done = true;
};

using Lines = std::vector<std::string>;

Dict Step(const std::string& demo_id, int32_t cmd_type, const std::string& data_name) {
  return Dict{{"demo_id", demo_id}, {"cmd_type", cmd_type}, {"data_name", data_name}};
}

LocalTable File(std::initializer_list<Dict> entries) {
  return LocalTable{charatest::Table(entries), ""};
}

TEST(StartupSound, SoundStepsFollowTheCutInStoresOrderAndItsRefusals) {
  Dict bad_frame = Step("goal", 5, "se_bad");
  bad_frame.Set("frame", "soon");
  Dict no_id{{"cmd_type", 5}, {"data_name", "se_orphan"}};
  const std::vector<LocalTable> files = {
      // A commentary step makes the "kick" timeline first; its sounds still come first.
      File({Step("kick", 1, ""), Step("goal", 5, "se_g1"), Step("kick", 5, "se_k1"), bad_frame,
            no_id, Step("goal", 5, ""), Step("goal", 4, "voice")}),
      LocalTable{},  // a missing file adds nothing
      File({Step("goal", 5, "se_g2"), Step("sp_shoot_0015_00", 5, "se_sp"),
            Step("kick", 5, "se_k2")}),
  };
  const DemoSeNodeRead read = GetDemoSeNodes(files);
  const std::vector<std::pair<std::string, std::string>> expected = {{"kick", "se_k1"},
                                                                     {"kick", "se_k2"},
                                                                     {"goal", "se_g1"},
                                                                     {"goal", "se_g2"},
                                                                     {"sp_shoot_0015_00", "se_sp"}};
  ASSERT_EQ(read.nodes.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(read.nodes[i].demo_id, expected[i].first) << i;
    EXPECT_EQ(read.nodes[i].se_name, expected[i].second) << i;
  }
  EXPECT_EQ(read.skipped, 2) << "the unreadable frame and the empty sound name";
}

// The routine frame by frame: what the audio service was asked in each frame.
struct FrameCase {
  const char* name;
  bool light_sound_mode;
  DEMO_PLAYER_MODE mode;
  std::vector<Lines> frames;
};

TEST(StartupSound, TheSceneSoundsFirstThenTheCutInsWithAFrameAfterEverySecondNewLoad) {
  const std::vector<DemoSeNode> nodes = {{"goal", "se_a"},
                                         {"goal", "se_5046"},
                                         {"shoot", "se_b"},
                                         {"sp_shoot_0015_00", "se_sp"},
                                         {"sp_shoot_0015_00", "se_a"},
                                         {"shoot", "se_c"},
                                         {"kick", "se_d"}};
  const Lines scene_sounds = {"load se_0004", "load se_0008", "load se_5046", "load se_5047"};
  const bool dev = IsDeveloperBuild();
  const std::vector<FrameCase> cases = {
      // Three new loads (the held ones are only counted): a frame after the second, then the
      // closing frame.
      {"normal", false, DEMO_PLAYER_MODE::NONE, {{"load se_b", "load se_c"}, {"load se_d"}, {}}},
      // Light sound: the two button sounds only, and no frame waits for a load.
      {"light sound", true, DEMO_PLAYER_MODE::NONE, {{}, {}}},
      // The developer players hold skill sounds too, with no closing frame.
      {"demo player", false, DEMO_PLAYER_MODE::DEMO_PLAYER,
       dev ? std::vector<Lines>{{"load se_b", "load se_sp"}, {"load se_c", "load se_d"}, {}}
           : std::vector<Lines>{{"load se_b", "load se_c"}, {"load se_d"}, {}}},
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.name);
    LoggedAudio audio;
    LeagueSeRecords records(audio, c.light_sound_mode);
    // Held three times before: the ordinary cut-in forces its count to 1.
    for (int i = 0; i < 3; ++i) records.LoadSe("se_a", -1);
    audio.Take();
    audio.loading_done = false;
    auto startup = std::make_unique<LeagueStartupSe>(audio, records, nodes, c.mode);
    const Lines button_sounds = {"load se_0004", "load se_0008"};
    EXPECT_EQ(audio.Take(), c.light_sound_mode ? button_sounds : scene_sounds);
    // The cut-ins wait for the audio service's loads.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(startup->Step());
    EXPECT_TRUE(audio.Take().empty());
    audio.loading_done = true;
    for (size_t f = 0; f < c.frames.size(); ++f) {
      const bool ended = startup->Step();
      EXPECT_EQ(ended, f + 1 == c.frames.size()) << "frame " << f;
      EXPECT_EQ(audio.Take(), c.frames[f]) << "frame " << f;
    }
    EXPECT_TRUE(startup->Step());
    if (c.light_sound_mode) {
      EXPECT_TRUE(records.GetSeDataList().empty());
    } else if (c.mode == DEMO_PLAYER_MODE::DEMO_PLAYER && dev) {
      EXPECT_EQ(records.GetSeData("se_a")->_ref_cnt, 5);  // one more user per step
      EXPECT_FALSE(records.IsCoreSeName("se_a"));
    } else {
      EXPECT_EQ(records.GetSeData("se_a")->_ref_cnt, 1);
      EXPECT_EQ(records.GetSeData("se_5046")->_ref_cnt, 1);
      EXPECT_TRUE(records.IsCoreSeName("se_d"));
      EXPECT_EQ(records.GetSeData("se_sp"), nullptr) << "skill sounds wait for their skill";
    }
    // The scene's end: the button sounds go first, then everything held.
    const size_t held = records.GetSeDataList().size();
    startup.reset();
    const Lines released = audio.Take();
    ASSERT_EQ(released.size(), 2 + 2 * held);
    EXPECT_EQ(released[0], "unload se_0008");
    EXPECT_EQ(released[1], "unload se_0004");
    EXPECT_TRUE(records.GetSeDataList().empty());
  }
}

TEST(StartupSound, ASkillLoadsTheSoundsListedUnderItsEffectResourceId) {
  LoggedAudio audio;
  LeagueSeRecords records(audio, false);
  const std::vector<DemoSeNode> nodes = {{"goal", "se_core"},
                                         {"sp_shoot_0015_00", "se_core"},
                                         {"sp_shoot_0015_00", "se_sp1"},
                                         {"sp_shoot_0015_01", "se_sp2"},
                                         {"sp_pass_0003_00", "se_other"}};
  LeagueStartupSe startup(audio, records, nodes, DEMO_PLAYER_MODE::NONE);
  for (int i = 0; i < 10 && !startup.Step(); ++i) {
  }
  SkillDataActive shoot;
  shoot._skill_type = static_cast<int32_t>(SkillDataActive::SKILL_TYPE::SHOOT);
  shoot._effect_id = 15;
  audio.Take();
  // The key the skill passes when its cut-in resources load is the one the routine listed.
  records.LoadSe_Skill(shoot.GetEffectResID());
  EXPECT_EQ(audio.Take(), (Lines{"load se_sp1", "load se_sp2"}));
  records.UnloadSe_Skill(shoot.GetEffectResID());
  EXPECT_EQ(audio.Take(), (Lines{"unload se_sp1", "unload se_sp2"}));
  EXPECT_NE(records.GetSeData("se_core"), nullptr) << "a core sound stays with the match";
}

class StartupSoundGameTest : public charatest::CharaMasterFixture {
 protected:
  void SetUp() override {
    CharaMasterFixture::SetUp();
    LeagueAudio::Install(audio);
  }
  void TearDown() override {
    LeagueAudio::Install(nullptr);
    CharaMasterFixture::TearDown();
  }
  std::shared_ptr<LoggedAudio> audio = std::make_shared<LoggedAudio>();
  testsupport::TempFolder folder;
};

TEST_F(StartupSoundGameTest, NoFrameOfTheMatchIsPlayedBeforeTheCutInSoundsAreHeld) {
  constexpr const char* PASSWORD = "match-files";
  ASSERT_TRUE(engine::Files::MakeDirs(folder / "league_dat"));
  ASSERT_TRUE(TextUtil::SaveTextFile_Cryptography(
      folder / "league_dat/league_cmd_data_2.dat",
      R"({"0":{"demo_id":"goal","cmd_type":"5","data_name":"se_g1"},)"
      R"("1":{"demo_id":"goal","cmd_type":"5","data_name":"se_g2"},)"
      R"("2":{"demo_id":"sp_shoot_0015_00","cmd_type":"5","data_name":"se_sp"},)"
      R"("3":{"demo_id":"kick","cmd_type":"5","data_name":"se_k1"}})",
      PASSWORD));
  audio->loading_done = false;
  auto g = std::make_unique<testing::RecordedGame>(1);
  g->game.SetLocalFiles(folder.path(), PASSWORD);
  ASSERT_TRUE(g->Start(testing::StartResponse(3)));
  EXPECT_EQ(audio->Take(), (Lines{"load se_0004", "load se_0008", "load se_5046", "load se_5047"}));
  for (int i = 0; i < 5; ++i) g->game.Step();
  EXPECT_TRUE(g->posted.empty()) << "the match waits for the audio service";
  audio->loading_done = true;
  // A frame after the second new load, then the closing frame.
  const std::vector<Lines> frames = {{"load se_g1", "load se_g2"}, {"load se_k1"}};
  for (size_t f = 0; f < frames.size(); ++f) {
    g->game.Step();
    EXPECT_EQ(audio->Take(), frames[f]) << "frame " << f;
    EXPECT_TRUE(g->posted.empty()) << "frame " << f;
  }
  // The routine has ended: the match goes on to its first turn's save.
  for (int i = 0; i < 100 && g->posted.empty(); ++i) g->game.Step();
  EXPECT_FALSE(g->posted.empty());
  EXPECT_TRUE(audio->Take().empty()) << "nothing more loads";
  g.reset();
  const Lines released = audio->Take();
  ASSERT_GE(released.size(), 2u);
  EXPECT_EQ(released[0], "unload se_0008");
  EXPECT_EQ(released[1], "unload se_0004");
  EXPECT_NE(std::find(released.begin(), released.end(), "unload se_k1"), released.end());
}

}  // namespace
}  // namespace LeagueGame2
