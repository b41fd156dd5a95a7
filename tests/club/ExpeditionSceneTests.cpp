// The expedition scene against the sample world: the fetch and the result of an ended tour,
// the member slots and who may go, the start with its member fields, the stop and the member
// change when leaving.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "club/ClubHooks.h"
#include "club/expedition/ExpeditionCharaList.h"
#include "club/expedition/ExpeditionManager.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/charamaster/CharaMasters.h"
#include "data/expedition/ExditionUserData.h"
#include "data/master/MasterTables.h"
#include "data/user/UserData.h"
#include "display/widget/NumericObj.h"
#include "engine/anim/SpriteAnimation.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/input/TapPoint.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "foundation/record/Json.h"
#include "foundation/time/TimeManager.h"
#include "rewards/dialog/ConfirmLoiginBonus.h"
#include "team/card/CharaDetailWindow.h"
#include "tests/club/ClubFixture.h"
#include "tests/data/chara/CharaMasterRows.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/ScrollControlList.h"

namespace {

using Expedition::ExpeditionManager;
using Record = GameLib::ExpeditionData::ExditionUserData;
using DataType = GameLib::UserDataManager::DataType;

// The paths have no leading slash. Sent, Hold and the direct server.Calls lookups put one in
// front, so a path added here must be written the same way.
constexpr const char* kGet = "web/expedition/get_expedition.php";
constexpr const char* kStart = "web/expedition/exe_start_expedition.php";
constexpr const char* kChange = "web/expedition/exe_change_member.php";
constexpr const char* kStop = "web/expedition/exe_stop_expedition.php";

// The ids are tied together: card 101 is heroine 3101, the id under which ExpeditionAnime
// registers master rows and faces. The first four values count up from the card id, so a displayed
// number tells both the card and the parameter it came from.
std::shared_ptr<StdChara::CharaDataEx> Card(int32_t man_id, int32_t lv, int32_t max_lv) {
  auto card = std::make_shared<StdChara::CharaDataEx>();
  card->_man_id = man_id;
  card->_chara_id = 3000 + man_id;
  card->_lv = lv;
  card->_max_lv = max_lv;
  // Shoot, dribble, pass, technic, stamina.
  card->_param = {{0, man_id}, {1, man_id + 1}, {2, man_id + 2}, {3, man_id + 3}, {4, 900}};
  return card;
}

// Each test first sets the record, usually through Hold, then calls Enter and drives the scene by
// its buttons. Without Hold, the served sample answer decides the state the scene opens in.
class ExpeditionScene : public clubtest::ClubTest {
 protected:
  void SetUp() override {
    ClubTest::SetUp();
    WriteMaster("expedition_data_m");
    for (const char* path : {kGet, kStart, kChange, kStop}) Serve(path);
    // The picture server has no heroines: the under-way loads and the player pop-up's
    // portraits end without them.
    RegisterWithoutStartChecks<ExpeditionManager>("ExpeditionManager");
    GameLib::GameMgr::CharaDataMap cards;
    // Only card 105 has reached her top level, which the narrow-down test relies on. The ids run
    // on without gaps, so a list row can be named as 101 plus its index.
    for (const auto& card : {Card(101, 10, 50), Card(102, 10, 50), Card(103, 10, 50),
                             Card(104, 10, 50), Card(105, 50, 50)})
      cards.emplace(card->_man_id, card);
    GameLib::GameMgr::GetInstance()->SetCharaDataArray(cards);
    // Card 103 works in the office.
    auto club = std::make_shared<Manage::ManageUserData>();
    ReadStatus status;
    club->SetResponseStr("2\t0:103\t1,0|1,0|1,0", status);
    GameLib::UserDataManager::GetInstance()->SetData(DataType::MANAGE, club);
  }
  // The pointer belongs to one visit. Tests that leave and come back take it from Enter again, and
  // check it for null before use.
  ExpeditionManager* Enter() {
    Leave(ExpeditionManager::SCENE_NAME);
    return AwaitPrepared<ExpeditionManager>("the expedition scene");
  }
  // The record is looked up at each call rather than kept, because starting, stopping or leaving
  // can put other contents in its place.
  static std::shared_ptr<Record> Held() {
    return GameLib::UserDataManager::GetInstance()->Get<Record>(DataType::EXPEDITION);
  }
  // The record held and the one the server sends (the menu's due sets make the scene fetch).
  // Into the member selection with 25 cards, more than the list's pooled rows.
  ExpeditionManager* EnterWithManyCards() {
    // The tab-separated fields are the tour level, the end time in squad seconds or -1 for no
    // tour, the member slots with -1 for an empty one, and a final 0.
    Hold("2\t-1\t-1,-1,-1,-1\t0");
    // This is a copy of the map, so the twenty added cards count only once it is set back. Ids 106
    // to 125 join the five of SetUp and make 25.
    auto cards = GameLib::GameMgr::GetInstance()->GetCharaDataArray();
    for (int32_t man_id = 106; man_id <= 125; ++man_id) cards.emplace(man_id, Card(man_id, 10, 50));
    GameLib::GameMgr::GetInstance()->SetCharaDataArray(cards);
    return Enter();
  }
  // One text feeds both the held record and the server's answer, so a fetch on entry cannot change
  // the state the test chose. A failed ASSERT here ends only this helper, not the test that called
  // it.
  void Hold(const std::string& text) {
    ReadStatus status;
    auto record = std::make_shared<Record>(text, status);
    ASSERT_TRUE(status) << status.error();
    GameLib::UserDataManager::GetInstance()->SetData(DataType::EXPEDITION, record);
    Dict answer{{"res_code", Value(0)}, {"expedition_data", Value(text)}};
    server.Answer(std::string("/") + kGet, Json::Write(Value(answer)));
  }
  // The count runs over the whole test, not one visit, so a test with several visits must reckon
  // with the earlier calls.
  size_t Sent(const char* path) const { return server.Calls(std::string("/") + path).size(); }
  // Waiting for the next scene's object means that whatever the expedition scene sends on its way
  // out has been sent before the test counts calls.
  bool LeaveAndWait() {
    Leave("ownerroom");
    return StepUntil([] { return engine::FindObject("StandIn") != nullptr; });
  }
  static engine::SceneObject* Slot(ExpeditionManager& scene, int i) {
    return scene.Screen(0)->Find("member_list/slot" + std::to_string(i));
  }
  static engine::SceneObject* ListContent(ExpeditionManager& scene) {
    return scene.Screen(0)->Find("list/List/ListList");
  }
  // The shown list row of the card; null when she is not in the rows in view.
  static engine::SceneObject* Row(ExpeditionManager& scene, int32_t man_id) {
    // Rows are pooled and take on other cards as the list moves, so a row is matched by the card
    // its component holds now. Inactive rows are passed over.
    for (engine::SceneObject* row : ListContent(scene)->children()) {
      auto* unit = row->GetComponent<Expedition::ExpeditionCharaListDetail>();
      if (row->activeSelf() && unit && unit->GetCharaData() &&
          unit->GetCharaData()->_man_id == man_id)
        return row;
    }
    return nullptr;
  }
  // The pop-up hangs on the scene's own object rather than on one of the three screens, so the
  // same one serves the result and the member list.
  static engine::SceneObject* PlayerPopUp(ExpeditionManager& scene) {
    return scene.gameObject()->Find("PlayerDetailWindow");
  }
};

// Nothing is held here, so the scene has to ask the server, whose sample answer is a tour that has
// already ended.
TEST_F(ExpeditionScene, AnEndedTourShowsItsResultThenTheMembers) {
  ExpeditionManager* scene = Enter();
  ASSERT_TRUE(scene);
  EXPECT_EQ(Sent(kGet), 1u) << "no record held: fetched";
  // The scene type is also the index of its screen: 0 is the member selection, 1 the tour under
  // way, 2 the result.
  EXPECT_EQ(scene->SceneType(), 2);
  engine::SceneObject* result = scene->Screen(2);
  EXPECT_TRUE(result->activeInHierarchy());
  EXPECT_EQ(Text(result, "Chara/_dytext_exp"), "EXP Gained(+200 exp)");
  // Level 2 gives two rewards: an item and 2000 gold, each with its count.
  engine::SceneObject* rewards = result->Find("Item/animation_root");
  EXPECT_TRUE(Shown(rewards, "animation_item1/item"));
  EXPECT_TRUE(Shown(rewards, "animation_item2/item"));
  for (int n = 3; n <= 5; ++n)
    EXPECT_FALSE(Shown(rewards, "animation_item" + std::to_string(n) + "/item")) << n;
  auto* count = rewards->Find("animation_item2/item/number")->GetComponent<NumericObj>();
  EXPECT_EQ(count->val(), "2000");
  // Digit positions count from 0. The four digits of 2000 fill positions 0 to 3, so the mark must
  // sit exactly where a fifth digit would.
  EXPECT_EQ(rewards->Find("animation_item2/item/number/by")->localPosition().x,
            count->GetNumObjcet(4)->localPosition().x)
      << "the mark stands before the four digits";
  EXPECT_EQ(rewards->Find("animation_item1/item/number")->GetComponent<NumericObj>()->val(), "2");
  ASSERT_TRUE(Press(rewards, "animation_item1/item"));
  EXPECT_TRUE(Shown(scene->gameObject(), "confirm_reward")) << "the reward pop-up";
  // A member's icon opens her pop-up, which closes the reward's.
  ASSERT_TRUE(Press(result, "Chara/slots/animation_item1/animation_root/Icon"));
  EXPECT_TRUE(PlayerPopUp(*scene)->activeSelf());
  // Opening the player's pop-up starts the closing of the reward's, and the frames give it time to
  // finish before it is checked.
  h.Step(30);
  EXPECT_FALSE(Shown(scene->gameObject(), "confirm_reward"));
  PlayerPopUp(*scene)->GetComponent<Team::CharaDetailWindow>()->CloseDetailWindow();
  h.Step(30);
  // While this flag is set the rules report an ended tour whatever the end time says, so showing
  // the result has to clear it.
  EXPECT_FALSE(Held()->_isEndNow) << "the result is shown";
  testsupport::Screenshot shot(h.engine());
  h.Step(2);
  EXPECT_FALSE(shot.Save("expedition_result").empty());

  ASSERT_TRUE(Press(result, "btn_expedition"));
  h.Step(2);
  EXPECT_EQ(scene->SceneType(), 0);
  EXPECT_TRUE(scene->Screen(0)->activeInHierarchy());
  // Level 2 opens 4 slots; the others show the level that opens them.
  struct SlotCase {
    int slot;
    bool empty, locked, icon;
    const char* open_lv;
  };
  // Slots count from 0, so level 2 opens 0 to 3 and slot 4 is the first locked one. The opening
  // level is compared for open slots too, although the object that carries it is hidden there.
  const SlotCase slots[] = {{0, false, false, true, "1"},
                            {2, true, false, false, "1"},
                            {3, true, false, false, "2"},
                            {4, false, true, false, "3"},
                            {11, false, true, false, "7"}};
  for (const SlotCase& c : slots) {
    engine::SceneObject* slot = Slot(*scene, c.slot);
    ASSERT_TRUE(slot) << c.slot;
    EXPECT_EQ(Shown(slot, "btn_paneled_empty"), c.empty) << c.slot;
    EXPECT_EQ(Shown(slot, "Close"), c.locked) << c.slot;
    EXPECT_EQ(Shown(slot, "Icon"), c.icon) << c.slot;
    EXPECT_EQ(Text(slot, "Close/Lv/0"), c.open_lv) << c.slot;
  }
  EXPECT_EQ(Text(scene->Screen(0), "btn_start/_dytext_field_param"), "Tour Lv.2");
  // A locked slot takes no selection.
  ASSERT_TRUE(Press(Slot(*scene, 5), ""));
  // Slot 5 lies beyond the four open ones, so the press must leave the selection on slot 0.
  EXPECT_EQ(scene->SelectedSlot(), 0);
  testsupport::Screenshot members(h.engine());
  h.Step(2);
  EXPECT_FALSE(members.Save("expedition_members").empty());
}

TEST_F(ExpeditionScene, WhoMayGo) {
  // Card 101 is already in the first slot, so her row has to come up masked from the start.
  Hold("2\t-1\t101,-1,-1,-1\t0");
  // The start offers the day-change notice once.
  int notices = 0;
  // The hook counts its calls instead of showing anything, which lets the test tell one notice
  // from two.
  Club::ClubHooks::Get().start_notice = [&notices] { ++notices; };
  ExpeditionManager* scene = Enter();
  // The hook is emptied before the assertion, since the lambda refers to a local variable and a
  // failed ASSERT would leave the test with the hook still set.
  Club::ClubHooks::Get().start_notice = {};
  ASSERT_TRUE(scene);
  EXPECT_EQ(notices, 1);
  struct Case {
    int row;
    bool mask;
    const char* mark;
  };
  // Rows in card order: 101 chosen, 102 free, 103 staff, 104 free, 105 at her top level.
  const Case cases[] = {{0, true, "caseExpedition"},
                        {1, false, ""},
                        {2, true, "caseStaff"},
                        {3, false, ""},
                        {4, false, ""}};
  // Card 105 stays selectable despite her top level. That only matters to the narrow-down further
  // on, not to the mask.
  for (const Case& c : cases) {
    engine::SceneObject* row = Row(*scene, 101 + c.row);
    ASSERT_TRUE(row) << c.row;
    EXPECT_EQ(Shown(row, "canNotSelectMask"), c.mask) << c.row;
    // All four marks are checked in each row, so a wrong extra mark fails as well as a missing
    // one. The empty string matches none of them and demands that all are hidden.
    for (const char* mark : {"caseExpedition", "caseStaff", "caseTeamMember", "caseInjury"})
      EXPECT_EQ(Shown(row, mark), std::string(mark) == c.mark) << c.row << " " << mark;
    EXPECT_EQ(Shown(row, "btn_detail"), !c.mask) << c.row;
    // The mask alone would only look closed. The button's own flag has to agree with it, so that a
    // masked player cannot be put in by a press.
    EXPECT_EQ(row->Find("btn_change")->GetComponent<ButtonAction>()->_invalid_flg, c.mask) << c.row;
  }
  // A row shows the player's four values; its parameter line writes her own.
  engine::SceneObject* free_row = Row(*scene, 104);
  // Value i of a card is her id plus i, so card 104 must show 104, 105, 106 and 107. Two swapped
  // parameters would show at once.
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(Text(free_row, "param/param" + std::to_string(i)), std::to_string(104 + i)) << i;
  free_row->GetComponent<Expedition::ExpeditionCharaListDetail>()->SetParam(0);
  EXPECT_EQ(Text(free_row, "param/param3"), "107") << "her technic";
  // Card 103 serves the office: only that facility's label shows.
  EXPECT_TRUE(Shown(Row(*scene, 103), "caseStaff/company"));
  EXPECT_FALSE(Shown(Row(*scene, 103), "caseStaff/clubhouse"));
  // A row's change button fills the selected slot; that row is then masked as chosen.
  ASSERT_TRUE(Press(Slot(*scene, 1), ""));
  ASSERT_TRUE(Press(Row(*scene, 102), "btn_change"));
  // Slot 1 was selected, so card 102 lands there and 101 keeps slot 0. The list always covers the
  // four open slots, with -1 for the empty ones.
  EXPECT_EQ(scene->WorkingMembers(), (std::vector<int32_t>{101, 102, -1, -1}));
  // The row is searched for again instead of being reused, because the change may have handed the
  // pooled rows to other cards.
  EXPECT_TRUE(Shown(Row(*scene, 102), "caseExpedition"));
  EXPECT_TRUE(Shown(scene->Screen(0), "selected_player"));
  EXPECT_EQ(Text(scene->Screen(0), "selected_player/param/param0"),
            Text(Row(*scene, 102), "param/param0"))
      << "the panel shows her values too";
  // A detail button opens the player pop-up.
  ASSERT_TRUE(Press(Row(*scene, 104), "btn_detail"));
  EXPECT_TRUE(PlayerPopUp(*scene)->activeSelf());
  PlayerPopUp(*scene)->GetComponent<Team::CharaDetailWindow>()->CloseDetailWindow();
  h.Step(30);
  // The narrow-down leaves out the chosen, the staff and the top-level players.
  ASSERT_TRUE(Press(scene->Screen(0), "btn_can_put/btn_narrow"));
  h.Step(2);
  // Of the five cards, 101 and 102 are now chosen, 103 is staff and 105 is at her top level, which
  // leaves 104 alone.
  std::vector<int32_t> shown;
  for (const auto& card : scene->DispCharaList()) shown.push_back(card->_man_id);
  EXPECT_EQ(shown, (std::vector<int32_t>{104}));
}

TEST_F(ExpeditionScene, StartSendsTheSlotsAndStopReturnsToTheMembers) {
  Hold("2\t-1\t101,102,-1,-1\t0");
  ExpeditionManager* scene = Enter();
  ASSERT_TRUE(scene);
  ASSERT_TRUE(Press(Slot(*scene, 2), ""));
  EXPECT_EQ(scene->SelectedSlot(), 2);
  // This call does what a row's change button does: the card goes into the selected slot, here
  // slot 2.
  scene->ChangeMemberData(104);
  EXPECT_EQ(scene->WorkingMembers(), (std::vector<int32_t>{101, 102, 104, -1}));
  // The time is taken before the press, so the measured span can only come out slightly longer
  // than the tour. The five seconds of tolerance absorb the frames in between.
  const DateTime started = TimeManager::GetNowDateTime();
  ASSERT_TRUE(Press(scene->Screen(0), "btn_start"));
  // Both conditions are needed: the type alone could already have changed while the scene is still
  // at work.
  ASSERT_TRUE(StepUntil([&] { return scene->SceneType() == 1 && !scene->IsBusy(); }));
  const auto call = server.Calls(std::string("/") + kStart).at(0);
  // The first field numbers the open slots from 1 and the second gives their cards in the same
  // order, so the empty fourth slot is still sent, as -1.
  EXPECT_EQ(call.Field("deck_man_id"), "1,2,3,4");
  EXPECT_EQ(call.Field("chara_man_id"), "101,102,104,-1");
  ASSERT_TRUE(Held()->_endTime);
  EXPECT_NEAR((*Held()->_endTime - started).TotalSeconds(), 7200.0, 5.0) << "level 2: two hours";
  // The held record must carry the new party too, not just the request, since the scene is built
  // from it on the next entry.
  EXPECT_EQ(Held()->_memberList, (std::vector<int32_t>{101, 102, 104, -1}));
  EXPECT_TRUE(scene->Screen(1)->activeInHierarchy());
  testsupport::Screenshot shot(h.engine());
  h.Step(2);
  EXPECT_FALSE(shot.Save("expedition_now").empty());

  // Cancel sends nothing; OK stops.
  engine::SceneObject* now = scene->Screen(1);
  ASSERT_TRUE(Press(now, "stopBtn"));
  // The dialog gets a few frames to open before its button is pressed, and as many to close before
  // the stop button is used again.
  h.Step(12);
  ASSERT_TRUE(Press(now, "dialog_cancel/Dialog/btn_cancel"));
  h.Step(12);
  // Counting after the cancel makes the single call below attributable to the OK press.
  EXPECT_EQ(Sent(kStop), 0u);
  ASSERT_TRUE(Press(now, "stopBtn"));
  h.Step(12);
  ASSERT_TRUE(Press(now, "dialog_cancel/Dialog/btn_ok"));
  ASSERT_TRUE(StepUntil([&] { return scene->SceneType() == 0 && !scene->IsBusy(); }));
  EXPECT_EQ(Sent(kStop), 1u);
  // The held record must no longer count as running, or the next entry would open the under-way
  // screen again.
  EXPECT_FALSE(Held()->IsNowExpedition()) << "the stop's record";
  EXPECT_TRUE(scene->Screen(0)->activeInHierarchy());
}

TEST_F(ExpeditionScene, LeavingSavesChangedMembersOnce) {
  Hold("2\t-1\t101,102,-1,-1\t0");
  ExpeditionManager* scene = Enter();
  ASSERT_TRUE(scene);
  ASSERT_TRUE(LeaveAndWait());
  // This visit made no edit. Its zero also matters further down, where the single call can then
  // only come from the second visit.
  EXPECT_EQ(Sent(kChange), 0u) << "no change: nothing sent";
  scene = Enter();
  ASSERT_TRUE(scene);
  // Selection comes first because the removal acts on the selected slot: card 102 leaves slot 1,
  // which becomes -1, and the others do not move up.
  scene->SelectSlot(1);
  scene->RemoveMember();
  ASSERT_TRUE(LeaveAndWait());
  const auto calls = server.Calls(std::string("/") + kChange);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Field("chara_man_id"), "101,-1,-1,-1");
  // The change is kept in the held record as well, so a later visit starts from the saved party.
  EXPECT_EQ(Held()->_memberList, (std::vector<int32_t>{101, -1, -1, -1}));
}

