// The cost confirmation of a prepared draw: head and counts, the part for paying, lacking or
// out of period, the shop only for premium hearts, and the callback's arguments.

#include <gtest/gtest.h>

#include <string>

#include "data/item/ItemData.h"
#include "data/master/MasterTables.h"
#include "data/scout/ScoutPlayData.h"
#include "display/text/TextUnit.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "scout/menu/ScoutMenuComponents.h"
#include "scout/menu/confirm/ConfirmBoxReset.h"
#include "scout/menu/confirm/ConfirmGacha.h"
#include "scout/menu/confirm/ConfirmLuneReset.h"
#include "scout/menu/data/GachaVer5DataNormal.h"
#include "scout/menu/older/GachaData.h"
#include "tests/scout/menu/ScoutUnitTestSupport.h"
#include "tests/ui/UITestSupport.h"
#include "ui/control/ButtonAction.h"
#include "ui/window/ConfirmBase.h"

namespace {

using Gacha::ConfirmGacha;

// One dialog instance is made from its template per test, and its callback writes each draw into a
// list instead of sending it. A test opens the dialog, reads texts and parts by their path,
// presses the confirm button and compares the list.
class ScoutConfirmGacha : public uitest::UITest {
 protected:
  ScoutConfirmGacha() {
    RegisterScoutMenuComponents();
    Mgr();
    // Item names come from these master rows, keyed by the id as text. "Heart" is singular and
    // "Paid Hearts" plural, so both ways of building the heading can be checked.
    const ReadStatus status =
        ItemManager::SetItemData(Dict{{"1", Value(scouttest::ItemRow(1, "Heart"))},
                                      {"2", Value(scouttest::ItemRow(2, "Paid Hearts"))},
                                      {"13", Value(scouttest::ItemRow(13, "Friend point"))},
                                      {"20007", Value(scouttest::ItemRow(20007, "Scout pass"))}});
    EXPECT_TRUE(status) << status.error();
    obj = engine::Instantiate("Prefabs/GachaVer5/ConfirmGacha", nullptr);
    EXPECT_NE(obj, nullptr);
    confirm = obj->GetComponent<ConfirmGacha>();
    // The eight arguments are flattened into one row of integers in the order they arrive, with
    // the two flags as 1 or 0. A single comparison then covers the whole call.
    confirm->Init([this](int32_t scout_id, int32_t try_num, int32_t scout_num, int32_t item,
                         int32_t amount, bool is_free, bool is_sora, int32_t kind) {
      calls.push_back(
          {scout_id, try_num, scout_num, item, amount, is_free ? 1 : 0, is_sora ? 1 : 0, kind});
    });
  }
  // The master tables are one shared instance, so the item rows set above would stay for later
  // tests if they were not cleared here.
  ~ScoutConfirmGacha() override { GameLib::MasterTables::Instance().Clear(); }

  // Builds a prepared single draw of set 101 that costs the given amount. Out of period means an
  // end on 5 May 2024, some days before the 10 May on which these tests run.
  GameLib::ScoutPlayData Play(int32_t item, int32_t amount, bool in_period) {
    auto set = std::make_shared<GachaVer5Data_Normal>();
    auto row = scouttest::ScoutRow(101, 1, item, amount);
    if (!in_period) row->_end_time = "20240505000000";
    set->SetScoutDataM(row);
    return GameLib::ScoutPlayData{._scout_id = 1011,
                                  ._num = 1,
                                  ._tryNum = 1,
                                  ._useItemId = item,
                                  ._useItemNum = amount,
                                  ._gachaData = set};
  }
  std::string Text(const std::string& path) const {
    return obj->Find(path)->GetComponent<TextUnit>()->_text;
  }
  // Reads the object's own flag, so a part can count as shown even while a parent is hidden.
  bool Shown(const std::string& path) const { return obj->Find(path)->activeSelf(); }

