// The board's special items: the gold cost by the heroine card's rarity and its master, the
// request fields, and what the use and convert pop-ups show.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/BoardComponents.h"
#include "board/scene/LumenBoardManager.h"
#include "board/windows/ConfirmSpecialItem.h"
#include "data/chara/CharaDataEx.h"
#include "data/charascreen/CharaItemHolder.h"
#include "data/item/ItemData.h"
#include "data/item/UserItemHolder.h"
#include "data/master/MasterTables.h"
#include "data/user/UserData.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/Camera.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Physics2D.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "net/codec/CodecProviders.h"
#include "net/panel/ErrorPanelComponents.h"
#include "tests/support/Harness.h"
#include "tests/support/InstallMaster.h"
#include "tests/support/TempFolder.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/control/ButtonAction.h"
#include "ui/window/ConfirmBase.h"

namespace {

using LumenBoard::LumenBoardManager;

// Exercises the special-item code from its plain functions up to the real dialogs. The first tests
// call static helpers of LumenBoardManager with small tables and a temporary master file. The
// dialog tests share a fixture that puts three items and 1,000 gold into process-wide data, opens
// a prefab and reads texts and active flags back by object path. The last test lays an error panel
// over an open dialog and checks which of the two a tap reaches.
Dict ItemRow(int32_t id, const char* name, const char* text) {
  return Dict{{"item_id", Value(id)},     {"item_category", Value(1)}, {"item_name", Value(name)},
              {"item_text", Value(text)}, {"max_num", Value("99999")}, {"effect", Value(0)},
              {"g_ball", Value(0)},       {"sort_no", Value(id)},      {"image_id", Value(id)}};
}

// Reads the text shown at a path, trying TextUnit before TextLabel. A null root, a missing object
// and an object with neither component give the same marker text, so a wrong path shows up as a
// readable mismatch rather than a crash.
std::string Text(const engine::SceneObject* root, const std::string& path) {
  const engine::SceneObject* obj = root ? root->Find(path) : nullptr;
  if (!obj) return "<none>";
  if (auto* unit = obj->GetComponent<TextUnit>()) return unit->_text;
  if (auto* label = obj->GetComponent<engine::TextLabel>()) return label->text();
  return "<none>";
}

// Reads the object's own active flag, not its parents', so the answer holds even while the
// dialog's root is switched off. A missing object counts as not set.
bool Set(const engine::SceneObject* root, const std::string& path) {
  const engine::SceneObject* obj = root ? root->Find(path) : nullptr;
  return obj && obj->activeSelf();
}

TEST(SpecialItemCost, ByTheCardsRarityFromTheTable) {
  const LumenBoardManager::CostTable costs{{7, 1000}, {13, 90000}};
  const struct {
    bool card;
    int32_t rarity;
    int64_t cost;
  } cases[] = {{false, 0, -1}, {true, 6, -1}, {true, 7, 1000}, {true, 9, -1}, {true, 13, 90000}};
  // -1 stands for no price: either there is no card or its rarity has no row. Rarity 9 lies
  // between the rows for 7 and 13 and is not rounded to either.
  for (const auto& c : cases) {
    StdChara::CharaDataEx card;
    card._rarity = c.rarity;
    EXPECT_EQ(LumenBoardManager::SNovaCost(costs, c.card ? &card : nullptr), c.cost) << c.rarity;
  }
}

TEST(SpecialItemCost, TheMasterKeepsTheLastRowOfARarity) {
  InstallCodecProviders();
  testsupport::TempFolder folder;
  // The data folder is a process-wide setting, so the old one is kept and put back at the end;
  // otherwise later tests would read from a deleted folder.
  const std::string before = engine::Files::DataDir();
  engine::Files::SetDataDir(folder.path());
  EXPECT_TRUE(LumenBoardManager::ReadSNovaCostMaster().empty()) << "no master installed";
  testsupport::WriteInstallMaster(
      LumenBoardManager::SNOVA_COST_MASTER_DATA,
      R"({"1":{"rarity":"7","cost":"1000"},"2":{"rarity":"10","cost":"5000000000"},)"
      R"("3":{"rarity":"7","cost":"2500"}})");
  // Rows 1 and 3 both have rarity 7, and the later cost of 2500 replaces 1000. The cost for rarity
  // 10 does not fit in 32 bits, so costs must stay 64-bit all the way from the text.
  EXPECT_EQ(LumenBoardManager::ReadSNovaCostMaster(),
            (LumenBoardManager::CostTable{{7, 2500}, {10, 5000000000}}));
  engine::Files::SetDataDir(before);
}

TEST(SpecialItemRequest, FieldsInTheirOrder) {
  const Dict fields = LumenBoardManager::SpecialItemFields(12, 2, "|1,3,40|", 5012, 77, 1);
  std::vector<std::string> keys;
  for (const auto& [key, value] : fields) keys.push_back(key);
  // The keys are compared in the order the Dict yields them, which is not alphabetical, so moving
  // a field inside SpecialItemFields fails here.
  EXPECT_EQ(keys, (std::vector<std::string>{"chara_id", "board_number", "charge_info", "item_id",
                                            "man_id", "num"}));
  EXPECT_EQ(fields.Find("charge_info")->ToText(), "|1,3,40|");
  EXPECT_EQ(fields.Find("man_id")->ToText(), "77");
}

class SpecialItemDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    LumenBoard::RegisterBoardComponents();
    ASSERT_TRUE(ItemManager::SetItemData(
        Dict{{"5012", Value(ItemRow(5012, "Star of Aya", "Lifts her card."))},
             {"5013", Value(ItemRow(5013, "Star of Mei", ""))},
             {"9001", Value(ItemRow(9001, "Nova shard", "A shard."))}}));
    // The gold the use dialog starts from; the before and after figures in its test are worked out
    // from this 1,000.
    UserData::UpdSetUserData(Dict{{"gp", Value(int64_t{1000})}});
  }
  // Gold, master tables and both item holders outlive the fixture, so they are reset here to keep
  // one test's counts out of the next.
  void TearDown() override {
    UserData::UpdSetUserData(Dict{{"gp", Value(int64_t{0})}});
    GameLib::MasterTables::Instance().Clear();
    UserItemHolder::FreeInstance();
    CharaItemHolder::FreeInstance();
  }
  // Opens a prefab and takes the component T from its root object. If the prefab or the component
  // is missing, the failure is recorded and null comes back, so callers must assert the result
  // before using it. One frame is run before returning.
  template <class T>
  T* Make(const char* templ) {
    engine::SceneObject* root = engine::Instantiate(templ);
    T* dialog = root ? root->GetComponent<T>() : nullptr;
    EXPECT_TRUE(dialog) << templ;
    h.Step(1);
    return dialog;
  }

  testsupport::Harness h;
};

