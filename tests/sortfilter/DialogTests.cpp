// The sort and filter dialog built from its shipped templates: what the main window shows
// from the setting, what decide, reset and close hand back, the condition lists' grid and
// saved selections, and a headless screenshot of each window.

#include <gtest/gtest.h>

#include "core/game/GameMgr.h"
#include "display/DisplayComponents.h"
#include "display/sprite/DelaySprite.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/io/Files.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "sortfilter/SortFilterController.h"
#include "tests/sortfilter/SortFilterTestCards.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"
#include "tests/support/pictures/DrawDepth.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/GameMgrUIKit.h"
#include "ui/UIComponents.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction2.h"
#include "ui/input/InputTextField.h"

namespace {

using namespace sortfiltertest;
using namespace SortFilter;

// Builds a sort key whose descending type is asc + 1, the numbering that the sort process types
// follow.
SortDataM Sort(int32_t group, int32_t id, int32_t asc, std::string name) {
  SortDataM row;
  row._placeId = 1, row._groupId = group, row._sortId = id;
  row._processIdAsc = asc, row._processIdDesc = asc + 1;
  row._sortName = std::move(name);
  // The two labels are Japanese for ascending and descending order. The dialog test compares the
  // second one literally.
  row._orderNameAsc = "昇順";
  row._orderNameDesc = "降順";
  return row;
}

// The id counts within the group, while the process type is what the stored filter string holds:
// rarity id 3 has type 103.
FilterDataM Filter(int32_t place, int32_t group, int32_t id, int32_t process, std::string name) {
  FilterDataM row;
  row._placeId = place, row._groupId = group, row._filterId = id, row._processId = process;
  row._filterName = std::move(name);
  return row;
}

// Builds the real dialog for two places: place 1 with sorts and filters, place 2 with a single
// sort key. Each test starts with place 1 active, sort 102 and filter 103 chosen, and the dialog
// not yet opened.
class DialogTest : public ::testing::Test {
 protected:
  // Components and the data folder are registered before the view is built, since the dialog is
  // made from templates that use them. The selections come last, after the place and its objects.
  void SetUp() override {
    RegisterUIHooks();
    RegisterUIComponents();
    RegisterDisplayComponents();
    engine::Files::SetDataDir(data.path());
    DelaySprite::Init(engine::CreateObject("sheet runner")->AddComponent<engine::SpriteRenderer>());
    harness.MakeCamera();
    auto& manager = controller.DataManager();
    std::vector<SortFilterGroupDataM> groups;
    // Groups 1 and 2 head the sort keys, 102 and 105 the filters. The rows below refer to these
    // ids.
    for (auto [id, name] : {std::pair{1, "基本"}, {2, "能力"}, {102, "レアリティ"}, {105, "寮"}}) {
      SortFilterGroupDataM row;
      row._groupId = id;
      row._groupName = name;
      groups.push_back(row);
    }
    manager.GroupRows().SetRows(groups);
    manager.SortRows().SetRows(1, {Sort(1, 1, 5, "名前"), Sort(1, 2, 1, "入手日"),
                                   Sort(2, 3, 101, "レベル"), Sort(2, 4, 107, "シュート")});
    std::vector<FilterDataM> filters;
    const char* rarities[] = {"ルーキー",        "エリート",   "ジーニアス",
                              "ファンタ@ジスタ", "レジェンド", "ノヴァ"};
    // Gives ids 1 to 6 and process types 101 to 106, so the button at index i stands for type 101
    // + i.
    for (int i = 0; i < 6; ++i) filters.push_back(Filter(1, 102, i + 1, 101 + i, rarities[i]));
    // The only condition of its group, which lets the grid test check a group without an "All"
    // button.
    filters.push_back(Filter(1, 105, 1, 401, "寮なし"));
    manager.FilterRows().SetRows(1, filters);
    manager.SortRows().SetRows(2, {Sort(1, 1, 5, "名前")});
    manager.FilterRows().SetRows(2, {});
    controller.Init();
    controller.AddPlaceSetup(1);
    controller.AddPlaceSetup(2);
    engine::Routine init = controller.InitViewCoroutine();
    // The view is built over several frames, so a harness frame runs between the steps. The limit
    // of 300 keeps a routine that never ends from hanging the test; the assertion after the loop
    // then reports it.
    for (int frame = 0; init.Step() && frame < 300; ++frame) harness.Step();
    ASSERT_TRUE(controller.IsInitView());
    ASSERT_NE(controller.Viewer().Canvas(), nullptr);
    controller.SetupProcess(1);
    controller.SetupView([this](ObjectList list) { decided = list.size(); });
    std::vector<Card> cards = {MakeCard(3001), MakeCard(3002)};
    for (const Card& card : cards) card->_rarity = 4;  // passes the stored filter "103"
    controller.SetObjList(Objects(cards));
    // The default differs from the chosen sort 102, so a reset dialog can be told apart from the
    // unchanged setting.
    controller.SetDefaultSort(6);
    controller.SetSort(102);
    controller.SetFilterByStr("103");
    harness.Step();
  }
  // Besides the controller, this clears static state: the back-key targets, the game manager with
  // its UI maker, and the data folder. Left in place, it would carry over into the next test.
  void TearDown() override {
    owned.reset();  // its open windows leave the back-key targets first
    BackButtonInterfaceClass::ResetInterfaceClass();
    GameLib::GameMgr::FreeInstance();
    GameLib::GameMgr::SetUIMaker({});
    engine::Files::SetDataDir("");
  }

