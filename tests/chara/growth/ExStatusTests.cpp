// Ex-status: the parameter types, the masters, the point record and open answer, the status-up
// range and reset price, and the three requests with their listener order and failures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chara/growth/exstatus/ExStatusData.h"
#include "chara/growth/exstatus/ExStatusRules.h"
#include "chara/growth/exstatus/ExStatusWeb.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "tests/data/chara/CharaMasterRows.h"
#include "tests/net/RoadFixture.h"

namespace {

using namespace Chara::ExStatus;
using CharaExStatusUtil::ParamType;
using charatest::Table;

// Ids 1 to 5 map to the zero-based index id - 1, so Pass, id 3, becomes index 2. Ids 0 and 6 lie
// just outside the range and fall back to index 0, which is also Shoot's, so the index alone
// cannot tell an unknown type from Shoot.
TEST(ExStatusData, ParamTypes) {
  struct Case {
    int32_t type;
    const char* name;
    int32_t index;
  } cases[] = {{1, "Shoot", 0},   {2, "Dribble", 1}, {3, "Pass", 2}, {4, "Defense", 3},
               {5, "Stamina", 4}, {0, "", 0},        {6, "", 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(CharaExStatusUtil::CalcName(static_cast<ParamType>(c.type)), c.name) << c.type;
    EXPECT_EQ(CharaExStatusUtil::ConvertToCharaParamType(static_cast<ParamType>(c.type)), c.index)
        << c.type;
  }
  StdChara::CharaDataEx card;
  // The card's levels are keyed by the zero-based index, not by the type id: key 2 is Pass at
  // level 4. A type with no entry, such as Shoot here, reads as level 0.
  card._exStatusLvParam = {{2, 4}};
  EXPECT_EQ(CharaExStatusUtil::LevelOf(card, ParamType::Pass), 4);
  EXPECT_EQ(CharaExStatusUtil::LevelOf(card, ParamType::Shoot), 0);
}

TEST(ExStatusData, LevelAndPointMasters) {
  CharaExStatusDataMManager levels;
  // The rows are out of level order on purpose, and the fourth has a level that is no number.
  // Reading ends at that row but keeps the three before it, so the valid Dribble row after it is
  // never loaded. A missing value, as in the Pass row, does not end the reading.
  levels.Init(Table({Dict{{"param_type", 1}, {"lv", 2}, {"value", 30}},
                     Dict{{"param_type", 1}, {"lv", 1}, {"value", 10}},
                     Dict{{"param_type", 3}, {"lv", 1}},  // no value: 0
                     Dict{{"param_type", 2}, {"lv", "x"}, {"value", 5}},
                     Dict{{"param_type", 2}, {"lv", 1}, {"value", 5}}}));
  EXPECT_EQ(levels.GetMaxLevelByParamType(ParamType::Shoot), 2);
  EXPECT_EQ(levels.GetMaxLevelByParamType(ParamType::Dribble), 0) << "reading stopped before";
  EXPECT_EQ(levels.BonusAt(ParamType::Shoot, 2), 30);
  EXPECT_EQ(levels.BonusAt(ParamType::Shoot, 0), 0) << "level 0 is no bonus";
  EXPECT_EQ(levels.BonusAt(ParamType::Pass, 1), 0);
  // A bonus of 0 could also mean that no row exists, so the lookup shows that the Pass row was
  // kept with its value defaulted.
  ASSERT_NE(levels.GetCharaExStatusDataMByParamTypeAndLevel(ParamType::Pass, 1), nullptr);
  const auto shoot = levels.GetCharaExStatusDataMListByParamType(ParamType::Shoot);
  ASSERT_TRUE(shoot.has_value());
  ASSERT_EQ(shoot->size(), 2u);
  // The table gave level 2 first; the list comes back sorted by level.
  EXPECT_EQ((*shoot)[0]->Lv, 1);
  // A type without rows yields no list at all rather than an empty one, so callers must test the
  // result before using it.
  EXPECT_FALSE(levels.GetCharaExStatusDataMListByParamType(ParamType::Stamina).has_value());

  ExStatusPointDataMManager points;
  points.Init(Table({Dict{{"ex_status_point_id", 1}, {"game_num", 10}, {"ex_point", 1}},
                     Dict{{"ex_status_point_id", 2}, {"game_num", 25}, {"ex_point", 3}}}));
  ASSERT_NE(points.GetExStatusPointDataMById(2), nullptr);
  EXPECT_EQ(points.GetExStatusPointDataMById(2)->GameNum, 25);
  EXPECT_EQ(points.GetExStatusPointDataMById(3), nullptr);
  // Init without a table leaves the master empty, and the highest level still reads as 0.
  CharaExStatusDataMManager absent;
  absent.Init();
  EXPECT_EQ(absent.GetMaxLevelByParamType(ParamType::Shoot), 0);
}

// The open answer has three parts split by newlines: a number, the points gained, and the record.
// The record is split by carriage returns into card id, step, unspent points and used points. One
// part that is missing or not a number rejects the whole answer, so no half-filled data comes out.
TEST(ExStatusData, OpenAnswerAndPointRecord) {
  struct Case {
    std::string text;
    bool ok;
    int32_t gained = 0, man_id = 0, step = 0, unspent = 0, used = 0;
  } cases[] = {
      {"7\n3\n101\r4\r5\r6", true, 3, 101, 4, 5, 6},
      {"x\n3\n101\r4\r5\r6", false},
      {"7\n3\n101\r4\r5", false},  // the record lacks an item
      {"7\n3", false},
      {"7\n-\n101\r4\r5\r6", false},
  };
  for (const Case& c : cases) {
    const auto data = OpenResponseData::Parse(c.text);
    ASSERT_EQ(data.has_value(), c.ok) << c.text;
    if (!data) continue;
    EXPECT_EQ(data->AddExPoint(), c.gained);
    EXPECT_EQ(data->PointData().CharaManId(), c.man_id);
    EXPECT_EQ(data->PointData().NowExStatusPointId(), c.step);
    EXPECT_EQ(data->PointData().ExPoint(), c.unspent);
    EXPECT_EQ(data->PointData().UseExPoint(), c.used);
  }
  auto data = *OpenResponseData::Parse("0\n3\n101\r4\r5\r6");
  // The short record is refused before anything is written, so the 5 unspent points from the open
  // answer stay.
  EXPECT_FALSE(data.SetupExStatusPointDataI("101\r4"));
  EXPECT_EQ(data.PointData().ExPoint(), 5) << "a bad record changes nothing";
  // Actions answer with the record alone. It replaces the point data, here 5 unspent to 2, while
  // the gained points come only from the open answer and stay at 3.
  EXPECT_TRUE(data.SetupExStatusPointDataI("101\r5\r2\r9"));
  EXPECT_EQ(data.PointData().ExPoint(), 2);
  EXPECT_EQ(data.AddExPoint(), 3) << "an action's record leaves the gained points";
  // Once the opening has been handled, the gained count is cleared to 0.
  data.SetupOpened();
  EXPECT_EQ(data.AddExPoint(), 0);
}

// The asked level is clamped between current + 1 and the lower of the highest level and current +
// unspent, at one point a level. From level 2 with 3 points the range is 3 to 5: asking for 6
// gives 5 with 0 points left, asking for 1 gives 3 with 2 left. From 8 of 10 with 10 points,
// asking for 18 gives 10 and leaves 8. With nothing to buy, the current level returns, all three
// flags are false and the points are untouched.
TEST(ExStatusRules, StatusUpTargets) {
  using T = StatusUpRange::Target;
  struct Case {
    int32_t current, highest, unspent, asked;
    T target;
  } cases[] = {
      {2, 10, 3, 3, {3, false, true, true, 2}},      {2, 10, 3, 4, {4, true, true, true, 1}},
      {2, 10, 3, 5, {5, true, false, true, 0}},      {2, 10, 3, 6, {5, true, false, true, 0}},
      {2, 10, 3, 1, {3, false, true, true, 2}},      {8, 10, 10, 18, {10, true, false, true, 8}},
      {2, 10, 0, 3, {2, false, false, false, 0}},     // no points
      {10, 10, 4, 11, {10, false, false, false, 4}},  // at the top
      {0, 0, 5, 1, {0, false, false, false, 5}},      // a type without rows
  };
  for (const Case& c : cases) {
    const StatusUpRange range(c.current, c.highest, c.unspent);
    EXPECT_EQ(range.At(c.asked), c.target)
        << c.current << " " << c.highest << " " << c.unspent << " " << c.asked;
  }
  // The points would reach level 18, but the highest level caps it at 10.
  EXPECT_EQ(StatusUpRange(8, 10, 10).MaxLevel(), 10);
  EXPECT_EQ(StatusUpRange(2, 10, 3).First().level, 3);
}

// Each used point costs 10 hearts, so 3 points cost 30. With 25 hearts the remainder is -5, kept
// negative instead of clamped, and the reset is refused; exactly 30 is enough. With no points used
// the price is 0 and the offer still counts as possible.
TEST(ExStatusRules, ResetPrice) {
  struct Case {
    int32_t used;
    int64_t hearts, price, after;
    bool can;
  } cases[] = {{3, 25, 30, -5, false}, {3, 30, 30, 0, true}, {0, 0, 0, 0, true}};
  for (const Case& c : cases) {
    const ResetOffer offer = MakeResetOffer(c.used, c.hearts);
    EXPECT_EQ(offer.price, c.price);
    EXPECT_EQ(offer.hearts_after, c.after);
    EXPECT_EQ(offer.can_reset, c.can) << c.used << " " << c.hearts;
  }
}

// Runs the three requests against the test server. The test and the web manager share one
// InternalManager, so what a request stores can be read back through it.
class ExStatusRequests : public roadtest::RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    server.Answer(roadtest::kTokenPath, R"({"res_code":0,"token":"TOK"})");
    GameLib::GameMgr::GetInstance()->CreateSysObj("ExStatusTest");
    GameLib::GameMgr::CharaDataMap cards;
    for (int32_t id : {101, 102}) {
      cards[id] = std::make_shared<StdChara::CharaDataEx>();
      cards[id]->_man_id = id;
    }
    GameLib::GameMgr::GetInstance()->SetCharaDataArray(cards);
    manager->Init("CharaListManager_NeedRelease");
    web.Init(manager);
    // The \n and \r stay as written in the raw string and become separators only when the JSON is
    // decoded. This default answer gives 2 gained points and, for card 101, 3 unspent and 0 used.
    server.Answer("/web/ex_status/get_ex_status.php",
                  R"({"res_code":0,"response_str":"0\n2\n101\r1\r3\r0"})");
  }
  void TearDown() override {
    GameLib::GameMgr::FreeInstance();
    RoadTest::TearDown();
  }
  // The open routine's decision, as the tab makes it on each switch.
  void Open(int32_t man_id) {
    // Setup selects the card first, since NeedsOpenRequest judges by the selected card. When its
    // data is already held, no request goes out.
    manager->Setup(man_id);
    if (!manager->NeedsOpenRequest()) return;
    web._webOpen.Execute(*manager->GetCharaDataEx());
    // A panel also ends the wait, so an answer that fails does not run into the step limit.
    ASSERT_TRUE(StepUntil([&] { return !web._webOpen.IsLoading() || Panel(); }));
  }
  // The panel appears some steps after the request starts, so the tap has to wait for it.
  void CancelPanel() {
    ASSERT_TRUE(StepUntil([&] { return Panel() != nullptr; }));
    ASSERT_TRUE(h.TapOn(PanelName() + "/Window/CaseCancel/CancelButton"));
  }

