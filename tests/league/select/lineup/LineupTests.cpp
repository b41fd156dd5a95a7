// The lineup deck window and its carousel on the scene's layout: the deck last chosen opens,
// next and previous wrap around, the bench seats, swaps change the match's copy only (and
// last while the window is not rebuilt), an injured player turns the confirm into the
// treatment button, and a hold opens the player's detail.

#include <string>
#include <vector>

#include "data/LocalData.h"
#include "data/charamaster/CharaDataM.h"
#include "data/charamaster/CharaMasters.h"
#include "data/league/records/League2UserInfoData.h"
#include "display/anim/SSPUnit.h"
#include "engine/draw/components/Drawable.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "foundation/time/TimeManager.h"
#include "match/presentation/uniform/CharaUniform3.h"
#include "team/card/CharaDetailWindow.h"
#include "tests/assets/SspPackFixture.h"
#include "tests/data/event/EventTestRows.h"
#include "tests/league/select/lineup/LineupFixture.h"
#include "ui/scene/OnOffBehaviour.h"

namespace selecttest {
namespace {

// The stored id 2 names an existing deck and opens it; 9 names none, so the first deck, 1, opens
// instead. Each round ends back on the rental window, because ChooseRental starts from there.
TEST_F(LineupTest, TheRentalChoiceOpensTheDeckLastChosenOrElseTheFirst) {
  GiveDeck(1, {11}, {});
  GiveDeck(2, {21}, {});
  GiveDeck(3, {31}, {});
  struct Case {
    int32_t stored;
    int32_t shown;
  };
  ASSERT_NO_FATAL_FAILURE(ToRental());
  for (const Case& c : {Case{2, 2}, Case{9, 1}}) {
    // Stored before the rental is chosen, since the lineup picks its deck while it opens.
    Mgr()->Loacl_data()._select_deck_id = c.stored;
    ChooseRental();
    EXPECT_EQ(Carousel().GetActiveDeckId(), c.shown) << "stored " << c.stored;
    EXPECT_EQ(TeamEditWnd().FooterMessage(), "Don't forget to assign your rented player!");
    EXPECT_TRUE(Shown(TeamEditWnd().gameObject(), "right/btn_submit"));
    EXPECT_FALSE(Shown(TeamEditWnd().gameObject(), "right_exhibition"));
    EXPECT_TRUE(Shown(Carousel().gameObject(), "edit_num/" + std::to_string(c.shown)));
    EXPECT_FALSE(Shown(Carousel().gameObject(), "edit_num/3"));
    // The rental went into the deck's first free slot: its icon carries the rental mark.
    const auto icons = Panel().GetTeamEditNodeList();
    ASSERT_GE(icons.size(), 2u);
    // Deck 1 holds card 11 and deck 2 card 21 at index 0, and GiveDeck fills the other starter
    // slots with -1, so index 1 is the first free slot in both rounds.
    EXPECT_EQ(icons[1]->GetDeckNode()->GetCharaManId(), kRentalCard);
    EXPECT_TRUE(Shown(icons[1]->gameObject(), "icon_cursor_rental"));
    EXPECT_FALSE(Shown(icons[0]->gameObject(), "icon_cursor_rental"));
    EXPECT_FALSE(icons[2]->gameObject()->activeSelf()) << "an empty slot shows no icon";
    h.PressBack();
    ASSERT_TRUE(Settled(&RentalWnd()));
  }
}

// The exhibition and friendly-match windows move to the lineup without the rental window: the
// lineup still shows the user's decks.
TEST_F(LineupTest, TheLineupReachedWithoutTheRentalWindowShowsTheUsersDecks) {
  GiveDeck(1, {11}, {});
  GiveDeck(2, {21}, {});
  Mgr()->Loacl_data()._select_deck_id = 2;
  Open({});
  LeagueWnd().SetSelectDivision(AddDivision(AddLeague(1), 2, 1, true));
  ASSERT_TRUE(Settled(&ConfirmWnd()));
  // Takes the window from the scene and moves straight to it, so no rental is chosen and nothing
  // the rental window does can have prepared the decks.
  League2Select::SubWnd* wnd = manager->GetTeamEditWnd();
  ASSERT_EQ(wnd, &TeamEditWnd());
  manager->SetMoveWnd(wnd);
  ASSERT_TRUE(Settled(&TeamEditWnd()));
  EXPECT_EQ(Carousel().GetActiveDeckId(), 2);
  ASSERT_FALSE(PanelCards().empty());
  EXPECT_EQ(PanelCards().front(), 21);
}

// Starting at deck 1 of three, the two steps back give 3 and 2 and the three steps forward give 3,
// 1 and 2, so the carousel passes its ends once in each direction.
TEST_F(LineupTest, NextAndPreviousWrapAround) {
  GiveDeck(1, {11}, {});
  GiveDeck(2, {21}, {});
  GiveDeck(3, {31}, {});
  Mgr()->Loacl_data()._select_deck_id = 1;
  ToLineup();
  engine::SceneObject* carousel = Carousel().gameObject();
  std::vector<int32_t> seen;
  for (const char* button : {"btn_prev", "btn_prev", "BtnObjNest/btn_next", "BtnObjNest/btn_next",
                             "BtnObjNest/btn_next"}) {
    Tap(carousel, button);
    seen.push_back(Carousel().GetActiveDeckId());
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{3, 2, 3, 1, 2}));
  EXPECT_EQ(PanelCards().front(), 21) << "the panel follows the shown deck";
  // Dots are counted from 1 in deck order. The switch's state and the drawn image are checked
  // separately, because the state alone would not show that the picture followed it.
  auto dot_on = [carousel](int n) {
    engine::SceneObject* dot = carousel->Find("edit_num_point_8/OnOffIcon" + std::to_string(n));
    // The "on" image is what the player sees.
    auto* on = dot ? dot->Find("on")->GetComponent<engine::Drawable>() : nullptr;
    return dot->activeSelf() && dot->GetComponent<OnOffBehaviour>()->IsOn() && on->enabled();
  };
  EXPECT_EQ((std::vector<bool>{dot_on(1), dot_on(2), dot_on(3)}),
            (std::vector<bool>{false, true, false}));
  EXPECT_FALSE(carousel->Find("edit_num_point_8/OnOffIcon4")->activeSelf()) << "three decks";
}

// The deck dots are set while the window is still hidden: on its first showing only the shown
// deck's dot is lit, the others show their off picture.
TEST_F(LineupTest, OnItsFirstShowingOnlyTheShownDecksDotIsLit) {
  GiveDeck(1, {11}, {});
  GiveDeck(2, {21}, {});
  GiveDeck(3, {31}, {});
  Mgr()->Loacl_data()._select_deck_id = 2;
  ToLineup();
  engine::SceneObject* carousel = Carousel().gameObject();
  // No carousel button is tapped before this, so the pictures are those of the first showing. Each
  // dot is checked on both its images: with deck 2 shown, dot 2 draws "on" and dots 1 and 3 draw
  // "off".
  for (int n = 1; n <= 3; ++n) {
    engine::SceneObject* dot = carousel->Find("edit_num_point_8/OnOffIcon" + std::to_string(n));
    ASSERT_TRUE(dot && dot->activeInHierarchy()) << n;
    EXPECT_EQ(dot->Find("on")->GetComponent<engine::Drawable>()->enabled(), n == 2) << n;
    EXPECT_EQ(dot->Find("off")->GetComponent<engine::Drawable>()->enabled(), n != 2) << n;
  }
}

TEST_F(LineupTest, BenchPlayersTakeTheFirstThreeSeatsAndShareTheLast) {
  // Seven bench players for four seats. The two starters leave free starter slots, so the rental
  // does not land on the bench and add an eighth entry.
  GiveDeck(1, {11, 12}, {41, 42, 43, 44, 45, 46, 47});
  ToLineup();
  engine::SceneObject* bench = Panel().gameObject()->Find("Base/bench_member");
  ASSERT_NE(bench, nullptr);
  std::vector<std::string> seats;
  for (TeamEditNode* icon : Panel().GetTeamEditNodeList()) {
    const auto& node = icon->GetDeckNode();
    if (!node->IsBench()) continue;
    for (int n = 1; n <= 4; ++n) {
      const auto seat = bench->Find("member" + std::to_string(n))->localPosition();
      const auto at = icon->gameObject()->localPosition();
      // An icon's seat is found by equal position. An icon that stands on no seat adds nothing, so
      // a misplaced one shows up as a missing entry in the list.
      if (seat.x == at.x && seat.y == at.y) seats.push_back(std::to_string(n));
    }
  }
  // Bench players 1 to 3 get seats 1 to 3, and players 4 to 7 all stand on seat 4.
  EXPECT_EQ(seats, (std::vector<std::string>{"1", "2", "3", "4", "4", "4", "4"}));
}

TEST_F(LineupTest, SwapsChangeTheMatchCopyAndLastUntilTheLineupIsRebuilt) {
  GiveDeck(1, {11, 12}, {41});
  ToLineup();
  // Taken before any swap, to show later that the swap did not reach the user's own deck.
  const auto user_deck = manager->GetUserDeckDataList()[0];
  auto icons = Panel().GetTeamEditNodeList();
  const size_t bench = 11;  // the first bench slot follows the 11 starters
  ASSERT_EQ(icons[bench]->GetDeckNode()->GetCharaManId(), 41);

  // Picking and tapping the same icon again only unpicks it.
  Panel().OnClick(nullptr, icons[0]);
  EXPECT_TRUE(Shown(icons[0]->gameObject(), "icon_cursor"));
  Panel().OnClick(nullptr, icons[0]);
  EXPECT_FALSE(Shown(icons[0]->gameObject(), "icon_cursor"));
  EXPECT_EQ(PanelCards()[0], 11);

  // Two taps make a swap: the first picks the starter, and the second, on another icon, exchanges
  // the two cards and clears the pick.
  Panel().OnClick(nullptr, icons[0]);
  Panel().OnClick(nullptr, icons[bench]);
  EXPECT_EQ(PanelCards()[0], 41);
  EXPECT_EQ(PanelCards()[bench], 11);
  EXPECT_EQ(Panel().GetClickNode(), nullptr);
  // Three things are told apart here: the copy's order changes, the user's deck keeps its order,
  // and the card objects are the same in both. A change to a card's own fields is therefore seen
  // through either deck.
  const auto copy = Carousel().GetActiveDeckData();
  EXPECT_EQ(copy->GetNodeList()[0]->GetCharaManId(), 41) << "the copy carries the new order";
  EXPECT_EQ(user_deck->GetNodeList()[0]->GetCharaManId(), 11) << "the user's deck is untouched";
  EXPECT_EQ(copy->GetNodeList()[0]->GetCharaDataEx(), cards[41]) << "cards are shared";

  // On to the options and back: the lineup shows again as it was left.
  ToOptions();
  EXPECT_EQ(manager->GetSelectDeck(), copy) << "the confirmed deck is the swapped copy";
  h.PressBack();
  ASSERT_TRUE(Settled(&TeamEditWnd()));
  // Coming back from the options shows the window again without rebuilding it, so card 41 is still
  // in front.
  EXPECT_EQ(PanelCards()[0], 41);

  // Back to the rental window and in again: the lineup is rebuilt from the user's decks.
  h.PressBack();
  ASSERT_TRUE(Settled(&RentalWnd()));
  ChooseRental();
  // The copy with the swap is gone: a new one was made from the user's deck, where card 11 is
  // still first.
  EXPECT_EQ(PanelCards()[0], 11);
}

TEST_F(LineupTest, AnInjuredPlayerAnywhereInTheDeckBlocksTheConfirm) {
  // The treatment scene is made here so that the button at the end has a scene to load.
  h.MakeScene("treatment", [this] { h.MakeCamera(); });
  GiveDeck(1, {11, 12}, {41});
  ToLineup();
  struct Case {
    int32_t injured;  // card id, or 0 for none
    bool blocked;
  };
  engine::SceneObject* wnd = TeamEditWnd().gameObject();
  // Card 12 is a starter and 41 sits on the bench, so the block covers the whole deck. Card ids
  // start above 0, so case 0 injures nobody.
  for (const Case& c : {Case{0, false}, Case{12, true}, Case{41, true}}) {
    for (auto& [man_id, card] : cards) {
      card->_injury = man_id == c.injured ? 1 : 0;
      // 3600 * 24 * 30 seconds put the time 30 days ahead of now, so the injury does not run out
      // during the test.
      card->_injury_time = TimeManager::GetNowDateTime().AddSeconds(3600 * 24 * 30);
    }
    // The cards were changed behind the window's back; setting the same deck active again makes
    // the window judge them anew.
    Carousel().SetActiveIndex(0, true);
    EXPECT_EQ(TeamEditWnd().IsInjuryBlock(), c.blocked) << c.injured;
    EXPECT_EQ(Shown(wnd, "right/btn_submit"), !c.blocked) << c.injured;
    EXPECT_EQ(Shown(wnd, "right/_case_injury"), c.blocked) << c.injured;
    EXPECT_FALSE(Shown(wnd, "right_exhibition/_case_injury")) << "the other mode's set is hidden";
  }
  // The last case left card 41 injured, so the window is still blocked when the confirm is asked
  // for.
  TeamEditWnd().SetSelectOK();
  h.Step(3);
  EXPECT_EQ(server.Calls(kMatchingPath).size(), 0u) << "a blocked deck is not confirmed";
  Tap(wnd, "right/_case_injury/btn_game_start");
  ASSERT_TRUE(StepUntil([] { return engine::ActiveSceneName() == "treatment"; }));
}

// With 11 starter slots and one bench player there are 12 icons, and index 11 is the bench player,
// card 41.
TEST_F(LineupTest, HoldingABenchPlayerOpensHerDetailWhichTheBackKeyClosesFirst) {
  GiveDeck(1, {11, 12}, {41});
  ToLineup();
  auto icons = Panel().GetTeamEditNodeList();
  auto* detail = manager->gameObject()->Find("PlayerDetailWindow");
  ASSERT_NE(detail, nullptr);
  ASSERT_EQ(icons.size(), 12u);
  Panel().OnClickPressed(nullptr, icons[11]);
  ASSERT_TRUE(StepUntil([detail] { return detail->activeSelf(); }));
  h.PressBack();
  EXPECT_FALSE(detail->activeSelf());
  // Gives a window change time to show itself, in case the key press had also reached the lineup.
  h.Step(3);
  EXPECT_EQ(manager->ActiveSubWnd(), &TeamEditWnd()) << "the key closed the detail only";
}

// A picture bundle held under the test's key, its sprites named as given.
void HoldBundle(int32_t type, const std::string& path, std::initializer_list<const char*> names) {
  // Texture and sprite get the same name, so a lookup by either finds the picture. The bundles are
  // held under the key "RunnerTest", which the test below releases in one call.
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  for (const char* name : names) {
    auto texture = engine::Texture::Create(4, 4, engine::Color::White(), name);
    sprites.push_back(engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100.0f, name));
  }
  GameLib::GameAssetMgr::GetInstance()->AddLoadedBundle(
      type, GameLib::AssetBundle(path, std::move(sprites)), "RunnerTest");
}

