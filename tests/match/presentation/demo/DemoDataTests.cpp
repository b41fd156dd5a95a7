// The cut-in demo lists and command timelines: reading, variants and firing steps.
#include <gtest/gtest.h>

#include "DemoFixture.h"
#include "match/presentation/demo/DemoNodes.h"

namespace demotest {
namespace {

// A record with just these three keys is complete enough to be loaded.
Value Record(std::string type, std::string name, std::string id) {
  return Entry(
      {{"demo_type", std::move(type)}, {"demo_name", std::move(name)}, {"demo_id", std::move(id)}});
}

TEST(DemoListTest, ReadsRecordsAndSkipsTheIncompleteOnes) {
  DemoDataMgr mgr;
  Dict full = Entry({{"demo_type", "2"},
                     {"demo_name", "dribble_win"},
                     {"demo_id", "d1"},
                     {"main_id", "m"},
                     {"bg_id", "b"},
                     {"text_id", "t"},
                     {"effect1_id", "e1"},
                     {"effect2_id", "e2"},
                     {"bg_loop", "1"}})
                  .AsDict();
  // Six entries go in and three are kept. A missing type, a negative one and one that is not a
  // number each drop their own record without stopping the rest.
  const Dict file = File({Value(full), Entry({{"demo_name", "x"}, {"demo_id", "no_type"}}),
                          Record("-1", "x", "negative"), Record("two", "x", "not_a_number"),
                          Record("7", "keeper_lose", "k1"), Record("0", "keeper_lose", "k2")});
  EXPECT_EQ(mgr.AddMetaData_from_InfoData(file), 3);

  ASSERT_EQ(mgr.GetAllDemoDataList().size(), 3u);
  const auto& d1 = *mgr.GetAllDemoDataList()[0];
  EXPECT_EQ(d1.demo_type, 2);
  EXPECT_EQ(d1.ToString(), "d1");
  // Every field was given a different text, so two keys read into each other's fields would change
  // the joined string.
  EXPECT_EQ(d1.main_id + d1.bg_id + d1.text_id + d1.effect1_id + d1.effect2_id, "mbte1e2");
  EXPECT_TRUE(d1.is_bg_loop);
  EXPECT_FALSE(d1.is_loop || d1.is_main_rev || d1.is_effect1_rev || d1.is_effect2_rev);
  // A type beyond the named kinds is kept as read; missing optional keys stay empty.
  const auto& k1 = *mgr.GetAllDemoDataList()[1];
  EXPECT_EQ(k1.demo_type, 7);
  EXPECT_TRUE(k1.main_id.empty());
  EXPECT_FALSE(k1.is_bg_loop);
}

// Records may share a name, which makes them variants. The plain lookup returns the first one
// loaded, while the random pick draws an index among them.
TEST(DemoListTest, VariantsOfANameAndTheSeededPick) {
  DemoDataMgr mgr;
  mgr.AddMetaData_from_InfoData(File({Record("0", "keeper_lose", "k1"), Record("0", "goal", "g1"),
                                      Record("0", "keeper_lose", "k2")}));
  FakeDemoLeague league;
  EXPECT_EQ(mgr.GetDemoData("keeper_lose")->demo_id, "k1");
  EXPECT_EQ(mgr.GetDemoData_formDemoId("k2")->name, "keeper_lose");
  EXPECT_EQ(mgr.GetDemoData("none"), nullptr);

  // The fake league hands out scripted draws, so index 1 picks the second keeper_lose record, k2,
  // and not the second record of the file.
  league.script = {1};
  EXPECT_EQ(GetDemoData_rand(mgr, league, "keeper_lose")->demo_id, "k2");
  // One record still takes a draw; an unknown name takes none.
  EXPECT_EQ(GetDemoData_rand(mgr, league, "goal")->demo_id, "g1");
  EXPECT_EQ(GetDemoData_rand(mgr, league, "none"), nullptr);
  // Each draw was asked for from 0 up to the number of variants: two for keeper_lose, then one for
  // goal.
  EXPECT_EQ(league.draws, (std::vector<std::pair<int32_t, int32_t>>{{0, 2}, {0, 1}}));
  // A draw outside the list picks nothing rather than reading past it.
  league.script = {5};
  EXPECT_EQ(GetDemoData_rand(mgr, league, "keeper_lose"), nullptr);
}

class TimelineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The two sides need each other: the manager gets the league for its draws, and the fake
    // league gets the manager.
    mgr.Startup(&league);
    league.mgr = &mgr;
  }
  // A sound step. The kind is fixed at 5, and the frame stays text, as in the files, so that
  // unreadable numbers can be tested too.
  static Value Se(std::string id, std::string frame, std::string name) {
    return Entry({{"demo_id", std::move(id)},
                  {"cmd_type", "5"},
                  {"frame", std::move(frame)},
                  {"data_name", std::move(name)}});
  }
  // A commentary step. It has no frame key and is due from frame 0 on.
  static Value Cmt(std::string id, std::string vary, std::string msg) {
    return Entry({{"demo_id", std::move(id)},
                  {"cmd_type", "1"},
                  {"vary_type", std::move(vary)},
                  {"msg", std::move(msg)}});
  }
  DemoCmdData& Timeline(const std::string& id) {
    DemoCmdData* data = mgr.GetDemoCommandData(id);
    EXPECT_NE(data, nullptr) << id;
    return *data;
  }
  DemoDataMgr mgr;
  FakeDemoLeague league;
};

