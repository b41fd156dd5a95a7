// The division confirm window's reward slots, and what the skip dialog shows of the ticket and
// of the participation reward the match gives for sure.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/league/division/League2DivisionDataI.h"
#include "data/league/division/League2DivisionDataM.h"
#include "data/league/division/League2RewardDataM.h"
#include "league/select/windows/division/SkipDialogContent.h"
#include "league/select/windows/division/WorkRewardData.h"

namespace selecttest {
namespace {

using League2Select::WorkRewardData;
using TYPE = WorkRewardData::TYPE;

// Checks how a division's reward row becomes the nine slots of the confirm window, and what the
// skip dialog derives from a ticket count and a list of reward nodes. Division fills five reward
// lists through Nodes, whose ids count up from a different hundred for each list, so an id found
// in a slot tells which list it came from. The slot tests compare kind and id in order. The dialog
// test builds single nodes with Node, where the chance decides which one is shown.
std::vector<RewardNode> Nodes(int n, int first_id) {
  std::vector<RewardNode> nodes(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    nodes[static_cast<size_t>(i)]._type = RewardNode::TYPE_ITEM;
    nodes[static_cast<size_t>(i)]._id = first_id + i;
  }
  return nodes;
}

// A row with its reward lists and its record attached, sized by the five counts. Division(2, 1, 1,
// 3, 1) gives ids 100 and 101, 200, 300, 400 to 402, and 500. The record stays reachable, so a
// test can still change it after it is attached.
struct Division {
  std::shared_ptr<League2DivisionDataM> row = std::make_shared<League2DivisionDataM>();
  std::shared_ptr<League2DivisionDataI> record = std::make_shared<League2DivisionDataI>();
  std::shared_ptr<League2RewardDataM> rewards = std::make_shared<League2RewardDataM>();
  Division(int first, int since, int win, int join, int manual) {
    rewards->_reward_championship_first_list = Nodes(first, 100);
    rewards->_reward_championship_since_list = Nodes(since, 200);
    rewards->_reward_win_list = Nodes(win, 300);
    rewards->_reward_join_list = Nodes(join, 400);
    rewards->_reward_manual_list = Nodes(manual, 500);
    row->SetLeagueRewardData(rewards);
    row->SetDivisionDataI(record);
  }
};

TEST(RewardSlots, KindsInOrderRepeatChampionshipWhenClearedAndNineAtMost) {
  struct Case {
    Division division;
    bool cleared;
    std::vector<std::pair<TYPE, int>> slots;  // kind and item id; NONE for empty
  };
  const std::pair<TYPE, int> empty{TYPE::NONE, 0};
  // The first case fills 2 + 1 + 3 + 1 = 7 slots and leaves two empty; id 200 is absent because
  // the division is not cleared yet.
  for (const Case& c : {
           Case{Division(2, 1, 1, 3, 1),
                false,
                {{TYPE::CHAMPIONSHIP, 100},
                 {TYPE::CHAMPIONSHIP, 101},
                 {TYPE::WIN, 300},
                 {TYPE::JOIN, 400},
                 {TYPE::JOIN, 401},
                 {TYPE::JOIN, 402},
                 {TYPE::MANUAL, 500},
                 empty,
                 empty}},
           Case{
               Division(2, 1, 0, 0, 0),
               true,
               {{TYPE::CHAMPIONSHIP, 200}, empty, empty, empty, empty, empty, empty, empty, empty}},
           // Twelve nodes: the last three are dropped.
           Case{Division(3, 0, 3, 3, 3),
                false,
                {{TYPE::CHAMPIONSHIP, 100},
                 {TYPE::CHAMPIONSHIP, 101},
                 {TYPE::CHAMPIONSHIP, 102},
                 {TYPE::WIN, 300},
                 {TYPE::WIN, 301},
                 {TYPE::WIN, 302},
                 {TYPE::JOIN, 400},
                 {TYPE::JOIN, 401},
                 {TYPE::JOIN, 402}}},
       }) {
    // The case is const, but its record is held by pointer, so the flag can still be set here. It
    // picks the championship list: ids from 100 while it is 0, ids from 200 once it is 1.
    c.division.record->_clear_flg = c.cleared ? 1 : 0;
    const WorkRewardData::Slots slots = League2Select::CreateRewardSlots(*c.division.row);
    // The expected list is indexed by the result's size, so a case has to spell out its empty
    // slots too.
    for (size_t i = 0; i < slots.size(); ++i) {
      EXPECT_EQ(slots[i]._type, c.slots[i].first) << "slot " << i;
      EXPECT_EQ(slots[i].IsEmpty(), c.slots[i].first == TYPE::NONE) << "slot " << i;
      // An empty slot has no node to read an id from, so the 0 paired with NONE is not compared.
      if (!slots[i].IsEmpty()) {
        EXPECT_EQ(slots[i]._reward->_id, c.slots[i].second) << "slot " << i;
      }
    }
  }
  const auto none = League2Select::CreateRewardSlots(League2DivisionDataM{});
  EXPECT_TRUE(none[0].IsEmpty()) << "no reward row, no rewards";
}

TEST(RewardSlots, KindNamesAndMarks) {
  struct Case {
    TYPE type;
    const char* name;
    const char* mark;
  };
  for (const Case& c : {Case{TYPE::CHAMPIONSHIP, "Championship reward", "mark_reward_victory"},
                        Case{TYPE::WIN, "Victory reward", "mark_reward_win"},
                        Case{TYPE::MANUAL, "Manual reward", "mark_reward_manual"},
                        Case{TYPE::JOIN, "Participation reward", "mark_reward_join"}}) {
    const WorkRewardData slot(c.type, RewardNode{});
    EXPECT_STREQ(slot.GetTypeName(), c.name);
    EXPECT_STREQ(slot.GetMarkName(), c.mark);
  }
  // A default slot has an empty name but a null mark, so the mark needs a null test before it is
  // used as a string.
  EXPECT_STREQ(WorkRewardData{}.GetTypeName(), "");
  EXPECT_EQ(WorkRewardData{}.GetMarkName(), nullptr);
}

// The chance is in ten-thousandths: 10000 is a sure reward, 5000 an even chance.
RewardNode Node(int32_t type, int32_t id, int32_t num, int32_t per) {
  RewardNode node;
  node._type = type;
  node._id = id;
  node._num = num;
  node._per_val = per;
  return node;
}

TEST(SkipDialog, TicketCountAndTheFirstSureParticipationReward) {
  const auto c = League2Select::MakeSkipDialogContent(
      12345,
      {Node(RewardNode::TYPE_ITEM, 21, 1, 5000), Node(RewardNode::TYPE_G, 0, 500, 10000),
       Node(RewardNode::TYPE_ITEM, 22, 1, 10000)},
      true);
  EXPECT_EQ(c.ticket_count, "12,345 Remaining");
  EXPECT_TRUE(c.enough_ticket);
  ASSERT_TRUE(c.has_reward);
  // The 5000 node is skipped; the gold is doubled by the 2-year bonus.
  EXPECT_EQ(c.icon_type, ObjectIconKinds::TYPE::G);
  // 500 × 2 = 1000, written without the separator that the ticket count has. The third node is
  // sure as well, but the gold stands before it in the list.
  EXPECT_NE(c.reward_name.find("×1000"), std::string::npos) << c.reward_name;

  // 9999 is one short of a sure 10000, which pins the border from below.
  const auto lack =
      League2Select::MakeSkipDialogContent(0, {Node(RewardNode::TYPE_ITEM, 21, 2, 9999)}, false);
  EXPECT_FALSE(lack.enough_ticket);
  EXPECT_FALSE(lack.has_reward) << "no reward is sure";
  // rfind from position 0 can match at the start alone, so this is a prefix test and leaves the
  // rest of the text open.
  EXPECT_EQ(lack.lack_text.rfind("Insufficient ", 0), 0u);
  EXPECT_EQ(lack.ticket_count, "0 Remaining");

  const auto item =
      League2Select::MakeSkipDialogContent(1, {Node(RewardNode::TYPE_ITEM, 21, 3, 10000)}, false);
  EXPECT_EQ(item.icon_type, ObjectIconKinds::TYPE::ITEM);
  EXPECT_EQ(item.icon_id, 21);
  EXPECT_NE(item.reward_name.find("×3"), std::string::npos) << item.reward_name;
}

}  // namespace
}  // namespace selecttest