// A running tour: the background of its party, the members' icons in the layout of its face
// level, the time left each second.
TEST_F(ExpeditionScene, TheUnderWayScreen) {
  ServeCmnPictures({"expedition_background/001.png", "expedition_background/002.png"});
  TimeManager::SetBaseTime("2026-03-01 12:00:00");
  const DateTime now = TimeManager::GetNowDateTime();
  // The server's time unit is seconds counted from squad second 0, so this is the reverse of
  // ConvToDatetimeFromSquadSec. A time 100 seconds after that origin gives "100".
  const auto squad = [](DateTime at) {
    return std::to_string(
        static_cast<int64_t>((at - TimeManager::ConvToDatetimeFromSquadSec(0)).TotalSeconds()));
  };
  struct Case {
    const char* members;
    const char* layout;
    int icons;
    const char* anime;
  };
  // Level 2 opens four slots; four members have face level 2, two fit the first layout.
  const Case cases[] = {{"101,102,104,105", "lv2", 4, "ensei_02"},
                        {"101,-1,102,-1", "lv1", 2, "ensei_01"}};
  // The second party has gaps between its members. Its two icons must still fill the first two
  // places of the layout, so the icons follow the members and not the slot numbers.
  for (const Case& c : cases) {
    // An end time 3601 seconds ahead keeps the tour running, so the scene opens on its under-way
    // screen.
    Hold("2\t" + squad(now.AddSeconds(3601)) + "\t" + c.members + "\t0");
    ExpeditionManager* scene = Enter();
    ASSERT_TRUE(scene);
    ASSERT_EQ(scene->SceneType(), 1) << c.members;
    engine::SceneObject* screen = scene->Screen(1);
    EXPECT_TRUE(Shown(screen, "ssp_bg")) << c.members;
    auto* img = screen->Find("ssp_bg/img")->GetComponent<engine::SpriteRenderer>();
    EXPECT_TRUE(img->sprite()) << c.members << ": the background arrived";
    EXPECT_EQ(scene->NowAnimeName(), c.anime) << c.members;
    engine::SceneObject* layout = screen->Find(std::string("member_list/") + c.layout);
    ASSERT_TRUE(layout);
    EXPECT_TRUE(layout->activeInHierarchy()) << c.members;
    // Counting the active layouts catches one that was left on beside the right one, which
    // checking only the expected layout would miss.
    int shown_layouts = 0;
    for (int i = 0; i < screen->Find("member_list")->childCount(); ++i)
      shown_layouts += screen->Find("member_list")->GetChild(i)->activeSelf();
    EXPECT_EQ(shown_layouts, 1) << c.members;
    for (int i = 0; i < 4; ++i) {
      // The first icon has no number and the next ones are Icon1 to Icon3.
      const std::string icon = i == 0 ? "Icon" : "Icon" + std::to_string(i);
      EXPECT_EQ(Shown(layout, icon), i < c.icons) << c.members << " " << icon;
    }
    if (c.icons == 4) {
      testsupport::Screenshot shot(h.engine());
      h.Step(2);
      EXPECT_FALSE(shot.Save("expedition_now_members").empty());
    }
    // The scene has to be left before the next case, since a new record is only taken up on entry.
    ASSERT_TRUE(LeaveAndWait());
  }

  // The time left on the manual clock: rounded up to hours above one hour.
  Hold("2\t" + squad(now.AddSeconds(3601)) + "\t101,102,104,-1\t0");
  ExpeditionManager* scene = Enter();
  ASSERT_TRUE(scene);
  // With 3601 seconds left the text rounds up to two hours. Exactly 3600 is not above one hour and
  // reads 60:00. Once the end has passed, the time stays at 0:00 instead of going negative.
  const std::pair<int, const char*> times[] = {
      {0, "2 Hrs"}, {1, "60:00"}, {2, "59:59"}, {3601, "0:00"}, {4000, "0:00"}};
  for (const auto& [passed, text] : times) {
    TimeManager::SetBaseTime(now.AddSeconds(passed));
    scene->UpdateExpeditionTime();
    EXPECT_EQ(Text(scene->Screen(1), "timer/_dytext_expedition_time"), text) << passed;
  }
  // The timer writes it each second (the clock runs on while the frames step).
  TimeManager::SetBaseTime(now.AddSeconds(2));
  // The last direct update left 0:00 on the label, so a text starting with 59:5 can only come from
  // the scene's own timer. Matching just the start allows for up to nine seconds of running clock.
  ASSERT_TRUE(StepUntil([&] {
    return Text(scene->Screen(1), "timer/_dytext_expedition_time").rfind("59:5", 0) == 0;
  }));
}

