// The result scene's event windows: the conversion table's row lookup and scroll, the panel
// pick's counter, opening order and run against the envelope server, and the one-off windows
// (event point reward, dragon league, reward detail) closed by button and back key alike.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/bundle/AssetBundle.h"
#include "data/league/masters/LeagueMasterTables.h"
#include "data/league/reward/RewardNode.h"
#include "display/icon/ObjectIcon.h"
#include "engine/io/Resources.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/CommonConfig.h"
#include "league/result/ResultRewardListHooks.h"
#include "league/result/windows/Item_Event_Type5_Effect2.h"
#include "league/result/windows/Item_Lune2EvPt.h"
#include "league/result/windows/ResultStepWindows.h"
#include "navi/navi/NaviChara.h"
#include "tests/data/event/EventTestRows.h"
#include "tests/league/result/ResultFixture.h"
#include "tests/support/pictures/Screenshot.h"
#include "tests/support/servers/LoopbackServer.h"

namespace resulttest {
namespace {

using namespace League2Result;
using ::testing::FloatNear;
using ::testing::Pointwise;

// Most tests here open the result scene on canned server answers, start a window's routine on the
// manager and advance frames until a flag tells that the routine has ended. The first three need
// no scene and check static calculations. Windows are closed through taps, the back key or by
// deactivating the dialog, and visibility is judged with the parents included. Base time, asset
// settings, event data and league tables are shared state, so the fixture sets them before the
// scene opens and resets them afterwards.
bool Shown(engine::SceneObject* root, const std::string& path) {
  engine::SceneObject* obj = root ? root->Find(path) : nullptr;
  return obj && obj->activeInHierarchy();
}

// Takes the routine by value, so the wrapper's own frame keeps it alive while it runs. The flag is
// written after the inner routine has finished, so the bool behind the pointer has to live that
// long.
engine::Routine RunToEnd(engine::Routine inner, bool* done) {
  co_await inner;
  *done = true;
}

// The path the choice is sent to. The server's record of calls to it shows what was sent, and an
// empty record proves that no request went out.
constexpr const char* kPickPath = "/web/league2/exe_result_event_type5_select.php";
// A panel pick not yet made: five multipliers, no choice.
constexpr const char* kOpenChoice =
    R"(\"{\\\"value_ary\\\":\\\"1,2,3,3,2\\\",\\\"select_index\\\":-1,\\\"before_point\\\":1000,\\\"after_point\\\":1000}\")";

// Sets only the fields that the range lookup uses. A bound of -1 leaves that side open: Row(200,
// -1, 30) holds every value from 200 upwards.
EventPointCnvDataM Row(int32_t min, int32_t max, int32_t point) {
  EventPointCnvDataM row;
  row._min = min;
  row._max = max;
  row._point = point;
  return row;
}

// Both bounds belong to the range, so 99 falls in row 0 and 100 in row 1. Index 0 is also the
// answer when nothing matches, so it does not prove a match: -5 lies below the whole table and
// still gives 0.
TEST(ResultEventPanelRows, TheFirstRowWhoseRangeHoldsTheValueWinsElseTheFirstRow) {
  const std::vector<EventPointCnvDataM> table = {Row(0, 99, 10), Row(100, 199, 20),
                                                 Row(200, -1, 30)};
  // The value 75 lies in both ranges and the earlier row wins. 120 lies only in the second, so the
  // search has to go on past the first.
  const std::vector<EventPointCnvDataM> overlapping = {Row(0, 100, 1), Row(50, 150, 2)};
  // The open lower bound takes -100 into row 0. 101 lies above both rows and comes back to 0 as
  // the fallback.
  const std::vector<EventPointCnvDataM> open_below = {Row(-1, 50, 1), Row(51, 100, 2)};
  struct Case {
    const std::vector<EventPointCnvDataM>* rows;
    int32_t value;
    int32_t index;
  };
  // Without rows the result is 0 as well, so the returned index is not proof that a row exists.
  const std::vector<EventPointCnvDataM> none;
  for (const Case& c :
       {Case{&table, 0, 0}, Case{&table, 99, 0}, Case{&table, 100, 1}, Case{&table, 150, 1},
        Case{&table, 250, 2}, Case{&table, 2000000, 2}, Case{&table, -5, 0},
        Case{&overlapping, 75, 0}, Case{&overlapping, 120, 1}, Case{&open_below, -100, 0},
        Case{&open_below, 60, 1}, Case{&open_below, 101, 0}, Case{&none, 7, 0}}) {
    EXPECT_EQ(Item_Lune2EvPt::FindLineIndex(*c.rows, c.value), c.index) << "value " << c.value;
  }
}

// The list holds one value per frame. For 1000 to 4000 in two steps, each step is 3000 / 2 = 1500
// and each frame adds 1500 / 6 = 250. That makes twelve values, and the end value follows once
// more as the thirteenth.
TEST(ResultPanelPick, TheCounterClimbsInStepsOfTheMultiplierMinusOneAndEndsOnTheValue) {
  struct Case {
    int64_t start, end;
    int32_t steps;
    std::vector<int64_t> values;
  };
  const std::vector<Case> cases = {
      // Two steps of 1,500, six frames each.
      {1000,
       4000,
       2,
       {1250, 1500, 1750, 2000, 2250, 2500, 2750, 3000, 3250, 3500, 3750, 4000, 4000}},
      // A multiplier of 1: the value at once.
      {1000, 4000, 0, {4000}},
      {1000, 4000, -1, {4000}},
      // A falling value counts up from the lower end.
      {300, 0, 1, {50, 100, 150, 200, 250, 300, 300}},
      // A share below six per frame stands still until the end.
      {0, 5, 1, {0, 0, 0, 0, 0, 0, 5}},
  };
  // The division is in whole numbers: 5 / 6 gives 0, so six frames stand still and the closing
  // value makes up the difference. A fall from 300 to 0 is played as a climb and ends on 300, not
  // on 0.
  for (const Case& c : cases) {
    EXPECT_EQ(Item_Event_Type5_Effect2::CounterValues(c.start, c.end, c.steps), c.values)
        << c.start << " to " << c.end << " in " << c.steps;
  }
}

TEST(ResultPanelPick, TheOtherPanelsOpenInTheirOrderAndTheMarkerDropsOnTheChosenOne) {
  // The full order is 0, 3, 1, 2, 4 and the chosen panel is left out of it. Four panels remain
  // whichever one was picked.
  EXPECT_EQ(Item_Event_Type5_Effect2::OpenOrder(2), (std::vector<int32_t>{0, 3, 1, 4}));
  EXPECT_EQ(Item_Event_Type5_Effect2::OpenOrder(0), (std::vector<int32_t>{3, 1, 2, 4}));
  EXPECT_EQ(Item_Event_Type5_Effect2::OpenOrder(4), (std::vector<int32_t>{0, 3, 1, 2}));
  // Panels are numbered from 0 in these functions, while the scene objects are named from
  // select_1. Index 3 therefore belongs to select_4.
  const engine::Vec3 below_left = Item_Event_Type5_Effect2::MarkerPosition(3);
  EXPECT_FLOAT_EQ(below_left.x, -3.0f);
  EXPECT_FLOAT_EQ(below_left.y, -1.7f);
  const engine::Vec3 middle = Item_Event_Type5_Effect2::MarkerPosition(1);
  EXPECT_FLOAT_EQ(middle.x, 0.0f);
  EXPECT_FLOAT_EQ(middle.y, 0.55f);
  // The rate keeps one decimal place even when it is a whole number.
  EXPECT_EQ(Main_League2Result::TeamRateText(1.5f), "x1.5");
  EXPECT_EQ(Main_League2Result::TeamRateText(2.0f), "x2.0");
}

// A won match of league 1, division 2, in score-attack event 900 (of the given type).
std::string EventAnswer(const std::string& type5) {
  // The result_etc_data_json_str member is JSON inside a JSON string, and the type 5 data is a
  // further string inside that. So type5 has to arrive already escaped for both levels. An empty
  // argument leaves the member out altogether.
  return std::string(R"({"res_code": 0,
  "league_result_data": {"league_man_id": "0000010201", "result": 1, "score": "2-1",
    "play_mode": 0, "reward_join": "2,7,1",
    "reward_event_special": "3,900,4,3,250,0,40,0",
    "result_etc_data_json_str": "{\"before_lv\":4,\"after_lv\":4)") +
         (type5.empty() ? "" : R"(,\"event_type5_data\":)" + type5) + R"(}"},
  "division_data_i": {"league_type": 0, "league_id": 1, "division_id": 2},
  "score_attack_user_data_i_cls": {},
  "event_point_cnv_data_m_ary": {"0": {"data_id": 1, "event_id": 900, "min": 0, "max": 99, "point": 10},
    "1": {"data_id": 2, "event_id": 900, "min": 100, "max": 199, "point": 20},
    "2": {"data_id": 3, "event_id": 900, "min": 200, "max": -1, "point": 30}}})";
}

