// Tabs: switching by tap and code, badges.
#include <gtest/gtest.h>

#include "tests/ui/TouchTestSupport.h"
#include "ui/control/TabControl.h"

namespace uitest {
namespace {

// Checks that a row of tabs shows one tab as selected, whether it is switched by tap or by code,
// and that a badge picks its back by the size of its number. SetUp builds three tabs, each with an
// "on" and an "off" look, and puts the button on the "off" part. A tap there calls ChangeTab with
// that tab's index, and OnLooks reads back which "on" parts are visible.
class TabControlTest : public TouchTest {
 protected:
  void SetUp() override {
    row = engine::CreateObject("Tabs")->AddComponent<TabControl>();
    for (int i = 0; i < 3; ++i) {
      const std::string name = "Tab" + std::to_string(i);
      engine::SceneObject* tab = engine::CreateObject(name, row->gameObject());
      engine::SceneObject* on = engine::CreateObject("on", tab);
      engine::SceneObject* off =
          MakeTouchObject("off", {static_cast<float>(200 + 300 * i), 320}, tab);
      auto* button = off->AddComponent<ButtonAction>();
      const int index = i;
      button->SetActionFunction([this, index] { row->ChangeTab(index); });
      auto* unit = tab->AddComponent<TabUnit>();
      // The null part means that these tabs have no badge, which the last check of the badge test
      // relies on.
      unit->SetParts(on, off, nullptr);
      units.push_back(unit);
      // Tabs are added in the order of i, so a tab's place in the row matches the index its button
      // passes.
      row->AddTab(unit);
    }
    h.Step();
  }
  std::vector<bool> OnLooks() {
    std::vector<bool> looks;
    for (TabUnit* u : units) looks.push_back(u->gameObject()->Find("on")->activeSelf());
    return looks;
  }
  TabControl* row = nullptr;
  std::vector<TabUnit*> units;
};

TEST_F(TabControlTest, SwitchingByTapCodeAndOutOfRange) {
  struct Case {
    const char* how;
    int index;
    std::vector<bool> looks;
  };
  const Case cases[] = {
      {"code", 1, {false, true, false}},         {"tap", 0, {true, false, false}},
      {"out of range", 3, {true, false, false}}, {"negative", -1, {true, false, false}},
      {"SetTab", 2, {false, false, true}},
  };
  // The cases build on each other: the indexes 3 and -1 are refused and must leave tab 0 selected
  // from the tap before them.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    sounds.clear();
    if (std::string(c.how) == "tap") {
      h.TapAt({200, 320});
      EXPECT_EQ(sounds, std::vector<std::string>{"se_0050"});
    } else if (std::string(c.how) == "SetTab") {
      row->SetTab(c.index);
    } else {
      row->ChangeTab(c.index);
    }
    EXPECT_EQ(OnLooks(), c.looks);
  }
  EXPECT_EQ(row->getTabIndex(), 2);
  // The selected tab's button is hidden, so pressing there does nothing.
  h.TapAt({800, 320});
  EXPECT_EQ(row->getTabIndex(), 2);
}

TEST_F(TabControlTest, BadgeBacksByDigitsAndTabsWithoutBadge) {
  engine::SceneObject* badge_obj = engine::CreateObject("Badge");
  auto* text = badge_obj->AddComponent<RecordingText>();
  auto* badge = badge_obj->AddComponent<TabCheck>();
  engine::SceneObject* low = engine::CreateObject("low", badge_obj);
  engine::SceneObject* high = engine::CreateObject("high", badge_obj);
  badge->SetParts(text, low, high);
  struct Case {
    int num;
    bool shown, low, high;
  };
  const Case cases[] = {{0, false, false, false},
                        {-1, false, false, false},
                        {9, true, true, false},
                        {10, true, false, true},
                        {125, true, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.num);
    badge->SetNum(c.num);
    EXPECT_EQ(badge_obj->activeSelf(), c.shown);
    // A hidden badge is not checked further, as its backs and text do not show.
    if (!c.shown) continue;
    EXPECT_EQ(low->activeSelf(), c.low);
    // The change comes with the second digit: 9 uses the low back, 10 and 125 the high one.
    EXPECT_EQ(high->activeSelf(), c.high);
    EXPECT_EQ(text->text, std::to_string(c.num));
  }
  // Without a badge the number is not kept, and checkNum answers -1.
  units[0]->SetCheckNum(5);
  EXPECT_EQ(units[0]->checkNum(), -1);
}

}  // namespace
}  // namespace uitest
