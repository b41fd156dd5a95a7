// The challenge scene against the sample world: the tabs' rows and their order, the counter,
// new marks, end times on the manual clock, single and receive-all collections and the new
// states sent at the end.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "assets/load/GameAssetMgr.h"
#include "core/scene/CommonManager.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "foundation/time/TimeManager.h"
#include "missions/challenge/ChallengeDialogs.h"
#include "missions/challenge/ChallengeList.h"
#include "missions/challenge/ChallengeSceneManager.h"
#include "missions/challenge/ChallengeWidgets.h"
#include "navi/navi/NaviChara.h"
#include "net/device/DevicePlugin.h"
#include "rewards/present/ConfirmPresentResult.h"
#include "tests/missions/MissionsFixture.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/control/ButtonAction.h"
#include "ui/control/TabControl.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListBar.h"

namespace {

using Challenge::ChallengeRow;
using Challenge::ChallengeSceneManager;

constexpr const char* kGet = "web/challenge/get_challenge.php";
constexpr const char* kOne = "web/challenge/exe_present_challenge.php";
constexpr const char* kAll = "web/challenge/exe_present_challenge_all.php";
constexpr const char* kAfter = "web/challenge/exe_after_challenge.php";

class ChallengeScene : public missionstest::MissionsTest {
 protected:
  void SetUp() override {
    MissionsTest::SetUp();
    WriteMaster("challenge_condition_data_m");
    WriteMaster("challenge_type_data_m");
    for (const char* path : {kGet, kOne, kAll, kAfter}) Serve(path);
    HoldPictures({4, 101, 201, 301}, {{3002, 0, 0}});
  }
  ChallengeSceneManager* Enter() {
    return LoadScene<ChallengeSceneManager>("the scene", 2, [] {
      return ": menu " + std::to_string(GameLib::GameMgr::GetInstance()->IsFinishInitMenu()) +
             " pictures " +
             std::to_string(GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(
                 ChallengeSceneManager::ASSET_KEY));
    });
  }
  static std::vector<std::string> Ids(const ChallengeSceneManager& scene, int32_t tab) {
    std::vector<std::string> ids;
    for (ChallengeRow* row : scene.List(tab)->Rows()) ids.push_back(row->RowData()._challenge_id);
    return ids;
  }
  static ChallengeRow* Row(const ChallengeSceneManager& scene, int32_t tab, const std::string& id) {
    for (ChallengeRow* row : scene.List(tab)->Rows())
      if (row->RowData()._challenge_id == id) return row;
    return nullptr;
  }
  static engine::SceneObject* Root() { return engine::FindObject("ChallengeSceneManager"); }
  // The challenge-complete analytics events sent so far, by their argument.
  static std::vector<std::string> CompleteEvents() {
    std::vector<std::string> sent;
    for (const auto& call : kst7203Activity::GetInstance().Calls())
      if (call.name == "Analytics_send_user_challange_complete" && !call.args.empty())
        sent.push_back(call.args.front());
    return sent;
  }
  void Collect(const char* answer, const char* stage_after, bool rewarded);
};

TEST_F(ChallengeScene, FilesTheStagesIntoTabsInOrder) {
  ChallengeSceneManager* scene = Enter();
  ASSERT_TRUE(scene);
  struct Case {
    int32_t tab;
    std::vector<std::string> ids;
    std::string counter;
  };
  // Receivable first, then not reached, then completed; 203 is excluded by the server, 303
  // has ended.
  const Case cases[] = {
      {ChallengeSceneManager::DAILY, {"101", "102", "103"}, "1/3"},
      {ChallengeSceneManager::TOTAL, {"201", "202"}, "0/2"},
      {ChallengeSceneManager::EVENT, {"301", "302"}, "1/2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Ids(*scene, c.tab), c.ids) << "tab " << c.tab;
    scene->UpdateTabNumber(c.tab);
    EXPECT_EQ(Text(Root(), "counter/num"), c.counter) << "tab " << c.tab;
  }
  const auto& receivable = Row(*scene, 0, "101")->RowData();
  EXPECT_EQ(receivable._challenge_name, "Play 3 league matches");
  EXPECT_EQ(Text(Row(*scene, 0, "101")->gameObject(), "value"), "4/3");
  EXPECT_TRUE(Shown(Row(*scene, 0, "101")->gameObject(), "btn_recieve"));
  EXPECT_FALSE(Shown(Row(*scene, 0, "101")->gameObject(), "btn_detail"));
  EXPECT_EQ(Row(*scene, 0, "101")->_progress->_per, 100);
  EXPECT_EQ(Row(*scene, 0, "103")->RowData()._challenge_name, "Draw 1 scout with ticket 1");
  // The name comes from the item master, which this test does not load.
  EXPECT_TRUE(Text(Row(*scene, 0, "101")->gameObject(), "item_name").ends_with("×500"));
  // 202 is past its last stage: it shows that stage completed, without a new mark.
  const auto& done = Row(*scene, 1, "202")->RowData();
  EXPECT_EQ(done._clear_chk, 1);
  EXPECT_TRUE(Row(*scene, 1, "202")->gameObject()->Find("complete")->activeSelf());
  EXPECT_EQ(Row(*scene, 1, "201")->RowData()._clear_value, "5") << "the current stage 2";
  EXPECT_TRUE(Shown(Root(), "btn_recieve_all"));
  EXPECT_FALSE(Shown(Root(), "recieve_all_disable"));

  testsupport::Screenshot shot(h.engine());
  h.Step(2);
  EXPECT_FALSE(shot.Save("challenge_daily").empty());
}

TEST_F(ChallengeScene, NewMarksClearWhenTheirTabIsShownAndBuiltAgain) {
  ChallengeSceneManager* scene = Enter();
  ASSERT_TRUE(scene);
  // The daily tab is shown first: its challenges are seen, their marks stay until a rebuild.
  EXPECT_FALSE(scene->GetNewFlgData(101)->_new_flg);
  EXPECT_TRUE(Shown(Row(*scene, 0, "101")->gameObject(), "new"));
  EXPECT_TRUE(scene->GetNewFlgData(301)->_new_flg) << "the event tab is not seen yet";
  ASSERT_TRUE(h.TapOn("ChallengeSceneManager/tabs/tab1/off"));
  h.Step(2);
  EXPECT_EQ(scene->NowTab(), ChallengeSceneManager::EVENT);
  EXPECT_FALSE(scene->GetNewFlgData(301)->_new_flg);
  EXPECT_FALSE(scene->GetNewFlgData(301)->_draw_new_flg);
  testsupport::Screenshot shot(h.engine());
  h.Step(2);
  EXPECT_FALSE(shot.Save("challenge_event").empty());
  ASSERT_TRUE(h.TapOn("ChallengeSceneManager/tabs/tab0/off"));
  h.Step(2);
  EXPECT_FALSE(Shown(Row(*scene, 0, "101")->gameObject(), "new")) << "built again: mark gone";

  // The end of the scene reports every challenge's state in record order.
  const size_t before = server.Calls("/" + std::string(kAfter)).size();
  scene->SendNewFlg();
  ASSERT_TRUE(StepUntil([&] { return server.Calls("/" + std::string(kAfter)).size() > before; }));
  EXPECT_EQ(server.Calls("/" + std::string(kAfter)).back().Field("str_new_flg_datas"),
            "|101,False|102,False|103,False|201,False|202,False|203,False|301,False|302,False|");
}

TEST_F(ChallengeScene, EndTimesFollowTheGameClock) {
  ChallengeSceneManager* scene = Enter();
  ASSERT_TRUE(scene);
  engine::SceneObject* daily = Row(*scene, 0, "102")->gameObject();
  // The daily end is 04:00 tomorrow; the start-up's frames have run the clock a little.
  EXPECT_EQ(Text(daily, "time/end_time").substr(0, 6), "17:59:");
  EXPECT_TRUE(Row(*scene, 0, "102")->IsCountDown());
  TimeManager::SetBaseTime("2024-05-02 03:59:50");
  h.Step(1);
  EXPECT_EQ(Text(daily, "time/end_time").substr(0, 7), "00:00:0");
  TimeManager::SetBaseTime("2024-05-02 04:00:01");
  h.Step(1);
  EXPECT_EQ(Text(daily, "time/end_time"), "00:00:00");
  EXPECT_FALSE(Row(*scene, 0, "102")->IsCountDown());
  EXPECT_FALSE(Shown(daily, "btn_detail"));
  // The event rows end at the first Monday 03:00 after the start: five days on, no countdown.
  EXPECT_EQ(Text(Row(*scene, 2, "302")->gameObject(), "time/end_time"), "Until: 2024/05/06");
  EXPECT_FALSE(Row(*scene, 2, "302")->IsCountDown());
  EXPECT_FALSE(Shown(Row(*scene, 1, "201")->gameObject(), "time")) << "total rows have no end";
}

// A challenge whose last reward was taken offers only its detail, a row's end time, as a
// countdown or as the week's end date, stands clear of the reward icon and the row's button,
// and the new mark clear of the gauge.
TEST_F(ChallengeScene, ACompletedRowOffersOnlyItsDetailAndEndTimesStandClear) {
  ChallengeSceneManager* scene = Enter();
  ASSERT_TRUE(scene);
  engine::SceneObject* done = Row(*scene, 1, "202")->gameObject();
  // The total tab's page is not the one shown: the buttons' own switches tell.
  EXPECT_FALSE(done->Find("btn_recieve")->activeSelf()) << "nothing left to receive";
  EXPECT_TRUE(done->Find("btn_detail")->activeSelf());
  const auto box = [](engine::SceneObject* row, const char* path) {
    return row->Find(path)->GetComponent<engine::SpriteRenderer>()->bounds();
  };
  for (engine::SceneObject* row :
       {Row(*scene, 0, "102")->gameObject(), Row(*scene, 2, "302")->gameObject()}) {
    const engine::Bounds time = row->Find("time/end_time")->GetComponent<engine::TextLabel>()->bounds();
    const std::string text = Text(row, "time/end_time");
    EXPECT_GE(time.min().x, box(row, "icon/plate").max().x) << text << " runs under the icon";
    EXPECT_LE(time.max().x, box(row, "btn_detail").min().x) << text << " runs under the button";
  }
  // The new mark stands apart from the gauge.
  engine::SceneObject* fresh = Row(*scene, 0, "101")->gameObject();
  ASSERT_TRUE(Shown(fresh, "new"));
  const engine::Bounds mark = fresh->Find("new")->GetComponent<engine::TextLabel>()->bounds();
  const engine::Bounds gauge = box(fresh, "progress/back");
  EXPECT_TRUE(mark.max().x <= gauge.min().x || mark.max().y <= gauge.min().y ||
              mark.min().y >= gauge.max().y)
      << "the new mark overlaps the gauge";
}

// One collection of challenge 101's first stage with the server's answer.
void ChallengeScene::Collect(const char* answer, const char* stage_after, bool rewarded) {
  server.Answer("/" + std::string(kOne), answer);
  ChallengeSceneManager* scene = Enter();
  ASSERT_TRUE(scene);
  const size_t sent = server.Calls("/" + std::string(kOne)).size();
  kst7203Activity::GetInstance().ClearCalls();
  ASSERT_TRUE(Press(Row(*scene, 0, "101")->gameObject(), "btn_recieve"));
  h.Step(1);
  if (!rewarded) {
    ASSERT_TRUE(CancelPanel());
  }
  ASSERT_TRUE(StepUntil([&] {
    ChallengeRow* row = Row(*scene, 0, "101");
    return scene->GetChallengeRecieveReward()->IsPlaying() ||
           (row && row->_recieve_btn->GetActive() &&
            server.Calls("/" + std::string(kOne)).size() > sent);
  }));
  EXPECT_EQ(server.Calls("/" + std::string(kOne)).size(), sent + 1) << "one request";
  EXPECT_EQ(server.Calls("/" + std::string(kOne)).back().Field("challenge_id"), "101");
  EXPECT_EQ(scene->GetChallengeRecieveReward()->IsPlaying(), rewarded);
  EXPECT_EQ(CompleteEvents(),
            rewarded ? std::vector<std::string>{"101"} : std::vector<std::string>{});
  EXPECT_EQ(scene->UserData()["101"]["now_stage"].ToText(), stage_after);
  // The row was built again either way.
  ChallengeRow* row = Row(*scene, 0, "101");
  ASSERT_TRUE(row);
  if (rewarded) {
    EXPECT_EQ(row->RowData()._clear_value, "5") << "the next stage";
    ASSERT_TRUE(StepUntil([&] { return !scene->GetChallengeRecieveReward()->IsPlaying(); }))
        << "the reward plays through";
  } else {
    EXPECT_TRUE(Shown(row->gameObject(), "btn_recieve")) << "collectable again";
  }
}

TEST_F(ChallengeScene, SingleCollectionAdvancesTheStage) {
  Collect(R"({"res_code":0})", "2", true);
}

TEST_F(ChallengeScene, ReceiveAllSendsOnceAndShowsTheRewards) {
  ChallengeSceneManager* scene = Enter();
  ASSERT_TRUE(scene);
  kst7203Activity::GetInstance().ClearCalls();
  ASSERT_TRUE(Press(Root(), "btn_recieve_all"));
  scene->RecieveAll();  // a second tap before the answer
  ASSERT_TRUE(StepUntil([&] { return !server.Calls("/" + std::string(kAll)).empty(); }));
  ASSERT_TRUE(StepUntil([&] { return scene->UserData()["301"]["now_stage"].ToText() == "2"; }));
  h.Step(20);
  EXPECT_EQ(server.Calls("/" + std::string(kAll)).size(), 1u);
  EXPECT_EQ(scene->UserData()["101"]["now_stage"].ToText(), "2");
  EXPECT_EQ(scene->UserData()["301"]["now_stage"].ToText(), "2");
  EXPECT_TRUE(scene->GetNewFlgData(301)->_draw_new_flg);
  // One completion event for each entry of "update_ids", named by its key.
  EXPECT_EQ(CompleteEvents(), (std::vector<std::string>{"0", "1"}));
  engine::SceneObject* list = Root()->Find("dialog_all/list_anchor/list");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->children().size(), 2u);
  EXPECT_FLOAT_EQ(list->children()[0]->localPosition().y, 1.35f);
  EXPECT_FLOAT_EQ(list->children()[1]->localPosition().y, 0.55f);
  // Drawn as the present box draws a received row: gold by its amount, an item by its count
  // (the item master is not loaded here).
  EXPECT_EQ(Text(list->children()[0], "name"), "500G");
  EXPECT_TRUE(Text(list->children()[1], "name").ends_with("×3"));
  EXPECT_NE(list->children()[0]->GetComponent<Present::PresentReceived>(), nullptr);
  EXPECT_TRUE(list->activeInHierarchy());
  for (const engine::SceneObject* row : list->children())
    EXPECT_EQ(engine::Layers::LayerToName(row->layer()), "ConfirmList")
        << "drawn by the list camera";
  testsupport::Screenshot shot(h.engine());
  h.Step(2);
  EXPECT_FALSE(shot.Save("challenge_receive_all").empty());
}

// Each part of an open dialog is drawn last by a camera above the tab lists' camera, and the
// receive-all rows by one above the dialog's body.
TEST_F(ChallengeScene, DialogsDrawAboveTheTabLists) {
  ChallengeSceneManager* scene = Enter();
  ASSERT_TRUE(scene);
  const auto draw_depth = [](int32_t layer) {
    float depth = -1.0f;
    for (engine::Camera* camera : Root()->GetComponentsInChildren<engine::Camera>(true))
      if (camera->cullingMask() & (1u << layer)) depth = std::max(depth, camera->depth());
    return depth;
  };
  const float list_depth = draw_depth(engine::Layers::NameToLayer("List"));
  ASSERT_TRUE(Press(Root(), "btn_recieve_all"));
  engine::SceneObject* rows = Root()->Find("dialog_all/list_anchor/list");
  ASSERT_TRUE(rows);
  ASSERT_TRUE(StepUntil([&] { return rows->activeInHierarchy(); }));
  const float body_depth = draw_depth(Root()->Find("dialog_all")->layer());
  EXPECT_GT(body_depth, list_depth);
  for (const char* path : {"dialog_all", "reward", "detail"}) {
    std::vector<engine::SceneObject*> parts{Root()->Find(path)};
    while (!parts.empty()) {
      engine::SceneObject* part = parts.back();
      parts.pop_back();
      ASSERT_TRUE(part) << path;
      EXPECT_GT(draw_depth(part->layer()), list_depth) << part->Path();
      for (engine::SceneObject* child : part->children()) parts.push_back(child);
    }
  }
  for (engine::SceneObject* row : rows->children())
    EXPECT_GT(draw_depth(row->layer()), body_depth) << row->Path();
}

// More rewards than the dialog shows scroll in its own camera; a drag on the list moves them
// and a second opening starts at the top again.
TEST_F(ChallengeScene, TheReceiveAllListScrolls) {
  std::string rewards;
  for (int32_t i = 0; i < 7; ++i)
    rewards += (i ? "," : "") + std::string("\"") + std::to_string(i) +
               R"(":{"0":{"type":3,"id":4,"num":)" + std::to_string(100 + i) + "}}";
  const std::string answer =
      R"({"res_code":0,"update_ids":{"0":101,"1":301},"reward_data":{)" + rewards + "}}";
  server.Answer("/" + std::string(kAll), answer);
  ChallengeSceneManager* scene = Enter();
  ASSERT_TRUE(scene);
  ASSERT_TRUE(Press(Root(), "btn_recieve_all"));
  engine::SceneObject* list = Root()->Find("dialog_all/list_anchor/list");
  ASSERT_TRUE(StepUntil([&] { return list->activeInHierarchy(); }));
  auto* scroll = list->GetComponent<ScrollControlList>();
  ASSERT_TRUE(scroll);
  EXPECT_EQ(scroll->GetNum(), 7);
  ASSERT_TRUE(scroll->GetBar());
  const float top = list->localPosition().y;
  // The list area is the middle of the window: drag it up by 1.5 units.
  h.Flick({569, 280}, {569, 430}, 5);
  h.Step(90);
  const float moved = list->localPosition().y - top;
  EXPECT_GT(moved, 0.3f) << "the rows went up";
  EXPECT_LE(moved, 7 * 0.8f - 4 * 0.8f + 1e-3f) << "no further than the last row";
}