class ResultEventTest : public ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    // A fixed clock keeps the event running whatever the real date is. It is set after the base
    // SetUp, so that call cannot replace it.
    TimeManager::SetBaseTime(eventtest::At("2024-05-01 11:00:00"));
    // The old folder has to be read before it is overwritten below, since TearDown puts it back.
    old_asset_folder = CommonConfig::AssetFolder();
    // Bundle downloads go to the loopback server, so a test has to serve the banks it wants to see
    // arrive.
    CommonConfig::set_asset_domain(assets.Url("/"));
    CommonConfig::SetAssetFolder("");
  }
  void TearDown() override {
    // The shared settings and tables are cleared before the base class takes down the rest.
    // Otherwise the event and its league would still be there for the next test.
    CommonConfig::ResetDomain();
    CommonConfig::SetAssetFolder(old_asset_folder);
    GameLib::EventMasterDataHolder::FreeInstance();
    GameLib::EventDataMgr::FreeInstance();
    EXPECT_TRUE(GameLib::LeagueMasterTables::SetLeagueDataM(Dict{}).ok());
    EXPECT_TRUE(GameLib::LeagueMasterTables::SetLeagueDivisionDataM(Dict{}).ok());
    ResultTest::TearDown();
  }
  // League 1 belongs to event 900 of that type, which runs now; division 2 is its stage.
  static void MakeEvent(int32_t event_type) {
    // The ids tie the rows together: event 900 is the event of league 1, and division 2 belongs to
    // that league. EventAnswer uses the same three numbers, so a change here needs the same change
    // there. The tests call this before they open the scene.
    Dict event_rows;
    event_rows.Set("0", Value(eventtest::EventRow(900, event_type)));
    ASSERT_TRUE(GameLib::EventMasterDataHolder::GetInstance()->SetData(event_rows).ok());
    ASSERT_TRUE(GameLib::EventDataMgr::GetInstance()->SetData2("x\t900,100,1,-1,-1"));
    Dict leagues;
    leagues.Set("0", Value(Dict{{"league_id", Value(1)},
                                {"name", Value("event league")},
                                {"event_flg", Value(1)},
                                {"event_id", Value(900)}}));
    ASSERT_TRUE(GameLib::LeagueMasterTables::SetLeagueDataM(leagues).ok());
    Dict divisions;
    divisions.Set(
        "0", Value(Dict{
                 {"league_id", Value(1)}, {"division_id", Value(2)}, {"name", Value("stage 2")}}));
    ASSERT_TRUE(GameLib::LeagueMasterTables::SetLeagueDivisionDataM(divisions).ok());
  }
  // The asset server hands out one picture under the bank's name.
  void ServePicture(const std::string& bank_name) {
    // One of the project's own pictures serves as content, packed into a real bundle so that the
    // download goes through the normal unpacking. If the file is missing the helper stops at the
    // assertion, before the empty optional is read.
    const auto png = engine::Files::ReadText(engine::Resources::PathOf("Texture/Parts/gauge.png"));
    ASSERT_TRUE(png);
    const auto bytes = GameLib::AssetBundle::Pack({{"picture.png", *png}});
    assets.Serve("GET", "/" + CommonConfig::PLATFORM_NAME + "/" + bank_name + ".dat",
                 testsupport::LoopbackResponse(std::string(bytes.begin(), bytes.end())));
  }
  // Runs one of the manager's routines; `done` turns true when it ends.
  void Start(engine::Routine routine, bool* done) {
    *done = false;
    // The flag is cleared first, so one bool can serve several runs in a row. Tests read window
    // state directly after this call, which relies on the routine running up to its first wait at
    // once.
    manager->StartRoutine(RunToEnd(std::move(routine), done));
  }

  // The view's heights frame by frame, from the end of the pause until it rests on its row.
  std::vector<float> ScrollHeights(const Item_Lune2EvPt& panel) {
    // The table stands still for a moment before it scrolls, and this wait covers that pause. Zero
    // and repeated heights are dropped, so the list holds only real movements and does not depend
    // on the exact frame on which scrolling begins. The loop ends on the target row, or after 30
    // frames if the view never gets there.
    h.StepSeconds(0.4);
    std::vector<float> heights;
    for (int frame = 0; frame < 30; ++frame) {
      const float now = panel.GetViewHeight();
      if (now != 0.0f && (heights.empty() || heights.back() != now)) heights.push_back(now);
      if (now == panel.GetTargetHeight() && now != 0.0f) break;
      h.Step();
    }
    return heights;
  }

  testsupport::LoopbackServer assets;
  std::string old_asset_folder;
};

