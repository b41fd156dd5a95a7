// The play dialog: held and after-draw counts, the shortage with or without the heart shop,
// the discount note, the free titles, one play per press and the switch to "Time is up.".

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/item/ItemData.h"
#include "data/master/MasterTables.h"
#include "display/text/TextUnit.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "scout/menu/ScoutMenuComponents.h"
#include "scout/menu/data/masters/ScoutCampaignDataM.h"
#include "scout/menu/dialog/GachaVer5PlayDialog.h"
#include "tests/scout/menu/ScoutUnitTestSupport.h"
#include "tests/ui/UITestSupport.h"

namespace {

using FreeType = GameLib::ScoutPlayData::FreeType;

// Drives the dialog through its prefab: the fixture registers the components, fills the item
// master, instantiates the prefab and calls Init once, and a test then opens the dialog with a
// play built by Play(). What the dialog shows depends on the counts in world.holdings and on the
// clock of TimeManager, so a test sets those before Open(). A confirmed draw comes back through
// the callback given to Open(), which only counts it in plays. Children are looked up by their
// path below window_dialog.
class ScoutPlayDialog : public uitest::UITest {
 protected:
  ScoutPlayDialog() {
    RegisterScoutMenuComponents();
    Mgr();
    // The outer keys are row keys, not item ids: item 20002 sits under "3". The names given here
    // come back in the title and in the shortage text.
    const ReadStatus status =
        ItemManager::SetItemData(Dict{{"1", Value(scouttest::ItemRow(1, "Hearts"))},
                                      {"2", Value(scouttest::ItemRow(2, "Paid Hearts"))},
                                      {"3", Value(scouttest::ItemRow(20002, "Tickets"))}});
    EXPECT_TRUE(status) << status.error();
    obj = engine::Instantiate("Prefabs/GachaVer5/ScoutPlayDialog", nullptr);
    // A constructor cannot use the ASSERT macros, which return from a void function, so a failure
    // is only recorded here.
    EXPECT_NE(obj, nullptr);
    dialog = obj->GetComponent<GachaVer5PlayDialog>();
    dialog->Init();
  }
  // The master tables are one shared instance, so they are cleared to keep these rows from
  // reaching the next test.
  ~ScoutPlayDialog() override { GameLib::MasterTables::Instance().Clear(); }

  // Item and cost go both into the set's master row and into the play, so the two agree. The play
  // shares ownership of the set, which therefore lives as long as the play does.
  std::shared_ptr<GameLib::ScoutPlayData> Play(int32_t item, int32_t cost,
                                               FreeType free = FreeType::None) {
    auto set = std::make_shared<GachaVer5Data_Normal>();
    set->SetScoutDataM(scouttest::ScoutRow(101, 10, item, cost));
    return std::make_shared<GameLib::ScoutPlayData>(GameLib::ScoutPlayData{
        ._freeType = free, ._useItemId = item, ._useItemNum = cost, ._gachaData = set});
  }
  void Open(std::shared_ptr<GameLib::ScoutPlayData> play) {
    dialog->Open(std::move(play), [this](std::shared_ptr<GameLib::ScoutPlayData>) { ++plays; });
  }
  std::string Text(const std::string& path) const {
    return obj->Find("window_dialog/" + path)->GetComponent<TextUnit>()->_text;
  }
  bool Shown(const std::string& path) const {
    return obj->Find("window_dialog/" + path)->activeSelf();
  }
  // Runs the button's action directly, with no touch input or frame step in between.
  void Press(const std::string& path) const {
    obj->Find("window_dialog/" + path)->GetComponent<ButtonAction2>()->Action();
  }