// Stands in for the match's uniform cache: a uniform asked for is loaded at once, with bodies
// named after it and no head.
class InstantUniforms : public Club::TourUniformCache {
 public:
  // The list is shared with the test rather than owned, so the requests can still be read whatever
  // the scene does with its cache.
  explicit InstantUniforms(std::shared_ptr<std::vector<std::string>> asked)
      : _asked(std::move(asked)) {}
  void AddLoadRequestCharaUniform(const std::string& id) override { _asked->push_back(id); }
  void StartLoad(engine::Component&) override {}
  bool IsLoadEnd() const override { return true; }
  // An id that was never requested gives nothing, so a scene that forgets to ask shows up as a
  // slot without its uniform textures.
  std::optional<Textures> GetCharaUniform(const std::string& id) const override {
    if (std::find(_asked->begin(), _asked->end(), id) == _asked->end()) return std::nullopt;
    return Textures{Named(id + "/body0"), Named(id + "/body1"), nullptr};
  }
  // The list of requests is kept on purpose, because the test reads it after the scene has used
  // the cache.
  void ReleaseAll() override {}
  static std::shared_ptr<engine::Texture> Named(const std::string& name) {
    return engine::Texture::Create(4, 4, engine::Color::White(), name);
  }

 private:
  std::shared_ptr<std::vector<std::string>> _asked;
};

