// The half-time line-up record: first-half line-ups from sample players, changes and the
// encodings.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/chara/CharaDataEx.h"
#include "foundation/common/CommonJson.h"
#include "foundation/record/Value.h"
#include "match/presentation/halftime/CharaHT.h"
#include "match/presentation/lineup/MemberChangeData.h"
#include "match/sim/Chara.h"
#include "net/cipher/Base64.h"
#include "net/codec/ReadStatus.h"

namespace LeagueHalfTime2 {
namespace {

// Fifteen players of the user's team: "7-100".."7-110" start on the field (start index
// 0..10), "7-111".."7-114" on the bench.
class LineupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int32_t i = 0; i < 15; ++i) Add(i);
  }
  // Card and chara share one data object, and the id follows from the index: 3 gives man 103 and
  // so "7-103". The returned reference survives later calls, because the vector holds pointers and
  // growing it does not move the players.
  CharaHT& Add(int32_t start_index) {
    auto card = std::make_shared<StdChara::CharaDataEx>();
    card->_user_id = 7;
    card->_man_id = 100 + start_index;
    auto chara = std::make_shared<LeagueGame2::Chara>(false);
    chara->SetData(card);
    players.push_back(std::make_unique<CharaHT>(chara, card, start_index));
    return *players.back();
  }
  static std::string Id(int32_t start_index) { return "7-" + std::to_string(100 + start_index); }
  // Looks up by position in the vector, which equals the start index only while players were added
  // as 0, 1, 2 and so on.
  CharaHT& P(int32_t start_index) { return *players[static_cast<std::size_t>(start_index)]; }
  // `off` was taken off for `on` as change `order` of the first half.
  void Exchanged(int32_t off, int32_t on, int32_t order) {
    // The field place is passed counted from the far end and the bench place from zero: 3 going
    // off for 11 gives 7 and 0.
    P(off).GetLeagueChara()->SetExchange(order, 10 - off, on - 11, Id(on), "10", 50);
  }
  // The pointers are borrowed from players and hold only until that vector drops an element.
  std::vector<const CharaHT*> All() const {
    std::vector<const CharaHT*> all;
    for (const auto& p : players) all.push_back(p.get());
    // Shuffled: the record sorts by start index itself.
    std::reverse(all.begin(), all.end());
    return all;
  }
  std::vector<std::unique_ptr<CharaHT>> players;
};

TEST_F(LineupTest, FirstHalfWithoutChanges) {
  MemberChangeData data;
  data.SetData_fromGameData(All());
  for (int32_t k = 0; k < 11; ++k) EXPECT_EQ(data.GetFieldGlobalManIdAry()[k], Id(k));
  for (int32_t b = 0; b < 4; ++b) {
    const BenchNode& node = data.GetBenchNodeAry()[b];
    EXPECT_EQ(node.GetIndex(), b);
    EXPECT_EQ(node.GetGlobalManId(), Id(11 + b));
    EXPECT_FALSE(node.IsChanged());
  }
  // The number the next change would get: 0 here, and 2 once two changes are recorded.
  EXPECT_EQ(data.CreateBenchOderIndex(), 0);
  EXPECT_TRUE(data.IsNowBench(Id(12)));
  EXPECT_EQ(data.GetGlobalManIdAryIndex(Id(4)), 4);
}

TEST_F(LineupTest, FirstHalfChangesInTheirOrderIncludingAChain) {
  // 11 came on for 3 (change 0), 13 for 11 later (change 1).
  Exchanged(3, 11, 0);
  // Written out because Exchanged would compute 10 - 11 = -1 for a player who came from the bench.
  // He stands in the place of 3, so the field place is again 10 - 3 = 7; 13 sits in bench slot 13
  // - 11 = 2.
  P(11).GetLeagueChara()->SetExchange(1, 7, 2, Id(13), "30", 40);
  MemberChangeData data;
  data.SetData_fromGameData(All());
  // The place follows the whole chain, 3 to 11 to 13, and ends with the last man on.
  EXPECT_EQ(data.GetFieldGlobalManIdAry()[3], Id(13));
  const auto changes = data.GetChangeBenchNodeAry_OderIndexSort();
  ASSERT_EQ(changes.size(), 2u);
  // The text reads as the player coming on, then the one going off.
  EXPECT_EQ(changes[0]->ToString(), Id(11) + "->" + Id(3));
  EXPECT_EQ(changes[1]->ToString(), Id(13) + "->" + Id(11));
  EXPECT_EQ(data.GetBenchChangeNum(), 2);
  EXPECT_EQ(data.CreateBenchOderIndex(), 2);
  // In this sort the latest change stands last, so the two unused bench nodes must not end up
  // behind it.
  EXPECT_EQ(data.GetBenchNodeAry_ExeNodeSort().back()->GetOrderIndex(), 1);
}