TEST_F(ChallengeScene, ClearedViewSwitchesEveryTabAndItsBar) {
  WriteMaster("navi_serif_data_m");
  HoldStanding({{3003, 0, 0}});  // the line's heroine
  ChallengeSceneManager* scene = Enter();
  ASSERT_TRUE(scene);
  ASSERT_TRUE(scene->Navigator());
  // The navigator speaks the challenge line of the master.
  ASSERT_TRUE(StepUntil([&] {
    return Text(scene->Navigator()->gameObject(), "Window/Message").starts_with("Clear a");
  }));
  const char* kTabs[] = {"lists/daily", "lists/total", "lists/event"};
  for (int32_t tab = 0; tab < 3; ++tab) {
    // Each tab's bar scrolls its own list.
    ASSERT_TRUE(scene->Bar(tab)) << tab;
    EXPECT_EQ(scene->List(tab)
                  ->gameObject()
                  ->Find("anchor/content")
                  ->GetComponent<ScrollControlList>()
                  ->GetBar(),
              scene->Bar(tab))
        << tab;
  }
  // The lists file every stage as open, so the cleared view of each tab is empty.
  scene->ChangeClearTab(false);
  for (int32_t tab = 0; tab < 3; ++tab) {
    engine::SceneObject* list = Root()->Find(kTabs[tab]);
    list->SetActive(true);
    EXPECT_TRUE(scene->List(tab)->Rows().empty()) << tab;
    EXPECT_TRUE(Shown(list, "IfEmptyList_cleared")) << tab;
    EXPECT_FALSE(Shown(list, "IfEmptyList_notCleared")) << tab;
    EXPECT_FLOAT_EQ(scene->Bar(tab)->GetRate(), 0.0f) << tab;
  }
  scene->ChangeClearTab(true);
  EXPECT_EQ(Ids(*scene, ChallengeSceneManager::DAILY),
            (std::vector<std::string>{"101", "102", "103"}));
  EXPECT_EQ(Ids(*scene, ChallengeSceneManager::TOTAL), (std::vector<std::string>{"201", "202"}));
  EXPECT_FALSE(Shown(Root(), "lists/daily/IfEmptyList_cleared"));
}

