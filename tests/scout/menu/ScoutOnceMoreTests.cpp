// The draw-again offer: what each scout kind offers (names, sub items, the discount rule, the
// fountain's buttons and the free type of a single draw) and the dialog that shows it (the
// count left by the draw, the fountain's wording, the stock counter and the back key).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/sprite/DelaySprite.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/components/UIImage.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "scout/menu/ScoutMenuComponents.h"
#include "scout/menu/counter/CanvasUserNovaHeartDialog.h"
#include "scout/menu/data/masters/ScoutCampaignDataM.h"
#include "scout/menu/dialog/GachaVer5PlayDialog.h"
#include "scout/menu/oncemore/ScoutOnceMore.h"
#include "scout/menu/oncemore/ScoutOnceMoreData.h"
#include "tests/scout/menu/ScoutTestSupport.h"
#include "tests/scout/menu/ScoutUnitTestSupport.h"
#include "tests/ui/UITestSupport.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction2.h"
#include "ui/scene/FadeManager.h"

namespace {

using FreeType = GameLib::ScoutPlayData::FreeType;
using scouttest::BoxLeft;
using scouttest::BoxRow;
using scouttest::ScoutRow;

// Gives a set with a single row at 250 and a ten-draw row at 2500. Only the single row gets the
// test's name, so an offer's name in these tests comes from that row.
std::shared_ptr<GachaVer5Data_Normal> Normal(int32_t set_id, int32_t item, const char* name) {
  auto set = std::make_shared<GachaVer5Data_Normal>();
  auto single = ScoutRow(set_id, 1, item, 250);
  single->_name = name;
  set->SetScoutDataM(single);
  set->SetScoutDataM(ScoutRow(set_id, 10, item, 2500));
  return set;
}

// Builds a set of any box kind with `left` draws remaining. The help address and the token are
// there for the fountain's detail link, which is put together from both.
template <class Set>
std::shared_ptr<Set> Box(int32_t set_id, int32_t item, int32_t price, int32_t left) {
  auto set = std::make_shared<Set>();
  auto row = BoxRow(set_id, item, price);
  row->_name = "Spring Box";
  row->_help_url = "web/html/box_help.php";
  set->SetBoxDataM(row);
  set->SetResponseData(BoxLeft(left));
  set->SetToken("tk");
  return set;
}

// Presses an offer's button without a dialog and returns the play it would start, or null if the
// action started none. The callback refers to a local of this call, so each further press has to
// go through Tap, which puts a new callback in its place.
std::shared_ptr<GameLib::ScoutPlayData> Tap(ScoutOnceMoreData& data,
                                            const std::shared_ptr<GachaVer5BtnData>& btn) {
  std::shared_ptr<GameLib::ScoutPlayData> played;
  data.SetPlayGacha([&played](std::shared_ptr<GameLib::ScoutPlayData> p) { played = p; });
  // ASSERT can't be used in a function that returns a value, so a missing button is reported here
  // and then skipped.
  EXPECT_NE(btn, nullptr);
  if (btn) btn->GetBtnAction()();
  return played;
}

class ScoutOnceMoreDataTest : public uitest::UITest {
 protected:
  scouttest::ScoutWorld world;
};

// The mark is cut out as a whole and the space before it stays. Taking only "x1" out of "Star
// Scout x10" would leave "Star Scout 0".
TEST_F(ScoutOnceMoreDataTest, TheQuestionNamesTheScoutWithoutItsDrawMarks) {
  const struct {
    const char* master;
    const char* shown;
  } cases[] = {{"Star Scout x10", "Star Scout "},
               {"Star Scout x1", "Star Scout "},
               {"Star Scout", "Star Scout"}};
  for (const auto& c : cases) {
    const auto data = ScoutOnceMoreDataFactory::CreateScoutOnceMoreData(Normal(101, 1, c.master));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetName(), c.shown) << c.master;
  }
}

