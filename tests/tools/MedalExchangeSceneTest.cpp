// The medal exchange against the stand-in server and the sample world's art: the header's two
// medal icons come from the installed delayed sheet at the first frame.

#include <gtest/gtest.h>

#include <string>

#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "shop/exchange/MedalExchangeManager.h"
#include "tests/support/pictures/Screenshot.h"
#include "tests/tools/SampleClient.h"
#include "ui/scene/FadeManager.h"

namespace {

using MedalExchange::MedalExchangeManager;

class MedalExchangeClient : public sampletest::HomeClientTest {};

TEST_F(MedalExchangeClient, TheHeaderShowsTheMedalOfThePeriodFromTheDelayedSheet) {
  FadeManager::GetInstance()->LoadLevel(MedalExchangeManager::SCENE_NAME, 0.2f, -0.2f, false);
  MedalExchangeManager* scene = nullptr;
  ASSERT_TRUE(h().StepUntilRealtime([&] {
    scene = engine::FindObjectOfType<MedalExchangeManager>();
    return (scene && scene->IsPreparationEnd() && !FadeManager::isFade()) ||
           sampletest::ClientStart::Panel();
  }));
  ASSERT_NE(scene, nullptr) << client->FirstError() << "\n" << server->Log();
  for (const char* path : {"remain_medal/use_item_icon", "talking_kasumi/use_item_icon"}) {
    SCOPED_TRACE(path);
    const engine::SceneObject* icon = scene->gameObject()->Find(path);
    ASSERT_NE(icon, nullptr);
    const auto sprite = icon->GetComponent<engine::SpriteRenderer>()->sprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name(), "50001") << "the Star Medal of the first period";
  }
  h().Step(2);
  EXPECT_FALSE(shot->Save("medal_exchange_header").empty());
}

}  // namespace
