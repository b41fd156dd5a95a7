// The bingo receive rows as the start-up wiring hands them to the present box: a row laid
// out as the present box's received row is drawn by it, the bingo's own row draws itself.

#include <gtest/gtest.h>

#include "app/SystemWiring.h"
#include "app/run/AppConfig.h"
#include "data/object/ObjectData.h"
#include "display/text/TextUnit.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "missions/bingo/BingoData.h"
#include "missions/bingo/BingoDialogs.h"
#include "rewards/present/ConfirmPresentResult.h"
#include "tests/support/Harness.h"
#include "ui/control/ButtonAction.h"

namespace {

// Gives the same reward to two kinds of bingo receive row and checks who draws it. SetData offers
// the row to the installed present hook, and a PresentReceived component on the row afterwards
// tells that the present box took it. The hook is process-wide, so the teardown replaces it with
// an empty one.
class PresentRowWiring : public ::testing::Test {
 protected:
  void SetUp() override { app::InstallSystemWiring(app::AppConfig{}); }
  void TearDown() override { Bingo::SetPresentReceivedHook({}); }
  // Builds a reward of one object with the name already filled in, so the expected texts need no
  // master data.
  static Bingo::RewardData Heroine() {
    Bingo::RewardData reward("", 1, "");
    reward._obj_data = std::make_shared<GameLib::ObjectData>();
    reward._obj_data->_type = 1;
    reward._obj_data->_id = 3001;
    reward._obj_data->_num = 1;
    reward._obj_data->_object_name = "Aya";
    return reward;
  }
  testsupport::Harness h;
};

TEST_F(PresentRowWiring, ThePresentRowDrawsAReceivedRowOfItsLayout) {
  engine::SceneObject* row = engine::Instantiate(Present::ConfirmPresentResult::kRowTemplate);
  ASSERT_TRUE(row);
  // The present box's template gets the bingo component by hand, which makes a bingo row with the
  // present box's layout.
  row->AddComponent<Bingo::BingoReceiveReward>()->SetData(Heroine());
  ASSERT_TRUE(row->GetComponent<Present::PresentReceived>());
  // The present row's name field holds the bare name; the bingo's own row below adds the count,
  // "Aya x1".
  EXPECT_EQ(row->Find("name")->GetComponent<TextUnit>()->_text, "Aya");
}

TEST_F(PresentRowWiring, TheBingoRowDrawsItself) {
  engine::SceneObject* row = engine::Instantiate("Prefabs/Bingo/BingoReceiveRewardRow");
  ASSERT_TRUE(row);
  row->GetComponent<Bingo::BingoReceiveReward>()->SetData(Heroine());
  EXPECT_FALSE(row->GetComponent<Present::PresentReceived>());
  const engine::SceneObject* item = row->Find("dytext_item");
  ASSERT_TRUE(item);
  const auto* unit = item->GetComponent<TextUnit>();
  const auto* label = item->GetComponent<engine::TextLabel>();
  // The text may sit in a TextUnit or in a plain label, so the unit is read when there is one and
  // the label otherwise.
  EXPECT_EQ(unit ? unit->_text : label->text(), "Aya x1");
}

}  // namespace
