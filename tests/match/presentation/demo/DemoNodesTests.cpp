// What each cut-in step kind does when it fires.
#include <gtest/gtest.h>

#include "DemoFixture.h"
#include "data/skill/SkillDataActive.h"
#include "match/presentation/demo/DemoNodes.h"

namespace demotest {
namespace {

// An empty own text makes a comment that the fate step treats as invalid, which one of the tests
// below relies on.
LeagueCommentEvtDataM Comment(std::string demo_id, std::string my, std::string target) {
  LeagueCommentEvtDataM comment;
  comment._demo_id = std::move(demo_id);
  comment._my_comment = std::move(my);
  comment._target_comment = std::move(target);
  return comment;
}

// Aoi is a user's player with a shoot of 80, the number behind the expected points, and Beni is an
// opponent. The stage starts with empty sides, so each test puts in the players it needs.
class DemoNodesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The link runs both ways: steps reach the manager through the league, and the manager is
    // started with that league. The fate step needs it to find the timeline it inserts.
    league.mgr = &mgr;
    mgr.Startup(&league);
  }
  // Builds one step from its entry and fires it on the stage.
  void Fire(const Value& entry, DemoStage* on = nullptr) {
    ReadStatus status;
    const Dict& row = entry.AsDict();
    // An entry must have a numeric cmd_type, since std::stoi throws on other text.
    auto node = CreateDemoNode(std::stoi(row["cmd_type"].ToText()));
    // A failed ASSERT leaves only this helper, not the test that called it, so later checks in the
    // test still run.
    ASSERT_NE(node, nullptr);
    node->SetMetaData(row, status);
    ASSERT_TRUE(status.ok()) << status.error();
    node->Exe(league, on ? on : &stage);
    // A step counts as fired even when its rules made it do nothing, so this holds for the silent
    // cases too.
    EXPECT_TRUE(node->IsExe());
  }
  DemoDataMgr mgr;
  FakeDemoLeague league;
  FakeStage stage{league};
  std::unique_ptr<Chara> a = NamedChara("Aoi", false, 3001, 80);
  std::unique_ptr<Chara> b = NamedChara("Beni", true, 3002);
};

TEST_F(DemoNodesTest, CommentaryPutsNamesInAndVoicesTheCommentator) {
  // With one player on each side, #PLAYER_0# and #ENEMY_0# have a name to take, while #PLAYER_1#
  // has none and must stay in the text as written.
  stage.side1 = {a.get()};
  stage.side2 = {b.get()};
  Fire(Entry({{"cmd_type", "1"},
              {"target", "1"},
              {"anim_no", "3"},
              {"time", "40"},
              {"msg", "#PLAYER_0# vs #ENEMY_0#, #PLAYER_1# for #NAME#"}}));
  // Type 1 speaks instead of showing text: target 1 gives speaker 901 and anim_no is used as the
  // voice number, 7.
  Fire(Entry({{"cmd_type", "1"}, {"cmt_cmd_type", "1"}, {"target", "1"}, {"anim_no", "7"}}));
  // An unknown type adds no line, so the expected list ends with the voice.
  Fire(Entry({{"cmd_type", "1"}, {"cmt_cmd_type", "5"}}));
  EXPECT_EQ(league.calls, (std::vector<std::string>{"cmt 1 Aoi vs Beni, #PLAYER_1# for Owner 3 40",
                                                    "voice 901 7 league_voice_comment 1 0"}));
}

TEST_F(DemoNodesTest, DisplaySteps) {
  // Each pair goes to kind 2 and then to kind 3, so the first lines alternate: 1 with 1 gives
  // "battle on", "skill on", and 1 with 0 gives "battle off", "skill off". The remaining lines
  // come from the last two pairs.
  for (const auto& [type, param] : std::vector<std::pair<std::string, std::string>>{
           {"1", "1"}, {"1", "0"}, {"0", "0"}, {"4", "1"}}) {
    Fire(Entry({{"cmd_type", "2"}, {"type", type}, {"param_val", param}}));
    Fire(Entry({{"cmd_type", "3"}, {"type", type}, {"param_val", param}}));
  }
  EXPECT_EQ(league.calls,
            (std::vector<std::string>{"battle on", "skill on", "battle off", "skill off",
                                      "damage 0", "damage 1", "use skill", "sp gauge"}));
}

