// The menu's caches of events, match tiles, exchange goods and code campaigns across set-ups on
// the manual clock, and the match window built from them: slots by position, closed looks,
// locks, badges and presses.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game/GameMgr.h"
#include "core/scene/SceneManager.h"
#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaKeys.h"
#include "data/exchange/MedalExchangeItem.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "foundation/time/TimeManager.h"
#include "home/HomeHooks.h"
#include "home/menu/MenuNotification.h"
#include "home/menu/MenuVer5.h"
#include "home/menu/data/MenuDataManager.h"
#include "home/menu/windows/MenuWindowMatch.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "tests/data/event/EventTestRows.h"
#include "tests/home/HomeFixture.h"
#include "tests/support/InstallMaster.h"
#include "ui/control/ButtonAction2.h"
#include "ui/scene/FadeManager.h"

namespace {

using eventtest::At;

// Tiles: 1 the league (own link), 2 the team battle of event 7, 3 a later exhibition slot
// from 15:00, 4 an ended tile, 5 a second tile at position 1 after the first.
constexpr const char* kTiles = R"({
  "1": {"id": 1, "position_id": 1, "event_id": -1, "img_path": "menu/match/1.png",
        "text_title": "League", "text_detail": "Weekly league", "transition": "scene://league2_select",
        "start_time": "2024-05-01 00:00:00", "end_time": "2099-12-31 23:59:59"},
  "2": {"id": 2, "position_id": 4, "event_id": 7, "img_path": "menu/match/4.png",
        "text_title": "Team battle", "text_detail": "Red or blue", "transition": "",
        "start_time": "2024-05-01 00:00:00", "end_time": "2024-05-01 14:00:00"},
  "3": {"id": 3, "position_id": 3, "event_id": -1, "img_path": "menu/match/3.png",
        "text_title": "Board", "text_detail": "", "transition": "scene://lumenboard%12",
        "start_time": "2024-05-01 15:00:00", "end_time": "2099-12-31 23:59:59"},
  "4": {"id": 4, "position_id": 2, "event_id": -1, "img_path": "menu/match/2.png",
        "text_title": "Old", "text_detail": "", "transition": "scene://old",
        "start_time": "2024-04-01 00:00:00", "end_time": "2024-04-30 23:59:59"},
  "5": {"id": 5, "position_id": 1, "event_id": -1, "img_path": "menu/match/1b.png",
        "text_title": "Second league", "text_detail": "", "transition": "scene://league2_select%2",
        "start_time": "2024-05-01 00:00:00", "end_time": "2024-05-01 10:00:30"}
})";

// Each test drives its own MenuDataManager or menu over the same seeded masters: two events, 7 and
// 8, and the five tiles of kTiles. The event holder, the fade manager and the scene manager are
// process-wide, so TearDown releases them; otherwise a next scene or a board id stored by one test
// would still be there in the next.
class MenuDataTest : public hometest::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    // The scenes get empty loaders, because the tests look only at which scene was asked for and
    // never at what it contains.
    for (const char* scene : {"scout", "scout_ver5", "league2_select", "lumenboard"})
      engine::RegisterScene(scene, [] {});
    // Event 7 is the team battle that tile 2 refers to through its event_id. It keeps EventRow's
    // default dates, and the tests below find it listed at 12:00 and gone by 14:59:59.
    Dict team_btl = eventtest::EventRow(7, MenuDataManager::EVENT_TYPE_TEAM_BTL);
    // The opening level 5 is the number that the lock text of the match window has to show.
    team_btl.Set("banner_open_user_lv", Value(5));
    Dict events;
    events.Set("0", Value(team_btl));
    // Event 8 has type 3 and a date one day later, so it is missing on the first day and never
    // enters the team battle list.
    events.Set("1", Value(eventtest::EventRow(8, 3, "2024-05-02")));
    ASSERT_TRUE(GameLib::EventMasterDataHolder::GetInstance()->SetData(events).ok());
    // The tiles reach the manager through this install file, so it has to exist before the first
    // Init of a test.
    testsupport::WriteInstallMaster(MenuMatchDataM::FILE_PATH, kTiles);
  }
  // The members set up here go first and the base fixture last, the reverse of SetUp.
  void TearDown() override {
    GameLib::EventMasterDataHolder::FreeInstance();
    FadeManager::InstanceRelease();
    SceneManager::FreeInstance();
    HomeTest::TearDown();
  }
  // Ids come back in list order, so a comparison checks the order of the tiles as well as which
  // ones are left. The expected {1, 2, 5} follows the rows and not the positions, which are 1, 4
  // and 1.
  static std::vector<int32_t> TileIds(const MenuDataManager& data) {
    std::vector<int32_t> ids;
    for (const auto& tile : data.GetMenuMatchDataList()) ids.push_back(tile->_menuMatchDataM._id);
    return ids;
  }
  // Serves both the full event list and the team battle list, which share the row type.
  static std::vector<int32_t> EventIds(const std::vector<MenuDataManager::EventRow>& rows) {
    std::vector<int32_t> ids;
    for (const auto& row : rows) ids.push_back(row->_eventId);
    return ids;
  }
};

