// The shared loading panel and now-loading indicator: the mask and indicator follow the
// registered tasks, the oldest task's action runs on every change, a repeated name is refused,
// and the indicator goes by itself after 180 seconds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "net/panel/ErrorPanelComponents.h"
#include "tests/support/Harness.h"
#include "ui/loading/Indicator.h"
#include "ui/loading/Loading.h"

namespace {

// Drives the shared loading object through its task calls, the indicator on its own, and the error
// panel found beneath the loading object. Each test gets its own harness, which is built before
// the constructor body registers the error panel components. Task actions append to a list, so the
// order of their runs can be compared, and the timeout test steps the harness instead of waiting.
class LoadingPanelTest : public ::testing::Test {
 protected:
  LoadingPanelTest() { RegisterErrorPanelComponents(); }
  testsupport::Harness h;
  std::vector<std::string> ran;
};

TEST_F(LoadingPanelTest, TheMaskAndIndicatorStayWhileATaskIsRegistered) {
  Loading* loading = Loading::GetLoading();
  ASSERT_NE(loading, nullptr);
  EXPECT_FALSE(loading->IsMaskShown());
  Loading::AddLoadingTask("a", [this] { ran.push_back("a"); });
  Loading::AddLoadingTask("b", [this] { ran.push_back("b"); });
  EXPECT_TRUE(loading->IsMaskShown());
  ASSERT_NE(loading->GetIndicator(), nullptr);
  EXPECT_TRUE(loading->GetIndicator()->IsAppear());
  EXPECT_EQ(loading->GetIndicator()->Message(), "Loading...");
  EXPECT_EQ(loading->GetIndicator()->Type(), Indicator::INDICATOR_TYPE::TYPE2);

  Loading::AddLoadingTask("a", [this] { ran.push_back("a again"); });
  EXPECT_EQ(loading->TaskCount(), 2u) << "a repeated name is refused";
  EXPECT_FALSE(h.errors().empty());

  // Removing an unknown name drops nothing but still counts as a change. The two adds, the refused
  // add and this call each run "a"; removing "a" then leaves "b" as the oldest, giving a, a, a, a,
  // b.
  Loading::RemoveLoadingTask("never added");
  Loading::RemoveLoadingTask("a");
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "a", "a", "a", "b"}))
      << "the oldest task's action runs on every change";
  EXPECT_TRUE(loading->IsMaskShown());
  // Passing true finishes "b", the last task, so the mask and indicator go and there is nothing
  // left to start.
  Loading::SetLoadingTask("b", true);
  EXPECT_FALSE(loading->IsMaskShown());
  EXPECT_FALSE(loading->GetIndicator()->IsAppear());
  EXPECT_FALSE(Loading::StartLoadingTask());
}

TEST_F(LoadingPanelTest, TheIndicatorStopsItselfAfterItsLongestTime) {
  Indicator* indicator = Indicator::GetIndicator();
  ASSERT_NE(indicator, nullptr);
  indicator->StartIndicator();
  // The indicator was started without a type, so NONE must survive this call.
  indicator->SetType(Indicator::INDICATOR_TYPE::TYPE1);
  EXPECT_EQ(indicator->Type(), Indicator::INDICATOR_TYPE::NONE) << "ignored while shown";
  // Steps to one second before the limit, then two more, ending one second past it: 179 and 181
  // for a limit of 180.
  h.StepSeconds(Indicator::MaxAppearSecond - 1.0);
  EXPECT_TRUE(indicator->IsAppear());
  h.StepSeconds(2.0);
  EXPECT_FALSE(indicator->IsAppear());
  EXPECT_FALSE(indicator->gameObject()->activeSelf());
}

TEST_F(LoadingPanelTest, ErrorPanelOperationsReachThePanelInside) {
  Loading* loading = Loading::GetLoading();
  ASSERT_NE(loading, nullptr);
  bool retried = false;
  loading->SetupErrorPanel(
      true, [&] { retried = true; }, nullptr);
  loading->StartErrorPanel();
  engine::SceneObject* panel = loading->gameObject()->Find(Loading::kErrorPanelPath);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->activeSelf());
  loading->EndErrorPanel();
  EXPECT_FALSE(panel->activeSelf());
  // Opening and closing the panel must not run the retry action by themselves.
  EXPECT_FALSE(retried);
}

}  // namespace
