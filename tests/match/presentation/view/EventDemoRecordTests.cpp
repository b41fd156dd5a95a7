// What the events' cut-ins show, on a real pitch: a table of every kind's cut-ins over whole
// seeded halves (performers, gauges and their marks, fate players, success rate), the prompts'
// performers, the skill cut-ins' users and SP points, the member change's pairs, and that
// showing all this takes no draw (a half with a window logs as the headless one).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/skill/SkillDataActive.h"
#include "match/scene/LeagueEventLog.h"
#include "match/scene/LeagueEventProc.h"
#include "match/scene/LeaguePitch.h"
#include "match/scene/LeagueSetPiece.h"
#include "match/scene/LeagueTurnLoop.h"
#include "match/sim/Def.h"
#include "match/sim/event/EventNode_DlibbleBtl.h"
#include "match/sim/event/EventNode_Encount.h"
#include "match/sim/event/EventNode_Input.h"
#include "match/sim/event/EventNode_MemberChange.h"
#include "match/sim/event/LeagueCmdNode.h"
#include "match/sim/event/cmd/SkillCmdNode.h"
#include "match/sim/event/shoot/EventNode_Shoot.h"
#include "match/sim/pk/EventNode_PK.h"
#include "match/sim/pk/PKManager.h"
#include "tests/match/scene/EventRunSupport.h"
#include "tests/match/scene/HeadlessHalf.h"
#include "tests/match/scene/PitchSetup.h"
#include "tests/match/sim/SkillFixtures.h"

