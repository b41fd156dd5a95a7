// The result scene's event league reward list as the start-up wiring fills it: the present
// result window inside the scene's dialog, one row per object, and its close hiding the dialog
// the scene waits on.

#include <gtest/gtest.h>

#include "app/SystemWiring.h"
#include "app/run/AppConfig.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "league/result/ResultRewardListHooks.h"
#include "rewards/present/ConfirmPresentResult.h"
#include "tests/app/ClientReset.h"
#include "tests/support/Harness.h"
#include "ui/control/ButtonAction.h"

namespace {

class ResultRewardListWiring : public ::testing::Test {
 protected:
  void SetUp() override { app::InstallSystemWiring(app::AppConfig{}); }
  void TearDown() override {
    League2Result::ResultRewardListHooks::Install(nullptr);
    apptest::ReleaseClient(h);
  }
  testsupport::Harness h;
};

TEST_F(ResultRewardListWiring, TheObjectsFillThePresentResultAndItsCloseHidesTheDialog) {
  h.MakeScene("reward_list_stand_in", [this] { h.MakeCamera(); });
  ASSERT_TRUE(h.LoadScene("reward_list_stand_in"));
  engine::SceneObject* dialog = engine::CreateObject("DialogPresentResult_roton_ver");
  dialog->SetActive(true);
  const std::vector<ObjectManager::ObjectData> objects{{3, 0, 500}, {5, 0, 20}};
  ASSERT_TRUE(League2Result::ResultRewardListHooks::Get().OpenRewardList(*dialog, objects));
  Present::ConfirmPresentResult* list = nullptr;
  for (engine::SceneObject* child : dialog->children()) {
    if (auto* found = child->GetComponent<Present::ConfirmPresentResult>()) list = found;
  }
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetContentNum(), 2);
  h.Step(2);
  list->Off();
  ASSERT_TRUE(h.StepUntil([&] { return !dialog->activeSelf(); }));
  // A second opening reuses the window.
  dialog->SetActive(true);
  ASSERT_TRUE(League2Result::ResultRewardListHooks::Get().OpenRewardList(*dialog, {{3, 0, 1}}));
  int windows = 0;
  for (engine::SceneObject* child : dialog->children()) {
    if (child->GetComponent<Present::ConfirmPresentResult>()) ++windows;
  }
  EXPECT_EQ(windows, 1);
  EXPECT_EQ(list->GetContentNum(), 1);
}

}  // namespace
