// Reference counts of the match's sounds, the light sound mode and the league sounds.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/record/Value.h"
#include "match/scene/sound/League2SeDataM.h"
#include "match/scene/sound/LeagueAudio.h"
#include "match/scene/sound/LeagueSePlay.h"
#include "match/scene/sound/LeagueSeRecords.h"
#include "match/scene/sound/LoadDemoSe.h"
#include "match/scene/sound/LoadDemoSeTool.h"

namespace LeagueGame2 {
namespace {

// An audio service that, like the real one, loads a name once and unloads it at once.
class FakeAudio : public LeagueAudio {
 public:
  // Being a set, it forgets how often a name was loaded, and a single unload drops it. Any
  // counting must therefore happen in the records under test; the log keeps the order of calls.
  void LoadSe(const std::string& name) override {
    loaded.insert(name);
    log.push_back("load " + name);
  }
  void UnloadSe(const std::string& name) override {
    loaded.erase(name);
    log.push_back("unload " + name);
  }
  // The tests switch this by hand to hold a sound in its loading phase.
  bool IsLoadingEnd() const override { return loading_done; }
  void PlaySe(const std::string& name, const std::optional<std::string>&, bool) override {
    log.push_back("play " + name);
    // A played name counts as playing until the test clears it; stopping a sound is logged but
    // does not clear it.
    playing = name;
  }
  void StopSe(const std::string& name) override { log.push_back("stop " + name); }
  bool IsPlaySe(const std::string& name) const override { return playing == name; }
  void PlayVoice(int32_t, int32_t, const std::string& group, bool, int32_t) override {
    log.push_back("voice " + group);
  }

