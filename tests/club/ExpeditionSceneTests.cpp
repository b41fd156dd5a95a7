// The expedition scene against the sample world: the fetch and the result of an ended tour,
// the member slots and who may go, the start with its member fields, the stop and the member
// change when leaving.

#include <gtest/gtest.h>

#include "club/expedition/ExpeditionManager.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/expedition/ExditionUserData.h"
#include "engine/draw/SpriteRenderer.h"
#include "foundation/record/Json.h"
#include "foundation/time/TimeManager.h"
#include "tests/club/ClubFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using Expedition::ExpeditionManager;
using Record = GameLib::ExpeditionData::ExditionUserData;
using DataType = GameLib::UserDataManager::DataType;

constexpr const char* kGet = "web/expedition/get_expedition.php";
constexpr const char* kStart = "web/expedition/exe_start_expedition.php";
constexpr const char* kChange = "web/expedition/exe_change_member.php";
constexpr const char* kStop = "web/expedition/exe_stop_expedition.php";

std::shared_ptr<StdChara::CharaDataEx> Card(int32_t man_id, int32_t lv, int32_t max_lv) {
  auto card = std::make_shared<StdChara::CharaDataEx>();
  card->_man_id = man_id;
  card->_chara_id = 3000 + man_id;
  card->_lv = lv;
  card->_max_lv = max_lv;
  return card;
}

class ExpeditionScene : public clubtest::ClubTest {
 protected:
  void SetUp() override {
    ClubTest::SetUp();
    WriteMaster("expedition_data_m");
    for (const char* path : {kGet, kStart, kChange, kStop}) Serve(path);
    // The picture server has no heroines: the under-way loads end without them.
    GameLib::GameAssetMgr::GetInstance()->SetOptionalLoadKey(ExpeditionManager::ASSET_CTRL_KEY_NOW,
                                                             true);
    RegisterWithoutStartChecks(ExpeditionManager::SCENE_NAME, ExpeditionManager::LAYOUT_TEMPLATE,
                               "ExpeditionManager");
    GameLib::GameMgr::CharaDataMap cards;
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
  ExpeditionManager* Enter() {
    Leave(ExpeditionManager::SCENE_NAME);
    const bool ready = StepUntil([] {
      auto* scene = ExpeditionManager::Active();
      return scene && scene->IsPreparationEnd();
    });
    EXPECT_TRUE(ready) << "the expedition scene did not come up";
    h.Step(2);
    return ready ? ExpeditionManager::Active() : nullptr;
  }
  static std::shared_ptr<Record> Held() {
    return GameLib::UserDataManager::GetInstance()->Get<Record>(DataType::EXPEDITION);
  }
  // The record held and the one the server sends (the menu's due sets make the scene fetch).
  void Hold(const std::string& text) {
    ReadStatus status;
    auto record = std::make_shared<Record>(text, status);
    ASSERT_TRUE(status) << status.error();
    GameLib::UserDataManager::GetInstance()->SetData(DataType::EXPEDITION, record);
    Dict answer{{"res_code", Value(0)}, {"expedition_data", Value(text)}};
    server.Answer(std::string("/") + kGet, Json::Write(Value(answer)));
  }
  size_t Sent(const char* path) const { return server.Calls(std::string("/") + path).size(); }
  bool LeaveAndWait() {
    Leave("ownerroom");
    return StepUntil([] { return engine::FindObject("StandIn") != nullptr; });
  }
  static engine::SceneObject* Slot(ExpeditionManager& scene, int i) {
    return scene.Screen(0)->Find("member_list/slot" + std::to_string(i));
  }
};

TEST_F(ExpeditionScene, AnEndedTourShowsItsResultThenTheMembers) {
  ExpeditionManager* scene = Enter();
  ASSERT_TRUE(scene);
  EXPECT_EQ(Sent(kGet), 1u) << "no record held: fetched";
  EXPECT_EQ(scene->SceneType(), 2);
  engine::SceneObject* result = scene->Screen(2);
  EXPECT_TRUE(result->activeInHierarchy());
  EXPECT_EQ(Text(result, "Chara/_dytext_exp"), "EXP Gained(+200 exp)");
  EXPECT_TRUE(Shown(result, "Item/animation_item0"));
  EXPECT_TRUE(Shown(result, "Item/animation_item1"));
  EXPECT_FALSE(Shown(result, "Item/animation_item2"));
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
  EXPECT_EQ(scene->SelectedSlot(), 0);
  testsupport::Screenshot members(h.engine());
  h.Step(2);
  EXPECT_FALSE(members.Save("expedition_members").empty());
}

TEST_F(ExpeditionScene, WhoMayGo) {
  Hold("2\t-1\t101,-1,-1,-1\t0");
  ExpeditionManager* scene = Enter();
  ASSERT_TRUE(scene);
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
  engine::SceneObject* list = scene->Screen(0)->Find("list");
  ASSERT_EQ(list->childCount(), 5);
  for (const Case& c : cases) {
    engine::SceneObject* row = list->GetChild(c.row);
    EXPECT_EQ(Shown(row, "canNotSelectMask"), c.mask) << c.row;
    for (const char* mark : {"caseExpedition", "caseStaff", "caseTeamMember", "caseInjury"})
      EXPECT_EQ(Shown(row, mark), std::string(mark) == c.mark) << c.row << " " << mark;
  }
  // The narrow-down leaves out the chosen, the staff and the top-level players.
  ASSERT_TRUE(Press(scene->Screen(0), "btn_can_put/btn_narrow"));
  h.Step(2);
  EXPECT_EQ(list->childCount(), 2);
}

TEST_F(ExpeditionScene, StartSendsTheSlotsAndStopReturnsToTheMembers) {
  Hold("2\t-1\t101,102,-1,-1\t0");
  ExpeditionManager* scene = Enter();
  ASSERT_TRUE(scene);
  ASSERT_TRUE(Press(Slot(*scene, 2), ""));
  EXPECT_EQ(scene->SelectedSlot(), 2);
  scene->ChangeMemberData(104);
  EXPECT_EQ(scene->WorkingMembers(), (std::vector<int32_t>{101, 102, 104, -1}));
  const DateTime started = TimeManager::GetNowDateTime();
  ASSERT_TRUE(Press(scene->Screen(0), "btn_start"));
  ASSERT_TRUE(StepUntil([&] { return scene->SceneType() == 1 && !scene->IsBusy(); }));
  const auto call = server.Calls(std::string("/") + kStart).at(0);
  EXPECT_EQ(call.Field("deck_man_id"), "1,2,3,4");
  EXPECT_EQ(call.Field("chara_man_id"), "101,102,104,-1");
  ASSERT_TRUE(Held()->_endTime);
  EXPECT_NEAR((*Held()->_endTime - started).TotalSeconds(), 7200.0, 5.0) << "level 2: two hours";
  EXPECT_EQ(Held()->_memberList, (std::vector<int32_t>{101, 102, 104, -1}));
  EXPECT_TRUE(scene->Screen(1)->activeInHierarchy());
  testsupport::Screenshot shot(h.engine());
  h.Step(2);
  EXPECT_FALSE(shot.Save("expedition_now").empty());

  // Cancel sends nothing; OK stops.
  engine::SceneObject* now = scene->Screen(1);
  ASSERT_TRUE(Press(now, "stopBtn"));
  h.Step(12);
  ASSERT_TRUE(Press(now, "dialog_cancel/Dialog/btn_cancel"));
  h.Step(12);
  EXPECT_EQ(Sent(kStop), 0u);
  ASSERT_TRUE(Press(now, "stopBtn"));
  h.Step(12);
  ASSERT_TRUE(Press(now, "dialog_cancel/Dialog/btn_ok"));
  ASSERT_TRUE(StepUntil([&] { return scene->SceneType() == 0 && !scene->IsBusy(); }));
  EXPECT_EQ(Sent(kStop), 1u);
  EXPECT_FALSE(Held()->IsNowExpedition()) << "the stop's record";
  EXPECT_TRUE(scene->Screen(0)->activeInHierarchy());
}

TEST_F(ExpeditionScene, LeavingSavesChangedMembersOnce) {
  Hold("2\t-1\t101,102,-1,-1\t0");
  ExpeditionManager* scene = Enter();
  ASSERT_TRUE(scene);
  ASSERT_TRUE(LeaveAndWait());
  EXPECT_EQ(Sent(kChange), 0u) << "no change: nothing sent";
  scene = Enter();
  ASSERT_TRUE(scene);
  scene->SelectSlot(1);
  scene->RemoveMember();
  ASSERT_TRUE(LeaveAndWait());
  const auto calls = server.Calls(std::string("/") + kChange);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Field("chara_man_id"), "101,-1,-1,-1");
  EXPECT_EQ(Held()->_memberList, (std::vector<int32_t>{101, -1, -1, -1}));
}

