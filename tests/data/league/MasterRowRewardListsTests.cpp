// The league and exhibition reward rows of the sample world keep in their one-word lists
// exactly the nodes their texts read to (what the plain vectors they replace held), the
// exhibition rows' all-list their six lists in order, and empty texts cost no list.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "data/league/division/League2RewardDataM.h"
#include "data/league/exhibition/Exhibition2DataM.h"
#include "foundation/common/Common.h"
#include "net/codec/CastMethod.h"
#include "tests/support/JsonRecords.h"
#include "tests/support/SampleWorldFile.h"

namespace {

using Nodes = std::vector<RewardNode>;

auto Fields(const RewardNode& node) {
  return std::tuple(node._type, node._id, node._num, node._extra, node._per_val, node._min_num,
                    node._max_num);
}

void ExpectSameNodes(const Nodes& kept, const Nodes& read, const std::string& where) {
  ASSERT_EQ(kept.size(), read.size()) << where;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    EXPECT_EQ(Fields(kept[i]), Fields(read[i])) << where << " node " << i;
  }
}

Dict SampleMaster(const std::string& name) {
  return testsupport::AnswerRecord(testsupport::SampleFile("masters/" + name + ".json"));
}

// Reads every row of `file` and compares each list with its key's text read plainly; gives
// the nodes of every list in the order of `keys`, and counts the lists that hold nodes.
template <class Row>
std::size_t ExpectListsAsRead(
    const std::string& file,
    const std::vector<std::pair<const char*, CompactList<RewardNode> Row::*>>& keys,
    const CompactList<RewardNode> Row::*all = nullptr) {
  const Dict rows = SampleMaster(file);
  EXPECT_GT(rows.size(), 0u) << file;
  std::size_t filled = 0;
  for (const Dict::Entry entry : rows) {
    const std::string where = file + " row " + entry.first;
    const Dict* meta = entry.second.TryGetDict();
    if (!meta) {
      ADD_FAILURE() << where;
      continue;
    }
    ReadStatus status;
    Row row;
    row.SetData_fromMetaObj(*meta, status);
    EXPECT_TRUE(status.ok()) << where << ": " << status.error();
    Nodes every;
    for (const auto& [key, list] : keys) {
      ReadStatus text_status;
      const Nodes read = RewardNode::CreateRewardNodeList_fromStr(
          CastMethod::GetString(*meta, key, "", text_status));
      const CompactList<RewardNode>& kept = row.*list;
      ExpectSameNodes(kept, read, where + " key " + key);
      EXPECT_EQ(kept.empty(), read.empty()) << where << " key " << key;
      if (!kept.empty()) ++filled;
      every.insert(every.end(), read.begin(), read.end());
    }
    if (all) ExpectSameNodes(row.*all, every, where + " all");
  }
  return filled;
}

TEST(MasterRowRewardLists, SampleWorldRowsKeepTheNodesOfTheirTexts) {
  using L = League2RewardDataM;
  const std::size_t league_filled = ExpectListsAsRead<L>(
      "league2_reward_data_m",
      {{"reward_join", &L::_reward_join_list},
       {"reward_win", &L::_reward_win_list},
       {"reward_championship_first", &L::_reward_championship_first_list},
       {"reward_championship_since", &L::_reward_championship_since_list},
       {"reward_event_join", &L::_reward_event_join_list},
       {"reward_event_win", &L::_reward_event_win_list},
       {"reward_event_championship_first", &L::_reward_event_championship_first_list},
       {"reward_event_championship_since", &L::_reward_event_championship_since_list},
       {"reward_manual", &L::_reward_manual_list},
       {"reward_semi_auto", &L::_reward_semi_auto_list}});
  EXPECT_GT(league_filled, 0u);
  using E = Exhibition2RewardDataM;
  const std::size_t exhibition_filled =
      ExpectListsAsRead<E>("exhibition_reward_data_m",
                           {{"reward_join", &E::_reward_join_list},
                            {"reward_win", &E::_reward_win_list},
                            {"reward_event_join", &E::_reward_event_join_list},
                            {"reward_event_win", &E::_reward_event_win_list},
                            {"reward_manual", &E::_reward_manual_list},
                            {"reward_semi_auto", &E::_reward_semi_auto_list}},
                           &E::_reward_all_list);
  EXPECT_GT(exhibition_filled, 0u);
}

// A row read again over one that held lists ends with the second row's lists only.
TEST(MasterRowRewardLists, RereadRowReplacesItsLists) {
  Exhibition2RewardDataM row;
  ReadStatus status;
  row.SetData_fromMetaObj(Dict{{"exhibition_id", 1}, {"reward_win", "2,10,1|3,4,500"}}, status);
  ASSERT_TRUE(status.ok()) << status.error();
  ASSERT_EQ(row._reward_win_list.size(), 2u);
  ASSERT_EQ(row._reward_all_list.size(), 2u);
  row.SetData_fromMetaObj(Dict{{"exhibition_id", 1}, {"reward_join", "2,11,1"}}, status);
  ASSERT_TRUE(status.ok()) << status.error();
  EXPECT_TRUE(row._reward_win_list.empty());
  ASSERT_EQ(row._reward_join_list.size(), 1u);
  EXPECT_EQ(row._reward_join_list[0]._id, 11);
  ASSERT_EQ(row._reward_all_list.size(), 1u);
  EXPECT_EQ(row._reward_all_list[0]._id, 11);
}

}  // namespace
