// Graph and position texts to nodes, states and layouts.
#include <gtest/gtest.h>

#include <string>

#include "board/BoardComponents.h"
#include "board/graph/CharaGraph.h"
#include "board/graph/GraphText.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/Harness.h"

namespace {

using namespace LumenBoard;
using State = CharaGraph::NodeState;

// Two distances of four directions: right, up, left, down; the edge halfway.
const char* kPositions =
    "2\n4\n"
    "1,0,0.5,0\n0,1,0,0.5\n-1,0,-0.5,0\n0,-1,0,-0.5\n"
    "2,0,1,0\n0,2,0,1\n-2,0,-1,0\n0,-2,0,-1\n"
    "ignored";

// Node 100: the open root at (2, 3); 101 right of it (needs 10, a gold reward); 102 two up
// from the root (condition 7); 103 left of 102 (a scenario reward, chapter 2).
const char* kGraph =
    "100:1:::1,0,0||2,1,1:|:|2|,|3|\n"
    "101:0:1|0,0:3,0,500::\n"
    "102:0:20,0:2,4,1:3,2,0:7\n"
    "103:0:5,0:6,30010001,1,2::";

// Holds one graph component, set up once with the position table. The harness member is built
// before the constructor body runs, so the engine exists by the time objects are created. The
// click callback counts taps and answers with accept, which lets a test refuse a tap by setting it
// to false.
struct GraphFixture : ::testing::Test {
  GraphFixture() {
    RegisterBoardComponents();
    root = engine::CreateObject("graph");
    graph = root->AddComponent<CharaGraph>();
    EXPECT_TRUE(graph->InitPlain(kPositions, [this](CharaGraph::NodeInfo* node) {
      ++clicks;
      return accept && node;
    }));
  }

  // Rebuilds the graph from kGraph with the given flags and charges. A frame is run between
  // clearing and building, so new nodes are not made in the frame that drops the old ones. The
  // result is SetPlainData's own, to be asserted before Node() is used.
  bool Build(const FlagSet& board, const FlagSet& conditions, const ChargeTable& charges) {
    graph->Clear();
    harness.Step();
    return graph->SetPlainData(kGraph, board, conditions, charges, nullptr);
  }

  CharaGraph::NodeInfo* Node(int32_t id) { return graph->GetGraphNodeFromNodeID(id); }

