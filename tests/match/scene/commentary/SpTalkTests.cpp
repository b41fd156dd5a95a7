// The players' speech scene: the two effect textures from the shipped resources (missing ones
// logged once), and the comment drawn through the screen's stage.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "match/scene/commentary/LeagueSpTalk.h"
#include "match/scene/commentary/SpTalkStage.h"
#include "match/scene/speed/LeagueGameSpeed.h"
#include "match/sim/Chara.h"
#include "tests/match/scene/game/StartResponse.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"

namespace LeagueGame2 {
namespace {

using SIDE = SpTalkStage::SIDE;

// Records what the scene asks of the screen, in order.
class RecordingStage : public SpTalkStage {
 public:
  // The object is only borrowed, so it must outlive the stage.
  explicit RecordingStage(engine::SceneObject* obj) : obj(obj) {}
  engine::SceneObject* GetSpTalkObject() const override { return obj; }
  // Pictures are looked up by the character's address, so a test must pass the same Chara object
  // it registered. An unregistered one gives null, which stands for a missing picture.
  std::shared_ptr<engine::Sprite> GetCutInSprite(const Chara& chara) const override {
    const auto it = cut_ins.find(&chara);
    return it == cut_ins.end() ? nullptr : it->second;
  }
  // The line also notes whether the object was active at the time of the call, which lets a test
  // prove that the speed is set while the scene is still hidden.
  void SetAnimSpeed(float rate) override {
    log.push_back("speed " + std::to_string(rate) + Shown());
  }
  void SetPicture(SIDE side, std::shared_ptr<engine::Sprite> sprite) override {
    log.push_back("picture " + Name(side));
    pictures[side] = std::move(sprite);
  }
  // A call with a null texture would be logged as "none", so it can be told apart from the scene
  // making no call at all.
  void SwapEffectTexture(SIDE side, std::shared_ptr<engine::Texture> texture) override {
    log.push_back("effect " + Name(side) + " " + (texture ? texture->name() : "none"));
  }
  void SetText(SIDE side, const std::string& text) override {
    log.push_back("text " + Name(side) + " " + text);
  }

  static std::string Name(SIDE side) { return side == SIDE::SPEAKER ? "1P" : "2P"; }
  // A null object counts as hidden.
  std::string Shown() const { return obj && obj->activeSelf() ? " (shown)" : " (hidden)"; }

  engine::SceneObject* obj;
  std::map<const Chara*, std::shared_ptr<engine::Sprite>> cut_ins;
  std::map<SIDE, std::shared_ptr<engine::Sprite>> pictures;
  std::vector<std::string> log;
};

// A shipped resources folder of the test's own, and the speech scene's warnings.
struct ShippedResources {
  // The hook captures this, so the struct must stay where it was built for as long as the hook is
  // registered.
  ShippedResources() {
    hook = engine::AddLogHook([this](engine::LogLevel level, std::string_view line) {
      // The line is only a view, so it is copied into the list. Info lines and those of other
      // parts are dropped, which keeps the warning counts in the tests exact.
      if (level != engine::LogLevel::Info && line.find("LeagueSpTalk") != std::string_view::npos)
        warnings.emplace_back(line);
    });
  }
  // The hook goes first, since it writes into warnings. The old root is restored here, before the
  // members are destroyed, so the resources never point at a temporary folder that is already
  // gone.
  ~ShippedResources() {
    engine::RemoveLogHook(hook);
    engine::Resources::SetRoot(old_root);
  }
  // Only the effect textures named are shipped.
  void Ship(const std::vector<std::string>& paths) {
    // An ASSERT in this function leaves only Ship, not the test that called it.
    for (const std::string& path : paths) {
      const std::string file = folder / (path + ".png");
      // The resource paths may contain folders, so everything up to the last slash is created
      // before the picture is saved.
      ASSERT_TRUE(engine::Files::MakeDirs(file.substr(0, file.find_last_of('/'))));
      // The 4 by 4 size is what the width check on a loaded texture relies on.
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
      ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
      SDL_FreeSurface(s);
    }
    // The root changes only here. A test that never calls Ship keeps the root it started with, and
    // Ship with an empty list points it at a folder with no textures.
    engine::Resources::SetRoot(folder.path());
  }