TEST_F(ResultEventTest, TheTableScrollsOntoTheValuesRowAndATapOrTheBackKeyClosesIt) {
  testsupport::Screenshot shot(h.engine());
  MakeEvent(4);
  server.Answer(kResultPath, EventAnswer(""));
  ASSERT_TRUE(Open());
  Item_Lune2EvPt* panel = manager->GetEventPointPanel();
  ASSERT_NE(panel, nullptr);
  // Builds one node for each conversion row of the answer. The node list is read only after this
  // call.
  panel->Startup(*manager);
  ASSERT_EQ(panel->GetNodeList().size(), 3u);
  engine::SceneObject* third = panel->GetNodeList()[2]._game_obj;
  // The third row's upper bound is -1, so it has no maximum to print and the text stays empty.
  EXPECT_EQ(TextAt(third, "item_text_prts/max_text"), "");
  EXPECT_FLOAT_EQ(third->localPosition().y, 0.6f);
  panel->gameObject()->SetActive(true);
  bool done = false;
  Start(panel->StartAnimCoroutine(250), &done);
  // The value 250 belongs to row 2 and rows are 0.3 apart, so the view has to travel 0.6. The
  // target is known before any movement.
  EXPECT_FLOAT_EQ(panel->GetTargetHeight(), 0.6f);
  // Four steps of 0.11, then the fifth lands on the row.
  EXPECT_THAT(ScrollHeights(*panel),
              Pointwise(FloatNear(1e-4f), std::vector<float>{0.11f, 0.22f, 0.33f, 0.44f, 0.6f}));
  EXPECT_FLOAT_EQ(panel->GetViewHeight(), 0.6f);
  // The row in view stands on the line.
  EXPECT_FLOAT_EQ(third->position().y, panel->gameObject()->Find("line")->position().y);
  h.Step(2);
  EXPECT_FALSE(shot.Save("league_result_event_point_table").empty());
  // Reaching the row does not end the routine. It stays open until a tap or the back key closes
  // it.
  EXPECT_FALSE(done);
  // The entry is looked up by its object and name, so the name has to be the one the panel
  // registers with.
  EXPECT_NE(BackButtonInterfaceClass::GetRegistered({panel, "Item_Lune2EvPt", {}}), nullptr);
  h.PressBack();
  ASSERT_TRUE(h.StepUntil([&] { return done; }));
  EXPECT_TRUE(panel->IsEndAnim());

  // A value two rows short of the end: one step, then onto the row.
  Start(panel->StartAnimCoroutine(150), &done);
  // The view begins from 0 again although the last run ended on 0.6. After the first step the row
  // is 0.19 away, less than two steps of 0.11, and the next frame lands on it instead of stopping
  // at 0.22. In the first run the same happens at 0.44 with 0.16 to go.
  EXPECT_THAT(ScrollHeights(*panel), Pointwise(FloatNear(1e-4f), std::vector<float>{0.11f, 0.3f}));
  h.PressBack();
  ASSERT_TRUE(h.StepUntil([&] { return done; }));

  // A tap during the scroll snaps onto the row; the next tap closes.
  Start(panel->StartAnimCoroutine(150), &done);
  // Just past the pause of 0.4 seconds, so the tap meets the scroll at its beginning and not the
  // resting table.
  h.StepSeconds(0.45);
  ASSERT_TRUE(h.TapOn(std::string(kRoot) + "Event_Lune2EvPt/touch_mask"));
  // The first tap is used up by the snap. Only the second one, on the same mask, closes the
  // window.
  EXPECT_FLOAT_EQ(panel->GetViewHeight(), 0.3f);
  ASSERT_TRUE(h.TapOn(std::string(kRoot) + "Event_Lune2EvPt/touch_mask"));
  ASSERT_TRUE(h.StepUntil([&] { return done; }));
}

