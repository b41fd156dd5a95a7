// The start-up chain's common sounds after the install, as the start-up wiring hands them to
// the audio manager.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/SystemWiring.h"
#include "app/run/AppConfig.h"
#include "core/StartupAssetHooks.h"
#include "tests/display/AudioTestSupport.h"

namespace {

class AudioWiring : public AudioFixture {
 protected:
  void SetUp() override {
    AudioFixture::SetUp();
    app::InstallSystemWiring(app::AppConfig{});
  }
  void TearDown() override {
    GameLib::StartupAssetHooks::Install(nullptr);
    AudioFixture::TearDown();
  }

  bool Loaded(const std::string& file) const {
    return std::any_of(backend->calls.begin(), backend->calls.end(), [&](const std::string& c) {
      return c.starts_with("addSE ") && c.ends_with(file);
    });
  }
};

TEST_F(AudioWiring, TheStepAfterTheInstallLoadsTheCommonSoundsAndWaitsForThem) {
  GameLib::StartupAssetHooks& hooks = GameLib::StartupAssetHooks::Get();
  hooks.SetupAudioAfterInstall();
  EXPECT_TRUE(Loaded("se/se_0003.ogg"));
  EXPECT_TRUE(Loaded("se/se_0050.ogg"));
  EXPECT_EQ(hooks.IsAudioLoadingEnd(), manager->IsLoadingEnd());
}

}  // namespace