  testsupport::Harness harness;
  engine::SceneObject* root = nullptr;
  CharaGraph* graph = nullptr;
  int clicks = 0;
  bool accept = true;
};

FlagSet Flags(std::initializer_list<int32_t> numbers) {
  FlagSet flags;
  for (int32_t n : numbers) Flag::SetFlag(flags, n, true);
  return flags;
}

TEST(GraphText, PositionTable) {
  std::string why;
  const auto table = GraphText::ParsePositionText(kPositions, &why);
  ASSERT_TRUE(table) << why;
  EXPECT_EQ(table->_distanceNum, 2);
  EXPECT_EQ(table->_directionNum, 4);
  ASSERT_EQ(table->_posList.size(), 8u);
  // Rows are stored distance by distance, so the index is direction + distance * 4: 3 + 1 * 4 = 7,
  // the row "0,-2,0,-1".
  EXPECT_FLOAT_EQ(table->_posList[3 + 4]._node.y, -2.0f) << "distance 1, direction 3";
  EXPECT_FLOAT_EQ(table->_posList[1]._path.y, 0.5f);
  // "||" stands for a comma, single "|" marks are dropped.
  const auto marked = GraphText::ParsePositionText("1\n1\n|1||2||3||4|", &why);
  ASSERT_TRUE(marked) << why;
  EXPECT_FLOAT_EQ(marked->_posList[0]._path.y, 4.0f);
  // In turn: a header that promises 2 * 4 = 8 rows but has one, a count that is not a number, a
  // row of three numbers instead of four, and an empty text.
  for (const char* bad : {"2\n4\n1,0,0,0", "x\n4", "1\n1\n1,2,3", ""}) {
    EXPECT_FALSE(GraphText::ParsePositionText(bad, &why)) << bad;
  }
}

TEST(GraphText, NodeLinesAndTheirErrors) {
  std::string why;
  const auto nodes = GraphText::ParseGraphText(kGraph, &why);
  ASSERT_TRUE(why.empty()) << why;
  ASSERT_EQ(nodes.size(), 4u);
  EXPECT_TRUE(nodes[0].IsOpenNode());
  EXPECT_FLOAT_EQ(nodes[0]._position.x, 2.0f);
  ASSERT_EQ(nodes[0]._children.size(), 2u);
  // A child entry is number, direction, distance. The number is the child's index in the node
  // list, not its id: 2 here means the third line, node 102.
  EXPECT_EQ(nodes[0]._children[1]._number, 2);
  // The text holds "1|0,0"; with the single bar dropped the need reads 10.
  EXPECT_EQ(nodes[1]._needKoukando, 10);
  EXPECT_EQ(nodes[2]._conditions, std::vector<int32_t>{7});
  struct Bad {
    const char* text;
    std::size_t kept;
  };
  // Parsing stops at the first bad line but keeps the nodes read before it, hence one kept node in
  // the first two cases. A trailing newline is an error too, since it leaves an empty last line.
  // The others break one field: an open node with an empty position, a need of one number, a
  // condition that is no number, a child of two numbers, and a line with too few fields.
  for (const Bad& b :
       {Bad{"1:0:1,0:::\nbad", 1}, Bad{"1:0:1,0:::\n", 1}, Bad{"1:1:::::", 0}, Bad{"1:0:5:::", 0},
        Bad{"1:0::::x", 0}, Bad{"1:0:::1,2:", 0}, Bad{"1:0:::", 0}, Bad{"", 0}}) {
    std::string error;
    EXPECT_EQ(GraphText::ParseGraphText(b.text, &error).size(), b.kept) << b.text;
    EXPECT_FALSE(error.empty()) << b.text;
  }
}

TEST(CharaGraphState, FromFlagsAndConditions) {
  struct Case {
    bool open;
    std::vector<int32_t> conds;
    FlagSet board, conditions;
    State state;
  };
  // The node is number 5 throughout. All conditions must be met to unlock: with 7 and 8 required,
  // 7 alone leaves it locked. The last case shows that a release flag wins over an unmet
  // condition.
  const Case cases[] = {
      {true, {}, {}, {}, State::RELEASED},
      {false, {}, {}, {}, State::UNLOCKED},
      {false, {}, Flags({5}), {}, State::RELEASED},
      {false, {7, 8}, {}, Flags({7}), State::LOCKED},
      {false, {7, 8}, {}, Flags({7, 8}), State::UNLOCKED},
      {false, {7}, Flags({5}), {}, State::RELEASED},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CharaGraph::ComputeState(5, c.open, c.conds, c.board, c.conditions), c.state);
  }
}

TEST_F(GraphFixture, BuildsStatesCountsAndLooks) {
  ASSERT_TRUE(Build({}, {}, {}));
  EXPECT_EQ(graph->NodeCount(), 4u);
  EXPECT_EQ(graph->GetNodeNum(), 3) << "the open root is not counted";
  EXPECT_EQ(graph->GetReleasedNodeNum(), 0);
  EXPECT_EQ(Node(100)->State(), State::RELEASED);
  EXPECT_EQ(Node(101)->State(), State::UNLOCKED);
  EXPECT_TRUE(Node(101)->canChargeNode());
  EXPECT_TRUE(Node(101)->Behaviour()->IsReleasableShown());
  EXPECT_EQ(Node(101)->Behaviour()->NeedText(), "10");
  // Condition 7 is not among the given flags, so 102 is locked, and a locked node hides its need.
  EXPECT_EQ(Node(102)->State(), State::LOCKED);
  EXPECT_TRUE(Node(102)->Behaviour()->IsLockedShown());
  EXPECT_FALSE(Node(102)->Behaviour()->IsNeedShown());
  // Unlocked under a parent that is not released: the need without the releasable mark.
  EXPECT_EQ(Node(103)->State(), State::UNLOCKED);
  EXPECT_FALSE(Node(103)->canChargeNode());
  EXPECT_TRUE(Node(103)->Behaviour()->IsNeedShown());
  EXPECT_FALSE(Node(103)->Behaviour()->IsReleasableShown());
  EXPECT_EQ(graph->GetConditionList(), std::vector<int32_t>{7});
  // Scenario ids are collected from rewards of type 6 and come back as text; the gold and item
  // rewards of 101 and 102 add nothing.
  EXPECT_EQ(graph->GetItemScenarioIDList(), std::vector<std::string>{"30010001"});
  EXPECT_EQ(Node(103)->Parent(), Node(102));
}

