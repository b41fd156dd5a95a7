// The older two-tab scenario selection against the stand-in server and the sample world, run
// as "scenario_select" and reached from the home's story shortcut: the unread heroine
// scenarios of tab 0 with the tab's count, the categories of tab 1 and a category's scenarios
// with the return row, and a scenario played from a category that comes back to the same
// category.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/scenes/HomeScene.h"
#include "core/scene/SceneManager.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "story/player/AdvManager.h"
#include "story/select/older/ScenarioSelectManager.h"
#include "story/select/older/ScenarioSelectTabs.h"
#include "story/select/older/ScenarioSelectUnit.h"
#include "tests/support/pictures/Screenshot.h"
#include "tests/tools/SampleClient.h"
#include "ui/control/TabControl.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListObject.h"
#include "ui/scene/FadeManager.h"

namespace {

using Scenario::ScenarioSelectManager;
using Scenario::ScenarioSelectTab2;
using Scenario::ScenarioSelectUnit;
using Mode = ScenarioSelectTab2::MODE;

// Path of the selection's data request. Both tests count it on the server and expect one request
// for a visit, also when the answer can't be used.
constexpr const char* kGetData = "/web/scenario/get_data.php";

// The helpers read the lists' row objects and labels rather than the manager's data, so the tests
// compare what the scene has put on the screen.
class OlderScenarioSelect : public sampletest::HomeClientTest {
 protected:
  void SetUp() override {
    HomeClientTest::SetUp();
    // This has to come before a test taps the home's story button, since that press is what leads
    // to this scene.
    Scenario::RegisterOlderScenarioSelectScene();
  }

  // Gives the manager once its start is complete and the fade is over. An error panel ends the
  // wait early, so a failure reports the client's first error instead of running out the time. The
  // checks here don't stop the test, so a caller must test the result for null before using it.
  ScenarioSelectManager* WaitForSelect() {
    ScenarioSelectManager* found = nullptr;
    const bool ready = h().StepUntilRealtime([&] {
      ScenarioSelectManager* active = ScenarioSelectManager::Active();
      if (active && active->IsStartSceneAllOK() && !FadeManager::isFade()) found = active;
      return found != nullptr || sampletest::ClientStart::Panel();
    });
    EXPECT_TRUE(ready && found) << client->FirstError() << "\n" << server->Log();
    if (found) h().Step(2);
    return found;
  }

