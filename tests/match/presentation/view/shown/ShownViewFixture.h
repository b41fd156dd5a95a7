#pragma once

// The match scene's dialogs fixture with the match screen registered for the shown match, as
// the program wires it (shared by the shown-match scene tests).

#include "engine/scene/Scenes.h"
#include "match/presentation/view/LeagueMatchViewAttach.h"
#include "tests/match/scene/game/SceneDialogsFixture.h"

namespace LeagueGame2 {

class ShownViewTest : public testing::SceneDialogsTest {
 protected:
  void SetUp() override {
    SceneDialogsTest::SetUp();
    listener = RegisterLeagueMatchView();
  }
  void TearDown() override {
    engine::RemoveSceneLoadedListener(listener);
    SceneDialogsTest::TearDown();
  }

  int listener = 0;
};

}  // namespace LeagueGame2
