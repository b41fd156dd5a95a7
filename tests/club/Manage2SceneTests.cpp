// The club scene against the sample world: the start-up fetch, the facility select, the
// facility view with its log, level-up and time saving, the back key and the staff sync at
// the end.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "club/manage/Manage2Facility.h"
#include "club/manage/Manage2Manager.h"
#include "club/manage/Manage2Select.h"
#include "data/item/UserItemHolder.h"
#include "data/user/UserData.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/text/TextLabel.h"
#include "tests/club/ClubFixture.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/list/ScrollControlList.h"

namespace {

using Manage2::Manage2Manager;

// Held without a leading slash, as Serve takes them. The server's call list and its set answers
// are keyed with the slash, so the tests put "/" in front when they use those.
constexpr const char* kGet = "web/manage/get_manage2_data.php";
constexpr const char* kExtend = "web/manage/exe_manage2_extend.php";

// Each test walks in as a player would: Enter brings up the select screen, OpenFacility goes on to
// one facility's view, and Left finds the panel there that holds the buttons and numbers. The
// tests then check texts and visibility by object path, and requests by what the server recorded.
class Manage2Scene : public clubtest::ClubTest {
 protected:
  // The replies are in place before a test enters the scene, because the record is fetched on
  // entry. A test that needs other data calls server.Answer after this and before Enter.
  void SetUp() override {
    ClubTest::SetUp();
    WriteMaster("manage_build_data_m");
    WriteMaster("manage_build_log_type_data_m");
    for (const char* path : {kGet, kExtend}) Serve(path);
    RegisterWithoutStartChecks<Manage2Manager>("Manage2Manager");
  }
  // The pointer can be null when the scene does not come up, so each test asserts it before going
  // on.
  Manage2Manager* Enter() {
    // Through the scene switch, as a player arrives, so that leaving runs the scene's end.
    Leave(Manage2Manager::SCENE_NAME);
    return AwaitPrepared<Manage2Manager>("the club scene");
  }
  // Null when the scene has no select mode object, or has one of another type; tests that read the
  // screen further assert it first.
  static engine::SceneObject* SelectScreen(const Manage2Manager& scene) {
    auto* mode =
        dynamic_cast<Manage2::Manage2Select*>(scene.GetModeObject(Manage2Manager::Mode::Select));
    return mode ? mode->GetMainObject() : nullptr;
  }
  // The cast gives null when the facility mode object is absent, which the callers of OpenFacility
  // check.
  static Manage2::Manage2Facility* View(const Manage2Manager& scene) {
    return dynamic_cast<Manage2::Manage2Facility*>(
        scene.GetModeObject(Manage2Manager::Mode::Facility));
  }
  // Uses EXPECT and not ASSERT, since gtest's ASSERT macros return without a value and cannot
  // stand in a function that returns one. After a failed press or wait it therefore still runs on
  // to View. The wait asks for the mode and for the end of its setup, as the mode alone does not
  // say that the view is ready.
  Manage2::Manage2Facility* OpenFacility(Manage2Manager& scene, const char* button) {
    EXPECT_TRUE(Press(SelectScreen(scene), button));
    EXPECT_TRUE(StepUntil([&] {
      return scene.GetMode() == Manage2Manager::Mode::Facility && scene.IsEndSetupMode();
    }));
    h.Step(2);
    return View(scene);
  }
  // Paths given to Text, Shown and Press with this object are relative to the left panel, such as
  // "btn_extent".
  static engine::SceneObject* Left(Manage2::Manage2Facility& view) {
    return view.GetMainObject()->Find("Scroll/ScrollList/Tab2/Window/Interface/left_area");
  }
  // Counts what the server recorded since the fixture began or since the last ClearRequests, so
  // the start-up fetch is included unless a test clears it.
  size_t Sent(const char* path) const { return server.Calls(std::string("/") + path).size(); }
};

// Covers a first visit with no record held: one request goes out, and the select screen is drawn
// from its reply.
TEST_F(Manage2Scene, FetchesTheRecordAndShowsTheFacilities) {
  Manage2Manager* scene = Enter();
  ASSERT_TRUE(scene);
  // The size is asserted, not just expected, because calls[0] is read next.
  const auto calls = server.Calls(std::string("/") + kGet);
  ASSERT_EQ(calls.size(), 1u) << "no club record held: fetched at the start";
  // The same address also takes the staff when the scene is left, so a member field here would
  // mean that a sync was sent in place of a plain fetch.
  EXPECT_FALSE(calls[0].Field("member")) << "nothing to send yet";
  engine::SceneObject* select = SelectScreen(*scene);
  ASSERT_TRUE(select);
  // Office at level 3 (base 300, the staff card not owned here), stadium building, clubhouse 1.
  EXPECT_EQ(Text(select, "Company/Count/_dytext_count"), "+300");
  // The level is drawn as separate digit labels: level 3 reads "0" in Lv/10 and "3" in Lv/0.
  EXPECT_EQ(Text(select, "Company/Lv/10"), "0");
  EXPECT_EQ(Text(select, "Company/Lv/0"), "3");
  EXPECT_FALSE(Shown(select, "Company/Lv/lvmax"));
  EXPECT_FALSE(Shown(select, "Company/Symbol/underconstruction"));
  EXPECT_TRUE(Shown(select, "Stadium/Symbol/underconstruction"));
  // Compared only against "0:00", so the check does not hang on how much time is left when the
  // test runs.
  EXPECT_NE(
      Text(select, "Stadium/Symbol/underconstruction/left_time/_dytext_underconstruction_time"),
      "0:00");
  EXPECT_EQ(Text(select, "Clubhouse/Count/_dytext_count"), "+60");
  // Its breaks stand where blanks were.
  std::string line = Text(select, "Navi/fukidashi/_dytext_serif");
  // The label holds the wrapped text while NaviLine gives the unwrapped one, so breaks are turned
  // back into blanks before comparing. Which of the three lines is shown is left open, hence the
  // three-way test.
  std::replace(line.begin(), line.end(), '\n', ' ');
  EXPECT_TRUE(line == Manage2::Manage2Select::NaviLine(0) ||
              line == Manage2::Manage2Select::NaviLine(1) ||
              line == Manage2::Manage2Select::NaviLine(2))
      << line;
  // The shot is created before the two steps and saved after them. An empty result from Save
  // counts as a failure.
  testsupport::Screenshot shot(h.engine());
  h.Step(2);
  EXPECT_FALSE(shot.Save("club_select").empty());
}

// Each of the navigator's lines, wrapped as the screen wraps it, stays inside its balloon, and
// the balloon sits between the facility buttons and the common footer's band (0.7 high at the
// foot of the 6.4 high screen).
TEST_F(Manage2Scene, TheNavigatorsLinesFitTheirBalloonBetweenTheButtonsAndTheFooter) {
  Manage2Manager* scene = Enter();
  ASSERT_TRUE(scene);
  engine::SceneObject* select = SelectScreen(*scene);
  ASSERT_TRUE(select);
  // The y axis runs upwards with 0 at the middle of the screen, so the foot lies at -3.2 and the
  // band's top at -3.2 + 0.7 = -2.5.
  constexpr float kFooterTop = -3.2f + 0.7f;
  engine::SceneObject* serif = select->Find("Navi/fukidashi/_dytext_serif");
  engine::SceneObject* plate = select->Find("Navi/fukidashi/plate");
  ASSERT_TRUE(serif && plate);
  auto* balloon = plate->GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(balloon);
  // Measured once and compared with all three lines below; the balloon is taken to keep its size
  // whatever text it holds.
  const engine::Bounds box = balloon->bounds();
  EXPECT_GE(box.min().y, kFooterTop) << "the balloon runs under the footer";
  for (const char* button : {"Company", "Stadium", "Clubhouse"}) {
    auto* card = select->Find(button)->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(card) << button;
    // The buttons stand above the balloon, so its top edge may touch a card's lower edge but not
    // pass it.
    EXPECT_LE(box.max().y, card->bounds().min().y) << "the balloon runs into " << button;
  }
  // A visit shows just one of the lines, so all three are set by hand here, with the screen's own
  // wrap width. A longer line that a visit happens not to show still gets tested.
  for (int32_t draw = 0; draw < 3; ++draw) {
    serif->GetComponent<TextUnit>()->SetText3(Manage2::Manage2Select::NaviLine(draw),
                                              Manage2::Manage2Select::NAVI_LINE_WIDTH);
    // A step passes between setting the text and measuring the label, so the bounds are read after
    // the engine has run with the new line.
    h.Step(1);
    const engine::Bounds text = serif->GetComponent<engine::TextLabel>()->bounds();
    EXPECT_GE(text.min().y, box.min().y) << draw;
    EXPECT_LE(text.max().y, box.max().y) << draw;
    EXPECT_GE(text.min().x, box.min().x) << draw;
    EXPECT_LE(text.max().x, box.max().x) << draw;
  }
}

// The first visit leaves a held record behind; the second must find it good enough and send no
// fetch.
TEST_F(Manage2Scene, AValidRecordAndLogSendNothingAtTheStart) {
  ASSERT_TRUE(Enter());
  Leave("ownerroom");
  ASSERT_TRUE(StepUntil([] { return engine::FindObject("StandIn") != nullptr; }));
  // Cleared only once the other scene's object exists, so requests of the first visit, its
  // start-up fetch among them, do not count against the second.
  server.loopback().ClearRequests();
  // The sample log is current until far ahead and no construction that ran has ended.
  ASSERT_TRUE(Enter());
  EXPECT_EQ(Sent(kGet), 0u);
}

// The gold is set one below the cost, 19,999 against 20,000, which pins the limit from below. The
// level-up test uses exactly 20,000 and pins it from above.
TEST_F(Manage2Scene, FacilityViewShowsBonusStaffCostAndLog) {
  UserData::UpdSetUserData(Dict{{"gp", Value(int64_t{19999})}});
  Manage2Manager* scene = Enter();
  ASSERT_TRUE(scene);
  Manage2::Manage2Facility* view = OpenFacility(*scene, "Company");
  ASSERT_TRUE(view);
  engine::SceneObject* left = Left(*view);
  EXPECT_TRUE(Shown(left, "facility/campany"));
  EXPECT_FALSE(Shown(left, "facility/studium"));
  // The trailing blank belongs to the label's text; the comparison is exact and fails without it.
  EXPECT_EQ(Text(left, "facility/_dytext_facility"), "+300 ");
  // One placed player, 101, over the two slots open at this level. The third slot, still locked,
  // is not counted.
  EXPECT_EQ(Text(left, "btn_addstuff/_dytext_staff_count"), "1/2");
  // One gold short of level 4.
  EXPECT_FALSE(Shown(left, "btn_extent"));
  // Objects are looked up by their exact names, so the spelling in these paths has to match the
  // layout letter for letter.
  EXPECT_TRUE(Shown(left, "btn_cannnot_extent"));
  EXPECT_EQ(Text(left, "btn_cannnot_extent/_dytext_cost"), "20,000G");
  EXPECT_EQ(view->GetMneuMarqueeString(),
            "Invest in the Office to level it up and increase Gold gained from matches.");
  engine::SceneObject* list =
      view->GetMainObject()->Find("Scroll/ScrollList/Tab2/Window/List/List");
  // The pooled rows that show an entry, top first.
  std::vector<engine::SceneObject*> shown;
  for (engine::SceneObject* row : list->children())
    if (row->activeSelf()) shown.push_back(row);
  // The order of a pool's children need not be the order on screen, so the rows are sorted by
  // height, the highest y first.
  std::sort(shown.begin(), shown.end(), [](engine::SceneObject* a, engine::SceneObject* b) {
    return a->localPosition().y > b->localPosition().y;
  });
  // Guards the fixed loop over three rows below, which indexes shown without a check.
  ASSERT_EQ(shown.size(), 3u);
  // What one row should read; day false means that its day label is hidden.
  struct Row {
    bool day;
    const char* action;
    const char* exp;
  };
  // Same time as the row above: no day line; the staff actions read without experience.
  const Row rows[] = {{true, "Added to staff", ""},
                      {false, "Closed a sponsor deal", "exp +20"},
                      {true, "Ran the accounts", "exp +15"}};
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject* row = shown[i];
    EXPECT_EQ(Shown(row, "_dytext_day"), rows[i].day) << i;
    EXPECT_EQ(Text(row, "_dytext_msg2"), rows[i].action) << i;
    EXPECT_EQ(Text(row, "_dytext_msg3"), rows[i].exp) << i;
  }
  testsupport::Screenshot shot(h.engine());
  h.Step(2);
  EXPECT_FALSE(shot.Save("club_facility").empty());
  // Leaves the view the way a player does, and waits for the select mode to finish its setup, not
  // just for the mode to change.
  h.PressBack();
  ASSERT_TRUE(StepUntil(
      [&] { return scene->GetMode() == Manage2Manager::Mode::Select && scene->IsEndSetupMode(); }));
}