  std::set<std::string> loaded;
  std::vector<std::string> log;
  bool loading_done = true;
  std::string playing;
};

TEST(MatchSoundRecords, ReferenceCountsFollowLoadsAndUnloads) {
  struct Op {
    char kind;  // 'L' load, 'U' unload
    // A value of -1 adds one user; 0 or more replaces the count. Loading with 3 and then 1 leaves
    // 1, so a single unload releases the sound.
    int32_t forced;
    bool newly_loaded;
    int32_t count_after;  // 0: no record
    bool audio_loaded_after;
  };
  const std::vector<std::vector<Op>> cases = {
      {{'L', -1, true, 1, true},
       {'L', -1, false, 2, true},
       {'U', 0, false, 1, true},
       {'U', 0, false, 0, false}},
      {{'L', 3, true, 3, true}, {'L', 1, false, 1, true}, {'U', 0, false, 0, false}},
      {{'L', 0, true, 0, true}, {'U', 0, false, 0, false}},
      {{'U', 0, false, 0, false}, {'L', -1, true, 1, true}},
  };
  for (size_t c = 0; c < cases.size(); ++c) {
    FakeAudio audio;
    // Each case starts with new records, while its steps build on one another.
    LeagueSeRecords records(audio, false);
    for (size_t i = 0; i < cases[c].size(); ++i) {
      const Op& op = cases[c][i];
      bool newly = false;
      if (op.kind == 'L')
        newly = records.LoadSe("se_a", op.forced);
      else
        records.UnloadSe("se_a");
      const SE_DATA* d = records.GetSeData("se_a");
      SCOPED_TRACE("case " + std::to_string(c) + " step " + std::to_string(i));
      EXPECT_EQ(newly, op.newly_loaded);
      EXPECT_EQ(d ? d->_ref_cnt : 0, op.count_after);
      // A count of 0 does not by itself mean there is no record: a load forced to 0 leaves one,
      // with the sound loaded, until the next unload. Unloading an unknown name creates nothing.
      EXPECT_EQ(d != nullptr, op.count_after > 0 || (op.kind == 'L'));
      EXPECT_EQ(audio.loaded.count("se_a") == 1, op.audio_loaded_after);
    }
  }
}

TEST(MatchSoundRecords, SkillSoundsComeAndGoWithTheirKeyWithoutTouchingSharedOnes) {
  FakeAudio audio;
  LeagueSeRecords records(audio, false);
  // Held once before the skill arrives, as a sound used elsewhere in the match would be.
  records.LoadSe("se_shared", 1);
  records.AddSkillSeNameMap("sp_shoot_0001", "se_shared");
  records.AddSkillSeNameMap("sp_shoot_0001", "se_own");
  records.AddSkillSeNameMap("sp_shoot_0001", "se_own");
  // A sound listed twice under one key is kept once, so one load and one unload of the skill
  // balance.
  ASSERT_EQ(records.GetSkillSeNameList("sp_shoot_0001")->size(), 2u);
  records.LoadSe_Skill("sp_shoot_0001");
  records.UnloadSe_Skill("sp_shoot_0001");
  EXPECT_EQ(audio.loaded, std::set<std::string>{"se_shared"});
  // The skill's unload must leave the other user's hold intact; releasing the sound here would
  // silence it for the rest of the match.
  EXPECT_EQ(records.GetSeData("se_shared")->_ref_cnt, 1);
  records.LoadSe_Skill("sp_none");  // a key without a list does nothing
  // Releases what is held whatever its count, and drops the records too.
  records.UnloadAllSe();
  EXPECT_TRUE(audio.loaded.empty());
  EXPECT_TRUE(records.GetSeDataList().empty());
}

TEST(MatchSoundRecords, LightModeSilencesEffectsAndVoicesButNotLeagueSounds) {
  FakeAudio audio;
  LeagueSeRecords records(audio, true);
  // In light mode a load reports nothing new and does not reach the audio service.
  EXPECT_FALSE(records.LoadSe("se_a", -1));
  records.PlaySe("se_a", SE_GROUP, false);
  records.PlayVoice(1, 2, VOICE_GROUP, true, 0);
  EXPECT_TRUE(audio.log.empty());

  League2SeTable table;
  table.SetLeagueSeDataM_fromList({League2SeDataM("goal_00", "se_goal")});
  // This player talks to the audio service itself for a sound the records do not hold, so light
  // mode does not mute it. Clearing the playing name after each unfinished step ends the sound;
  // without that the loop below would not finish.
  LeagueSePlay play(table, records, audio, "goal_00");
  while (!play.Step()) audio.playing.clear();
  EXPECT_EQ(audio.log,
            (std::vector<std::string>{"load se_goal", "play se_goal", "unload se_goal"}));
}

TEST(MatchSoundRecords, AHeldSoundPlaysOnceAndStaysLoadedForItsRecord) {
  FakeAudio audio;
  LeagueSeRecords records(audio, false);
  records.LoadSe("se_goal", -1);
  League2SeTable table;
  table.SetLeagueSeDataM_fromList({League2SeDataM("goal_00", "se_goal")});
  LeagueSePlay play(table, records, audio, "goal_00");
  // With the sound already held there is nothing to load or wait for: one step plays it and ends.
  // An unload here would take away a sound its record still counts, so the log holds none.
  EXPECT_TRUE(play.Step());
  EXPECT_EQ(audio.log, (std::vector<std::string>{"load se_goal", "play se_goal"}));
  EXPECT_EQ(audio.loaded.count("se_goal"), 1u);
}

TEST(MatchSoundRecords, ALeagueSoundWaitsForItsLoadAndItsPlay) {
  FakeAudio audio;
  LeagueSeRecords records(audio, false);
  League2SeTable table;
  table.SetLeagueSeDataM_fromList({League2SeDataM("a", "se_a"), League2SeDataM("b", "")});
  // An empty key, a row without a sound and a key without a row all end at the first step, with no
  // call to the audio service.
  for (const char* silent : {"", "b", "missing"}) {
    LeagueSePlay none(table, records, audio, silent);
    EXPECT_TRUE(none.Step()) << silent;
  }
  EXPECT_TRUE(audio.log.empty());
  audio.loading_done = false;
  LeagueSePlay play(table, records, audio, "a");
  EXPECT_FALSE(play.Step());
  // Just the load has been asked for; playing must wait until loading is reported done.
  EXPECT_EQ(audio.log.size(), 1u);
  audio.loading_done = true;
  EXPECT_FALSE(play.Step());  // plays
  EXPECT_FALSE(play.Step());  // still playing
  // Stands for the sound running out, which lets the next step unload it and finish.
  audio.playing.clear();
  EXPECT_TRUE(play.Step());
  EXPECT_EQ(audio.log.back(), "unload se_a");
}

// League id -1 marks a row for every league. League 5 gets c for its goal sound but falls back to
// e for the one it has no row for; league 6 has no rows of its own and gets a.
TEST(LeagueSeMaster, ALeaguesOwnRowOverridesTheRowForEveryLeague) {
  auto row = [](int32_t league, const char* key, const char* se) {
    Dict r;
    r.Set("league_id", league);
    r.Set("league_se_id", key);
    r.Set("se_id", se);
    return Value(std::move(r));
  };
  Dict rows;
  rows.Set("1", row(-1, "goal_00", "a"));
  rows.Set("2", row(5, "goal_00", "b"));
  rows.Set("3", row(5, "goal_00", "c"));  // the last of a group wins
  rows.Set("4", row(-1, "end_1st_00", "e"));
  for (auto [league, expected] : {std::pair{5, "c"}, std::pair{6, "a"}}) {
    League2SeTable table;
    ASSERT_EQ(table.LoadLeagueSeDataM(rows), "");
    table.InitLeagueSe(league);
    ASSERT_NE(table.GetLeagueSeData("goal_00"), nullptr);
    EXPECT_EQ(table.GetLeagueSeData("goal_00")->_se_id, expected);
    EXPECT_EQ(table.GetLeagueSeData("end_1st_00")->_se_id, "e");
  }
  Dict bad = rows;
  // A bare number in place of a record refuses the whole load: the four good rows are not kept
  // either.
  bad.Set("5", Value(7));
  League2SeTable table;
  EXPECT_NE(table.LoadLeagueSeDataM(bad), "");
  EXPECT_TRUE(table.GetLeagueSeDataMList(-1).empty());
}

TEST(MatchSoundRecords, CutInSoundsLoadWithAFrameAfterEverySecondNewOne) {
  FakeAudio audio;
  LeagueSeRecords records(audio, false);
  records.LoadSe("se_held", 3);
  // New loads run se_1, se_2, se_3, se_4, se_5. The held sound is recounted, and se_1 under the
  // skill is already loaded by an ordinary cut-in, so neither brings a frame nearer.
  std::vector<DemoSeNode> nodes = {{"goal", "se_1"},
                                   {"goal", "se_held"},
                                   {"shoot", "se_2"},
                                   {"shoot", "se_3"},
                                   {"sp_shoot_0001_01", "se_1"},
                                   {"sp_shoot_0001_01", "se_sp"},
                                   {"kick", "se_4"},
                                   {"kick", "se_5"},
                                   {"sp_", "se_short"}};
  LoadDemoSe load(records, nodes);
  int frames = 0;
  while (!load.Step()) ++frames;
  EXPECT_EQ(frames, 2 + 1);  // after the 2nd and 4th new loads, then the closing frame
  EXPECT_EQ(records.GetSeData("se_held")->_ref_cnt, 1);  // a held sound gets count 1
  EXPECT_EQ(records.GetSeData("se_sp"), nullptr);        // skill sounds wait for their skill
  ASSERT_NE(records.GetSkillSeNameList("sp_shoot_0001"), nullptr);
  // The trailing _01 is cut from the id, so the numbered cut-ins of one skill share a key. An id
  // too short to hold a key lists its sound nowhere, not even under an empty key.
  EXPECT_EQ(*records.GetSkillSeNameList("sp_shoot_0001"), std::vector<std::string>{"se_sp"});
  EXPECT_EQ(records.GetSkillSeNameList(""), nullptr);
}

TEST(MatchSoundRecords, TheDemoPlayersLoadEveryCutInSoundOnlyInDeveloperBuilds) {
  const std::vector<DemoSeNode> nodes = {
      {"goal", "se_1"}, {"goal", "se_held"}, {"sp_shoot_0001_01", "se_2"},
      {"kick", "se_3"}, {"kick", "se_1"},    {"sp_pass_0002_01", "se_4"},
      {"kick", "se_5"}};
  struct Case {
    DEMO_PLAYER_MODE mode;
    bool loads;
  };
  // The expected result follows the build the tests run in, so both kinds of build pass.
  const bool dev = IsDeveloperBuild();
  for (const Case& c :
       {Case{DEMO_PLAYER_MODE::NONE, false}, Case{DEMO_PLAYER_MODE::DEMO_PLAYER, dev},
        Case{DEMO_PLAYER_MODE::FATE_PLAYER, dev}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    FakeAudio audio;
    LeagueSeRecords records(audio, false);
    records.LoadSe("se_held", 3);
    LoadDemoSeTool load(records, nodes, c.mode);
    // The bound in the loop below turns a routine that does not end into a failure instead of a
    // hang.
    int frames = 0;
    while (!load.Step()) ASSERT_LT(++frames, 100);
    if (!c.loads) {
      EXPECT_EQ(frames, 1);  // ends after one frame
      // The one record is the sound held beforehand.
      EXPECT_EQ(records.GetSeDataList().size(), 1u);
      continue;
    }
    // Five new loads: a frame after the second and the fourth, no closing frame.
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(records.GetSeData("se_held")->_ref_cnt, 4);  // one more user, never forced
    // Two steps name this sound: the first loads it, the second adds a user without bringing a
    // frame nearer.
    EXPECT_EQ(records.GetSeData("se_1")->_ref_cnt, 2);
    EXPECT_EQ(records.GetSeData("se_4")->_ref_cnt, 1);  // skill sounds are held too
    // These loads do not mark sounds as core and build no skill lists, unlike the ordinary cut-in
    // routine.
    EXPECT_FALSE(records.IsCoreSeName("se_1"));
    EXPECT_EQ(records.GetSkillSeNameList("sp_shoot_0001"), nullptr);
  }
}

}  // namespace
}  // namespace LeagueGame2
