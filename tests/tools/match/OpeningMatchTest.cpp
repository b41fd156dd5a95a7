// The sample account with its opening still to play: a new device's account comes with the
// stand-in's opening step, and the opening goes on with the tutorial match, which the stand-in
// starts.
#include <gtest/gtest.h>

#include <string>

#include "data/user/UserData.h"
#include "engine/scene/Scenes.h"
#include "match/scene/game/LeagueGame2.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/SampleClient.h"
#include "tools/devserver/league/LeagueMatch.h"

namespace {

using sampletest::ClientStart;
using sampletest::SampleServer;

TEST(OpeningMatch, ANewAccountInTheOpeningGoesOnWithTheTutorialMatch) {
  testsupport::TempFolder folder;
  std::string error;
  ASSERT_TRUE(sampletest::BuildSampleWorld(folder / "world", &error)) << error;
  SampleServer server(folder / "world");
  ASSERT_TRUE(server.account);
  server.account->SetOpeningStep(1);
  ClientStart client(folder / "data", server.BaseUrl());
  const std::string match = LeagueGame2::LeagueGame2::GetSceneName();
  const bool started = client.h.StepUntilRealtime([&] {
    return server.Count(devserver::LeagueMatch::TUTORIAL_START_PATH) > 0 || ClientStart::Panel();
  });
  ASSERT_TRUE(started && !ClientStart::Panel()) << client.FirstError() << "\n" << server.Log();
  EXPECT_EQ(UserData::GetOpeningStep(), 1);
  EXPECT_EQ(server.Count("/web/ownerroom/"), 0u) << "the opening comes before the home";
  ASSERT_TRUE(client.h.StepUntilRealtime([&] {
    return engine::ActiveSceneName() == match || ClientStart::Panel();
  })) << client.FirstError()
      << "\n"
      << server.Log();
  EXPECT_FALSE(ClientStart::Panel()) << client.FirstError();
}

}  // namespace
