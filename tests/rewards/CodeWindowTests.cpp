// The code window: a group of one campaign opens its input page, a group of two the list (and
// the close button steps back to it); the first opening fetches the counts once, and a failed
// fetch keeps the window shut; an empty input sends nothing, a refused code shows the server's
// message in the placeholder, a success completes a campaign of one entry.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/load/Resource.h"
#include "core/game/GameMgr.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/RectTransform.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "net/panel/ErrorPanelButton.h"
#include "rewards/RewardsComponents.h"
#include "rewards/code/CodeDialog.h"
#include "tests/missions/MissionsFixture.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/control/ButtonAction.h"
#include "ui/input/InputTextField.h"
#include "ui/list/canvas/CanvasScrollControll.h"

namespace {

constexpr const char* kGet = "/web/code/get_code_data.php";
constexpr const char* kExe = "/web/code/exe_code.php";

// Builds a campaign through the reader that takes its fields from a dictionary. Rewards are
// separated by "|" and each becomes a row on the input page, so the default gives two.
std::shared_ptr<CodeDataM> Campaign(int32_t event, int32_t group, int32_t limit,
                                    const char* reward = "2,101,3|3,0,1000") {
  auto row = std::make_shared<CodeDataM>();
  ReadStatus status;
  row->SetData_fromMetaObj(Dict{{"event_id", event},
                                {"event_name", "Camp" + std::to_string(event)},
                                {"group_id", group},
                                {"codeLimit", limit},
                                {"code", "SECRET"},
                                {"reward", reward}},
                           status);
  return row;
}

class CodeWindow : public missionstest::MissionsTest {
 protected:
  void SetUp() override {
    MissionsTest::SetUp();
    RegisterRewardsComponents();
    // Group 10 has two campaigns and opens the list; groups 20 and 30 have one each and go
    // straight to the input. Event 3 allows a single entry, which the completion test relies on,
    // and event 4 has enough rewards to overflow the view.
    manager.SetCodeDataMList({Campaign(1, 10, 0), Campaign(2, 10, 3), Campaign(3, 20, 1),
                              Campaign(4, 30, 1, "2,101,1|2,101,2|3,0,100|3,0,200|2,101,5")});
    // The raw string leaves "\n" for the JSON parser to turn into line breaks, giving one count a
    // line. The second line is the 1 later expected for event 2.
    server.Answer(kGet, R"({"res_code":0,"response_str":"2\n1\n0"})");
    // The app maps items to their pictures through the item master; here each is its own.
    Resource::SetItemImageLookup([](int32_t item_id) { return item_id; });
    HoldPictures({101, 4}, {});
    // The home's camera draws the window in the game.
    engine::SceneObject* cam = engine::CreateObject("Main Camera");
    cam->SetLocalPosition({0.0f, 0.0f, -10.0f});
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>()->SetOrthographicSize(3.2f);
  }
  void TearDown() override {
    // The lookup is set on the class, not on this fixture, so it would outlast the test if it were
    // not taken back.
    Resource::SetItemImageLookup(nullptr);
    MissionsTest::TearDown();
  }
  // Runs the opening as a routine, since it may have to wait for the server, and returns once the
  // window is open. It suits only openings expected to succeed.
  void Open(int32_t group) {
    auto* runner = GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour();
    runner->StartRoutine(dialog.OpenCoroutine(group));
    ASSERT_TRUE(StepUntil([&] { return dialog.IsOpen(); }));
  }
  // `count` is the total since the test began, not since the last call. The sending flag is needed
  // as well, because a request can be in the log before the page has dealt with its answer.
  bool Sent(size_t count) {
    return StepUntil(
        [&] { return server.Calls(kExe).size() >= count && !dialog.Input().IsSending(); });
  }
  // Declared before the dialog, which is built with it, so that it is constructed first and
  // destroyed last.
  CodeDataManager manager;
  CodeDialog dialog{manager};
};

TEST_F(CodeWindow, GroupsOpenTheListOrTheInput) {
  Open(20);
  EXPECT_TRUE(dialog.Input()._obj->activeSelf());
  EXPECT_FALSE(dialog.List()._obj->activeSelf());
  EXPECT_EQ(server.Calls(kGet).size(), 1u);
  EXPECT_EQ(manager.GetCodeDataContainerByEventId(2)->_codeResponseData->_successCount, 1);
  const auto& rows = dialog.Input()._rewardList.Rows();
  ASSERT_EQ(rows.size(), 2u);
  // The rows are cells of the page's canvas list above the input field, stacked by its layout,
  // so more rewards scroll there instead of covering it.
  engine::SceneObject* content = dialog.Input()._obj->Find("window/Scroll View/Viewport/Content");
  ASSERT_TRUE(content);
  ASSERT_EQ(dialog.Input()
                ._obj->Find("window/Scroll View")
                ->GetComponent<CanvasScrollControll>()
                ->GetListCount(),
            2);
  h.Step(2);
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]->parent()->parent(), content);
    // Rows are 0.6 apart and run downwards, so the second lies 0.6 below the first.
    EXPECT_NEAR(rows[0]->position().y - rows[i]->position().y, 0.6f * static_cast<float>(i), 1e-3f);
  }
  // Item and gold rewards: their item icons under the item frame, no heroine frames.
  for (const auto& row : rows) {
    engine::SceneObject* set = row->Find("icon_set");
    EXPECT_TRUE(set->Find("icon_over")->activeSelf());
    EXPECT_FALSE(set->Find("icon_back_chara")->activeSelf());
    EXPECT_FALSE(set->Find("icon_over_chara")->activeSelf());
    EXPECT_NE(set->Find("icon")->GetComponent<engine::SpriteRenderer>()->sprite(), nullptr);
  }
  dialog.Close();

  Open(10);
  EXPECT_TRUE(dialog.List()._obj->activeSelf());
  EXPECT_EQ(dialog.List().ShownRows(), 2u);
  EXPECT_EQ(server.Calls(kGet).size(), 1u) << "the counts are fetched once";
  // The second row is event 2, as the list keeps the order in which the campaigns were set.
  dialog.List()._rows[1]->GetComponent<ButtonAction>()->Action();
  EXPECT_TRUE(dialog.Input()._obj->activeSelf());
  EXPECT_EQ(dialog.Input()._codeDataContainer->_codeDataM->_eventId, 2);
  // One button serves both pages: on an input page reached from the list it steps back, and on the
  // list it closes the window.
  auto* close = dialog.Object()->Find("window_dialog/ButtonClose")->GetComponent<ButtonAction>();
  close->Action();
  EXPECT_TRUE(dialog.List()._obj->activeSelf()) << "back to the list";
  close->Action();
  EXPECT_FALSE(dialog.IsOpen());
}

