// The medal exchange row's rarity letters as the start-up wiring draws them with the scout
// result's icon, and the exchanged goods' hook of the menu.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "app/SystemWiring.h"
#include "app/run/AppConfig.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "scout/draw/result/RarityIcon.h"
#include "shop/exchange/MedalExchangeManager.h"
#include "shop/exchange/MedalExchangeParts.h"
#include "tests/support/Harness.h"
#include "ui/control/ButtonAction.h"

namespace {

using MedalExchange::MedalExchangeRow;

class ExchangeRowWiring : public ::testing::Test {
 protected:
  void SetUp() override { app::InstallSystemWiring(app::AppConfig{}); }
  testsupport::Harness h;
};

TEST_F(ExchangeRowWiring, TheRowsLettersShowTheRarityTheGoodsGive) {
  engine::SceneObject* row = engine::Instantiate(MedalExchangeRow::kTemplate);
  ASSERT_TRUE(row);
  engine::SceneObject* letters = row->Find("_case_not_empty/rarity_icons");
  ASSERT_TRUE(letters);
  ASSERT_TRUE(MedalExchangeRow::RarityIconHook());
  struct Case {
    int32_t rarity;
    const char* shown;
  } const cases[] = {{4, "rarity_g"}, {7, "rarity_nr"}, {2, "rarity_r"}, {1, nullptr}};
  for (const Case& c : cases) {
    MedalExchangeRow::RarityIconHook()(letters, c.rarity);
    const auto* icon = letters->GetComponent<ScoutResult::RarityIcon>();
    ASSERT_TRUE(icon) << c.rarity;
    EXPECT_EQ(icon->Shown(), c.shown ? letters->Find(c.shown) : nullptr) << c.rarity;
  }
  EXPECT_EQ(letters->GetComponents<ScoutResult::RarityIcon>().size(), 1u) << "added once";
  // Above the top rank the row shows the rarity's picture in place of the copied letter.
  for (const auto& [rarity, sprite] :
       {std::pair{9, "scout_rarity_nr_2"}, std::pair{14, "scout_rarity_snr"}}) {
    MedalExchangeRow::RarityIconHook()(letters, rarity);
    const engine::SceneObject* shown = letters->GetComponent<ScoutResult::RarityIcon>()->Shown();
    ASSERT_TRUE(shown && shown->Find("img")) << rarity;
    const auto& picture = shown->Find("img")->GetComponent<engine::SpriteRenderer>()->sprite();
    ASSERT_TRUE(picture) << rarity;
    EXPECT_EQ(picture->name(), sprite);
    EXPECT_FALSE(shown->GetComponent<engine::TextLabel>()->enabled()) << rarity;
  }
}

TEST_F(ExchangeRowWiring, ExchangedGoodsReachTheMenuWithoutOne) {
  auto& hook = MedalExchange::MedalExchangeManager::RemoveInformHook();
  ASSERT_TRUE(hook);
  hook(2001, 1);  // no menu in this scene: nothing to refresh
}

}  // namespace