// One manager passes through all the steps, so each result depends on the caches the earlier steps
// left behind. The steps must stay in ascending time; reordering them would test something else.
TEST_F(MenuDataTest, CachesPruneBetweenStartsAndRebuildAtTheNextStartOrMidnight) {
  MenuDataManager data;
  struct Step {
    const char* now;
    std::vector<int32_t> tiles;
    std::vector<int32_t> events;
    std::vector<int32_t> team_btl;
  };
  // At 10:00 tile 3 has not started and tile 4 ended in April, which leaves 1, 2 and 5. Tile 5
  // ends at 10:00:30 and tile 2 at 14:00, so they drop out at the second and third step.
  const Step steps[] = {
      {"2024-05-01 10:00:00", {1, 2, 5}, {7}, {7}},
      {"2024-05-01 12:00:00", {1, 2}, {7}, {7}},  // tile 5 ended: pruned, not rebuilt
      {"2024-05-01 14:59:59", {1}, {}, {}},       // tile 2 and event 7 left their period
      {"2024-05-01 15:00:00", {1, 3}, {}, {}},    // tile 3's start rebuilds the tiles
      {"2024-05-02 08:00:00", {1, 3}, {8}, {}},   // event 8's teaser rebuilds the events
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.now);
    data.Init(At(step.now));
    // The set-up time is stored on every Init, including those that only prune.
    EXPECT_EQ(data.GetInitDateTime(), At(step.now));
    EXPECT_EQ(TileIds(data), step.tiles);
    EXPECT_EQ(EventIds(data.GetEventDataMList()), step.events);
    EXPECT_EQ(EventIds(data.GetEventDataMTeamBtlList()), step.team_btl);
  }
}

// Pointers are compared instead of ids, since a rebuilt tile has the same id as the old one. Tile
// 1 suits this: it is first in the list and in its period at every time used here, so a changed
// pointer can only mean a rebuild.
TEST_F(MenuDataTest, TheTileCacheIsRebuiltOnlyWhenItsNextUpdateHasCome) {
  MenuDataManager data;
  data.Init(At("2024-05-01 10:00:00"));
  const auto first = data.GetMenuMatchDataList().front();
  // Twenty seconds later no tile has started or ended, as tile 5 runs until 10:00:30.
  data.Init(At("2024-05-01 10:00:20"));
  EXPECT_EQ(data.GetMenuMatchDataList().front(), first) << "a prune keeps the tiles";
  data.Init(At("2024-05-01 15:00:00"));
  EXPECT_NE(data.GetMenuMatchDataList().front(), first) << "a start rebuilds them";
  const auto rebuilt = data.GetMenuMatchDataList().front();
  // No tile starts between 15:00 and the end of the day, so the last second before midnight must
  // still give the same objects.
  data.Init(At("2024-05-01 23:59:59"));
  EXPECT_EQ(data.GetMenuMatchDataList().front(), rebuilt);
  // The update time itself already counts as reached: 00:00:00 exactly is enough, with no second
  // past it needed.
  data.Init(At("2024-05-02 00:00:00"));
  EXPECT_NE(data.GetMenuMatchDataList().front(), rebuilt) << "midnight rebuilds them";
}

