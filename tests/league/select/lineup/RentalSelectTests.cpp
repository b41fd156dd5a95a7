// The rental select window on the scene's layout: the division confirm window leads to it,
// the offer is asked once per division and game count, its rows mark friends and computer
// owners, the detail window closes before the window on the back key, and a choice puts the
// player into every league deck, replacing an earlier one.

#include <memory>
#include <string>
#include <vector>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/deck/Deck2.h"
#include "data/league/records/League2DeckData.h"
#include "data/user/UserData.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/Drawable.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/TapPoint.h"
#include "engine/scene/SceneObject.h"
#include "league/select/lineup/League2RentalOne.h"
#include "league/select/lineup/SubWnd_RentalSelect.h"
#include "tests/data/chara/CharaMasterRows.h"
#include "tests/league/select/windows/LeagueWindowsFixture.h"
#include "tests/support/pictures/HeldPictures.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/control/ButtonAction.h"

namespace selecttest {
namespace {

using League2Select::SubWnd_RentalSelect;

// Plays the rental window against a canned server answer and reads the result from the scene
// objects, the decks and the calls the server recorded. SetUp loads the league, registers the
// answer and holds the pictures; ToRental then walks through the division confirm window, so that
// the rental window makes its own request. Rows keep the order of the answer: row 0 is the friend,
// row 1 the user without a division row, row 2 the computer owner. The tests address rows by these
// indices, so a change to the order in Offer reaches nearly all of them.
constexpr const char* kRentalPath = "/web/league2/get_rental_data.php";

// The tabs are written as a backslash and a t because this text goes inside a JSON string, where a
// raw tab character is not allowed. The JSON parser turns them into the tabs that the card record
// needs.
std::string CardText(int32_t user_id, int32_t man_id, int32_t chara_id) {
  return std::to_string(user_id) + "," + std::to_string(man_id) + "," + std::to_string(chara_id) +
         ",0,7,30,5000,0,0,50,640,470,380,330,1000,800,800,800,800,"
         "0\\t0\\t10\\t0\\t0\\t1\\t0\\t-1\\t-1,,1,15,0,0,0,0,0,0,0,0,0,0";
}

// A friend (2001, deepest division 1:2), another user whose division row is missing (2002)
// and a computer owner (9001).
std::string Offer() {
  // Each owner covers one way of showing a row. Only 2001 is in the friend list, 2002 has level -1
  // and a division text 1:9 that leads to no row, and 9001 has type 1, which marks a computer. The
  // division text 1:1 given for 9001 resembles a usable one, so the test can show that the owner
  // type decides and not the text.
  return std::string(R"({"res_code":0,"friend_user_id_ary":{"0":"2001"},)") +
         R"("rental_user_data_ary":{)" +
         R"("0":{"owner_user_id":2001,"owner_type":0,"owner_lv":24,"owner_name":"Mika","owner_team_name":"Gulls","captain_chara_id":3001},)" +
         R"("1":{"owner_user_id":2002,"owner_type":0,"owner_lv":-1,"owner_name":"Jonas","captain_chara_id":3001},)" +
         R"("2":{"owner_user_id":9001,"owner_type":1,"owner_lv":10,"owner_name":"Academy","captain_chara_id":3001}},)" +
         R"("rental_user_id_deepest_division_id_map":{"2001":"1:2","2002":"1:9","9001":"1:1"},)" +
         R"("rental_chara_data_ary":{"0":{"n":")" + CardText(2001, 601, 3001) + R"("},)" +
         R"("1":{"n":")" + CardText(2002, 701, 3002) + R"("},)" + R"("2":{"n":")" +
         CardText(9001, 801, 3003) + R"("}}})";
}

class RentalSelectTest : public LeagueWindowsTest {
 protected:
  void SetUp() override {
    LeagueWindowsTest::SetUp();
    // A fatal assertion inside a helper only leaves that helper; this wrapper makes SetUp stop as
    // well.
    ASSERT_NO_FATAL_FAILURE(LoadSampleLeague({1, 2}));
    server.Answer(kRentalPath, Offer());
    HoldPictures();
  }
  // The offered heroines' icons and standing pictures, held as loaded under a key of the test.
  static void HoldPictures() {
    // The three ids are those of the cards in Offer. A card with another character id needs its
    // pictures held here too.
    const auto sprite = testsupport::PlainSprite("chara");
    testsupport::HoldCharaIcons({3001, 3002, 3003}, sprite, "RentalSelectTests");
    testsupport::HoldCharaStanding({3001, 3002, 3003}, sprite, "RentalSelectTests");
  }

