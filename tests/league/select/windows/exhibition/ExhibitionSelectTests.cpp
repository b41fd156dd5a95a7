// The exhibition select window on the scene's layout: one symbol per exhibition with its
// reward slots and kind panel, the tap rule against the action points, the route a chosen
// exhibition takes, the opponents of an exhibition asked once a visit, and an exhibition
// match started from the chosen opponent.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/LocalData.h"
#include "data/chara/CharaDataEx.h"
#include "data/league/masters/LeagueMasterTables.h"
#include "data/league/records/League2DeckData.h"
#include "data/league/records/League2UserInfoData.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/Scenes.h"
#include "league/select/SelectMenuHooks.h"
#include "league/select/windows/dragon/SubWnd_DragonLeagueTop.h"
#include "league/select/windows/exhibition/Exhibition2SymbolOne.h"
#include "league/select/windows/exhibition/ExhibitionMatching.h"
#include "league/select/windows/exhibition/RewardInfoItem.h"
#include "league/select/windows/exhibition/SubWnd_ExhibitionTop.h"
#include "league/select/windows/friend/SubWnd_FriendMatchTop.h"
#include "match/scene/game/League2SelectHolder.h"
#include "tests/data/chara/CharaMasterRows.h"
#include "tests/data/item/ItemRows.h"
#include "tests/league/select/windows/exhibition/ExhibitionFixture.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/list/ScrollControl.h"

