// The check scenes: the resolution comparison and the portrait's hop and bow.

#include <algorithm>
#include <string>

#include "assets/load/GameAssetMgr.h"
#include "debug/check/CheckActionManager.h"
#include "debug/check/DebugCharaCheckManager.h"
#include "display/motion/TransUnit2D.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "navi/navi/NaviChara.h"
#include "navi/portrait/CharaBase.h"
#include "tests/debug/DebugFixture.h"
#include "ui/control/ButtonAction.h"

namespace {

using debugtest::DebugTest;

class DebugCheckTest : public DebugTest {
 protected:
  template <class Manager>
  Manager* Open(const char* scene) {
    engine::LoadSceneAsync(scene);
    Manager* manager = nullptr;
    EXPECT_TRUE(StepUntil([&manager] {
      manager = dynamic_cast<Manager*>(CommonManager::Instance());
      return manager && manager->IsPreparationEnd();
    }));
    return manager;
  }
};

// Which test sprites show and which buttons are greyed out.
std::string Shown(const DebugCharaCheckManager& manager) {
  std::string shown;
  for (size_t i = 0; i < manager._obj_list.size(); ++i)
    shown += std::string(manager._obj_list[i]->activeSelf() ? "S" : "-") +
             (manager._button_list[i]->_invalid_flg ? "g" : "b") + " ";
  return shown;
}

TEST_F(DebugCheckTest, ResolutionCheckShowsOneSpriteAtTheSameSize) {
  auto* manager = Open<DebugCharaCheckManager>(DebugCharaCheckManager::kSceneName);
  ASSERT_NE(manager, nullptr);
  ASSERT_EQ(manager->_obj_list.size(), 4u);
  EXPECT_EQ(Shown(*manager), "Sg -b -b -b ");
  // Each texture's enlargement is undone, so all four cover the same screen size.
  const float enlargement[] = {1.0f, 1.25f, 1.6f, 2.0f};
  for (size_t i = 0; i < 4; ++i) {
    const engine::SceneObject* obj = manager->_obj_list[i].get();
    EXPECT_EQ(obj->name(), DebugCharaCheckManager::kTestSprites[i].name);
    EXPECT_EQ(obj->parent(), manager->_obj_chara.get());
    EXPECT_FLOAT_EQ(obj->localScale().x * enlargement[i], 1.0f);
    EXPECT_FLOAT_EQ(obj->localScale().y * enlargement[i], 1.0f);
    EXPECT_FLOAT_EQ(obj->localEulerZ(), 90.0f);
  }
  manager->_button_list[2]->Action();
  EXPECT_EQ(Shown(*manager), "-b -b Sg -b ");
  // The page is set up once: a second set-up, or another page, adds nothing.
  manager->Initialize(0);
  manager->Initialize(1);
  EXPECT_EQ(manager->_obj_list.size(), 4u);
  EXPECT_EQ(Shown(*manager), "-b -b Sg -b ");
}

TEST_F(DebugCheckTest, HopAndBowMoveThePortraitAndIgnorePressesWhileMoving) {
  // The standing picture held as loaded, so no load reaches the empty picture server.
  auto texture = engine::Texture::Create(4, 4, engine::Color::White(), "picture");
  auto sprite = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100.0f, "picture");
  GameLib::GameAssetMgr::GetInstance()->AddLoadedBundle(
      GameLib::GameAssetMgr::ASSET_TYPE_CHARA,
      GameLib::AssetBundle(GameLib::GameAssetMgr::GetPath_chara(1, 0, 0), {sprite}), "CheckTests");
  auto* manager = Open<CheckActionManager>(CheckActionManager::kSceneName);
  ASSERT_NE(manager, nullptr);
  CharaBase* chara = manager->_navi_chara->GetCharaBase();
  ASSERT_NE(chara, nullptr);
  engine::SceneObject* portrait = chara->gameObject();
  const float rest = portrait->localPosition().y;
  // Runs a press, pressing again at the second frame; the frames it moves and its extremes.
  struct Motion {
    int frames = 0;
    float low = 0, high = 0;
  };
  auto run = [&](ButtonAction& button, bool press_twice) {
    Motion motion;
    button.Action();
    while (chara->GetTrans()->IsMotion() && motion.frames < 600) {
      h.Step();
      ++motion.frames;
      if (press_twice && motion.frames == 2) button.Action();
      motion.low = std::min(motion.low, portrait->localPosition().y - rest);
      motion.high = std::max(motion.high, portrait->localPosition().y - rest);
    }
    return motion;
  };
  const Motion hop = run(*manager->_button_jump, false);
  EXPECT_GT(hop.frames, 2);
  EXPECT_NEAR(hop.high, 1.0f, 0.05f);
  EXPECT_FLOAT_EQ(hop.low, 0.0f);
  EXPECT_EQ(run(*manager->_button_jump, true).frames, hop.frames);
  const Motion bow = run(*manager->_button_bow, false);
  EXPECT_NEAR(bow.low, -0.75f, 0.05f);
  EXPECT_FLOAT_EQ(bow.high, 0.0f);
  EXPECT_NEAR(portrait->localPosition().y, rest, 1e-4f);
}

}  // namespace
