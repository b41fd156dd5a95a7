/*
 * Drives the mini map through a player's own calls. The pitch is given the dots as its presenter,
 * so Startup, UpdateFrame and UpdateMapActive on the player reach the map without touching it
 * directly. A dot is made at the first Startup and reused later, and a shared ball marker follows
 * whoever holds the ball. The presenter must be set on the pitch before the player starts up.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "match/presentation/map/MiniMapDots.h"
#include "match/scene/LeaguePitch.h"
#include "match/sim/Chara.h"
#include "tests/support/Harness.h"

namespace LeagueGame2 {
namespace {

class MiniMapDotsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base = engine::CreateObject("field_map_base");
    // Both templates are off, yet a dot copied from one must come out shown.
    engine::CreateObject("1P", base)->SetActive(false);
    engine::CreateObject("2P", base)->SetActive(false);
    marker = engine::CreateObject("Ball", base);
    marker->SetActive(false);
    dots = std::make_unique<MiniMapDots>(base);
    pitch.SetCharaPresenter(dots.get());
    chara.SetLeague(&pitch);
  }

  testsupport::Harness harness;
  engine::SceneObject* base = nullptr;
  engine::SceneObject* marker = nullptr;
  // Members are destroyed in reverse order, so the player goes before the pitch it points to, and
  // the pitch before its presenter.
  std::unique_ptr<MiniMapDots> dots;
  LeaguePitch pitch{3};
  Chara chara{true};
};

TEST_F(MiniMapDotsTest, DotFollowsThePlayerAndIsKeptAcrossStartUps) {
  chara.Startup(nullptr);
  engine::SceneObject* dot = dots->GetMapDotGameObj(chara);
  ASSERT_NE(dot, nullptr);
  EXPECT_EQ(dot->parent(), base);
  EXPECT_EQ(dot->name(), "2P(Clone)");
  EXPECT_TRUE(dot->activeSelf());

  chara.SetPos({1050, 680});
  chara.UpdateFrame();
  // Pitch units are scaled to the map and y is turned over: 1050 becomes about 2.36 and 680 about
  // -1.2.
  EXPECT_FLOAT_EQ(dot->localPosition().x, 1050 * 0.002247619f);
  EXPECT_FLOAT_EQ(dot->localPosition().y, 680 * -0.001764706f);
  EXPECT_FALSE(marker->activeSelf());  // not the holder

  // The holder's marker goes where the dot stood before this frame's move.
  const engine::Vec3 before = dot->localPosition();
  chara.SetBall(&pitch.GetBall());
  chara.SetPos({0, 0});
  chara.UpdateFrame();
  EXPECT_TRUE(marker->activeSelf());
  EXPECT_EQ(marker->localPosition().x, before.x);
  EXPECT_EQ(dot->localPosition().x, 0.0f);
  chara.SetBall(nullptr);

  // Indexes 0 to 10 are the eleven on the pitch, so 11 hides the dot and 10 is the last that shows
  // it.
  chara.set_member_index(11);
  chara.UpdateMapActive();
  EXPECT_FALSE(dot->activeSelf());
  chara.set_member_index(10);
  chara.Startup(nullptr);  // back on the pitch: the same dot, shown again
  EXPECT_EQ(dots->GetMapDotGameObj(chara), dot);
  EXPECT_TRUE(dot->activeSelf());
}

TEST_F(MiniMapDotsTest, WithoutAMapNothingIsShownAndTheMatchRunsOn) {
  MiniMapDots no_map(nullptr);
  pitch.SetCharaPresenter(&no_map);
  chara.Startup(nullptr);
  chara.UpdateFrame();
  EXPECT_EQ(no_map.GetMapDotGameObj(chara), nullptr);
  // Still just the two templates and the marker: no dot was added to the other map.
  EXPECT_EQ(base->childCount(), 3);
}

}  // namespace
}  // namespace LeagueGame2