TEST_F(MenuDataTest, EachBuildLoadsTheTilesPicturesFromTheCommonFolder) {
  // The picture of tile 4, menu/match/2.png, can be left out because that tile ended in April and
  // is not in the list.
  ServeCmnPictures({"menu/match/1.png", "menu/match/1b.png", "menu/match/3.png",
                    "menu/match/4.png"});
  MenuDataManager data;
  data.Init(At("2024-05-01 10:00:00"));
  // Pictures arrive while frames are stepped, so the tiles may be inspected only after
  // IsFinishInit turns true.
  ASSERT_TRUE(h.StepUntilRealtime([&] { return data.IsFinishInit(); }));
  // The size is asserted first because the loop below would pass without checking anything on an
  // empty list.
  ASSERT_EQ(data.GetMenuMatchDataList().size(), 3u);
  for (const auto& tile : data.GetMenuMatchDataList()) {
    SCOPED_TRACE(tile->_menuMatchDataM._img_path);
    EXPECT_NE(tile->_menuMatchImg, nullptr);
  }
  // The rebuild at the next start makes new tiles and loads their pictures again.
  data.Init(At("2024-05-01 15:00:00"));
  // The new tiles start loads of their own, so the wait is needed again before their pictures are
  // read.
  ASSERT_TRUE(h.StepUntilRealtime([&] { return data.IsFinishInit(); }));
  ASSERT_FALSE(data.GetMenuMatchDataList().empty());
  for (const auto& tile : data.GetMenuMatchDataList()) {
    SCOPED_TRACE(tile->_menuMatchDataM._img_path);
    EXPECT_NE(tile->_menuMatchImg, nullptr);
  }
}

// A missing tile picture must not block the menu: set-up still finishes, the tile stays in the
// list with a null picture, and no error panel opens.
TEST_F(MenuDataTest, ATilePictureTheServerLacksIsLeftOutWithoutTheRetryPanel) {
  // Tile 2's picture "menu/match/4.png" is not on the server.
  ServeCmnPictures({"menu/match/1.png", "menu/match/1b.png"});
  MenuDataManager data;
  data.Init(At("2024-05-01 10:00:00"));
  ASSERT_TRUE(h.StepUntilRealtime([&] { return data.IsFinishInit(); }))
      << "the menu does not wait on the missing picture";
  EXPECT_FALSE(GameLib::ErrorPanelCtrl::GetInstance()->IsErrorPanel());
  // This also guards the index used further down, where element 1 must be tile 2.
  ASSERT_EQ(TileIds(data), (std::vector<int32_t>{1, 2, 5}));
  for (const auto& tile : data.GetMenuMatchDataList()) {
    SCOPED_TRACE(tile->_menuMatchDataM._img_path);
    // The comparison works both ways: tile 2 must have no picture, and tiles 1 and 5 must have
    // one.
    EXPECT_EQ(tile->_menuMatchImg == nullptr, tile->_menuMatchDataM._id == 2);
  }
  // Asked again (the loader answers from its cache), the tile still shows none.
  const auto tile = data.GetMenuMatchDataList()[1];
  MenuMatchData::RequestImg(tile);
  ASSERT_TRUE(h.StepUntilRealtime([&] { return data.IsFinishInit(); }));
  EXPECT_EQ(tile->_menuMatchImg, nullptr);
  EXPECT_FALSE(GameLib::ErrorPanelCtrl::GetInstance()->IsErrorPanel());
}