// The kinds with an offer are Normal, Kickoff, LumenTown, GoldBox and Lune. Other kinds, and a
// null set, give null instead of an empty offer, so callers have to check the result.
TEST_F(ScoutOnceMoreDataTest, OnlyTheFiveKindsGetAnOffer) {
  EXPECT_EQ(
      ScoutOnceMoreDataFactory::CreateScoutOnceMoreData(std::make_shared<GachaVer5Data_Sora>()),
      nullptr);
  EXPECT_EQ(
      ScoutOnceMoreDataFactory::CreateScoutOnceMoreData(std::make_shared<GachaVer5Data_Aokawa>()),
      nullptr);
  EXPECT_EQ(ScoutOnceMoreDataFactory::CreateScoutOnceMoreData(nullptr), nullptr);
  auto kickoff = std::make_shared<GachaVer5Data_Kickoff>();
  // This set has no single row, so its name has to come from the ten-draw row.
  auto multi = ScoutRow(11001, 10, 2, 3000);
  multi->_name = "Kickoff x10";
  kickoff->SetScoutDataM(multi);
  const auto data = ScoutOnceMoreDataFactory::CreateScoutOnceMoreData(kickoff);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetName(), "Kickoff ");
  EXPECT_EQ(data->Unit().GetSubItemId(), -1);
  EXPECT_TRUE(data->Unit().IsCompensation()) << "multi price in paid hearts";
  EXPECT_EQ(data->Unit().GetGachaBtnData_Multi()->GetTryNum(), 10);
}

// A scout priced in item 1 shows its second item when that is a different one, as with 20003, and
// otherwise falls back to 20002. A scout priced in another item, such as 2 or 13, shows that item
// itself.
TEST_F(ScoutOnceMoreDataTest, SubItemOfANormalScout) {
  const struct {
    int32_t item, item2, sub;
  } cases[] = {{1, -1, 20002}, {1, 1, 20002}, {1, 20003, 20003}, {2, -1, 2}, {13, -1, 13}};
  for (const auto& c : cases) {
    auto set = Normal(101, c.item, "S");
    // Works on a copy of the row and hands it back to the set, where it takes the place of the
    // single row.
    auto row = std::make_shared<Gacha::ScoutDataM>(*set->GetScoutDataM_Single());
    row->_need_item2_id = c.item2;
    set->SetScoutDataM(row);
    const auto data = ScoutOnceMoreDataFactory::CreateScoutOnceMoreData(set);
    EXPECT_EQ(data->Unit().GetSubItemId(), c.sub) << c.item << " " << c.item2;
  }
}

// A campaign row wins over the pass, and the pass wins over a paid draw. The offer isn't created
// again between the taps, so each tap has to go by the state at that moment.
TEST_F(ScoutOnceMoreDataTest, SingleDrawFreeTypeFollowsTheCampaignRowThenThePass) {
  for (const bool town : {false, true}) {
    // Both branches of the conditional need one common type, so the box set is converted to the
    // base pointer explicitly.
    std::shared_ptr<GachaVer5Data> set =
        town ? std::shared_ptr<GachaVer5Data>(Box<GachaVer5Data_LumenTown>(3001, 1, 300, 20))
             : Normal(101, 1, "S");
    const auto data = ScoutOnceMoreDataFactory::CreateScoutOnceMoreData(set);
    ASSERT_NE(data, nullptr);
    const auto& single = data->Unit().GetGachaBtnData_Single();
    EXPECT_EQ(Tap(*data, single)->_freeType, FreeType::None);
    scouttest::ScoutWorld::SetPass(true, "2024-05-20 00:00:00");
    EXPECT_EQ(Tap(*data, single)->_freeType, FreeType::ScoutPass);
    data->SetScoutCampaignDataM(std::make_shared<ScoutCampaignDataM>());
    EXPECT_TRUE(data->Unit().CanScoutCampaign());
    EXPECT_EQ(Tap(*data, single)->_freeType, FreeType::Campaign);
    // Takes the campaign and the pass away again. The pass is set through a static call and would
    // otherwise still count in the second round, where the first tap expects None.
    data->SetScoutCampaignDataM(nullptr);
    scouttest::ScoutWorld::SetPass(false, "2024-05-20 00:00:00");
  }
}

// A discount row alone isn't enough: the box row must also name a second item and its amount
// before the discount button exists.
TEST_F(ScoutOnceMoreDataTest, ABoxDiscountNeedsASecondPrice) {
  auto set = Box<GachaVer5Data_LumenTown>(3001, 1, 300, 20);
  set->SetGachaDiscountDataM(std::make_shared<GachaDiscountDataM>());
  auto data = ScoutOnceMoreDataFactory::CreateScoutOnceMoreData(set);
  EXPECT_EQ(data->Unit().GetGachaBtnData_SingleDiscount(), nullptr) << "no second price";
  auto row = std::make_shared<Gacha::BoxDataM>(*set->GetBoxDataM());
  row->_need_item2_id = 20002;
  row->_need_num2 = 1;
  set->SetBoxDataM(row);
  // The offer is created anew because the box row changed after the first one was built.
  data = ScoutOnceMoreDataFactory::CreateScoutOnceMoreData(set);
  ASSERT_NE(data->Unit().GetGachaBtnData_SingleDiscount(), nullptr);
  EXPECT_TRUE(Tap(*data, data->Unit().GetGachaBtnData_SingleDiscount())->_isDiscount);
  EXPECT_EQ(data->GetName(), "Spring Box");
}