// The parent fixture has no heroine faces, uniforms or animations. This one loads them before the
// scene is entered, so that the animation's materials can be compared by texture name.
class ExpeditionAnime : public ExpeditionScene {
 protected:
  void SetUp() override {
    ExpeditionScene::SetUp();
    ASSERT_TRUE(
        CharaMasters::SetCharaDataM(charatest::Table({charatest::HeroineRow(3101, 100, 800, 900),
                                                      charatest::HeroineRow(3102, 100, 800, 900),
                                                      charatest::HeroineRow(3104, 100, 800, 900)}))
            .ok());
    // The capture copies the shared pointer, so each cache the scene makes writes to the same
    // list.
    Club::ClubHooks::Get().make_uniform_cache = [asked = asked] {
      return std::unique_ptr<Club::TourUniformCache>(std::make_unique<InstantUniforms>(asked));
    };
    auto assets = GameLib::GameAssetMgr::GetInstance();
    // Faces for two of the heroines; 3104 has only her second face, which stands in as head.
    for (const auto& [chara, faces] : std::vector<std::pair<int, std::vector<std::string>>>{
             {3101, {"sd_face_00", "sd_face_01"}},
             {3102, {"sd_face_00", "sd_face_01"}},
             {3104, {"sd_face_01"}},
             {3900, {"sd_face_00", "sd_face_01"}}}) {
      // Heroine 3900 belongs to no card. Her faces are there for DressNpcChara alone.
      std::vector<std::shared_ptr<engine::Sprite>> sprites;
      for (const std::string& face : faces) sprites.push_back(Picture(face, std::to_string(chara)));
      assets->AddLoadedBundle(
          GameLib::GameAssetMgr::ASSET_TYPE_CHARA_LEAGUE,
          GameLib::AssetBundle(GameLib::GameAssetMgr::GetPath_chara_league(chara),
                               std::move(sprites)),
          "ClubTests");
    }
    // The productions last ten frames; the walk loops.
    AddAnimations(ExpeditionManager::EXPEDITION_ACTION_SSP_NAME, {"ensei_01", "ensei_02"});
    AddAnimations(ExpeditionManager::EXPEDITION_SSP_NAME,
                  {ExpeditionManager::START_ANIME_NAME, ExpeditionManager::END_ANIME_NAME});
  }
  // The hook and the master tables are reached through global instances and would outlast this
  // test, so they are emptied here before the parent's own cleanup.
  void TearDown() override {
    Club::ClubHooks::Get().make_uniform_cache = {};
    GameLib::MasterTables::Instance().Clear();
    ExpeditionScene::TearDown();
  }
  // The sprite bears the bare name that lookups use, while its texture is named owner/name. A
  // material showing "3101/sd_face_00" thus tells whose face it wears, and "data/..." means the
  // animation's own picture is still in place.
  static std::shared_ptr<engine::Sprite> Picture(const std::string& name,
                                                 const std::string& owner) {
    return engine::Sprite::Create(InstantUniforms::Named(owner + "/" + name), {0, 0, 4, 4},
                                  {0.5f, 0.5f}, 100.0f, name);
  }
  // A bundle whose animations draw from the five member slots' textures.
  static void AddAnimations(const std::string& bundle, const std::vector<std::string>& names) {
    std::string slots;
    std::vector<std::shared_ptr<engine::Sprite>> pictures;
    for (int s = 0; s < 5; ++s)
      for (const std::string& slot :
           {"player_0" + std::to_string(s) + "_00", "player_hd_0" + std::to_string(s) + "_00",
            "player_uf_0" + std::to_string(s) + "_00", "player_uf_0" + std::to_string(s) + "_01"}) {
        // Each of the five slots brings a face, a head and two uniform parts, so twenty texture
        // names go into the list.
        slots += std::string(slots.empty() ? "" : ", ") + "\"" + slot + "\"";
        pictures.push_back(Picture(slot, "data"));
      }
    // The data is the smallest that plays: one cell, one root part and no keys. Ten frames at 30 a
    // second make a third of a second, short enough to wait for.
    std::vector<GameLib::AssetBundle::Asset> entries;
    for (const std::string& name : names)
      entries.push_back({"prefab/" + name, GameLib::AssetBundle::Kind::Json,
                         "{\"fps\": 30, \"textures\": [" + slots +
                             "], \"cells\": [{\"name\": \"c\", \"texture\": 0, \"x\": 0, \"y\": 0, "
                             "\"w\": 4, \"h\": 4}], \"parts\": [{\"name\": \"root\", \"parent\": "
                             "-1}], \"animations\": [{\"name\": \"" +
                             name + "\", \"frames\": 10, \"keys\": []}]}"});
    GameLib::GameAssetMgr::GetInstance()->AddLoadedBundle(
        GameLib::GameAssetMgr::ASSET_TYPE_SSP,
        GameLib::AssetBundle(GameLib::GameAssetMgr::GetPath_ssp(bundle), std::move(pictures),
                             std::move(entries)),
        "ClubTests");
  }
  // The texture a member-slot material of the shown animation draws.
  static std::string Drawn(const ExpeditionManager& scene, const std::string& material) {
    // The bracketed results cannot be texture names, so a failed comparison says whether the
    // animation or the material was absent. An empty string means the material is there but has no
    // texture.
    const SSPUnit* unit = scene.Anime();
    if (!unit || !unit->_ssspr) return "<no animation>";
    for (const auto& m : unit->_ssspr->materials())
      if (m && m->name == material + "_MIX") return m->mainTexture ? m->mainTexture->name() : "";
    return "<no material>";
  }