TEST_F(ResultEventTest, APanelPickIgnoresTapsBeforeTheEntryKeepsTheFirstAndCountsToTheNewPoints) {
  testsupport::Screenshot shot(h.engine());
  MakeEvent(5);
  server.Answer(kResultPath, EventAnswer(kOpenChoice));
  // The answer to the choice repeats the multipliers but now carries index 2 and 4000 points. It
  // also brings a point reward, which the manager is expected to take over.
  server.Answer(kPickPath, R"({"res_code": 0, "result_data_i": {"league_man_id": "0000010201",
    "result": 1, "result_etc_data_json_str": "{\"event_type5_data\":\"{\\\"value_ary\\\":\\\"1,2,3,3,2\\\",\\\"select_index\\\":2,\\\"before_point\\\":1000,\\\"after_point\\\":4000}\"}"},
    "event_point_reward_data_ary": {"0": {"event_id": 900, "reward_id": 1, "point": 4000, "item_data": "3,0,500"}}})");
  // The pick preloads the skip ticket and the gold of its reward.
  ServePicture("item/item_00000006");
  ServePicture("item/item_00000004");
  ASSERT_TRUE(Open());
  // The pick stands alone: no step window under it.
  manager->SetActiveSubWnd(nullptr);
  // Fetched after Open, because the pick belongs to the manager that Open creates.
  Item_Event_Type5_Effect2* pick = manager->GetPanelPick();
  ASSERT_NE(pick, nullptr);
  bool done = false;
  Start(pick->StartWnd_Coroutine(), &done);
  engine::SceneObject* wnd = pick->gameObject();
  h.Step();
  EXPECT_EQ(TextAt(wnd, "Canvas/over/nowpoint/_dytext_point"), "Get 1,000");
  // During the entry the panels take no taps.
  h.Step(4);
  // The result of the tap is not asserted, since a panel that takes no taps may not be hit at all.
  // What counts is that the index stays at -1.
  h.TapOn(std::string(kRoot) + "Event_Type5_Effect2/Canvas/btn_push/select_2");
  EXPECT_EQ(pick->GetSelectIndex(), -1);
  h.StepSeconds(2.0);
  EXPECT_TRUE(Shown(wnd, "Canvas/over/introduction"));
  h.Step(2);
  EXPECT_FALSE(shot.Save("league_result_panel_pick").empty());
  // The object select_3 stands for index 2, the third multiplier.
  ASSERT_TRUE(h.TapOn(std::string(kRoot) + "Event_Type5_Effect2/Canvas/btn_push/select_3"));
  EXPECT_EQ(pick->GetSelectIndex(), 2);
  // Calls the handler directly, past any blocking of taps, to show that the choice itself refuses
  // a second value.
  pick->Select(4);
  EXPECT_EQ(pick->GetSelectIndex(), 2);
  ASSERT_TRUE(StepUntil([&] { return !server.Calls(kPickPath).empty(); }));
  // The request carries the index counted from 0. The match id is text and has to keep its leading
  // zeros.
  EXPECT_EQ(server.Calls(kPickPath).front().Field("select_index"), "2");
  EXPECT_EQ(server.Calls(kPickPath).front().Field("league_man_id"), "0000010201");
  // The tap_collider object comes up once the panels are open and the counter has finished, so the
  // texts below are final.
  ASSERT_TRUE(StepUntil([&] { return Shown(wnd, "tap_collider"); }));
  EXPECT_EQ(TextAt(wnd, "Canvas/over/nowpoint/_dytext_point"), "Get 4,000");
  EXPECT_TRUE(Shown(wnd, "Canvas/btn/select_3/selected"));
  // The multipliers are read by index from 1,2,3,3,2: index 2 gives 3 and index 4 gives 2. The
  // panels that were not chosen show theirs too.
  EXPECT_EQ(TextAt(wnd, "Canvas/btn/select_3/magnification"), "x3");
  EXPECT_EQ(TextAt(wnd, "Canvas/btn/select_5/magnification"), "x2");
  // The league answer held no point rewards, so this one record has come from the answer to the
  // pick.
  ASSERT_EQ(manager->GetEventPointRewardData().size(), 1u);
  EXPECT_EQ(manager->GetLeagueResultData().GetRewardEventPointList().size(), 1u);
  h.Step(2);
  EXPECT_FALSE(shot.Save("league_result_panel_pick_open").empty());
  h.PressBack();
  ASSERT_TRUE(h.StepUntil([&] { return done; }));
  EXPECT_TRUE(pick->IsEnd());
  EXPECT_FALSE(wnd->activeSelf());
}

