// The league's named animations as caption bands from their template: a name's own look, any
// other name on the default look showing itself, played once or in a loop at the rate.

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "match/presentation/MatchComponents.h"
#include "match/presentation/setpiece/SspCaptionAnim.h"
#include "tests/support/Harness.h"

namespace LeagueGame2 {
namespace {

TEST(SspCaptionAnim, EachNameHasItsLookAndPlaysOnceOrInALoopAtTheRate) {
  testsupport::Harness harness;
  RegisterMatchComponents();
  engine::SceneObject* parent = engine::CreateObject("League");
  struct Case {
    const char* name;
    bool is_loop;
    const char* caption;
    const char* state;
  };
  for (const Case& c :
       {Case{"call00", false, "KICK OFF", "anim_0"}, Case{"display_kmfbk", true, "", "anim_loop"},
        Case{"call99", false, "call99", "anim_0"}}) {
    SCOPED_TRACE(c.name);
    engine::SceneObject* anim = MakeSspCaptionAnim(parent, c.name, -2.5f, c.is_loop, 3.0f);
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->parent(), parent);
    EXPECT_EQ(parent->Find(c.name), anim) << "found by its name";
    EXPECT_FLOAT_EQ(anim->localPosition().z, -2.5f);
    EXPECT_EQ(anim->Find("text")->GetComponent<engine::TextLabel>()->text(), c.caption);
    const auto* animator = anim->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->currentState(), c.state);
    EXPECT_FLOAT_EQ(animator->speed(), 3.0f);
  }
  EXPECT_EQ(parent->childCount(), 3) << "only the asked looks stay";
}

}  // namespace
}  // namespace LeagueGame2