// With 50 held and a price of 10, five draws are affordable, and the multi button offers the
// smaller of that and what is left: 3 left gives 3, 20 left gives 5. With 1 left only the single
// button remains, since a multi draw of one would repeat it. With 0 left there is no button and
// the set is sold out.
TEST_F(ScoutOnceMoreDataTest, FountainOffersWhatIsLeftAndAffordable) {
  world.holdings->held = {{"30", 50}};
  const struct {
    int32_t left;
    bool single;
    int32_t multi_tries;
  } cases[] = {{3, true, 3}, {1, true, 0}, {20, true, 5}, {0, false, 0}};
  for (const auto& c : cases) {
    const auto data = ScoutOnceMoreDataFactory::CreateScoutOnceMoreData(
        Box<GachaVer5Data_Lune>(5001, 30, 10, c.left));
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->IsLune());
    EXPECT_EQ(data->Unit().GetGachaBtnData_Single(), nullptr);
    EXPECT_EQ(data->Unit().GetGachaBtnData_Multi(), nullptr);
    EXPECT_EQ(data->GetGachaBtnData_Lune_Single() != nullptr, c.single) << c.left;
    const auto& multi = data->GetGachaBtnData_Lune_Multi();
    // A multi_tries of 0 in the table stands for no multi button at all.
    EXPECT_EQ(multi ? multi->GetTryNum() : 0, c.multi_tries) << c.left;
    EXPECT_EQ(data->Unit().IsSoldOut(), c.left < 1);
    if (!multi) continue;
    const auto play = Tap(*data, multi);
    EXPECT_EQ(play->_tryNum, c.multi_tries);
    EXPECT_EQ(play->_scoutNum, c.multi_tries);
    EXPECT_EQ(play->_num, 1) << "the box row's count";
    // The price follows the number of tries, so five tries cost 5 * 10 = 50, all that is held.
    EXPECT_EQ(play->_useItemNum, c.multi_tries * 10);
    EXPECT_EQ(play->_scout_id, 5001);
  }
  const auto data =
      ScoutOnceMoreDataFactory::CreateScoutOnceMoreData(Box<GachaVer5Data_Lune>(5001, 30, 10, 3));
  // The row's help address is followed by the set id and the token that Box put in.
  EXPECT_EQ(data->GetLuneDetailUrl(), "web/html/box_help.php?set_id=5001&u_id=-1&butk=tk");
  EXPECT_EQ(data->Unit().GetSubItemId(), 30);
  EXPECT_FALSE(data->Unit().IsUseFreeScout());
}

// Shows the real dialog in a small world. A test calls Offer first, since the other helpers reach
// everything through `dialog`, which is null until then.
class ScoutOnceMoreDialog : public uitest::UITest {
 protected:
  // The components are registered and the managers made before a dialog exists, because Offer
  // builds on them.
  ScoutOnceMoreDialog() {
    RegisterScoutMenuComponents();
    Mgr();
    FadeManager::GetInstance();
  }
  // The dialog for the set after a draw that left `left`, set up and opened.
  void Offer(std::shared_ptr<GachaVer5Data> set, int32_t left) {
    auto result = std::make_shared<GameLib::ScoutResultData>();
    result->_remainNum = left;
    ScoutOnceMore::OfferOnceMore(std::move(set), result);
    dialog = engine::FindObjectOfType<ScoutOnceMore>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(h.StepUntil([this] { return dialog->IsOpen(); }));
  }
  // Paths start below the "dialog" object, and an empty path stands for that object itself. Shown,
  // Text and Press use the result unchecked, so a wrong path crashes the test instead of failing a
  // check.
  engine::SceneObject* Obj(const std::string& path) const {
    return dialog->gameObject()->Find("dialog/" + path);
  }
  bool Shown(const std::string& path) const { return Obj(path)->activeSelf(); }
  std::string Text(const std::string& path) const {
    return Obj(path)->GetComponent<TextUnit>()->_text;
  }
  void Press(const std::string& path) const { Obj(path)->GetComponent<ButtonAction2>()->Action(); }

  scouttest::ScoutWorld world;
  ScoutOnceMore* dialog = nullptr;
};