  // It is created along with the fixture, so it already exists when SetUp captures it for the
  // hook.
  std::shared_ptr<std::vector<std::string>> asked = std::make_shared<std::vector<std::string>>();
};

TEST_F(ExpeditionAnime, TheWalkWearsTheMembersFacesAndUniforms) {
  ServeCmnPictures({"expedition_background/001.png"});
  TimeManager::SetBaseTime("2026-03-01 12:00:00");
  const auto squad = [](DateTime at) {
    return std::to_string(
        static_cast<int64_t>((at - TimeManager::ConvToDatetimeFromSquadSec(0)).TotalSeconds()));
  };
  Hold("2\t" + squad(TimeManager::GetNowDateTime().AddSeconds(3600)) + "\t101,102,104,-1\t0");
  ExpeditionManager* scene = Enter();
  ASSERT_TRUE(scene);
  ASSERT_EQ(scene->SceneType(), 1);
  EXPECT_EQ(scene->NowAnimeName(), "ensei_01");
  ASSERT_TRUE(scene->Anime());
  EXPECT_TRUE(scene->IsSSPAnimePlaying());
  // The three heroine rows differ only in their id, so the uniform of one is the expected uniform
  // of all three.
  const std::string uniform = ExpeditionManager::MemberUniformId(3101);
  ASSERT_FALSE(uniform.empty());
  // Three equal entries are wanted: the request is made per member, not once per different
  // uniform.
  EXPECT_EQ(*asked, (std::vector<std::string>{uniform, uniform, uniform}))
      << "each member's league uniform is asked of the cache";
  // The members are shuffled into the first three slots: each slot wears one member whole.
  std::set<std::string> faces;
  // The shuffle hides who stands where, so the loop checks that face, head and uniform fit
  // together within a slot instead of expecting a fixed order.
  for (int s = 0; s < 3; ++s) {
    const std::string slot = "0" + std::to_string(s);
    const std::string face = Drawn(*scene, "player_" + slot + "_00");
    const std::string head = Drawn(*scene, "player_hd_" + slot + "_00");
    faces.insert(face);
    if (face == "data/player_" + slot + "_00") {
      // 3104 has no first face: her slot keeps the animation's, her second face is the head.
      EXPECT_EQ(head, "3104/sd_face_01") << slot;
    } else {
      // The first four characters of the texture name are the heroine's id: "3101/sd_face_00"
      // gives "3101", and her head must then come from the same id.
      const std::string chara = face.substr(0, 4);
      EXPECT_EQ(face, chara + "/sd_face_00") << slot;
      EXPECT_EQ(head, chara + "/sd_face_01") << slot << ": no uniform head";
    }
    EXPECT_EQ(Drawn(*scene, "player_uf_" + slot + "_00"), uniform + "/body0") << slot;
    EXPECT_EQ(Drawn(*scene, "player_uf_" + slot + "_01"), uniform + "/body1") << slot;
  }
  // The slot of 3104 counts as well, through the animation's own face name, so two slots wearing
  // the same heroine would leave fewer than three.
  EXPECT_EQ(faces.size(), 3u) << "three members, three faces";
  EXPECT_EQ(Drawn(*scene, "player_03_00"), "data/player_03_00") << "a slot without a member";
  EXPECT_EQ(Drawn(*scene, "player_04_00"), "data/player_04_00");
  // The non-player heroine goes into the last slot only when asked, over what it showed.
  scene->DressNpcChara();
  EXPECT_EQ(Drawn(*scene, "player_04_00"), "3900/sd_face_00");
  EXPECT_EQ(Drawn(*scene, "player_hd_04_00"), "3900/sd_face_01") << "no uniform: her second face";
  // She has no uniform, so this part must keep the animation's picture rather than turn blank.
  EXPECT_EQ(Drawn(*scene, "player_uf_04_00"), "data/player_uf_04_00");
  // Thirty frames are well beyond the ten of the animation, so it can only be playing still if it
  // loops.
  h.Step(30);
  EXPECT_TRUE(scene->IsSSPAnimePlaying()) << "the walk repeats";
}