TEST_F(DemoNodesTest, VoiceRules) {
  stage.side1 = {a.get()};
  // The null entry lets index 1 of the second side be in range and still empty.
  stage.side2 = {b.get(), nullptr};
  // The order is the reverse of the sides, so a wrong source would show: fate index 1 is Aoi,
  // while the first side has no index 1 at all.
  stage.fate = {b.get(), a.get()};
  // The field who matters only when plays is true.
  struct Case {
    std::string player_type, index, ctrl, resource;
    bool plays;
    std::string who;
  };
  const std::vector<Case> cases = {
      {"0", "0", "0", "1", true, "3001"},  // plain play
      {"0", "0", "1", "1", true, "3001"},  // user's player, user-only voice
      {"1", "0", "1", "1", false, ""},     // opponent, user-only voice
      {"1", "0", "2", "1", true, "3002"},  // opponent, opponent-only voice
      {"0", "0", "2", "1", false, ""},     // user's player, opponent-only voice
      {"0", "1", "3", "1", true, "3001"},  // fate array replaces the side
      {"0", "2", "0", "1", false, ""},     // index past a one-player side
      {"1", "1", "0", "1", false, ""},     // empty entry
      {"0", "-1", "0", "1", false, ""},    // negative index
      {"0", "0", "0", "2", false, ""},     // not a league voice
      {"0", "0", "9", "1", false, ""},     // unknown control
  };
  for (const Case& c : cases) {
    league.calls.clear();
    Fire(Entry({{"cmd_type", "4"},
                {"player_type", c.player_type},
                {"player_index", c.index},
                {"play_ctrl", c.ctrl},
                {"resource_type", c.resource},
                {"data_no", "12"}}));
    // The prefix stops before the costume, so the costume is left unchecked. The 1 before it is
    // the overwrite flag.
    const std::string expected = c.plays ? "voice " + c.who + " 12 league_voice 1 " : "";
    if (c.plays) {
      // The size is asserted first because the next line reads the first call.
      ASSERT_EQ(league.calls.size(), 1u) << c.ctrl << " " << c.index;
      EXPECT_EQ(league.calls[0].substr(0, expected.size()), expected);
    } else {
      EXPECT_TRUE(league.calls.empty()) << c.player_type << c.index << c.ctrl << c.resource;
    }
  }
  league.calls.clear();
  // The missing keys fall back to the first user's player and voice number 0, and a given
  // snd_group replaces league_voice. The 19 characters compared again stop before the costume.
  Fire(Entry({{"cmd_type", "4"}, {"resource_type", "1"}, {"snd_group", "cutin"}}));
  EXPECT_EQ(league.calls[0].substr(0, 19), "voice 3001 0 cutin ");
}

TEST_F(DemoNodesTest, SoundEffectsPlayLoopAndStop) {
  // Action 1 loops, 0 plays once and 2 stops by name. Without snd_group the sound goes to
  // league_se.
  Fire(Entry({{"cmd_type", "5"}, {"snd_act_type", "1"}, {"data_name", "se_wind"}}));
  Fire(Entry(
      {{"cmd_type", "5"}, {"snd_act_type", "0"}, {"data_name", "se_hit"}, {"snd_group", "cut"}}));
  Fire(Entry({{"cmd_type", "5"}, {"snd_act_type", "2"}, {"data_name", "se_wind"}}));
  // The resource value alone silences this one: an entry with neither this key nor snd_act_type
  // plays once.
  Fire(Entry({{"cmd_type", "5"}, {"resurce_type", "1"}, {"data_name", "se_x"}}));
  // An action outside 0 to 2 is ignored.
  Fire(Entry({{"cmd_type", "5"}, {"snd_act_type", "3"}, {"data_name", "se_y"}}));
  EXPECT_EQ(league.calls, (std::vector<std::string>{"se se_wind league_se loop", "se se_hit cut",
                                                    "stop se_wind"}));
}

TEST_F(DemoNodesTest, FateStartWithoutTwoPlayersClosesAsEnd) {
  // A valid comment is ready, so the early close can only come from the missing player. The log
  // shows that the comment is not even asked for.
  league.comment = Comment("fate_1", "hi", "yo");
  stage.fate = {a.get()};
  Fire(Entry({{"cmd_type", "6"}, {"fate_cmd_type", "0"}}));
  // A null second entry counts as missing, just like a list that is too short.
  stage.fate = {a.get(), nullptr};
  Fire(Entry({{"cmd_type", "6"}, {"fate_cmd_type", "0"}}));
  EXPECT_EQ(league.calls, (std::vector<std::string>{"pause", "resume", "hide comment", "pause",
                                                    "resume", "hide comment"}));
}