// The gold equals the cost, so the level-up is only just allowed. The test follows it through the
// dialog, the request and the redraw.
TEST_F(Manage2Scene, LevelUpSendsTypeAndRedrawsFromTheReply) {
  UserData::UpdSetUserData(Dict{{"gp", Value(int64_t{20000})}});
  Manage2Manager* scene = Enter();
  ASSERT_TRUE(scene);
  Manage2::Manage2Facility* view = OpenFacility(*scene, "Company");
  ASSERT_TRUE(view);
  ASSERT_TRUE(Press(Left(*view), "btn_extent"));
  // The dialog is given a dozen steps to come up before its state and texts are read.
  h.Step(12);
  engine::SceneObject* dialog = view->LvupWindow().Dialog();
  ASSERT_TRUE(view->LvupWindow().IsShowWindow());
  // 20,000 held less the cost of 20,000 leaves 0.
  EXPECT_EQ(Text(dialog, "money/_dytext_money_after"), "0");
  // The bonus at level 4, against the +300 that level 3 gives.
  EXPECT_EQ(Text(dialog, "after/_dytext_count"), "+450");
  EXPECT_EQ(Text(dialog, "after/_dytext_reward_explain"), "");
  EXPECT_EQ(Text(dialog, "before/_dytext_reward_explain"), "Gold +5%");
  testsupport::Screenshot shot(h.engine());
  h.Step(2);
  EXPECT_FALSE(shot.Save("club_level_up").empty());
  ASSERT_TRUE(Press(dialog, "exeBtn"));
  h.Step(1);
  h.PressBack();  // ignored while the request runs
  // Both conditions are needed: the call is recorded as soon as it is sent, while the scene may
  // still be working on the reply.
  ASSERT_TRUE(StepUntil([&] { return Sent(kExtend) == 1 && !scene->IsProccessing(); }));
  const auto call = server.Calls(std::string("/") + kExtend)[0];
  // Type 0 is the Office, and isExpand 1 asks for a level-up; the time-saving test sends 0 in that
  // field.
  EXPECT_EQ(call.Field("type"), "0");
  EXPECT_EQ(call.Field("isExpand"), "1");
  EXPECT_FALSE(call.Field("member")) << "no staff change";
  h.Step(12);
  // Had the back key been taken during the request, the scene would now be in the select mode.
  EXPECT_EQ(scene->GetMode(), Manage2Manager::Mode::Facility);
  EXPECT_FALSE(view->LvupWindow().IsShowWindow());
  // The reply's record has the Office building: the time-saving button instead.
  EXPECT_TRUE(Shown(Left(*view), "facility/underconstruction/btn_completing"));
  EXPECT_FALSE(Shown(Left(*view), "btn_extent"));
}