TEST_F(ExpeditionAnime, TheStartWaitsForItsProductionAndTheResultForTheEnd) {
  ServeCmnPictures({"expedition_background/001.png", "expedition_background/002.png"});
  Hold("2\t-1\t101,102,-1,-1\t0");
  ExpeditionManager* scene = Enter();
  ASSERT_TRUE(scene);
  ASSERT_TRUE(Press(scene->Screen(0), "btn_start"));
  // Three frames are fewer than the ten of the start production, so the checks that follow fall in
  // the middle of it.
  h.Step(3);
  EXPECT_TRUE(scene->IsSSPAnimePlaying());
  EXPECT_EQ(Sent(kStart), 0u) << "nothing goes out while the production plays";
  EXPECT_TRUE(Press(scene->Screen(0), "btn_start"));
  // The request goes out only after the production, so the wait covers the animation, the server
  // call and the change of screen.
  ASSERT_TRUE(StepUntil([&] { return scene->SceneType() == 1 && !scene->IsBusy(); }));
  EXPECT_EQ(Sent(kStart), 1u) << "a second press during the production starts nothing more";
  EXPECT_EQ(scene->NowAnimeName(), "ensei_01");
  ASSERT_TRUE(LeaveAndWait());

  // The sample world's ended tour: the result's contents wait for the end production.
  GameLib::UserDataManager::GetInstance()->SetData(DataType::EXPEDITION, nullptr);
  Serve(kGet);
  scene = Enter();
  ASSERT_TRUE(scene);
  ASSERT_EQ(scene->SceneType(), 2);
  EXPECT_TRUE(scene->IsSSPAnimePlaying());
  // The screen is already chosen while its contents are still hidden, so the scene type alone does
  // not tell that the result can be read.
  EXPECT_FALSE(Shown(scene->Screen(2), "result_title"));
  ASSERT_TRUE(StepUntil([&] { return !scene->IsSSPAnimePlaying(); }));
  // The contents follow after the production's end, so a couple of frames pass before they are
  // looked for.
  h.Step(2);
  EXPECT_TRUE(Shown(scene->Screen(2), "result_title"));
  EXPECT_EQ(Text(scene->Screen(2), "Chara/_dytext_exp"), "EXP Gained(+200 exp)");
}