TEST_F(ScoutOnceMoreDialog, ABoxEmptiedByTheDrawShowsSoldOut) {
  // The set still says 5 while the draw's result says 0. The dialog has to write the new count
  // into the set before it picks its buttons, or it would offer draws from an empty box.
  auto set = Box<GachaVer5Data_GoldBox>(4001, 4, 100, 5);
  Offer(set, 0);
  EXPECT_EQ(set->GetRemainNum(), 0) << "the count the draw left";
  EXPECT_TRUE(Shown("scout_button/soldout"));
  EXPECT_FALSE(Shown("scout_button/btn_1scout"));
  EXPECT_FALSE(Shown("scout_button/btn_10scout"));
  EXPECT_FALSE(Shown("scout_button/soldout_lune"));
  EXPECT_TRUE(Shown("kasumi"));
  EXPECT_FALSE(Shown("lune"));
  EXPECT_EQ(Text("baloon/_dytext"),
            "Do you want to Pull\n<color=#ff0055>Spring Box</color> again?");
}

TEST_F(ScoutOnceMoreDialog, TheButtonPicturesDrawOverTheWindow) {
  Offer(Box<GachaVer5Data_GoldBox>(4001, 4, 100, 5), 3);
  // Without any pictures the list below would be empty too, so this makes sure there is something
  // to compare.
  ASSERT_FALSE(Obj("")->GetComponentsInChildren<engine::UIImage>(false).empty());
  EXPECT_EQ(
      scouttest::PicturesNotOver(Obj(""), *Obj("window")->GetComponent<engine::SpriteRenderer>()),
      std::vector<std::string>{});
}

TEST_F(ScoutOnceMoreDialog, EachHostIsAPictureOfTheSheetTheDialogLoads) {
  Offer(Box<GachaVer5Data_GoldBox>(4001, 4, 100, 5), 3);
  for (const auto& [host, sheet] :
       {std::pair{"kasumi", "common/kasumi.png"}, std::pair{"lune", "common/hotaru.png"}}) {
    SCOPED_TRACE(host);
    EXPECT_TRUE(Obj(host)->GetComponentsInChildren<engine::TextLabel>(true).empty());
    // Inactive objects are included because only one of the two hosts is shown for a given set.
    const auto pictures = Obj(host)->GetComponentsInChildren<DelaySprite>(true);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0]->_imgFileName, sheet);
    EXPECT_NE(pictures[0]->gameObject()->GetComponent<engine::SpriteRenderer>(), nullptr);
  }
}

TEST_F(ScoutOnceMoreDialog, TheFountainWishesAndLinksToItsScene) {
  // 50 held at 10 each with 3 left allows a multi draw of three, so both fountain buttons have to
  // appear.
  world.holdings->held = {{"30", 50}};
  Offer(Box<GachaVer5Data_Lune>(5001, 30, 10, 3), 3);
  EXPECT_EQ(Text("baloon/_dytext"),
            "Do you want to Wish\n<color=#ff0055>Spring Box</color> again?");
  EXPECT_TRUE(Shown("lune"));
  EXPECT_FALSE(Shown("kasumi"));
  EXPECT_TRUE(Shown("scout_about_lune"));
  EXPECT_FALSE(Shown("scout_about"));
  EXPECT_TRUE(Shown("scout_button/btn_1scout_lune"));
  EXPECT_TRUE(Shown("scout_button/btn_10scout_lune"));
  EXPECT_FALSE(Shown("scout_button/btn_1scout"));
  Press("scout_about_lune/btn_lunetop");
  // Only the scene the press asked for is read; no frame is stepped, so the load itself isn't run.
  EXPECT_EQ(FadeManager::GetInstance()->getSceneNext(), "scout");
}

TEST_F(ScoutOnceMoreDialog, StockCounterShowsThePriceItem) {
  const struct {
    int32_t item;
    const char* shown;
  } cases[] = {{4, "1,234,567"}, {20003, "99+"}};
  // Item 4 is counted from the gold set here, while 20003 comes from the holdings. Gold is written
  // out in full with separators, and 150 of the other item is cut to "99+".
  scouttest::ScoutWorld::SetGold(1234567);
  world.holdings->held = {{"20003", 150}};
  for (const auto& c : cases) {
    Offer(Box<GachaVer5Data_LumenTown>(3001, c.item, 100, 5), 4);
    EXPECT_TRUE(Shown("other_Required_number"));
    EXPECT_EQ(Text("other_Required_number/_dytext_num"), c.shown) << c.item;
    // An existing dialog would be used again or found by the next Offer's lookup, so it has to be
    // gone at once, not at the end of a frame.
    engine::DestroyImmediate(dialog->gameObject());
  }
}