  scouttest::ScoutWorld world;
  engine::SceneObject* obj = nullptr;
  ConfirmGacha* confirm = nullptr;
  // One inner row per press that led to a draw, so an empty list means that nothing was drawn.
  std::vector<std::vector<int32_t>> calls;
};

TEST_F(ScoutConfirmGacha, ThePartFollowsHoldingAndPeriod) {
  // The amount after is the holding less 250 and may go below zero: 1000 gives 750 and 100 gives
  // -150. The last row holds enough but is out of period, and there the time limit part is shown.
  // The shop button is expected only for item 1; items 2 and 13 lack just as much and get none.
  struct Case {
    int32_t item, held;
    bool in_period;
    const char* part;
    bool shop;
    const char* head;
    const char* before;
    const char* after;
  } const cases[] = {
      {1, 1000, true, "possible", false, "Use 250 Hearts to Scout!", "1,000", "750"},
      {1, 100, true, "impossible", true, "Use 250 Hearts to Scout!", "100", "-150"},
      {13, 100, true, "impossible", false, "Use 250 Friend points to Scout!", "100", "-150"},
      // A name already in the plural is not given a second "s".
      {2, 100, true, "impossible", false, "Use 250 Paid Hearts to Scout!", "100", "-150"},
      {1, 1000, false, "timelimit", false, "Use 250 Hearts to Scout!", "1,000", "750"},
  };
  for (const Case& c : cases) {
    // The whole table is replaced, so nothing held in the case before is left over.
    world.holdings->held = {{std::to_string(c.item), c.held}};
    calls.clear();
    confirm->OpenAokawa(Play(c.item, 250, c.in_period));
    const std::string what = std::to_string(c.item) + " held " + std::to_string(c.held);
    EXPECT_TRUE(obj->activeSelf()) << what;
    EXPECT_EQ(confirm->ShownPart(), c.part) << what;
    EXPECT_EQ(Text("Dialog/heart_confirm/text_head"), c.head) << what;
    EXPECT_EQ(Text("Dialog/heart_confirm/text_before"), c.before) << what;
    EXPECT_EQ(Text("Dialog/heart_confirm/text_after"), c.after) << what;
    EXPECT_FALSE(Shown("Dialog/scoutPass_confirm")) << what;
    // The error text and the shop button are read only for the lacking part. The message uses the
    // same plural rule as the heading, but without the amount.
    if (std::string(c.part) == "impossible") {
      EXPECT_EQ(Shown("Dialog/impossible/btn_shop"), c.shop) << what;
      EXPECT_EQ(Text("Dialog/impossible/text_error"), std::string("Not enough ") +
                                                          (c.item == 1   ? "Hearts"
                                                           : c.item == 2 ? "Paid Hearts"
                                                                         : "Friend points") +
                                                          ".")
          << what;
    }
    // The confirm button is pressed in each case, also when the shown part offers no payment, to
    // prove that the callback stays silent then.
    confirm->BuyButton()->Action();
    if (std::string(c.part) == "possible") {
      // An assertion that ends the test is needed here, since the next line reads the first row
      // and would go past the end of an empty list.
      ASSERT_EQ(calls.size(), 1u) << what;
      EXPECT_EQ(calls[0], (std::vector<int32_t>{1011, 1, 1, 1, 250, 0, 0, 1}));
    } else {
      EXPECT_TRUE(calls.empty()) << "no draw without paying: " << what;
    }
    // The same dialog is opened again for the next case, so it is put away first.
    confirm->Off();
  }
}

// Only the friend points item among the two has a unit. Hearts give an empty string, so their
// amount stands alone.
TEST_F(ScoutConfirmGacha, FriendPointsCountInPt) {
  EXPECT_EQ(ConfirmGacha::GetItemUnitStr(13), "Pt");
  EXPECT_EQ(ConfirmGacha::GetItemUnitStr(1), "");
}

TEST_F(ScoutConfirmGacha, AnOlderPanelsDrawPassesItsCountsPriceAndFlags) {
  using Kind = Gacha::GachaData::EXTRA_TYPE;
  // A fountain draw of 7 passes 7 both as try and as count, while a normal multi passes one try of
  // 10. The pass's single keeps its item but its price of 250 becomes 0 with the free flag set.
  // The first scout still costs 250 and differs from a normal single only in its flag.
  struct Case {
    const char* name;
    Kind kind;
    bool first_item, multi, free_single, sora;
    std::vector<int32_t> call;  // scout, try, count, item, price, free, sora, kind
    bool pass_part;
  } const cases[] = {
      {"fountain multi of 7",
       Kind::LUNE,
       true,
       true,
       false,
       false,
       {8001, 7, 7, 1, 700, 0, 0, 3},
       false},
      {"normal multi of 10",
       Kind::NORMAL,
       true,
       true,
       false,
       false,
       {1012, 1, 10, 1, 2500, 0, 0, 0},
       false},
      {"second item single",
       Kind::NORMAL,
       false,
       false,
       false,
       false,
       {1011, 1, 1, 13, 50, 0, 0, 0},
       false},
      {"pass's free single",
       Kind::NORMAL,
       true,
       false,
       true,
       false,
       {1011, 1, 1, 1, 0, 1, 0, 0},
       true},
      {"the first scout",
       Kind::NORMAL,
       true,
       false,
       false,
       true,
       {1011, 1, 1, 1, 250, 0, 1, 0},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Enough is held for each case, 5000 against at most 2500 and 60 against 50, so the part for
    // paying is expected throughout.
    world.holdings->held = {{"1", 5000}, {"13", 60}};
    calls.clear();
    auto data = std::make_shared<Gacha::GachaData>();
    data->_extra_type = static_cast<int32_t>(c.kind);
    // The fountain uses one scout id for single and multi, whereas a normal set has a separate id
    // for each. That is how the expected call shows which of the two was taken.
    const bool lune = c.kind == Kind::LUNE;
    data->_single_scout_id = lune ? 8001 : 1011;
    data->_multi_scout_id = lune ? 8001 : 1012;
    data->_single_num = 1;
    data->_multi_num = lune ? 7 : 10;
    data->_single_price = 250;
    data->_multi_price = lune ? 700 : 2500;
    data->_need_item_id = 1;
    // The second item has only a single price here, because no case draws a multi with it.
    data->_need_item2_id = 13;
    data->_single_price2 = 50;
    data->_is_free_single = c.free_single;
    data->_is_sora = c.sora;
    data->_start_time = TimeManager::String2DateTime2("2024-05-01 00:00:00");
    data->_end_time = TimeManager::String2DateTime2("2024-06-01 00:00:00");
    data->_is_open = 1;
    // The two flags pick the price: the first chooses between the first and second item, the other
    // between single and multi. False and false therefore give item 13 at 50.
    confirm->Open(nullptr, data, c.first_item, c.multi);
    EXPECT_EQ(confirm->ShownPart(), "possible");
    // The pass part replaces the heart part, so exactly one of the two is shown.
    EXPECT_EQ(Shown("Dialog/scoutPass_confirm"), c.pass_part);
    EXPECT_EQ(Shown("Dialog/heart_confirm"), !c.pass_part);
    confirm->BuyButton()->Action();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], c.call);
    confirm->Off();
  }
}