  std::shared_ptr<InternalManager> manager = std::make_shared<InternalManager>();
  WebManager web;
  std::vector<std::string> order;
};

// Only the selected card's answer is held. Staying on 101 sends nothing new, going to 102 sends
// the second call, and returning to 101 sends a third because the switch dropped its data.
TEST_F(ExStatusRequests, OneOpenRequestPerCardSwitch) {
  struct Step {
    int32_t man_id;
    size_t calls;
  } steps[] = {{101, 1}, {101, 1}, {102, 2}, {101, 3}};
  for (const Step& s : steps) {
    // The answer has to name the card being opened, as the stored record's card id is compared
    // with it below.
    server.Answer(
        "/web/ex_status/get_ex_status.php",
        R"({"res_code":0,"response_str":"0\n2\n)" + std::to_string(s.man_id) + R"(\r1\r3\r0"})");
    Open(s.man_id);
    EXPECT_EQ(server.Calls("/web/ex_status/get_ex_status.php").size(), s.calls) << s.man_id;
    ASSERT_TRUE(manager->GetDataManager()._openResponseData.has_value());
    EXPECT_EQ(manager->GetDataManager()._openResponseData->PointData().CharaManId(), s.man_id);
  }
  EXPECT_EQ(server.Calls("/web/ex_status/get_ex_status.php").back().Field("man_id"), "101");
}

