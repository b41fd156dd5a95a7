// The event league's top window: the list position it scrolls to, the picture path, and the
// window on the scene's layout with an active league event (points, rank, end time, companion
// button, divisions) whose division row opens the division confirm window.

#include <memory>
#include <string>

#include "assets/load/DataLoaderMgr.h"
#include "data/LocalData.h"
#include "data/event/EventDataMgr.h"
#include "data/event/EventMasterDataHolder.h"
#include "data/league/masters/LeagueMasterTables.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/RectTransform.h"
#include "engine/gui/ScrollView.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneObject.h"
#include "foundation/time/TimeManager.h"
#include "league/select/windows/SubWnd_EventTop.h"
#include "league/select/windows/division/League2DivisionOne.h"
#include "tests/data/chara/CharaMasterRows.h"
#include "tests/data/event/EventTestRows.h"
#include "tests/league/select/windows/LeagueWindowsFixture.h"
#include "tests/support/InstallMaster.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/scene/FadeManager.h"

namespace selecttest {
namespace {

using GameLib::LeagueMasterTables;
using League2Select::SubWnd_EventTop;

// Five divisions; `playing` marks the one in play (pre-playing), -1 for none.
std::shared_ptr<League2DataM> FiveDivisions(int playing) {
  auto league = std::make_shared<League2DataM>();
  for (int i = 0; i < 5; ++i) {
    auto division = std::make_shared<League2DivisionDataM>();
    division->_division_id = i + 1;
    auto record = std::make_shared<League2DivisionDataI>();
    record->_unlock_flg = 1;
    // No loop index equals -1, so that argument leaves all five records unmarked.
    record->SetPrePlaying(i == playing);
    // Kept alive by the league's rows for the test's length.
    static std::vector<std::shared_ptr<League2DivisionDataI>> keep;
    // The list is static, so it grows by five records with each call and outlives the league that
    // is returned.
    keep.push_back(record);
    division->SetDivisionDataI(record);
    league->AddDivisionDataM(division);
  }
  return league;
}

TEST(EventTopRules, ScrollPositionFollowsTheLastDivisionInPlay) {
  struct Case {
    int playing;
    int index;
    float y;
  };
  // The index counts from the bottom of the list: with five rows, row 1 in play gives 4 - 1 = 3,
  // and row 0 gives 4. No row in play gives 0, the same as the last row. The scroll position is
  // (index + 1) / 5, so index 3 lies at 0.8 and index 0 at 0.2, never at 0.
  for (const Case& c : {Case{1, 3, 0.8f}, Case{-1, 0, 0.2f}, Case{0, 4, 1.0f}, Case{4, 0, 0.2f}}) {
    const auto league = FiveDivisions(c.playing);
    const int index = League2Select::GetEventTopScrollIndex(*league);
    EXPECT_EQ(index, c.index) << c.playing;
    EXPECT_FLOAT_EQ(League2Select::GetEventTopScrollY(index, 5), c.y) << c.playing;
  }
}

TEST(EventTopRules, PicturePathPadsTheEventIdToFourDigits) {
  EXPECT_EQ(League2Select::GetEventTopPicturePath(900), "event/ev0900/top.png");
  EXPECT_EQ(League2Select::GetEventTopPicturePath(7), "event/ev0007/top.png");
  // Four digits are the least, not the most: a longer id is written in full and not cut.
  EXPECT_EQ(League2Select::GetEventTopPicturePath(12345), "event/ev12345/top.png");
}

// Sets up one running event, 900, and league 1 that belongs to it, under a fixed clock and with
// the picture on the test server. The tests then change one thing each, such as the clock or the
// picture's answer, before or during the opening of the window.
class EventTopTest : public LeagueWindowsTest {
 protected:
  void SetUp() override {
    LeagueWindowsTest::SetUp();
    // Taken before the clock is moved, so that TearDown can put it back for the tests that follow.
    saved_now_ = TimeManager::GetNowDateTime();
    // The event is running at this time and the league's end lies two days ahead. The test of an
    // ended event moves the clock on to 12:30 the same day, so changing this time or the event row
    // affects both situations.
    TimeManager::SetBaseTime("2024-05-01 11:00:00");
    Dict events;
    events.Set("0", Value(eventtest::EventRow(900, 1)));
    ASSERT_TRUE(GameLib::EventMasterDataHolder::GetInstance()->SetData(events).ok());
    // The 12345 here is the user's points: the window prints it as "12,345", and the next reward's
    // missing points are counted from it.
    ASSERT_TRUE(GameLib::EventDataMgr::GetInstance()->SetData2("x\t900,12345,0,-1,-1"));
    // The event flag and the event id together tie league 1 to event 900; the window's EventId()
    // is checked against this value.
    ASSERT_TRUE(LeagueMasterTables::SetLeagueDataM(charatest::Table({Dict{
                                                       {"league_id", 1},
                                                       {"name", "Spring Cup"},
                                                       {"event_flg", 1},
                                                       {"event_id", 900},
                                                       {"end_time", "2024-05-03 18:05:00"},
                                                   }}))
                    .ok());
    // Three divisions, which the window must turn into three rows. The user has no records for
    // them here.
    ASSERT_TRUE(
        LeagueMasterTables::SetLeagueDivisionDataM(
            charatest::Table({Dict{{"league_id", 1}, {"division_id", 1}, {"name", "Stage 1"}},
                              Dict{{"league_id", 1}, {"division_id", 2}, {"name", "Stage 2"}},
                              Dict{{"league_id", 1}, {"division_id", 3}, {"name", "Stage 3"}}}))
            .ok());
    // The banner, and every bundle (none is served), come from this server.
    Common::set_asset_domain(server.Url("/"));
    // Any shipped picture will do as the banner, because the tests only look at whether the image
    // object is shown.
    const auto png = engine::Files::ReadFile(std::string(PITCH_RESOURCES_DIR) +
                                             "/Texture/Title/title_trophy.png");
    ASSERT_TRUE(png);
    // The path is the one GetEventTopPicturePath(900) gives, under the server's /cmn/ folder. The
    // id is padded to four digits, so another event needs another path here.
    server.loopback().Serve("*", "/cmn/event/ev0900/top.png",
                            testsupport::LoopbackResponse(std::string(png->begin(), png->end())));
    // Makes league 1 the remembered one before the scene opens; the first test checks that it is
    // still remembered at the end.
    Mgr()->Loacl_data()._select_league_id = 1;
  }
  // The event singletons and the clock are undone only here, as the base TearDown covers the
  // league masters, the hooks and the asset domain. The base runs last because it takes down the
  // scene's fixture.
  void TearDown() override {
    LeagueMasterTables::SetLeagueDataM(Dict{});
    LeagueMasterTables::SetLeagueDivisionDataM(Dict{});
    GameLib::EventDataMgr::FreeInstance();
    GameLib::EventMasterDataHolder::FreeInstance();
    TimeManager::SetBaseTime(saved_now_);
    LeagueWindowsTest::TearDown();
  }
  // Dereferences the lookup without a check, so a test must first wait until the window exists.
  SubWnd_EventTop& TopWnd() { return *manager->GetSubWndClass<SubWnd_EventTop>(); }
  // Asks for activity through all parents, so an object that is switched on inside a hidden panel
  // counts as not shown.
  bool ShownAt(const std::string& path) {
    engine::SceneObject* obj = TopWnd().gameObject()->Find(path);
    return obj && obj->activeInHierarchy();
  }
  std::string TextAt(const std::string& path) {
    engine::SceneObject* obj = TopWnd().gameObject()->Find(path);
    auto* text = obj ? obj->GetComponent<TextUnit>() : nullptr;
    return text ? text->_text : "<none>";
  }