  // The scenario rows a list shows, top to bottom: the adv id, or "return" for the return row.
  static std::vector<std::string> Rows(const ScrollControlList* list) {
    // Each row is kept with its negated height, because y falls from top to bottom: rows at 0 and
    // -120 get the keys 0 and 120, and the ascending sort below puts the upper one first. The
    // order of the list's own row objects is not relied on.
    std::vector<std::pair<float, std::string>> rows;
    for (const auto& ref : list->GetBaseObjectList()) {
      const ScrollControlListObject* row = ref.get();
      if (!row || !row->gameObject()->activeSelf()) continue;
      const auto* unit = row->gameObject()->GetComponent<ScenarioSelectUnit>();
      const engine::SceneObject* content = row->gameObject()->Find("Content");
      // The return row is known by a `Content` child that is there but switched off. A row without
      // that child counts as a scenario row, and one without a unit gives "?", so it shows up in a
      // comparison instead of vanishing.
      const bool isReturn = content && !content->activeSelf();
      rows.emplace_back(-row->gameObject()->localPosition().y,
                        isReturn ? "return" : (unit ? unit->advId() : "?"));
    }
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> out;
    for (const auto& [y, id] : rows) out.push_back(id);
    return out;
  }
  static std::string Text(const engine::SceneObject* obj) {
    const auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
    return label ? label->text() : std::string("<none>");
  }
  // The active row of a list showing the id.
  static engine::SceneObject* RowOf(const ScrollControlList* list, const std::string& id) {
    for (const auto& ref : list->GetBaseObjectList()) {
      const ScrollControlListObject* row = ref.get();
      const auto* unit = row ? row->gameObject()->GetComponent<ScenarioSelectUnit>() : nullptr;
      // A row object that is switched off is passed over even when its id matches, as it is not
      // part of the list shown.
      if (unit && row->gameObject()->activeSelf() && unit->advId() == id) return row->gameObject();
    }
    return nullptr;
  }
};

TEST_F(OlderScenarioSelect, TabsListUnreadHeroineScenariosAndCategoriesAndPlayComesBack) {
  ASSERT_TRUE(h().TapOn(app::kScenarioButtonPath));
  ScenarioSelectManager* manager = WaitForSelect();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(server->Count(kGetData), 1u);
  ASSERT_NE(manager->GetTabControl(), nullptr);
  EXPECT_EQ(manager->GetTabControl()->getTabIndex(), 0);

  // Tab 0: the unread heroine scenarios by heroine; the read one and a board scenario are not
  // listed. The tab shows their count.
  const ScrollControlList* charaList = manager->GetTab1()->list();
  EXPECT_EQ(Rows(charaList), (std::vector<std::string>{"30010001", "30020001"}));
  const engine::SceneObject* aoi = RowOf(charaList, "30010001");
  ASSERT_NE(aoi, nullptr);
  EXPECT_EQ(Text(aoi->Find("Content/name")), "Aoi");
  EXPECT_EQ(Text(aoi->Find("Content/title")), "Evening practice");
  // The number equals the two rows listed above.
  EXPECT_EQ(Text(manager->gameObject()->Find("Tabs/tab_chara/check/text")), "2");
  EXPECT_FALSE(shot->Save("older_select_tab0").empty());

  // Tab 1 opens on its categories; a category shows its scenarios whose premises are read,
  // then the return row.
  ASSERT_TRUE(h().TapOn(manager->gameObject()->Find("Tabs/tab_main/off")->Path()));
  h().Step(2);
  ScenarioSelectTab2* tab2 = manager->GetTab2();
  EXPECT_EQ(manager->GetTabControl()->getTabIndex(), 1);
  EXPECT_EQ(tab2->mode(), Mode::CATEGORY);
  EXPECT_FALSE(manager->GetTab1()->gameObject()->activeSelf());
  std::vector<std::string> names;
  std::vector<std::pair<float, engine::SceneObject*>> categoryRows;
  // Category rows keep their label directly under `name` and are told apart by it, so `Rows`,
  // which reads scenario ids, doesn't serve here. The sort by negated height is the same.
  for (const auto& ref : tab2->categoryList()->GetBaseObjectList())
    if (ref && ref->gameObject()->activeSelf())
      categoryRows.emplace_back(-ref->gameObject()->localPosition().y, ref->gameObject());
  std::sort(categoryRows.begin(), categoryRows.end());
  for (const auto& [y, row] : categoryRows) names.push_back(Text(row->Find("name")));
  EXPECT_EQ(names, (std::vector<std::string>{"Training camp", "Autumn Games"}));
  EXPECT_FALSE(shot->Save("older_select_categories").empty());

  // The comparison of the names doesn't stop the test, and `front()` on an empty vector is
  // undefined.
  ASSERT_FALSE(categoryRows.empty());
  ASSERT_TRUE(h().TapOn(categoryRows.front().second->Path()));
  h().Step(2);
  EXPECT_EQ(tab2->mode(), Mode::SCENARIO);
  EXPECT_EQ(Rows(tab2->scenarioList()),
            (std::vector<std::string>{"12010001", "12010002", "return"}));
  EXPECT_EQ(Text(manager->gameObject()->Find(
                "Tab2/Scenario/Window/Interface/ScenarioMainUnit2_Delay/name")),
            "Training camp");
  EXPECT_FALSE(shot->Save("older_select_category").empty());

  // The header leads back to the categories.
  ASSERT_TRUE(h().TapOn(manager->gameObject()
                            ->Find("Tab2/Scenario/Window/Interface/ScenarioMainUnit2_Delay")
                            ->Path()));
  h().Step(2);
  EXPECT_EQ(tab2->mode(), Mode::CATEGORY);
  // The row found before is tapped again, which relies on the category list keeping its row
  // objects while the scenarios are shown.
  ASSERT_TRUE(h().TapOn(categoryRows.front().second->Path()));
  h().Step(2);

  // Playing a scenario of the category comes back to tab 1 with that category open.
  engine::SceneObject* night = RowOf(tab2->scenarioList(), "12010002");
  ASSERT_NE(night, nullptr);
  ASSERT_TRUE(h().TapOn(night->Find("Content/play")->Path()));
  // Remembers that the player has been seen. Right after the tap the selection is still active and
  // there is no player yet, so without this flag the wait would end at once, before the story
  // began.
  bool played = false;
  ASSERT_TRUE(h().StepUntilRealtime([&] {
    Adv::AdvManager* player = Adv::AdvManager::Active();
    if (player) played = true;
    if (played && !player && ScenarioSelectManager::Active()) return true;
    // Back is pressed in each step in which the player is ready, not yet finished and not behind a
    // fade, until it reports that it has finished.
    if (player && player->IsStep2End() && !player->finish_flg() && !FadeManager::isFade())
      h().PressBack();
    return sampletest::ClientStart::Panel() != nullptr;
  })) << engine::ActiveSceneName()
      << client->FirstError();
  ASSERT_TRUE(played);
  // The story replaced the scene, so the manager is fetched anew, and the tab and row pointers
  // taken before are not used from here on.
  manager = WaitForSelect();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->GetTabControl()->getTabIndex(), 1);
  EXPECT_EQ(manager->GetTab2()->mode(), Mode::SCENARIO);
  EXPECT_EQ(Rows(manager->GetTab2()->scenarioList()),
            (std::vector<std::string>{"12010001", "12010002", "return"}));
  // The hand-over is used once.
  EXPECT_EQ(SceneManager::GetInstance()->_scenario_tab, 0);
  EXPECT_EQ(SceneManager::GetInstance()->_scenario_category, -1);
}