TEST_F(ExStatusRequests, AFailedOpenStoresNothingAndEndsLoading) {
  server.Answer("/web/ex_status/get_ex_status.php", R"({"res_code":4})");
  manager->Setup(101);
  web._webOpen.Execute(*manager->GetCharaDataEx());
  // Execute only starts the request, so loading is on before any step has run.
  EXPECT_TRUE(web._webOpen.IsLoading());
  CancelPanel();
  ASSERT_TRUE(StepUntil([&] { return !web._webOpen.IsLoading(); }));
  EXPECT_FALSE(manager->GetDataManager()._openResponseData.has_value());
  // With nothing stored, the next switch to this card asks the server again.
  EXPECT_TRUE(manager->NeedsOpenRequest());
}

// After a good answer the record is stored, then the close listeners run, then the after
// listeners. After listeners run in the order they were added; close listeners run last added
// first, so the dialog on top can close before the one beneath it.
TEST_F(ExStatusRequests, StatusUpAndResetCloseThenRefreshThenShowTheResult) {
  Open(101);
  auto& up = web._webStatusUp;
  up.AddCloseDialogAction([&] { order.push_back("close status-up"); });
  // Logging the unspent points shows when the record was stored: "refresh 1" means the new one was
  // in place, since the open answer gave 3.
  up.AddAfterAction([&](ParamType, int32_t) {
    order.push_back(
        "refresh " +
        std::to_string(manager->GetDataManager()._openResponseData->PointData().ExPoint()));
  });
  up.AddAfterAction([&](ParamType type, int32_t level) {
    order.push_back("result " + std::to_string(static_cast<int32_t>(type)) + " " +
                    std::to_string(level));
  });
  auto& reset = web._webReset;
  reset.AddCloseDialogAction([&] { order.push_back("close confirm"); });
  reset.AddCloseDialogAction([&] { order.push_back("close reset"); });
  reset.AddAfterAction([&] { order.push_back("reset result"); });

  server.Answer("/web/ex_status/exe_ex_status.php",
                R"({"res_code":0,"response_str":"101\r1\r1\r2"})");
  up.Execute(*manager->GetCharaDataEx(), ParamType::Pass, 4);
  ASSERT_TRUE(StepUntil([&] { return order.size() >= 3; }));
  EXPECT_EQ(order, (std::vector<std::string>{"close status-up", "refresh 1", "result 3 4"}));
  const auto call = server.Calls("/web/ex_status/exe_ex_status.php").front();
  EXPECT_EQ(call.Field("man_id"), "101");
  EXPECT_EQ(call.Field("param_type"), "3");
  // The form carries the level to reach, not the number of levels to add.
  EXPECT_EQ(call.Field("next_level"), "4");
  EXPECT_EQ(manager->GetDataManager()._openResponseData->AddExPoint(), 2);

  order.clear();
  server.Answer("/web/ex_status/exe_reset.php", R"({"res_code":0,"response_str":"101\r1\r3\r0"})");
  reset.Execute(*manager->GetCharaDataEx());
  ASSERT_TRUE(StepUntil([&] { return order.size() >= 3; }));
  // "close confirm" was added first yet runs second.
  EXPECT_EQ(order, (std::vector<std::string>{"close reset", "close confirm", "reset result"}));
  EXPECT_EQ(manager->GetDataManager()._openResponseData->PointData().ExPoint(), 3);
}