TEST_F(ScoutConfirmGacha, AnOlderPanelThatLeavesItsPeriodShowsTheTimeLimit) {
  world.holdings->held = {{"1", 5000}};
  auto data = std::make_shared<Gacha::GachaData>();
  data->_single_scout_id = 1011;
  data->_single_num = 1;
  data->_single_price = 250;
  data->_need_item_id = 1;
  data->_start_time = TimeManager::String2DateTime2("2024-05-01 00:00:00");
  // The end lies a few seconds after the time at which the test starts, so the dialog opens inside
  // the period and can be carried over its end while open.
  data->_end_time = TimeManager::String2DateTime2("2024-05-10 12:00:05");
  data->_is_open = 1;
  confirm->Open(nullptr, data, true, false);
  EXPECT_EQ(Text("Dialog/heart_confirm/text_head"), "Use 250 Hearts to Scout!");
  EXPECT_EQ(Text("Dialog/heart_confirm/text_after"), "4,750");
  // The period is checked again on each update. At this point the end is still ahead, so nothing
  // may change yet.
  confirm->UpdateData();
  EXPECT_EQ(confirm->ShownPart(), "possible");
  // One second past the end is enough: the next update swaps the part without the dialog being
  // opened again.
  TimeManager::SetBaseTime("2024-05-10 12:00:06");
  confirm->UpdateData();
  EXPECT_EQ(confirm->ShownPart(), "timelimit");
  confirm->BuyButton()->Action();
  EXPECT_TRUE(calls.empty()) << "the confirm button no longer draws";

  // The end is moved back into the future so that the closed flag alone can bring up the time
  // limit part.
  data->_end_time = TimeManager::String2DateTime2("2024-06-01 00:00:00");
  data->_is_open = 0;
  confirm->Open(nullptr, data, true, false);
  EXPECT_EQ(confirm->ShownPart(), "timelimit") << "a closed set is not effective";
}