TEST_F(LineupTest, ABenchPlayerComesOnOnceAndOnlyForAFieldPlayer) {
  MemberChangeData data;
  data.SetData_fromGameData(All());
  data.ChangeBenchMemberGoField(P(12), P(5));
  // Baseline taken after the one valid change. The text form covers the field and the bench nodes,
  // so one comparison shows that the three refused calls altered neither.
  const MemberChangeData before = data.Clone();
  data.ChangeBenchMemberGoField(P(12), P(6));  // already changed
  data.ChangeBenchMemberGoField(P(13), P(5));  // 5 is no longer on the field
  data.ChangeBenchMemberGoField(P(4), P(6));   // not a bench player
  EXPECT_EQ(data.CreateAJString(), before.CreateAJString());
  EXPECT_EQ(data.GetFieldGlobalManIdAry()[5], Id(12));
  // Player 12 belongs to bench node 12 - 11 = 1, and the first change gets order 0. A refused call
  // that used up a number would not show here, but would in the text above.
  EXPECT_EQ(data.GetBenchNodeAry()[1].GetOrderIndex(), 0);
}

TEST_F(LineupTest, LateBenchStartIndexesStillLandOnTheBench) {
  // Rebuilt with only two bench players. Index 14 maps to node 14 - 11 = 3, while 22 would give
  // 11, past the four nodes, and is expected in the unused node 0.
  players.clear();
  for (int32_t i = 0; i < 11; ++i) Add(i);
  Add(22);
  Add(14);
  MemberChangeData data;
  data.SetData_fromGameData(All());
  EXPECT_EQ(data.GetBenchNodeAry()[0].GetGlobalManId(), "7-122");
  EXPECT_EQ(data.GetBenchNodeAry()[3].GetGlobalManId(), "7-114");
  EXPECT_TRUE(data.GetBenchNodeAry()[1].IsEmpty());
}

// Three on the bench: the fourth node stays empty on its own slot and unchanged, so showing
// the line-up leaves the first bench slot's player where he is.
TEST_F(LineupTest, AnEmptyBenchSlotKeepsItsOwnNode) {
  players.pop_back();
  MemberChangeData data;
  data.SetData_fromGameData(All());
  const BenchNode& empty = data.GetBenchNodeAry()[3];
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_EQ(empty.GetIndex(), 3);
  EXPECT_EQ(empty.GetOrderIndex(), -1);
  // After the leading "1" come the node's index, its order, its own id and the id of the man it
  // replaced, the last two empty here.
  EXPECT_EQ(empty.CreateAJString(), R"(AJ["1","3","-1","",""])");
  EXPECT_EQ(data.GetBenchNodeAry()[0].GetGlobalManId(), Id(11));
}

TEST(LineupTextTest, AJTextAndItsBase64) {
  MemberChangeData data;
  data.GetFieldGlobalManIdAry()[0] = "1-2";
  data.GetFieldGlobalManIdAry()[10] = "1-9";
  // Init sets the order to -1, meaning unchanged. Nodes 2 and 3 are never initialised and keep
  // index 0 and order 0, which the expected text shows.
  data.GetBenchNodeAry()[0].Init(0, "1-5");
  data.GetBenchNodeAry()[1].Init(1, "1-6");
  data.GetBenchNodeAry()[1].SetChangeValue(0, "1-2");
  const std::string text = data.CreateAJString();
  // Eleven field entries are joined by "#", so the nine empty ones between the first and the last
  // leave ten signs in a row. The bench nodes are joined the same way inside one quoted string,
  // which is why their own quotes are escaped.
  EXPECT_EQ(text, R"(AJ["1","1-2##########1-9",)"
                  R"("AJ[\"1\",\"0\",\"-1\",\"1-5\",\"\"]#AJ[\"1\",\"1\",\"0\",\"1-6\",\"1-2\"]#)"
                  R"(AJ[\"1\",\"0\",\"0\",\"\",\"\"]#AJ[\"1\",\"0\",\"0\",\"\",\"\"]"])");
  const auto decoded = Base64::Decode(data.CreateHttpParamString());
  ASSERT_TRUE(decoded);
  EXPECT_EQ(std::string(decoded->begin(), decoded->end()), text);
}

