// Runtime image sheets: shared loads with their waiters, scene tags and discards, failed
// loads that release their waiters, and names that would leave the sheet folder.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "assets/bundle/AssetBundle.h"
#include "display/DisplayComponents.h"
#include "display/sprite/DelaySprite.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"

namespace {

// The sheet store is static and outlives a test, so the fixture empties it at the start and each
// test writes the bundles it needs.
class DelaySpriteTest : public ::testing::Test {
 protected:
  // The folder is set first because GetDirectory depends on it. Opening a new scene and then
  // discarding the previous one drops sheets held from an earlier test, which would otherwise be
  // given without a load.
  DelaySpriteTest() {
    RegisterDisplayComponents();
    engine::Files::SetDataDir(data.path());
    EXPECT_TRUE(engine::Files::MakeDirs(DelaySprite::GetDirectory()));
    runner = engine::CreateObject("runner")->AddComponent<engine::SpriteRenderer>();
    DelaySprite::Init(runner);
    DelaySprite::StartNewScene();
    DelaySprite::DiscardPrevSceneResource();
  }

  // The shipped digit sheet as the bundle of an image file name.
  void WriteSheet(const std::string& base) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const char* ext : {".png", ".json"}) {
      auto text = engine::Files::ReadText(
          engine::Resources::PathOf(std::string("Texture/Parts/icondata") + ext));
      ASSERT_TRUE(text);
      entries.emplace_back(base + ext, *text);
    }
    ASSERT_TRUE(engine::Files::WriteFile(Bundle(base), GameLib::AssetBundle::Pack(entries)));
  }
  static std::string Bundle(const std::string& base) {
    return DelaySprite::GetDirectory() + "dsp_" + base + ".dat";
  }

  // A picture component asking for a sprite of a sheet at its creation.
  DelaySprite* Picture(const std::string& file, const std::string& sprite) {
    engine::SceneObject* obj = engine::CreateObject("pic " + sprite);
    obj->SetActive(false);
    obj->AddComponent<engine::SpriteRenderer>();
    auto* pic = obj->AddComponent<DelaySprite>();
    pic->_imgFileName = file;
    pic->_spriteName = sprite;
    obj->SetActive(true);
    return pic;
  }
  static std::string Shown(DelaySprite* pic) {
    const auto& sprite = pic->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite();
    return sprite ? sprite->name() : "";
  }

  // Declared first and so destroyed last, after the temporary folder.
  testsupport::Harness harness;
  testsupport::TempFolder data;
  engine::Component* runner = nullptr;
};

TEST_F(DelaySpriteTest, WaitersOfOneSheetShareOneLoadAndGetTheirSprites) {
  WriteSheet("c32_ui_v5");
  DelaySprite* a = Picture("common/c32_ui_v5.png", "num_1");
  DelaySprite* b = Picture("common/c32_ui_v5.png", "num_2");
  // Both requests are out before any frame runs, so the second joins the pending load of the
  // first. One held sheet at the end shows they shared it.
  EXPECT_TRUE(DelaySprite::isNowLoading());
  ASSERT_TRUE(harness.StepUntil([] { return !DelaySprite::isNowLoading(); }, 30));
  EXPECT_EQ(Shown(a), "num_1");
  EXPECT_EQ(Shown(b), "num_2");
  EXPECT_EQ(DelaySprite::HeldSheetCount(), 1u);

  // Held and shown already: a new picture of the same sprite asks nothing.
  DelaySprite* c = Picture("common/c32_ui_v5.png", "num_3");
  EXPECT_FALSE(DelaySprite::isNowLoading()) << "a held sheet is given at once";
  EXPECT_EQ(Shown(c), "num_3");
  // The sheet is present but the name is not, which is a finished answer, not a reason to load
  // again.
  DelaySprite* d = Picture("common/c32_ui_v5.png", "no_such_sprite");
  EXPECT_EQ(Shown(d), "") << "a name the held sheet lacks clears the picture";
}