// A refused action still runs its close listeners, but no after listener, and the record from the
// open answer keeps its 3 unspent points.
TEST_F(ExStatusRequests, AFailedActionClosesItsDialogOnly) {
  Open(101);
  web._webStatusUp.AddCloseDialogAction([&] { order.push_back("close"); });
  web._webStatusUp.AddAfterAction([&](ParamType, int32_t) { order.push_back("after"); });
  server.Answer("/web/ex_status/exe_ex_status.php", R"({"res_code":4})");
  web._webStatusUp.Execute(*manager->GetCharaDataEx(), ParamType::Shoot, 1);
  CancelPanel();
  ASSERT_TRUE(StepUntil([&] { return !order.empty(); }));
  // The extra steps give a wrongly called after listener time to show up in the log.
  h.Step(3);
  EXPECT_EQ(order, (std::vector<std::string>{"close"}));
  EXPECT_EQ(manager->GetDataManager()._openResponseData->PointData().ExPoint(), 3);
}

// The server reports success here, yet the text is missing or cannot be parsed. Both end with
// error code 1003, and for the open request loading is already over while the panel stands.
TEST_F(ExStatusRequests, AnAnswerWithoutItsTextEndsOnTheUnreadableAnswerPanel) {
  const struct {
    const char* what;
    const char* answer;
  } cases[] = {
      {"no text", R"({"res_code":0})"},
      {"a text that is no state", R"({"res_code":0,"response_str":"nonsense"})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    server.Answer("/web/ex_status/get_ex_status.php", c.answer);
    manager->Setup(101);
    web._webOpen.Execute(*manager->GetCharaDataEx());
    ASSERT_TRUE(StepUntil([&] { return Panel() != nullptr; }));
    EXPECT_EQ(PanelText("Window/CaseCancel/ErrorCode"), "Error Code: 1003");
    EXPECT_FALSE(web._webOpen.IsLoading());
    EXPECT_TRUE(manager->NeedsOpenRequest()) << "the page does not open";
    // The panel is removed so that the next case waits for its own and not for this one.
    GameLib::ErrorPanelCtrl::GetInstance()->EndErrorPanel();
  }

  // A status-up whose answer lacks its text closes its dialog and tells the user.
  server.Answer("/web/ex_status/get_ex_status.php",
                R"({"res_code":0,"response_str":"0\n2\n101\r1\r3\r0"})");
  // A readable answer is needed first, as the status-up below starts from an opened card.
  Open(101);
  ASSERT_FALSE(manager->NeedsOpenRequest());
  web._webStatusUp.AddCloseDialogAction([&] { order.push_back("close"); });
  web._webStatusUp.AddAfterAction([&](ParamType, int32_t) { order.push_back("after"); });
  server.Answer("/web/ex_status/exe_ex_status.php", R"({"res_code":0})");
  web._webStatusUp.Execute(*manager->GetCharaDataEx(), ParamType::Shoot, 1);
  ASSERT_TRUE(StepUntil([&] { return Panel() != nullptr; }));
  EXPECT_EQ(PanelText("Window/CaseCancel/ErrorCode"), "Error Code: 1003");
  // The close listener has already run when the panel is seen, and the after listener has not.
  EXPECT_EQ(order, (std::vector<std::string>{"close"}));
}

}  // namespace