TEST_F(GraphFixture, ChargesFlagsAndUpdates) {
  ASSERT_TRUE(Build(Flags({102}), Flags({7}), ChargeTable{{101, 10}}));
  EXPECT_EQ(Node(101)->Behaviour()->NeedText(), "0") << "a charge equal to the need shows 0";
  EXPECT_EQ(Node(102)->State(), State::RELEASED);
  EXPECT_EQ(graph->GetReleasedNodeNum(), 1);
  // Nothing about 103 itself has changed; it becomes chargeable because its parent 102 is now
  // released.
  EXPECT_TRUE(Node(103)->canChargeNode());
  auto* edge = Node(100)->Children()[0]._path->GetComponent<CharaGraphPathBehaviour>();
  EXPECT_TRUE(edge->IsReleasedShown()) << "edges out of a released node are lit";
  auto* locked_edge = Node(102)->Children()[0]._path->GetComponent<CharaGraphPathBehaviour>();
  // Node 103 at the far end is still unreleased, so the edge's look depends on the node it leaves,
  // not the one it reaches.
  EXPECT_TRUE(locked_edge->IsReleasedShown());

  // Refreshes the nodes in place, without Clear or a rebuild. The released count goes from 1 to 2
  // because 101 joins 102; the open root still does not count.
  graph->updateAllNode(Flags({101, 102}), Flags({7}), ChargeTable{});
  EXPECT_EQ(graph->GetReleasedNodeNum(), 2);
  EXPECT_FALSE(Node(101)->Behaviour()->IsMaskShown());
  graph->updateNode(Node(103), Flags({101, 102}), Flags({7}), ChargeTable{{103, 2}});
  // The text shows what is left to pay: a need of 5 less a charge of 2.
  EXPECT_EQ(Node(103)->Behaviour()->NeedText(), "3");
}

TEST_F(GraphFixture, LayoutFollowsDirectionAndDistance) {
  ASSERT_TRUE(Build({}, {}, {}));
  const auto pos = [&](int32_t id) { return Node(id)->NodeObject()->localPosition(); };
  EXPECT_FLOAT_EQ(pos(100).x, 2.0f);
  EXPECT_FLOAT_EQ(pos(100).y, 3.0f);
  EXPECT_FLOAT_EQ(pos(101).x, 3.0f) << "direction 0, distance 0: one right";
  EXPECT_FLOAT_EQ(pos(102).y, 5.0f) << "direction 1, distance 1: two up";
  // Positions add up along the tree: 102 is at (2, 5), and direction 2 at distance 0 moves one
  // left, to (1, 5).
  EXPECT_FLOAT_EQ(pos(103).x, 1.0f);
  EXPECT_FLOAT_EQ(pos(103).y, 5.0f);
  EXPECT_FLOAT_EQ(pos(103).z, 0.0f);
  engine::SceneObject* edge = Node(100)->Children()[1]._path.get();
  EXPECT_TRUE(edge->name().starts_with("path_2_1")) << "distance 1 uses the second row of edges";
  // The edge sits at the table's path point relative to its parent node: y is 1 here, although the
  // root itself is at y 3. The small z sets it apart from the nodes, which lie at z 0.
  EXPECT_FLOAT_EQ(edge->localPosition().y, 1.0f);
  EXPECT_FLOAT_EQ(edge->localPosition().z, 0.01f);
  const engine::Rect rect = graph->GetRect();
  // Node centres span x 1 to 3 and y 3 to 5, and the rectangle is that span drawn in by 0.1 on
  // each side: 1.1 to 2.9 and 3.1 to 4.9.
  EXPECT_FLOAT_EQ(rect.x, 1.1f);
  EXPECT_FLOAT_EQ(rect.y, 3.1f);
  EXPECT_FLOAT_EQ(rect.x + rect.w, 2.9f);
  EXPECT_FLOAT_EQ(rect.y + rect.h, 4.9f);
}