  // Read when the struct is built, before Ship can change the root.
  const std::string old_root = engine::Resources::Root();
  testsupport::TempFolder folder;
  int hook = 0;
  std::vector<std::string> warnings;
};

class SpTalkTest : public ::testing::Test {
 protected:
  testsupport::Harness harness;
  ShippedResources shipped;
  // Refers into shipped, so it must be declared after it.
  std::vector<std::string>& warnings = shipped.warnings;
  LeagueGameSpeed speed{false};
};

TEST_F(SpTalkTest, EffectTexturesAreBlueForTheOpponentAndPinkForTheUser) {
  struct Case {
    std::vector<std::string> shipped;
    bool blue;
    bool pink;
    size_t warnings;
  };
  // With both textures missing there is still one warning, not two.
  for (const Case& c :
       std::vector<Case>{{{SP_TALK_EFFECT_BLUE, SP_TALK_EFFECT_PINK}, true, true, 0},
                         {{SP_TALK_EFFECT_BLUE}, true, false, 1},
                         {{}, false, false, 1}}) {
    SCOPED_TRACE(c.shipped.size());
    // Each case gets its own folder and warning list, so a line logged by an earlier case is not
    // counted again.
    ShippedResources only;
    only.Ship(c.shipped);
    const std::vector<std::string>& logged = only.warnings;
    LeagueSpTalk talk(speed);
    talk.LoadEffectTextures();
    const auto& blue = talk.GetEffectSpTalk(true);
    const auto& pink = talk.GetEffectSpTalk(false);
    EXPECT_EQ(blue != nullptr, c.blue);
    EXPECT_EQ(pink != nullptr, c.pink);
    if (blue) {
      EXPECT_EQ(blue->width(), 4);
    }
    // One line, naming every texture that is not shipped.
    ASSERT_EQ(logged.size(), c.warnings);
    // Pink is missing in both cases that warn, so it must be named each time, while blue may be
    // named only when it is missing too.
    if (c.warnings) {
      EXPECT_NE(logged[0].find(SP_TALK_EFFECT_PINK), std::string::npos);
      EXPECT_EQ(logged[0].find(SP_TALK_EFFECT_BLUE) != std::string::npos, !c.blue);
    }
  }
}

// The application's own resources hold both bands, each in its side's colour.
TEST_F(SpTalkTest, TheApplicationShipsBothEffectsInTheirSidesColours) {
  LeagueSpTalk talk(speed);
  talk.LoadEffectTextures();
  // Ship is not called in this test, so the textures come from the root that was already set.
  EXPECT_EQ(warnings, std::vector<std::string>{});
  const auto& blue = talk.GetEffectSpTalk(true);
  const auto& pink = talk.GetEffectSpTalk(false);
  ASSERT_NE(blue, nullptr);
  ASSERT_NE(pink, nullptr);
  // Inside the band (the sheet's lower cell; rows count from the bottom), below its rim.
  const engine::Color in_blue = blue->GetPixel(blue->width() / 3, blue->height() / 3);
  const engine::Color in_pink = pink->GetPixel(pink->width() / 3, pink->height() / 3);
  EXPECT_GT(in_blue.b, in_blue.r);
  EXPECT_GT(in_pink.r, in_pink.b);
  // Rules out a transparent pixel, whose colour would say nothing about the band.
  EXPECT_GT(in_blue.a, 0.5f);
  EXPECT_EQ(blue->name(), SP_TALK_EFFECT_BLUE);
}

TEST_F(SpTalkTest, ACommentShowsBothPicturesEffectsAndLinesThenHides) {
  shipped.Ship({SP_TALK_EFFECT_BLUE});  // pink is not shipped: the user's side keeps its effect
  LeagueSpTalk talk(speed);
  talk.LoadEffectTextures();
  // A rate other than 1 shows that the game speed is passed on to the stage's animations.
  speed.SetGameSpeedRate(2.0f);
  engine::SceneObject* obj = engine::CreateObject("SpTalkObj");
  RecordingStage stage(obj);
  const Chara speaker(false);
  // The flag decides the colour: the character built with true gets the blue effect, the one built
  // with false the pink.
  const Chara target(true);
  auto cut_in = engine::Texture::Create(512, 1024, engine::Color::White(), "cutin");
  stage.cut_ins[&speaker] = engine::Sprite::FromTexture(cut_in, 50.0f);
  stage.cut_ins[&target] = engine::Sprite::FromTexture(cut_in, 50.0f);

  // Without a stage nothing shows and nothing breaks.
  talk.PlayCharaComment(speaker, target, "x", "y", 30);
  EXPECT_FALSE(talk.IsActiveCharaComment());
  EXPECT_EQ(talk.GetSpTalkObject(), nullptr);

  talk.SetStage(&stage);
  EXPECT_EQ(talk.GetSpTalkObject(), obj);
  talk.PlayCharaComment(speaker, target, "mine", "theirs", 30);
  // There is a single effect line, because the speaker's pink texture is null and the swap is
  // skipped for that side. The speed comes first, while the object is still hidden.
  EXPECT_EQ(stage.log,
            (std::vector<std::string>{"speed " + std::to_string(2.0f) + " (hidden)", "picture 1P",
                                      "picture 2P", "effect 2P " + std::string(SP_TALK_EFFECT_BLUE),
                                      "text 1P mine", "text 2P theirs"}));
  EXPECT_TRUE(talk.IsActiveCharaComment());
  // The speaker's picture is cut from the bottom 280 up, half the height, the full width.
  const std::shared_ptr<engine::Sprite>& mine = stage.pictures[SIDE::SPEAKER];
  ASSERT_NE(mine, nullptr);
  EXPECT_FLOAT_EQ(mine->rect().y, 280.0f);
  EXPECT_FLOAT_EQ(mine->rect().h, 512.0f);
  EXPECT_FLOAT_EQ(mine->rect().w, 512.0f);
  EXPECT_FLOAT_EQ(mine->pivot().y, 0.26f);
  EXPECT_FLOAT_EQ(mine->pixelsPerUnit(), 50.0f);
  // Compares the pointers: the target's side gets the very sprite that was registered, while the
  // speaker's side gets a new, cut one.
  EXPECT_EQ(stage.pictures[SIDE::TARGET], stage.cut_ins[&target]) << "the other's is uncut";

  // A new comment hides the shown one first; a missing picture is cleared, not kept.
  stage.log.clear();
  stage.cut_ins.erase(&speaker);
  // The roles are swapped while the first comment is still showing. The "(hidden)" in the speed
  // line proves that it was hidden before the new one was set up, and blue moves to 1P because the
  // effect follows the character, not the side.
  talk.PlayCharaComment(target, speaker, "a", "b", 0);
  EXPECT_EQ(stage.log,
            (std::vector<std::string>{"speed " + std::to_string(2.0f) + " (hidden)", "picture 1P",
                                      "picture 2P", "effect 1P " + std::string(SP_TALK_EFFECT_BLUE),
                                      "text 1P a", "text 2P b"}));
  EXPECT_NE(stage.pictures[SIDE::SPEAKER], nullptr);
  // The stage is still called with a null picture, which replaces the one left from the first
  // comment.
  EXPECT_EQ(stage.pictures[SIDE::TARGET], nullptr);
  talk.HideCharaComment();
  EXPECT_FALSE(talk.IsActiveCharaComment());

  stage.log.clear();
  // Side 1 is the target, logged as 2P. Side 2 does not exist, so it reaches no stage call and
  // only adds a warning.
  talk.SetCharaCommentText(1, "again");
  talk.SetCharaCommentText(2, "nowhere");
  EXPECT_EQ(stage.log, std::vector<std::string>{"text 2P again"});
  EXPECT_EQ(warnings.size(), 2u) << "the pink texture, then the side that does not exist";
}

class SpTalkGameTest : public charatest::CharaMasterFixture {
 protected:
  ShippedResources shipped;
};

TEST_F(SpTalkGameTest, TheStartUpGoesOnWithoutTheShippedTextures) {
  // Leaves the game with an empty resources folder. It must come before the game starts, which is
  // when the textures are loaded.
  shipped.Ship({});
  testing::RecordedGame g(1);
  ASSERT_TRUE(g.Start(testing::StartResponse(3)));
  EXPECT_EQ(g.game.GetSpTalk().GetEffectSpTalk(true), nullptr);
  EXPECT_EQ(g.game.GetSpTalk().GetEffectSpTalk(false), nullptr);
  EXPECT_EQ(shipped.warnings.size(), 1u);
  // Stops at the first posted message. The limit of 100 steps makes a match that never gets going
  // fail the check below instead of looping forever.
  for (int i = 0; i < 100 && g.posted.empty(); ++i) g.game.Step();
  EXPECT_FALSE(g.posted.empty()) << "the match plays";
  EXPECT_TRUE(g.error_ids.empty());
}

}  // namespace
}  // namespace LeagueGame2