TEST_F(ResultEventTest, AChoiceMadeBeforeSkipsTheEntryAndTheRequest) {
  MakeEvent(5);
  // Index 1 is already set and the points are equal before and after. Nothing is left to send or
  // to count.
  const std::string made_choice =
      R"(\"{\\\"value_ary\\\":\\\"1,2,3,3,2\\\",\\\"select_index\\\":1,\\\"before_point\\\":1000,\\\"after_point\\\":1000}\")";
  server.Answer(kResultPath, EventAnswer(made_choice));
  ASSERT_TRUE(Open());
  manager->SetActiveSubWnd(nullptr);
  Item_Event_Type5_Effect2* pick = manager->GetPanelPick();
  bool done = false;
  Start(pick->StartWnd_Coroutine(), &done);
  // The stored choice is in place right after the start, without a frame in between.
  EXPECT_EQ(pick->GetSelectIndex(), 1);
  EXPECT_FALSE(Shown(pick->gameObject(), "Canvas/over/introduction"));
  // Marker, hit, four openings and the pause: no counter for unchanged points.
  h.StepSeconds(0.4 + 2.0 + 0.4 + 1.5 + 0.2);
  // By now 4.5 seconds have been stepped through without a single tap on a panel, so the sequence
  // runs on its own up to the point where it can be closed.
  EXPECT_TRUE(Shown(pick->gameObject(), "tap_collider"));
  ASSERT_TRUE(h.TapOn(std::string(kRoot) + "Event_Type5_Effect2/tap_collider"));
  ASSERT_TRUE(h.StepUntil([&] { return done; }));
  // No answer was prepared for this path either. The multipliers and the points come from the
  // league answer alone.
  EXPECT_TRUE(server.Calls(kPickPath).empty());
}

