// The code window on the sample world's campaigns and art: the first group's list of its two
// campaigns, then the first one's input page with its rewards by their item names and pictures
// in its canvas list.

#include <gtest/gtest.h>

#include <string>

#include "display/text/TextUnit.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "rewards/code/CodeDialog.h"
#include "tests/support/pictures/Screenshot.h"
#include "tests/tools/SampleClient.h"
#include "ui/control/ButtonAction.h"

namespace {

class CodeWindowClient : public sampletest::HomeClientTest {};

TEST_F(CodeWindowClient, TheFirstGroupsRewardsShowTheirNamesAndPictures) {
  Rewards::OpenCodeWindow(1);
  CodeDialog* dialog = nullptr;
  ASSERT_TRUE(h().StepUntilRealtime([&] {
    dialog = Rewards::OpenedCodeWindow();
    return (dialog && dialog->IsOpen()) || sampletest::ClientStart::Panel();
  }));
  ASSERT_NE(dialog, nullptr) << client->FirstError() << "\n" << server->Log();
  ASSERT_TRUE(dialog->IsOpen());
  h().Step(2);
  ASSERT_EQ(dialog->List().ShownRows(), 2u);
  EXPECT_FALSE(shot->Save("code_window_sample_list").empty());
  dialog->List()._rows[0]->GetComponent<ButtonAction>()->Action();
  h().Step(2);
  ASSERT_TRUE(dialog->Input()._obj->activeSelf());
  // "Spring Welcome": three Cheer Cakes and 5000 gold.
  const auto& rows = dialog->Input()._rewardList.Rows();
  ASSERT_EQ(rows.size(), 2u);
  const std::string names[] = {"Cheer Cake×3", "Gold×5000"};
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(rows[i]->Find("Text")->GetComponent<TextUnit>()->textMesh()->text(), names[i]);
    const auto* icon = rows[i]->Find("icon_set/icon")->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(icon->sprite(), nullptr);
  }
  EXPECT_FALSE(shot->Save("code_window_sample").empty());
}

}  // namespace