// More cards than pooled rows: the list scrolls through them on its eight rows.
TEST_F(ExpeditionScene, ThePlayerListScrollsThroughItsPool) {
  ExpeditionManager* scene = EnterWithManyCards();
  ASSERT_TRUE(scene);
  auto* list = ListContent(*scene)->GetComponent<ScrollControlList>();
  ASSERT_TRUE(list);
  // The list counts all 25 cards, whereas the objects below it stay within LIST_ROWS, because the
  // rows are reused while scrolling.
  EXPECT_EQ(list->GetNum(), 25);
  EXPECT_LE(ListContent(*scene)->childCount(), ExpeditionManager::LIST_ROWS)
      << "a pool, not a row a card";
  // Both ids come from the displayed order rather than from fixed numbers, so the test does not
  // depend on how the cards are sorted.
  const int32_t first = scene->DispCharaList().front()->_man_id;
  const int32_t last = scene->DispCharaList().back()->_man_id;
  EXPECT_TRUE(Row(*scene, first));
  EXPECT_FALSE(Row(*scene, last)) << "the last card is out of view";
  // A rate of 1 is the far end of the list, which brings the last card into a row and takes the
  // first one out of view.
  list->SetPosY_fromRate(1.0f, false, true);
  h.Step(2);
  EXPECT_TRUE(Row(*scene, last)) << "scrolled to the end";
  EXPECT_FALSE(Row(*scene, first));
  testsupport::Screenshot shot(h.engine());
  h.Step(2);
  EXPECT_FALSE(shot.Save("expedition_list_scrolled").empty());
}

