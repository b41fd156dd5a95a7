// Reward texts and the event reward thresholds and progress records.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/league/reward/EventRewardData.h"
#include "data/league/reward/RewardNode.h"
#include "data/user/UserData.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Files.h"
#include "foundation/common/Common.h"
#include "net/cipher/TextUtil.h"
#include "tests/data/league/LeagueTestSupport.h"
#include "tests/support/TempFolder.h"

namespace {

using leaguetest::LeagueTest;
using leaguetest::Table;

// type, id, num, extra, per, min, max of each node.
using Fields = std::array<int32_t, 7>;
// Checks how reward texts become RewardNode lists, which icon and drop label a node answers with,
// and how event reward thresholds and progress records are loaded. FieldsOf flattens nodes into
// arrays of seven numbers, so that a whole list can be compared in one EXPECT_EQ. The same text
// form returns in the item_data column of the bank, where a malformed text costs a row its rewards
// but not its place. The icon sources are installed through a static call and outlive the nodes,
// so the test that sets them also takes them out.
std::vector<Fields> FieldsOf(const std::vector<RewardNode>& nodes) {
  std::vector<Fields> out;
  for (const RewardNode& n : nodes) {
    out.push_back({n._type, n._id, n._num, n._extra, n._per_val, n._min_num, n._max_num});
  }
  return out;
}

class Rewards : public LeagueTest {};

TEST_F(Rewards, TextsReadIntoNodesInOrder) {
  struct Case {
    std::string text;
    std::vector<Fields> nodes;
  };
  // An entry is type, id and count, then optionally extra (0 if missing) and per (-1 if missing),
  // with "|" between entries. The count 1-5 sets min 1 and max 5 and leaves num at -1, while a
  // plain count leaves min and max at -1. Empty entries between bars are skipped and a sixth
  // field, the 99, is ignored.
  const std::vector<Case> cases = {
      {"", {}},
      {"{\"3\":1}", {}},
      {"2,101,3", {{2, 101, 3, 0, -1, -1, -1}}},
      {"2,101,1-5,0,2500", {{2, 101, -1, 0, 2500, 1, 5}}},
      {"|3,0,500||5,0,20|", {{3, 0, 500, 0, -1, -1, -1}, {5, 0, 20, 0, -1, -1, -1}}},
      {"1,30010102,1,7,10000,99", {{1, 30010102, 1, 7, 10000, -1, -1}}},
      {"2,7,2-4-9", {{2, 7, -1, 0, -1, 2, 4}}},  // a range uses its first two parts
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FieldsOf(RewardNode::CreateRewardNodeList_fromStr(c.text)), c.nodes) << c.text;
  }
  // The empty text and the one in braces give no nodes but are not faults, so neither may leave a
  // log line.
  EXPECT_TRUE(Logged().empty());
}

TEST_F(Rewards, AMalformedTextIsNoRewardsAndOneLogLine) {
  // One bad entry spoils the whole text: "2,101,3|x,1,1" starts with a good entry and still gives
  // nothing. The others have too few fields, a count that is no number, a range without an end and
  // a per that is no number.
  for (const char* bad : {"2,101", "2,101,3|x,1,1", "2,101,a", "2,101,1-", "2,101,3,0,rare"}) {
    EXPECT_TRUE(RewardNode::CreateRewardNodeList_fromStr(bad).empty()) << bad;
    EXPECT_TRUE(LogMentions(std::string("\"") + bad + "\" read as no rewards")) << bad;
  }
  EXPECT_EQ(Logged().size(), 5u);
  // One entry read alone names its fault.
  RewardNode node;
  // The list function turns a fault into an empty list and a log line; a single node reports it
  // through the status, where the cause can be read.
  ReadStatus status;
  node.SetData_fromStr("2,101", status);
  EXPECT_NE(status.error().find("fewer than three fields"), std::string::npos) << status.error();
}