// Uses the stadium because the sample has it under construction, and the time-saving button hangs
// below that state's object. One visit tries both sides of the price, 29 and 30 hearts.
TEST_F(Manage2Scene, TimeSavingOffersTheShopWithOneHeartTooFew) {
  Manage2Manager* scene = Enter();
  ASSERT_TRUE(scene);
  Manage2::Manage2Facility* view = OpenFacility(*scene, "Stadium");
  ASSERT_TRUE(view);
  struct Case {
    int32_t hearts;
    bool enough;
  };
  // The stadium's next level (3) costs 30 hearts whatever time is left.
  for (const Case c : {Case{29, false}, Case{30, true}}) {
    // The count is copied into the lambda, since the source is kept and asked later, when a
    // reference to the loop's case could be dead.
    UserItemHolder::SetCurrencySource([hearts = c.hearts] {
      return UserItemHolder::Currency{hearts, 0};
    });
    ASSERT_TRUE(Press(Left(*view), "facility/underconstruction/btn_completing"));
    h.Step(12);
    engine::SceneObject* dialog = view->TimeSavingWindow().Dialog();
    ASSERT_TRUE(view->TimeSavingWindow().IsShowWindow());
    EXPECT_EQ(Text(dialog, "_dytext_need_hearts"), "30");
    // Exactly one of the two branches shows, and the money part goes with the one that can pay.
    EXPECT_EQ(Shown(dialog, "case_enough_hearts"), c.enough) << c.hearts;
    EXPECT_EQ(Shown(dialog, "case_lack_hearts"), !c.enough) << c.hearts;
    EXPECT_EQ(Shown(dialog, "money"), c.enough) << c.hearts;
    if (!c.enough) {
      // Only the dialog with too few hearts is closed. The 30-heart one stays open for the press
      // on btn_ok after the loop, so the cases must keep this order.
      Press(dialog, "BtnClose");
      h.Step(12);
    }
  }
  ASSERT_TRUE(Press(view->TimeSavingWindow().Dialog(), "case_enough_hearts/btn_ok"));
  ASSERT_TRUE(StepUntil([&] { return Sent(kExtend) == 1 && !scene->IsProccessing(); }));
  // isExpand 0 asks for time saving rather than a level-up, and type 1 is the stadium.
  EXPECT_EQ(server.Calls(std::string("/") + kExtend)[0].Field("isExpand"), "0");
  EXPECT_EQ(server.Calls(std::string("/") + kExtend)[0].Field("type"), "1");
}