// The player list stands above the common footer's band (70 of 640 pixels), each row is as
// tall as the card icon it shows, the marks a row can show together (staff of a facility, in
// a deck, chosen) stand apart, and a player's flick scrolls the list.
TEST_F(ExpeditionScene, TheListsRowsHoldTheirIconAndMarksAboveTheFooterAndScrollUnderAFlick) {
  ExpeditionManager* scene = EnterWithManyCards();
  ASSERT_TRUE(scene);
  engine::SceneObject* content = ListContent(*scene);
  // The list has its own camera, whose rect is a share of the screen. 70 of 640 pixels is about
  // 0.109, so its lower edge must not lie below that.
  auto* camera = scene->Screen(0)->Find("list/List/list_camera")->GetComponent<engine::Camera>();
  ASSERT_TRUE(camera);
  EXPECT_GE(camera->rect().y, 70.0f / 640.0f - 1e-3f) << "the list's foot is under the footer";
  const float interval = content->GetComponent<ScrollControlList>()->GetInterval().y;
  engine::SceneObject* row = Row(*scene, scene->DispCharaList().front()->_man_id);
  ASSERT_TRUE(row);
  // The icon's picture as the art set draws a heroine's icon: 120 pixels at 100 a unit.
  auto* picture = row->Find("Icon/icon")->GetComponent<engine::SpriteRenderer>();
  auto texture = engine::Texture::Create(120, 120, engine::Color::White(), "icon120");
  // At 100 pixels a unit the 120 pixels make 1.2 units before scaling. The picture is set by hand,
  // so the row is measured against a full-size icon whatever was loaded.
  picture->SetSprite(
      engine::Sprite::Create(texture, {0, 0, 120, 120}, {0.5f, 0.5f}, 100.0f, "icon120"));
  const float plate = row->Find("plate")->GetComponent<engine::SpriteRenderer>()->bounds().size().y;
  EXPECT_GE(plate, picture->bounds().size().y) << "the icon overflows its row";
  EXPECT_GE(interval, plate) << "the rows overlap";
  // The orthographic size is half the view's height, so the camera's centre plus that size is the
  // upper edge of what the list can show.
  EXPECT_LE(row->Find("plate")->GetComponent<engine::SpriteRenderer>()->bounds().max().y,
            camera->gameObject()->position().y + camera->orthographicSize() + 1e-3f)
      << "the first row's top is cut off";
  // The marks are switched on by hand to get the most crowded row. The parent caseStaff is
  // switched on as well, since its labels are not shown without it.
  for (const char* mark : {"caseStaff", "caseStaff/company", "caseTeamMember", "caseExpedition"})
    row->Find(mark)->SetActive(true);
  h.Step(1);
  std::vector<std::pair<std::string, engine::Bounds>> marks;
  for (const char* mark : {"caseStaff/label", "caseStaff/company", "caseTeamMember", "caseExpedition"})
    marks.emplace_back(mark, row->Find(mark)->GetComponent<engine::TextLabel>()->bounds());
  // Each pair is compared once, which makes six comparisons for four marks.
  for (size_t i = 0; i < marks.size(); ++i)
    for (size_t j = i + 1; j < marks.size(); ++j) {
      const engine::Bounds& a = marks[i].second;
      const engine::Bounds& b = marks[j].second;
      // Two boxes are apart when one ends before the other begins on at least one axis. Edges that
      // just touch count as apart.
      const bool apart = a.max().x <= b.min().x || b.max().x <= a.min().x ||
                         a.max().y <= b.min().y || b.max().y <= a.min().y;
      EXPECT_TRUE(apart) << marks[i].first << " overlaps " << marks[j].first;
    }
  // The list's touch area lies behind the rows: their buttons still take taps.
  std::string why;
  EXPECT_TRUE(engine::TapPointOf(*row->Find("btn_change"), &why, /*uncovered=*/true)) << why;
  const int32_t last = scene->DispCharaList().back()->_man_id;
  // The loop stops as soon as the last card has a row, and eight flicks are the limit, so a list
  // that does not move fails instead of looping forever. The frames after a flick let the list run
  // out.
  for (int i = 0; i < 8 && !Row(*scene, last); ++i) {
    h.Flick({760, 120}, {760, 420}, 6);
    h.Step(30);
  }
  EXPECT_TRUE(Row(*scene, last)) << "flicks over the list do not reach its end";
}

TEST_F(ExpeditionScene, TellsOfTheNewLoginBonusDayOnceItIsDue) {
  // The start's notice as the client wires it (no scene tutorial here).
  Club::ClubHooks::Get().start_notice = [] { ConfirmLoiginBonus::ShowLoginBonusNotification(); };
  // The two passes differ only in the date: one second ago is due, an hour ahead is not.
  for (const bool due : {false, true}) {
    SCOPED_TRACE(due ? "due" : "not due");
    UserData::SetNextLoginBonusDate(TimeManager::GetNowDateTime().AddSeconds(due ? -1 : 3600));
    ASSERT_TRUE(Enter());
    h.Step(2);
    ConfirmLoiginBonus* notice = engine::FindObjectOfType<ConfirmLoiginBonus>();
    // The notice may not exist at all when it is not due, which counts the same as one that is not
    // active.
    EXPECT_EQ(notice && notice->IsActive(), due);
    // The object is removed by hand, so the next pass cannot find this pass's notice and take it
    // for its own.
    if (notice) engine::Destroy(notice->gameObject());
    // The notice is offered when the scene starts, so the scene has to be left for the next pass
    // to start it anew.
    ASSERT_TRUE(LeaveAndWait());
  }
  Club::ClubHooks::Get().start_notice = {};
}

}  // namespace
