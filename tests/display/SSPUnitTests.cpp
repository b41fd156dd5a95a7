// The sprite-animation unit over the sample animation: load, play and stop, the sound tags of
// its user data, texture swaps and counts, layers and reloads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/install/InstallMgr.h"
#include "display/DisplayComponents.h"
#include "display/anim/SSPUnit.h"
#include "display/anim/SoundTagScanner.h"
#include "display/anim/SspTestManager.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "foundation/component/Pauser.h"
#include "tests/display/AudioTestSupport.h"

namespace {

// A tag counts only when digits follow it directly: in "SE: SE:x SESE:5" the first two are passed
// over, while the SE: inside SESE:5 still gives "5". Digits come back as text, so "001" keeps its
// zeros, and a run of 17 digits gives nothing at all.
TEST(SoundTagScanner, FindsTagsWithDigitsInOrder) {
  struct Case {
    const char* text;
    const char* tag;
    std::vector<std::string> found;
  };
  const Case cases[] = {
      {"SE:12,BGM:3", "SE:", {"12"}},
      {"SE:12,BGM:3", "BGM:", {"3"}},
      {"SE:001 SE:2", "SE:", {"001", "2"}},
      {"SE: SE:x SESE:5", "SE:", {"5"}},
      {"no tags", "SE:", {}},
      {"SE:12345678901234567", "SE:", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ScanSoundTags(c.text, c.tag), c.found) << c.text;
}

// Gives each test a view under a camera, a switched-off sample animation to load from, and a unit
// that is still empty. Tests call LoadFile_fromResourceObj themselves, because several of them
// load more than once.
class SSPUnitTest : public AudioFixture {
 public:
  void SetUp() override {
    AudioFixture::SetUp();
    RegisterDisplayComponents();
    // These are the sounds the tests later expect to hear: se_0001 from the animation's own user
    // data, se_12 from the text "SE:12".
    AudioManager::LoadSe("se_0001");
    AudioManager::LoadSe("se_12");
    camera = engine::CreateObject("camera");
    view = SSPUnit::CreateSSPViewObj(camera);
    ASSERT_TRUE(view);
    prototype = engine::Instantiate("Prefabs/Ssp/sample_pop");
    ASSERT_TRUE(prototype);
    prototype->SetActive(false);
  }
  void TearDown() override {
    // Runs before the base fixture takes down its own state. It also runs after tests that never
    // loaded the unit, such as the test scene one, so Delete has to accept an empty unit.
    unit.Delete();
    AudioFixture::TearDown();
  }

  // The three pointers own nothing; the objects are made anew in SetUp for each test.
  engine::SceneObject* camera = nullptr;
  engine::SceneObject* view = nullptr;
  engine::SceneObject* prototype = nullptr;
  SSPUnit unit;
};

TEST_F(SSPUnitTest, LoadsUnderTheViewPlaysAndStops) {
  EXPECT_EQ(view->parent(), camera);
  EXPECT_EQ(view->GetComponent<Pauser>()->pauseName(), "ssp_view");
  unit.LoadFile_fromResourceObj(prototype, false, view);
  ASSERT_TRUE(unit._obj);
  EXPECT_EQ(unit._obj->name(), "SSP_Parent");
  EXPECT_EQ(unit._obj->parent(), view);
  EXPECT_TRUE(unit._obj->activeSelf());
  // One animation pixel is a hundredth of a world unit, so a 32 px cell is 0.32 units wide before
  // any scaling of the parent.
  EXPECT_FLOAT_EQ(unit._obj_ssp->localScale().x, 0.01f);
  EXPECT_FALSE(unit.AnimationCheckPlay());

  // An unknown name is answered with false and does no harm to the loaded animation: the next call
  // plays it.
  EXPECT_FALSE(unit.AnimationPlay("no_such_animation", 1, -1, 0.0f));
  ASSERT_TRUE(unit.AnimationPlay("pop", 1, -1, 0.0f));
  harness.StepSeconds(0.5);
  EXPECT_TRUE(AudioManager::IsPlaySe("se_0001")) << "the SE: tag of frame 10";
  ASSERT_TRUE(harness.StepUntil([&] { return !unit.AnimationCheckPlay(); }, 60));
  EXPECT_TRUE(unit._obj->activeSelf()) << "a finished play leaves the parent shown";

  // Stopping differs from a play that runs out: it hides the parent, and the next play has to show
  // it again.
  unit.AnimationStop();
  EXPECT_FALSE(unit._obj->activeSelf());
  ASSERT_TRUE(unit.AnimationPlay(0, 0, -1, 0.0f));
  EXPECT_TRUE(unit._obj->activeSelf());
  unit.SetPos_Z(-3.0f);
  EXPECT_FLOAT_EQ(unit._obj->localPosition().z, -3.0f);
}

// A text is searched for sound tags and is also handed on whole, tags included. The integer value
// never reaches the callback, so two texts arrive from three calls.
TEST_F(SSPUnitTest, UserDataTextsPlayTheirTagsThenReachTheOwner) {
  unit.LoadFile_fromResourceObj(prototype, false, view);
  std::vector<std::string> texts;
  unit.UserDataCallback([&](const std::string& t) { texts.push_back(t); });
  unit.SetSeGroup("cutin");
  unit.OnUserData({std::string("SE:12,BGM:3")});
  unit.OnUserData({int32_t{5}});
  unit.OnUserData({std::string("plain")});
  EXPECT_TRUE(AudioManager::IsPlaySe("se_12"));
  EXPECT_EQ(manager->audioSources().back()->_group, "cutin");
  // The music gets a few steps to begin, unlike the sound effect, which is checked at once. The
  // digits go into the name as they stand: "BGM:3" gives bgm_3.
  EXPECT_TRUE(harness.StepUntil([] { return AudioManager::GetPlayBgm() == "bgm_3"; }, 10));
  EXPECT_EQ(texts, (std::vector<std::string>{"SE:12,BGM:3", "plain"}));
}

TEST_F(SSPUnitTest, TextureSwapsCountsShadersAndReloads) {
  unit.LoadFile_fromResourceObj(prototype, false, view);
  // A reference to the live table, so the entries pushed below become part of the loaded
  // animation. It must not be used after the reload further down.
  auto& table = unit._ssspr->materials();
  table.push_back(std::make_shared<engine::SpriteAnimMaterial>(
      engine::SpriteAnimMaterial{"sample_ADD_extra", "", nullptr}));
  table.push_back(nullptr);
  // Five entries now have names beginning with "sample_", the animation's four and the extra one,
  // yet the count is 2: it is not one per material.
  EXPECT_EQ(unit.GetTextureNum("sample"), 2);

  auto swapped = engine::Texture::Create(64, 32, engine::Color::Black());
  unit.SetTexture("sample", swapped);
  for (const auto& m : unit._ssspr->materials()) {
    if (!m) continue;
    EXPECT_EQ(m->mainTexture, swapped) << m->name;
  }

  SSPUnit::SetupShader(*unit._ssspr);  // the empty entry is skipped
  EXPECT_EQ(unit._ssspr->materials()[0]->shader, "Custom/SpriteAnim5/Add");
  EXPECT_EQ(unit._ssspr->materials()[1]->shader, "Custom/SpriteAnim5/Mix");

  unit.SetLayer("UI");
  // Kept only to compare addresses; the object behind it must not be touched after the reload.
  engine::SceneObject* first = unit._obj.get();
  unit.LoadFile_fromResourceObj(prototype, false, view);
  // The step gives the removal of the old parent time to happen before the children are counted.
  harness.Step();
  EXPECT_NE(unit._obj.get(), first);
  EXPECT_EQ(view->childCount(), 1) << "a reload removes the old parent";
}

// A figure standing on a paused frame, or one whose play has ended, shows a swapped texture
// at once: neither steps another frame that would draw it.
TEST_F(SSPUnitTest, ASwapShowsOnAPausedOrStoppedAnimation) {
  struct Case {
    const char* what;
    bool stop;
  };
  // Each round loads afresh, so the second does not start with the texture swapped in by the
  // first.
  for (const Case& c : {Case{"paused", false}, Case{"stopped", true}}) {
    unit.LoadFile_fromResourceObj(prototype, false, view);
    // Play count 0 loops, so the animation cannot end by itself before the pause or stop below.
    ASSERT_TRUE(unit.AnimationPlay("pop", 0, -1, 0.0f));
    harness.StepSeconds(0.2);
    if (c.stop) {
      // Stops the animation itself and not the unit, since AnimationStop would also hide the
      // parent.
      unit._ssspr->Stop();
    } else {
      unit.AnimationPause(true);
    }
    auto swapped = engine::Texture::Create(64, 32, engine::Color::Black());
    // No step may come between this call and the checks, or an ordinary redraw could hide a swap
    // that does not show at once.
    unit.SetTexture("sample", swapped);
    int shown = 0;
    for (const engine::SpriteRenderer* part :
         unit._obj->GetComponentsInChildren<engine::SpriteRenderer>()) {
      if (!part->sprite()) continue;
      EXPECT_EQ(part->sprite()->texture(), swapped) << c.what;
      ++shown;
    }
    // Parts without a sprite are skipped above, so this keeps the loop from passing with nothing
    // compared.
    EXPECT_GT(shown, 0) << c.what;
  }
}

// The install information decides whether animations take the default shaders; until one
// says otherwise they do.
TEST_F(SSPUnitTest, DefaultShadersFollowTheInstallInformation) {
  // Reads the unit's table at each call, so the same helper serves before and after a reload.
  const auto shaders = [this] {
    std::vector<std::string> kinds;
    for (const auto& material : unit._ssspr->materials())
      if (material) kinds.push_back(material->name + "=" + material->shader);
    return kinds;
  };
  unit.LoadFile_fromResourceObj(prototype, false, view);
  EXPECT_EQ(shaders(),
            (std::vector<std::string>{
                "sample_ADD=Custom/SpriteAnim5/Add", "sample_MIX=Custom/SpriteAnim5/Mix",
                "sample_MUL=Custom/SpriteAnim5/Mul", "sample_SUB=Custom/SpriteAnim5/Sub"}));

  // The answer sets other process-wide values too; these keep what the other tests expect.
  const Dict keep{{"cache_val", Value(Common::DATA_CACHE_NO)},
                  {"adv_file_cache_val", Value(Common::ADV_FILE_CACHE_NO)},
                  {"data_dl_timeout", Value(Common::DataDownloadTimeOut())}};
  Dict off = keep;
  off.Set("is_ssp_use_default_shader", Value("0"));
  GameLib::InstallMgr install;
  // Has to come before the reload, because the shaders are settled while the animation is loaded.
  install.ApplyInstallInfo(off);
  unit.LoadFile_fromResourceObj(prototype, false, view);
  EXPECT_EQ(shaders(),
            (std::vector<std::string>{"sample_ADD=", "sample_MIX=", "sample_MUL=", "sample_SUB="}))
      << "the animation's own shaders stay";
  install.ApplyInstallInfo(keep);
}

}  // namespace

namespace {

// Three presses in a row: the first plays, the second stops and hides, the third shows and plays
// again. The last frame check follows without a step, so the frame must still be 0.
TEST_F(SSPUnitTest, TheTestSceneTogglesItsAnimation) {
  engine::SceneObject* scene = engine::Instantiate("Prefabs/Ssp/ssp_test");
  ASSERT_TRUE(scene);
  auto* test = scene->GetComponent<SspTestManager>();
  ASSERT_TRUE(test);
  // The scene start-up reaches InitScene only after the game's start-up chain, which the
  // harness does not run; the step is called here.
  harness.Step(2);
  test->InitScene();
  ASSERT_TRUE(test->_ssp && test->_ssp->_obj);
  EXPECT_EQ(test->_ssp->_obj->parent(), scene);
  test->Toggle();
  EXPECT_TRUE(test->_ssp->AnimationCheckPlay());
  harness.StepSeconds(3.0);
  EXPECT_TRUE(test->_ssp->AnimationCheckPlay()) << "play count 0 loops until pressed";
  test->Toggle();
  EXPECT_FALSE(test->_ssp->AnimationCheckPlay());
  EXPECT_FALSE(test->_ssp->_obj->activeSelf()) << "stopping hides it";
  test->Toggle();
  EXPECT_TRUE(test->_ssp->_obj->activeSelf());
  EXPECT_EQ(test->_ssp->_ssspr->CurrentFrame(), 0) << "from its first frame again";
}

}  // namespace