TEST_F(ResultEventTest, AnEventPointRewardShowsItsPointsAndCloseByOkOrBackKeyOnce) {
  testsupport::Screenshot shot(h.engine());
  ASSERT_TRUE(Open());
  // The record and the reward are handed over directly, so this window needs no event in the
  // tables.
  EventPointRewardData record;
  record._point = 1500;
  RewardNode gold;
  gold._type = RewardNode::TYPE_G;
  gold._num = 5;
  bool done = false;
  Start(manager->StartEventPointRewardWnd(record, gold), &done);
  engine::SceneObject* wnd = manager->gameObject()->Find("Event_point_reward");
  EXPECT_TRUE(wnd->activeSelf());
  h.Step();
  EXPECT_EQ(TextAt(wnd, "animation_base/_dytext_event_point"), "1,500 Point reward");
  // Item 4 has no master row here: no text, not a bare count.
  EXPECT_EQ(TextAt(wnd, "animation_base/_dytext_name"), "");
  h.Step(2);
  EXPECT_FALSE(shot.Save("league_result_event_point_reward").empty());
  ASSERT_TRUE(h.TapOn(std::string(kRoot) + "Event_point_reward/animation_base/btn_ok"));
  ASSERT_TRUE(h.StepUntil([&] { return done; }));
  EXPECT_FALSE(wnd->activeSelf());
  // The same object and method name that the window registers for the back key. After closing, the
  // entry has to be gone, or a later press would call a window that is no longer open.
  const BackButtonAction entry{manager.get(), "HideEventPointRewardEffect", {}};
  EXPECT_EQ(BackButtonInterfaceClass::GetRegistered(entry), nullptr);

  // A second run of the same window shows that closing left it fit to be opened again, this time
  // for the back key.
  Start(manager->StartEventPointRewardWnd(record, gold), &done);
  h.PressBack();
  ASSERT_TRUE(h.StepUntil([&] { return done; }));
  EXPECT_FALSE(wnd->activeSelf());
}