// Five rewards in a view of three rows: the last lies below the view until a drag brings it up.
TEST_F(CodeWindow, ALongRewardListScrollsInItsView) {
  Open(30);
  h.Step(2);
  const auto& rows = dialog.Input()._rewardList.Rows();
  ASSERT_EQ(rows.size(), 5u);
  const engine::SceneObject* view = dialog.Input()._obj->Find("window/Scroll View");
  const engine::Vec2 half = view->GetComponent<engine::RectTransform>()->sizeDelta() * 0.5f;
  // A row counts as inside only when it fits whole: it is 0.6 high, so its edges lie 0.3 from its
  // centre. The small tolerance absorbs rounding in the positions.
  auto inside = [&](const engine::SceneObject* row) {
    const float y = row->position().y - view->position().y;
    return y - 0.3f >= -half.y - 1e-3f && y + 0.3f <= half.y + 1e-3f;
  };
  EXPECT_TRUE(inside(rows[0].get()));
  EXPECT_TRUE(inside(rows[2].get()));
  EXPECT_FALSE(inside(rows[4].get()));
  const auto* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  // Three whole rows fit, so the view reaches about 0.9 below its centre; a start at 0.7 is low in
  // the view but still on it, leaving room to drag upwards.
  const engine::Vec2 from = camera->WorldToScreen(view->position() - engine::Vec3{0, 0.7f, 0}).xy();
  h.FlickOnScreen(from, from + engine::Vec2{0, 150.0f}, 8);
  // Gives the list time to come to rest, as the positions are read right after.
  h.Step(120);
  EXPECT_TRUE(inside(rows[4].get()));
  EXPECT_FALSE(inside(rows[0].get()));
  testsupport::Screenshot shot(h.engine());
  h.Step(2);
  EXPECT_FALSE(shot.Save("code_window_rewards_end").empty());
}