TEST_F(Manage2Scene, LeavingSendsTheStaffOnlyWhenItChanged) {
  Manage2Manager* scene = Enter();
  ASSERT_TRUE(scene);
  // The held record itself, so changes made through it are what the scene compares and later
  // sends.
  auto record = Manage2Manager::ClubRecord();
  ASSERT_TRUE(record);
  // Placed and freed again: the lists are as at the start, nothing is sent.
  ASSERT_TRUE(record->SetChara(103, 0, 1));
  ASSERT_TRUE(record->RemoveChara(103));
  // The check compares the lists and not whether anything was touched: 103 went into the Office's
  // empty second slot and out again, which left 101,-1 as before.
  EXPECT_FALSE(scene->CheckDataChange());
  ASSERT_TRUE(record->SetChara(103, 1, 0));
  EXPECT_TRUE(scene->CheckDataChange());
  // Facilities are parted by "|" and slots by ",", with -1 for an empty slot: the Office holds 101
  // and one gap, the stadium 103, the clubhouse 102.
  EXPECT_EQ(Manage2Manager::MakeManageMemberStr(), "101,-1|103|102");
  // Taken just before leaving, so the start-up fetch is already in it and the one extra call must
  // be the sync.
  const size_t before = Sent(kGet);
  Leave("ownerroom");
  ASSERT_TRUE(StepUntil([] { return engine::FindObject("StandIn") != nullptr; }));
  const auto calls = server.Calls(std::string("/") + kGet);
  ASSERT_EQ(calls.size(), before + 1);
  EXPECT_EQ(calls.back().Field("member"), "101,-1|103|102");
}