// A running tour: the background of its party, the members' icons in the layout of its face
// level, the time left each second.
TEST_F(ExpeditionScene, TheUnderWayScreen) {
  ServeCmnPictures({"expedition_background/001.png", "expedition_background/002.png"});
  TimeManager::SetBaseTime("2026-03-01 12:00:00");
  const DateTime now = TimeManager::GetNowDateTime();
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
  for (const Case& c : cases) {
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
    int shown_layouts = 0;
    for (int i = 0; i < screen->Find("member_list")->childCount(); ++i)
      shown_layouts += screen->Find("member_list")->GetChild(i)->activeSelf();
    EXPECT_EQ(shown_layouts, 1) << c.members;
    for (int i = 0; i < 4; ++i) {
      const std::string icon = i == 0 ? "Icon" : "Icon" + std::to_string(i);
      EXPECT_EQ(Shown(layout, icon), i < c.icons) << c.members << " " << icon;
    }
    if (c.icons == 4) {
      testsupport::Screenshot shot(h.engine());
      h.Step(2);
      EXPECT_FALSE(shot.Save("expedition_now_members").empty());
    }
    ASSERT_TRUE(LeaveAndWait());
  }

  // The time left on the manual clock: rounded up to hours above one hour.
  Hold("2\t" + squad(now.AddSeconds(3601)) + "\t101,102,104,-1\t0");
  ExpeditionManager* scene = Enter();
  ASSERT_TRUE(scene);
  const std::pair<int, const char*> times[] = {
      {0, "2 Hrs"}, {1, "60:00"}, {2, "59:59"}, {3601, "0:00"}, {4000, "0:00"}};
  for (const auto& [passed, text] : times) {
    TimeManager::SetBaseTime(now.AddSeconds(passed));
    scene->UpdateExpeditionTime();
    EXPECT_EQ(Text(scene->Screen(1), "timer/_dytext_expedition_time"), text) << passed;
  }
  // The timer writes it each second (the clock runs on while the frames step).
  TimeManager::SetBaseTime(now.AddSeconds(2));
  ASSERT_TRUE(StepUntil([&] {
    return Text(scene->Screen(1), "timer/_dytext_expedition_time").rfind("59:5", 0) == 0;
  }));
}

}  // namespace
