// The board scene against the stand-in server and the sample world: the point panel shows the
// heroine's favour and the points held, the special-item panel the board's counts, and the
// point conversion turns favour or a favour item into points, after which the points effect
// plays and the dialog closes (favour) or comes back to the item list (item).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/scene/BoardEntry.h"
#include "board/scene/LumenBoardManager.h"
#include "board/windows/ConfirmLUXPt.h"
#include "display/text/TextUnit.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/text/TextLabel.h"
#include "tests/support/pictures/Screenshot.h"
#include "tests/tools/SampleClient.h"
#include "ui/control/ButtonAction.h"
#include "ui/control/PlusMinusBehaviour2.h"
#include "ui/scene/FadeManager.h"

namespace {

using LumenBoard::ConfirmLUXPt;
using LumenBoard::LumenBoardManager;
using Mode = ConfirmLUXPt::Mode;

// Requests to this path are counted to show that a conversion reached the server.
constexpr const char* kConvert = "/web/lumenboard/exe_add_lumenpoint.php";

// Fixture for the scene test: it opens a board, reads labels and taps objects by their path below
// the board's root, and waits for the conversion effect.
class BoardConversion : public sampletest::HomeClientTest {
 protected:
  LumenBoardManager* OpenBoard() {
    LumenBoard::OpenCharaBoard(3001, 1);
    LumenBoardManager* board = nullptr;
    // The wait also ends when a panel comes up, so an error does not have to run into the time
    // limit. The expectation then passes and the result stays null, which is why the caller has to
    // check it.
    EXPECT_TRUE(h().StepUntilRealtime([&] {
      LumenBoardManager* active = LumenBoardManager::Active();
      if (active && active->IsLoadEnd() && active->IsStartSceneAllOK() && !FadeManager::isFade())
        board = active;
      return board != nullptr || sampletest::ClientStart::Panel() != nullptr;
    })) << client->FirstError();
    h().Step(2);
    return board;
  }
  static std::string Text(const engine::SceneObject* root, const std::string& path) {
    const engine::SceneObject* obj = root ? root->Find(path) : nullptr;
    if (const auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr)
      return label->text();
    return "<none: " + path + ">";
  }
  // A failed ASSERT leaves only this helper, not the test that called it. The two steps after the
  // tap let the scene react before the next check.
  void Tap(const engine::SceneObject* root, const std::string& path) {
    const engine::SceneObject* obj = root->Find(path);
    ASSERT_NE(obj, nullptr) << path;
    ASSERT_TRUE(h().TapOn(obj->Path())) << path;
    h().Step(2);
  }
  // Steps until the conversion's effect has ended.
  void WaitForEffect(LumenBoardManager* board) {
    ASSERT_TRUE(h().StepUntil([&] { return board->IsEndEffect(); }, 600));
    h().Step(2);
  }
};

TEST_F(BoardConversion, FavourAndItemsBecomePoints) {
  LumenBoardManager* board = OpenBoard();
  ASSERT_NE(board, nullptr);
  engine::SceneObject* root = board->gameObject();
  EXPECT_EQ(Text(root, "playerInfo/point"), "240");
  // Read before anything is converted, since the stepper's limit further down is worked out from
  // this value.
  const int32_t favour = board->GetCharaFavor();
  EXPECT_EQ(Text(root, "playerInfo/favor"), Common::GetValueCommaStr(favour));
  EXPECT_EQ(Text(root, "itemInfo/chara/nodes"), "1/8");
  EXPECT_FALSE(root->Find("playerInfoEvent")->activeSelf());
  EXPECT_FALSE(shot->Save("board_panels").empty());

  // Favour to points: the stepper runs from 0 to what is left above 500.
  Tap(root, "playerInfo/btn_convert");
  // The same dialog pointer serves the whole test, also after the dialog has closed, so closing
  // may only deactivate the object and not destroy it.
  ConfirmLUXPt* dialog = board->ConvertWindow();
  ASSERT_TRUE(dialog && dialog->IsActive());
  EXPECT_EQ(dialog->GetMode(), Mode::FAVOR_TO_LUXPT);
  auto* stepper =
      root->Find("confirmLUXPt/window/favor/stepper")->GetComponent<PlusMinusBehaviour2>();
  ASSERT_NE(stepper, nullptr);
  // Favour up to 500 cannot be converted: 620 would allow 120 steps, while 500 or less gives 0 and
  // not a negative limit.
  EXPECT_EQ(stepper->MaxVal(), std::max(0, favour - 500));
  ASSERT_GT(stepper->MaxVal(), 0) << "the sample heroine has favour to spare";
  auto* exe = root->Find("confirmLUXPt/window/favor/btn_exe")->GetComponent<ButtonAction>();
  EXPECT_TRUE(exe->_invalid_flg) << "nothing to convert at 0";
  Tap(root, "confirmLUXPt/window/favor/stepper/plus");
  EXPECT_EQ(stepper->Val(), 1);
  // One favour gives one point, so the preview reads 240 + 1 = 241.
  EXPECT_EQ(Text(root, "confirmLUXPt/window/favor/after_point"), "241");
  EXPECT_FALSE(exe->_invalid_flg);
  EXPECT_FALSE(shot->Save("board_convert_favour").empty());
  Tap(root, "confirmLUXPt/window/favor/btn_exe");
  WaitForEffect(board);
  EXPECT_EQ(server->Count(kConvert), 1u);
  EXPECT_EQ(Text(root, "playerInfo/point"), "241") << "the stand-in's points after the point";
  EXPECT_FALSE(dialog->IsActive()) << "a favour conversion closes the dialog";

  // An item to points: the list shows the favour items held, a row opens the item panel.
  Tap(root, "playerInfo/btn_convert");
  Tap(root, "confirmLUXPt/window/favor/btn_items");
  EXPECT_EQ(dialog->GetMode(), Mode::ITEM_LIST);
  const auto& items = dialog->ItemListPanel()->Shown();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items.front()->_item_name, "Cheer Cake");
  EXPECT_FALSE(shot->Save("board_convert_items").empty());
  engine::SceneObject* row = nullptr;
  // Inactive children are passed over. Just one item is shown, so the active child found here is
  // its row.
  for (engine::SceneObject* child :
       root->Find("confirmLUXPt/window/itemList/anchor/content")->children())
    if (child->activeSelf()) row = child;
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(h().TapOn(row->Find("btn")->Path()));
  h().Step(2);
  EXPECT_EQ(dialog->GetMode(), Mode::ITEM_TO_LUXPT);
  auto* itemStepper =
      root->Find("confirmLUXPt/window/itemConv/stepper")->GetComponent<PlusMinusBehaviour2>();
  // The limit is the number of cakes held, the same 3 that stands before the arrow in the "num"
  // text.
  EXPECT_EQ(itemStepper->MaxVal(), 3);
  Tap(root, "confirmLUXPt/window/itemConv/stepper/plus");
  Tap(root, "confirmLUXPt/window/itemConv/stepper/plus");
  EXPECT_EQ(itemStepper->Val(), 2);
  // The preview starts from the 241 points left by the first conversion; two cakes add 100, which
  // makes 50 each.
  EXPECT_EQ(Text(root, "confirmLUXPt/window/itemConv/after_point"), "341");
  EXPECT_NE(Text(root, "confirmLUXPt/window/itemConv/num").find("3→"), std::string::npos);
  Tap(root, "confirmLUXPt/window/itemConv/btn_exe");
  WaitForEffect(board);
  // The count runs over the whole test, so 2 means one request for the favour and one for the
  // item.
  EXPECT_EQ(server->Count(kConvert), 2u);
  EXPECT_TRUE(dialog->IsActive());
  EXPECT_EQ(dialog->GetMode(), Mode::ITEM_LIST) << "an item conversion goes back to the list";
}