  scouttest::ScoutWorld world;
  engine::SceneObject* obj = nullptr;
  GachaVer5PlayDialog* dialog = nullptr;
  int plays = 0;
};

TEST_F(ScoutPlayDialog, CostHeldAndShortage) {
  struct Case {
    int32_t item, held;
    bool play, shop, compensation;
    const char* held_text;
    const char* after_text;
  } const cases[] = {
      {1, 3000, true, false, false, "3,000", "500"},
      {1, 2000, false, true, false, "2,000", "-500"},
      {20002, 2000, false, false, false, "2,000", "-500"},
      {2, 3000, true, false, true, "3,000", "500"},
  };
  for (const Case& c : cases) {
    // The whole map is replaced, so the item of this case is the only one held.
    world.holdings->held = {{std::to_string(c.item), c.held}};
    Open(Play(c.item, 2500));
    const std::string what = std::to_string(c.item) + " " + std::to_string(c.held);
    EXPECT_TRUE(obj->activeSelf()) << what;
    EXPECT_TRUE(Shown("useItem_confirm")) << what;
    EXPECT_FALSE(Shown("scoutPass_confirm")) << what;
    EXPECT_EQ(Text("useItem_confirm/item_confirm/_dytext_item_num"), c.held_text) << what;
    // The cost is 2500 in each case: 3000 held leaves "500", and 2000 held gives "-500", a
    // shortage shown as a negative number and not cut to zero.
    EXPECT_EQ(Text("useItem_confirm/item_confirm/_dytext_used_item_num"), c.after_text) << what;
    EXPECT_EQ(Shown("useItem_confirm/btn_scout"), c.play) << what;
    EXPECT_FALSE(Shown("useItem_confirm/btn_scout_lune")) << what;
    // Items 1 and 20002 fall short by the same 500, but only item 1 offers the shop; the other
    // shows the message alone.
    EXPECT_EQ(Shown("useItem_confirm/novaHeart_not_enough/btn_buy_novaHeart"), c.shop) << what;
    EXPECT_EQ(Shown("useItem_confirm/novaHeart_not_enough/_dytext_enough_item"), !c.play) << what;
    EXPECT_EQ(Shown("useItem_confirm/item_confirm/text_compensation"), c.compensation) << what;
    if (!c.play) {
      // Only items 1 and 20002 fall short in the table, so two names are enough here.
      const std::string name = c.item == 1 ? "Hearts" : "Tickets";
      EXPECT_EQ(Text("useItem_confirm/novaHeart_not_enough/_dytext_enough_item"),
                "Not enough " + name + ".");
    }
    // Closing after each case makes the next Open() start from a hidden dialog.
    dialog->Close();
    EXPECT_FALSE(obj->activeSelf());
  }
}

TEST_F(ScoutPlayDialog, HeadTexts) {
  world.holdings->held = {{"1", 5000}};
  Open(Play(1, 2500));
  EXPECT_EQ(Text("useItem_confirm/title/_dytext_title"), "Use 2,500 Hearts to Scout!");
  auto discounted = Play(1, 150);
  discounted->_isDiscount = true;
  // The dialog is still open from the play before, so Open() has to replace the title of a dialog
  // already showing. The note follows the sentence with no space or line break.
  Open(discounted);
  EXPECT_EQ(Text("useItem_confirm/title/_dytext_title"),
            "Use 150 Hearts to Scout!*Resets every morning at 5AM.");

  Open(Play(1, 2500, FreeType::Campaign));
  EXPECT_TRUE(Shown("scoutPass_confirm"));
  EXPECT_FALSE(Shown("useItem_confirm"));
  EXPECT_EQ(Text("scoutPass_confirm/Image_title/Text_title"), "Use 30 Scout Passes to Scout!")
      << "no campaign row";
  auto campaign = std::make_shared<ScoutCampaignDataM>();
  // The full-width at sign in the row's text becomes a line break in the title.
  campaign->_dialogTitleText = "Free scout＠today only";
  dialog->SetScoutCampaignDataM(campaign);
  Open(Play(1, 2500, FreeType::Campaign));
  EXPECT_EQ(Text("scoutPass_confirm/Image_title/Text_title"), "Free scout\ntoday only");
  // The campaign row is still set, which shows that the free type picks the title and not the mere
  // presence of a row.
  Open(Play(1, 2500, FreeType::ScoutPass));
  EXPECT_EQ(Text("scoutPass_confirm/Image_title/Text_title"), "Use 30 Scout Passes to Scout!");
}

TEST_F(ScoutPlayDialog, OnePlayPerPressAndTheBackKeyCloses) {
  world.holdings->held = {{"1", 5000}};
  Open(Play(1, 2500));
  Press("useItem_confirm/btn_scout");
  // The second press comes without a new Open() and must not reach the callback, or one
  // confirmation would draw twice. Opening again allows one more press, so the count ends at 2.
  Press("useItem_confirm/btn_scout");
  EXPECT_EQ(plays, 1);
  Open(Play(1, 2500, FreeType::ScoutPass));
  Press("scoutPass_confirm/btn_scout");
  Press("scoutPass_confirm/btn_scout");
  EXPECT_EQ(plays, 2);
  // A play does not close the dialog; here the back key does.
  EXPECT_TRUE(obj->activeSelf());
  BackKey().OnPressBackButton();
  EXPECT_FALSE(obj->activeSelf());
  // Once closed, the dialog must no longer be among the back key's targets.
  EXPECT_FALSE(BackKey().CheckAddTarget(*dialog));
}

TEST_F(ScoutPlayDialog, TimeIsUpAfterTheEnd) {
  world.holdings->held = {{"1", 5000}};
  // One second before the period's last second, so Open() still finds the scout in period.
  TimeManager::SetBaseTime("2024-05-31 23:59:58");
  Open(Play(1, 2500));
  EXPECT_TRUE(Shown("useItem_confirm"));
  EXPECT_FALSE(Shown("timeout_confirm"));
  // Frames pass until the clock leaves the last second of the period.
  int frames = 0;
  // The limit of 1000 frames turns a switch that never comes into a failed check instead of an
  // endless loop.
  for (; frames < 1000 && !Shown("timeout_confirm"); ++frames) {
    h.Step(1);
  }
  EXPECT_GT(frames, 1) << "in period for the last second";
  EXPECT_TRUE(Shown("timeout_confirm"));
  EXPECT_FALSE(Shown("useItem_confirm"));
  EXPECT_EQ(Text("timeout_confirm/text"), "Time is up.");
  // Strictly later: the end time 23:59:59 itself still belongs to the period.
  EXPECT_GT(TimeManager::GetNowDateTime(), TimeManager::String2DateTime("2024-05-31 23:59:59"));
  EXPECT_TRUE(obj->activeSelf()) << "stays open until closed";

  // Ten hours past the end, so the timeout page must come with Open() itself and no frame step. A
  // free play by scout pass is bound to the period as well.
  TimeManager::SetBaseTime("2024-06-01 10:00:00");
  Open(Play(1, 2500, FreeType::ScoutPass));
  EXPECT_TRUE(Shown("timeout_confirm")) << "out of period at the opening";
  EXPECT_FALSE(Shown("scoutPass_confirm"));
}

}  // namespace
