// The hub's scenario tab through the whole client against the stand-in server: "chara_list"
// opened for Aoi's card on the scenario tab asks "get_data" for her heroine, lists her two
// costumes' trust stages and her board's scene, and a play press starts the story scene.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "chara/detail/hub/CharaMenu.h"
#include "chara/detail/list/ConditionManager.h"
#include "chara/growth/scenario/CharaScenario.h"
#include "chara/growth/scenario/CharaScenarioUnit.h"
#include "core/game/GameMgr.h"
#include "data/charascreen/CharaScreenState.h"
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

std::string Text(const engine::SceneObject* obj) {
  const auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
  return label ? label->text() : std::string("<none>");
}

TEST_F(ArtWorldTest, TheScenarioTabListsAoisStagesAndBoardAndPlaysAScene) {
  StdChara::_man_id = 101;
  StdChara::_select_menu = Chara::CharaMenu::SCENARIO;
  ClientStart client(data_dir, server->BaseUrl(), std::nullopt, false, "scene://chara_list");
  Chara::CharaScenario* tab = nullptr;
  const bool ready = client.h.StepUntilRealtime([&] {
    tab = engine::FindObjectOfType<Chara::CharaScenario>();
    return engine::ActiveSceneName() == ConditionManager::SCENE_NAME && !FadeManager::isFade() &&
           tab && tab->loaded() && tab->gameObject()->activeInHierarchy() &&
           !GameLib::GameMgr::GetInstance()->IsLoadingIndicator();
  });
  ASSERT_TRUE(ready && !ClientStart::Panel()) << client.FirstError() << "\n" << server->Log();
  ASSERT_EQ(server->Count("/web/scenario/get_data.php"), 1u);
  const auto rows = tab->Rows();
  ASSERT_EQ(rows.size(), 3u) << "costumes 0000 and 0102, then board 1";
  EXPECT_EQ(Text(rows[2]->gameObject()->Find("head/text_name")),
            "Lumen Board Scenario\nAoi's first steps");
  Chara::CharaScenarioUnitParts* first = rows[0]->Lines().at(0);
  EXPECT_EQ(first->AdvId(), "30010001");
  EXPECT_TRUE(first->IsPlayable());
  EXPECT_TRUE(first->gameObject()->Find("new")->activeSelf());
  // The status page's name and level stay with its buttons, off the tab's window.
  engine::SceneObject* hub = engine::FindObject("ConditionManager/CharaDetail");
  ASSERT_NE(hub, nullptr);
  for (const char* label : {"buttons/info/text_name", "buttons/info/text_level"}) {
    engine::SceneObject* obj = hub->Find(label);
    ASSERT_NE(obj, nullptr) << label;
    EXPECT_FALSE(obj->activeInHierarchy()) << label;
  }
  testsupport::Screenshot shot{client.h.engine()};
  client.h.Step(3);
  EXPECT_NE(shot.Save("chara_scenario"), "");

  first->gameObject()->Find("btn_play")->GetComponent<ButtonAction>()->Action();
  ASSERT_TRUE(client.h.StepUntilRealtime([] {
    return engine::ActiveSceneName() == "adv_scenario";
  })) << client.FirstError()
      << "\n"
      << server->Log();
  EXPECT_EQ(StdChara::_select_menu, Chara::CharaMenu::SCENARIO);
  StdChara::_man_id = -1;
  StdChara::_select_menu = -1;
}

}  // namespace
