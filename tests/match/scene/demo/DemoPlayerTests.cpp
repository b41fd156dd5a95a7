// The developer demo player on a seeded pitch with a stage that records what it is asked: the
// cut-in sounds held before anything else loads, the load, the record shown and its performers, a
// restart at the end or on a key, the moves by key with and without auto-next, the side swap, the
// skill cut-ins' loads and releases; and the scene playing a normal match whatever mode it is given
// outside developer builds.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "match/scene/LeaguePitch.h"
#include "match/scene/demo/DemoPlayerMode.h"
#include "match/scene/demo/DemoPlayerRoutine.h"
#include "match/scene/sound/LeagueAudio.h"
#include "match/scene/sound/LeagueSeRecords.h"
#include "match/scene/speed/LeagueGameSpeed.h"
#include "tests/match/scene/EventRunSupport.h"
#include "tests/match/scene/game/StartResponse.h"

namespace LeagueGame2 {
namespace {

class RecordingStage : public DemoPlayerStage {
 public:
  void SetupToolPanel(DemoToolKeys& k) override { keys = &k; }
  std::vector<DemoSeNode> GetDemoSeNodes() const override { return se_nodes; }
  bool StepLoad(Chara&, Chara&) override { return ++load_frames >= 3; }
  int32_t GetDemoRecordCount() const override { return static_cast<int32_t>(ids.size()); }
  DemoRecordIds GetDemoRecord(int32_t index) const override {
    DemoRecordIds r;
    r.demo_id = ids[static_cast<size_t>(index)];
    return r;
  }
  void SetInfoText(const std::string& text) override { info = text; }
  void LoadSkillAnim(const std::string& id) override { log.push_back("load " + id); }
  bool IsSkillAnimLoaded(const std::string&) const override { return skill_loaded; }
  void ReleaseSkillAnim(const std::string& id) override { log.push_back("release " + id); }
  std::pair<int32_t, int32_t> SetupDemo(const std::string& id, bool is_rev) override {
    log.push_back("setup " + id + (is_rev ? " rev" : ""));
    return counts;
  }
  void PlayDemo(const std::string&, const std::vector<Chara*>& h, const std::vector<Chara*>& a,
                Chara&, Chara&) override {
    home = h;
    away = a;
    ended = false;
  }
  bool IsDemoEnd() const override { return ended; }
  void ClearDemo() override { log.push_back("clear"); }
  void ReadKeys(DemoToolKeys& k) override {
    for (DemoToolKey key : pending) k.Record(key);
    pending.clear();
  }
  DemoToolKeys* keys = nullptr;
  std::vector<DemoSeNode> se_nodes;
  std::vector<std::string> ids = {"goal_01", "sp_shoot_12_a01", "pass_high_joint"};
  std::vector<std::string> log;
  std::vector<DemoToolKey> pending;
  std::vector<Chara*> home, away;
  std::pair<int32_t, int32_t> counts{2, 0};
  std::string info;
  int load_frames = 0;
  bool skill_loaded = true, ended = false;
};

class DemoPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(testing::SetupSeededPitch(pitch, 6), ""); }
  // Frames until the demo player has set up and played its next demo.
  void StepToPlay() {
    const size_t setups = Setups();
    for (int i = 0; i < 20 && Setups() == setups; ++i) routine.Step();
  }
  size_t Setups() const {
    size_t n = 0;
    for (const std::string& line : stage.log) n += line.rfind("setup", 0) == 0;
    return n;
  }
  void Key(DemoToolKey key) {
    stage.pending.push_back(key);
    StepToPlay();
  }
  LeaguePitch pitch{6};
  LeagueGameSpeed speed{false};
  LeagueAudio audio;
  LeagueSeRecords se_records{audio, false};
  RecordingStage stage;
  DemoPlayerRoutine routine{pitch, speed, se_records, stage};
};

TEST_F(DemoPlayerTest, EveryCutInSoundIsHeldBeforeTheOtherLoadsStart) {
  se_records.LoadSe("se_held", 2);
  stage.se_nodes = {
      {"goal_01", "se_1"},         {"goal_01", "se_held"}, {"sp_shoot_12_a01", "se_2"},
      {"sp_shoot_12_a01", "se_3"}, {"pass", "se_1"},       {"pass", "se_4"}};
  // Four new loads: a frame's wait after the second and the fourth, and the loads begin in the
  // frame the sound routine ends. Outside a developer build it holds nothing and ends after one.
  const int sound_frames = IsDeveloperBuild() ? 2 : 1;
  for (int i = 0; i < sound_frames; ++i) routine.Step();
  EXPECT_EQ(stage.load_frames, 0) << "no other load while the sounds load";
  routine.Step();
  EXPECT_EQ(stage.load_frames, 1);
  const std::vector<std::pair<const char*, int32_t>> expected_counts = {
      {"se_1", 2}, {"se_held", 3}, {"se_2", 1}, {"se_3", 1}, {"se_4", 1}};
  for (const auto& [name, count] : expected_counts) {
    SCOPED_TRACE(name);
    const SE_DATA* held = se_records.GetSeData(name);
    if (!IsDeveloperBuild()) {
      EXPECT_EQ(held ? held->_ref_cnt : 0, std::string(name) == "se_held" ? 2 : 0);
      continue;
    }
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->_ref_cnt, count) << "one more user per node, none of them a core sound";
    EXPECT_FALSE(se_records.IsCoreSeName(name));
  }
}

