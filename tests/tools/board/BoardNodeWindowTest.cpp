// The board's node window against the stand-in server and the sample world: the panel each
// node state brings, the reward's picture, category and explanation, the unlock text of a
// locked node, hold to charge (what the node still needs, or every point held) and the
// scenario's new mark.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "board/BoardHooks.h"
#include "board/scene/BoardEntry.h"
#include "board/scene/LumenBoardManager.h"
#include "board/windows/node/LMBoardNodeWindow.h"
#include "board/windows/node/LMBoardNodeWindowPanels.h"
#include "board/windows/node/LMBoardNodeWindowSide.h"
#include "board/windows/node/LMBoardNodeWindowSideUnlocked.h"
#include "core/MenuHooks.h"
#include "core/game/GameMgr.h"
#include "data/chara/StdChara.h"
#include "engine/Engine.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "tests/tools/SampleClient.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction2.h"
#include "ui/scene/FadeManager.h"

namespace {

using LumenBoard::LumenBoardManager;
using NodeState = LumenBoard::CharaGraph::NodeState;

constexpr const char* kRelease = "/web/lumenboard/exe_node_release.php";

class BoardNodeWindow : public sampletest::HomeClientTest {
 protected:
  void SetUp() override {
    sampletest::HomeClientTest::SetUp();
    LumenBoard::OpenCharaBoard(3001, 1);
    ASSERT_TRUE(h().StepUntilRealtime([&] {
      LumenBoardManager* active = LumenBoardManager::Active();
      if (active && active->IsLoadEnd() && active->IsStartSceneAllOK() && !FadeManager::isFade())
        board = active;
      return board != nullptr || sampletest::ClientStart::Panel() != nullptr;
    })) << client->FirstError();
    ASSERT_NE(board, nullptr);
    h().Step(2);
    window = board->gameObject()->Find("nodeWindow");
    ASSERT_NE(window, nullptr);
  }
  LumenBoard::CharaGraph::NodeInfo* Node(int32_t id) const {
    return board->Graph()->GetGraphNodeFromNodeID(id);
  }
  // Opens the window on the node, on the left, and lets the labels take their texts.
  LumenBoard::LMBoardNodeWindowSide* Show(int32_t id) {
    board->ShowNodeInfoWindow(Node(id), true);
    h().Step(2);
    return window->GetComponent<LumenBoard::LMBoardNodeWindow>()->Side(true);
  }
  std::string Text(const std::string& path) const {
    const engine::SceneObject* obj = window->Find("left/" + path);
    const auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
    return label ? label->text() : "<none: " + path + ">";
  }
  // Which of the four state panels show, as "locked", "released", "unlocked" or "unrelease".
  std::string Panel() const {
    std::string shown;
    for (const char* panel : {"locked", "released", "unlocked", "unrelease"})
      if (Shows(panel)) shown += std::string(shown.empty() ? "" : ",") + panel;
    return shown;
  }
  bool Shows(const std::string& path) const {
    const engine::SceneObject* obj = window->Find("left/" + path);
    return obj && obj->activeInHierarchy();
  }