  // Two decks of one own starter each, every other slot free.
  void GiveDecks() {
    for (int32_t id : {1, 2}) {
      Deck2::DeckData deck;
      deck._deck_id = id;
      std::vector<int32_t> members(11, -1);
      // Deck 1 starts with man id 11 and deck 2 with 12, while -1 marks a free slot. The first
      // free slot is therefore index 1 in both decks, which is where the rented player is
      // expected.
      members[0] = 10 + id;
      deck._member_list = members;
      deck._bench_list = std::vector<int32_t>(5, -1);
      Mgr()->SetDeckData(id, deck);
    }
  }
  SubWnd_RentalSelect& RentalWnd() { return *manager->GetSubWndClass<SubWnd_RentalSelect>(); }
  // Opens the division confirm window of league 1's division 2 and confirms it.
  std::shared_ptr<League2DivisionDataM> ToRental(int played) {
    // The waits keep the order: the confirm window must have settled before its OK is given, and
    // the rental window before a test looks at its rows. They are EXPECT checks because ASSERT
    // cannot be used in a function that returns a value.
    Open({});
    const auto division = AddDivision(AddLeague(1), 2, played, true);
    LeagueWnd().SetSelectDivision(division);
    EXPECT_TRUE(Settled(&ConfirmWnd()));
    ConfirmWnd().SetSelectOK();
    EXPECT_TRUE(Settled(&RentalWnd()));
    return division;
  }
  engine::SceneObject* Row(int index) {
    // The index is not checked, so the list must already hold that many rows.
    return RentalWnd().gameObject()->Find("RentalList/Rental/List/List")->children()[index];
  }
  static std::string Text(engine::SceneObject* base, const char* path) {
    engine::SceneObject* obj = base->Find(path);
    auto* text = obj ? obj->GetComponent<TextUnit>() : nullptr;
    return text ? text->_text : "<none>";
  }
  static bool Shown(engine::SceneObject* base, const char* path) {
    // The whole chain of parents counts: an active object under an inactive parent is not shown,
    // and neither is one that does not exist.
    engine::SceneObject* obj = base->Find(path);
    return obj && obj->activeInHierarchy();
  }
  static void Tap(engine::SceneObject* base, const char* path) {
    // Runs the button's action directly, without asking whether something covers the button. That
    // is why the dimmer test below uses TapPointOf for its question. The ASSERT ends only this
    // helper, not the test that called it.
    engine::SceneObject* obj = base->Find(path);
    ASSERT_NE(obj, nullptr) << path;
    obj->GetComponent<ButtonAction>()->Action();
  }
};

// Three visits to the window make two requests: the first asks, the second finds the same game
// count and uses the cached answer, and the third comes after a played game and asks again.
TEST_F(RentalSelectTest, RowsShowTheOwnersAndTheOfferIsAskedOncePerGameCount) {
  ToRental(1);
  auto calls = server.Calls(kRentalPath);
  // Has to be fatal, since the next lines index the first call.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Field("league_id"), "1");
  EXPECT_EQ(calls[0].Field("division_id"), "2");
  // The count sent is the number of played games handed to ToRental.
  EXPECT_EQ(calls[0].Field("division_cnt"), "1");
  ASSERT_EQ(RentalWnd().gameObject()->Find("RentalList/Rental/List/List")->children().size(), 3u);
  EXPECT_EQ(RentalWnd().FooterMessage(), "Rent a player from a friend!");

  struct Case {
    int row;
    bool is_friend, is_npc;
    const char* league;
    const char* owner_lv;
  };
  for (const Case& c : {Case{0, true, false, "Sample League\nD2", "24"},
                        Case{1, false, false, "", "??"}, Case{2, false, true, "????", "10"}}) {
    engine::SceneObject* row = Row(c.row);
    EXPECT_EQ(Shown(row, "owner_info/_if_friend"), c.is_friend) << c.row;
    EXPECT_EQ(Shown(row, "owner_info/_if_npc"), c.is_npc) << c.row;
    EXPECT_EQ(Text(row, "owner_info/_dytext_owner_league"), c.league) << c.row;
    EXPECT_EQ(Text(row, "owner_info/flag_owner_level/_dytext_owner_lv"), c.owner_lv) << c.row;
    // Compares emptiness on both sides: the caption must be empty exactly where the league text
    // is.
    EXPECT_EQ(Text(row, "owner_info/text_owner_league").empty(), std::string(c.league).empty())
        << "the caption goes with an unknown league, row " << c.row;
  }
  EXPECT_EQ(
      Row(2)->GetComponent<League2Select::League2RentalOne>()->GetUserData()->GetOwnerUserId(),
      9001);

  // Back and forward again without a game: the cached answer.
  h.PressBack();
  ASSERT_TRUE(Settled(&ConfirmWnd()));
  ConfirmWnd().SetSelectOK();
  ASSERT_TRUE(Settled(&RentalWnd()));
  EXPECT_EQ(server.Calls(kRentalPath).size(), 1u);
  // The second visit must replace the list and not append to it, which would give six cards.
  EXPECT_EQ(RentalWnd().GetRentalCharaDataList().size(), 3u) << "read once per visit";

  // A played game changes the count and so the key.
  h.PressBack();
  ASSERT_TRUE(Settled(&ConfirmWnd()));
  // One more play record raises the division's count from 1 to 2, and that is the count the second
  // request sends.
  ConfirmWnd().GetDivisionDataM()->GetDivisionDataI()->AddDivisionPlayDataIList(
      std::make_shared<League2DivisionPlayDataI>());
  ConfirmWnd().SetSelectOK();
  ASSERT_TRUE(Settled(&RentalWnd()));
  calls = server.Calls(kRentalPath);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].Field("division_cnt"), "2");
}