namespace LeagueGame2 {
namespace {

using MARK = EventDemo::STATUS_INDEX;
using Charas = std::vector<Chara*>;

// The success rate a duel cut-in should show as it starts: the user's side's player of the two.
int32_t UserRate(const Chara& a, const Chara& b) {
  // Works whichever way round the two are passed: with a an opponent the rate is b's, otherwise
  // a's.
  return a.IsEnemy() ? b.GetCmdSuccessPer() : a.GetCmdSuccessPer();
}

// One cut-in with the event that played it and the rate its first performers had then.
struct Seen {
  // Empty until the event ends, since a cut-in arrives without its event; kind, owner and params
  // are filled in together by OnEventEnd.
  std::string kind;
  Chara* owner = nullptr;
  Charas params;
  EventDemo demo;
  // Stays -1 when one of the two sides has neither a performer nor a gauge player.
  int32_t user_rate_then = -1;
};

// A window that keeps every cut-in and prompt with what it shows; one entry per name,
// everything loaded, every cut-in over at once (as a match without a window).
class DemoRecorder : public testing::DemoLog {
 public:
  void PlayEventDemo(const EventDemo& demo) override {
    Seen seen{"", nullptr, {}, demo, -1};
    // A side without performers falls back to its gauge's player. A pass cut, for example, has an
    // empty chara_1p, but its first gauge names the passer, so the rate can still be taken.
    const Chara* a = !demo.chara_1p.empty() ? demo.chara_1p[0] : demo.gauge_1p.chara;
    const Chara* b = !demo.chara_2p.empty() ? demo.chara_2p[0] : demo.gauge_2p.chara;
    // Read while the cut-in is being played, because the checks run much later, when the players'
    // commands may have changed.
    if (a && b) seen.user_rate_then = UserRate(*a, *b);
    pending.push_back(std::move(seen));
  }
  void PlayEventInputDemo(const EventDemo& demo) override { prompts.push_back(demo); }
  // The cut-ins since the last finished event belong to it.
  void OnEventEnd(const EventNode& e) {
    // Relies on being called once as each event ends, before the next one plays anything;
    // otherwise cut-ins would be credited to the wrong event. Cut-ins of an event that never ends
    // stay in pending and are not checked.
    for (Seen& s : pending) {
      s.kind = e.GetKindName();
      s.owner = e.GetEventOwnerChara();
      s.params = e.GetEventParamCharaList();
      seen.push_back(std::move(s));
    }
    // The entries were moved from, so they must go before the next event adds its own.
    pending.clear();
  }
  std::vector<Seen> pending;
  std::vector<Seen> seen;
  std::vector<EventDemo> prompts;
};

// A seeded half as tests/match/scene/HeadlessHalf.h plays it, with the recorder as its window.
struct RecordedHalf {
  // Plays the whole half inside the constructor; afterwards the recorder's lists and the log are
  // ready to read, and the pitch stays alive because the recorded Chara pointers lead into the
  // match.
  explicit RecordedHalf(int32_t seed) : pitch(seed) {
    // The cards come from a generator of their own, so making them takes nothing from the pitch's
    // draws. Seed 3 gives 3 ^ 0x5a5a = 23129.
    KstRandom values(seed ^ 0x5a5a);
    pitch.CreateSide(false, testing::SeededCards(11, 100, values));
    pitch.CreateSide(true, testing::SeededCards(11, 200, values));
    pitch.SetupSides(testing::Slots442(true), testing::Slots442(false), true);
    pitch.SetLeaguePlayMode(LeaguePitch::LEAGUE_PLAY_MODE::SEMI_AUTO);
    pitch.SetEnableNormalAiVer2(true);
    // Attached before the turn loop is built, so that no cut-in of the half is missed.
    pitch.SetEventPresenter(&window);
    LeagueEventLog event_log(pitch);
    // One callback feeds both the text log and the recorder, so both see the same events in the
    // same order.
    LeagueTurnLoop loop(pitch, testing::Slots442(true), testing::Slots442(false),
                        {.save = {}, .on_event_end = [&](const EventNode& e) {
                           event_log.Add(e);
                           window.OnEventEnd(e);
                         }});
    // The kick-off banners wait with a window; the cap only guards a loop gone wrong.
    for (int i = 0; i < 100000 && !loop.Step(); ++i) {
    }
    // Copied out here because the event log is local to the constructor.
    log = event_log.GetText();
    // The window is declared after the pitch and so is destroyed first; detaching it keeps the
    // pitch from holding a pointer to a dead presenter.
    pitch.SetEventPresenter(nullptr);
  }
  LeaguePitch pitch;
  DemoRecorder window;
  std::string log;
};

// A null chara is a valid expectation: it stands for a gauge without a player, whose marks are
// still compared.
void ExpectGauge(const EventDemo::Gauge& g, const Chara* chara, MARK mark, MARK sub_mark) {
  EXPECT_EQ(g.chara, chara);
  EXPECT_EQ(g.mark, mark);
  EXPECT_EQ(g.sub_mark, sub_mark);
}

// A duel of the dribble battles: the dribbler against one of the battle's defenders.
void ExpectDribbleDuel(const Seen& s, bool is_marked) {
  ASSERT_EQ(s.demo.chara_1p, Charas{s.owner});
  // Guards the [0] below; a failed ASSERT leaves only this helper, and the test goes on with the
  // next cut-in.
  ASSERT_EQ(s.demo.chara_2p.size(), 1u);
  Chara* d = s.demo.chara_2p[0];
  // A battle may have several defenders, so the one shown is looked up among the event's params
  // instead of being expected at a fixed place.
  EXPECT_NE(std::find(s.params.begin(), s.params.end(), d), s.params.end());
  // The sliding and ball-out cut-ins carry marks; the avoid ones show the same two players with
  // none.
  if (is_marked) {
    ExpectGauge(s.demo.gauge_1p, s.owner, MARK::DRIBBLE, MARK::NONE);
    ExpectGauge(s.demo.gauge_2p, d, MARK::TEC, MARK::DRIBBLE);
  } else {
    ExpectGauge(s.demo.gauge_1p, s.owner, MARK::NONE, MARK::NONE);
    ExpectGauge(s.demo.gauge_2p, d, MARK::NONE, MARK::NONE);
  }
  // The defender comes first here, although the dribbler is the event's owner.
  EXPECT_EQ(s.demo.fate_chara_ary, (Charas{d, s.owner}));
  // An empty success_per never equals a number, so a cut-in that lost its rate fails here too.
  EXPECT_EQ(s.demo.success_per, s.user_rate_then);
  EXPECT_EQ(s.demo.skill, nullptr);
}

// A shot's duel: A against B, gauges SHOOT and TEC over SHOOT.
void ExpectShootDuel(const Seen& s, Chara* a, Chara* b) {
  // Leaves out the fate players and the rate, because its callers differ there: a shot lists its
  // shooter first, the keeper duel its keeper, and the goal case checks neither.
  EXPECT_EQ(s.demo.chara_1p, Charas{a});
  EXPECT_EQ(s.demo.chara_2p, Charas{b});
  ExpectGauge(s.demo.gauge_1p, a, MARK::SHOOT, MARK::NONE);
  ExpectGauge(s.demo.gauge_2p, b, MARK::TEC, MARK::SHOOT);
}

// The keeper duel (owner the keeper, param 0 the shooter): shooter against keeper, the fate
// players keeper first, the rate of the user's side's player of the two.
void ExpectKeeperDuel(const Seen& s) {
  Chara* keeper = s.owner;
  // With at(0), an event without params throws and fails the test instead of reading past the end.
  Chara* shooter = s.params.at(0);
  ExpectShootDuel(s, shooter, keeper);
  EXPECT_EQ(s.demo.fate_chara_ary, (Charas{keeper, shooter}));
  EXPECT_EQ(s.demo.success_per, s.user_rate_then);
  EXPECT_EQ(s.demo.skill, nullptr);
}

// A cut-in belongs to a row when both its event kind and its name match. The name alone is not
// enough: "ball_out_bottom" is listed for the dribble battle from the front and from behind.
struct KindCase {
  const char* kind;
  std::vector<std::string> names;
  std::function<void(const Seen&)> check;
};

// Every name made of one part of each list, in order.
std::vector<std::string> Combine(const std::vector<std::vector<std::string>>& parts) {
  // The single empty string is the seed that the first part is joined to; without it nothing would
  // ever be produced. The pass start row grows from 1 name to 2, 4 and then 8, beginning with
  // "pass_hi_start". An empty part would leave no names at all.
  std::vector<std::string> names = {""};
  for (const std::vector<std::string>& part : parts) {
    std::vector<std::string> longer;
    for (const std::string& head : names) {
      for (const std::string& tail : part) longer.push_back(head + tail);
    }
    names = std::move(longer);
  }
  return names;
}

const std::vector<KindCase>& KindCases() {
  // Built once and kept, so a row has the same index on every call; the seen counters depend on
  // that.
  static const std::vector<KindCase> cases = {
      {"EventNode_Encount", Combine({{"offence_"}, {"1", "2", "3"}}),
       [](const Seen& s) {
         EXPECT_EQ(s.demo.chara_1p, Charas{s.owner});
         // All the opponents met are performers, but only the first of them gets the gauge and a
         // place among the fate players.
         EXPECT_EQ(s.demo.chara_2p, s.params);
         ExpectGauge(s.demo.gauge_1p, s.owner, MARK::NONE, MARK::NONE);
         ExpectGauge(s.demo.gauge_2p, s.params.at(0), MARK::NONE, MARK::NONE);
         EXPECT_EQ(s.demo.fate_chara_ary, (Charas{s.owner, s.params.at(0)}));
         EXPECT_FALSE(s.demo.success_per.has_value());
       }},
      {"EventNode_EncountBack", Combine({{"back_encount_"}, {"1", "2", "3"}}),
       [](const Seen& s) {
         EXPECT_EQ(s.demo.chara_1p, Charas{s.owner});
         EXPECT_EQ(s.demo.chara_2p, s.params);
         EXPECT_EQ(s.demo.fate_chara_ary, (Charas{s.owner, s.params.at(0)}));
       }},
      {"EventNode_DlibbleBtl",
       {"sliding_fail", "sliding_success", "ball_out_bottom"},
       [](const Seen& s) { ExpectDribbleDuel(s, true); }},
      {"EventNode_DlibbleBtl",
       {"dribble_btl_avoid"},
       [](const Seen& s) { ExpectDribbleDuel(s, false); }},
      {"EventNode_DlibbleBtlBack",
       {"back_sliding_fail", "back_sliding_success", "ball_out_bottom"},
       [](const Seen& s) { ExpectDribbleDuel(s, true); }},
      {"EventNode_DlibbleBtlBack",
       {"back_dribble_btl_avoid"},
       [](const Seen& s) { ExpectDribbleDuel(s, false); }},
      {"EventNode_PassStart", Combine({{"pass_", "pass_back_"}, {"hi", "low"}, {"_start", "_go"}}),
       [](const Seen& s) {
         // The receiver is taken from the cut-in itself, so his count has to be checked before he
         // is used below.
         ASSERT_EQ(s.demo.chara_2p.size(), 1u);
         EXPECT_EQ(s.demo.chara_1p, Charas{s.owner});
         ExpectGauge(s.demo.gauge_1p, s.owner, MARK::PASS, MARK::NONE);
         ExpectGauge(s.demo.gauge_2p, nullptr, MARK::NONE, MARK::NONE);
         EXPECT_EQ(s.demo.fate_chara_ary, (Charas{s.owner, s.demo.chara_2p[0]}));
         EXPECT_EQ(s.demo.skill, nullptr);
       }},
      {"EventNode_PassStart",
       {"pass_hi_joint", "pass_low_joint"},
       [](const Seen& s) {
         EXPECT_EQ(s.demo.chara_1p, Charas{s.owner});
         // The second performer is optional here: he is expected only when the event was given a
         // param.
         EXPECT_EQ(s.demo.chara_2p, s.params.empty() ? Charas{} : Charas{s.params[0]});
       }},
      {"EventNode_PassCut",
       Combine({{"pass_"}, {"hi", "low"}, {"_cut_success", "_cut_fail", "_joint"}}),
       [](const Seen& s) {
         Chara* passer = s.params.at(0);
         // The passer appears on the gauge only, not among the performers, which is the case the
         // recorder's fallback to the gauge is there for.
         EXPECT_TRUE(s.demo.chara_1p.empty());
         EXPECT_EQ(s.demo.chara_2p, Charas{s.owner});
         ExpectGauge(s.demo.gauge_1p, passer, MARK::PASS, MARK::NONE);
         ExpectGauge(s.demo.gauge_2p, s.owner, MARK::TEC, MARK::PASS);
         EXPECT_EQ(s.demo.fate_chara_ary, (Charas{s.owner, passer}));
         EXPECT_EQ(s.demo.success_per, s.user_rate_then);
       }},
      {"EventNode_Shoot",
       {"shoot", "shoot_direct", "shoot_direct_low", "shoot_direct_head", "shoot_miss"},
       [](const Seen& s) {
         ASSERT_EQ(s.demo.chara_2p.size(), 1u);
         Chara* keeper = s.demo.chara_2p[0];
         // The owner is the shooter, so the opponent can only be checked by his role, not against
         // a known pointer.
         EXPECT_TRUE(keeper->IsKeeper());
         ExpectShootDuel(s, s.owner, keeper);
         EXPECT_EQ(s.demo.fate_chara_ary, (Charas{s.owner, keeper}));
       }},
      {"EventNode_Shoot",
       {"shoot_decay"},
       [](const Seen& s) {
         ASSERT_EQ(s.demo.chara_2p.size(), 1u);
         Chara* blocker = s.demo.chara_2p[0];
         // Unlike the other shot cut-ins, the shooter is present through his gauge alone and the
         // blocker is the only performer.
         EXPECT_TRUE(s.demo.chara_1p.empty());
         ExpectGauge(s.demo.gauge_1p, s.owner, MARK::SHOOT, MARK::NONE);
         ExpectGauge(s.demo.gauge_2p, blocker, MARK::TEC, MARK::SHOOT);
         EXPECT_EQ(s.demo.fate_chara_ary, (Charas{s.owner, blocker}));
       }},
      {"EventNode_KeeperCatch",
       {"keeper_begin_catch", "keeper_begin_catch_win", "keeper_lose"},
       [](const Seen& s) { ExpectKeeperDuel(s); }},
      {"EventNode_KeeperPunching",
       {"keeper_begin_punching", "keeper_begin_punching_win", "keeper_lose"},
       [](const Seen& s) { ExpectKeeperDuel(s); }},
      {"EventNode_Goal",
       {"goal_01"},
       [](const Seen& s) {
         ASSERT_EQ(s.demo.chara_2p.size(), 1u);
         EXPECT_TRUE(s.demo.chara_2p[0]->IsKeeper());
         EXPECT_NE(s.demo.chara_2p[0]->IsEnemy(), s.owner->IsEnemy()) << "the beaten keeper";
         ExpectShootDuel(s, s.owner, s.demo.chara_2p[0]);
       }},
      {"EventNode_KickOff",
       {"kick_off"},
       [](const Seen& s) {
         ASSERT_EQ(s.demo.chara_1p.size(), 2u);
         for (const Chara* c : s.demo.chara_1p) EXPECT_EQ(c->IsEnemy(), s.owner->IsEnemy());
         // Without this, the same player listed twice would pass the two checks above.
         EXPECT_NE(s.demo.chara_1p[0], s.demo.chara_1p[1]);
       }},
      {"EventNode_GoalKick",
       {"goal_kick"},
       [](const Seen& s) {
         EXPECT_EQ(s.demo.chara_1p, Charas{s.owner});
         // The kicker stands on both sides of this cut-in, so the same pointer is expected twice.
         EXPECT_EQ(s.demo.chara_2p, Charas{s.owner});
         EXPECT_EQ(s.demo.title, "Goal Kick");
       }},
      {"EventNode_ThrowIn",
       {"throw_in_top", "throw_in_bottom"},
       [](const Seen& s) {
         ASSERT_EQ(s.demo.chara_1p.size(), 1u);
         // The thrower need not be the event's owner, so only his side is compared.
         EXPECT_EQ(s.demo.chara_1p[0]->IsEnemy(), s.owner->IsEnemy()) << "the thrower";
       }},
      {"EventNode_PassEnd",
       Combine({{"pass_", "pass_back_"}, {"hi", "low"}, {"_end", "_end_keeper"}}),
       [](const Seen& s) {
         EXPECT_EQ(s.demo.chara_1p, Charas{s.owner});
         EXPECT_TRUE(s.demo.chara_2p.empty());
         ExpectGauge(s.demo.gauge_1p, s.owner, MARK::NONE, MARK::NONE);
         // With nobody to oppose the receiver, the second gauge has no player, and no fate players
         // are listed either.
         ExpectGauge(s.demo.gauge_2p, nullptr, MARK::NONE, MARK::NONE);
         EXPECT_TRUE(s.demo.fate_chara_ary.empty());
       }},
  };
  return cases;
}

TEST(EventDemoRecordTest, EveryKindsCutInsShowItsPlayersOverSeededHalves) {
  // One counter per row of the table, under the same index.
  std::vector<int> seen_count(KindCases().size(), 0);
  // Many halves are played because one half need not contain every cut-in of the table. A row is
  // reached only if play happens to lead there, and the last loop demands that each one was.
  for (int32_t seed = 1; seed <= 40; ++seed) {
    RecordedHalf half(seed);
    for (const Seen& s : half.window.seen) {
      for (size_t i = 0; i < KindCases().size(); ++i) {
        const KindCase& c = KindCases()[i];
        // Cut-ins that match no row are passed over, so a new kind or name goes unchecked until it
        // is added to the table.
        if (s.kind != c.kind ||
            std::find(c.names.begin(), c.names.end(), s.demo.name) == c.names.end()) {
          continue;
        }
        SCOPED_TRACE("seed " + std::to_string(seed) + " " + s.kind + " " + s.demo.name);
        ++seen_count[i];
        c.check(s);
      }
    }
  }
  for (size_t i = 0; i < KindCases().size(); ++i) {
    // A row that never matched would otherwise pass without having checked anything.
    EXPECT_GT(seen_count[i], 0) << KindCases()[i].kind << " " << KindCases()[i].names.front();
  }
}

TEST(EventDemoRecordTest, AWindowThatShowsTheDetailsDrawsAsAMatchWithout) {
  for (int32_t seed : {3, 8, 21}) {
    RecordedHalf half(seed);
    EXPECT_FALSE(half.window.seen.empty());
    // The log serves as the witness for the draws: one extra draw made for the window would shift
    // the random numbers after it, and the two halves would soon tell different events.
    EXPECT_EQ(half.log, testing::RunHeadlessHalf(seed, false).log) << "seed " << seed;
  }
}

class EventDemoKindTest : public ::testing::Test {
 protected:
  // Leaves a semi-automatic match with the ball at the user's player in slot 5; tests that expect
  // prompts switch to manual themselves.
  void SetUp() override {
    ASSERT_EQ(testing::SetUpSides(pitch, testing::FitCards(13, 100), testing::Cards(11, 200)), "");
    pitch.SetLeaguePlayMode(LeaguePitch::LEAGUE_PLAY_MODE::SEMI_AUTO);
    pitch.SetEventPresenter(&window);
    holder = pitch.GetPlayerAry()[5];
    pitch.SetBallChara(holder);
  }
  // The fixture's window is destroyed before its pitch, so it is detached first.
  void TearDown() override { pitch.SetEventPresenter(nullptr); }
  // Works off what was pushed beforehand in a single Step, which must report that it finished.
  // Several events may be queued for one call, as the shoot-out test does with three.
  void Run() {
    LeagueEventProc run(
        pitch, {.save = {}, .on_event_end = [&](const EventNode& e) { window.OnEventEnd(e); }});
    EXPECT_TRUE(run.Step());
  }
  static std::shared_ptr<SkillDataActive> Skill(int32_t id, SkillDataActive::SKILL_TYPE type,
                                                const std::string& name) {
    // The cast gives null if the fixture made another kind of skill, which is why the test asserts
    // both pointers before using them.
    return std::dynamic_pointer_cast<SkillDataActive>(testing::ActiveSkill(id, type, 1, 5, name));
  }
  LeaguePitch pitch{42};
  DemoRecorder window;
  Chara* holder = nullptr;
};

TEST_F(EventDemoKindTest, SkillCutInsNameTheirUserAndStartFromHisSidesPoints) {
  const auto dribble = Skill(7, SkillDataActive::SKILL_TYPE::DRIBBLE, "Cyclone");
  const auto sliding = Skill(8, SkillDataActive::SKILL_TYPE::SLIDING, "Scythe");
  ASSERT_TRUE(dribble && sliding);
  Chara* defender = pitch.GetEnemyAry()[4];
  const SkillCmdNode dribble_cmd("sp_7", "Cyclone", 0, *dribble);
  const SkillCmdNode sliding_cmd("sp_8", "Scythe", 0, *sliding);
  // The command is passed by address, so it has to outlive the run; the same goes for the skill it
  // was built from.
  holder->SetCmdNode(&dribble_cmd);
  defender->SetCmdNode(&sliding_cmd);
  pitch.PushEvent(std::make_unique<EventNode_DlibbleBtl>(), 0, holder, {defender});
  Run();
  // The dribbler's skill first, then the defender's sliding skill.
  ASSERT_GE(window.seen.size(), 2u);
  const EventDemo& mine = window.seen[0].demo;
  EXPECT_EQ(mine.skill, dribble.get());
  EXPECT_EQ(mine.skill_chara, holder);
  // The pitch is asked after the run, so this holds only while the points stand as they did when
  // the cut-in began.
  EXPECT_EQ(mine.skill_start_sp_point, pitch.GetSPPoint(*holder));
  EXPECT_EQ(mine.title, "Cyclone");
  EXPECT_EQ(mine.chara_1p, Charas{holder});
  ExpectGauge(mine.gauge_1p, holder, MARK::DRIBBLE, MARK::NONE);
  // The opponent's gauge keeps its marks although no player is attached to it yet.
  ExpectGauge(mine.gauge_2p, nullptr, MARK::TEC, MARK::DRIBBLE);
  EXPECT_EQ(mine.fate_chara_ary, (Charas{holder, defender}));
  // The first skill is shown without a rate; only the answering skill below carries one.
  EXPECT_FALSE(mine.success_per.has_value());

  const EventDemo& theirs = window.seen[1].demo;
  EXPECT_EQ(theirs.skill, sliding.get());
  EXPECT_EQ(theirs.skill_chara, defender);
  EXPECT_EQ(theirs.skill_start_sp_point, Def::SP_POINT_MAX) << "the opponent starts full";
  EXPECT_EQ(theirs.chara_1p, Charas{defender});
  // Mirrors the first cut-in: now the dribbler's gauge is the one without a player, and the user
  // of the skill leads the fate players.
  ExpectGauge(theirs.gauge_1p, nullptr, MARK::DRIBBLE, MARK::NONE);
  ExpectGauge(theirs.gauge_2p, defender, MARK::TEC, MARK::DRIBBLE);
  EXPECT_EQ(theirs.fate_chara_ary, (Charas{defender, holder}));
  EXPECT_EQ(theirs.success_per, holder->GetCmdSuccessPer()) << "the user's side's rate";
}

TEST_F(EventDemoKindTest, ADuelsTitleComesFromTheUsersSide) {
  Chara* defender = pitch.GetEnemyAry()[4];
  const LeagueCmdNode dribble("dribble_btl", "Dribble Thru", 0, {CMD_TYPE::DRIBBLE});
  const LeagueCmdNode tackle("tackle", "Tackle", 0, {});
  holder->SetCmdNode(&dribble);
  defender->SetCmdNode(&tackle);
  pitch.PushEvent(std::make_unique<EventNode_DlibbleBtl>(), 0, holder, {defender});
  Run();
  ASSERT_FALSE(window.seen.empty());
  // The outcome is the last cut-in of the battle, whatever was played before it.
  const EventDemo& avoid = window.seen.back().demo;
  EXPECT_EQ(avoid.name, "dribble_btl_avoid");
  EXPECT_EQ(avoid.title, "Dribble Thru");
  // The defender is passed first this time, yet the title is still that of the user's player.
  EXPECT_EQ(EventNode::GetDuelDemoTitle(*defender, *holder), "Dribble Thru");
  holder->SetCmdNode(nullptr);
  // The defender still holds "Tackle" here, so this also shows that the opponent's title is not
  // used as a substitute.
  EXPECT_EQ(EventNode::GetDuelDemoTitle(*holder, *defender), "") << "no command, no title";
}

TEST_F(EventDemoKindTest, PromptsShowTheirPerformers) {
  pitch.SetLeaguePlayMode(LeaguePitch::LEAGUE_PLAY_MODE::MANUAL);
  // Executed directly instead of through Run, since in manual mode the turn stays open for the
  // user's choice.
  testing::ExecuteQueued(pitch, std::make_unique<EventNode_Input>(), holder, {});
  ASSERT_EQ(window.prompts.size(), 1u);
  EXPECT_EQ(window.prompts[0].name, "input_normal");
  EXPECT_EQ(window.prompts[0].chara_1p, Charas{holder});
  EXPECT_TRUE(window.prompts[0].chara_2p.empty());

  // The user defends: his players are the home side of the prompt.
  Chara* attacker = pitch.GetEnemyAry()[5];
  const Charas defenders = {pitch.GetPlayerAry()[3], pitch.GetPlayerAry()[4]};
  pitch.SetBallChara(attacker);
  pitch.PushEvent(std::make_unique<EventNode_Encount>(), 0, attacker, defenders);
  // Popped and stepped by hand so that the event can be stopped at its prompt; StartupEvent has to
  // come before StepUserInput.
  std::unique_ptr<EventNode> encount = pitch.GetEventQueue().PopEvent();
  encount->StartupEvent();
  encount->StepUserInput();
  // The recorder keeps the first prompt, so the new one is at index 1.
  ASSERT_EQ(window.prompts.size(), 2u);
  EXPECT_EQ(window.prompts[1].name, "input_encount_defence_2");
  EXPECT_EQ(window.prompts[1].chara_1p, defenders);
  EXPECT_EQ(window.prompts[1].chara_2p, Charas{attacker});
  // The encounter is abandoned at its prompt and nobody answers it, so the panel is emptied here.
  pitch.GetCmdPanel().Clear();
}

TEST_F(EventDemoKindTest, AMemberChangeShowsEachOutgoingPlayerWithHisReplacement) {
  // Both players are looked up before the event runs, so the expected pair does not depend on how
  // the line-up is ordered after the change.
  Chara* outgoing = pitch.GetPlayerAry()[6];
  Chara* incoming = pitch.GetPlayerBenchToField(1);
  ASSERT_NE(incoming, nullptr);
  // Bench index 1 and field slot 6 must agree with the two lookups above.
  pitch.AddMemberChangeReserve(1, 6);
  pitch.PushEvent(std::make_unique<EventNode_MemberChange>(), 0, holder, {});
  Run();
  ASSERT_EQ(window.seen.size(), 2u);
  EXPECT_EQ(window.seen[0].demo.name, "member_change_start");
  // The opening cut-in names nobody; the pair comes with the second one, the outgoing player
  // first.
  EXPECT_TRUE(window.seen[0].demo.chara_1p.empty());
  EXPECT_EQ(window.seen[1].demo.name, "member_change");
  EXPECT_EQ(window.seen[1].demo.chara_1p, (Charas{outgoing, incoming}));
}

TEST_F(EventDemoKindTest, ASoftCatchShowsTheKeeperAgainstTheShooter) {
  // A shooter without power: every shot is caught softly or goes wide.
  LeagueSetPiece set_piece(pitch, testing::Slots(true), testing::Slots(false),
                           {.save = {}, .on_event_end = {}});
  Chara* shooter = pitch.GetEnemyAry()[5];
  Chara* keeper = pitch.GetPlayerAry()[0];
  const Seen* soft = nullptr;
  // The outcome depends on draws, so the shot is repeated up to 30 times. The loop must end as
  // soon as one is found: soft points into window.seen, and another round would clear that list.
  for (int i = 0; i < 30 && soft == nullptr; ++i) {
    window.seen.clear();
    // Position, command and ball are set anew on each try, because the previous shot may have
    // changed them.
    shooter->SetPos({80.0f, 340.0f});
    shooter->ResetCmdNode();
    pitch.SetBallChara(shooter);
    pitch.PushEvent(std::make_unique<EventNode_Shoot>(set_piece, nullptr), 0, shooter, {});
    Run();
    // Drops whatever the shot left queued, so that the next try starts with its own event alone.
    pitch.GetEventQueue().ClearEvent();
    for (const Seen& s : window.seen) {
      if (s.demo.name == "keeper_catch_soft") soft = &s;
    }
  }
  ASSERT_NE(soft, nullptr);
  EXPECT_EQ(soft->demo.chara_1p, Charas{keeper});
  EXPECT_EQ(soft->demo.chara_2p, Charas{shooter});
  // The marks stay with their gauges while the players trade places: here the keeper is on the
  // first side, so he has SHOOT and the shooter has TEC over SHOOT.
  ExpectGauge(soft->demo.gauge_1p, keeper, MARK::SHOOT, MARK::NONE);
  ExpectGauge(soft->demo.gauge_2p, shooter, MARK::TEC, MARK::SHOOT);
}

TEST_F(EventDemoKindTest, TheShootOutsCutInsShowKickerKeeperAndTheKeepersRate) {
  PKManager pk(pitch);
  // Settles the shoot-out in advance; the events pushed below are handed finished results to show.
  pk.Battle(pitch.GetPlayerAry(), pitch.GetEnemyAry(), true);
  const std::vector<PKManager::ResultData>& kicks = pk.GetResultData();
  // Two kicks are shown and each also needs the one after it, so the second round reads kicks[2].
  ASSERT_GE(kicks.size(), 3u);
  for (size_t k = 0; k < 2; ++k) {
    const PKManager::ResultData& kick = kicks[k];
    window.seen.clear();
    // The three events of a kick are queued in the order they are shown: opening, shot, board. One
    // Run then plays them all.
    pitch.PushEvent(std::make_unique<EventNode_PKStart>(pk, kick), 0, kick._kicker, {kick._keeper});
    pitch.PushEvent(std::make_unique<EventNode_PKMain>(kick), 0, kick._kicker, {kick._keeper});
    // Takes the number of kicks shown so far, 1 after the first and 2 after the second, and the
    // next kicker as its param.
    pitch.PushEvent(std::make_unique<EventNode_PKInterval>(pk, static_cast<int32_t>(k) + 1), 0,
                    kick._kicker, {kicks[k + 1]._kicker});
    Run();
    // The first kick opens with "pk_start"; every kick has its numbered cut-in, the shot, the
    // keeper (with the kick's rate), the outcome and the board's "pk_result".
    ASSERT_EQ(window.seen.size(), k == 0 ? 6u : 5u);
    for (const Seen& s : window.seen) {
      SCOPED_TRACE(s.demo.name);
      if (s.demo.name == "pk_result") {
        EXPECT_EQ(s.demo.chara_1p, Charas{kicks[k + 1]._kicker}) << "the next kicker";
        EXPECT_EQ(s.demo.chara_2p, Charas{kick._kicker});
      } else if (s.demo.name.starts_with("pk_gk_")) {
        EXPECT_TRUE(s.demo.chara_1p.empty());
        EXPECT_EQ(s.demo.chara_2p, Charas{kick._keeper});
        EXPECT_EQ(s.demo.success_per, kick._shoot_success_rate);
      } else {
        EXPECT_EQ(s.demo.chara_1p, Charas{kick._kicker});
        EXPECT_EQ(s.demo.chara_2p, Charas{kick._keeper});
        EXPECT_FALSE(s.demo.success_per.has_value());
      }
    }
  }
}

TEST_F(EventDemoKindTest, AKeeperOfferedNothingEndsHisTurnWithoutPromptDrawOrWait) {
  // In the manual mode too: the user has nothing to tap, so the turn must not wait for him.
  pitch.SetLeaguePlayMode(LeaguePitch::LEAGUE_PLAY_MODE::MANUAL);
  Chara* keeper = pitch.GetPlayerAry()[0];
  // With no range there is nobody he can pass to, which leaves him without a command to be
  // offered.
  keeper->SetPassRange(0.0f);
  pitch.SetBallChara(keeper);
  pitch.PushEvent(std::make_unique<EventNode_Input>(), 0, keeper, {});
  // Read just before the run. Every draw moves the generator's seed, so an equal value afterwards
  // means that nothing was drawn.
  const int32_t seed = pitch.GetRand().GetRandSeed();
  Run();
  EXPECT_TRUE(window.prompts.empty());
  EXPECT_EQ(keeper->GetCmdNode(), nullptr);
  EXPECT_EQ(pitch.GetRand().GetRandSeed(), seed);
  EXPECT_TRUE(pitch.GetCmdPanel().IsPanelEmpty());
}

}  // namespace
}  // namespace LeagueGame2