// The family's two widgets on a small layout of their own.
constexpr const char* kWidgets = R"({
  "name": "Widgets",
  "children": [
    {"name": "tabs", "components": [{"type": "TabControl", "tabs": ["t0", "t1"]}],
     "children": [
       {"name": "t0", "components": [{"type": "TabUnit", "on": "on", "off": "off"}],
        "children": [{"name": "on"}, {"name": "off"}]},
       {"name": "t1", "components": [{"type": "TabUnit", "on": "on", "off": "off"}],
        "children": [{"name": "on"}, {"name": "off"}]}
     ]},
    {"template": "Prefabs/Navi/NaviChara", "name": "NaviChara"},
    {"name": "navi_control",
     "components": [{"type": "ChallengeNaviControll", "_tab_controll": "../tabs",
                     "_navi_chara": "../NaviChara", "_message": ["Daily line", "Event line"]}]},
    {"name": "open", "components": [{"type": "BoxCollider2D"},
       {"type": "ChallengeClearBtn", "_num": "num", "_select_on": "on", "_select_off": "off",
        "_other_btn": "../cleared"}],
     "children": [{"name": "on"}, {"name": "off"},
                  {"template": "Prefabs/Parts/Text", "name": "num"}]},
    {"name": "cleared", "components": [{"type": "BoxCollider2D"},
       {"type": "ChallengeClearBtn", "_select_on": "on", "_select_off": "off",
        "_other_btn": "../open"}],
     "children": [{"name": "on"}, {"name": "off"}]}
  ]
})";