TEST_F(Rewards, IconsAndDropLabels) {
  struct Case {
    std::string text;
    int32_t icon;
    std::array<int32_t, 3> ids;
  };
  // An eight-digit heroine id is split, 30010203 into 3001, 2 and 3, while the short 3001 gets
  // zeros. Type 3 answers with item 4 although its id is 0, and type 5 with item 0 although its id
  // is 9. Types 4 and 8 have no icon type but keep their id in first place.
  for (const Case& c : {Case{"1,3001,1", RewardNode::ICON_TYPE_CHARA_ICON, {3001, 0, 0}},
                        Case{"1,30010203,1", RewardNode::ICON_TYPE_CHARA_ICON, {3001, 2, 3}},
                        Case{"2,101,1", RewardNode::ICON_TYPE_ITEM, {101, 0, 0}},
                        Case{"3,0,500", RewardNode::ICON_TYPE_ITEM, {4, 0, 0}},
                        Case{"5,9,20", RewardNode::ICON_TYPE_ITEM, {0, 0, 0}},
                        Case{"4,12,1", RewardNode::ICON_TYPE_NONE, {12, 0, 0}},
                        Case{"8,12,1", RewardNode::ICON_TYPE_NONE, {12, 0, 0}}}) {
    const auto nodes = RewardNode::CreateRewardNodeList_fromStr(c.text);
    ASSERT_EQ(nodes.size(), 1u) << c.text;
    EXPECT_EQ(nodes[0].GetObjIconType(), c.icon) << c.text;
    EXPECT_EQ(nodes[0].CreateIconIdAry(), c.ids) << c.text;
  }
  // The values sit on both sides of the limits: 7100 is high and 7099 mid, 2600 mid and 2599 low,
  // 1100 low and 1099 rare, 600 rare and 599 the last label. -1, which an entry without a per
  // holds, counts as always, but -2 drops to the last label.
  for (const auto& [per, label] : std::vector<std::pair<int32_t, const char*>>{{10000, "[Always]"},
                                                                               {-1, "[Always]"},
                                                                               {9999, "[High%]"},
                                                                               {7100, "[High%]"},
                                                                               {7099, "[Mid%]"},
                                                                               {2600, "[Mid%]"},
                                                                               {2599, "[Low%]"},
                                                                               {1100, "[Low%]"},
                                                                               {1099, "[Rare]"},
                                                                               {600, "[Rare]"},
                                                                               {599, "[S.Rare]"},
                                                                               {-2, "[S.Rare]"}}) {
    RewardNode node;
    node._per_val = per;
    EXPECT_EQ(node.GetPerLvStr(), label) << per;
  }
}

TEST_F(Rewards, TheIconSpriteIsTheHeroinesIconElseTheItemIconOfTheFirstIconId) {
  std::vector<std::string> asked;
  const auto sprite = engine::Sprite::FromTexture(
      engine::Texture::Create(4, 4, engine::Color::White(), "reward icon"));
  // Both sources note what they were asked for and return the same sprite, so the notes tell which
  // one ran and with which ids.
  RewardNode::SetIconSprites({[&](int32_t chara, int32_t pose, int32_t costume) {
                                asked.push_back("chara " + std::to_string(chara) + " " +
                                                std::to_string(pose) + " " +
                                                std::to_string(costume));
                                return sprite;
                              },
                              [&](int32_t item) {
                                asked.push_back("item " + std::to_string(item));
                                return sprite;
                              }});
  for (const auto& [text, expected] :
       std::vector<std::pair<const char*, const char*>>{{"1,3001,1", "chara 3001 0 0"},
                                                        {"1,30010203,1", "chara 3001 2 3"},
                                                        {"2,101,3", "item 101"},
                                                        {"3,0,500", "item 4"},
                                                        {"5,9,20", "item 0"},
                                                        {"4,12,1", "item 12"}}) {
    asked.clear();
    const auto nodes = RewardNode::CreateRewardNodeList_fromStr(text);
    ASSERT_EQ(nodes.size(), 1u) << text;
    EXPECT_EQ(nodes[0].LoadSprite(), sprite) << text;
    // A list of exactly one note also shows that a load asks one source once. Type 4 has no icon
    // type, yet it goes to the item source with its id 12.
    EXPECT_EQ(asked, std::vector<std::string>{expected}) << text;
  }
  // The lambdas hold references to this test's locals and must not be called after it ends. Taking
  // them out also sets up the check without sources.
  RewardNode::SetIconSprites({});
  const auto nodes = RewardNode::CreateRewardNodeList_fromStr("2,101,3");
  EXPECT_EQ(nodes[0].LoadSprite(), nullptr) << "no sources installed";
  // Counts the whole test: six loads with sources and one without make a single line.
  EXPECT_EQ(Logged().size(), 1u);
}

class EventRewards : public LeagueTest {};

