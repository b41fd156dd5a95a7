// The current cut-in's deferred release and pause, and the HUD decisions around cut-ins.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/common/KstRandom.h"
#include "match/scene/cutin/LeagueCutInStage.h"
#include "match/scene/cutin/LeagueHudRules.h"

namespace LeagueGame2 {
namespace {

// Checks when the stage plays, clears and pauses cut-ins, and the small rules that decide what the
// HUD shows around them. CutInLog writes its plays and clears into a log shared by several
// cut-ins, so the order between them can be compared, and it keeps the last pause values it was
// given as plain flags. The HUD rules are plain functions, checked directly by their results and
// by the random draws they take.
class CutInLog : public LeagueCutIn {
 public:
  CutInLog(std::string name, std::vector<std::string>& log, bool own_pause = false)
      : _name(std::move(name)), _log(log), _own_pause(own_pause) {}
  void Play() override { _log.push_back("play " + _name); }
  void SetPause(bool pause) override { paused = pause; }
  void SetAnimPause(bool pause) override { anim_paused = pause; }
  bool IsAnimPauseOwn() const override { return _own_pause; }
  void Clear() override { _log.push_back("clear " + _name); }

  bool paused = false;
  bool anim_paused = false;

 private:
  std::string _name;
  std::vector<std::string>& _log;
  bool _own_pause;
};

TEST(CutInStage, ReplacedCutInsAreReleasedNextFrameInOrder) {
  // Declared before the stage because the cut-ins hold a reference to it and the stage may keep
  // them until it is destroyed.
  std::vector<std::string> log;
  LeagueCutInStage stage;
  stage.PlayDemo(std::make_shared<CutInLog>("a", log));
  stage.PlayDemo(std::make_shared<CutInLog>("b", log));
  stage.PlayDemo(std::make_shared<CutInLog>("c", log));
  EXPECT_EQ(log, (std::vector<std::string>{"play a", "play b", "play c"}));
  // Playing b and then c left a and b waiting. This call clears both, oldest first, and leaves c
  // alone because it is still the current one.
  stage.DeleteDemo_funeral();
  EXPECT_EQ(log, (std::vector<std::string>{"play a", "play b", "play c", "clear a", "clear b"}));
  EXPECT_EQ(stage.GetWaitingReleaseCount(), 0u);
  stage.PlayInputDemo(std::make_shared<CutInLog>("d", log));  // clears c at once
  EXPECT_EQ(log.back(), "play d");
  EXPECT_EQ(log[log.size() - 2], "clear c");
}

TEST(CutInStage, PauseOutlivesCutInsAndRespectsTheirOwnAnimationPause) {
  std::vector<std::string> log;
  LeagueCutInStage stage;
  // No cut-in is playing yet, so the stage has to remember the pause and apply it to the next one
  // it plays.
  stage.PauseDemo(true);
  auto own = std::make_shared<CutInLog>("own", log, true);
  stage.PlayDemo(own);
  EXPECT_TRUE(own->paused);
  EXPECT_TRUE(own->anim_paused);
  stage.PauseDemo(false);
  EXPECT_FALSE(own->paused);
  EXPECT_TRUE(own->anim_paused);  // held by the cut-in itself
  auto plain = std::make_shared<CutInLog>("plain", log);
  stage.PlayDemo(plain);
  EXPECT_FALSE(plain->anim_paused);
}

TEST(HudRules, DemoDataDrawsOnlyForNamesWithEntries) {
  // Both generators start alike, and the reference repeats only the draws that are expected, so an
  // extra or a missing draw makes the seeds differ at the end.
  KstRandom rand(42), reference(42);
  EXPECT_FALSE(GetDemoData_randIndex(0, rand).has_value());
  EXPECT_EQ(GetDemoData_randIndex(1, rand), 0);
  // A single entry still costs one draw although the index can only be 0. With no entries there is
  // no draw to repeat.
  reference.GetRandVal(0, 1);
  EXPECT_EQ(GetDemoData_randIndex(5, rand), reference.GetRandVal(0, 5));
  EXPECT_EQ(rand.GetRandSeed(), reference.GetRandSeed());
}

TEST(HudRules, HudModesGaugesMasksAndMirroring) {
  const auto skill = SetUIMode_formDemoType(DEMO_TYPE::SKILL, false);
  ASSERT_TRUE(skill);
  EXPECT_TRUE(skill->skill_ui);
  EXPECT_FALSE(skill->main_ui);
  EXPECT_TRUE(SetUIMode_formDemoType(DEMO_TYPE::BATTLE, false)->reset_battle);
  EXPECT_TRUE(SetUIMode_formDemoType(DEMO_TYPE::NORMAL, false)->main_ui);
  EXPECT_FALSE(SetUIMode_formDemoType(DEMO_TYPE::PK, false).has_value());
  const auto in_pk = SetUIMode_formDemoType(DEMO_TYPE::SKILL, true);
  ASSERT_TRUE(in_pk);
  // During a shoot-out there is a result with all three parts off, which differs from the empty
  // result for PK above.
  EXPECT_FALSE(in_pk->main_ui || in_pk->battle_ui || in_pk->skill_ui);

  EXPECT_EQ(GetCharaGaugeDemoIndex(1.0f), 0);
  EXPECT_EQ(GetCharaGaugeDemoIndex(0.0f), 0);
  // Only a negative value picks index 1; zero still belongs to index 0.
  EXPECT_EQ(GetCharaGaugeDemoIndex(-1.0f), 1);

  // A skill is masked while the gauge is below cost x 100: for cost 3 the limit is 300, so 299 is
  // masked and 300 is not.
  EXPECT_TRUE(IsSkillMasked(299, 3));
  EXPECT_FALSE(IsSkillMasked(300, 3));
  EXPECT_TRUE(IsSkillMasked(700, 50'000'000));  // cost x 100 beyond 32 bits
  EXPECT_FALSE(IsSkillMasked(0, -50'000'000));

  // Equal flags mirror the demo; false with true does not.
  EXPECT_TRUE(IsDemoRev(false, false));
  EXPECT_FALSE(IsDemoRev(false, true));
  EXPECT_TRUE(IsDemoRev(true, true));
}

}  // namespace
}  // namespace LeagueGame2
