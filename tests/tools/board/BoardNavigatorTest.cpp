// The board's navigator and its start against the stand-in server and the sample world: the
// heroine stands in the corner on her own board, silent and behind the nodes' taps; an event
// board has no navigator; the scene starts only once the menu has finished its set-up.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/load/DataLoaderMgr.h"
#include "board/scene/BoardEntry.h"
#include "board/scene/LumenBoardManager.h"
#include "core/game/GameMgr.h"
#include "engine/Engine.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "navi/navi/NaviChara.h"
#include "navi/portrait/CharaBase.h"
#include "tests/support/servers/LoopbackServer.h"
#include "tests/tools/SampleClient.h"
#include "ui/scene/FadeManager.h"
#include "ui/touch/Pinch.h"

namespace {

using LumenBoard::LumenBoardManager;

class BoardNavigator : public sampletest::HomeClientTest {
 protected:
  // Opens a board and steps until its load has ended and the scene has started.
  // The leaving board is held by reference: once it is gone, a new one may take its address.
  LumenBoardManager* Open(int32_t chara, int32_t board, LumenBoardManager* leaving_board) {
    const engine::ObjRef<LumenBoardManager> leaving(leaving_board);
    LumenBoard::OpenCharaBoard(chara, board);
    LumenBoardManager* opened = nullptr;
    EXPECT_TRUE(h().StepUntilRealtime([&] {
      LumenBoardManager* active = LumenBoardManager::Active();
      if (active && active != leaving.get() && active->IsLoadEnd() &&
          active->IsStartSceneAllOK() && !FadeManager::isFade())
        opened = active;
      return opened != nullptr || sampletest::ClientStart::Panel() != nullptr;
    })) << client->FirstError();
    h().Step(2);
    return opened;
  }
  static NaviChara* Navigator(const LumenBoardManager* board) {
    engine::SceneObject* obj = board->gameObject()->Find("NaviChara");
    return obj ? obj->GetComponent<NaviChara>() : nullptr;
  }
};

TEST_F(BoardNavigator, SheStandsSilentOnHerBoardAndNoneShowsOnAnEventBoard) {
  LumenBoardManager* board = Open(3001, 1, nullptr);
  ASSERT_NE(board, nullptr);
  NaviChara* navi = Navigator(board);
  ASSERT_NE(navi, nullptr) << "the board's layout brings a navigator";
  ASSERT_TRUE(navi->gameObject()->activeInHierarchy());
  EXPECT_EQ(navi->GetChara(), 3001);
  EXPECT_EQ(navi->GetPose(), board->MasterData()->_pose);
  EXPECT_EQ(navi->GetCostume(), board->MasterData()->_costume);
  const auto* base = navi->GetCharaBase()->gameObject()->Find("base");
  ASSERT_NE(base, nullptr);
  EXPECT_TRUE(base->GetComponent<engine::SpriteRenderer>()->sprite())
      << "her standing picture was loaded before the board showed";
  EXPECT_FALSE(NaviChara::IsLoadingSerifData());
  h().Step(5);
  EXPECT_FALSE(navi->GetCharaBase()->GetMouthAnim()) << "she has no line to speak";
  bool registered = false;
  for (const auto& shown : NaviChara::RegisteredNavigators()) registered |= shown.get() == navi;
  EXPECT_TRUE(registered);
  EXPECT_FALSE(shot->Save("board_navigator").empty());

  // Node 7 is drawn over her: the press still reaches the node. Her own spot drags the board.
  auto* camera = board->gameObject()->Find("Main Camera")->GetComponent<engine::Camera>();
  auto* pinch = board->gameObject()->Find("pinch")->GetComponent<Pinch>();
  engine::Input& input = h().engine().input();
  const auto tap = [&](engine::Vec3 world) {
    const engine::Vec2 at = camera->WorldToScreen(world).xy();
    input.PointerDown(at);
    h().Step();
    input.PointerUp(at);
    h().Step(2);
  };
  const engine::Vec3 her = navi->gameObject()->position();
  tap(her);
  EXPECT_FALSE(board->IsShowNodeInfoWindow());
  engine::SceneObject* node = board->Graph()->GetGraphNodeFromNodeID(7)->NodeObject();
  // Panned so that the node's centre lies on hers.
  engine::SceneObject* move = board->gameObject()->Find("pinch/scale/move");
  const engine::Vec3 shift{her.x - node->position().x, her.y - node->position().y, 0.0f};
  pinch->SetPos(-(move->localPosition() + shift));
  h().Step(2);
  ASSERT_NEAR(node->position().x, her.x, 0.01f);
  ASSERT_NEAR(node->position().y, her.y, 0.01f);
  tap(node->position());
  EXPECT_TRUE(board->IsShowNodeInfoWindow()) << "the node over her takes its tap";

  // The summer cup's board: no navigator; the heroine's lines went with the scene before.
  LumenBoardManager* event = Open(5, 1, board);
  ASSERT_NE(event, nullptr);
  ASSERT_TRUE(event->MasterData()->IsEventBoard());
  ASSERT_GT(event->Graph()->NodeCount(), 0);
  NaviChara* none = Navigator(event);
  ASSERT_NE(none, nullptr);
  EXPECT_FALSE(none->gameObject()->activeSelf());
  EXPECT_TRUE(NaviChara::RegisteredNavigators().empty());
}

TEST_F(BoardNavigator, TheBoardStartsOnlyOnceTheMenuHasFinishedItsSetUp) {
  // A text download held until the test lets it go: while it runs the data loader is busy, and
  // the menu's set-up with it.
  testsupport::LoopbackServer held;
  held.Serve("GET", "/held.txt", testsupport::LoopbackResponse("held").HoldAfter(0));
  bool arrived = false;
  DataLoaderMgr::GetInstance()->requestLoad(
      DataLoaderMgr::TEXT, held.Url("/held.txt"), {},
      [&arrived](bool success, int32_t, const std::string&, const std::any&, const std::any&) {
        arrived = success;
      },
      false);
  // Opened on node 4: the start opens the node window there.
  LumenBoard::OpenCharaBoard(3001, 1, 4);
  LumenBoardManager* board = nullptr;
  ASSERT_TRUE(h().StepUntilRealtime([&] {
    LumenBoardManager* active = LumenBoardManager::Active();
    if (active && active->IsLoadEnd()) board = active;
    return board != nullptr || sampletest::ClientStart::Panel() != nullptr;
  })) << client->FirstError();
  ASSERT_NE(board, nullptr);
  ASSERT_GT(board->Graph()->NodeCount(), 0) << "the board loaded beside the held download";
  h().Step(10);
  EXPECT_FALSE(GameLib::GameMgr::GetInstance()->IsFinishInitMenu());
  EXPECT_FALSE(board->IsStartSceneOK());
  EXPECT_FALSE(board->IsShowNodeInfoWindow()) << "the scene has not started";

  held.ReleaseHeld();
  ASSERT_TRUE(h().StepUntilRealtime([&] { return board->IsShowNodeInfoWindow(); }))
      << client->FirstError();
  EXPECT_TRUE(arrived);
  EXPECT_TRUE(board->IsStartSceneOK());
}

}  // namespace