// Goods are announced when their row asks for it, their period is running at the build and the
// player lacks the heroine or the look. Six rows each vary one of these conditions.
TEST_F(MenuDataTest, ExchangeGoodsAreAnnouncedWhileTheHeroineOrHerLookIsMissing) {
  // Heroine 3001 is owned in look 01/00; 3009 is not owned at all.
  const auto goods = [](int id, const char* item, int inform, const char* start, const char* end) {
    // Every row shares period 2001 and differs in its item id, and the two together are what
    // RemoveInformExchangeDataM takes.
    return "\"" + std::to_string(id) + "\":{\"period_id\":2001,\"exchange_item_id\":" +
           std::to_string(id) + ",\"start_date\":\"" + start + "\",\"end_date\":\"" + end +
           "\",\"use_item_num\":1,\"message\":\"\",\"item_data\":\"" + item +
           "\",\"lock_flg\":0,\"limit_num\":0,\"is_inform\":" + std::to_string(inform) + "}";
  };
  const std::string open = "20240401000000", never = "20991231235959";
  // Row 1 is the owned look 01/00 of 3001, so it is left out; row 2 is look 01/02 of the same
  // heroine, so it is announced. Row 3 offers the unowned 3009 until 12:00. Row 4 is the same item
  // with is_inform 0, row 5 has an item whose first number is 2 instead of 1, and row 6 starts
  // only at 11:00, so none of these three appears.
  const std::string rows = "{" + goods(1, "1,30010100,1,3", 1, open.c_str(), never.c_str()) +
                           "," + goods(2, "1,30010102,1,3", 1, open.c_str(), never.c_str()) +
                           "," + goods(3, "1,30090000,1,3", 1, open.c_str(), "20240501120000") +
                           "," + goods(4, "1,30090000,1,3", 0, open.c_str(), never.c_str()) +
                           "," + goods(5, "2,101,3", 1, open.c_str(), never.c_str()) + "," +
                           goods(6, "1,30080000,1,3", 1, "20240501110000", never.c_str()) + "}";
  testsupport::WriteInstallMaster(MedalExchange::MedalExchangeItemDataM::kFile, rows);
  auto card = std::make_shared<StdChara::CharaDataEx>();
  card->_man_id = 1;
  card->_chara_id = 3001;
  auto look = std::make_shared<StdChara::AppearanceUserData>();
  look->_chara_id = 3001;
  look->_pose = 1;
  look->_costume = 0;
  // The map key is formed from the same pose 1 and costume 0 as the fields of the look, so key and
  // value agree.
  card->_appearance_data.emplace(StdChara::CharaFormat(1, 0), look);
  GameLib::GameMgr::CharaDataMap cards;
  cards.emplace(1, card);
  // The owned cards have to be in place before the goods are checked against them, or row 1 would
  // count as missing too.
  GameLib::GameMgr::GetInstance()->SetCharaDataArray(cards);

  const auto announced = [](const MenuDataManager& data) {
    std::vector<int32_t> ids;
    for (const auto& row : data.AnnouncedExchangeGoods()) ids.push_back(row->_exchange_item_id);
    return ids;
  };
  // The clock is set once and stays here while the second Init passes 12:00:01, so the prune is
  // driven by the argument.
  TimeManager::SetBaseTime("2024-05-01 10:00:00");
  MenuDataManager data;
  data.Init(At("2024-05-01 10:00:00"));
  EXPECT_EQ(announced(data), (std::vector<int32_t>{2, 3}));
  EXPECT_TRUE(data.IsInformExchange());
  // Goods that start later are never announced while the menu lives; ended goods are pruned.
  data.Init(At("2024-05-01 12:00:01"));
  // Row 3 ended one second earlier and is gone. Row 6 has been running since 11:00 but was not in
  // the list when it was built, so it stays out.
  EXPECT_EQ(announced(data), (std::vector<int32_t>{2}));
  data.RemoveInformExchangeDataM(2001, 99);  // none of the list: nothing happens
  EXPECT_EQ(announced(data), (std::vector<int32_t>{2}));
  // Row 2 was the last one left, so removing it empties the list and the inform flag goes off with
  // it.
  data.RemoveInformExchangeDataM(2001, 2);
  EXPECT_FALSE(data.IsInformExchange());
}

// The manager asks the hooks for a build and gets back the time of the next start; until that time
// it only asks for a prune. The recording hooks show which of the two each Init chose.
TEST_F(MenuDataTest, TheCodeCampaignsAreBuiltAgainOnlyOnceTheirNextStartHasCome) {
  struct Hooks : HomeHooks {
    std::vector<std::pair<bool, DateTime>> calls;  // (a build, its time)
    std::optional<DateTime> next;
    // The returned value decides when the next build happens; an empty one means that no later
    // start is known.
    std::optional<DateTime> BuildCodeCampaigns(DateTime now) override {
      calls.emplace_back(true, now);
      return next;
    }
    void PruneCodeCampaigns(DateTime t) override { calls.emplace_back(false, t); }
  };
  auto hooks = std::make_shared<Hooks>();
  hooks->next = At("2024-05-01 15:00:00");
  // The hooks must be installed before the first Init, since that call already builds.
  HomeHooks::Install(hooks);
  MenuDataManager data;
  const char* times[] = {"2024-05-01 10:00:00", "2024-05-01 14:59:59", "2024-05-01 15:00:00",
                         "2024-05-03 00:00:00", "2024-05-09 00:00:00"};
  for (int i = 0; i < 5; ++i) {
    // The value is cleared before the third Init because the build reads it during that call. From
    // then on the manager only prunes, even days later, so midnight does not force a build here as
    // it does for the tiles.
    if (i == 2) hooks->next.reset();  // the build at 15:00 finds no later start
    data.Init(At(times[i]));
  }
  // Default hooks replace the recorder so that later tests do not call into it; the local pointer
  // keeps the record alive for the comparison.
  HomeHooks::Install(std::make_shared<HomeHooks>());
  const std::vector<std::pair<bool, DateTime>> expected = {
      {true, At(times[0])}, {false, At(times[1])}, {true, At(times[2])}, {false, At(times[3])},
      {false, At(times[4])}};
  // The whole sequence is compared, so a second call within one Init or a build at the wrong time
  // fails as well.
  EXPECT_EQ(hooks->calls, expected);
}

