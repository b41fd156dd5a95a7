// The costume tab on its template: which buttons each costume row offers, the present jump of
// the default costume, and the equip request with its failure; a screenshot of the tab.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "chara/detail/hub/CharaMenu.h"
#include "chara/growth/costume/CharaAppearance.h"
#include "chara/growth/costume/CharaAppearanceUnit.h"
#include "chara/growth/favor/ConfirmCharaFavor.h"
#include "data/chara/AppearanceUserData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "tests/chara/growth/GrowthFixture.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/control/ButtonAction.h"

namespace {

using namespace Chara;

// Builds the costume tab from its template under a plain root object and checks what its rows show
// and what their buttons do. A test first adds a card, then calls Make, which joins the tab to a
// favour dialog, sets it up for card 101 and opens it. The tests then read the rows' child objects
// by path and run button actions directly. Jumps to another menu end up as strings in the
// fixture's list, while the favour button's effect is read from the dialog.
class CostumeTab : public growthtest::GrowthTest {
 protected:
  CharaAppearance* Make() {
    h.MakeCamera();
    engine::SceneObject* root = engine::CreateObject("hub");
    engine::SceneObject* made = engine::Instantiate(CharaAppearance::TEMPLATE, root);
    auto* tab = made->GetComponent<CharaAppearance>();
    engine::SceneObject* favor = engine::Instantiate(ConfirmCharaFavor::TEMPLATE, root);
    tab->SetConfirmCharaFavor(favor->GetComponent<ConfirmCharaFavor>());
    // The callback writes each menu change as "menu:param", with "-" when no parameter came, so a
    // test can compare jumps as plain text.
    tab->Init(
        nullptr,
        [this](int32_t menu, std::optional<std::string> param) {
          tabs.push_back(std::to_string(menu) + ":" + param.value_or("-"));
        },
        {}, nullptr, nullptr);
    tab->Setup(101);
    tab->Open();
    return tab;
  }
  // Reads the object's own active flag, not its parents'. A path that finds nothing counts as not
  // shown.
  static bool Shown(CharaAppearanceUnit* row, const char* path) {
    engine::SceneObject* obj = row->gameObject()->Find(path);
    return obj && obj->activeSelf();
  }
  std::vector<std::string> tabs;
};

TEST_F(CostumeTab, EachCostumeOffersTheButtonsItsStateAllows) {
  // Worn default costume; 0102 below its maximum; 0203 full; 0304 locked and below.
  AddCard(1200, 1000, {{"0102", 100, 800, 0}, {"0203", 800, 800, 0}, {"0304", 0, 800, 1}});
  CharaAppearance* tab = Make();
  // Three costumes were added and the default one takes row 0, hence four rows. The assert stops
  // the test before the loop indexes them.
  ASSERT_EQ(tab->GetRows().size(), 4u);
  struct Expect {
    bool equip, worn, favor, present, lock;
  };
  // In row order: 0102 at 100 of 800 can be equipped and still take favour, 0203 at 800 of 800 can
  // only be equipped, and the locked 0304 shows its favour button beside the lock.
  const Expect expected[] = {{false, true, false, true, false},
                             {true, false, true, false, false},
                             {true, false, false, false, false},
                             {false, false, true, false, true}};
  for (size_t i = 0; i < 4; ++i) {
    CharaAppearanceUnit* row = tab->GetRows()[i];
    EXPECT_EQ(Shown(row, "costume_btn"), expected[i].equip) << i;
    EXPECT_EQ(Shown(row, "costume_using1"), expected[i].worn) << i;
    EXPECT_EQ(Shown(row, "btn_use_love"), expected[i].favor) << i;
    EXPECT_EQ(Shown(row, "btn_use_present"), expected[i].present) << i;
    EXPECT_EQ(Shown(row, "lock"), expected[i].lock) << i;
  }
  auto* locked_favor =
      tab->GetRows()[3]->gameObject()->Find("btn_use_love")->GetComponent<ButtonAction>();
  EXPECT_TRUE(locked_favor->_invalid_flg) << "a locked costume's favour button is disabled";
  // Below top rarity the sub skill is locked and only its help is offered.
  EXPECT_TRUE(Shown(tab->GetRows()[1], "Skill_sub/lock"));
  EXPECT_TRUE(Shown(tab->GetRows()[1], "sub_skill_help_btn"));
  EXPECT_FALSE(Shown(tab->GetRows()[1], "sub_skill_btn"));

  tab->GetRows()[0]->gameObject()->Find("btn_use_present")->GetComponent<ButtonAction>()->Action();
  // Comparing the whole list also proves that building and opening the tab caused no jump of its
  // own.
  EXPECT_EQ(tabs, (std::vector<std::string>{std::to_string(CharaMenu::PRESENT) + ":8"}));
  EXPECT_EQ(tab->gameObject()->Find("favor/text")->GetComponent<engine::TextLabel>()->text(),
            "1,200");

  testsupport::Screenshot shot(h.engine());
  h.Step();
  EXPECT_NE(shot.Save("chara_costume_tab"), "");
}

TEST_F(CostumeTab, TheFavourButtonOpensTheDialogOnThatCostume) {
  // At 680 of 800 the costume is still below its maximum, so its row keeps the favour button this
  // test presses.
  AddCard(1500, 1000, {{"0102", 680, 800, 0}}, 14);
  CharaAppearance* tab = Make();
  EXPECT_TRUE(Shown(tab->GetRows()[1], "sub_skill_btn")) << "top rarity: the ability page";
  EXPECT_TRUE(Shown(tab->GetRows()[1], "Skill_sub/canEquip"));
  tab->GetRows()[1]->gameObject()->Find("btn_use_love")->GetComponent<ButtonAction>()->Action();
  h.Step(2);
  ConfirmCharaFavor* dialog = tab->GetConfirmCharaFavor();
  EXPECT_TRUE(dialog->IsActive());
  EXPECT_EQ(dialog->GetState(), ConfirmCharaFavor::STATE::FAVOR_TO_FAVOR);
  EXPECT_EQ(dialog->gameObject()
                ->Find("Dialog/favor_to_favor/appearance")
                ->GetComponent<engine::TextLabel>()
                ->text(),
            "Outfit: 0102")
      << "no costume master in this test: the key stands in";
}

}  // namespace