TEST_F(LineupTest, TheRunnerWearsTheLeagueUniformAndIsDressedAgainAfterTheRentalWindow) {
  using GameLib::GameAssetMgr;
  // Replaces the whole character table with the one row for heroine 3001. The uniform id below is
  // read from that row, so this comes first; the table is emptied again at the end.
  ASSERT_TRUE(CharaMasters::SetCharaDataM(charatest::Table({charatest::HeroineRow(3001, 100, 800, 900)})).ok());
  GiveDeck(1, {1}, {});  // no captain: deck 1's first member, heroine 3001, runs
  // Asks for the id with the user's league colour, so that the bundle held below is the one the
  // window will want.
  const std::string uniform_id = GameLib::GameMgr::GetCharaDataM(3001)->GetUniformId3(
      static_cast<int32_t>(UserData::GetLeagueSelectUnifromColorType()), false);
  HoldBundle(GameAssetMgr::ASSET_TYPE_CHARA_LEAGUE, GameAssetMgr::GetPath_chara_league(3001),
             {"sd_face_00", "sd_face_01"});
  HoldBundle(GameAssetMgr::ASSET_TYPE_UNIFORM, GameAssetMgr::GetPath_chara_uniform3(uniform_id),
             {"uniform_00", "uniform_01"});
  HoldBundle(GameAssetMgr::ASSET_TYPE_ITEM, GameAssetMgr::GetPath_item(6), {"item"});
  // Item 99 is the counterpart of item 6: both are held by the test, but the window has no use for
  // 99.
  HoldBundle(GameAssetMgr::ASSET_TYPE_ITEM, GameAssetMgr::GetPath_item(99), {"item"});
  ASSERT_TRUE(testsupport::AddSspPack("ssp5/ssp_player_run1", {"player_run1"}, "RunnerTest"));

  Open({});
  const auto division = AddDivision(AddLeague(1), 2, 1, true);  // game 2 of 5: the graph
  LeagueWnd().SetSelectDivision(division);
  ASSERT_TRUE(Settled(&ConfirmWnd()));
  engine::SceneObject* place =
      ConfirmWnd().gameObject()->Find(SubWnd_DivisionConfirm::RUNNER_PARENT_PATH);
  // Run after each opening. The figure must hang under its place in the window and be playing, and
  // the uniform must have both its body pictures, not just the right id.
  const auto check_runner = [&](const char* when) {
    ASSERT_NE(ConfirmWnd().RunnerFigure(), nullptr) << when;
    EXPECT_EQ(ConfirmWnd().RunnerFigure()->_obj->parent(), place) << when;
    EXPECT_TRUE(ConfirmWnd().RunnerFigure()->AnimationCheckPlay()) << when;
    ASSERT_NE(ConfirmWnd().RunnerUniform(), nullptr) << when;
    EXPECT_EQ(ConfirmWnd().RunnerUniform()->GetUniformId(), uniform_id) << when;
    EXPECT_EQ(ConfirmWnd().RunnerUniform()->GetTexList().size(), 2u) << when;
  };
  EXPECT_EQ(ConfirmWnd().RunnerCard(), cards.at(1));
  check_runner("first opening");
  // Kept for comparing addresses only: the figure it points to is not used again after the window
  // is left.
  const SSPUnit* first = ConfirmWnd().RunnerFigure();

  ConfirmWnd().SetSelectOK();
  ASSERT_TRUE(Settled(&RentalWnd()));
  EXPECT_EQ(ConfirmWnd().RunnerUniform(), nullptr) << "leaving releases the window's uniforms";
  h.PressBack();
  ASSERT_TRUE(Settled(&ConfirmWnd()));
  check_runner("back from the rental window");
  EXPECT_NE(ConfirmWnd().RunnerFigure(), first) << "built again";

  // The skip ticket's icon is held by the window's own key as well.
  GameAssetMgr::GetInstance()->ReleaseAsset("RunnerTest");
  EXPECT_TRUE(GameAssetMgr::GetInstance()->IsLoadAsset(GameAssetMgr::GetPath_item(6)));
  EXPECT_FALSE(GameAssetMgr::GetInstance()->IsLoadAsset(GameAssetMgr::GetPath_item(99)))
      << "control: a bundle only the test held goes";
  CharaMasters::SetCharaDataM(Dict{});
}

