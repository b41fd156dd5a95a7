// The error panels as scene objects: variants, action lists, the reset and the message window.

#include <gtest/gtest.h>

#include <functional>

#include "RoadFixture.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/text/TextLabel.h"
#include "net/panel/ErrorPanelButton.h"
#include "net/panel/ErrorPanelDefineError.h"
#include "net/panel/ErrorPanelGeneralPurpose.h"
#include "net/request/DataRequestPool.h"
#include "net/request/HttpRequestBehaviour.h"
#include "tests/support/pictures/Screenshot.h"

using GameLib::ErrorPanelCtrl;

namespace {

class Panels : public roadtest::RoadTest {
 protected:
  // Holding the shared pointer here keeps the controller alive for the whole test.
  std::shared_ptr<ErrorPanelCtrl> ctrl = ErrorPanelCtrl::GetInstance();
};

TEST_F(Panels, RetryRunsEveryQueuedRetryActionOnce) {
  std::vector<std::string> ran;
  ctrl->StartErrorPanel([&] { ran.push_back("retry1"); }, [&] { ran.push_back("cancel1"); });
  // The second opening comes before the first was answered, so its actions join the queue. One tap
  // then runs both retries in order, and the cancel actions are dropped without running.
  ctrl->StartErrorPanel([&] { ran.push_back("retry2"); }, [&] { ran.push_back("cancel2"); });
  h.Step();
  ASSERT_TRUE(ctrl->IsErrorPanel());
  ASSERT_TRUE(h.TapOn(PanelName() + "/Window/CaseRetry/RetryButton"));
  h.Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"retry1", "retry2"}));
  EXPECT_FALSE(ctrl->IsErrorPanel());
  EXPECT_TRUE(ctrl->RetryList().empty());
  EXPECT_TRUE(ctrl->CancelList().empty());
  EXPECT_EQ(resets, 0);
  // Only one panel object was left standing after the second opening.
  int panels = 0;
  // Panels are counted among the root objects because IsErrorPanel alone would not show a first
  // panel left behind by the second opening.
  for (engine::SceneObject* root : engine::RootObjects())
    panels += root->name() == "ErrorPanel(Clone)";
  EXPECT_EQ(panels, 0);
}

TEST_F(Panels, CancelVariantShowsTheCodeAndReturnsToTheBootScene) {
  bool cancelled = false;
  ctrl->StartErrorPanel_gotoTop(1003, [&] { cancelled = true; });
  h.Step();
  EXPECT_EQ(PanelText("Window/CaseCancel/ErrorCode"), "Error Code: 1003");
  // Both cases lie under the same window, and the one not in use is switched off, not removed.
  EXPECT_FALSE(Panel()->Find("Window/CaseRetry")->activeSelf());

  // Set up before the step, so that the frame drawn by it is the one read afterwards.
  testsupport::Screenshot shot(h.engine());
  h.Step();
  const std::string file = shot.Save("error_panel_1003");
  EXPECT_FALSE(file.empty());
  // The dimmed backdrop at a corner, the window in the middle.
  EXPECT_LT(shot.Pixel(20, 20).r, 0.2f);
  EXPECT_FALSE(testsupport::SameColor(shot.Pixel(569, 320), shot.Pixel(20, 20)));

  ASSERT_TRUE(h.TapOn(PanelName() + "/Window/CaseCancel/CancelButton"));
  // The way out also changes the scene, so two frames pass here, where a plain retry is checked
  // after one.
  h.Step(2);
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(engine::ActiveSceneName(), "_common");
  // Finding an object of the boot scene shows that the scene was really loaded, not just named as
  // active.
  EXPECT_TRUE(engine::FindObject("/BootMarker"));
  EXPECT_FALSE(ctrl->IsErrorPanel());
}