// ConvFields is static, so the form fields are checked without a board, a server or the fixture.
TEST(BoardConversionFields, FavourAndItemForms) {
  struct Case {
    bool favor;
    int32_t id;
    int32_t count;
    const char* key;
    const char* value;
    const char* flag;
  };
  // Favour is sent as heroine id and amount, "|3001,100|" with flag "1"; an item as item id and
  // count, "|101,3|" with flag "0". The key changes with the kind.
  const Case cases[] = {
      {true, 3001, 100, "chara_favor_str", "|3001,100|", "1"},
      {false, 101, 3, "item_favor_str", "|101,3|", "0"},
  };
  for (const Case& c : cases) {
    const Dict fields = LumenBoardManager::ConvFields(3001, 2, c.favor, c.id, c.count, "|1,2,3|");
    std::vector<std::string> keys;
    for (const auto& [key, value] : fields) keys.emplace_back(key);
    // Comparing the whole key list fixes the order of the fields and also shows that the other
    // kind's key is absent.
    EXPECT_EQ(keys, (std::vector<std::string>{"chara_id", "board_number", "is_chara_favor", c.key,
                                              "charge_info"}));
    EXPECT_EQ(fields.Find("chara_id")->AsText(), "3001");
    EXPECT_EQ(fields.Find("board_number")->AsText(), "2");
    EXPECT_EQ(fields.Find("is_chara_favor")->AsText(), c.flag);
    EXPECT_EQ(fields.Find(c.key)->AsText(), c.value);
    EXPECT_EQ(fields.Find("charge_info")->AsText(), "|1,2,3|");
  }
}

}  // namespace
