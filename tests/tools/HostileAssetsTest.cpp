// The whole client against a stand-in that serves hostile or missing files: a home banner
// whose header declares 30000 x 30000, an HTML page answered as a banner picture, and the
// heroines' cut-ins gone from disk and from the server during a shown match. Each leaves its
// screen usable, raises no retry panel, and is asked for once.

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "app/run/MatchRun.h"
#include "app/scenes/HomeScene.h"
#include "engine/scene/Scenes.h"
#include "match/presentation/view/LeagueMatchView.h"
#include "match/presentation/view/LeagueMatchViewAttach.h"
#include "match/scene/LeaguePitch.h"
#include "match/scene/game/LeagueGame2Scene.h"
#include "tests/match/scene/game/PacedSteps.h"
#include "tests/support/pictures/PngBytes.h"
#include "tests/tools/SampleClient.h"
#include "ui/scene/FadeManager.h"

namespace {

constexpr const char* kHugeBanner = "/cmn/banner/ownerroom/0001.png";
constexpr const char* kPageBanner = "/cmn/banner/ownerroom/0002.png";

class HostileAssetsTest : public sampletest::ArtWorldTest {
 protected:
  void SetUp() override {
    ArtWorldTest::SetUp();
    // The same world and art, with this test's answers in front.
    server = std::make_unique<sampletest::SampleServer>(
        folder / "world", folder / "art",
        [this](const httplib::Request& req, httplib::Response& res) { return Answer(req, res); });
  }

  bool Answer(const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(mutex);
    if (req.path == kHugeBanner) {
      const auto png = testsupport::PngBytes(1, 1, 30000, 30000);
      res.set_content(std::string(png.begin(), png.end()), "image/png");
    } else if (req.path == kPageBanner) {
      res.set_content("<!DOCTYPE html><html><body>Moved</body></html>", "text/html");
    } else if (cut_ins_gone && req.path.find("_cutin_") != std::string::npos) {
      res.status = 404;
      res.set_content("not here", "text/plain");
    } else {
      return false;
    }
    ++asked[req.path];
    return true;
  }
  std::map<std::string, int> Asked() {
    std::lock_guard lock(mutex);
    return asked;
  }

  std::mutex mutex;
  bool cut_ins_gone = false;
  std::map<std::string, int> asked;
};

TEST_F(HostileAssetsTest, RefusedBannerPicturesLeaveTheHomeUsableAndAreAskedForOnce) {
  sampletest::ClientStart client(data_dir, server->BaseUrl());
  ASSERT_TRUE(client.BootToHome()) << client.FirstError() << "\n" << server->Log();
  client.h.Step(90);
  EXPECT_EQ(sampletest::ClientStart::Panel(), nullptr);
  EXPECT_TRUE(app::IsHomeAtRest());
  // A second visit of the home asks the loader for its banners again: the refused ones are not
  // sent again.
  ASSERT_TRUE(client.h.TapOn(app::kScenarioButtonPath));
  ASSERT_TRUE(client.h.StepUntilRealtime([&] {
    return (engine::ActiveSceneName() != app::kHomeSceneV5 && !FadeManager::isFade()) ||
           sampletest::ClientStart::Panel();
  })) << client.FirstError();
  ASSERT_EQ(sampletest::ClientStart::Panel(), nullptr) << client.FirstError();
  client.h.PressBack();
  ASSERT_TRUE(client.h.StepUntilRealtime([] {
    return app::IsHomeAtRest() || sampletest::ClientStart::Panel();
  })) << client.FirstError();
  client.h.Step(90);
  EXPECT_EQ(sampletest::ClientStart::Panel(), nullptr);
  EXPECT_TRUE(app::IsHomeAtRest());
  const auto asked = Asked();
  EXPECT_EQ(asked.count(kHugeBanner) ? asked.at(kHugeBanner) : 0, 1);
  EXPECT_EQ(asked.count(kPageBanner) ? asked.at(kPageBanner) : 0, 1);
}

TEST_F(HostileAssetsTest, MissingCutInsLeaveTheShownMatchGoingAndAreAskedForOnce) {
  sampletest::ClientStart client(data_dir, server->BaseUrl(), 7, true);
  auto run = std::make_shared<app::MatchRun>();
  app::InstallMatchRun(run);
  LeagueGame2::LeagueGame2* game = nullptr;
  const bool reached = testsupport::StepUntilPaced(
      client.h,
      [&] {
        if (run->IsFailed() || sampletest::ClientStart::Panel()) return true;
        if (!cut_ins_gone && app::IsHomeAtRest()) {
          // Installed, not yet in the match: every cut-in leaves the disk and the server.
          std::error_code ec;
          for (const auto& entry : std::filesystem::recursive_directory_iterator(data_dir, ec))
            if (entry.path().filename().string().find("_cutin_") != std::string::npos)
              std::filesystem::remove(entry.path(), ec);
          std::lock_guard lock(mutex);
          cut_ins_gone = true;
        }
        auto* scene = engine::FindObjectOfType<LeagueGame2::LeagueGame2Scene>();
        game = scene ? scene->GetGame() : nullptr;
        return game && game->IsSetup() && game->GetPitch().GetTurnCnt() >= 12;
      },
      300.0);
  ASSERT_TRUE(reached) << server->Log();
  ASSERT_FALSE(run->IsFailed()) << run->GetFailure() << ": " << client.FirstError();
  EXPECT_EQ(sampletest::ClientStart::Panel(), nullptr) << client.FirstError();
  ASSERT_TRUE(cut_ins_gone) << "the match began before the home was at rest";
  ASSERT_NE(game, nullptr);
  const auto asked = Asked();
  int cut_ins = 0;
  for (const auto& [path, count] : asked) {
    if (path.find("_cutin_") == std::string::npos) continue;
    ++cut_ins;
    EXPECT_EQ(count, 1) << path;
  }
  EXPECT_GT(cut_ins, 0) << "the match asked for no cut-in";
}

}  // namespace
