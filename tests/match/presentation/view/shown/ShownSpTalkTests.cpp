// The players' speech scene on the shown match: a fate comment of the cut-ins shows the
// screen's "_spTalkObj" with both lines and each side's effect swapped by its team (blue for
// the opponent, pink for the user's side), the cut-in's end and the comment's end hide it, and
// a detached screen is no longer the scene's stage.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "match/scene/commentary/LeagueSpTalk.h"
#include "tests/match/presentation/view/shown/ShownMatch.h"
#include "tests/support/TempFolder.h"
#include "tests/support/pictures/Screenshot.h"

namespace LeagueGame2 {
namespace {

using SIDE = SpTalkStage::SIDE;

class ShownSpTalkTest : public ShownMatchTest {
 protected:
  // Both effect textures shipped (flat blue and pink), loaded as the start-up loads them.
  void LoadEffectTextures() {
    const std::string old_root = engine::Resources::Root();
    testsupport::TempFolder folder;
    for (const auto& [path, rgb] :
         {std::pair{SP_TALK_EFFECT_BLUE, 0x3060e0u}, std::pair{SP_TALK_EFFECT_PINK, 0xf070b0u}}) {
      const std::string file = folder / (std::string(path) + ".png");
      ASSERT_TRUE(engine::Files::MakeDirs(file.substr(0, file.find_last_of('/'))));
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
      SDL_FillRect(s, nullptr,
                   SDL_MapRGBA(s->format, (rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff, 0xff));
      ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
      SDL_FreeSurface(s);
    }
    engine::Resources::SetRoot(folder.path());
    g.game.GetSpTalk().LoadEffectTextures();
    engine::Resources::SetRoot(old_root);
  }
  std::string EffectName(SIDE side) {
    const auto texture = view->GetSpTalkStage().GetEffectTexture(side);
    return texture ? texture->name() : "none";
  }
  Chara& User() { return *g.game.GetPitch().GetPlayerAry().at(0); }
  Chara& Opponent() { return *g.game.GetPitch().GetEnemyAry().at(0); }
};

TEST_F(ShownSpTalkTest, AFateCommentShowsTheSpeechSceneUntilItsEnd) {
  Start(testing::StartResponse(SEED));
  LoadEffectTextures();
  ASSERT_EQ(g.game.GetSpTalk().GetSpTalkObject(), view->GetSpTalkStage().GetSpTalkObject());
  EXPECT_FALSE(Shown("_spTalkObj")) << "hidden until a comment";
  EXPECT_NE(view->GetSpTalkStage().GetEffectTexture(SIDE::SPEAKER), nullptr)
      << "the layout's own effect until a side's texture replaces it";

  DemoLeague& demos = view->GetDemoLeague();
  g.game.GetParts().GetGameSpeed().SetGameSpeedRate(2.0f);
  struct Case {
    Chara* speaker;
    Chara* target;
    std::string speaker_effect;
    std::string target_effect;
  };
  for (const Case& c : {Case{&User(), &Opponent(), SP_TALK_EFFECT_PINK, SP_TALK_EFFECT_BLUE},
                        Case{&Opponent(), &User(), SP_TALK_EFFECT_BLUE, SP_TALK_EFFECT_PINK}}) {
    SCOPED_TRACE(c.speaker_effect);
    demos.PlayCharaComment(*c.speaker, *c.target, "Watch this@pass!", "Not today.", 90.0f);
    EXPECT_TRUE(Shown("_spTalkObj"));
    EXPECT_TRUE(g.game.GetSpTalk().IsActiveCharaComment());
    const MatchSpTalkStage& stage = view->GetSpTalkStage();
    EXPECT_EQ(stage.GetText(SIDE::SPEAKER), "Watch this\npass!") << "the line's own breaks";
    EXPECT_EQ(stage.GetText(SIDE::TARGET), "Not today.");
    EXPECT_EQ(EffectName(SIDE::SPEAKER), c.speaker_effect);
    EXPECT_EQ(EffectName(SIDE::TARGET), c.target_effect);
    const engine::SceneObject* cntr =
        screen->Find("_spTalkObj/Main Camera_SpTalk/ssp_view/AnimationCntr");
    ASSERT_NE(cntr, nullptr);
    EXPECT_FLOAT_EQ(cntr->GetComponent<engine::Animator>()->speed(), 2.0f);
    if (c.speaker == &User()) {
      testsupport::Screenshot shot{harness.engine()};
      harness.Step();
      EXPECT_NE(shot.Save("shown_sp_talk"), "");
    }
    // The comment's end hides it on the demo side; a cut-in's end through the presenter.
    if (c.speaker == &User()) {
      demos.HideCharaComment();
    } else {
      static_cast<EventPresenter&>(view->GetPresenter()).HideCharaComment();
    }
    EXPECT_FALSE(Shown("_spTalkObj"));
    EXPECT_FALSE(g.game.GetSpTalk().IsActiveCharaComment());
  }
}

// The application's own bands stand under the lines in their own colours, not tinted by the
// layout's stand-in.
TEST_F(ShownSpTalkTest, TheShippedBandsShowUnderBothLinesInTheirOwnColours) {
  Start(testing::StartResponse(SEED));
  g.game.GetSpTalk().LoadEffectTextures();
  view->GetDemoLeague().PlayCharaComment(User(), Opponent(), "Watch this!", "Not today.", 90.0f);
  EXPECT_EQ(EffectName(SIDE::SPEAKER), SP_TALK_EFFECT_PINK);
  EXPECT_EQ(EffectName(SIDE::TARGET), SP_TALK_EFFECT_BLUE);
  for (const char* side : {"1P_chara", "2P_chara"}) {
    const auto* effect =
        screen
            ->Find(std::string("_spTalkObj/Main Camera_SpTalk/ssp_view/AnimationCntr/") + side +
                   "/ssp_resize/effect_sptalk")
            ->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(effect, nullptr) << side;
    EXPECT_EQ(effect->color(), engine::Color::White()) << side;
  }
  testsupport::Screenshot shot{harness.engine()};
  harness.Step();
  EXPECT_NE(shot.Save("shown_match_speech_bands"), "");
}

TEST_F(ShownSpTalkTest, ADetachedScreenIsNoLongerTheStage) {
  Start(testing::StartResponse(SEED));
  view->GetDemoLeague().PlayCharaComment(User(), Opponent(), "Mine", "Yours", 90.0f);
  ASSERT_TRUE(Shown("_spTalkObj"));
  view->Detach();
  EXPECT_FALSE(Shown("_spTalkObj")) << "hidden as the screen goes";
  EXPECT_EQ(g.game.GetSpTalk().GetSpTalkObject(), nullptr);
  view->GetDemoLeague().PlayCharaComment(User(), Opponent(), "Again", "No", 90.0f);
  EXPECT_FALSE(Shown("_spTalkObj"));
  EXPECT_EQ(view->GetSpTalkStage().GetText(SIDE::SPEAKER), "Mine");
}

}  // namespace
}  // namespace LeagueGame2