  DateTime saved_now_;
};

TEST_F(EventTopTest, AnActiveEventLeagueOpensOnItsTopWindowAndADivisionLeadsOn) {
  testsupport::Screenshot shot(h.engine());
  Build({});
  DataLoaderMgr::GetInstance()->setup(manager.get());
  // Two waits are needed: TopWnd() may only be called once the window exists, and the window then
  // still has to finish moving in.
  ASSERT_TRUE(StepUntil([this] { return manager->GetSubWndClass<SubWnd_EventTop>() != nullptr; }));
  ASSERT_TRUE(Settled(&TopWnd()));
  EXPECT_EQ(TopWnd().EventId(), 900);
  // The rows are built while the window is still hidden: their grade must not wake cleared.
  h.Step(2);
  for (const char* text : {"text_other", "_dytext_challenge1"}) {
    engine::SceneObject* obj = TopWnd().gameObject()->Find(
        std::string("Canvas/DivisionSelectScroll/Scroll View/Viewport/Content/"
                    "DivisionNode(Clone)/bar_league_select/grade_info/") +
        text);
    ASSERT_TRUE(obj && obj->GetComponent<TextUnit>()) << text;
    // An alpha of 1 means the text is fully opaque; a text woken in a cleared state would be there
    // but invisible.
    EXPECT_FLOAT_EQ(obj->GetComponent<TextUnit>()->GetColor().a, 1.0f) << text;
  }
  EXPECT_EQ(TextAt("Canvas/Limit_time/dytext_Period"), "Until: 5/3 18:5");
  // Points have two places on the layout. With a ranking they stand inside Text_ranking, and the
  // plain Text_Pt is hidden.
  EXPECT_TRUE(ShownAt("Canvas/event_status/status_back_white/Text_ranking"));
  EXPECT_FALSE(ShownAt("Canvas/event_status/status_back_white/Text_Pt"));
  EXPECT_EQ(TextAt("Canvas/event_status/status_back_white/Text_ranking/dytext_Pt"), "12,345");
  // No rank is known for the user, so a dash stands in its place.
  EXPECT_EQ(TextAt("Canvas/event_status/status_back_white/Text_ranking/dytext_ranking"), "-");
  EXPECT_TRUE(ShownAt("Canvas/btn_event/btn_ranking")) << "a league event ranks its players";
  EXPECT_FALSE(ShownAt("Canvas/btn_event/btn_lumenboard"));
  EXPECT_TRUE(ShownAt("Canvas/event_status/last_reward_btn")) << "no reward master: no next";
  EXPECT_FALSE(ShownAt("Canvas/event_status/fukidasi_back"));
  // Asserted and not only expected, since the first entry of this list is used further down.
  ASSERT_EQ(TopWnd().DivisionList().size(), 3u);
  EXPECT_TRUE(TopWnd().IsActiveLeagueScrollView());
  // The scroll content holds the three rows and the closing row, stacked from its top.
  engine::SceneObject* content =
      TopWnd().gameObject()->Find("Canvas/DivisionSelectScroll/Scroll View/Viewport/Content");
  ASSERT_TRUE(content);
  ASSERT_TRUE(content->GetComponent<engine::RectTransform>());
  // Four rows share the height of 3.2, so each takes 0.8. The closing row is the fourth: three
  // rows of 0.8 and half of its own give 2.8 below the top, which is the position checked next.
  EXPECT_FLOAT_EQ(content->GetComponent<engine::RectTransform>()->sizeDelta().y, 3.2f);
  // Must hold before the fourth child is read by index.
  ASSERT_EQ(content->childCount(), 4);
  EXPECT_FLOAT_EQ(content->children()[3]->localPosition().y, -2.8f);
  EXPECT_TRUE(TopWnd()
                  .gameObject()
                  ->Find("Canvas/DivisionSelectScroll/Scroll View")
                  ->GetComponent<engine::ScrollView>());
  h.Step(2);
  // Save gives back an empty string when no picture was written.
  EXPECT_FALSE(shot.Save("league_event_top").empty());

  // The picture view hides the controls; its button brings them back.
  TopWnd().SetViewUI(false);
  // Only the controls go: the picture in the background has to stay visible, which the next line
  // checks.
  EXPECT_FALSE(ShownAt("Canvas/event_status"));
  EXPECT_TRUE(ShownAt("Canvas/BG/Image"));
  TopWnd().SetViewUI(true);
  EXPECT_TRUE(ShownAt("Canvas/event_status"));
  // The scroll view and the bar that opens it take turns; hiding one shows the other. It is
  // switched on again afterwards so that a division can be picked from the list.
  TopWnd().SetActiveLeagueScrollView(false);
  EXPECT_TRUE(ShownAt("Canvas/bar_league_open"));
  EXPECT_FALSE(ShownAt("Canvas/DivisionSelectScroll"));
  TopWnd().SetActiveLeagueScrollView(true);

  // Kept as a pointer so that the manager's selection can be compared by identity, not by equal
  // ids.
  const auto picked = TopWnd().DivisionList()[0]->GetDivisionDataM();
  TopWnd().SetSelectDivision(picked);
  ASSERT_TRUE(Settled(&ConfirmWnd()));
  EXPECT_EQ(manager->GetSelectLeagueDivision(), picked);
  EXPECT_EQ(Mgr()->Loacl_data()._select_league_id, 1);
  // The league and event ids have to survive the change of window, as a later visit reads them.
  EXPECT_EQ(Mgr()->Loacl_data()._select_event_id, 900) << "kept when the window ended";
}

TEST_F(EventTopTest, TheNextRewardShowsThePointsMissingAndItsIcon) {
  // Reward 2 of event 900 is the one the user works towards; event 901's row is filtered out.
  testsupport::WriteInstallMaster(
      SubWnd_EventTop::REWARD_MASTER,
      R"({"1":{"event_id":900,"reward_id":1,"point":5000,"item_data":"3,0,100"},)"
      R"("2":{"event_id":901,"reward_id":2,"point":99,"item_data":"3,0,1"},)"
      R"("3":{"event_id":900,"reward_id":2,"point":20000,"item_data":"3,0,1000|5,0,5"}})");
  // Names reward 2 of event 900 as the user's current one. With the masters above this picks the
  // row with 20,000 points; without the event filter the row of event 901, which has the same
  // reward id, could be taken and its 99 points used.
  server.Answer(kLeagueDataPath, R"({"res_code":0,"active_league_data_id_ary":{"0":"1"},)"
                                 R"("event_reward_data_i_ary":{"0":"AJ[0,900,2]"}})");
  Build({});
  DataLoaderMgr::GetInstance()->setup(manager.get());
  ASSERT_TRUE(StepUntil([this] { return manager->GetSubWndClass<SubWnd_EventTop>() != nullptr; }));
  ASSERT_TRUE(Settled(&TopWnd()));
  // The balloon with the next reward and the last-reward button exclude each other. This is the
  // reverse of the test without a reward master.
  EXPECT_TRUE(ShownAt("Canvas/event_status/fukidasi_back"));
  EXPECT_FALSE(ShownAt("Canvas/event_status/last_reward_btn"));
  EXPECT_EQ(TextAt("Canvas/event_status/fukidasi_back/Text_Pt/dytext_Pt"), "7655")
      << "20,000 less 12,345, without commas";
  EXPECT_TRUE(ShownAt("Canvas/event_status/fukidasi_back/item_icon/item_icon"));
}

TEST_F(EventTopTest, AnEventThatEndedSendsTheUserToTheExhibitionList) {
  Build({});
  DataLoaderMgr::GetInstance()->setup(manager.get());
  // Waits only until the window exists, not until it has settled, because the clock must move
  // while the window is still loading.
  ASSERT_TRUE(StepUntil([this] { return manager->GetSubWndClass<SubWnd_EventTop>() != nullptr; }));
  // The event ends while the picture loads.
  TimeManager::SetBaseTime("2024-05-01 12:30:00");
  ASSERT_TRUE(
      StepUntil([] { return FadeManager::GetInstance()->getSceneNext() == "league2_select%1"; }));
  // The end of the event is noticed before the rows are built, so the list stays empty.
  EXPECT_TRUE(TopWnd().DivisionList().empty());
}

TEST_F(EventTopTest, AnEventPictureTheServerDoesNotHaveLeavesTheWindowOpenWithoutIt) {
  // Replaces the picture that SetUp serves under the same path, before the scene is built and asks
  // for it.
  server.loopback().Serve("*", "/cmn/event/ev0900/top.png", testsupport::LoopbackResponse("", 404));
  Build({});
  DataLoaderMgr::GetInstance()->setup(manager.get());
  ASSERT_TRUE(StepUntil([this] { return manager->GetSubWndClass<SubWnd_EventTop>() != nullptr; }));
  ASSERT_TRUE(Settled(&TopWnd())) << "the window does not wait for a picture that never comes";
  // The image object is hidden, so no empty frame is drawn, while the rows below are built as
  // usual.
  EXPECT_FALSE(ShownAt("Canvas/BG/Image"));
  EXPECT_EQ(TopWnd().DivisionList().size(), 3u);
  EXPECT_TRUE(TopWnd().IsActiveLeagueScrollView());
}

}  // namespace
}  // namespace selecttest