TEST_F(ResultEventTest, TheDragonWindowFillsFiveSlotsAndRunsItsCallbackOnceWhenHidden) {
  testsupport::Screenshot shot(h.engine());
  server.Answer(kResultPath, R"({"res_code": 0,
    "league_result_data": {"league_man_id": "0000010201", "result": 1, "score": "1-0"},
    "dragon_league_result_data": {"period": 3, "stage": 2, "is_best_record": 1,
      "max": {"0": {"0": 500}}, "now": {"0": {"0": 100}, "1": {"0": 200}, "2": {"0": 300}}}})");
  ASSERT_TRUE(Open());
  // Counts the callback's runs. The lambda holds a reference to it, so it has to outlive the
  // window.
  int calls = 0;
  engine::SceneObject* wnd = manager->StartDragonLeagueWnd([&calls] { ++calls; });
  ASSERT_NE(wnd, nullptr);
  EXPECT_TRUE(wnd->activeSelf());
  EXPECT_TRUE(Shown(wnd, "animation_base/_case_not_lose"));
  EXPECT_TRUE(Shown(wnd, "animation_base/_case_over"));
  h.Step();
  // The answer numbers its results from 0 and the slots from 1, so keys 0 to 2 fill slots 1 to 3.
  // The other two slots keep a dash, and the total is 100 + 200 + 300 = 600.
  for (int k = 1; k <= 3; ++k) {
    EXPECT_NE(TextAt(wnd, "animation_base/total_result/" + std::to_string(k) + "/_dytext_point"),
              "-");
  }
  EXPECT_EQ(TextAt(wnd, "animation_base/total_result/4/_dytext_point"), "-");
  EXPECT_EQ(TextAt(wnd, "animation_base/total_result/5/_dytext_point"), "-");
  EXPECT_EQ(TextAt(wnd, "animation_base/total_result/5total/_dytext_point"), "600");
  h.Step(2);
  EXPECT_FALSE(shot.Save("league_result_dragon").empty());
  ASSERT_TRUE(h.TapOn(std::string(kRoot) + "Event_DragonLeague/animation_base/btn_ok"));
  h.Step(2);
  EXPECT_FALSE(wnd->activeSelf());
  EXPECT_EQ(calls, 1);
  // The window is already hidden, so this press must not reach its close handler a second time.
  h.PressBack();
  h.Step(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(ResultEventTest, TheRewardDetailOpensFromARewardAndClosesByItsButtonOrTheBackKey) {
  testsupport::Screenshot shot(h.engine());
  ASSERT_TRUE(Open());
  // The reward step is reached by the same taps a player makes. The next button is hidden at
  // first, which is why the screen is tapped and the button waited for.
  ASSERT_TRUE(h.TapOn(std::string(kRoot) + "GameEndSet 1/Scene/TouchScreen"));
  ASSERT_TRUE(h.StepUntil(
      [&] { return manager->gameObject()->Find("GameEndSet 1/Scene/btn_next")->activeSelf(); }));
  ASSERT_TRUE(h.TapOn(std::string(kRoot) + "GameEndSet 1/Scene/btn_next"));
  ASSERT_TRUE(PassGrowth());
  ASSERT_TRUE(h.TapOn(std::string(kRoot) + "CharaConfirmSet/Scene/btn_next"));
  // The reward icons are tapped only after the reveal has ended.
  ASSERT_TRUE(h.StepUntil([&] { return manager->GetSubWnd<SubWnd3>()->IsRevealEnd(); }));
  engine::SceneObject* dialog = manager->gameObject()->Find("DialogRewardDetail");
  ASSERT_TRUE(h.TapOn(std::string(kRoot) + RewardIconPath(3)));
  EXPECT_TRUE(dialog->activeSelf());
  EXPECT_EQ(TextAt(dialog, "item_name/texts/_dytext_type"), "Participation reward");
  EXPECT_TRUE(Shown(dialog, "large_icon"));
  // An item has no rarity to show, unlike a heroine, so that part of the dialog stays off.
  EXPECT_FALSE(Shown(dialog, "item_name/texts/Rarity"));
  h.Step(2);
  EXPECT_FALSE(shot.Save("league_result_reward_detail").empty());
  ASSERT_TRUE(h.TapOn(std::string(kRoot) + "DialogRewardDetail/Close"));
  EXPECT_FALSE(dialog->activeSelf());
  // The dialog is reused, so the new type text also shows that the first reward's content has been
  // replaced.
  ASSERT_TRUE(h.TapOn(std::string(kRoot) + RewardIconPath(1)));
  EXPECT_EQ(TextAt(dialog, "item_name/texts/_dytext_type"), "Victory reward");
  h.PressBack();
  h.Step();
  EXPECT_FALSE(dialog->activeSelf());
  // The back key closes only the dialog. The reward step underneath must not react to the same
  // press.
  EXPECT_TRUE(Shows<SubWnd3>());
}

TEST_F(ResultEventTest, AHeroineRewardsDetailShowsHerPortraitInTheRewardsLookAndNoIcon) {
  ASSERT_TRUE(Open());
  engine::SceneObject* dialog = manager->gameObject()->Find("DialogRewardDetail");
  RewardNode heroine;
  ReadStatus status;
  // The look is packed into the id: 30040102 splits into 3004 for the heroine, 01 for the pose and
  // 02 for the costume. The three checks below read these parts back from the portrait.
  heroine.SetData_fromStr("1,30040102,1,5", status);
  ASSERT_TRUE(status);
  manager->SetRewardWindow({Main_League2Result::WorkRewardData::TYPE::WIN, heroine});
  ASSERT_TRUE(Shown(dialog, "NaviChara"));
  auto* portrait = dialog->Find("NaviChara")->GetComponent<NaviChara>();
  ASSERT_NE(portrait, nullptr);
  EXPECT_EQ(portrait->GetChara(), 3004);
  EXPECT_EQ(portrait->GetPose(), 1);
  EXPECT_EQ(portrait->GetCostume(), 2);
  EXPECT_FALSE(Shown(dialog, "large_icon"));
  EXPECT_TRUE(Shown(dialog, "item_name/texts/Rarity"));
  // An item afterwards takes the portrait away again.
  RewardNode item;
  item.SetData_fromStr("2,7,1", status);
  // Both rewards go through the same dialog object, so each call has to hide what the other kind
  // has shown.
  manager->SetRewardWindow({Main_League2Result::WorkRewardData::TYPE::JOIN, item});
  EXPECT_FALSE(Shown(dialog, "NaviChara"));
  EXPECT_TRUE(Shown(dialog, "large_icon"));
}

}  // namespace
}  // namespace resulttest

