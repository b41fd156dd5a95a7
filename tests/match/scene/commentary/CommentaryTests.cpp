// The commentators' count-down and the players' comment choice.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/common/KstRandom.h"
#include "foundation/record/Value.h"
#include "match/scene/commentary/LeagueCommentEvtDataM.h"
#include "match/scene/commentary/LeagueCommentary.h"
#include "match/scene/commentary/SpTalkCrop.h"
#include "match/sim/Chara.h"

namespace LeagueGame2 {
namespace {

// Checks the commentary countdown and the choice of player comments without any real screen.
// ViewLog turns each call the commentary makes on its view into one line in a shared log, so a
// test can compare both the calls and their order. The comment tests build their input with Row
// and Rows, which feed a block through SetCharaCommentData, and then ask for a pair by type,
// speaker and other character. The last test checks the picture crop by numbers alone.
class ViewLog : public CommentaryView {
 public:
  void PlayFigureAnim(int32_t i, const std::string& a) override { log.push_back(Line(i, a)); }
  void PlayTextAnim(int32_t i, const std::string& a) override { log.push_back(Line(i, a)); }
  void SetText(int32_t i, const std::string& t) override { log.push_back(Line(i, "text " + t)); }
  static std::string Line(int32_t i, const std::string& s) { return std::to_string(i) + " " + s; }
  std::vector<std::string> log;
};

TEST(Commentary, ALineCountsDownAndReturnsTheFigureToRest) {
  ViewLog view;
  LeagueCommentary c;
  c.Startup(11, 22, &view);
  EXPECT_EQ(c.GetCommentaryCharaId(1), 22);
  view.log.clear();
  // A length of -1 picks a default, which the check below shows to be 150 frames.
  c.SetCommentary(1, "Goal!", 4, -1);
  EXPECT_EQ(view.log, (std::vector<std::string>{"1 Commentary--large3-rightChara-jump",
                                                "1 CommentaryText_right--in", "1 text Goal!"}));
  EXPECT_EQ(c.GetFramesLeft(1), 150);
  // 149 updates leave the line with one frame to run, so the text is still there. The 150th update
  // puts the figure back to rest and clears the text.
  for (int i = 0; i < 149; ++i) c.UpdateCommentary();
  EXPECT_EQ(c.GetText(1), "Goal!");
  view.log.clear();
  c.UpdateCommentary();
  EXPECT_EQ(view.log, (std::vector<std::string>{"1 Commentary--default-normal", "1 text "}));

  // A length of 0 means no countdown, so the text outlasts 500 updates.
  c.SetCommentary(0, "Stays", 9, 0);  // an unknown figure animation plays nothing
  for (int i = 0; i < 500; ++i) c.UpdateCommentary();
  EXPECT_EQ(c.GetText(0), "Stays");
  // Only indexes 0 and 1 exist. Text for index 2 is dropped, and asking for the character at -1
  // gives 0 instead of reading out of range.
  c.SetCommentary(2, "ignored", 0, 5);
  EXPECT_EQ(c.GetCommentaryCharaId(-1), 0);
}

Value Row(int32_t type, int32_t chara, int32_t target, const char* mine, const char* theirs,
          const char* demo) {
  Dict r;
  r.Set("type_id", type);
  r.Set("chara_id", chara);
  // A target of -1 marks a general line, used when no row names the exact pair.
  r.Set("target_chara_id", target);
  r.Set("my_comment", mine);
  r.Set("target_comment", theirs);
  r.Set("demo_id", demo);
  return Value(std::move(r));
}

LeagueCommentRows Rows(const std::vector<Value>& rows) {
  Dict block;
  for (size_t i = 0; i < rows.size(); ++i) block.Set(std::to_string(i), rows[i]);
  LeagueCommentRows out;
  // EXPECT is needed here, because ASSERT returns without a value and cannot be used in a function
  // that returns one. An empty string means the rows were accepted.
  EXPECT_EQ(out.SetCharaCommentData(block), "");
  return out;
}

TEST(PlayerComment, ChoiceFollowsExactPairThenGeneralLines) {
  constexpr int32_t A = 101, B = 202;
  struct Case {
    const char* name;
    std::vector<Value> rows;
    int32_t speaker, other;
    bool found;
    std::string mine, theirs, demo;
  };
  // In the first case the exact pair stands after the general line, so the match cannot depend on
  // row order. In the second, the speaker's text comes from A's row, while the reply and the demo
  // id "d3" come from B's row. A general line for the speaker alone is enough only when both sides
  // are the same character.
  const std::vector<Case> cases = {
      {"exact pair first",
       {Row(1, A, -1, "p", "q", "d2"), Row(1, A, B, "x", "y", "d1")},
       A,
       B,
       true,
       "x",
       "y",
       "d1"},
      {"each one's general line",
       {Row(1, A, -1, "p", "", "d2"), Row(1, B, -1, "", "r", "d3")},
       A,
       B,
       true,
       "p",
       "r",
       "d3"},
      {"only the speaker's line is refused",
       {Row(1, A, -1, "p", "q", "d2")},
       A,
       B,
       false,
       "",
       "",
       ""},
      {"same heroine takes the whole row",
       {Row(1, A, -1, "p", "q", "d2")},
       A,
       A,
       true,
       "p",
       "q",
       "d2"},
      {"another type does not fit", {Row(2, A, B, "x", "y", "d1")}, A, B, false, "", "", ""},
      {"exact pair with an empty line still returned",
       {Row(1, A, B, "x", "", "d1")},
       A,
       B,
       true,
       "x",
       "",
       "d1"},
  };
  for (const Case& c : cases) {
    const LeagueCommentRows rows = Rows(c.rows);
    const auto pair = rows.CreateLeagueCharaCommentData(1, c.speaker, c.other);
    ASSERT_EQ(pair.has_value(), c.found) << c.name;
    // A refused choice holds no pair, so there is nothing to dereference.
    if (!pair) continue;
    EXPECT_EQ(pair->_my_comment, c.mine) << c.name;
    EXPECT_EQ(pair->_target_comment, c.theirs) << c.name;
    EXPECT_EQ(pair->_demo_id, c.demo) << c.name;
  }
}

TEST(PlayerComment, ChoiceTakesNoDrawsSoFixedSeedsStayInStep) {
  KstRandom seeded(1234), reference(1234);
  const LeagueCommentRows rows = Rows({Row(1, 1, -1, "a", "b", "d"), Row(1, 1, 2, "c", "e", "f")});
  const Chara someone(false);
  // A null character on either side gives no pair, even though rows are loaded.
  EXPECT_FALSE(rows.CreateLeagueCharaCommentData(1, &someone, nullptr).has_value());
  EXPECT_FALSE(rows.CreateLeagueCharaCommentData(1, nullptr, &someone).has_value());
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(rows.CreateLeagueCharaCommentData(1, 1, 2).has_value());
    EXPECT_EQ(seeded.GetRandVal(0, 100), reference.GetRandVal(0, 100));
  }
}

TEST(PlayerComment, MasterKeepsOnlyTheMatchsHeroinesAndBadRowsKeepTheOldOnes) {
  LeagueCommentRows rows = Rows({Row(1, 5, -1, "a", "b", "d")});
  Dict master;
  master.Set("1", Row(1, 7, -1, "m", "n", "o"));
  master.Set("2", Row(1, 8, -1, "m", "n", "o"));
  // The id list filters the master: 7 is kept, 8 is dropped, and 9, which has no row, is no error.
  ASSERT_EQ(rows.SetFromMaster(master, {7, 9}), "");
  ASSERT_EQ(rows.GetRows().size(), 1u);
  EXPECT_EQ(rows.GetRows()[0]._chara_id, 7);
  master.Set("3", Value("not a row"));
  // Row 8 would now pass the filter, but the one unreadable row rejects the whole load, so the
  // earlier row for 7 stays.
  EXPECT_NE(rows.SetFromMaster(master, {8}), "");
  EXPECT_EQ(rows.GetRows()[0]._chara_id, 7);
}

TEST(PlayerComment, SpeakerPictureCropStaysInsideTheTexture) {
  struct Case {
    int32_t w, h;
    bool has;
    int32_t bottom, height;
  };
  // The cut starts 280 up and takes half the height, limited to what is left above that. For 1024
  // that is 512; for 300 the half would be 150 but only 300 - 280 = 20 remain. At height 100 the
  // start itself moves down to 99, leaving one row. A zero width or height gives no crop.
  for (const Case& c : std::vector<Case>{{512, 1024, true, 280, 512},
                                         {512, 600, true, 280, 300},
                                         {512, 300, true, 280, 20},
                                         {64, 100, true, 99, 1},
                                         {0, 1024, false, 0, 0},
                                         {512, 0, false, 0, 0}}) {
    const auto rect = GetSpTalkCrop(c.w, c.h);
    ASSERT_EQ(rect.has_value(), c.has) << c.w << "x" << c.h;
    if (!rect) continue;
    EXPECT_EQ(rect->width, c.w);
    EXPECT_EQ(rect->bottom, c.bottom);
    EXPECT_EQ(rect->height, c.height);
    EXPECT_LE(rect->bottom + rect->height, c.h);
  }
}

}  // namespace
}  // namespace LeagueGame2
