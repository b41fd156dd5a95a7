/*
 * Checks how asset paths map to types and bundle names, and how a background component takes its
 * picture from a loaded bundle. The background tests share a fixture that writes a small bundle
 * into a temporary data folder and builds an object with a sprite renderer, an image and the
 * background. The usual path is to set the file id, start a load under a key, step frames until
 * GameAssetMgr reports that key as ended, and then call Setup, which gives the first sprite to
 * both picture components. Other tests vary this path with a hidden object, an absent bundle or a
 * destroyed runner.
 */
#include <gtest/gtest.h>

#include <string>

#include "assets/load/GameAssetMgr.h"
#include "assets/load/Resource.h"
#include "display/DisplayKitHooks.h"
#include "display/sprite/BGFromAssetBundle.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/components/UIImage.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"

namespace {

using GameLib::GameAssetMgr;

TEST(GameAssetMgr, PathRules) {
  struct Case {
    const char* path;
    int type;
    const char* bank_name;
    bool target;
  };
  // The bundle name is not always the path. Cut-in and icon pictures keep their full path, other
  // pictures below a character fall back to its folder, "bg/bg_0003/sky" drops its last part, and
  // "se/se_0001" becomes the shared "se/se".
  const Case cases[] = {
      {"chara/0012/chara_0012_cutin_0102", 4, "chara/0012/chara_0012_cutin_0102", true},
      {"chara/0012/chara_0012_icon_0102", 1, "chara/0012/chara_0012_icon_0102", true},
      {"chara/0012", 0, "chara/0012", true},
      {"chara/0012/chara_0012_0102/face", 0, "chara/0012", true},
      {"bg/bg_0003/sky", 8, "bg/bg_0003", true},
      {"se/se_0001", 0, "se/se", true},
      {"league_bg/x", 9, "league_bg/x", true},
      {"Texture/Parts/icondata", 0, "Texture/Parts/icondata", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameAssetMgr::GetAssetType(c.path), c.type) << c.path;
    EXPECT_EQ(GameAssetMgr::GetResourcePath2AssetName(c.path), c.bank_name) << c.path;
    EXPECT_EQ(GameAssetMgr::IsAssetTarget(c.path), c.target) << c.path;
  }
  EXPECT_EQ(GameAssetMgr::GetPath_bg(3), "bg/bg_0003");

  EXPECT_EQ(Resource::GetPath(Resource::Parts), "Texture/Parts/");
  EXPECT_EQ(Resource::GetPath(Resource::Icon), "Texture/Icon/");
  EXPECT_EQ(Resource::GetPath(Resource::Item, Resource::KindIcon), "item/");
  // A kind with no icon path gives an empty text rather than an error.
  EXPECT_EQ(Resource::GetPath(Resource::CharaType, Resource::KindIcon), "");
  // The id is padded to four digits and the last two numbers to two each: 12, 1 and 2 give "0012"
  // and "0102".
  EXPECT_EQ(Resource::GetPath(Resource::CharaExtra, Resource::KindIcon, 12, 1, 2),
            "chara/0012/chara_0012_icon_0102");
  // The pair holds the sheet first and the sprite name second. Rarity 14 is the last with a name
  // here; 15 gives an empty one.
  EXPECT_EQ(Resource::GetRarity(7).second, "rarity_nr_0");
  EXPECT_EQ(Resource::GetRarity(14).second, "rarity_snr");
  EXPECT_EQ(Resource::GetRarity(15).second, "");
  EXPECT_EQ(Resource::GetRarity(1).first, "Texture/Icon/icondata");
}

class BackgroundTest : public ::testing::Test {
 protected:
  // Checks in here are EXPECT, because the ASSERT macros return from the function and cannot be
  // used in a constructor.
  BackgroundTest() {
    engine::Files::SetDataDir(data.path());
    // A bundle of four frames: the shipped gauge sheet as background 3.
    const std::string dir = data.path() + "/Cache/bg";
    EXPECT_TRUE(engine::Files::MakeDirs(dir));
    // The picture and its description are renamed to the bundle's base name, so background 3 finds
    // "bg_0003" both as the file and inside it.
    std::vector<std::pair<std::string, std::string>> entries;
    for (const char* ext : {".png", ".json"}) {
      auto text = engine::Files::ReadText(
          engine::Resources::PathOf(std::string("Texture/Parts/gauge") + ext));
      EXPECT_TRUE(text);
      entries.emplace_back(std::string("bg_0003") + ext, text.value_or(""));
    }
    EXPECT_TRUE(
        engine::Files::WriteFile(dir + "/bg_0003.dat", GameLib::AssetBundle::Pack(entries)));
    obj = engine::CreateObject("bg");
    spr = obj->AddComponent<engine::SpriteRenderer>();
    img = obj->AddComponent<engine::UIImage>();
    // A visible placeholder on both components: without it, finding no sprite after the first
    // frame would not prove that the background cleared them.
    spr->SetSprite(
        engine::Sprite::FromTexture(engine::Texture::Create(4, 4, engine::Color::White())));
    img->SetSprite(spr->sprite());
    bg = obj->AddComponent<BGFromAssetBundle>();
  }
  // Frees the asset manager so that the next test starts with nothing loaded. The body runs before
  // the members are destroyed, so the temporary folder still exists here.
  ~BackgroundTest() override {
    GameAssetMgr::FreeInstance();
    engine::Files::SetDataDir("");
  }