TEST_F(DelaySpriteTest, SheetsNotAskedForByTheNextSceneAreDropped) {
  WriteSheet("sheet_a");
  WriteSheet("sheet_b");
  DelaySprite::RequestLoadImg("a/sheet_a.png");
  DelaySprite::RequestLoadImg("b/sheet_b.png");
  ASSERT_TRUE(harness.StepUntil([] { return !DelaySprite::isNowLoading(); }, 30));
  ASSERT_EQ(DelaySprite::HeldSheetCount(), 2u);

  // Both sheets now belong to the previous scene. Asking for one moves it to the new scene without
  // a load, and the discard drops the other, which kept its old tag: 2 held become 1.
  DelaySprite::StartNewScene();
  DelaySprite::RequestLoadImg("a/sheet_a.png");  // held: re-tagged for the new scene
  EXPECT_FALSE(DelaySprite::isNowLoading());
  DelaySprite::DiscardPrevSceneResource();
  EXPECT_EQ(DelaySprite::HeldSheetCount(), 1u);
  EXPECT_TRUE(DelaySprite::GetSprite("a/sheet_a.png", "num_0"));
  // A dropped sheet gives no sprite, and the lookup does not load it back.
  EXPECT_FALSE(DelaySprite::GetSprite("b/sheet_b.png", "num_0"));
}

TEST_F(DelaySpriteTest, AFailedLoadReleasesItsWaitersAndALaterRequestLoadsAgain) {
  // Missing file, damaged bundle (retried, then reported), bundle without a picture.
  ASSERT_TRUE(engine::Files::WriteFile(Bundle("damaged"), std::string("not a bundle")));
  ASSERT_TRUE(
      engine::Files::WriteFile(Bundle("empty"), GameLib::AssetBundle::Pack({{"note.txt", "x"}})));
  for (const char* file : {"common/missing.png", "common/damaged.png", "common/empty.png"}) {
    SCOPED_TRACE(file);
    DelaySprite* pic = Picture(file, "num_1");
    // Set after the request went out, so the sprite seen at the end shows that a failed load
    // leaves its waiter's picture alone, unlike a held sheet that lacks the name.
    pic->gameObject()->GetComponent<engine::SpriteRenderer>()->SetSprite(
        engine::Sprite::FromTexture(engine::Texture::Create(2, 2, engine::Color::White())));
    ASSERT_TRUE(harness.StepUntil([] { return !DelaySprite::isNowLoading(); }, 60))
        << "a load that fails for good must not keep scenes waiting";
    EXPECT_TRUE(pic->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite())
        << "the waiter keeps its picture";
  }

  // The file that was missing in the loop now exists. A failure is not remembered against the
  // name, so a new request reads the folder again.
  WriteSheet("missing");
  DelaySprite* pic = Picture("common/missing.png", "num_4");
  ASSERT_TRUE(harness.StepUntil([] { return !DelaySprite::isNowLoading(); }, 30));
  EXPECT_EQ(Shown(pic), "num_4");
}

TEST_F(DelaySpriteTest, ImageNamesThatLeaveTheSheetFolderAreRefused) {
  harness.ClearErrors();
  // An empty name, a parent folder, a path with no file part, and a name with a zero byte inside.
  // The last is built with its length, because a plain literal would end at the zero and pass as
  // "a".
  const std::vector<std::string> files = {"", "common/..", "common/", std::string("a\0b", 3)};
  for (const std::string& file : files) {
    DelaySprite::RequestLoadImg(file);
    // A refused name must not leave a load pending, since scenes wait on isNowLoading; five frames
    // are enough for it to settle.
    ASSERT_TRUE(harness.StepUntil([] { return !DelaySprite::isNowLoading(); }, 5)) << file;
  }
  // Everything up to the last slash is dropped, so "x/../../etc/passwd" becomes "passwd" and then
  // "dsp_passwd.dat".
  EXPECT_EQ(DelaySpriteDetail::DelayImageResourceLoader::BundlePath(DelaySprite::GetDirectory(),
                                                                    "x/../../etc/passwd"),
            DelaySprite::GetDirectory() + "dsp_passwd.dat")
      << "only the base name is used, inside the sheet folder";
  EXPECT_FALSE(harness.errors().empty());
}

TEST_F(DelaySpriteTest, ADestroyedWaiterIsSkipped) {
  WriteSheet("c32_ui_v5");
  DelaySprite* gone = Picture("common/c32_ui_v5.png", "num_1");
  DelaySprite* kept = Picture("common/c32_ui_v5.png", "num_2");
  // The object goes while its request still waits. When the sheet arrives, the load must pass over
  // it and still serve the second waiter.
  engine::Destroy(gone->gameObject());
  ASSERT_TRUE(harness.StepUntil([] { return !DelaySprite::isNowLoading(); }, 30));
  EXPECT_EQ(Shown(kept), "num_2");
}

}  // namespace