TEST_F(EventRewards, TheBankKeepsTheFilteredRowsInFileOrder) {
  // The first and third rows share event 3 and reward 1, the second belongs to another event, and
  // the fourth sends its ids as texts, no point and a malformed item_data.
  const Dict rows =
      Table({Dict{{"event_id", 3},
                  {"reward_id", 1},
                  {"point", "5000000000"},
                  {"item_data", "3,0,500|5,0,10"}},
             Dict{{"event_id", 4}, {"reward_id", 1}, {"point", 10}},
             Dict{{"event_id", 3}, {"reward_id", 1}, {"point", 99}, {"item_data", "2,7,1"}},
             Dict{{"event_id", "3"}, {"reward_id", "2"}, {"item_data", "bad"}}});
  EventRewardDataM_Bank bank;
  // -1 loads the rows of every event; 3 leaves out the row of event 4.
  ASSERT_TRUE(bank.Load_fromRows(rows, -1).ok());
  EXPECT_EQ(bank.GetDataList().size(), 4u);
  // A second load replaces the list. If it added to it, there would be seven rows and not three.
  ASSERT_TRUE(bank.Load_fromRows(rows, 3).ok());
  ASSERT_EQ(bank.GetDataList().size(), 3u);
  const EventRewardDataM* first = bank.GetData(3, 1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetPoint(), 5000000000) << "the first of two rows with the same ids";
  EXPECT_EQ(first->GetItemDataList().size(), 2u);
  EXPECT_EQ(first->GetItemDataFirstNode()->_type, 3);
  EXPECT_EQ(bank.GetData(3, 2)->GetItemDataFirstNode(), nullptr) << "malformed: no rewards";
  EXPECT_EQ(bank.GetData_NextReward(3, 9), nullptr);
  EXPECT_EQ(bank.GetData(4, 1), nullptr) << "filtered out";

  // The first row reads well, but "many" is no number. The three rows held before are gone too, so
  // a failed load does not fall back to the old data.
  EXPECT_FALSE(bank.Load_fromRows(Table({Dict{{"event_id", 3}}, Dict{{"point", "many"}}}), -1));
  EXPECT_TRUE(bank.GetDataList().empty()) << "a row that does not read leaves the bank empty";
}

TEST_F(EventRewards, TheBankReadsTheEncipheredFile) {
  testsupport::TempFolder folder;
  // Installed before the key is asked for below, so the file is written and read back under the
  // same provider.
  Common::SetSecretKeyProvider(
      [](std::string_view entry) { return "league-" + std::string(entry); });
  const std::string path = folder / "event2_reward_data_m.dat";
  ASSERT_TRUE(TextUtil::SaveTextFile_Cryptography(
      path, R"({"1":{"event_id":3,"reward_id":1,"point":50,"item_data":"3,0,1"}})",
      Common::RESPONSE_ENCRYPT_STR()));
  EventRewardDataM_Bank bank;
  // The bank gets the path and the event but no key, so it has to find the key by itself.
  ASSERT_TRUE(bank.Load_KSTFile(path, 3).ok());
  ASSERT_NE(bank.GetData(3, 1), nullptr);
  EXPECT_EQ(bank.GetData(3, 1)->GetPoint(), 50);
  // Plain text fails the load, and the row loaded a moment ago is dropped with it.
  ASSERT_TRUE(engine::Files::WriteFile(path, "not enciphered"));
  EXPECT_FALSE(bank.Load_KSTFile(path, 3).ok());
  EXPECT_TRUE(bank.GetDataList().empty());
}

TEST_F(EventRewards, ProgressRecords) {
  // The second element is the event id and the third the reward id, as numbers or as texts. The
  // first is not checked, since 1, "x" and 9 pass alike, and a fourth element does no harm.
  for (const char* text : {R"(AJ[1,7,12])", R"(AJ["x","7","12"])", R"(AJ[9,7,12,4])"}) {
    EventRewardDataI record;
    ReadStatus status;
    record.SetData_fromStr(text, status);
    EXPECT_TRUE(status.ok()) << text << ": " << status.error();
    EXPECT_EQ(record.GetEventId(), 7) << text;
    EXPECT_EQ(record.GetNowRewardId(), 12) << text;
    EXPECT_EQ(record._user_id, UserData::GetUserId()) << text;
  }
  for (const char* bad : {"1\t7\t12", R"(AJ[1,7])", R"(AJ[1,"seven",12])", "AJ{"}) {
    EventRewardDataI record;
    // A value set beforehand shows that a failed read leaves the record alone and does not even
    // reset it.
    record._event_id = 5;
    ReadStatus status;
    record.SetData_fromStr(bad, status);
    EXPECT_FALSE(status.ok()) << bad;
    EXPECT_EQ(record.GetEventId(), 5) << "unchanged: " << bad;
  }
}

}  // namespace