TEST_F(DemoPlayerTest, PlaysTheFirstRecordWithIndexTenDownwardsAndReplaysItAtItsEnd) {
  StepToPlay();
  EXPECT_EQ(stage.load_frames, 3) << "no demo before the loads are done";
  EXPECT_EQ(stage.info, "setup. No.0 goal_01");
  EXPECT_EQ(stage.home, (std::vector<Chara*>{pitch.GetPlayerAry()[10], pitch.GetPlayerAry()[9]}));
  EXPECT_TRUE(stage.away.empty());
  Chara* demo_home = pitch.GetPlayerAry()[10];
  EXPECT_EQ(demo_home->GetStamina(), demo_home->GetStaminaMax() - 100);
  stage.ended = true;
  StepToPlay();
  EXPECT_EQ(stage.info, "setup. No.0 goal_01") << "without auto-next an ended demo plays again";
  EXPECT_EQ(stage.log, (std::vector<std::string>{"setup goal_01", "clear", "setup goal_01"}));
}

TEST_F(DemoPlayerTest, KeysMoveWrapMirrorAndSwap) {
  StepToPlay();
  Key(DemoToolKey::LEFT);
  EXPECT_EQ(routine.GetState()._index, 2) << "left of the first is the last";
  Key(DemoToolKey::RIGHT);
  EXPECT_EQ(routine.GetState()._index, 0) << "right of the last is the first";
  Key(DemoToolKey::UP);
  EXPECT_EQ(stage.log.back(), "setup goal_01 rev");
  stage.counts = {1, 1};
  Key(DemoToolKey::SPACE);
  EXPECT_EQ(stage.home, std::vector<Chara*>{pitch.GetEnemyAry()[10]});
  EXPECT_EQ(stage.away, std::vector<Chara*>{pitch.GetPlayerAry()[10]});
  // Auto-next: turning it on moves one on at once, and a key then moves one more.
  Key(DemoToolKey::A);
  EXPECT_EQ(routine.GetState()._index, 1);
  Key(DemoToolKey::RIGHT);
  EXPECT_EQ(routine.GetState()._index, 0) << "1 + 1 + 1 wraps past the last";
  // A tool button records the same keys between frames.
  stage.keys->Record(DemoToolKey::A);
  StepToPlay();
  EXPECT_EQ(routine.GetState()._index, 0) << "auto-next off replays the record";
}

TEST_F(DemoPlayerTest, ASkillCutInWaitsForItsAnimationsAndReleasesThemAfterwards) {
  StepToPlay();
  stage.skill_loaded = false;
  stage.pending.push_back(DemoToolKey::RIGHT);
  for (int i = 0; i < 10; ++i) routine.Step();
  EXPECT_EQ(Setups(), 1u) << "the skill demo waits for its load";
  EXPECT_EQ(stage.log.back(), "load sp_shoot_12_a01");
  stage.skill_loaded = true;
  StepToPlay();
  EXPECT_EQ(stage.log.back(), "setup sp_shoot_12_a01");
  Key(DemoToolKey::RIGHT);
  EXPECT_EQ(stage.log,
            (std::vector<std::string>{"setup goal_01", "clear", "load sp_shoot_12_a01",
                                      "setup sp_shoot_12_a01", "clear", "release sp_shoot_12_a01",
                                      "setup pass_high_joint"}));
}

TEST(DemoPlayerMode, OnlyADeveloperBuildKeepsTheConfiguredModeElseTheMatchPlays) {
  const DEMO_PLAYER_MODE mode = ResolveDemoPlayerMode(DEMO_PLAYER_MODE::FATE_PLAYER);
  EXPECT_EQ(mode, IsDeveloperBuild() ? DEMO_PLAYER_MODE::FATE_PLAYER : DEMO_PLAYER_MODE::NONE);
  if (IsDeveloperBuild()) GTEST_SKIP() << "the scene case is for the builds users get";
  testing::RecordedGame g(3);
  RecordingStage stage;
  int fate_starts = 0;
  g.game.SetDemoPlayerMode(DEMO_PLAYER_MODE::DEMO_PLAYER, &stage, [&] { ++fate_starts; });
  EXPECT_EQ(g.game.GetDemoPlayerMode(), DEMO_PLAYER_MODE::NONE);
  g.game.SetDemoPlayerMode(DEMO_PLAYER_MODE::FATE_PLAYER, &stage, [&] { ++fate_starts; });
  ASSERT_TRUE(g.Start(testing::StartResponse(3)));
  g.PlayHalf();
  EXPECT_EQ(stage.load_frames, 0);
  EXPECT_EQ(fate_starts, 0);
  EXPECT_NE(g.game.GetHalfTimeSkipDlg(), nullptr) << "the first half was played to its end";
}

}  // namespace
}  // namespace LeagueGame2