namespace resulttest {
namespace {

// Records the objects handed to the list and opens the dialog as the reward screens would.
class RecordingRewardList : public League2Result::ResultRewardListHooks {
 public:
  // Turns the dialog on because the waiting routine takes an active dialog as still open. Without
  // that there would be nothing to wait for.
  bool OpenRewardList(engine::SceneObject& dialog,
                      const std::vector<ObjectManager::ObjectData>& list) override {
    opened = &dialog;
    // A copy, so the objects can still be compared after the caller's list is gone.
    objects = list;
    dialog.SetActive(true);
    return true;
  }
  // Stays null until a list is opened, which lets a test prove that none was.
  engine::SceneObject* opened = nullptr;
  std::vector<ObjectManager::ObjectData> objects;
};

TEST_F(ResultEventTest, TheEventLeagueRewardListShowsEveryObjectUntilItsOkHidesIt) {
  auto list = std::make_shared<RecordingRewardList>();
  League2Result::ResultRewardListHooks::Install(list);
  ASSERT_TRUE(Open());
  ReadStatus status;
  // The second node holds two objects parted by a bar, so the two nodes give 1 + 2 = 3 objects in
  // one flat list.
  manager->GetLeagueResultData().GetEventLeagueInfoData().SetData_fromJsonStr(
      R"({"a":{"effect_id":1,"item_data_str":"3,0,500","chara_id":3002},)"
      R"("b":{"effect_id":2,"item_data_str":"2,6,1|2,7,2","chara_id":3001}})",
      status);
  ASSERT_TRUE(status.ok()) << status.error();
  struct Case {
    bool arche;
    const char* dialog;
  };
  for (const Case& c : {Case{true, "Items/DialogPresentResult_roton_archeCup"},
                        Case{false, "Items/DialogPresentResult_roton_ver"}}) {
    SCOPED_TRACE(c.dialog);
    bool done = false;
    Start(manager->StartEventRotonWnd(c.arche), &done);
    engine::SceneObject* dialog = manager->gameObject()->Find(c.dialog);
    // The recorder is shared by both rounds, so comparing the pointer shows that this round opened
    // its own dialog and not the previous one.
    ASSERT_EQ(list->opened, dialog);
    ASSERT_EQ(list->objects.size(), 3u);
    EXPECT_EQ(list->objects[0], (ObjectManager::ObjectData{3, 0, 500}));
    EXPECT_EQ(list->objects[2], (ObjectManager::ObjectData{2, 7, 2}));
    // The first node's heroine is set on the icon, which is then hidden.
    engine::SceneObject* icon_obj = dialog->Find("Dialog/roton_Icon/Icon");
    ASSERT_NE(icon_obj, nullptr);
    EXPECT_FALSE(icon_obj->activeSelf());
    const auto* icon = icon_obj->GetComponent<ObjectIcon>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->type(), ObjectIcon::TYPE::CHARA_ICON);
    EXPECT_EQ(icon->id(), 3002);
    h.Step(3);
    EXPECT_FALSE(done) << "open while the dialog is shown";
    // The routine watches the dialog's active flag. Hiding the dialog by hand is therefore enough
    // to let it finish.
    dialog->SetActive(false);
    ASSERT_TRUE(h.StepUntil([&] { return done; }));
  }
  // The hook is installed globally, so it is removed again before the next test.
  League2Result::ResultRewardListHooks::Install(nullptr);
}

TEST_F(ResultEventTest, WithoutEventLeagueObjectsNoRewardListOpens) {
  auto list = std::make_shared<RecordingRewardList>();
  League2Result::ResultRewardListHooks::Install(list);
  ASSERT_TRUE(Open());
  bool done = false;
  Start(manager->StartEventRotonWnd(false), &done);
  // With nothing to show, the routine has to end by itself, since no dialog is there that could be
  // closed.
  ASSERT_TRUE(h.StepUntil([&] { return done; }));
  EXPECT_EQ(list->opened, nullptr);
  League2Result::ResultRewardListHooks::Install(nullptr);
}

}  // namespace
}  // namespace resulttest
