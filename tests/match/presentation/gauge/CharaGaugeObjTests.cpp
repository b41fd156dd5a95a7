// A player's label made from the shipped template "League/PlayerNameStamina", and the
// opponent's stamina bar of the command panels; a picture of a few labels.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "display/sprite/BarSpriteRenderer.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "match/presentation/gauge/CharaGauge.h"
#include "match/presentation/gauge/CmdUI_EnemyParam.h"
#include "match/sim/Chara.h"
#include "tests/support/Harness.h"
#include "tests/support/pictures/Screenshot.h"

namespace LeagueGame2 {
namespace {

// Each player has a maximum of 100, so the stamina passed in also reads as a percentage: 64 stands
// for a bar 64 percent full.
std::unique_ptr<Chara> Player(int32_t stamina) {
  auto chara = std::make_unique<Chara>(false);
  chara->SetStaminaMax(100);
  chara->SetStamina(stamina);
  return chara;
}

TEST(CharaGaugeObj, TheTemplateMakesALabelSetUpForThePlayer) {
  testsupport::Harness harness;
  harness.MakeCamera();
  testsupport::Screenshot shot(harness.engine());
  engine::SceneObject* list = engine::CreateObject("TeamList");
  // The labels are made from references, so the owners stay in this vector until the picture is
  // saved. Growth of the vector moves only the pointers, and the Chara objects stay where they
  // are.
  std::vector<std::unique_ptr<Chara>> players;
  for (int32_t stamina : {100, 64, 15}) {
    players.push_back(Player(stamina));
    engine::SceneObject* obj = CharaGauge::CreateCharaGaugeObj(*players.back(), nullptr, list);
    ASSERT_NE(obj, nullptr);
    // The player is already in the vector here, so the size runs 1, 2, 3 and the labels stand at y
    // = 1, 0 and -1, one below the other.
    obj->SetLocalPosition({0.0f, 1.0f - static_cast<float>(players.size() - 1), 0.0f});
    auto* gauge = obj->GetComponent<CharaGauge>();
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(obj->parent(), list);
    EXPECT_FLOAT_EQ(gauge->GetBar()->Val(), static_cast<float>(stamina));
    EXPECT_FLOAT_EQ(gauge->GetBar()->MaxVal(), 100.0f);
    EXPECT_TRUE(obj->Find("position/posi_fw")->activeSelf()) << "a player without a slot is FW";
    EXPECT_FALSE(obj->Find("PlayerFace/Player_00")->activeSelf()) << "no icon";
  }
  harness.Step(2);
  EXPECT_NE(shot.Save("chara_gauge_obj"), "");
}

TEST(CmdUIEnemyParam, TheBarShowsStaminaAgainstItsMaximumAndNeedsItsGage) {
  testsupport::Harness harness;
  auto player = Player(30);
  engine::SceneObject* obj = engine::CreateObject("EnemyParam");
  // The bar's picture has to hang under a child called "gage" before Startup runs; the second half
  // of the test shows what happens without it.
  engine::CreateObject("gage", obj)
      ->AddComponent<engine::SpriteRenderer>()
      ->SetSprite(
          engine::Sprite::FromTexture(engine::Texture::Create(100, 10, engine::Color::White())));
  auto* param = obj->AddComponent<CmdUI_EnemyParam>();
  param->Startup(*player);
  ASSERT_NE(param->GetStaminaBar(), nullptr);
  EXPECT_FLOAT_EQ(param->GetStaminaBar()->Val(), 30.0f);
  EXPECT_FLOAT_EQ(param->GetStaminaBar()->MaxVal(), 100.0f);
  // The same pointer comes back, so the panel refers to the caller's player and makes no copy of
  // it.
  EXPECT_EQ(param->GetChara(), player.get());

  // With no "gage" child, Startup still has to return normally, and it leaves the stamina bar
  // null. Callers of GetStaminaBar must allow for that.
  auto* bare = engine::CreateObject("Bare")->AddComponent<CmdUI_EnemyParam>();
  bare->Startup(*player);
  EXPECT_EQ(bare->GetStaminaBar(), nullptr);
}

}  // namespace
}  // namespace LeagueGame2