  LumenBoardManager* board = nullptr;
  engine::SceneObject* window = nullptr;
};

TEST_F(BoardNodeWindow, EachNodeStateBringsItsPanelAndTheRewardItsLook) {
  // Node 1 is released; its reward is 1,000 gold.
  Show(1);
  EXPECT_TRUE(window->Find("left")->activeInHierarchy()) << "the window opens on the side asked";
  EXPECT_FALSE(window->Find("right")->activeSelf());
  EXPECT_EQ(Panel(), "released");
  EXPECT_TRUE(Shows("released/free")) << "a reward that is no scenario";
  EXPECT_FALSE(Shows("released/btn_story"));
  EXPECT_EQ(Text("category"), "Gold");
  EXPECT_EQ(Text("explain"), "Gold \u00d71,000");
  const auto* img = window->Find("left/img")->GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(img->sprite());
  EXPECT_EQ(img->sprite()->name(), "icon_gold");

  // The scenario node 4 hangs under node 2, which is not released yet: no charge panel. Its
  // reward reads as the chapter line, then the title.
  Show(4);
  EXPECT_EQ(Panel(), "unrelease");
  const auto title = LumenBoard::BoardHooks::Get().scenario_title("30010001");
  ASSERT_TRUE(title && !title->empty()) << "the scene reads the named scenario's title ahead";
  EXPECT_EQ(Text("explain"), "Chapter 1\n" + *title);
  EXPECT_EQ(Text("category"), "Story");
  EXPECT_EQ(window->Find("left/img")->GetComponent<engine::SpriteRenderer>()->sprite()->name(),
            "icon_story_01");

  // Node 5 waits for condition 20: its text has every token worded.
  Show(5);
  EXPECT_EQ(Panel(), "locked");
  EXPECT_EQ(Text("locked/unlockText"),
            "Read <color=\"red\">" + *title + "</color>\nand bring Aoi to " +
                StdChara::RARITY_NAME().at(StdChara::RARITY::NOVA));
  EXPECT_FALSE(shot->Save("board_node_locked").empty());
  EXPECT_EQ(Text("category"), "Player item") << "a heroine item";
  EXPECT_EQ(window->Find("left/img")->GetComponent<engine::SpriteRenderer>()->sprite()->name(),
            "icon_position")
      << "item 601 changes a position";

  // Item 13 shows the rental picture under the rental points' category.
  Show(6);
  EXPECT_EQ(Text("category"), "Rental points");
  EXPECT_EQ(window->Find("left/img")->GetComponent<engine::SpriteRenderer>()->sprite()->name(),
            "icon_rental");

  // The close button takes the back key's path: the window goes and so does its entry.
  ASSERT_TRUE(board->IsShowNodeInfoWindow());
  ASSERT_TRUE(h().TapOn(window->Find("left/btn_close")->Path()));
  h().Step(2);
  EXPECT_FALSE(board->IsShowNodeInfoWindow());
  EXPECT_FALSE(window->activeSelf());
  EXPECT_EQ(BackButtonInterfaceClass::GetRegistered(
                {board, LumenBoardManager::HIDE_NODE_WINDOW_ACTION, {}}),
            nullptr);
}

TEST_F(BoardNodeWindow, OnePressChargesWhatTheNodeStillNeedsAndReleasesIt) {
  // Node 2 needs 50 and holds 20; the user has 240 points.
  LumenBoard::LMBoardNodeWindowSide* side = Show(2);
  EXPECT_EQ(Panel(), "unlocked");
  EXPECT_EQ(Text("unlocked/need"), "Needed:\u300030");
  EXPECT_EQ(Text("unlocked/now"), "240");
  EXPECT_TRUE(Shows("unlocked/free"));
  EXPECT_FALSE(Shows("unlocked/noPoint"));
  EXPECT_FALSE(Shows("unlocked/timeOut"));
  LumenBoard::LMBoardNodeWindowSideUnlocked* panel = side->Unlocked();
  ASSERT_TRUE(panel->IsValid());
  EXPECT_FALSE(shot->Save("board_node_charge").empty());

  // A tap on the charge button is a press and its release.
  ASSERT_TRUE(h().TapOn(window->Find("left/unlocked/btn_charge")->Path()));
  EXPECT_FALSE(panel->IsValid()) << "one press, one charge";
  EXPECT_EQ(board->GetLUXPt(), 210) << "exactly the 30 still needed went in";
  panel->OnCallbackTouch2(0.0f, false);
  EXPECT_EQ(board->GetLUXPt(), 210) << "a held button charges no more";
  // The release effect names the reward under its category; the sample sends it to the box.
  engine::SceneObject* effect = board->gameObject()->Find("releaseEffect");
  ASSERT_TRUE(h().StepUntil([&] { return effect->activeSelf(); }, 600));
  EXPECT_EQ(Node(2)->State(), NodeState::RELEASED);
  EXPECT_EQ(server->Count(kRelease), 1u);
  EXPECT_FALSE(effect->Find("chara")->activeSelf());
  const auto label = [&](const char* path) {
    return effect->Find(path)->GetComponent<engine::TextLabel>()->text();
  };
  EXPECT_EQ(label("item/text1"), "Hearts") << "item 1 takes the hearts' category";
  EXPECT_EQ(label("item/text2"), "Nova Hearts\u00d75");
  EXPECT_TRUE(effect->Find("item/present")->activeSelf());
  EXPECT_EQ(label("item/present"), "(Items have been sent to Inbox)");
  h().Step(2);
  EXPECT_EQ(Panel(), "released") << "the window follows the node's new state";
  EXPECT_FALSE(shot->Save("board_node_released").empty());
}

TEST_F(BoardNodeWindow, WithTooFewPointsAllOfThemGoInAndThePanelStops) {
  board->SetLUXPt(12);
  LumenBoard::LMBoardNodeWindowSideUnlocked* panel = Show(2)->Unlocked();
  panel->OnCallbackTouch2(0.0f, false);
  EXPECT_EQ(board->GetNodeCharge(2), 32) << "the 12 points held, not the 30 needed";
  EXPECT_EQ(board->GetLUXPt(), 0);
  EXPECT_TRUE(Shows("unlocked/noPoint"));
  EXPECT_FALSE(Shows("unlocked/free"));
  EXPECT_FALSE(panel->IsValid());
  h().Step(2);
  EXPECT_EQ(server->Count(kRelease), 0u) << "the node still lacks 18";

  // Shown again with nothing held: the no-points panel, and a press books a charge of 0.
  Show(2);
  EXPECT_TRUE(Shows("unlocked/noPoint"));
  EXPECT_EQ(Text("unlocked/need"), "Needed:\u300018");
  panel->OnCallbackTouch2(0.0f, false);
  EXPECT_EQ(board->GetNodeCharge(2), 32);
  EXPECT_FALSE(panel->IsValid());
}

TEST_F(BoardNodeWindow, AReleasedScenarioIsNewOnlyWhileTheRecordSaysUnread) {
  // The released panel filled with the scenario node 4, under four read states of the record.
  LumenBoard::LMBoardNodeWindowSideReleased* panel = Show(1)->Released();
  for (const auto& [advs, shown] : std::vector<std::pair<std::string, bool>>{
           {"", false}, {"30010001,0", true}, {"30010001,1", false}, {"30010002,0", false}}) {
    board->onGetPHPResponse(
        3001, 1, Dict{{"board_data", Value("1\t00000000000000000000000000000002\t0\t" + advs +
                                           "\t2,20")}});
    panel->SetData(Node(4));
    EXPECT_EQ(panel->ScenarioId(), "30010001");
    EXPECT_TRUE(Shows("released/btn_story")) << advs;
    EXPECT_FALSE(Shows("released/free")) << advs;
    EXPECT_EQ(Shows("released/scenario/new"), shown) << advs;
  }
  // A node without reward keeps the panel as it was.
  panel->SetData(nullptr);
  EXPECT_TRUE(Shows("released/btn_story"));
}

TEST_F(BoardNodeWindow, ATapOnANodeOpensItsWindowAndSelectsIt) {
  // Pressed as a player does: at the node's screen point through the board's camera, held for
  // `frames` frames while the pointer wanders `wander` pixels, then released.
  auto* camera = board->gameObject()->Find("Main Camera")->GetComponent<engine::Camera>();
  ASSERT_NE(camera, nullptr);
  engine::Input& input = h().engine().input();
  const auto press = [&](int32_t id, int frames, float wander) {
    board->HideNodeInfoWindow();
    h().Step(2);
    const engine::Vec2 at = camera->WorldToScreen(Node(id)->NodeObject()->position()).xy();
    input.PointerDown(at);
    h().Step();
    for (int i = 1; i <= frames; ++i) {
      input.PointerMove(at + engine::Vec2{wander * static_cast<float>(i) / frames, 0.0f});
      h().Step();
    }
    input.PointerUp(at + engine::Vec2{wander, 0.0f});
    h().Step(2);
  };
  const auto selected = [&](int32_t id) {
    return Node(id)->NodeObject()->Find("selected")->activeSelf();
  };
  struct Case {
    int32_t node;
    int frames;
    float wander;
    const char* panel;
  };
  for (const Case& c : {Case{1, 0, 0.0f, "released"}, Case{4, 0, 0.0f, "unrelease"},
                        Case{5, 0, 0.0f, "locked"}, Case{1, 20, 3.0f, "released"}}) {
    SCOPED_TRACE(testing::Message() << "node " << c.node << ", held " << c.frames);
    press(c.node, c.frames, c.wander);
    ASSERT_TRUE(board->IsShowNodeInfoWindow()) << "the press reaches the node";
    // The window takes the side away from the node.
    const bool left = camera->WorldToViewport(Node(c.node)->NodeObject()->position()).x > 0.5f;
    const std::string side = left ? "left/" : "right/";
    EXPECT_TRUE(window->Find(side + "frame")->activeInHierarchy());
    std::string shown;
    for (const char* panel : {"locked", "released", "unlocked", "unrelease"}) {
      const engine::SceneObject* obj = window->Find(side + panel);
      if (obj && obj->activeInHierarchy()) shown += std::string(shown.empty() ? "" : ",") + panel;
    }
    EXPECT_EQ(shown, c.panel);
    EXPECT_TRUE(selected(c.node));
    EXPECT_EQ(selected(5), c.node == 5) << "one node is selected at a time";
  }

  // A drag pans the board and opens nothing.
  press(5, 10, 80.0f);
  EXPECT_FALSE(board->IsShowNodeInfoWindow());
  EXPECT_TRUE(selected(1));

  // The heroine's own root opens nothing and keeps the selection where it was.
  LumenBoard::CharaGraph::NodeInfo* open = nullptr;
  for (int32_t id = 0; id < 16 && !open; ++id)
    if (Node(id) && Node(id)->IsOpenNode()) open = Node(id);
  ASSERT_NE(open, nullptr);
  press(open->NodeID(), 0, 0.0f);
  EXPECT_FALSE(board->IsShowNodeInfoWindow());
  EXPECT_TRUE(selected(1));
}

TEST_F(BoardNodeWindow, TheFootersBackButtonLeavesForTheScreenBeforeDroppingWhatTheBoardRead) {
  ASSERT_TRUE(h().StepUntilRealtime(
      [] { return LumenBoard::BoardHooks::Get().scenario_title("30010001").has_value(); }));
  auto* footers = GameLib::GameMgr::GetInstance()->GetFooterManager();
  engine::SceneObject* footer = footers ? footers->GetNowFooter() : nullptr;
  ASSERT_NE(footer, nullptr) << "the board sets up the common footer";
  engine::SceneObject* back = footer->Find("bar_black/footerButton_back");
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->activeInHierarchy());
  back->GetComponent<ButtonAction2>()->Action();
  ASSERT_TRUE(h().StepUntilRealtime([&] {
    return LumenBoardManager::Active() == nullptr && !FadeManager::isFade();
  }));
  EXPECT_EQ(FadeManager::GetInstance()->sceneNow(), "ownerroom_v5")
      << "the board was opened from home";
  EXPECT_FALSE(LumenBoard::BoardHooks::Get().scenario_title("30010001"))
      << "the scenario information read for the conditions goes with the board";
}

}  // namespace
