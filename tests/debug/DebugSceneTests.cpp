// The debug scene: its page book, the page layout and the developer switches' file.

#include <string>
#include <vector>

#include "debug/panel/DebugInputOneParam.h"
#include "debug/panel/DebugPage.h"
#include "debug/panel/DebugSpecialPages.h"
#include "engine/io/Files.h"
#include "match/sim/Def.h"
#include "tests/debug/DebugFixture.h"
#include "ui/control/ToggleButton.h"
#include "ui/scene/FadeManager.h"

namespace {

using DebugCom::DebugCommandManager;
using debugtest::DebugTest;

// Index of the one page whose panels (or, for the special pages, whose object) show.
std::vector<int> ShownPages(const DebugCommandManager& manager) {
  // Collects every visible page instead of stopping at the first, so comparing with a one-element
  // list also fails when two pages show at once or none does.
  std::vector<int> shown;
  const auto& pages = manager.pages();
  for (size_t i = 0; i < pages.size(); ++i) {
    const engine::SceneObject* page = pages[i]->gameObject();
    // A page without panels is judged by its own object alone; with panels, a single hidden one is
    // enough to make the page count as not shown.
    bool visible = page->activeInHierarchy();
    for (const auto& input : pages[i]->_debugInputAry)
      visible = visible && input->gameObject()->activeInHierarchy();
    if (visible) shown.push_back(static_cast<int>(i));
  }
  return shown;
}

TEST_F(DebugTest, PageButtonsAreNumberedAndPlacedInOrder) {
  OpenDebugScene();
  const auto& pages = Manager()->pages();
  ASSERT_EQ(pages.size(), 8u);
  // Every page button can be pressed: on the design screen, one row 120 apart, clear of the
  // title, character and previous / next buttons. Eight pages do not fit from x = 480.
  const auto inside = [](const engine::Rect& r) {
    // Edges lying exactly on the design screen's border count as inside.
    return r.x >= 0 && r.y >= 0 && r.x + r.w <= DebugInputBase::kDesignWidth &&
           r.y + r.h <= DebugInputBase::kDesignHeight;
  };
  const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
    // The comparisons are strict, so buttons that only touch along an edge do not overlap.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  };
  std::vector<engine::Rect> others;
  for (const char* path : {"Buttons/back", "Buttons/chara", "Buttons/prev", "Buttons/next"})
    others.push_back(Part<DebugInputButton>(path)->DesignRect());
  for (size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE(i);
    // Labels are one-based and padded to two digits: index 0 reads "01" and index 7 reads "08".
    EXPECT_EQ(pages[i]->_labelText, (i < 9 ? "0" : "") + std::to_string(i + 1));
    // Measured from the first button, so the row may start anywhere; the eighth stands 7 * 120 =
    // 840 to its right.
    EXPECT_EQ(pages[i]->_x, pages[0]->_x + 120 * static_cast<int>(i));
    EXPECT_EQ(pages[i]->_y, 580);
    EXPECT_TRUE(inside(pages[i]->DesignRect()));
    for (const engine::Rect& other : others) EXPECT_FALSE(overlap(pages[i]->DesignRect(), other));
    EXPECT_EQ(pages[i]->GetRootPage(), Manager());
  }
  EXPECT_LE(pages[0]->_x, 480);
  EXPECT_EQ(ShownPages(*Manager()), std::vector<int>{0});
}

TEST_F(DebugTest, PreviousAndNextWrapAroundAndTheIndexOutlivesTheScene) {
  OpenDebugScene();
  struct Case {
    int from;
    bool next;
    int to;
  };
  // The first two cases cross the ends of the eight pages, 0 back to 7 and 7 on to 0; the others
  // are plain steps.
  const Case cases[] = {{0, false, 7}, {7, true, 0}, {2, true, 3}, {2, false, 1}, {6, true, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + (c.next ? " next" : " previous"));
    // The index is static and can be set directly. The page shown does not follow this write;
    // NextPage or PrevPage then starts from the new value and updates the display.
    DebugCommandManager::_now_page_index = c.from;
    c.next ? Manager()->NextPage() : Manager()->PrevPage();
    EXPECT_EQ(DebugCommandManager::_now_page_index, c.to);
    EXPECT_EQ(ShownPages(*Manager()), std::vector<int>{c.to});
  }
  // The scene buttons run the same: the "<" button goes back from 7 to 6.
  Part<DebugInputButton>("Buttons/prev")->Press();
  // The last case above left the index at 7.
  EXPECT_EQ(DebugCommandManager::_now_page_index, 6);
  // A page button selects its page.
  Manager()->pages()[1]->Press();
  EXPECT_EQ(DebugCommandManager::_now_page_index, 1);
  EXPECT_EQ(ShownPages(*Manager()), std::vector<int>{1});

  // Opening the scene again builds new pages, but the static index still holds 1, so the second
  // page shows first.
  OpenDebugScene();
  EXPECT_EQ(ShownPages(*Manager()), std::vector<int>{1});
}

TEST_F(DebugTest, PanelsStandInRowsOfTwoAsHighAsTheirSecondPanel) {
  // Places are the expected x and y of the three panels. The third one opens a new row and shows
  // how high the first row was taken to be.
  struct Case {
    const char* name;
    bool second_is_button;
    std::vector<std::pair<int, int>> places;
  };
  // With offset (30, 50) the first row lies at y 60 and the columns are 550 apart. The third panel
  // comes 130 lower when the second is a one-parameter panel, but only 80 lower when it is a
  // button, although the first panel is the same in both cases.
  const Case cases[] = {
      {"three panels", false, {{30, 60}, {580, 60}, {30, 190}}},
      {"a button second", true, {{30, 60}, {580, 60}, {30, 140}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SceneObject* page_object = engine::CreateObject("page");
    std::vector<DebugInputBase*> inputs;
    for (int i = 0; i < 3; ++i) {
      engine::SceneObject* o = engine::CreateObject("panel" + std::to_string(i));
      if (i == 1 && c.second_is_button)
        inputs.push_back(o->AddComponent<DebugInputButton>());
      else
        inputs.push_back(o->AddComponent<DebugInputOneParam>());
    }
    auto* page = page_object->AddComponent<DebugPage>();
    page->_offset_x = 30;
    page->_offset_y = 50;
    for (DebugInputBase* input : inputs) page->_debugInputAry.emplace_back(input);
    // Called directly, without a frame, so the positions checked are those of this one layout
    // pass.
    page->LayoutInputs();
    for (size_t i = 0; i < inputs.size(); ++i) {
      EXPECT_EQ(inputs[i]->_x, c.places[i].first) << i;
      EXPECT_EQ(inputs[i]->_y, c.places[i].second) << i;
    }
  }
}

TEST_F(DebugTest, SwitchesReachTheFileOnlyBySaveAndResetDeletesIt) {
  OpenDebugScene();
  const std::string path = DebugCommandManager::GetSettingFilePath();
  // The cast gives null if the fourth page is of another type, and the ASSERT then stops the test
  // before the toggles are looked up.
  auto* page = dynamic_cast<DebugPage11*>(Manager()->pages()[3]);
  ASSERT_NE(page, nullptr);
  // Searches below the page found above, so it is used only for this opening of the scene; after
  // the reopening the test asks Manager() again.
  auto toggle = [&](const char* path_below_page) {
    return Common::GetFindGameObjComponent_formPath<ToggleButton>(page->gameObject(),
                                                                  path_below_page);
  };
  // The toggles start from the record's defaults.
  EXPECT_TRUE(toggle(DebugPage11::kLeagueMenuToggle)->isOn());
  EXPECT_FALSE(toggle(DebugPage11::kDemoToolToggle)->isOn());
  EXPECT_TRUE(toggle(DebugPage11::kDebugDispToggle)->isOn());

  // Both switches are turned away from their defaults, so a file that merely held defaults could
  // not pass the checks below.
  toggle(DebugPage11::kLeagueMenuToggle)->SetIsOn(false);
  toggle(DebugPage11::kDemoToolToggle)->SetIsOn(true);
  // The toggle writes through to the match's static flag at once, before anything is saved.
  EXPECT_TRUE(LeagueGame2::Def::ENABLE_DEBUG_DEMO_TOOL_START);
  // Put back so that the flag does not leak into other tests. It also shows that SaveSetting
  // stores the settings record: the saved value is still true although this flag is false.
  LeagueGame2::Def::ENABLE_DEBUG_DEMO_TOOL_START = false;
  EXPECT_FALSE(engine::Files::Exists(path));

  Manager()->SaveSetting();
  // A separate record is loaded from the path, so the values come from the file and not from the
  // manager's memory.
  DebugSettingData saved;
  saved.Load(path);
  EXPECT_FALSE(saved._enable_league_debug_menu);
  EXPECT_TRUE(saved._enable_league_demo_tool_start);

  // A reopened scene starts from the file.
  OpenDebugScene();
  EXPECT_FALSE(Manager()->GetDebugSettingData()._enable_league_debug_menu);

  Manager()->ResetSetting();
  EXPECT_FALSE(engine::Files::Exists(path));
  // Reset also asks for the debug scene itself as the next scene; the record is back at its
  // defaults already, without waiting for that change.
  EXPECT_EQ(FadeManager::GetInstance()->getSceneNext(), DebugCommandManager::kSceneName);
  EXPECT_TRUE(Manager()->GetDebugSettingData()._enable_league_debug_menu);
}

}  // namespace
