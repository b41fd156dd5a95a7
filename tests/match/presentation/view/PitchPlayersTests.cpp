// The shown match's players on the pitch with their labels, its command list cleared after
// every event, and the skill list's refresh by the SP gauges.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "display/sprite/BarSpriteRenderer.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "match/presentation/gauge/CharaGauge.h"
#include "match/presentation/hud/SkillGauge.h"
#include "match/presentation/hud/SkillUI.h"
#include "match/scene/LeaguePitch.h"
#include "tests/match/presentation/view/shown/ShownMatch.h"
#include "tests/match/sim/SkillFixtures.h"
#include "tests/support/pictures/Screenshot.h"

namespace LeagueGame2 {
namespace {

using testing::StartResponse;

TEST_F(ShownMatchTest, EveryPlayerOnThePitchHasAMarkerWithItsLabel) {
  Start(StartResponse(SEED));
  LeaguePitch& pitch = g.game.GetPitch();
  const PitchPlayers& players = view->GetPitchPlayers();
  EXPECT_EQ(players.GetMarker(*pitch.GetPlayerAry().front()), nullptr) << "before a frame";
  ASSERT_TRUE(FramesUntil([&] { return Turns() >= 2; }, 3000));
  int markers = 0;
  for (const std::vector<Chara*>* side : {&pitch.GetPlayerAry(), &pitch.GetEnemyAry()}) {
    for (Chara* chara : *side) {
      engine::SceneObject* marker = players.GetMarker(*chara);
      ASSERT_NE(marker, nullptr) << chara->GetName();
      ++markers;
      EXPECT_TRUE(marker->activeInHierarchy());
      const engine::Vec3 at = PitchPlayers::ToLocal(chara->GetPos());
      EXPECT_NEAR(marker->localPosition().x, at.x, 1e-4f) << "markers follow every frame";
      EXPECT_NEAR(marker->localPosition().y, at.y, 1e-4f);
      EXPECT_EQ(marker->Find("holder")->activeSelf(), chara->IsBall());
      CharaGauge* gauge = players.GetGauge(*chara);
      ASSERT_NE(gauge, nullptr);
      EXPECT_EQ(gauge->GetBar()->MaxVal(), static_cast<float>(chara->GetStaminaMax()));
    }
  }
  EXPECT_EQ(markers, 22);
  // The pitch's corners: its top left is up and to the left, on the layout's pitch.
  EXPECT_LT(PitchPlayers::ToLocal({0, 0}).x, 0.0f);
  EXPECT_GT(PitchPlayers::ToLocal({0, 0}).y, 0.0f);
  EXPECT_NEAR(PitchPlayers::ToLocal({525, 340}).x, 0.0f, 1e-5f);
  const auto* field = screen->Find("PitchPlayers/field")->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(field, nullptr);
  EXPECT_NEAR(field->size().x, -2.0f * PitchPlayers::ToLocal({0, 0}).x, 1e-4f);
  EXPECT_NEAR(field->size().y, 2.0f * PitchPlayers::ToLocal({0, 0}).y, 1e-4f);
  testsupport::Screenshot shot{harness.engine()};
  harness.Step();
  EXPECT_NE(shot.Save("shown_match_pitch_players"), "");
}

TEST_F(ShownMatchTest, TheCommandListIsClearedAfterEveryEventUntilDetached) {
  Start(StartResponse(SEED));
  LeagueCommand& list = view->GetLeagueCommand();
  Chara& player = *g.game.GetPitch().GetPlayerAry().front();
  ASSERT_TRUE(list.AddCmd_UseStamina(player, "Dribble", 1, 0));
  ASSERT_TRUE(FramesUntil([&] { return list.GetList().empty(); }, 3000))
      << "the first event's end clears it";
  LeaguePitch& pitch = g.game.GetPitch();
  std::unique_ptr<EventCommandList> event_list = pitch.CreateEventCommandList();
  auto* bound = dynamic_cast<LeagueCommand*>(event_list.get());
  ASSERT_NE(bound, nullptr) << "each event gets a list of its own";
  EXPECT_TRUE(bound->AddCmd_UseStamina(player, "Pass", 2, 0)) << "bound to the screen's root";
  bound->Clear();
  view->Detach();
  EXPECT_EQ(pitch.CreateEventCommandList(), nullptr);
  list.AddCmd_UseStamina(player, "Dribble", 1, 0);
  const int32_t turns = Turns();
  ASSERT_TRUE(FramesUntil([&] { return Turns() > turns + 1; }, 5000));
  EXPECT_EQ(list.GetList().size(), 1u) << "a detached screen's list is left alone";
}

TEST_F(ShownMatchTest, TheSPGaugesRefreshTheSkillListWhenTheirFullBallsChange) {
  Start(StartResponse(SEED));
  MatchCutInHud& hud = view->GetCutInHud();
  LeaguePitch& pitch = g.game.GetPitch();
  std::vector<int32_t> refreshed;
  hud.SetSkillPanelRefresh([&](int32_t sp) { refreshed.push_back(sp); });
  pitch.SetSPPoint(150);
  hud.ApplyForceSPGauge();
  pitch.SetSPPoint(330);
  for (int i = 0; i < 300 && hud.GetSPGauge()->GetNowVal() != 330; ++i) {
    view->UpdateFrame(FRAME_SECONDS);
    harness.Step();
  }
  // 150 to 330 at 10 a frame passes 200 and 300: two refreshes with the points.
  EXPECT_EQ(refreshed, (std::vector<int32_t>{330, 330}));
  refreshed.clear();
  // The skill cut-in's own gauge drains 300 by a cost of 2 balls: 3 to 2 to 1 full balls.
  auto skill = testing::ActiveSkill(12, SkillDataActive::SKILL_TYPE::DRIBBLE, 2, 10, "Rocket");
  hud.SetSkillUIActive(true);
  hud.SetSkillUISkill(pitch.GetPlayerAry().front(), skill->ActiveData(), 300);
  hud.ApplyUseSkillVal();
  for (int i = 0; i < 40; ++i) harness.Step();
  EXPECT_EQ(refreshed, (std::vector<int32_t>{330, 330})) << "always the user's points";
}

}  // namespace
}  // namespace LeagueGame2