TEST_F(SpecialItemDialogs, TheUseShowsCostAndGoldAndWhetherItCanBeUsed) {
  auto* dialog =
      Make<LumenBoard::ConfirmSpecialItemUse>("Prefabs/LumenBoard/ConfirmSpecialItemUse");
  ASSERT_TRUE(dialog);
  const engine::SceneObject* root = dialog->gameObject();
  // With 1,000 gold held, one of button, lack and cannot is on per case. A cost equal to the gold
  // is still allowed and leaves 0; one more gives -1 and swaps the button for the lack mark. The
  // cost -1 means no price: the gold stays at 1,000 instead of rising to 1,001.
  const struct {
    int64_t cost;
    const char* costText;
    const char* after;
    bool button, lack, cannot;
  } cases[] = {{-1, "-1G", "1,000", false, false, true},
               {1000, "1,000G", "0", true, false, false},
               {1001, "1,001G", "-1", false, true, false},
               {250, "250G", "750", true, false, false}};
  for (const auto& c : cases) {
    // The same dialog is filled again for each case, so SetData has to switch off what the
    // previous case switched on.
    dialog->SetData(5012, c.cost);
    EXPECT_EQ(Text(root, "Dialog/cost"), c.costText) << c.cost;
    EXPECT_EQ(Text(root, "Dialog/gold_before"), "1,000") << c.cost;
    EXPECT_EQ(Text(root, "Dialog/gold_after"), c.after) << c.cost;
    EXPECT_EQ(Set(root, "Dialog/btn_use"), c.button) << c.cost;
    EXPECT_EQ(Set(root, "Dialog/lack_gold"), c.lack) << c.cost;
    EXPECT_EQ(Set(root, "Dialog/cannot_use"), c.cannot) << c.cost;
  }
  EXPECT_EQ(Text(root, "Dialog/item_name"), "Star of Aya");
  EXPECT_EQ(dialog->ItemId(), 5012);
  // The texts and flags above are read straight from the objects; the camera is set up for the
  // screenshot.
  engine::SceneObject* camera = engine::CreateObject("Main Camera");
  camera->SetLocalPosition({0.0f, 0.0f, -10.0f});
  camera->AddComponent<engine::Camera>()->SetOrthographicSize(3.2f);
  dialog->On();
  testsupport::Screenshot shot(h.engine());
  h.Step(3);
  EXPECT_FALSE(shot.Save("board_special_item_use").empty());
}