  testsupport::Harness h;
  testsupport::TempFolder data;
  engine::SceneObject* obj = nullptr;
  engine::SpriteRenderer* spr = nullptr;
  engine::UIImage* img = nullptr;
  BGFromAssetBundle* bg = nullptr;
};

TEST_F(BackgroundTest, EmptyUntilSetupThenTheFirstSprite) {
  // The component's start runs in this frame and clears the placeholder sprites.
  h.Step();
  EXPECT_EQ(spr->sprite(), nullptr);
  EXPECT_EQ(img->sprite(), nullptr);
  bg->_fileId = 3;
  bg->LoadAsset("scene");
  auto mgr = GameAssetMgr::GetInstance();
  EXPECT_FALSE(mgr->IsEndLoadAsset("scene"));
  // The bundle is read on a worker: its load ends once the pictures are decoded.
  ASSERT_TRUE(h.StepUntil([&] { return mgr->IsEndLoadAsset("scene"); }));
  // The gauge sheet holds four sprites; Setup picks the first, which is "cap".
  ASSERT_EQ(mgr->LoadAll2_bg(3).size(), 4u);
  bg->Setup();
  ASSERT_TRUE(spr->sprite());
  EXPECT_EQ(spr->sprite()->name(), "cap");
  EXPECT_EQ(img->sprite(), spr->sprite());
  EXPECT_TRUE(h.errors().empty());
}

// A view set up while hidden (the players book's detail) shows its background once shown: its
// start does not drop the picture its set-up gave.
TEST_F(BackgroundTest, ASetupWhileHiddenKeepsItsPictureOnceShown) {
  obj->SetActive(false);
  bg->_fileId = 3;
  // The load is given to a separate active object, because the background's own object is hidden.
  bg->LoadAsset("scene", engine::CreateObject("runner")->AddComponent<BGFromAssetBundle>());
  auto mgr = GameAssetMgr::GetInstance();
  ASSERT_TRUE(h.StepUntil([&] { return mgr->IsEndLoadAsset("scene"); }));
  bg->Setup();
  // Activation lets the start run after Setup, the reverse of the usual order, so the clearing
  // seen in the first test must not happen here.
  obj->SetActive(true);
  h.Step();
  ASSERT_TRUE(spr->sprite());
  EXPECT_EQ(spr->sprite()->name(), "cap");
}

TEST_F(BackgroundTest, SetupWithoutItsBundleReportsAndStaysEmpty) {
  h.Step();
  bg->_fileId = 9;
  bg->LoadAsset("scene");  // no such file: it would be downloaded, so the key waits
  EXPECT_FALSE(GameAssetMgr::GetInstance()->IsEndLoadAsset("scene"));
  // Cleared after the load request, so that the single error counted below is the one from Setup.
  h.ClearErrors();
  bg->Setup();
  EXPECT_EQ(spr->sprite(), nullptr);
  ASSERT_EQ(h.errors().size(), 1u);
  EXPECT_NE(h.errors()[0].find("BGFromAssetBundle IndexOutOfRangeException"), std::string::npos);
}

TEST_F(BackgroundTest, SceneManagerReachesItThroughTheHooks) {
  InstallDisplayKitHooks();
  auto* runner = engine::CreateObject("manager")->AddComponent<BGFromAssetBundle>();
  bg->_fileId = 3;
  // Same load and set-up as the direct calls, but through the installed hooks, which take the
  // background and the runner by reference.
  GameLib::DisplayHooks::Get().LoadBGAsset(*bg, "scene", *runner);
  ASSERT_TRUE(h.StepUntil([] { return GameAssetMgr::GetInstance()->IsEndLoadAsset("scene"); }));
  GameLib::DisplayHooks::Get().SetupBG(*bg);
  ASSERT_TRUE(spr->sprite());
  EXPECT_EQ(spr->sprite()->name(), "cap");
  GameLib::DisplayHooks::Install(nullptr);
}

TEST_F(BackgroundTest, LoadAbandonedWithItsRunnerWaitsUntilReleased) {
  auto* runner = engine::CreateObject("runner")->AddComponent<BGFromAssetBundle>();
  bg->_fileId = 3;
  bg->LoadAsset("scene", runner);
  // The runner goes before any frame has passed, so nothing is left to carry the load on. The key
  // stays waiting and the bundle is not loaded.
  engine::DestroyImmediate(runner->gameObject());
  h.Step(3);
  auto mgr = GameAssetMgr::GetInstance();
  EXPECT_FALSE(mgr->IsEndLoadAsset("scene"));
  EXPECT_FALSE(mgr->IsLoadAsset("bg/bg_0003"));
  // Releasing forgets the key, and a key with nothing pending counts as ended. Without this, code
  // that waits for the key would go on waiting.
  mgr->ReleaseAsset("scene");
  EXPECT_TRUE(mgr->IsEndLoadAsset("scene"));
}

}  // namespace