TEST(LineupSaveTest, RoundTripThroughJson) {
  MemberChangeData data;
  for (int32_t k = 0; k < 11; ++k) data.GetFieldGlobalManIdAry()[k] = "3-" + std::to_string(k);
  data.GetBenchNodeAry()[2].Init(2, "3-20");
  data.GetBenchNodeAry()[2].SetChangeValue(0, "3-4");
  // Goes through real JSON text and not straight from object to object, so the values must also
  // survive being written and parsed.
  const std::string json = CommonJson::ConvertObjectToJsonStr(Value(data.CreateMetaObj()));
  const auto dic = CommonJson::JsonData2DictionaryEx(json);
  ASSERT_TRUE(dic);
  MemberChangeData read;
  ReadStatus status;
  read.SetData_fromMetaObj(*dic, status);
  EXPECT_TRUE(status.ok()) << status.error();
  // Compared as text, which includes the untouched nodes as well as the changed one.
  EXPECT_EQ(read.CreateAJString(), data.CreateAJString());
}

// Reading is tolerant: a bad part sets the status to failed, but what could be read is kept. In
// the "soon" case the id "x" arrives although its order is refused and stays 0. A fifth node is an
// error, as there are only four places.
TEST(LineupSaveTest, ReadingStoredForms) {
  struct Case {
    const char* json;
    // Follows the stored text, not the eleven places: "a#b#c" gives 3, and an empty or absent text
    // gives one entry.
    std::size_t field_entries;
    bool ok;
    const char* node0;  // ToString and order of node 0
    int32_t order0;
  };
  const std::vector<Case> cases = {
      {R"({"global_man_id_ary":""})", 1, true, "->", 0},
      {R"({"global_man_id_ary":"a#b#c"})", 3, true, "->", 0},
      {R"({"bench_node_ary":[{"global_man_id":"x"}]})", 1, true, "x->", 0},
      {R"({"bench_node_ary":[{"global_man_id":"x","order_index":"soon"}]})", 1, false, "x->", 0},
      {R"({"bench_node_ary":[{},{},{},{},{"global_man_id":"fifth"}]})", 1, false, "->", 0},
      {R"({"bench_node_ary":["not a node"]})", 1, false, "->", 0},
      {R"({"bench_node_ary":7})", 1, false, "->", 0},
  };
  for (const Case& c : cases) {
    const auto dic = CommonJson::JsonData2DictionaryEx(std::string(c.json));
    // Every case is well-formed JSON, so a failed status can come only from reading the record.
    ASSERT_TRUE(dic) << c.json;
    MemberChangeData data;
    ReadStatus status;
    data.SetData_fromMetaObj(*dic, status);
    EXPECT_EQ(data.GetFieldGlobalManIdAry().size(), c.field_entries) << c.json;
    EXPECT_EQ(status.ok(), c.ok) << c.json;
    EXPECT_EQ(data.GetBenchNodeAry()[0].ToString(), c.node0) << c.json;
    EXPECT_EQ(data.GetBenchNodeAry()[0].GetOrderIndex(), c.order0) << c.json;
  }
  // A stored node without "order_index" reads as change 0 and counts as changed.
  MemberChangeData data;
  ReadStatus status;
  data.SetData_fromMetaObj(*CommonJson::JsonData2DictionaryEx(
                               std::string(R"({"bench_node_ary":[{"global_man_id":"x"}]})")),
                           status);
  EXPECT_TRUE(data.GetBenchNodeAry()[0].IsChanged());
}

}  // namespace
}  // namespace LeagueHalfTime2
