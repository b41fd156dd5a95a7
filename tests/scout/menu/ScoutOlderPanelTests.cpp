// The older scout scene's panels: the draw-button layout by the second item and the prices,
// the period text, and the fountain panel's buttons, cover and resets left by its step.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "display/text/TextUnit.h"
#include "engine/text/TextLabel.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "foundation/time/TimeManager.h"
#include "scout/menu/ScoutMenuComponents.h"
#include "scout/menu/older/GachaData.h"
#include "scout/menu/older/GachaUnitLune.h"
#include "tests/ui/UITestSupport.h"

namespace {

// Registers the scout components before a test builds a panel, since the panels are looked up by
// component right after they are instantiated.
class ScoutOlderPanelTemplates : public uitest::UITest {
 protected:
  ScoutOlderPanelTemplates() { RegisterScoutMenuComponents(); }
};

using Gacha::GachaData;
using Gacha::GachaUnit;
using Layout = GachaUnit::BtnLocateType;

TEST(ScoutOlderPanel, TheButtonLayoutFollowsTheSecondItemAndTheMultiPrice) {
  // A second item of -1 means there is none. Two buttons need a multi price above 0, as both -1
  // and 0 give one, and a fountain needs more than one player a draw besides. The second item adds
  // its own button only when at least one is held: the same record goes from BUTTON_TWO to
  // BUTTON_TWO_ONE when held2 goes from 0 to 1.
  struct Case {
    int32_t item2, multi_price, multi_num;
    bool lune;
    int64_t held2;
    Layout layout;
  } const cases[] = {
      {-1, 1500, 10, false, 0, Layout::BUTTON_TWO},
      {-1, -1, 0, false, 0, Layout::BUTTON_ONE},
      {-1, 100, 1, true, 0, Layout::BUTTON_ONE},  // a fountain drawing one at a time
      {-1, 700, 7, true, 0, Layout::BUTTON_TWO},
      {20003, 2500, 10, false, 0, Layout::BUTTON_TWO},
      {20003, 2500, 10, false, 1, Layout::BUTTON_TWO_ONE},
      {20003, 0, 0, false, 1, Layout::BUTTON_ONE_ONE},
      {20003, 0, 0, false, 0, Layout::BUTTON_ONE},
  };
  for (const Case& c : cases) {
    GachaData data;
    data._need_item_id = 1;
    data._need_item2_id = c.item2;
    data._multi_price = c.multi_price;
    data._multi_num = c.multi_num;
    // Set for the fountain cases alone; the others keep the record's default kind.
    if (c.lune) data._extra_type = static_cast<int32_t>(GachaData::EXTRA_TYPE::LUNE);
    EXPECT_EQ(GachaUnit::LocateType(data, c.held2), c.layout)
        << "item2 " << c.item2 << " held " << c.held2 << " multi " << c.multi_price;
  }
}

// 20250305140700 becomes "3/5 14:07": month and day lose their leading zeros, and year and seconds
// are dropped. A text of the record's own replaces the whole line, the "Until:" included.
TEST(ScoutOlderPanel, ThePeriodTextIsTheEndUnlessTheRecordHasItsOwn) {
  GachaData data;
  data._end_time = TimeManager::String2DateTime2("20250305140700");
  EXPECT_EQ(GachaUnit::PeriodText(data), "Until: 3/5 14:07");
  data._disp_text = "Only this week";
  EXPECT_EQ(GachaUnit::PeriodText(data), "Only this week");
}

// The conversion from a table row puts "gacha/" before even an empty path, so the bare folder has
// to count as no picture just as the empty string does.
TEST(ScoutOlderPanel, ARowWithoutAPictureAsksForNone) {
  EXPECT_TRUE(GachaUnit::HasPicture("gacha/lune_left.png"));
  EXPECT_FALSE(GachaUnit::HasPicture("gacha/")) << "the row's path was empty";
  EXPECT_FALSE(GachaUnit::HasPicture(""));
}

// Every layout's panel: the draw buttons of its record, its own title, and the box reset of the
// box kind.
TEST_F(ScoutOlderPanelTemplates, EveryLayoutBuildsItsPanel) {
  using Prefab = GachaData::PREFAB_TYPE;
  using Kind = GachaData::EXTRA_TYPE;
  // One record is tried on each panel, so what differs between the cases comes from the prefab and
  // the kind. The fountain has its own fixture below.
  struct Case {
    Prefab prefab;
    Kind kind;
    const char* title;
  } const cases[] = {
      {Prefab::UNLIMITED, Kind::NORMAL, "Scout"},
      {Prefab::LIMITED, Kind::NORMAL, "Limited Scout"},
      {Prefab::TEXT, Kind::NORMAL, "Scout"},
      {Prefab::FRIEND, Kind::NORMAL, "Friend Scout"},
      {Prefab::SORA, Kind::NORMAL, "Sora Scout"},
      {Prefab::AOKAWA, Kind::AOKAWA, "Aokawa Scout"},
      {Prefab::LUMEN_TOWN, Kind::LUMEN_TOWN, "LUMEnTOWN Box"},
  };
  for (const Case& c : cases) {
    const std::string path = GachaData::GetPrefabPath(static_cast<int32_t>(c.prefab));
    engine::SceneObject* panel = engine::Instantiate(path, nullptr);
    ASSERT_TRUE(panel) << path;
    auto* unit = panel->GetComponent<GachaUnit>();
    ASSERT_TRUE(unit) << path;
    auto data = std::make_shared<GachaData>();
    data->_extra_type = static_cast<int32_t>(c.kind);
    data->_need_item_id = 2;
    data->_single_price = 300;
    data->_multi_price = 3000;
    data->_multi_num = 10;
    // Three single draws allowed and three done leave none, while the multi limit of -1 means no
    // limit. So the two-button group stays with only its ten-draw button, and the "disable" part
    // is shown as well.
    data->_single_limit_count = 3;
    data->_single_count = 3;
    data->_multi_limit_count = -1;
    data->_help_url = "web/html/help.php";
    // Allowed on every record, so that the check of the reset button shows it depends on the box
    // kind and not on this flag alone.
    data->_isEnableReset = true;
    unit->Init(data, nullptr);
    // Reads the part's own active flag and not that of its parents. A part the panel does not have
    // counts as not shown, so the negative checks pass for panels without it.
    const auto shown = [panel](const std::string& part) {
      const engine::SceneObject* found = panel->Find("right/offset/" + part);
      return found && found->activeSelf();
    };
    EXPECT_TRUE(shown("button_type2")) << path;
    // Exactly one button group may be on: the price of 3000 for ten with no second item gives the
    // two-button layout on each panel.
    EXPECT_FALSE(shown("button_type1") || shown("button_type2-1")) << path;
    EXPECT_FALSE(shown("button_type2/btn_1")) << path << ": no single draw left";
    EXPECT_TRUE(shown("button_type2/btn_10")) << path;
    EXPECT_TRUE(shown("disable")) << path;
    EXPECT_EQ(shown("btn_reset"), c.kind == Kind::LUMEN_TOWN) << path;
    const engine::SceneObject* title = panel->Find("right/offset/title");
    ASSERT_TRUE(title && title->GetComponent<engine::TextLabel>()) << path;
    EXPECT_EQ(title->GetComponent<engine::TextLabel>()->text(), c.title) << path;
    // Each pass builds a fresh panel, so the last one is removed before the next is made.
    engine::Destroy(panel);
  }
}

// Builds one fountain panel from its template and keeps its GachaUnitLune, so that a test can feed
// several records to the same panel.
class ScoutFountainPanel : public uitest::UITest {
 protected:
  ScoutFountainPanel() {
    // Must come before Instantiate, which needs the component types known in order to give the
    // panel its GachaUnitLune.
    RegisterScoutMenuComponents();
    obj = engine::Instantiate("Prefabs/Gacha/GachaUnitLuneFoutain", nullptr);
    // EXPECT and not ASSERT, because a constructor cannot use the fatal checks, which return from
    // the function.
    EXPECT_NE(obj, nullptr);
    unit = obj->GetComponent<Gacha::GachaUnitLune>();
  }
  // False both for a part that is switched off and for a path that does not exist, so a mistyped
  // path would satisfy a negative check.
  bool Shown(const std::string& path) const {
    engine::SceneObject* found = obj->Find("right/offset/" + path);
    return found && found->activeSelf();
  }
  // Unlike Shown, this needs the part to exist and to carry a TextUnit.
  std::string Text(const std::string& path) const {
    return obj->Find("right/offset/" + path)->GetComponent<TextUnit>()->_text;
  }