// Looks for the break itself, which the start-up test hides by turning breaks into blanks. It
// holds for whichever line is drawn.
TEST_F(Manage2Scene, TheNavigatorsLineIsWrappedToTheBubble) {
  Manage2Manager* scene = Enter();
  ASSERT_TRUE(scene);
  const std::string line = Text(SelectScreen(*scene), "Navi/fukidashi/_dytext_serif");
  // Every line is well over 20 characters: each breaks at least once.
  EXPECT_NE(line.find('\n'), std::string::npos) << line;
}

TEST_F(Manage2Scene, ALogLongerThanItsRowsScrollsToEveryEntry) {
  // Builds twelve entries joined by "|". The third field is the experience, so entry 11 reads
  // "3001,1,11,294549600" and shows as "exp +11", which tells the rows apart.
  std::string company;
  for (int i = 0; i < 12; ++i)
    company += (i ? "|" : "") + std::string("3001,1,") + std::to_string(i) + "," +
               std::to_string(294510000 + i * 3600);
  // Set before Enter, so the start-up fetch brings this log in place of the sample one. The
  // entries before "##" are those that the Office view lists.
  server.Answer(std::string("/") + kGet,
                R"({"res_code":0,"udres":{"14":"2\t0:101,-1|1:-1|2:102\t3,0|2,2000000000|1,0",)"
                R"("16":"1\t2000000000\t)" +
                    company + R"(##"}})");
  Manage2Manager* scene = Enter();
  ASSERT_TRUE(scene);
  Manage2::Manage2Facility* view = OpenFacility(*scene, "Company");
  ASSERT_TRUE(view);
  engine::SceneObject* list =
      view->GetMainObject()->Find("Scroll/ScrollList/Tab2/Window/List/List");
  auto* scroll = list->GetComponent<ScrollControlList>();
  ASSERT_TRUE(scroll);
  // Counts the entries, not the pooled row objects that show them.
  EXPECT_EQ(scroll->GetNum(), 12);
  // Hidden rows are passed over, because a pooled row that is out of use can still hold a text.
  const auto shows = [&](const std::string& exp) {
    for (engine::SceneObject* row : list->children())
      if (row->activeSelf() && Text(row, "_dytext_msg3") == exp) return true;
    return false;
  };
  EXPECT_TRUE(shows("exp +0")) << "the list starts at the first entry";
  // Shows that the last entry starts out of view; otherwise the flicks below would prove nothing.
  EXPECT_FALSE(shows("exp +11"));
  testsupport::Screenshot shot(h.engine());
  h.Step(2);
  EXPECT_FALSE(shot.Save("club_facility_log").empty());
  // A player's flicks up over the list (the right half, layout y upwards) bring up the later
  // entries.
  for (int i = 0; i < 6 && !shows("exp +11"); ++i) {
    // Each flick travels 300 upwards at x 850, then the list gets 30 steps to move. The loop ends
    // as soon as the last entry appears, after six flicks at most.
    h.Flick({850, 150}, {850, 450}, 6);
    h.Step(30);
  }
  EXPECT_TRUE(shows("exp +11")) << "flicks over the log do not scroll it";
  // Jumps to the end by rate, a second way of scrolling that does not depend on where the flicks
  // left the list.
  scroll->SetPosY_fromRate(1.0f, false, true);
  h.Step(2);
  EXPECT_TRUE(shows("exp +11")) << "the last entry scrolls into view";
}

