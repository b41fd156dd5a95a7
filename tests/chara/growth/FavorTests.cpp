// Costume favour: what the default costume may pass on, how many items are worth giving, and
// the favour dialog's steppers on its template.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chara/growth/GrowthTabs.h"
#include "chara/growth/favor/ConfirmCharaFavor.h"
#include "chara/growth/favor/FavorPanels.h"
#include "chara/growth/favor/FavorRules.h"
#include "core/game/GameMgr.h"
#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaDataEx.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "tests/chara/growth/GrowthFixture.h"
#include "ui/control/ButtonAction.h"
#include "ui/control/PlusMinusBehaviour2.h"

namespace {

using namespace Chara;
using growthtest::Costume;
using growthtest::kFavorItem;

// The movable amount is the smaller of the default costume's excess over its own maximum and what
// the target still lacks, never below 0. With 1500 of 1000 against 680 of 800 that is min(500,
// 120) = 120; with 1030 of 1000 it is min(30, 120) = 30.
TEST(FavorRules, OnlyTheDefaultCostumesExcessMoves) {
  struct Case {
    const char* name;
    int32_t base_favor, base_max, target_favor, target_max;
    int32_t movable;
  };
  const std::vector<Case> cases = {
      {"at its own maximum", 1000, 1000, 0, 800, 0},
      {"below its maximum", 400, 1000, 0, 800, 0},
      {"500 over, target lacks 120", 1500, 1000, 680, 800, 120},
      {"30 over, target lacks 120", 1030, 1000, 680, 800, 30},
      {"target full", 1500, 1000, 800, 800, 0},
  };
  for (const Case& c : cases) {
    StdChara::CharaDataEx card;
    // Costumes are keyed by two digits of pose and two of costume: "0000" is the default, "0102"
    // is pose 1, costume 2.
    card._appearance_data["0000"] = Costume(0, 0, c.base_favor, c.base_max);
    card._appearance_data["0102"] = Costume(1, 2, c.target_favor, c.target_max);
    EXPECT_EQ(Favor::MovableFavor(card, "0102"), c.movable) << c.name;
  }
  StdChara::CharaDataEx bare;
  EXPECT_EQ(Favor::MovableFavor(bare, "0102"), 0) << "no costumes at all";
}

// The count is the gap divided by the item's effect, rounded up, and limited by the number held.
// An item that adds 0 gives 0 instead of dividing by zero.
TEST(FavorRules, ItemsStopOnceTheMaximumIsReached) {
  struct Case {
    int32_t held, per_item, favor, max;
    int32_t most;
  };
  const std::vector<Case> cases = {
      {10, 30, 700, 800, 4},  // ceil(100 / 30)
      {2, 30, 700, 800, 2},   // fewer held than the gap allows
      {10, 30, 800, 800, 0},  // already full
      {10, 0, 0, 800, 0},     // an item that adds nothing
  };
  for (const Case& c : cases)
    EXPECT_EQ(Favor::ItemUseMax(c.held, c.per_item, c.favor, c.max), c.most)
        << c.held << " held, +" << c.per_item;
  // Rounding up lets the last item overshoot: 700 + 4 * 30 = 820, cut to the maximum of 800.
  EXPECT_EQ(Favor::FavorAfterItems(30, 700, 800, 4), 800) << "capped, not 820";
  EXPECT_EQ(Favor::FavorAfterItems(30, 700, 800, 2), 760);
}

class FavorDialog : public growthtest::GrowthTest {};

TEST_F(FavorDialog, TheMoveStepperStopsAtTheMovablePointsAndTheTextsFollowIt) {
  // The default costume is 500 over its maximum and the target lacks 120, so the target's gap sets
  // the limit.
  AddCard(1500, 1000, {{"0102", 680, 800, 0}});
  engine::SceneObject* made = engine::Instantiate(ConfirmCharaFavor::TEMPLATE);
  auto* dialog = made->GetComponent<ConfirmCharaFavor>();
  dialog->Init(101, {});
  dialog->Open("0102");
  h.Step(2);
  ASSERT_EQ(dialog->GetState(), ConfirmCharaFavor::STATE::FAVOR_TO_FAVOR);
  PlusMinusBehaviour2* stepper = dialog->FavorPanel()->Stepper();
  EXPECT_EQ(stepper->MaxVal(), 120);
  auto text = [made](const char* path) {
    return made->Find(path)->GetComponent<engine::TextLabel>()->text();
  };
  EXPECT_FALSE(made->Find("Dialog/favor_to_favor/btn_convert")->activeSelf()) << "nothing chosen";
  // Moving 120 leaves 1500 - 120 = 1,380 on the default costume, shown with a thousands separator,
  // and fills the target to 680 + 120 = 800.
  stepper->SetVal(120);
  EXPECT_EQ(text("Dialog/favor_to_favor/move/from"), "1,380");
  EXPECT_EQ(text("Dialog/favor_to_favor/move/to"), "800");
  EXPECT_TRUE(made->Find("Dialog/favor_to_favor/btn_convert")->activeSelf());
}

// Walks from the transfer view through the item list to the use view, with a target 100 short of
// its maximum and ten items of +30.
TEST_F(FavorDialog, TheItemStepperCapsTheFavourShownAfterUse) {
  AddCard(1000, 1000, {{"0102", 700, 800, 0}});
  HoldFavorItem(10, 30);
  engine::SceneObject* made = engine::Instantiate(ConfirmCharaFavor::TEMPLATE);
  auto* dialog = made->GetComponent<ConfirmCharaFavor>();
  dialog->Init(101, {});
  dialog->Open("0102");
  h.Step(2);
  // The default costume stands exactly at its maximum, so 1000 - 1000 leaves nothing to transfer.
  EXPECT_EQ(dialog->FavorPanel()->Stepper()->MaxVal(), 0) << "the default costume has no excess";
  dialog->Change(ConfirmCharaFavor::STATE::SELECT_ITEM);
  // The change of view does not finish at once, so the state is awaited before the rows are read.
  ASSERT_TRUE(h.StepUntilRealtime(
      [&] { return dialog->GetState() == ConfirmCharaFavor::STATE::SELECT_ITEM; }));
  ASSERT_EQ(dialog->ItemRows().size(), 1u);
  // The item is chosen before the view changes, because the use view's stepper takes its limit
  // from that item: ceil(100 / 30) = 4 of the 10 held.
  dialog->set_use_item_id(kFavorItem);
  dialog->Change(ConfirmCharaFavor::STATE::USE_ITEM);
  h.Step(2);
  PlusMinusBehaviour2* stepper = dialog->ItemPanel()->Stepper();
  EXPECT_EQ(stepper->MaxVal(), 4);
  stepper->SetVal(4);
  // Four items would make 820; the label shows the capped value.
  EXPECT_EQ(made->Find("Dialog/use_item/use/after")->GetComponent<engine::TextLabel>()->text(),
            "800");
  EXPECT_TRUE(made->Find("Dialog/use_item/use/btn_use")->activeSelf());
}

}  // namespace
