/*
 * Checks how a card screen is opened, how its snapshot text is read, and how item counts are kept
 * by time. The first test installs recording lambdas as static hooks on StdChara and compares the
 * scenes and stories they were asked for. The hooks, _man_id and _select_menu outlive a test, so
 * that test puts them back before it ends.
 */
#include <gtest/gtest.h>

#include "data/charascreen/CharaItemHolder.h"
#include "data/charascreen/CharaScreenState.h"

namespace {

struct Recorded {
  std::vector<std::string> calls;
  bool story_read = false;
};

TEST(CharaScreenStateTest, EntryPlaysTheTutorialStoryFirst) {
  Recorded rec;
  StdChara::SetLoadLevelHooks(
      {[](int32_t man_id) { return man_id == 7; },
       [&](const std::string& id) { return id == "90010004" && rec.story_read; },
       [&](const std::string& scene, float a, float b) {
         rec.calls.push_back(scene + " " + std::to_string(a) + " " + std::to_string(b));
       },
       [&](const std::string& story, const std::string& next, float a, float b) {
         rec.calls.push_back(story + ">" + next + " " + std::to_string(a) + " " +
                             std::to_string(b));
       }});
  // Card 8 is refused by the first hook, yet the call returns true; the untouched -1 and the empty
  // call list show that nothing was opened.
  StdChara::_man_id = -1;
  EXPECT_TRUE(StdChara::LoadLevel(8, 2, 0.5f, 0.25f));
  EXPECT_EQ(StdChara::_man_id, -1);
  EXPECT_TRUE(rec.calls.empty());

  EXPECT_TRUE(StdChara::LoadLevel(7, 2, 0.5f, 0.25f));
  rec.story_read = true;
  EXPECT_TRUE(StdChara::LoadLevel(7, 3, 0.5f, 0.25f));
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"90010004>chara_list 0.500000 0.250000",
                                                 "chara_list 0.500000 0.250000"}));
  EXPECT_EQ(StdChara::_man_id, 7);
  EXPECT_EQ(StdChara::_select_menu, 3);
  // The lambdas hold references to the local rec, so they are cleared before it goes out of scope;
  // without hooks LoadLevel returns false.
  StdChara::SetLoadLevelHooks({});
  EXPECT_FALSE(StdChara::LoadLevel(7, 3, 0.5f, 0.25f));
  StdChara::_man_id = -1;
  StdChara::_select_menu = -1;
}

TEST(CharaScreenStateTest, SnapshotNeedsSixteenPieces) {
  const std::string full = "1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16";
  StdChara::BackParam param(&full);
  EXPECT_EQ(param._lv, 1);
  EXPECT_EQ(param._technic, 10);
  EXPECT_EQ(param._fan, 16);
  // One bad piece voids the whole text: 15 pieces, 17 pieces, an empty eighth piece, a letter in
  // the first and an empty text all leave the fields at 0.
  for (const std::string& text :
       {std::string("1|2|3|4|5|6|7|8|9|10|11|12|13|14|15"), full + "|17",
        std::string("1|2|3|4|5|6|7||9|10|11|12|13|14|15|16"),
        std::string("x|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16"), std::string()}) {
    StdChara::BackParam ignored(&text);
    EXPECT_EQ(ignored._lv, 0) << text;
    EXPECT_EQ(ignored._fan, 0) << text;
  }
  StdChara::BackParam none(nullptr);
  EXPECT_EQ(none._rarity, 0);
}

TEST(CharaItemHolderTest, LatestTimeKeyHoldsTheCount) {
  // Both call orders must give 5, so the later time wins, not the later call.
  for (bool reversed : {false, true}) {
    CharaItemHolder holder;
    const std::pair<const char*, int32_t> sets[] = {{"2019-05-01 10:00:00", 3},
                                                    {"2019-05-02 09:00:00", 5}};
    for (int i = 0; i < 2; ++i) {
      const auto& [time, count] = sets[reversed ? 1 - i : i];
      holder.SetItemNum(3001, "12", count, time);
    }
    EXPECT_EQ(holder.GetItemNum(3001, "12"), 5) << reversed;
    EXPECT_EQ(holder.GetItemLastAddTime(3001, "12"), "2019-05-02 09:00:00") << reversed;
  }
  CharaItemHolder holder;
  holder.SetItemNum(3001, "12", 3, "2019-05-01 10:00:00");
  // An equal time replaces the count, so 3 becomes 4. Id 13, set to 0 below, is left out of the id
  // list.
  holder.SetItemNum(3001, "12", 4, "2019-05-01 10:00:00");
  holder.SetItemNum(3001, "13", 0, std::nullopt);
  holder.SetItemNum(3001, "14", 2, "");
  EXPECT_EQ(holder.GetItemNum(3001, "12"), 4);
  EXPECT_EQ(holder.GetItemLastAddTime(3001, "14"), "0");
  EXPECT_EQ(holder.GetItemId(3001), (std::vector<int32_t>{12, 14}));
  EXPECT_EQ(holder.GetItemNum(3002, "12"), 0);
  EXPECT_EQ(holder.GetItemLastAddTime(3001, "99"), std::nullopt);
  EXPECT_TRUE(holder.GetItemId(3002).empty());
  EXPECT_EQ(CharaItemHolder::dateToDictKey(std::nullopt), "0");
}

}  // namespace
