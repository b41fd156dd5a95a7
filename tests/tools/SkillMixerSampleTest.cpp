// The skill mixer through the whole client against the stand-in server: the sample owner's login
// opens the mixer in the menu, the scene lists the held level-1 skills, and five units mix into
// the level-2 skill the sample answer names after the art set's production.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "chara/growth/mixer/SkillMixerManager.h"
#include "chara/growth/mixer/SkillMixerSSP.h"
#include "data/user/UserInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "tests/support/pictures/Screenshot.h"
#include "tests/tools/SampleClient.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace {

using sampletest::ArtWorldTest;
using sampletest::ClientStart;
using SkillMixer::SkillMixerManager;

constexpr const char* kRoot = "SkillMixerManager/";

std::string Text(const std::string& path) {
  return sampletest::TextAt(kRoot + path);
}
bool Shown(const std::string& path) {
  return sampletest::ShownAt(kRoot + path);
}

TEST_F(ArtWorldTest, TheSampleOwnersSkillsMixIntoTheNextLevel) {
  ClientStart client(data_dir, server->BaseUrl(), std::nullopt, false, "scene://skill_mixer");
  SkillMixerManager* mixer = nullptr;
  const bool ready = client.OpenLaunchedScene([&] {
    mixer = engine::FindObjectOfType<SkillMixerManager>();
    return engine::ActiveSceneName() == SkillMixerManager::SCENE_NAME && !FadeManager::isFade() &&
           mixer && mixer->IsPreparationEnd();
  });
  ASSERT_TRUE(ready && !ClientStart::Panel()) << client.FirstError() << "\n" << server->Log();
  EXPECT_TRUE(UserInfo::GetInstance()->OpenSkillMixerFlg) << "the login's counter record";
  ASSERT_EQ(mixer->Rows().size(), 3u) << "the three held level-1 skills";
  EXPECT_EQ(Text("draw/list/row0/name"), "Strong Shot ×3");
  testsupport::Screenshot shot{client.h.engine()};
  client.h.Step(3);
  EXPECT_NE(shot.Save("skill_mixer_sample"), "");
  // The workshop (background 2002) over the plain backdrop, below the list.
  const engine::Color backdrop{0x22 / 255.0f, 0x30 / 255.0f, 0x5A / 255.0f, 1.0f};
  EXPECT_FALSE(testsupport::SameColor(shot.Pixel(300, 120), backdrop))
      << "the mixer's background";

  for (const char* row : {"row0", "row0", "row0", "row1", "row1"})
    ASSERT_TRUE(client.h.TapOn(std::string(kRoot) + "draw/list/" + row + "/stepper/plus")) << row;
  ASSERT_TRUE(client.h.TapOn(std::string(kRoot) + "draw/btn_mix"));
  // The dialog waits on the client's own loads, which a busy machine slows in real time.
  ASSERT_TRUE(client.h.StepUntilRealtime([&] { return mixer->Composition()->IsActive(); }))
      << client.FirstError();
  EXPECT_EQ(Text("DialogComposition/Dialog/compotion_result/name"), "Drive Shot")
      << "shoot leads, dribble follows";
  ASSERT_TRUE(client.h.TapOn(std::string(kRoot) + "DialogComposition/Dialog/btn_mix"));
  // The art set's production plays its three stages; a tap ends each (the second waits for
  // one).
  std::vector<int> stages_seen;
  for (int tap = 0; tap < 3 && !Shown("DialogResult"); ++tap) {
    ASSERT_TRUE(client.h.StepUntilRealtime(
        [] { return Shown("screen_btn") || Shown("DialogResult"); }))
        << client.FirstError();
    if (Shown("DialogResult")) break;
    for (int stage = 1; stage <= 3; ++stage) {
      const SSPUnit& unit = SkillMixer::SkillMixerSSP::GetInstance()->Unit(stage);
      if (unit._obj && unit._obj->activeInHierarchy()) stages_seen.push_back(stage);
    }
    if (tap == 2) {
      client.h.Step(40);
      EXPECT_NE(shot.Save("skill_mixer_production"), "");
    }
    ASSERT_TRUE(client.h.TapOn(std::string(kRoot) + "screen_btn"));
    client.h.Step(2);
  }
  EXPECT_EQ(stages_seen, (std::vector<int>{1, 2, 3})) << "each stage came from the bundle";
  ASSERT_TRUE(client.h.StepUntilRealtime([] { return Shown("DialogResult"); }))
      << client.FirstError();
  EXPECT_EQ(server->Count("/web/skill_mixer/exe_skill_mixer.php"), 1u);
  EXPECT_TRUE(Shown("DialogResult/Dialog/state_success")) << "the stand-in answers a success";
  EXPECT_EQ(Text("DialogResult/Dialog/compotion_result_List/List3/name"), "Drive Shot");
  EXPECT_TRUE(client.h.errors().empty()) << client.FirstError();
}

}  // namespace