// Every panel but the update and save panels can be left: the retry variant by its
// back-to-title button, and each by the back key, which answers as its way out does.
TEST_F(Panels, TheRetryPanelCanBeLeftByItsTitleButtonAndEveryPanelByTheBackKey) {
  // The retry action is empty; leaving by the title button has to run the cancel action, as the
  // cancel variant's button does.
  bool cancelled = false;
  ctrl->StartErrorPanel([] {}, [&] { cancelled = true; });
  h.Step();
  ASSERT_TRUE(Panel()->Find("Window/CaseRetry/TitleButton")->activeInHierarchy());
  ASSERT_TRUE(h.TapOn(PanelName() + "/Window/CaseRetry/TitleButton"));
  h.Step(2);
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(engine::ActiveSceneName(), "_common");
  EXPECT_FALSE(ctrl->IsErrorPanel());

  struct Case {
    const char* what;
    std::function<void()> open;
    bool leaves;  // the back key closes it and resets the system
  };
  // A nullptr means that no action was given, and the way out must work without one. The last two
  // rows are the panels the back key must leave standing.
  const Case cases[] = {
      {"retry", [&] { ctrl->StartErrorPanel([] {}, nullptr); }, true},
      {"cancel", [&] { ctrl->StartErrorPanel_gotoTop(1003, nullptr); }, true},
      {"custom", [&] { ctrl->StartCustomErrorPanel_gotoTop(1, nullptr, "x"); }, true},
      {"maintenance", [&] { ctrl->StartErrorPanel_Mainte(nullptr, ""); }, true},
      {"ban", [&] { ctrl->StartErrorPanel_Ban(""); }, true},
      {"save", [&] { ctrl->StartSaveErrorPanel([] {}, "disk full"); }, false},
      {"update", [&] { ctrl->StartErrorPanel_Update(""); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The counter goes on over all the cases, so each one is measured against its value before the
    // panel opened.
    const int before = resets;
    c.open();
    h.Step();
    ASSERT_TRUE(ctrl->IsErrorPanel());
    ctrl->BackButtonFunc();
    h.Step(2);
    EXPECT_EQ(ctrl->IsErrorPanel(), !c.leaves);
    EXPECT_EQ(resets, before + (c.leaves ? 1 : 0));
    // Closes the save and update panels, which the back key left open. Without this the next case
    // would begin with a panel already showing.
    ctrl->EndErrorPanel();
  }
  // The save panel's only answer is its retry.
  ctrl->StartSaveErrorPanel([] {}, "disk full");
  h.Step();
  // Here the title button does not exist at all, so there is nothing that could be switched on by
  // mistake.
  EXPECT_EQ(Panel()->Find("Window/CaseRetry/TitleButton"), nullptr);
}

// A local save that failed: the panel says where, and its only way out is a retry (no reset,
// which would give up what the save holds).
TEST_F(Panels, SavePanelNamesTheFileAndOnlyRetries) {
  int retried = 0;
  // The message brings its own line breaks, which put the path on a line by itself.
  ctrl->StartSaveErrorPanel([&] { ++retried; },
                            "Your account could not be saved:\nthe disk is full or not writable."
                            "\n/home/player/.local/share/pitchside/data0001.dat");
  h.Step();
  EXPECT_EQ(PanelName(), "ErrorPanelSave(Clone)");
  EXPECT_NE(PanelText("Window/Message").find("pitchside/data0001.dat"), std::string::npos);
  EXPECT_EQ(Panel()->Find("Window/CaseCancel"), nullptr);
  testsupport::Screenshot shot(h.engine());
  h.Step();
  EXPECT_FALSE(shot.Save("error_panel_save").empty());
  ASSERT_TRUE(h.TapOn(PanelName() + "/Window/CaseRetry/RetryButton"));
  h.Step();
  // The retry ran once and closed the panel. With no reset counted, the state waiting to be saved
  // is still held.
  EXPECT_EQ(retried, 1);
  EXPECT_FALSE(ctrl->IsErrorPanel());
  EXPECT_EQ(resets, 0);
}

TEST_F(Panels, EmptyTextsKeepTheTemplateTexts) {
  // The texts are read right after each opening, with no frame in between: the panel has to be
  // filled in by the time the call returns.
  ctrl->StartErrorPanel_Mainte(nullptr, "");
  EXPECT_EQ(PanelText("Window/Message"),
            "The server is under maintenance.\nPlease try again later.");
  ctrl->StartErrorPanel_Ban("");
  EXPECT_EQ(PanelName(), "ErrorPanelBan(Clone)");
  EXPECT_EQ(PanelText("Window/Message"), "This account can no longer be used.");
  ctrl->StartErrorPanel_Update("");
  EXPECT_FALSE(Panel()->Find("Window/OkButton")->activeSelf());
  testsupport::Screenshot shot(h.engine());
  h.Step();
  EXPECT_FALSE(shot.Save("error_panel_update").empty());
  // Only the update panel is left: opening one destroyed the one shown before.
  int panels = 0;
  for (engine::SceneObject* root : engine::RootObjects()) {
    // Matches by the start of the name because the variants have names of their own, such as
    // "ErrorPanelBan(Clone)"; a full name would miss those.
    panels += root->name().starts_with("ErrorPanel");
  }
  EXPECT_EQ(panels, 1);
}

// A server's message is one long line; the panels break it at blanks so it stays inside
// their window and clear of the button.
TEST_F(Panels, ALongServerTextIsWrappedInsideTheWindow) {
  const std::string text =
      "The server is being updated to the new season. Your club, your heroines and every item "
      "are kept safe. Please come back after 15:00 to play the new league.";
  const std::vector<std::pair<const char*, std::function<void()>>> kinds = {
      {"custom", [&] { ctrl->StartCustomErrorPanel_gotoTop(1, nullptr, text); }},
      {"maintenance", [&] { ctrl->StartErrorPanel_Mainte(nullptr, text); }},
      {"ban", [&] { ctrl->StartErrorPanel_Ban(text); }},
      {"update", [&] { ctrl->StartErrorPanel_Update(text); }},
  };
  for (const auto& [kind, open] : kinds) {
    open();
    testsupport::Screenshot shot(h.engine());
    h.Step();
    EXPECT_FALSE(shot.Save(std::string("error_panel_long_") + kind).empty());
    auto* label = Panel()->Find("Window/Message")->GetComponent<engine::TextLabel>();
    auto* window = Panel()->Find("Window")->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(label && window) << kind;
    // The label still holds the text as it was sent: the wrapping is done when it is laid out and
    // puts no line breaks into the string.
    EXPECT_EQ(label->text(), text) << kind;
    EXPECT_GE(label->Measure().lines.size(), 3u) << kind;
    const engine::Bounds words = label->bounds();
    const engine::Bounds frame = window->bounds();
    // The comparisons are strict, so text that just touches the window's edge fails as well.
    EXPECT_GT(words.min().x, frame.min().x) << kind;
    EXPECT_LT(words.max().x, frame.max().x) << kind;
    // The update panel has a StoreButton where the others have a CancelButton. A new kind of panel
    // with another button name would stop at the assertion below.
    engine::SceneObject* button = Panel()->Find("Window/CancelButton");
    if (!button) button = Panel()->Find("Window/StoreButton");
    ASSERT_TRUE(button) << kind;
    // Y grows upwards, so the lowest edge of the text must lie above the top edge of the button.
    EXPECT_GT(words.min().y, button->GetComponent<engine::SpriteRenderer>()->bounds().max().y)
        << kind;
  }
  auto* window = ErrorPanelGeneralPurpose::StartMsgWnd(text);
  ASSERT_TRUE(window);
  auto* label = window->gameObject()->Find("Window/Message")->GetComponent<engine::TextLabel>();
  auto* frame = window->gameObject()->Find("Window")->GetComponent<engine::SpriteRenderer>();
  // For the message window only the widths are compared, not the position.
  EXPECT_LT(label->bounds().size().x, frame->bounds().size().x);
}

TEST_F(Panels, WithoutTheResetHookOnlyTheRunnerFlagsAreReset) {
  // An empty set of hooks leaves the controller without a reset to call. Leaving must still load
  // the boot scene and clear the request state, seen here by the server version "5" turning empty.
  ErrorPanelCtrl::SetHooks({});
  HttpRequest2::SetServerVersion("5");
  ctrl->StartErrorPanel_Ban("gone");
  h.Step();
  ASSERT_TRUE(h.TapOn(PanelName() + "/Window/CancelButton"));
  h.Step(2);
  EXPECT_EQ(HttpRequest2::ServerVersion(), "");
  EXPECT_EQ(engine::ActiveSceneName(), "_common");
}

TEST_F(Panels, MessageWindowClosesOnItsButtonAndOnTheBackKey) {
  auto* first = ErrorPanelGeneralPurpose::StartMsgWnd("Friend list is full.");
  ASSERT_TRUE(first);
  auto* label = first->gameObject()->Find("Window/Message")->GetComponent<engine::TextLabel>();
  EXPECT_EQ(label->text(), "Friend list is full.");
  h.Step();
  h.PressBack();
  EXPECT_TRUE(first->isShowEnd());
  // Closing switches the window off but does not destroy it, so the pointer can still be used
  // here.
  EXPECT_FALSE(first->gameObject()->activeSelf());

  // Through the game manager's back-key control when one is installed.
  std::vector<const void*> targets;
  std::function<void()> back;
  ErrorPanelHooks hooks;
  // The pointer serves as the key under which a target is added and later removed. The function is
  // kept apart from the list, so removing the target while it runs does not destroy it.
  hooks.add_back_target = [&](const void* t, std::function<void()> f) {
    targets.push_back(t);
    back = std::move(f);
  };
  hooks.remove_back_target = [&](const void* t) { std::erase(targets, t); };
  ErrorPanelCtrl::SetHooks(std::move(hooks));
  // The coroutine form needs a component to run on, so a bare object with a request behaviour
  // hosts it.
  auto* host = engine::CreateObject("host")->AddComponent<HttpRequestBehaviour>();
  host->StartRoutine(ErrorPanelGeneralPurpose::StartMsgWnd_Coroutine("Try later."));
  h.Step();
  ASSERT_EQ(targets.size(), 1u);
  back();
  // Checked before any further frame: the window must take itself off the list within the call, or
  // a second back key could reach a closed window.
  EXPECT_TRUE(targets.empty());
  h.Step(2);
  // Either outcome will do, a window that is gone or one that is switched off; the second lookup
  // runs only if the first found something.
  EXPECT_FALSE(engine::FindObject("/ErrorPanelGeneral-purpose(Clone)") &&
               engine::FindObject("/ErrorPanelGeneral-purpose(Clone)")->activeSelf());
}

TEST(ErrorMessages, TextsByCode) {
  EXPECT_EQ(Error::StdError::GetErrorMessage(Error::DefineError::ERROR_NETWORK),
            "Signal error detected.");
  EXPECT_EQ(Error::StdError::GetErrorMessage(205), "This player is fully healed.");
  // The number in the text is not the code asked for: 999 gives a message with (0001).
  EXPECT_EQ(Error::StdError::GetErrorMessage(999), "An unexpected error has occurred (0001).");
  // Adding or removing a message changes this count, which then has to be updated here.
  EXPECT_EQ(Error::DefineError::ERROR_MESSAGE().size(), 20u);
}

TEST(DataRequestPool, MaskAsLowerCaseHex) {
  struct Case {
    std::vector<int> types;
    const char* flag;
  };
  // Each type sets one bit: 2 and 8 give 4 + 256 = 0x104, and 10, 11 and 15 give 0x400 + 0x800 +
  // 0x8000 = 0x8c00. Type 63 needs the full 64 bits, and 67 comes round to bit 3, which is 8. No
  // leading zeros are written.
  const Case cases[] = {{{2, 8}, "104"},
                        {{0}, "1"},
                        {{63}, "8000000000000000"},
                        {{64 + 3}, "8"},
                        {{10, 11, 15}, "8c00"}};
  for (const Case& c : cases) {
    // The flags are static and add up. Without the reset, the second case would still hold the
    // first one's bits and give "105" instead of "1".
    GameLib::DataRequestPool::Reset();
    for (int t : c.types) GameLib::DataRequestPool::SetFlag(t);
    EXPECT_TRUE(GameLib::DataRequestPool::IsExistRequest());
    EXPECT_EQ(GameLib::DataRequestPool::GetRequestFlag(), c.flag);
  }
  GameLib::DataRequestPool::Reset();
  EXPECT_FALSE(GameLib::DataRequestPool::IsExistRequest());
}

}  // namespace
