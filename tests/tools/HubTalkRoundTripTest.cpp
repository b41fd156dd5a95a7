// The hub's opening through the whole client against the stand-in server: it holds every
// costume of the card and loads the hub's effects from the installed effect pack, its talk
// button speaks the heroine's voiced lines from the voice set the art set serves, and the
// scene's end lets the effects go.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/HomeScene.h"
#include "assets/load/GameAssetMgr.h"
#include "chara/detail/hub/CharaDetail.h"
#include "chara/detail/list/ConditionManager.h"
#include "core/game/GameMgr.h"
#include "data/charascreen/CharaScreenState.h"
#include "engine/io/Files.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "tests/display/RecordingAudioBackend.h"
#include "tests/tools/SampleClient.h"
#include "ui/scene/FadeManager.h"

namespace {

using GameLib::GameAssetMgr;
using sampletest::ArtWorldTest;
using sampletest::ClientStart;

constexpr int32_t kCard = 101;   // Aoi (3001), owning costumes 0000 and 0102
constexpr int32_t kAoi = 3001;

size_t CountCalls(const std::vector<std::string>& calls, const std::string& start) {
  return static_cast<size_t>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
    return c.rfind(start, 0) == 0;
  }));
}

TEST_F(ArtWorldTest, TheHubHoldsEveryCostumeLoadsItsEffectsAndTalksInTheHeroinesVoice) {
  auto audio = std::make_shared<testsupport::RecordingAudioBackend>();
  engine::AudioDevice::Install(audio);
  StdChara::_man_id = kCard;
  StdChara::_select_menu = -1;
  ClientStart client(data_dir, server->BaseUrl(), std::nullopt, false, "scene://chara_list");
  ConditionManager* manager = nullptr;
  const bool ready = client.h.StepUntilRealtime([&] {
    manager = engine::FindObjectOfType<ConditionManager>();
    return engine::ActiveSceneName() == ConditionManager::SCENE_NAME && !FadeManager::isFade() &&
           manager && manager->Hub().IsLoaded() &&
           !GameLib::GameMgr::GetInstance()->IsLoadingIndicator();
  });
  ASSERT_TRUE(ready && !ClientStart::Panel()) << client.FirstError() << "\n" << server->Log();
  Chara::CharaDetail& hub = manager->Hub();

  // Both costumes of the card, not only the one she wears.
  auto assets = GameAssetMgr::GetInstance();
  EXPECT_TRUE(assets->IsLoadAsset(GameAssetMgr::GetPath_chara(kAoi, 0, 0)));
  EXPECT_TRUE(assets->IsLoadAsset(GameAssetMgr::GetPath_chara(kAoi, 1, 2)));
  // The hub's 22 effects, each once, from the files the install split out of the art set's
  // effect pack.
  const auto& effects = Chara::CharaDetail::_load_se();
  ASSERT_EQ(effects.size(), 22u);
  for (const std::string& name : effects) {
    const std::string file = Common::GetLocalInstallFilePath("se/" + name + ".ogg");
    EXPECT_EQ(CountCalls(audio->calls, "addSE " + file), 1u) << name;
    EXPECT_EQ(engine::Files::ReadText(file).value_or("").substr(0, 4), "OggS") << file;
  }

  // Her lines of the hub's places (a present, an MVP, the captain's, two training results),
  // each with a voice of her set.
  ASSERT_EQ(hub.GetSerifCount(), 5u);
  EXPECT_NE(server->Log().find("chara_voice1/chara_voice1_3001"), std::string::npos)
      << server->Log();
  const size_t base = audio->calls.size();
  // One press a line, so the last wraps round to the first.
  const int presses = static_cast<int>(hub.GetSerifCount());
  for (int press = 0; press < presses; ++press) {
    const size_t voices = audio->plays.size();
    ASSERT_TRUE(client.h.TapOn("ConditionManager/CharaDetail/buttons/btn_talk")) << press;
    ASSERT_TRUE(client.h.StepUntil([&] { return audio->plays.size() > voices; })) << press;
    EXPECT_EQ(audio->plays.back().kind, "voice") << press;
  }
  std::vector<std::string> spoken;
  for (size_t i = base; i < audio->calls.size(); ++i)
    if (audio->calls[i].rfind("addVoice ", 0) == 0) spoken.push_back(audio->calls[i].substr(9));
  // The second line first (the first press steps on), at last the first; each file is her
  // pack's.
  const std::string second = GameAssetMgr::GetCharaVoiceFilePath(kAoi, 5, 0, -1);
  const std::string first = GameAssetMgr::GetCharaVoiceFilePath(kAoi, 4, 0, -1);
  ASSERT_FALSE(spoken.empty());
  EXPECT_EQ(spoken.front(), second);
  EXPECT_NE(std::find(spoken.begin(), spoken.end(), first), spoken.end());
  for (const std::string& file : {first, second})
    EXPECT_EQ(engine::Files::ReadText(file).value_or("").substr(0, 4), "OggS") << file;

  // The scene's end lets the effects go.
  FadeManager::GetInstance()->LoadLevel(FadeManager::kHomeScene, 0.2f, -0.2f, false);
  ASSERT_TRUE(client.h.StepUntilRealtime([] { return app::IsHomeAtRest(); }))
      << client.FirstError() << "\n"
      << server->Log();
  EXPECT_GE(CountCalls(audio->calls, "releaseSE "), effects.size());
  StdChara::_man_id = -1;
  StdChara::_select_menu = -1;
}

}  // namespace