TEST_F(MenuDataTest, TheEventButtonLeadsToTheFirstEventInItsResultPeriodWithASceneLink) {
  // All three events share EventRow's default dates and differ only in id and result link, so the
  // link and the row order alone decide the outcome.
  const auto row = [](int32_t id, const char* link) {
    Dict event = eventtest::EventRow(id, 3);
    event.Set("transition_result", Value(link));
    return event;
  };
  Dict events;
  events.Set("0", Value(row(20, "https://example.com/result")));
  events.Set("1", Value(row(21, "scene://scout")));
  events.Set("2", Value(row(22, "scene://league2_select")));
  // The holder is freed first so that the events 7 and 8 from SetUp do not take part.
  GameLib::EventMasterDataHolder::FreeInstance();
  ASSERT_TRUE(GameLib::EventMasterDataHolder::GetInstance()->SetData(events).ok());
  engine::SceneObject* obj = engine::Instantiate("Prefabs/MenuVer5/MenuVer5");
  auto* menu = obj->GetComponent<MenuVer5>();
  engine::SceneObject* button = obj->Find("MenuNotification/FooterMenu_bg/button_event");
  ASSERT_TRUE(menu && button);

  // The menu's Init takes no time, so the clock has to be set before each call.
  TimeManager::SetBaseTime("2024-05-01 11:00:00");
  menu->Init(nullptr, [] {});
  EXPECT_FALSE(button->activeSelf()) << "the events are open, none in its result period";

  TimeManager::SetBaseTime("2024-05-01 13:00:00");
  // The same menu is set up a second time, so Init must show the button that the first set-up hid.
  // Event 20 is passed over for its web link, 21 gives "scout" without the scheme, and 22 would
  // qualify but comes later.
  menu->Init(nullptr, [] {});
  EXPECT_EQ(MenuNotification::EventResultScene(menu->GetMenuDataManager()), "scout")
      << "an outside result link gives no button; the first scene link wins";
  ASSERT_TRUE(button->activeSelf()) << "shown again at a later set-up";
  EXPECT_TRUE(button->Find("unread_bg/exclamation")->activeSelf());
  // The press is handled by the child button_content, while showing and hiding is done on the
  // button object around it.
  button->Find("button_content")->GetComponent<ButtonAction2>()->Action();
  EXPECT_EQ(FadeManager::GetInstance()->getSceneNext(), "scout");
}

// Adds what the window tests share: opening the match window through a complete menu, and reading
// its slots by their path in the prefab.
class MatchWindowTest : public MenuDataTest {
 protected:
  // Builds the menu, sets it up at the current clock and opens the match window under the
  // activated window parent. Set the base time before calling it. The cast is unchecked and relies
  // on resourcesPath naming the match window; callers test the result for null.
  MenuWindowMatch* Open() {
    engine::SceneObject* obj = engine::Instantiate("Prefabs/MenuVer5/MenuVer5");
    auto* menu = obj->GetComponent<MenuVer5>();
    menu->Init(nullptr, [] {});
    menu->GetWindowParent()->SetActive(true);
    return static_cast<MenuWindowMatch*>(MenuWindowBase::CreateOpenWindow(
        menu, menu->GetWindowParent(), MenuWindowMatch::resourcesPath));
  }
  static std::string Text(engine::SceneObject* window, const std::string& path) {
    engine::SceneObject* obj = window->Find(path);
    auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
    return label ? label->text() : "<none>";
  }
  // The slot has to exist in the prefab, as the found object is used without a null check.
  static ButtonAction2* Button(engine::SceneObject* window, const char* slot) {
    return window->Find(std::string("buttons/") + slot)->GetComponent<ButtonAction2>();
  }
};