TEST_F(RentalSelectTest, AChoiceGoesIntoEveryDeckAndReplacesTheEarlierOne) {
  GiveDecks();
  ToRental(1);
  // Lists each slot held by someone else's card as deck id, slot index, man id and owner type.
  // Empty slots and the user's own cards are skipped, so comparing the whole list also proves that
  // no further foreign card is in a deck.
  auto rented = [this] {
    std::vector<std::string> slots;
    for (const auto& deck : manager->GetUserDeckDataList()) {
      for (const auto& node : deck->GetNodeList()) {
        if (!node->IsEmpty() && node->GetOwnerId() != UserData::GetUserId()) {
          slots.push_back(std::to_string(deck->GetDeckId()) + ":" +
                          std::to_string(node->GetDeckIndex()) + ":" +
                          std::to_string(node->GetCharaManId()) + ":" +
                          std::to_string(static_cast<int>(node->_owner_id_type)));
        }
      }
    }
    return slots;
  };
  Tap(Row(2), "btn_rental_submit");
  // "1:1:801:3" reads as deck 1, slot 1, man id 801, owner type 3 for a computer. The friend's
  // card below has type 1.
  EXPECT_EQ(rented(), (std::vector<std::string>{"1:1:801:3", "2:1:801:3"})) << "a computer's";
  Tap(Row(0), "btn_rental_submit");
  // The second choice takes slot 1 again and not the next free slot 2, and 801 is gone from both
  // decks.
  EXPECT_EQ(rented(), (std::vector<std::string>{"1:1:601:1", "2:1:601:1"}));
  EXPECT_EQ(manager->GetSelectRentalUserData()->GetOwnerUserId(), 2001);
  // Only the chosen card can be looked up by owner and man id. Card 701 was offered but not
  // chosen, so its lookup gives null.
  EXPECT_EQ(manager->GetCharaDataEx(2001, 601), manager->GetSelectRentalCharaData());
  EXPECT_EQ(manager->GetCharaDataEx(2001, 701), nullptr);
  EXPECT_EQ(manager->GetUserDeckDataList()[0]->GetNodeList()[0]->GetCharaManId(), 11)
      << "the user's own starter stays";
}

TEST_F(RentalSelectTest, DetailWindowShowsTheOwnerAndClosesBeforeTheWindow) {
  ToRental(1);
  engine::SceneObject* detail = RentalWnd().gameObject()->Find("RentalPlayerDetailWindow");
  EXPECT_FALSE(detail->activeSelf());
  Tap(Row(0), "btn_rental_user_detail");
  ASSERT_TRUE(detail->activeSelf());
  engine::SceneObject* status = detail->Find("Confirm/StatusAndOwnerInfo");
  EXPECT_EQ(Text(status, "OwnerInfo/_dytext_owner_name"), "Mika");
  // The list row puts a line break between league and division, while the detail joins the same
  // two texts directly.
  EXPECT_EQ(Text(status, "OwnerInfo/_dytext_myLeague"), "Sample LeagueD2") << "no separator";
  EXPECT_EQ(Text(status, "OwnerInfo/team_name/_dytext_team_name"), "Gulls");
  EXPECT_TRUE(status->activeSelf());
  // The skill button swaps the two halves of the detail: the status part is hidden and the skill
  // list takes its place.
  Tap(status, "btn_skill");
  EXPECT_FALSE(status->activeSelf());
  engine::SceneObject* skills = detail->Find("Confirm/SkillListAndCloth");
  ASSERT_TRUE(skills->activeSelf());
  for (int i = 0; i < 8; ++i) {
    // The row objects are named "SkillOne 0" to "SkillOne 7". An empty row keeps its background
    // and hides only the name.
    engine::SceneObject* row = skills->Find("SkillList/SkillOne " + std::to_string(i));
    EXPECT_TRUE(Shown(row, "skillone_back")) << "a card without skills: empty row " << i;
    EXPECT_FALSE(Shown(row, "_dytext_skill_name")) << i;
  }

  h.PressBack();
  EXPECT_FALSE(detail->activeSelf());
  // The extra frames give a wrongly started window change time to show itself before the active
  // window is checked.
  h.Step(3);
  EXPECT_EQ(manager->ActiveSubWnd(), &RentalWnd()) << "the key closed the detail only";
  // Opens the detail again to close it with its button this time. The next back key must then
  // reach the window, which it would not if the closed detail still held the key.
  Tap(Row(1), "btn_rental_user_detail");
  Tap(detail, "Close");
  EXPECT_FALSE(detail->activeSelf());
  h.PressBack();
  EXPECT_TRUE(Settled(&ConfirmWnd())) << "the close button left the back key to the window";
}