// The back key goes to the entry registered last. While the dialog is open it takes the key and
// the scene's counter stays at 0; once closed, by key or by button, its entry must be gone so that
// the scene gets the next press.
TEST_F(ScoutOnceMoreDialog, CloseLeavesTheBackKeyToTheSceneAndReopeningRegistersAgain) {
  int scene_presses = 0;
  const auto scene = BackButtonInterfaceClass::Create({this, "scene", [&] { ++scene_presses; }});
  Offer(Normal(101, 1, "Star Scout x10"), -1);
  BackKey().OnPressBackButton();
  EXPECT_FALSE(dialog->IsOpen());
  EXPECT_EQ(scene_presses, 0);
  // With no set and no result the dialog that is already there opens again with what it had.
  ScoutOnceMore::OfferOnceMore(nullptr, nullptr);
  EXPECT_TRUE(dialog->IsOpen()) << "the scene's dialog opens again";
  Press("ButtonClose");
  EXPECT_FALSE(dialog->IsOpen());
  BackKey().OnPressBackButton();
  EXPECT_EQ(scene_presses, 1) << "the dialog's entry left with it";
}

TEST_F(ScoutOnceMoreDialog, TheHeartCountsOpenTheBreakdownWhichClosesOffTheBackKey) {
  // Item 2 is the count in the compensation row and item 3 the one in the free row; the two
  // different numbers would show a mix-up.
  world.holdings->held = {{"2", 1234}, {"3", 56789}};
  Offer(Normal(101, 1, "Star Scout x10"), -1);
  CanvasUserNovaHeartDialog* hearts = dialog->NovaHeartDialog();
  ASSERT_NE(hearts, nullptr);
  EXPECT_FALSE(hearts->gameObject()->activeSelf()) << "set up hidden";
  // The row name is part of the object's path and has to match it exactly, including the space in
  // "heart_ Compensation".
  const auto count = [&](const char* row) {
    return hearts->gameObject()
        ->Find(std::string("window_dialog/novaHeart_confirm/") + row + "/_dytext_heart")
        ->GetComponent<TextUnit>()
        ->_text;
  };
  Press("novaHeart");
  ASSERT_TRUE(hearts->gameObject()->activeSelf());
  EXPECT_EQ(count("heart_ Compensation"), "1,234");
  EXPECT_EQ(count("heart_free"), "56,789");
  hearts->gameObject()->Find("window_dialog/btn_close")->GetComponent<ButtonAction2>()->Action();
  EXPECT_FALSE(hearts->gameObject()->activeSelf());
  EXPECT_TRUE(dialog->IsOpen());
  // The breakdown was closed with its own button, so it must have given up the back key; otherwise
  // this press would go to a hidden window and leave the dialog open.
  BackKey().OnPressBackButton();
  EXPECT_FALSE(dialog->IsOpen()) << "the back key went to the scout again dialog, not the hearts";
  // Press runs the action directly, so it works although the dialog itself has just been closed.
  // The breakdown is then the one that answers the back key.
  Press("novaHeart");
  BackKey().OnPressBackButton();
  EXPECT_FALSE(hearts->gameObject()->activeSelf()) << "the back key closes the breakdown too";
}

TEST_F(ScoutOnceMoreDialog, ADrawGoesThroughTheConfirmationToTheDrawScene) {
  world.holdings->held = {{"1", 5000}};
  auto set = Box<GachaVer5Data_LumenTown>(3001, 1, 300, 5);
  Offer(set, 4);
  Press("scout_button/btn_1scout");
  GachaVer5PlayDialog* confirm = dialog->GetPlayDialog();
  ASSERT_TRUE(confirm && confirm->IsOpen());
  engine::SceneObject* play =
      confirm->gameObject()->Find("window_dialog/useItem_confirm/btn_scout");
  ASSERT_NE(play, nullptr);
  play->GetComponent<ButtonAction2>()->Action();
  // Each set kind has its own draw scene, so the name depends on this being a LumenTown box.
  EXPECT_EQ(FadeManager::GetInstance()->getSceneNext(), "scout_lumenTown");
  // The play is left in the game manager, where the draw scene picks it up after the load.
  const auto stored = Mgr()->ScoutPlayData;
  ASSERT_NE(stored, nullptr);
  // Compares pointers: the play has to carry the very set that was offered, not a copy of it.
  EXPECT_EQ(stored->_gachaData, set);
  EXPECT_EQ(stored->_useItemNum, 300);
}

}  // namespace
