/*
 * Makes sure an object has a button with the given press sound: a second call on the same object
 * returns the button already there and only swaps its sound, and a null object gives null.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "match/presentation/hud/MatchButtons.h"
#include "tests/support/Harness.h"
#include "ui/control/ButtonAction.h"

namespace LeagueGame2 {
namespace {

TEST(MatchButtons, AddsOrKeepsTheButtonAndSetsItsSound) {
  testsupport::Harness harness;
  engine::SceneObject* obj = engine::CreateObject("Tactic");
  ButtonAction* button = CreateButtonAction(obj, "se_0003");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->GetPlaySe(), "se_0003");
  EXPECT_EQ(CreateButtonAction(obj, "se_0008"), button);
  EXPECT_EQ(button->GetPlaySe(), "se_0008");
  EXPECT_EQ(CreateButtonAction(nullptr, "se_0001"), nullptr);
}

}  // namespace
}  // namespace LeagueGame2