TEST_F(CodeWindow, AFailedStateRequestKeepsTheWindowShut) {
  server.Answer(kGet, R"({"res_code":1,"error_id":1234,"error_msg":"down"})");
  auto* runner = GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour();
  // Started directly, because Open() would wait for a window that must not appear.
  runner->StartRoutine(dialog.OpenCoroutine(20));
  const char* cancel = "Window/CaseCancel/CancelButton";
  // The panel does not exist at first, and its button counts only once it and its parents are
  // active.
  ASSERT_TRUE(StepUntil([&] {
    engine::SceneObject* button = Panel() ? Panel()->Find(cancel) : nullptr;
    return button && button->activeInHierarchy();
  }));
  Panel()->Find(cancel)->GetComponent<ErrorPanelButton>()->Action_();
  ASSERT_TRUE(StepUntil([&] { return !GameLib::GameMgr::GetInstance()->IsLoadingIndicator(); }));
  // A few more frames, so that a window opening late would still be noticed.
  h.Step(3);
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_EQ(dialog.Object(), nullptr);
  // The failed fetch is not recorded as a finished load of the counts.
  EXPECT_FALSE(manager.IsEndLoadResponseDataFromDB());
}

TEST_F(CodeWindow, EntryStates) {
  Open(20);
  CodeDialog::CodeInputDialog& input = dialog.Input();
  EXPECT_EQ(input._inputField->GetPlaceholder(), CodeDialog::PLACE_HOLDER_TEXT);
  // The field is still empty, and the frames after the press give a wrongly sent request time to
  // reach the log.
  input._btnOk->Action();
  h.Step(5);
  EXPECT_TRUE(server.Calls(kExe).empty()) << "an empty input sends nothing";

  // The second line of the answer decides: 3 refuses the code here and 0 accepts it below. The
  // third line is the message for the player.
  server.Answer(kExe, R"({"res_code":0,"response_str":"x\n3\nThat code is unknown.\n0\n1"})");
  input._inputField->SetText("abc 123");
  input._btnOk->Action();
  ASSERT_TRUE(Sent(1));
  EXPECT_EQ(server.Calls(kExe)[0].Field("code"), "abc 123") << "sent exactly as typed";
  EXPECT_EQ(server.Calls(kExe)[0].Field("event_id"), "3");
  EXPECT_EQ(input._inputField->GetPlaceholder(), "Input error: That code is unknown.");
  // The refused code is cleared from the field, whose placeholder now carries the message.
  EXPECT_TRUE(input._inputField->GetText().empty());
  EXPECT_TRUE(input._btnOk->gameObject()->activeSelf()) << "ready for another try";
  testsupport::Screenshot shot(h.engine());
  h.Step(2);
  EXPECT_FALSE(shot.Save("code_window").empty());

  // The message is empty but keeps its line, so the values after it stay in place.
  server.Answer(kExe, R"({"res_code":0,"response_str":"x\n0\n\n1\n1"})");
  input._inputField->SetText("GOOD");
  input._btnOk->Action();
  // The refused attempt is in the log too, hence two.
  ASSERT_TRUE(Sent(2));
  EXPECT_TRUE(input._textComplete->activeSelf()) << "one entry allowed, one made";
  EXPECT_FALSE(input._btnOk->gameObject()->activeSelf());
  EXPECT_FALSE(input._inputField->gameObject()->activeSelf());
}

TEST_F(CodeWindow, AnEntryAnswerThatDoesNotReadIsNoSuccess) {
  Open(20);
  CodeDialog::CodeInputDialog& input = dialog.Input();
  // A reference into the manager, so the checks in the loop see its present state and not a copy
  // from before the sends.
  const auto& campaign = *manager.GetCodeDataContainerByEventId(3);
  const bool had_state = campaign._codeResponseData.has_value();
  // The first answer has no text at all, and the second has "ok" where the result number belongs;
  // neither may pass for the 0 that means success.
  const char* answers[] = {R"({"res_code":0})", R"({"res_code":0,"response_str":"x\nok\n\n1\n1"})"};
  for (size_t i = 0; i < std::size(answers); ++i) {
    SCOPED_TRACE(answers[i]);
    server.Answer(kExe, answers[i]);
    input._inputField->SetText("GOOD");
    input._btnOk->Action();
    ASSERT_TRUE(Sent(i + 1));
    // Waits for the panel separately, as sending may end before it appears.
    ASSERT_TRUE(StepUntil([this] { return Panel() != nullptr; }));
    EXPECT_EQ(PanelText("Window/CaseCancel/ErrorCode"), "Error Code: 1003");
    EXPECT_FALSE(input._resultInfoObj->activeSelf()) << "no reward banner";
    EXPECT_EQ(campaign._codeResponseData.has_value(), had_state) << "nothing is counted";
    EXPECT_TRUE(input._btnOk->gameObject()->activeSelf());
    // Without this the next round would find the old panel at once and prove nothing about its own
    // answer.
    GameLib::ErrorPanelCtrl::GetInstance()->EndErrorPanel();
  }
}

}  // namespace