TEST_F(LineupTest, TheSceneCountsTheEventBonusOfTheFirstElevenInAnEventMatchOnly) {
  // The clock and the three event holders are shared by the whole process, so the time is saved
  // here and restored at the end, and the holders are freed.
  const DateTime saved_now = TimeManager::GetNowDateTime();
  TimeManager::SetBaseTime("2024-05-01 11:00:00");
  Dict master;
  master.Set("0", Value(eventtest::EventRow(1, 1)));
  ASSERT_TRUE(GameLib::EventMasterDataHolder::GetInstance()->SetData(master).ok());
  ASSERT_TRUE(GameLib::EventDataMgr::GetInstance()->SetData2("0\t1,0,0,0,0"));
  // Every heroine of the deck, the bench player too, brings 10 per cent.
  Dict rows;
  for (int32_t man_id = 1; man_id <= 12; ++man_id) {
    // Card 1 is heroine 3001, which gives the id 30010000 in the bonus table.
    rows.Set(std::to_string(man_id), Value(Dict{{"chara_id", Value((3000 + man_id) * 10000)},
                                                {"event_id", Value(1)},
                                                {"type", Value(1)},
                                                {"param", Value(110)}}));
  }
  ASSERT_TRUE(GameLib::EventCharaDataMgr::GetInstance()->SetEventCharaData(rows).ok());
  // Cards 1 to 11 fill every starter slot, and card 12, which has a bonus row too, sits on the
  // bench. Eleven starters at 10 each make 110; a count that took in the bench player would give
  // 120.
  GiveDeck(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {12});
  ToLineup();
  // Makes sure the panel holds more than the starters, since otherwise leaving out the bench would
  // prove nothing.
  ASSERT_GT(Panel().GetTeamEditNodeList().size(), 11u);
  struct Case {
    int32_t event_flg;
    int32_t total;
  };
  for (const Case& c : {Case{1, 110}, Case{0, 0}}) {
    // The flag is changed on the league's record while the lineup stands, and the total follows it
    // without a rebuild: 110 with the flag set, 0 without it, for the same deck.
    manager->GetLeagueDataM(1)->_event_flg = c.event_flg;
    EXPECT_EQ(manager->GetCalcEventTotalPoint(Panel()), c.total) << "event flag " << c.event_flg;
    EXPECT_EQ(manager->GetEventTotalPoint(), c.total) << "event flag " << c.event_flg;
  }
  GameLib::EventMasterDataHolder::FreeInstance();
  GameLib::EventDataMgr::FreeInstance();
  GameLib::EventCharaDataMgr::FreeInstance();
  TimeManager::SetBaseTime(saved_now);
}

}  // namespace
}  // namespace selecttest