namespace selecttest {
namespace {

using League2Select::Exhibition2SymbolOne;
using League2Select::RewardInfoItem;
using League2Select::SubWnd_DragonLeagueTop;
using League2Select::SubWnd_ExhibitionTop;
using League2Select::SubWnd_FriendMatchTop;
using TYPE = League2Select::WorkRewardData::TYPE;

constexpr const char* kMatchingPath = "/web/league2/exe_matching_exhibition_game.php";
constexpr const char* kStartPath = "/web/league2/exe_start_league.php";

// Two opponents; the second's division text has no ":".
constexpr const char* kOpponents =
    R"({"res_code":0,"target_user_data_ary":{)"
    R"("0":{"owner_user_id":2001,"owner_lv":24,"owner_name":"Mika","captain_chara_id":3001},)"
    R"("1":{"owner_user_id":2002,"owner_lv":-1,"owner_name":"Jonas","captain_chara_id":3002}},)"
    R"("target_user_id_deepest_division_id_map":{"2001":"1:2","2002":"12"}})";

class ExhibitionSelectTest : public ExhibitionTest {
 protected:
  void SetUp() override {
    ExhibitionTest::SetUp();
    // The opponents test expects the name "Sample League" for a division, so league data has to be
    // in place first. A failed load ends SetUp here.
    ASSERT_NO_FATAL_FAILURE(LoadSampleLeague({2}));
    // Entering the exhibition top window sends this request, so the answer must be ready before a
    // test chooses an exhibition.
    server.Answer(kMatchingPath, kOpponents);
  }
  void TearDown() override {
    // The held start response and the item table are static and would otherwise carry over into
    // the next test.
    League2Select::League2SelectHolder::ClearSubmitRespons();
    ItemManager::SetItemData(Dict{});
    ExhibitionTest::TearDown();
  }
  // at() throws on a missing symbol instead of reading past the list.
  Exhibition2SymbolOne& Symbol(size_t i) { return *SelectWnd().SymbolList().at(i); }
  engine::SceneObject* Slot(size_t symbol, const std::string& name) {
    // An empty name gives the reward list itself, which the reward window test uses as the base
    // for its taps.
    return Symbol(symbol).gameObject()->Find("reward_list_type1/" + name);
  }
};

TEST_F(ExhibitionSelectTest, SymbolsShowTheirRewardsInOrderAndTheirKindsPanel) {
  OpenExhibitions();
  // Two wins and one join fill three of the six slots, so the types below end in three NONE
  // entries.
  AddExhibition(1, 5, "3,0,200|5,0,1", "3,0,100");
  AddExhibition(2, 5, "3,0,1|3,0,2|3,0,3|3,0,4", "5,0,1|5,0,2", "2,10,1");
  AddExhibition(4001, 3, "3,0,1");
  Rebuild();
  ASSERT_EQ(SelectWnd().SymbolList().size(), 3u);

  const RewardInfoItem* list =
      Symbol(0).gameObject()->Find("reward_list_type1")->GetComponent<RewardInfoItem>();
  ASSERT_NE(list, nullptr);
  const std::vector<TYPE> types{TYPE::WIN,  TYPE::WIN,  TYPE::JOIN,
                                TYPE::NONE, TYPE::NONE, TYPE::NONE};
  for (size_t i = 0; i < types.size(); ++i) EXPECT_EQ(list->RewardData()[i]._type, types[i]) << i;
  EXPECT_TRUE(Shown(Slot(0, "reward_icon"), "reward_type/mark_reward_win"));
  EXPECT_TRUE(Shown(Slot(0, "reward_icon 1"), "reward_type/mark_reward_win"));
  EXPECT_TRUE(Shown(Slot(0, "reward_icon 2"), "reward_type/mark_reward_join"));
  EXPECT_FALSE(Shown(Slot(0, "reward_icon 2"), "reward_type/mark_reward_win"));
  // Slots 3 and 5 are the first and last empty ones. Their colliders are off, so an empty slot
  // cannot be touched, while a filled one keeps its collider on.
  for (const char* empty : {"reward_icon 3", "reward_icon 5"}) {
    EXPECT_TRUE(Shown(Slot(0, empty), "item_empty")) << empty;
    EXPECT_FALSE(Shown(Slot(0, empty), "Icon")) << empty;
    EXPECT_FALSE(Slot(0, empty)->GetComponent<engine::Collider2D>()->enabled()) << empty;
  }
  EXPECT_TRUE(Slot(0, "reward_icon")->GetComponent<engine::Collider2D>()->enabled());

  // Four wins and two joins already make six, so the manual reward would be the seventh.
  const RewardInfoItem* full =
      Symbol(1).gameObject()->Find("reward_list_type1")->GetComponent<RewardInfoItem>();
  EXPECT_EQ(full->FilledCount(), 6u) << "the seventh and later are dropped";
  EXPECT_EQ(full->RewardData()[5]._type, TYPE::JOIN) << "wins, then joins; the manual is gone";

  // Each symbol holds a panel per kind under "league_symbol", and the exhibition's id decides
  // which is active: 1 shows the title panel, 4001 the dragon one.
  engine::SceneObject* normal = Symbol(0).gameObject()->Find("league_symbol/exhivision_title");
  EXPECT_TRUE(normal->activeSelf());
  EXPECT_EQ(TextOf(normal, "_dytext_actionP"), "AP 5");
  EXPECT_EQ(TextOf(normal, "_dytext_title"), "Exhibition 1");
  engine::SceneObject* dragon = Symbol(2).gameObject()->Find("league_symbol/event_dragon");
  EXPECT_TRUE(dragon->activeSelf());
  EXPECT_FALSE(Symbol(2).gameObject()->Find("league_symbol/exhivision_title")->activeSelf());
  EXPECT_EQ(TextOf(dragon, "_dytext_point"), "") << "no dragon league record";
  // Without a record the two texts differ: the points stay empty but the ranking reads 0.
  EXPECT_EQ(TextOf(dragon, "_dytext_ranking"), "0");
}

TEST_F(ExhibitionSelectTest, RewardWindowClosesByButtonAndBackKeyAlike) {
  // The reward "3,0,200" carries 0 as its id and is still shown as item 4, so that row must exist.
  // Item 77 is left out deliberately to cover the lookup that finds nothing.
  ASSERT_TRUE(itemtest::LoadItems({itemtest::ItemRow(4, 3, "Gold")}));
  OpenExhibitions();
  AddExhibition(1, 5, "3,0,200|2,77,1");
  Rebuild();
  Tap(Slot(0, ""), "reward_icon 1");
  EXPECT_FALSE(Symbol(0).gameObject()->Find("LeagueRewardWindow")->activeSelf())
      << "an item without its master row opens nothing";
  engine::SceneObject* window = Symbol(0).gameObject()->Find("LeagueRewardWindow");
  // Both ways of closing run on the same window, so the second round also proves that it opens
  // again after being closed.
  for (bool by_button : {true, false}) {
    Tap(Slot(0, ""), "reward_icon");
    ASSERT_TRUE(window->activeSelf()) << "gold reads as item 4";
    EXPECT_EQ(TextOf(window, "item_name/texts/_dytext_name"), "Gold");
    EXPECT_EQ(TextOf(window, "item_name/texts/_dytext_type"), "Victory reward");
    if (by_button) {
      Tap(window, "Close");
    } else {
      // The back key must be used up by the open reward window; if it went on to the select
      // window, that one would be left as well.
      h.PressBack();
    }
    EXPECT_FALSE(window->activeSelf()) << (by_button ? "Close" : "back key");
    EXPECT_EQ(manager->ActiveSubWnd(), &SelectWnd()) << "the window stays";
  }
}

TEST_F(ExhibitionSelectTest, TapRuleFollowsTheActionPoints) {
  OpenExhibitions();
  AddExhibition(1, 30);
  struct Case {
    int32_t now, max;
    bool lack_shown, invalid, plays;
  };
  // The cost is 30. With 30 points it plays. With 29 of 50 the lack is shown but the button stays
  // valid, since a tap may still open the recovery. With 20 of 25 even full points are too few, so
  // the button is invalid.
  for (const Case& c : {Case{30, 50, false, false, true}, Case{29, 50, true, false, false},
                        Case{20, 25, true, true, false}}) {
    SetAp(c.now, c.max);
    // The symbols are set up again after the points change, and the button is looked up only
    // afterwards.
    Rebuild();
    auto* target = Symbol(0).gameObject()->Find("league_symbol")->GetComponent<ButtonAction>();
    EXPECT_EQ(Shown(Symbol(0).gameObject(), "_case_lack_actionP"), c.lack_shown) << c.now;
    EXPECT_EQ(target->_invalid_flg, c.invalid) << c.now;
    // Clears the choice of the round before; otherwise a tap that does nothing would still look
    // like a play.
    manager->SetSelectExhibitionData(nullptr);
    target->Action();
    EXPECT_EQ(manager->GetSelectExhibision() != nullptr, c.plays) << c.now;
    if (c.plays) {
      ASSERT_TRUE(Settled(&Wnd<SubWnd_ExhibitionTop>()));
      // A play leaves the select window, so the test goes back before the next round rebuilds it.
      Wnd<SubWnd_ExhibitionTop>().MovePrevWnd(0, {});
      ASSERT_TRUE(Settled(&SelectWnd()));
    }
  }
}

TEST_F(ExhibitionSelectTest, ChosenExhibitionsGoToTheWindowOfTheirKindAndAreRemembered) {
  OpenExhibitions();
  AddExhibition(1, 1);
  AddExhibition(4001, 1);
  AddExhibition(5001, 1);
  AddExhibition(6001, 1);
  Rebuild();
  struct Case {
    size_t symbol;
    League2Select::SubWnd* window;
  };
  // Ids 1, 4001 and 5001 stand for the three kinds that open a window here. Each round returns to
  // the select window, because the next choice is made from there.
  for (const Case& c :
       {Case{0, &Wnd<SubWnd_ExhibitionTop>()}, Case{1, &Wnd<SubWnd_DragonLeagueTop>()},
        Case{2, &Wnd<SubWnd_FriendMatchTop>()}}) {
    const int32_t id = Symbol(c.symbol).GetExhibitionDataM()->GetExhibitionId();
    SelectWnd().SetSelectExhibition(Symbol(c.symbol).GetExhibitionDataM());
    ASSERT_TRUE(Settled(c.window)) << id;
    // The id is written to the local data by the choice itself and is still there for the next
    // visit to read.
    EXPECT_EQ(Mgr()->Loacl_data()._select_exhibition_id, id);
    c.window->MovePrevWnd(0, {});
    ASSERT_TRUE(Settled(&SelectWnd())) << id;
  }
  // A team battle without its master row or the user's record opens nothing, yet is chosen.
  SelectWnd().SetSelectExhibition(Symbol(3).GetExhibitionDataM());
  // No window change is expected, so there is nothing to wait for; a few steps give a wrong change
  // the chance to show.
  h.Step(3);
  EXPECT_EQ(manager->ActiveSubWnd(), &SelectWnd());
  EXPECT_EQ(Mgr()->Loacl_data()._select_exhibition_id, 6001);
  // The next visit focuses the last chosen page.
  Rebuild();
  // The remembered 6001 is found again as a position in the list: it was added fourth, so its
  // index is 3.
  EXPECT_EQ(SelectWnd().Carousel()->GetSelectListIndex(), 3);
}

// The footer and help page each window sets, recorded as the home shell would take them.
class RecordedMenu : public League2Select::SelectMenuHooks {
 public:
  // back_func may be empty, which means the window leaves the footer's own back in place.
  void SetCustomFooter(std::function<void()> back_func, const std::string& msg) override {
    back = std::move(back_func);
    message = msg;
  }
  void SetMenuHelpUrl(const std::string& url) override { help = url; }
  void ShowStartNotices() override { ++start_notices; }
  std::function<void()> back;
  int start_notices = 0;
  // Tells a message that was never set from one set to an empty text, as the select window does.
  std::string message = "<unset>";
  std::string help;
};

TEST_F(ExhibitionSelectTest, EachWindowSetsItsFooterAndHelpPageAndTheFooterBackLeavesIt) {
  auto menu = std::make_shared<RecordedMenu>();
  League2Select::SelectMenuHooks::Install(menu);
  struct Restore {
    // The hooks are installed globally. The destructor removes them even when a failed ASSERT
    // leaves the test early, and it runs before TearDown.
    ~Restore() { League2Select::SelectMenuHooks::Install(nullptr); }
  } restore;
  OpenExhibitions();
  AddExhibition(1, 1);
  AddExhibition(4001, 1);
  AddExhibition(5001, 1);
  Rebuild();
  ASSERT_TRUE(Settled(&SelectWnd()));
  EXPECT_GT(menu->start_notices, 0) << "the start's notices follow the first window";
  // The select window keeps the footer's own way home.
  EXPECT_FALSE(menu->back);
  EXPECT_EQ(menu->message, "");
  EXPECT_EQ(menu->help, "web/html/help/help_league_exhibition.html");
  struct Case {
    size_t symbol;
    League2Select::SubWnd* window;
    const char* message;
    const char* help;
  };
  // The friend match shares its message and help page with the exhibition top window; only the
  // dragon league has its own.
  for (const Case& c :
       {Case{0, &Wnd<SubWnd_ExhibitionTop>(), "Choose an opponent!",
             "web/html/help/help_league_exhibition.html"},
        Case{1, &Wnd<SubWnd_DragonLeagueTop>(), "Current Dragon League status",
             "web/html/ranking/dragon/index_dragon.php"},
        Case{2, &Wnd<SubWnd_FriendMatchTop>(), "Choose an opponent!",
             "web/html/help/help_league_exhibition.html"}}) {
    SCOPED_TRACE(c.message);
    SelectWnd().SetSelectExhibition(Symbol(c.symbol).GetExhibitionDataM());
    ASSERT_TRUE(Settled(c.window));
    EXPECT_EQ(menu->message, c.message);
    // The manager keeps the message too, so both it and the menu must agree.
    EXPECT_EQ(manager->GetFooterMessage(), c.message);
    EXPECT_EQ(menu->help, c.help);
    ASSERT_TRUE(menu->back);
    // Going back makes the select window set the footer again, which replaces menu->back. Calling
    // a copy keeps the function alive while it runs.
    const auto back = menu->back;
    back();
    ASSERT_TRUE(Settled(&SelectWnd()));
    // Back on the select window the function must be empty again, or the footer would still lead
    // out of a window already left.
    EXPECT_FALSE(menu->back);
  }
}

TEST_F(ExhibitionSelectTest, OpponentsAreAskedOncePerExhibitionAndVisit) {
  OpenExhibitions();
  // Both cost 30, exactly the points SetUp gives, so one point less is enough to turn the button
  // off later.
  const auto first = AddExhibition(1, 30);
  AddExhibition(2, 30);
  Rebuild();
  SelectWnd().SetSelectExhibition(first);
  ASSERT_TRUE(Settled(&Wnd<SubWnd_ExhibitionTop>()));
  auto calls = server.Calls(kMatchingPath);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Field("exhibition_id"), "1");
  const auto& rows = Wnd<SubWnd_ExhibitionTop>().Rows();
  ASSERT_EQ(rows.size(), 2u);
  engine::SceneObject* mika = rows[0]->gameObject();
  EXPECT_EQ(TextOf(mika, "owner_info/_dytext_owner_name"), "Mika");
  // "1:2" leads to a league name, while the second opponent's "12" cannot be split and leaves the
  // text empty.
  EXPECT_EQ(TextOf(mika, "owner_info/_dytext_owner_league"), "Sample League");
  EXPECT_EQ(TextOf(mika, "flag_owner_level/_dytext_owner_lv"), "24");
  engine::SceneObject* jonas = rows[1]->gameObject();
  EXPECT_EQ(TextOf(jonas, "owner_info/_dytext_owner_league"), "") << "a text without \":\"";
  EXPECT_EQ(TextOf(jonas, "flag_owner_level/_dytext_owner_lv"), "??");
  EXPECT_TRUE(Shown(mika, "btn_exivision_submit")) << "30 points for a cost of 30";