TEST_F(ScoutConfirmGacha, AFreeDrawWhosePassEndsClosesTheConfirmation) {
  auto data = std::make_shared<Gacha::GachaData>();
  data->_single_scout_id = 1011;
  data->_single_num = 1;
  data->_single_price = 250;
  data->_need_item_id = 1;
  data->_is_free_single = true;
  data->_start_time = TimeManager::String2DateTime2("2024-05-01 00:00:00");
  data->_end_time = TimeManager::String2DateTime2("2024-06-01 00:00:00");
  data->_is_open = 1;
  // The limit used below is 12:00:01 on the same day, so this time must come before it for the
  // first update to leave the dialog open.
  const DateTime now = TimeManager::GetNowDateTime();
  const DateTime later = TimeManager::String2DateTime2("2024-05-10 12:00:01");
  confirm->Open(nullptr, data, true, false);
  // The rest of the test means something only if the dialog was opened as a draw paid by the pass,
  // so the test stops here otherwise.
  ASSERT_TRUE(confirm->IsScoutPass());
  confirm->UpdateScoutPassTimeLimit(now, later);
  EXPECT_TRUE(confirm->IsActive()) << "the pass still runs";
  // Now and the limit are equal, which already counts as ended. The dialog closes and forgets the
  // pass.
  confirm->UpdateScoutPassTimeLimit(later, later);
  EXPECT_FALSE(confirm->IsActive());
  EXPECT_FALSE(confirm->IsScoutPass());
  // The message is looked up at the root of the scene, under the name an instantiated template
  // gets, with "(Clone)" at its end.
  EXPECT_NE(engine::FindObject("/ErrorPanelGeneral-purpose(Clone)"), nullptr)
      << "the ended pass is told in a message";

  // The free flag in the data covers the single draw only. Opened as a multi, the same data is a
  // paid draw, so the same ended limit leaves the dialog open.
  confirm->Open(nullptr, data, true, true);
  confirm->UpdateScoutPassTimeLimit(later, later);
  EXPECT_TRUE(confirm->IsActive()) << "a paid draw does not care about the pass";
}

// The start of the scene's reset routine is followed in the older scene's tests; here the
// dialog has no scene, so its button only turns itself off.
TEST_F(ScoutConfirmGacha, TheFountainDialogTakesOnePressAndGoesWhenClosed) {
  using Action = Gacha::ConfirmLuneReset::ACTION_TYPE;
  // The fountain data is shared by both rounds; its remaining resets, 2, are the number expected
  // in the reset window's text.
  auto fountain = std::make_shared<Gacha::GachaData>();
  fountain->_box_reset_num = 2;
  for (Action action : {Action::RESET, Action::STEP_UP}) {
    SCOPED_TRACE(static_cast<int>(action));
    // Each round needs a new dialog, because closing the one before destroys it.
    Gacha::ConfirmLuneReset* dialog = Gacha::ConfirmLuneReset::Create(nullptr, true);
    ASSERT_TRUE(dialog);
    // The reference turns empty when the scene object is destroyed, which a raw pointer would not
    // show. It is taken before closing, while the dialog can still name its object.
    engine::ObjRef<engine::SceneObject> root(dialog->gameObject());
    dialog->Open(nullptr, nullptr, fountain, action);
    const bool reset = action == Action::RESET;
    engine::SceneObject* reset_window = root->Find("Dialog/Dialog_luneFountain_reset");
    engine::SceneObject* step_window = root->Find("Dialog/Dialog_luneFountain_step_up");
    // The two windows sit in one template and the action decides which is on, so each round checks
    // one as shown and the other as hidden.
    EXPECT_EQ(reset_window->activeSelf(), reset);
    EXPECT_EQ(step_window->activeSelf(), !reset);
    if (reset) {
      EXPECT_EQ(reset_window->Find("content/_dytext_resetRemain")->GetComponent<TextUnit>()->_text,
                "<size=42><color=yellow>2</color></size>");
    }
    auto* ok =
        (reset ? reset_window : step_window)->Find("content/btn_ok")->GetComponent<ButtonAction>();
    // A press turns the button off, so it cannot be pressed twice, but it does not end the dialog;
    // that takes the call to Close.
    ok->Action();
    EXPECT_FALSE(ok->GetActive()) << "the pressed button turns off";
    EXPECT_FALSE(dialog->IsEnd());
    dialog->Close();
    // The object goes some frames after Close rather than within it, so frames are run until the
    // reference is empty.
    ASSERT_TRUE(h.StepUntil([&root] { return !root; })) << "made to go once closed";
  }
}

TEST_F(ScoutConfirmGacha, TheBoxResetButtonRunsTheCallbackWithItsValue) {
  engine::SceneObject* box = engine::Instantiate(Gacha::ConfirmBoxReset::kTemplate, nullptr);
  ASSERT_TRUE(box);
  auto* reset = box->GetComponent<Gacha::ConfirmBoxReset>();
  std::vector<int32_t> values;
  // On both shows the box and stores the callback with its value. Nothing runs until the button is
  // pressed, which then hands back 12001 unchanged.
  reset->On([&values](int32_t v) { values.push_back(v); }, 12001);
  EXPECT_TRUE(box->activeSelf());
  reset->Button()->Action();
  EXPECT_EQ(values, std::vector<int32_t>{12001});
}

}  // namespace