// Timelines are keyed by demo_id, so a later file adds its steps to those already there. The first
// name given to a timeline is kept.
TEST_F(TimelineTest, EntriesOfOneIdJoinOneTimelineAcrossFiles) {
  Dict first = Se("sys_goal", "4", "a").AsDict();
  first.Set("demo_name", "goal demo");
  Dict later = Se("sys_goal", "2", "c").AsDict();
  later.Set("demo_name", "ignored");
  mgr.SetMetaData_from_CommandData(File({Value(first), Se("sys_goal", "1", "b")}));
  // Three of the five entries count: those with both an id and a kind, even if the kind is unknown
  // or the frame does not read. The entries lacking an id or a kind make no timeline.
  EXPECT_EQ(mgr.SetMetaData_from_CommandData(File(
                {Value(later), Entry({{"demo_id", "other"}, {"cmd_type", "9"}}),
                 Entry({{"cmd_type", "5"}}), Entry({{"demo_id", "x"}}), Se("bad", "soon", "d")})),
            3);

  const DemoCmdData& goal = Timeline("sys_goal");
  EXPECT_EQ(goal.GetDemoName(), "goal demo");
  // Steps stay in load order, 4, 1, 2, and are not sorted by frame.
  ASSERT_EQ(goal.GetNodeList().size(), 3u);
  EXPECT_EQ(goal.GetNodeList()[0]->GetFrame(), 4);
  EXPECT_EQ(goal.GetNodeList()[2]->GetFrame(), 2);
  EXPECT_EQ(goal.GetNodeList()[0]->GetDemoCmdData(), &goal);
  // An unknown kind still makes its timeline, with no step.
  EXPECT_TRUE(Timeline("other").GetNodeList().empty());
  EXPECT_EQ(mgr.GetDemoCommandData("x"), nullptr);
  // The timeline made for an entry whose numbers do not read holds no step.
  EXPECT_TRUE(Timeline("bad").GetNodeList().empty());
  // The three sound steps all belong to sys_goal, so the filter below, which leaves that timeline
  // out, finds none.
  EXPECT_EQ(mgr.GetCreateAllDemoNode_fromType(DEMO_CMD_TYPE::SE).size(), 3u);
  EXPECT_TRUE(
      mgr.GetCreateAllDemoNode_fromType_Fillter(
             DEMO_CMD_TYPE::SE, [](const DemoCmdData& d) { return d.GetDemoId() != "sys_goal"; })
          .empty());
}

// Update fires every step whose frame has been reached and that has not yet fired in this play.
// StartupDemo begins a new play.
TEST_F(TimelineTest, DueStepsFireOnceInLoadOrder) {
  mgr.SetMetaData_from_CommandData(File(
      {Se("t", "3", "late"), Se("t", "0", "first"), Se("t", "3", "tie"), Se("t", "9", "end")}));
  DemoCmdData& t = Timeline("t");
  t.StartupDemo();
  EXPECT_TRUE(league.draws.empty());  // no commentary, no draw
  // "first" was loaded second but is the only step due at frame 0.
  t.Update(0, league, nullptr);
  EXPECT_EQ(league.calls, (std::vector<std::string>{"se first league_se"}));
  // The player jumps from 0 to 5, past frame 3, and both steps waiting there still fire, in load
  // order. The call at 6 must not repeat them.
  t.Update(5, league, nullptr);
  t.Update(6, league, nullptr);
  EXPECT_EQ(league.calls, (std::vector<std::string>{"se first league_se", "se late league_se",
                                                    "se tie league_se"}));
  // Fires what is left whatever its frame, here the step at 9. After that neither a late Update
  // nor a second ExeAllCmd finds anything to do.
  t.ExeAllCmd(league, nullptr);
  EXPECT_EQ(league.calls.back(), "se end league_se");
  league.calls.clear();
  t.Update(100, league, nullptr);
  t.ExeAllCmd(league, nullptr);
  EXPECT_TRUE(league.calls.empty());

  // A new play fires again; the offset shifts the player's frame and stays set.
  t.SetOffsetFrame(-3);
  t.StartupDemo();
  // With the offset, frame 3 counts as 3 - 3 = 0, so only "first" is due and the two steps at 3
  // have to wait.
  t.Update(3, league, nullptr);
  EXPECT_EQ(league.calls, (std::vector<std::string>{"se first league_se"}));
  EXPECT_EQ(t.GetOffsetFrame(), -3);
}

// StartupDemo draws one commentary variant for the whole play. Commentary of the other variants is
// held back, while sounds belong to no variant and fire in every play.
TEST_F(TimelineTest, OnlyTheDrawnCommentaryVariantFires) {
  mgr.SetMetaData_from_CommandData(File({Cmt("t", "0", "zero"), Cmt("t", "2", "two"),
                                         Cmt("t", "2", "again"), Se("t", "0", "whistle")}));
  DemoCmdData& t = Timeline("t");
  // Each variant is listed once, although two entries carry type 2.
  EXPECT_EQ(t.GetCommentaryVaryTypeList(), (std::vector<int32_t>{0, 2}));
  // The draw is an index into that list, not a type: index 1 of {0, 2} gives variant 2. Both
  // entries of that type then fire.
  league.script = {1};
  t.StartupDemo();
  EXPECT_EQ(league.draws, (std::vector<std::pair<int32_t, int32_t>>{{0, 2}}));
  EXPECT_EQ(t.GetCommentaryVaryType(), 2);
  t.ExeAllCmd(league, nullptr);
  EXPECT_EQ(league.calls, (std::vector<std::string>{"cmt 0 two 0 -1", "cmt 0 again 0 -1",
                                                    "se whistle league_se"}));

  league.calls.clear();
  // Starting again draws anew, so the same timeline can speak another variant: index 0 gives type
  // 0.
  league.script = {0};
  t.StartupDemo();
  t.Update(0, league, nullptr);
  EXPECT_EQ(league.calls, (std::vector<std::string>{"cmt 0 zero 0 -1", "se whistle league_se"}));
}

}  // namespace
}  // namespace demotest