  SortFilterDialog& dialog() { return controller.Viewer().Dialog(); }
  // Paths are relative to the dialog's own object.
  engine::SceneObject* Terms(const std::string& path) { return dialog().Object()->Find(path); }
  // An object under a hidden parent counts as not shown, and so does a path that finds nothing.
  bool Shown(const std::string& path) {
    engine::SceneObject* obj = Terms(path);
    return obj && obj->activeInHierarchy();
  }
  // The path must lead to an object with a text label, as neither lookup is checked.
  std::string Label(const std::string& path) {
    return Terms(path)->GetComponent<engine::TextLabel>()->text();
  }
  // Returns a copy, so a result stays as it was when the setting changes later.
  std::vector<int32_t> ChosenSorts() {
    return *controller.DataManager().GetSelectSortProcessIdList();
  }

  testsupport::Harness harness;
  testsupport::TempFolder data;
  // Held by pointer so that TearDown can destroy the controller before it clears the shared state.
  std::unique_ptr<SortFilterController> owned = std::make_unique<SortFilterController>();
  // Bound to *owned, so it must be declared after it and must not be used once TearDown has reset
  // the pointer.
  SortFilterController& controller = *owned;
  size_t decided = 0;
};

// Opening and deciding without a change must be a round trip: the sort and filter come back
// exactly as they were set.
TEST_F(DialogTest, OpenShowsTheChosenDescendingSortAndDecideHandsItBack) {
  testsupport::Screenshot shot(harness.engine());
  controller.Open();
  harness.Step(3);
  EXPECT_FALSE(shot.Save("sort_filter_dialog").empty());
  EXPECT_TRUE(dialog().IsOpen());
  EXPECT_EQ(dialog().SortKeyName(), "レベル");
  // The order button carries both texts and shows one at a time, so the other has to be hidden as
  // well.
  EXPECT_TRUE(Shown("window/grp_item/item_sort/button_order/Text_descend"));
  EXPECT_FALSE(Shown("window/grp_item/item_sort/button_order/Text_ascend"));
  EXPECT_EQ(Label("window/grp_item/item_sort/button_order/Text_descend"), "降順");
  EXPECT_TRUE(Shown("window/btn_deleteAll"));
  dialog().Decide();
  EXPECT_EQ(ChosenSorts(), std::vector<int32_t>{102});
  EXPECT_EQ(controller.CalcFilterToStr(), "103");
  // Both cards have rarity 4, which filter 103 accepts, so the callback receives two objects.
  EXPECT_EQ(decided, 2u);
  EXPECT_FALSE(dialog().IsOpen());
}

// The lists the dialog sorts draw through their own camera over the screen's main one; the
// dialog and its dimmer are drawn over them.
TEST_F(DialogTest, TheDialogIsDrawnOverTheListsItSorts) {
  engine::SceneObject* list_camera = engine::CreateObject("list_camera");
  list_camera->SetLocalPosition({100, 0, -10});
  auto* camera = list_camera->AddComponent<engine::Camera>();
  // A camera with a higher depth draws later, so the dialog has to end up above 1 to cover the
  // lists.
  camera->SetDepth(1);
  // Restricted to the list layer, so this camera does not draw the dialog itself.
  camera->SetCullingMask(engine::Layers::GetMask({"List"}));
  controller.Open();
  harness.Step();
  engine::SceneObject* terms = controller.Viewer().Canvas()->Find("terms");
  ASSERT_NE(terms, nullptr);
  // Dimmer, window and title are checked separately, because one part could be drawn below the
  // lists while the others are above them.
  for (const char* part : {"Mask", "window", "window/Text_title"})
    EXPECT_GT(testsupport::DrawnAtDepth(*terms->Find(part)), camera->depth()) << part;
}

TEST_F(DialogTest, ChoosingAKeyResetsToAscendingAndOneTapGivesItsDescendingType) {
  controller.Open();
  dialog().OpenSortList();
  harness.Step(2);
  testsupport::Screenshot shot(harness.engine());
  harness.Step();
  EXPECT_FALSE(shot.Save("sort_filter_sort_list").empty());
  auto& list = dialog().SortList();
  // Groups follow the row setup: the first holds types 1 and 2 of "入手日" as its second button, the
  // other starts with "レベル".
  ASSERT_EQ(list.Groups().size(), 2u);
  // Level is selected from the setting; tapping "入手日" in the other group leaves only it.
  list.Groups()[0]->Buttons()[1]->_btnAction();
  // Sort keys allow one choice across all groups, so a tap in the first group clears the button in
  // the second.
  EXPECT_FALSE(list.Groups()[1]->Buttons()[0]->_isSelect);
  // This only hands the key to the main window. The setting changes when the dialog itself is
  // decided below.
  list.Decide();
  EXPECT_EQ(dialog().SortKeyName(), "入手日");
  EXPECT_TRUE(dialog().OrderBtn().IsAsc());
  // The new key starts at ascending type 1 although the setting was descending; one tap turns it
  // into 2.
  dialog().OrderBtn().Tap();
  dialog().Decide();
  EXPECT_EQ(ChosenSorts(), std::vector<int32_t>{2});
}

TEST_F(DialogTest, FilterGridHasAnAllButtonAndUnsavedChangesAreDropped) {
  controller.Open();
  dialog().OpenFilterList();
  harness.Step(2);
  testsupport::Screenshot shot(harness.engine());
  harness.Step();
  EXPECT_FALSE(shot.Save("sort_filter_filter_list").empty());
  auto& list = dialog().FilterList();
  ASSERT_EQ(list.Groups().size(), 2u);
  // The list exposes its groups by a base type, and static_cast does not check, so this holds only
  // for groups of the filter list.
  auto& rarity = static_cast<FilterConditionGroup&>(*list.Groups()[0]);
  auto& dormitory = static_cast<FilterConditionGroup&>(*list.Groups()[1]);
  // Six conditions get an "All" button, while a single condition gets none.
  ASSERT_NE(rarity.AllButton(), nullptr);
  EXPECT_EQ(dormitory.AllButton(), nullptr);
  const engine::Vec2 size = rarity.Buttons()[0]->GetSize();
  // Five slots fit in a row. "All" plus six conditions makes seven slots and so two rows, each the
  // button height plus 6, with 33 added once per group. The dormitory's single button needs one
  // row.
  EXPECT_FLOAT_EQ(rarity.MinHeight(), 2 * (size.y + 6.0f) + 33.0f);
  EXPECT_FLOAT_EQ(dormitory.MinHeight(), size.y + 6.0f + 33.0f);
  // Slots: "All" at 0, the six conditions from 1; the fifth condition starts row two.
  EXPECT_EQ(rarity.Buttons()[3]->Parts()._sceneObject->localPosition().y, 0.0f);
  // Buttons() leaves "All" out, so index 4 is slot 5, the first of row two, and y falls below zero
  // there. Index 3 is slot 4 and still lies in row one.
  EXPECT_LT(rarity.Buttons()[4]->Parts()._sceneObject->localPosition().y, 0.0f);
  EXPECT_TRUE(rarity.Buttons()[2]->_isSelect);  // the saved "103"
  // "All" selects every condition, again clears them; close drops the change.
  rarity.SelectAll();
  EXPECT_TRUE(rarity.IsSelectAll());
  list.Close();
  // Opening again reads the last decided selection, which is why only 103 is lit.
  list.Open();
  EXPECT_FALSE(rarity.Buttons()[0]->_isSelect);
  EXPECT_TRUE(rarity.Buttons()[2]->_isSelect);
  rarity.Buttons()[3]->_btnAction();
  list.Decide();
  // Two steps are needed: the list hands its choice to the dialog, and the dialog writes it to the
  // setting. Filters add up, so 104 joins 103.
  dialog().Decide();
  EXPECT_EQ(controller.CalcFilterToStr(), "103,104");
}

// A reset changes only what the open dialog holds. Closing it without deciding leaves the stored
// sort and filters untouched.
TEST_F(DialogTest, ResetThenCloseLeavesTheSettingAndOnlySortsHaveNoReset) {
  controller.Open();
  Terms("window/grp_item/item_nameFilter/InputField")->GetComponent<InputTextField>()->SetText("x");
  dialog().ResetSelection();
  // The default sort 6 is the descending type of the row with types 5 and 6, whose name is shown
  // here.
  EXPECT_EQ(dialog().SortKeyName(), "名前");
  EXPECT_FALSE(dialog().OrderBtn().IsAsc());  // the default sort 6 is the descending type
  EXPECT_TRUE(dialog().FilterList().GetSelectList().empty());
  dialog().CloseButton();
  EXPECT_EQ(ChosenSorts(), std::vector<int32_t>{102});
  EXPECT_EQ(controller.CalcFilterToStr(), "103");
  // Place 2 has sort keys only (and no name text): no filter item, no reset.
  controller.SetupProcess(2);
  controller.SetIsUseStrFilter(false);
  controller.SetSort(5);
  controller.Open();
  EXPECT_TRUE(Shown("window/grp_item/item_sort"));
  EXPECT_FALSE(Shown("window/grp_item/item_filter"));
  EXPECT_FALSE(Shown("window/grp_item/item_nameFilter"));
  EXPECT_FALSE(Shown("window/btn_deleteAll"));
}

}  // namespace
