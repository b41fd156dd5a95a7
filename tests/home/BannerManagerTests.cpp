// The fading banner list: front and back pictures, the wait, the fade and the turn to the next.

#include <gtest/gtest.h>

#include "display/motion/TransUnit2D.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "home/menu/banners/BannerManager.h"
#include "tests/home/HomeFixture.h"

namespace {

// The one-entry test needs a path that yields a picture, because it compares the sprites
// themselves; the turning test reads only paths and the index.
constexpr const char* kPicture = "Texture/Common/noimage_640x200";

class BannerManagerTest : public hometest::HomeTest {
 protected:
  // The children and their components are in place before the manager is added, so it finds the
  // whole tree from its first moment. The front alone gets a TransUnit2D, and its sprite is the
  // one whose alpha the tests watch.
  void SetUp() override {
    HomeTest::SetUp();
    root = engine::CreateObject("banner");
    front = engine::CreateObject("front", root);
    back = engine::CreateObject("back", root);
    front->AddComponent<engine::SpriteRenderer>();
    back->AddComponent<engine::SpriteRenderer>();
    front->AddComponent<TransUnit2D>();
    manager = root->AddComponent<BannerManager>();
  }
  float FrontAlpha() const { return front->GetComponent<engine::SpriteRenderer>()->color().a; }

  engine::SceneObject* root = nullptr;
  engine::SceneObject* front = nullptr;
  engine::SceneObject* back = nullptr;
  BannerManager* manager = nullptr;
};

TEST_F(BannerManagerTest, OneEntryShowsFrontAndBackAndFadesBackToItself) {
  // A start on an empty list must leave no coroutine behind, and must not spoil the real start
  // that follows once an entry exists.
  manager->StartBanner();
  EXPECT_FALSE(manager->IsBannerCoroutine()) << "nothing to show";
  manager->AddBannerData(kPicture);
  EXPECT_NE(front->GetComponent<engine::SpriteRenderer>()->sprite(), nullptr);
  EXPECT_EQ(back->GetComponent<engine::SpriteRenderer>()->sprite(),
            front->GetComponent<engine::SpriteRenderer>()->sprite());
  manager->StartBanner();
  h.StepSeconds(2.9);
  EXPECT_EQ(FrontAlpha(), 1.0f) << "waits its 3 s first";
  // 2.9 s and 0.6 s make 3.5 s, half a second past the 3 s wait, which lands inside the fade, so
  // the alpha lies strictly between 0 and 1.
  h.StepSeconds(0.6);
  EXPECT_GT(FrontAlpha(), 0.0f);
  EXPECT_LT(FrontAlpha(), 1.0f);
  // Alpha was below 1 just before, so reaching exactly 1 again marks the end of the fade. With a
  // single entry the turn leads back to index 0.
  ASSERT_TRUE(h.StepUntil([&] { return FrontAlpha() == 1.0f; }, 120));
  EXPECT_EQ(manager->GetIndex(), 0u);
  EXPECT_TRUE(manager->IsBannerCoroutine()) << "the next cycle runs";
}

TEST_F(BannerManagerTest, EntriesTurnInOrderWrappingAndStopHoldsThem) {
  EXPECT_EQ(manager->GetNowData(), nullptr);
  manager->AddBannerData(Resource::Event, "0001", 500, 200);
  EXPECT_EQ(manager->GetNowData()->_path, "Texture/Banner/00/0001");
  manager->AddBannerData("second", 500, 200);
  EXPECT_EQ(manager->GetIndex(), 1u) << "two entries: shown, then the index moves on";
  manager->AddBannerData("third", 500, 200);
  EXPECT_EQ(manager->GetIndex(), 1u) << "a third changes nothing at once";
  EXPECT_EQ(manager->GetNextData()->_path, "third");
  // The neighbours follow from the index: at 1 of three entries the next is entry 2 and the back
  // is entry 0. Later, at index 0, the back wraps to entry 2, "third".
  EXPECT_EQ(manager->GetBackData()->_path, "Texture/Banner/00/0001");

  // The second start arrives while the first is running; the index must still be seen at 2 and
  // then at 0.
  manager->StartBanner();
  manager->StartBanner();
  ASSERT_TRUE(h.StepUntil([&] { return manager->GetIndex() == 2u; }, 120));
  ASSERT_TRUE(h.StepUntil([&] { return manager->GetIndex() == 0u; }, 120)) << "wraps";
  EXPECT_EQ(manager->GetBackData()->_path, "third");

  manager->StopBanner();
  EXPECT_FALSE(manager->IsBannerCoroutine());
  h.StepSeconds(3);
  EXPECT_EQ(manager->GetIndex(), 0u);
}

}  // namespace