// Tiles 1 and 5 both claim position 1, shown by buttonLU, and the later row takes it. Position 2,
// shown by buttonRU, has only the ended tile 4, so that slot has the closed look from the start.
TEST_F(MatchWindowTest, SlotsTakeTheLastTileOfTheirPositionAndCloseWhenItsPeriodEnds) {
  TimeManager::SetBaseTime("2024-05-01 10:00:00");
  MenuWindowMatch* window = Open();
  ASSERT_NE(window, nullptr);
  engine::SceneObject* obj = window->gameObject();
  EXPECT_EQ(Text(obj, "buttons/buttonLU/Text_title"), "Second league") << "the later row wins";
  EXPECT_EQ(Text(obj, "buttons/buttonRU/Text_title"), "Event League");
  EXPECT_EQ(Text(obj, "buttons/buttonRU/Text"), "Currently closed.");
  EXPECT_FALSE(Button(obj, "buttonRU")->enabled());

  Button(obj, "buttonLU")->Action();
  // The scheme is removed from the link, while the argument %2 stays part of the scene name.
  EXPECT_EQ(FadeManager::GetInstance()->getSceneNext(), "league2_select%2");
  TimeManager::SetBaseTime("2024-05-01 10:00:31");
  // No Init is called here: the open window notices by itself, while frames run, that tile 5 ended
  // at 10:00:30. The slot closes and does not fall back to tile 1, although that one is still in
  // its period.
  h.Step(2);
  EXPECT_EQ(Text(obj, "buttons/buttonLU/Text_title"), "Event League") << "closed once ended";
  EXPECT_FALSE(Button(obj, "buttonLU")->enabled());
  EXPECT_TRUE(Button(obj, "buttonLU")->_invalid_flg);
}

// Tile 2 sits at position 4, shown by buttonRD, and belongs to event 7, which opens at user level
// 5. At 11:00 both are in their period, so the level alone locks the slot.
TEST_F(MatchWindowTest, AnEventTileBelowItsLevelShowsTheLockAndNoBadge) {
  TimeManager::SetBaseTime("2024-05-01 11:00:00");
  MenuWindowMatch* window = Open();
  ASSERT_NE(window, nullptr);
  engine::SceneObject* slot = window->gameObject()->Find("buttons/buttonRD");
  EXPECT_EQ(Text(slot, "Text_title"), "Team battle");
  ASSERT_TRUE(slot->Find("LockText")->activeSelf());
  EXPECT_NE(Text(slot, "LockText").find('5'), std::string::npos);
  EXPECT_EQ(Text(slot, "LockText").find("#LEVEL#"), std::string::npos);
  EXPECT_FALSE(slot->Find("exclamation_bg")->activeSelf());
  EXPECT_TRUE(slot->GetComponent<ButtonAction2>()->_invalid_flg);
}

// For a board link the number after % is stored as a board id, 12 becoming 90012, and the scene is
// loaded without it. An argument that is no number stores nothing but still loads the board. Other
// links keep their arguments in the scene name.
TEST_F(MenuDataTest, ABoardTileStoresItsEventAndLoadsTheBoardAlone) {
  struct Case {
    const char* transition;
    const char* scene;
    int32_t board;  // -1: none stored
  };
  for (const Case& c : {Case{"scene://lumenboard%12", "lumenboard", 90012},
                        Case{"scene://lumenboard%x", "lumenboard", -1},
                        Case{"scene://league2_select%1%-1", "league2_select%1%-1", -1}}) {
    SCOPED_TRACE(c.transition);
    MenuWindowMatch::LoadPlainTarget(c.transition);
    EXPECT_EQ(FadeManager::GetInstance()->getSceneNext(), c.scene);
    EXPECT_EQ(SceneManager::GetInstance()->GetLMDBoardId(), c.board);
    // Both managers are released after each case, because the 90012 of the first would otherwise
    // still be stored when the second expects -1.
    FadeManager::InstanceRelease();
    SceneManager::FreeInstance();
  }
}

}  // namespace