// The open detail's dimmer takes the taps of what it dims: the list under it and the shell's
// footer, whose BACK lies nearer the camera than the window (as the shell shows it).
TEST_F(RentalSelectTest, TheDetailsDimmerTakesTheTapsOfTheListAndTheFooter) {
  ToRental(1);
  engine::SceneObject* footer_back = engine::CreateObject("footerButton_back");
  footer_back->SetLocalPosition({-4.9f, -2.85f, -3.1f});
  footer_back->AddComponent<engine::BoxCollider2D>()->SetSize({1.2f, 0.5f});
  std::string why;
  // The control check: the button can be tapped while the detail is closed, so the failure further
  // down must come from opening it.
  ASSERT_TRUE(engine::TapPointOf(*footer_back, &why, /*uncovered=*/true)) << why;
  Tap(Row(0), "btn_rental_user_detail");
  h.Step();
  for (engine::SceneObject* under : {footer_back, Row(1)->Find("btn_rental_submit")}) {
    EXPECT_FALSE(engine::TapPointOf(*under, &why, /*uncovered=*/true)) << under->Path();
    // The reason text has to name the detail window, which rules out that something else covers
    // the button or that it is simply out of reach.
    EXPECT_NE(why.find("RentalPlayerDetailWindow"), std::string::npos) << why;
  }
  Tap(RentalWnd().gameObject(), "RentalPlayerDetailWindow/Close");
  EXPECT_TRUE(engine::TapPointOf(*footer_back, &why, /*uncovered=*/true)) << why;
}

// The owner's heroine stands in the detail window once her picture has loaded, drawn over the
// window's frame.
TEST_F(RentalSelectTest, TheDetailsStandingPictureIsDrawnOverItsFrame) {
  ToRental(1);
  Tap(Row(0), "btn_rental_user_detail");
  engine::SceneObject* confirm = RentalWnd().gameObject()->Find("RentalPlayerDetailWindow/Confirm");
  // The figure stays inactive until its picture is there, so its pieces are looked up only after
  // this wait.
  ASSERT_TRUE(h.StepUntil([&] { return confirm->Find("NaviChara")->activeSelf(); }));
  const auto* frame = confirm->Find("frame")->GetComponent<engine::Drawable>();
  ASSERT_NE(frame, nullptr);
  int pieces = 0;
  for (const engine::Drawable* piece :
       confirm->Find("NaviChara/Chara")->GetComponentsInChildren<engine::Drawable>()) {
    ++pieces;
    // Sorting orders can only be compared within one sorting layer, so the layer names must match
    // for the next check to mean anything.
    EXPECT_EQ(piece->sortingLayerName(), frame->sortingLayerName()) << piece->gameObject()->Path();
    EXPECT_GT(piece->sortingOrder(), frame->sortingOrder()) << piece->gameObject()->Path();
  }
  // Without this, a figure with no drawable pieces would pass, because the loop would check
  // nothing.
  EXPECT_GT(pieces, 0);
}

// Only checks that both pictures were saved under a name; their content is not compared with
// anything.
TEST_F(RentalSelectTest, ShotsOfTheRentalWindowAndItsDetail) {
  ToRental(1);
  testsupport::Screenshot shot{h.engine()};
  h.Step(2);
  EXPECT_NE(shot.Save("rental_select_window"), "");
  Tap(Row(0), "btn_rental_user_detail");
  h.Step(2);
  EXPECT_NE(shot.Save("rental_player_detail"), "");
}

}  // namespace
}  // namespace selecttest