TEST_F(SpecialItemDialogs, TheConvertCountsBothItemsAndNamesThemInTheTitle) {
  auto* dialog =
      Make<LumenBoard::ConfirmSpecialItemCnv>("Prefabs/LumenBoard/ConfirmSpecialItemCnv");
  ASSERT_TRUE(dialog);
  const engine::SceneObject* root = dialog->gameObject();
  // The first item is counted per chara, 3 for chara 12 and 1 for chara 13, while the second item
  // is counted in the user's common holder.
  CharaItemHolder::GetInstance()->SetItemNum(12, "5012", 3, std::nullopt);
  CharaItemHolder::GetInstance()->SetItemNum(13, "5013", 1, std::nullopt);
  UserItemHolder::GetInstance()->SetItemNum("9001", 2, std::nullopt);
  dialog->SetData(12, 5012, 9001);
  EXPECT_EQ(Text(root, "Dialog/unlock_special/text_title"), "Convert Star of Aya into Nova shard?");
  EXPECT_EQ(Text(root, "Dialog/item_name"), "Nova shard");
  EXPECT_EQ(Text(root, "Dialog/held_before"), "2");
  // The whole stock is converted one for one: 2 held + 3 converted = 5, which leaves 0 of the
  // first item.
  EXPECT_EQ(Text(root, "Dialog/held_after"), "5");
  EXPECT_EQ(Text(root, "Dialog/unlock_special/item2_gold_confirm/_dytext_heart_before"), "3");
  EXPECT_EQ(Text(root, "Dialog/unlock_special/item2_gold_confirm/_dytext_heart_after"), "0");
  EXPECT_TRUE(Set(root, "Dialog/btn_use"));
  // A second opening with other items names those.
  dialog->SetData(13, 5013, 9001);
  EXPECT_EQ(Text(root, "Dialog/unlock_special/text_title"), "Convert Star of Mei into Nova shard?");
  // 2 + 1 = 3: the held count still starts from 2, so the first SetData only displayed the
  // conversion and changed no stock.
  EXPECT_EQ(Text(root, "Dialog/held_after"), "3");
  EXPECT_EQ(dialog->Item1Id(), 5013);
}

// A failed request's panel opens over the dialog that sent it, which the scene places in front
// of its panels: the panel's way out must take the player's tap, not the dialog's mask below it.
TEST_F(SpecialItemDialogs, ARequestsErrorPanelOverAnOpenDialogTakesTheTap) {
  RegisterErrorPanelComponents();
  engine::SceneObject* camera = engine::CreateObject("Main Camera");
  camera->SetLocalPosition({0.0f, 0.0f, -10.0f});
  camera->AddComponent<engine::Camera>()->SetOrthographicSize(3.2f);
  for (const char* templ :
       {"Prefabs/LumenBoard/ConfirmSpecialItemCnv", "Prefabs/LumenBoard/ConfirmSpecialItemUse"}) {
    engine::SceneObject* root = engine::Instantiate(templ);
    ASSERT_TRUE(root) << templ;
    // The camera looks from z -10, so at z -5 the dialog is nearer to it than anything at z 0.
    root->SetLocalPosition({0.0f, 0.0f, -5.0f});
    auto* dialog = root->GetComponent<ConfirmBase>();
    ASSERT_TRUE(dialog) << templ;
    h.Step(1);
    root->SetActive(false);  // as the scene's set-up leaves it
    dialog->On();
    h.Step(3);
    for (const char* panel_templ :
         {"Prefabs/Common/ErrorPanel", "Prefabs/Common/ErrorPanelGeneral-purpose"}) {
      engine::SceneObject* panel = engine::Instantiate(panel_templ);
      ASSERT_TRUE(panel) << panel_templ;
      h.Step(2);
      // The hit test takes screen coordinates, so the layout point is converted first.
      const engine::Collider2D* top =
          engine::Physics2D::HitTestScreen(h.LayoutToScreen({569, 320}));
      ASSERT_TRUE(top) << templ << " under " << panel_templ;
      // Any collider inside the panel will do: what matters is which window gets the tap, not
      // which of its buttons.
      EXPECT_TRUE(top->gameObject()->IsChildOf(panel))
          << templ << " under " << panel_templ << ": the tap reached " << top->gameObject()->Path();
      // The panel goes before the next kind opens, with a frame to take effect, so that a leftover
      // cannot catch the next tap.
      engine::Destroy(panel);
      h.Step(1);
    }
    engine::Destroy(root);
    h.Step(1);
  }
}

}  // namespace