TEST_F(DemoNodesTest, FateStartInsertsTheCommentTimelineFromItsFrame) {
  // The step looks for a timeline under the comment's own demo id, so that id has to be known to
  // the manager beforehand.
  mgr.SetMetaData_from_CommandData(File({Entry(
      {{"demo_id", "fate_1"}, {"cmd_type", "6"}, {"fate_cmd_type", "1"}, {"frame", "20"}})}));
  stage.fate = {a.get(), b.get()};
  league.comment = Comment("fate_1", "hi", "yo");
  Fire(
      Entry({{"cmd_type", "6"}, {"fate_cmd_type", "0"}, {"frame", "15"}, {"chara_act_type", "4"}}));
  // The offset is the step's own frame negated, 15 to -15, not the 20 of the inserted entry. No
  // "resume" follows, so the animations stay paused after the insert.
  EXPECT_EQ(league.calls, (std::vector<std::string>{"pause", "comment? 4", "insert fate_1 -15",
                                                    "comment Aoi>Beni hi/yo"}));

  // No comment for the pair: the animations go on at once.
  league.calls.clear();
  league.comment.reset();
  Fire(Entry({{"cmd_type", "6"}, {"fate_cmd_type", "0"}}));
  EXPECT_EQ(league.calls,
            (std::vector<std::string>{"pause", "comment? 0", "resume", "hide comment"}));
  // An invalid comment still inserts its timeline but shows no exchange.
  league.calls.clear();
  // The own text is empty, which makes the comment invalid. The entry has no frame, so the offset
  // is 0, and the animations resume at once because no exchange is shown.
  league.comment = Comment("fate_1", "", "yo");
  Fire(Entry({{"cmd_type", "6"}, {"fate_cmd_type", "0"}}));
  EXPECT_EQ(league.calls, (std::vector<std::string>{"pause", "comment? 0", "insert fate_1 0",
                                                    "resume", "hide comment"}));
}

// The value is in thousandths: "1250" scales by 1.25. The status check is an EXPECT because a
// gtest ASSERT cannot be used in a function that returns a value.
std::shared_ptr<SkillData> SkillWithValue(const std::string& val) {
  Dict row;
  row.Set("skill_id", "1");
  row.Set("skill_category", "0");
  row.Set("skill_type", "2");
  row.Set("val", val);
  row.Set("cost", "1");
  row.Set("stamina_cost", "1");
  ReadStatus status;
  auto skill = SkillData::CreateSkillData(&row, status);
  EXPECT_TRUE(status.ok()) << status.error();
  return skill;
}

TEST_F(DemoNodesTest, ActionPointsForTheUsersSide) {
  auto skill = SkillWithValue("1250");
  a->SetSkillList({skill});
  stage.side1 = {a.get()};
  stage.side2 = {b.get()};
  // This pointer belongs to the skill, so skill has to stay alive while the stage uses it.
  stage.skill = skill->ActiveData();
  // Fires one step on a fresh log and returns a copy, so each expectation sees only its own lines.
  auto points = [&](std::string param, std::string sampling, std::string condition) {
    league.calls.clear();
    Fire(Entry({{"cmd_type", "7"},
                {"param_type", std::move(param)},
                {"sampling_type", std::move(sampling)},
                {"sampling_index", "0"},
                {"sampling_condition_type", std::move(condition)},
                {"base_point", "10"},
                {"rate_val", "1.5"}}));
    return league.calls;
  };
  // Shoot 80 * 1.25 is 100, plus base 10 gives 110 for the player. The side then gets 110 * 1.5 =
  // 165.
  EXPECT_EQ(points("4", "0", "0"),
            (std::vector<std::string>{"combo Aoi 1", "earned Aoi 110", "side 165 combo"}));
  // Type 0 takes the shoot without the skill: 80 + 10 = 90, and 90 * 1.5 = 135.
  EXPECT_EQ(points("0", "0", "0"),
            (std::vector<std::string>{"combo Aoi 1", "earned Aoi 90", "side 135 combo"}));
  // Type 8 adds no shoot value, which leaves the base of 10 and 10 * 1.5 = 15 for the side.
  EXPECT_EQ(points("8", "0", "0"),
            (std::vector<std::string>{"combo Aoi 1", "earned Aoi 10", "side 15 combo"}));
  EXPECT_TRUE(points("0", "0", "1").empty());  // condition ENEMY never awards
  EXPECT_TRUE(points("0", "1", "0").empty());  // an opponent's player awards nothing
  // Without the demo's skill the player's first active skill gives the scale.
  stage.skill = nullptr;
  // Index 1 is the "earned" line, since "combo" comes before it.
  EXPECT_EQ(points("4", "0", "0")[1], "earned Aoi 110");
  // Without active skills the scale is 1.
  a->SetSkillList({});
  EXPECT_EQ(points("4", "0", "0")[1], "earned Aoi 90");
}

}  // namespace
}  // namespace demotest
