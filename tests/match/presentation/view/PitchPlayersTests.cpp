// The shown match's players on the pitch with their labels, its command list cleared after
// every event, and the skill list's refresh by the SP gauges.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "assets/load/GameAssetMgr.h"
#include "display/anim/SSPUnit.h"
#include "display/sprite/BarSpriteRenderer.h"
#include "engine/anim/SpriteAnimation.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "match/presentation/gauge/CharaGauge.h"
#include "match/presentation/hud/SkillGauge.h"
#include "match/presentation/hud/SkillUI.h"
#include "match/scene/LeaguePitch.h"
#include "tests/assets/SspPackFixture.h"
#include "tests/match/presentation/view/shown/ShownMatch.h"
#include "tests/match/sim/SkillFixtures.h"
#include "tests/support/pictures/Screenshot.h"

namespace LeagueGame2 {
namespace {

using testing::StartResponse;

// A figure animation with the four slots the players are dressed through, one cell each.
constexpr const char* kFigureData = R"({"fps": 30,
  "textures": ["player_uf_00_00", "player_uf_00_01", "player_00_00", "player_hd_00_00"],
  "cells": [{"name": "shirt", "texture": 0, "x": 0, "y": 0, "w": 8, "h": 8},
            {"name": "shorts", "texture": 1, "x": 0, "y": 0, "w": 8, "h": 8},
            {"name": "face", "texture": 2, "x": 0, "y": 0, "w": 8, "h": 8},
            {"name": "head", "texture": 3, "x": 0, "y": 0, "w": 8, "h": 8}],
  "parts": [{"name": "root", "parent": -1}, {"name": "shirt", "parent": 0},
            {"name": "shorts", "parent": 0}, {"name": "face", "parent": 0},
            {"name": "head", "parent": 0}],
  "animations": [{"name": "player_run1", "frames": 16, "keys": [
    {"part": 1, "frame": 0, "cell": 0}, {"part": 2, "frame": 0, "cell": 1},
    {"part": 3, "frame": 0, "cell": 2}, {"part": 4, "frame": 0, "cell": 3}]}]})";

constexpr const char* kFigureKey = "PitchFigureTest";

// The figure's bundle as the start-up loader leaves it.
bool AddFigurePack() {
  return testsupport::AddSspPack(std::string("ssp5/") + PitchPlayers::FIGURE_BUNDLE,
                                 {PitchPlayers::FIGURE_ANIMATION}, kFigureKey, kFigureData);
}

// The texture a figure's slot shows now.
std::shared_ptr<engine::Texture> SlotTexture(SSPUnit& figure, const std::string& slot) {
  for (const auto& material : figure._ssspr->materials())
    if (material && material->name.starts_with(slot)) return material->mainTexture;
  return nullptr;
}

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

// Each player runs as the figure in her own kit, face and hair once they are in; she runs while
// she moves and stands while she is still, and a lower player stands in front.
TEST_F(ShownMatchTest, PlayersAreFiguresDressedInTheirPicturesRunningOnlyWhileTheyMove) {
  ASSERT_TRUE(AddFigurePack());
  Start(StartResponse(SEED));
  LeaguePitch& pitch = g.game.GetPitch();
  const auto texture = [](const char* name) {
    return engine::Texture::Create(8, 8, engine::Color::White(), name);
  };
  // Her face is in before her uniform.
  const DemoCharaTextures early{{}, nullptr, texture("face"), texture("head")};
  DemoCharaTextures dressed{
      {texture("shirt"), texture("shorts")}, nullptr, early.face, early.on_head};
  bool uniforms_in = false;
  PitchPlayers players(pitch, screen->Find("PitchPlayers"),
                       [&](const Chara&) { return uniforms_in ? dressed : early; });
  players.SetFigureTemplate(GameLib::GameAssetMgr::GetInstance()->Load2_ssp(
      PitchPlayers::FIGURE_BUNDLE, PitchPlayers::FIGURE_ANIMATION));
  ASSERT_TRUE(StartLoadsEnd());
  players.UpdateFrame(1.0f);
  Chara& first = *pitch.GetPlayerAry().front();
  ASSERT_NE(players.GetFigure(first), nullptr);
  EXPECT_FALSE(players.IsDressed(first)) << "the default kit until her uniform is in";
  EXPECT_TRUE(players.HasFace(first));
  EXPECT_EQ(SlotTexture(*players.GetFigure(first), "player_00_00"), early.face);
  uniforms_in = true;
  // Moving and still players over some frames of play.
  int moving = 0, still = 0;
  for (int frame = 0; frame < 400 && (moving < 5 || still < 5); ++frame) {
    std::vector<engine::Vec2> before;
    for (Chara* chara : pitch.GetPlayerAry()) before.push_back(chara->GetPos());
    Frame();
    players.UpdateFrame(1.0f);
    for (size_t i = 0; i < before.size(); ++i) {
      Chara& chara = *pitch.GetPlayerAry()[i];
      SSPUnit* figure = players.GetFigure(chara);
      ASSERT_NE(figure, nullptr);
      const engine::Vec2 step = chara.GetPos() - before[i];
      const bool moved =
          step.x * step.x + step.y * step.y > PitchPlayers::STILL_STEP * PitchPlayers::STILL_STEP;
      EXPECT_EQ(figure->AnimationCheckPause(), !moved) << chara.GetName() << " frame " << frame;
      ++(moved ? moving : still);
    }
  }
  EXPECT_GE(moving, 5);
  EXPECT_GE(still, 5);
  for (Chara* chara : pitch.GetPlayerAry()) {
    ASSERT_TRUE(players.IsDressed(*chara));
    SSPUnit& figure = *players.GetFigure(*chara);
    EXPECT_EQ(SlotTexture(figure, "player_uf_00_00"), dressed.uniforms[0]);
    EXPECT_EQ(SlotTexture(figure, "player_uf_00_01"), dressed.uniforms[1]);
    EXPECT_EQ(SlotTexture(figure, "player_00_00"), dressed.face);
    EXPECT_EQ(SlotTexture(figure, "player_hd_00_00"), dressed.on_head);
  }
  const Chara* upper = pitch.GetPlayerAry()[1];
  const Chara* lower = pitch.GetPlayerAry()[2];
  if (upper->GetPos().y > lower->GetPos().y) std::swap(upper, lower);
  EXPECT_LT(players.GetMarker(*lower)->localPosition().z,
            players.GetMarker(*upper)->localPosition().z)
      << "the lower one is nearer";
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(kFigureKey, true);
}