TEST_F(OlderScenarioSelect, AnAnswerWithoutTheUsersStatesEndsOnTheUnreadableAnswerPanel) {
  std::string error;
  const auto password = sampledata::ReadKeyPassword(sampletest::KeysPath(), "s2", &error);
  ASSERT_TRUE(password) << error;
  httplib::Response sealed;
  // The answer is sealed with the sample's own key password and carries a good result code, so the
  // missing user states are what the client stumbles over, not the sealing.
  devserver::SealTextAnswer(Dict{{"res_code", 0}}, *password, sealed);
  // A fresh httplib response has status -1, so this holds as long as the sealing has set no status
  // of its own.
  ASSERT_EQ(sealed.status, -1) << sealed.body;
  // The stored answer is a status line, the headers, an empty line and the body. It is written
  // while the server is already running, so it must be in place before the tap that sends the
  // request.
  ASSERT_TRUE(engine::Files::WriteFile(folder / "world/answers/web/scenario/get_data.php.answer",
                                       "200\nContent-Type: text/plain\n\n" + sealed.body));

  ASSERT_TRUE(h().TapOn(app::kScenarioButtonPath));
  ASSERT_TRUE(h().StepUntilRealtime([] { return sampletest::ClientStart::Panel() != nullptr; }))
      << engine::ActiveSceneName();
  EXPECT_EQ(server->Count(kGetData), 1u);
  const engine::SceneObject* code =
      sampletest::ClientStart::Panel()->Find("Window/CaseCancel/ErrorCode");
  EXPECT_EQ(Text(code), "Error Code: 1003");
  ScenarioSelectManager* manager = ScenarioSelectManager::Active();
  ASSERT_NE(manager, nullptr);
  // The scene is loaded and its manager active, but its start must not count as done behind the
  // panel.
  EXPECT_FALSE(manager->IsStartSceneOK());
}

}  // namespace