TEST_F(GraphFixture, SingleNodeExtentAndBadChildren) {
  graph->Clear();
  ASSERT_TRUE(graph->SetPlainData("1:1:::::2,3", {}, {}, {}, nullptr));
  const engine::Rect rect = graph->GetRect();
  EXPECT_FLOAT_EQ(rect.x, 2.1f);
  // With one node the same inset turns the span inside out: 2 + 0.1 on the left and 2 - 0.1 on the
  // right, so the width is -0.2. Code that uses the rectangle has to cope with a negative size.
  EXPECT_FLOAT_EQ(rect.x + rect.w, 1.9f);
  graph->Clear();
  harness.Step();
  EXPECT_FALSE(graph->SetPlainData("1:1:::5,0,0::0,0", {}, {}, {}, nullptr))
      << "a child outside the node list";
  graph->Clear();
  harness.Step();
  EXPECT_FALSE(graph->SetPlainData("1:1:::0,0,0::0,0", {}, {}, {}, nullptr))
      << "a node that is its own child";
}

TEST_F(GraphFixture, ClicksAndHighlight) {
  ASSERT_TRUE(Build({}, {}, {}));
  EXPECT_TRUE(graph->onNodeClick(Node(101)));
  EXPECT_TRUE(Node(101)->Behaviour()->IsSelectShown());
  // The callback's answer decides whether the selection moves, so from here on taps are refused.
  accept = false;
  EXPECT_FALSE(graph->onNodeClick(Node(102)));
  EXPECT_TRUE(Node(101)->Behaviour()->IsSelectShown()) << "a refused tap keeps the selection";
  EXPECT_FALSE(Node(102)->Behaviour()->IsSelectShown());
  graph->SetHighLight(Node(103));
  // The highlight belongs to one node at a time: setting it on 102 takes it from 103, and null
  // clears it.
  graph->SetHighLight(Node(102));
  EXPECT_FALSE(Node(103)->Behaviour()->IsHighLightShown());
  EXPECT_TRUE(Node(102)->Behaviour()->IsHighLightShown());
  graph->SetHighLight(nullptr);
  EXPECT_FALSE(Node(102)->Behaviour()->IsHighLightShown());
}

TEST(CharaGraphResourceHolder, RewardPictures) {
  struct Case {
    int32_t type;
    int64_t id;
    int32_t extra;
    const char* name;
  };
  // Type 2 is told apart by item id, type 7 knows position items and calls the rest parts, and
  // type 6 uses the extra value. The remaining types are listed with id 0 and take their picture
  // from the type; type 4 has none, so its name is empty.
  const Case cases[] = {{2, 650, 0, "position"},
                        {2, 4, 0, "gold"},
                        {2, 1, 0, "heart"},
                        {2, 13, 0, "rental"},
                        {2, 77, 0, "other"},
                        {3, 0, 0, "gold"},
                        {5, 0, 0, "heart"},
                        {6, 1, 3, "story_03"},
                        {7, 601, 0, "position"},
                        {7, 40, 0, "parts"},
                        {8, 0, 0, "staminaplus"},
                        {10, 0, 0, "rental"},
                        {4, 0, 0, ""}};
  for (const Case& c : cases) {
    ObjectManager::ObjectData item(c.type, c.id, 1);
    // The constructor takes type, id and count, so the chapter is set afterwards. It is padded to
    // two digits: 3 gives story_03.
    item._extra = c.extra;
    EXPECT_EQ(CharaGraphResourceHolder::ItemImageName(item), c.name) << c.type << "/" << c.id;
  }
}

}  // namespace