  Wnd<SubWnd_ExhibitionTop>().MovePrevWnd(0, {});
  ASSERT_TRUE(Settled(&SelectWnd()));
  // The points drop between two visits to the same exhibition. The opponents may come from the
  // cache, but the buttons must follow the present points.
  SetAp(29, 50);
  SelectWnd().SetSelectExhibition(first);
  ASSERT_TRUE(Settled(&Wnd<SubWnd_ExhibitionTop>()));
  EXPECT_EQ(server.Calls(kMatchingPath).size(), 1u) << "the visit's cache answered";
  // The window was opened anew, so the row is fetched again instead of using the earlier pointer.
  mika = Wnd<SubWnd_ExhibitionTop>().Rows()[0]->gameObject();
  EXPECT_FALSE(Shown(mika, "btn_exivision_submit"));
  EXPECT_TRUE(Shown(mika, "btn_lack_actionP"));
  EXPECT_EQ(TextOf(mika, "btn_lack_actionP/_dytext_actopnP"), "30");

  Wnd<SubWnd_ExhibitionTop>().MovePrevWnd(0, {});
  ASSERT_TRUE(Settled(&SelectWnd()));
  // The cache goes by exhibition id, so the opponents of exhibition 1 must not be shown for
  // exhibition 2.
  SelectWnd().SetSelectExhibition(manager->Data()._exhibition_data_m_list[1]);
  ASSERT_TRUE(Settled(&Wnd<SubWnd_ExhibitionTop>()));
  calls = server.Calls(kMatchingPath);
  ASSERT_EQ(calls.size(), 2u) << "another exhibition asks for its own";
  EXPECT_EQ(calls[1].Field("exhibition_id"), "2");
}

TEST_F(ExhibitionSelectTest, AFailedMatchingCachesNothingAndKeepsTheSelectWindow) {
  OpenExhibitions();
  const auto first = AddExhibition(1, 1);
  Rebuild();
  // Replaces the good answer from SetUp, and does so before the choice sends the request.
  server.Answer(kMatchingPath, R"({"res_code":1})");
  SelectWnd().SetSelectExhibition(first);
  // The window is expected to stay the same, so the test runs a fixed number of steps to let the
  // failed answer arrive.
  h.Step(30);
  EXPECT_EQ(manager->ActiveSubWnd(), &SelectWnd()) << "the top window does not open";
  // A cached failure would answer later choices of this exhibition in place of a new request.
  EXPECT_FALSE(manager->GetCacheData(League2Select::ExhibitionCacheKey(1)));
}

TEST_F(ExhibitionSelectTest, AChosenOpponentStartsAnExhibitionMatch) {
  h.MakeScene("league_game2", [] { engine::CreateObject("Match"); });
  server.Answer(kStartPath, R"({"res_code":0,"start_adv_id":"-1","league_man_id":"0100010000"})");
  OpenExhibitions();
  const auto first = AddExhibition(1, 2);
  Rebuild();
  SelectWnd().SetSelectExhibition(first);
  ASSERT_TRUE(Settled(&Wnd<SubWnd_ExhibitionTop>()));
  // The tap only records the opponent; the match itself is started further down. The first row is
  // user 2001, which later has to arrive as target_id.
  Tap(Wnd<SubWnd_ExhibitionTop>().Rows()[0]->gameObject(), "btn_exivision_submit");
  ASSERT_NE(manager->GetSelectExhibitionUserData(), nullptr);
  EXPECT_EQ(manager->GetSelectExhibitionUserData()->GetOwnerUserId(), 2001);
  // The lineup deck window is another's; its confirm starts the match the same way.
  manager->SetSelectDeckData(CaptainDeck());
  // The deck is set before the routine starts, and the manager runs it over several steps, so the
  // test waits for the scene change.
  manager->StartRoutine(manager->Coroutine_LeaugeSubmit(manager->GetSelectExhibitionUserData(), 1));
  ASSERT_TRUE(StepUntil([] { return engine::ActiveSceneName() == "league_game2"; }));
  const auto calls = server.Calls(kStartPath);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Field("exhibition_id"), "1");
  EXPECT_EQ(calls[0].Field("target_id"), "2001");
  // The response must outlast the scene change, because it is held for the match scene. TearDown
  // clears it.
  EXPECT_TRUE(League2Select::League2SelectHolder::IsSubmitRespons());
}

TEST_F(ExhibitionSelectTest, ShotsOfTheExhibitionSelectAndTopWindows) {
  OpenExhibitions();
  // Three of six slots are filled and a dragon league exhibition follows, so the picture can show
  // filled and empty slots.
  const auto first = AddExhibition(1, 2, "3,0,200|5,0,1", "3,0,100");
  AddExhibition(4001, 3, "5,0,2");
  Rebuild();
  testsupport::Screenshot shot{h.engine()};
  h.Step(2);
  EXPECT_NE(shot.Save("exhibition_select"), "");
  SelectWnd().SetSelectExhibition(first);
  ASSERT_TRUE(Settled(&Wnd<SubWnd_ExhibitionTop>()));
  h.Step(2);
  EXPECT_NE(shot.Save("exhibition_top"), "");
}

}  // namespace
}  // namespace selecttest