  engine::SceneObject* obj = nullptr;
  Gacha::GachaUnitLune* unit = nullptr;
};

TEST_F(ScoutFountainPanel, StepResetsAndDrawsLeftDecideWhatShows) {
  // Before the last step the update button shows, on it the reset button and its counter. The
  // cover lies over whichever shows when it cannot be used: before the last step when a reset is
  // not allowed, on it when no resets are left. More than one player a draw gives the two-button
  // group, and 30 drawn of 30 puts "disable" in place of the buttons.
  struct Case {
    const char* what;
    bool last_step, enable_reset;
    int32_t resets, multi_num, count;
    bool step_up, reset, cover, two_buttons, disable;
  } const cases[] = {
      {"before the last step", false, true, 2, 10, 0, true, false, false, true, false},
      {"before the last step, reset not allowed", false, false, 2, 10, 0, true, false, true, true,
       false},
      {"last step, no reset left", true, true, 0, 10, 0, false, true, true, true, false},
      {"last step, two resets left", true, true, 2, 10, 0, false, true, false, true, false},
      {"one player a draw", false, true, 2, 1, 0, true, false, false, false, false},
      {"the box is empty", true, true, 2, 10, 30, false, true, false, true, true},
  };
  // All cases run on the same panel, so each Init must also switch off what the case before
  // switched on, such as the cover of the second case.
  for (const Case& c : cases) {
    auto data = std::make_shared<GachaData>();
    data->_extra_type = static_cast<int32_t>(GachaData::EXTRA_TYPE::LUNE);
    data->_need_item_id = 1;
    data->_single_price = 100;
    data->_single_count = c.count;
    data->_single_limit_count = 30;
    data->_multi_num = c.multi_num;
    // The price follows the number of players, so it is above 0 even for one player. The
    // single-button case therefore rests on the number alone.
    data->_multi_price = 100 * c.multi_num;
    data->_box_is_last_step = c.last_step;
    data->_isEnableReset = c.enable_reset;
    data->_box_reset_num = c.resets;
    unit->Init(data, nullptr);
    EXPECT_EQ(Shown("bottom_buttons/btn_update"), c.step_up) << c.what;
    EXPECT_EQ(Shown("bottom_buttons/btn_reset"), c.reset) << c.what;
    EXPECT_EQ(Shown("_dytext_resetRemain"), c.reset) << c.what;
    EXPECT_EQ(Shown("bottom_buttons/btn_overlay"), c.cover) << c.what;
    const char* group = c.two_buttons ? "button_type2" : "button_type1";
    // An empty box hides the chosen group as well, and the other group must be off in either case.
    EXPECT_EQ(Shown(group), !c.disable) << c.what;
    EXPECT_FALSE(Shown(c.two_buttons ? "button_type1" : "button_type2")) << c.what;
    EXPECT_EQ(Shown("disable"), c.disable) << c.what;
    // The counter is read only while it is shown. With no reset left it still reads "Resets left:
    // 0", under the cover.
    if (c.reset) {
      EXPECT_EQ(Text("_dytext_resetRemain"), "Resets left: " + std::to_string(c.resets)) << c.what;
    }
  }
}

// Starts from an empty box, 30 of 30 drawn, so the buttons are known to be off before the reset
// brings them back.
TEST_F(ScoutFountainPanel, AResetRebuildsWithTheNewRecord) {
  auto data = std::make_shared<GachaData>();
  data->_extra_type = static_cast<int32_t>(GachaData::EXTRA_TYPE::LUNE);
  data->_single_limit_count = 30;
  data->_single_count = 30;
  data->_box_is_last_step = true;
  unit->Init(data, nullptr);
  ASSERT_TRUE(Shown("disable"));
  // A new record, copied from the old one and not changed in place. The comparison with Data()
  // below is one of pointers, so it shows that the panel took the new record over.
  auto reset = std::make_shared<GachaData>(*data);
  reset->_single_count = 0;
  reset->_box_reset_num = 1;
  unit->UpdateAfterBoxReset(reset);
  EXPECT_FALSE(Shown("disable"));
  EXPECT_EQ(unit->Data(), reset);
  EXPECT_EQ(Text("_dytext_resetRemain"), "Resets left: 1") << "the template text kept its 999";
}

}  // namespace