// A row's card icon (where its heroine has a card) stays inside the log's view, within its own
// row, and clear of the row's day and time.
TEST_F(Manage2Scene, ALogRowsIconSitsClearOfItsTextsAndItsNeighbours) {
  Manage2Manager* scene = Enter();
  ASSERT_TRUE(scene);
  Manage2::Manage2Facility* view = OpenFacility(*scene, "Company");
  ASSERT_TRUE(view);
  engine::SceneObject* window = view->GetMainObject()->Find("Scroll/ScrollList/Tab2/Window/List");
  engine::SceneObject* list = window->Find("List");
  auto* camera = window->Find("list_camera")->GetComponent<engine::Camera>();
  ASSERT_TRUE(camera);
  // The list is drawn by its own camera, so the visible left edge is that camera's x less half its
  // width.
  const float view_left = camera->gameObject()->position().x - camera->viewHalfSize().x;
  const float interval = list->GetComponent<ScrollControlList>()->GetInterval().y;
  engine::SceneObject* row = nullptr;
  // Takes the last visible row that shows a day. Rows that repeat the time above them hide that
  // label, and a hidden one is no use for the overlap check.
  for (engine::SceneObject* r : list->children())
    if (r->activeSelf() && Shown(r, "_dytext_day")) row = r;
  ASSERT_TRUE(row) << "no row shows its day";
  const engine::Bounds icon = row->Find("Icon/plate")->GetComponent<engine::SpriteRenderer>()->bounds();
  EXPECT_GE(icon.min().x, view_left) << "the icon is cut off at the view's edge";
  EXPECT_LE(icon.size().y, interval) << "the icon runs into the next row";
  for (const char* text : {"_dytext_day", "_dytext_time"}) {
    const engine::Bounds b = row->Find(text)->GetComponent<engine::TextLabel>()->bounds();
    // Both labels have to begin at or to the right of the icon's right edge.
    EXPECT_GE(b.min().x, icon.max().x) << text << " lies under the icon";
  }
}

}  // namespace