// A figure standing still when her pictures come in shows them at once, not only once she runs.
TEST_F(ShownMatchTest, AStandingFigureShowsItsDressAtOnce) {
  ASSERT_TRUE(AddFigurePack());
  Start(StartResponse(SEED));
  LeaguePitch& pitch = g.game.GetPitch();
  auto kit = engine::Texture::Create(8, 8, engine::Color::White(), "kit");
  const DemoCharaTextures dressed{{kit, kit}, nullptr, kit, kit};
  bool in = false;
  PitchPlayers players(pitch, screen->Find("PitchPlayers"),
                       [&](const Chara&) { return in ? dressed : DemoCharaTextures{}; });
  players.SetFigureTemplate(GameLib::GameAssetMgr::GetInstance()->Load2_ssp(
      PitchPlayers::FIGURE_BUNDLE, PitchPlayers::FIGURE_ANIMATION));
  ASSERT_TRUE(StartLoadsEnd());
  players.UpdateFrame(1.0f);
  players.UpdateFrame(1.0f);
  in = true;
  players.UpdateFrame(1.0f);
  Chara& keeper = *pitch.GetEnemyAry().front();
  SSPUnit& figure = *players.GetFigure(keeper);
  ASSERT_TRUE(figure.AnimationCheckPause()) << "she stands";
  int drawn = 0;
  for (engine::SpriteRenderer* part :
       figure._obj_ssp->GetComponentsInChildren<engine::SpriteRenderer>()) {
    // The root part draws no cell.
    if (part->sprite() == nullptr) continue;
    EXPECT_EQ(part->sprite()->texture(), kit) << part->gameObject()->name();
    ++drawn;
  }
  EXPECT_EQ(drawn, 4);
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(kFigureKey, true);
}

// The field map shows a dot of the side's colour for every player on the pitch, where she stands
// on it, and the ball marker on the holder's dot; a tap on it opens the substitutions.
TEST_F(ShownMatchTest, TheFieldMapShowsEveryPlayersDotAndTheBallOnTheHolder) {
  Start(StartResponse(SEED));
  LeaguePitch& pitch = g.game.GetPitch();
  ASSERT_TRUE(FramesUntil([&] { return Turns() >= 2 && pitch.GetBallChara() != nullptr; }, 3000));
  engine::SceneObject* base = screen->Find("MainUI/Footer/FieldMap/map_base");
  ASSERT_NE(base, nullptr);
  EXPECT_FALSE(base->Find("1P")->activeSelf()) << "the templates stay hidden";
  for (const std::vector<Chara*>* side : {&pitch.GetPlayerAry(), &pitch.GetEnemyAry()}) {
    for (Chara* chara : *side) {
      engine::SceneObject* dot = view->GetMiniMap().GetMapDotGameObj(*chara);
      ASSERT_NE(dot, nullptr) << chara->GetName();
      EXPECT_EQ(dot->parent(), base);
      EXPECT_TRUE(dot->activeInHierarchy());
      EXPECT_NEAR(dot->localPosition().x, LeaguePitch::GetMapX(chara->GetPos().x), 1e-5f);
      EXPECT_NEAR(dot->localPosition().y, LeaguePitch::GetMapY(chara->GetPos().y), 1e-5f);
    }
  }
  engine::SceneObject* ball = base->Find("Ball");
  ASSERT_TRUE(ball->activeSelf());
  const engine::Vec3 holder =
      view->GetMiniMap().GetMapDotGameObj(*pitch.GetBallChara())->localPosition();
  // The marker took the dot's place before the dot moved this frame.
  EXPECT_NEAR(ball->localPosition().x, holder.x, 0.05f);
  // Either half of the map opens the substitution window, as its button does (between the
  // cut-ins that hide the main UI).
  ASSERT_TRUE(FramesUntil([&] { return Shown("MainUI/Footer/FieldMap/touchArea_right"); }, 3000));
  ASSERT_TRUE(harness.TapOn(root->name() + "/MatchView/MainUI/Footer/FieldMap/touchArea_right"));
  harness.Step();
  EXPECT_TRUE(view->GetMemberChange().IsOpen());
  view->GetMemberChange().Close();
  view->Detach();
  EXPECT_EQ(pitch.GetCharaPresenter(), nullptr);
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