TEST_F(ChallengeScene, ClearButtonsSelectOneOfThePair) {
  engine::SceneObject* root = engine::InstantiateFromText("widgets", kWidgets);
  ASSERT_TRUE(root);
  h.Step(2);
  auto* open = root->Find("open")->GetComponent<Challenge::ChallengeClearBtn>();
  auto* cleared = root->Find("cleared")->GetComponent<Challenge::ChallengeClearBtn>();
  int pressed = 0;
  open->SetActionFunction([&] { ++pressed; });
  struct Step {
    Challenge::ChallengeClearBtn* press;
    bool open_selected;
  };
  const Step steps[] = {{cleared, false}, {open, true}, {open, true}, {cleared, false}};
  for (const Step& step : steps) {
    step.press->Action();
    EXPECT_EQ(open->IsSelected(), step.open_selected);
    EXPECT_EQ(cleared->IsSelected(), !step.open_selected);
    EXPECT_EQ(Shown(root, "open/off"), !step.open_selected);
  }
  EXPECT_EQ(pressed, 2);  // the button's own actions still run
  open->SetNum(12);
  EXPECT_EQ(Text(root, "open/num"), "12");
}

TEST_F(ChallengeScene, TabNavigatorSpeaksTheLineOfTheShownTab) {
  engine::SceneObject* root = engine::InstantiateFromText("widgets", kWidgets);
  ASSERT_TRUE(root);
  auto* tabs = root->Find("tabs")->GetComponent<TabControl>();
  auto* control = root->Find("navi_control")->GetComponent<Challenge::ChallengeNaviControll>();
  h.Step(2);
  const char* lines[] = {"Daily line", "Event line"};
  for (int tab : {1, 0, 1}) {
    tabs->ChangeTab(tab);
    h.Step(1);
    EXPECT_EQ(control->ShownTab(), tab);
    EXPECT_EQ(Text(root, "NaviChara/Window/Message"), lines[tab]);
  }
  // A line added later is shown once its tab is selected again.
  control->AddNavi("Another line");
  EXPECT_EQ(control->ShownTab(), 1);
}

}  // namespace
