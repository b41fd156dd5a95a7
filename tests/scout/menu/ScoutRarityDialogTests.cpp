// The rarity dialog: every opening starts on the explanation page, the page buttons flip the
// pages, and a close button or the back key on either page closes the whole dialog.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "scout/menu/ScoutMenuComponents.h"
#include "scout/menu/rarity/RarityDialog.h"
#include "tests/ui/UITestSupport.h"
#include "ui/control/ButtonAction2.h"

namespace {

// Follows the dialog's two pages by their active flags. The fixture instantiates the prefab, runs
// Init and then hides the object, so a test starts from the closed state; Open() shows it and
// makes it a target of the back key. Buttons are pressed by their path below the prefab's root,
// and Page() turns the flags into one word to compare.
class ScoutRarityDialog : public uitest::UITest {
 protected:
  ScoutRarityDialog() {
    RegisterScoutMenuComponents();
    Mgr();
    obj = engine::Instantiate("Prefabs/GachaVer5/RarityDialog", nullptr);
    EXPECT_NE(obj, nullptr);
    dialog = obj->GetComponent<RarityDialog>();
    dialog->Init();
    obj->SetActive(false);
  }
  void Press(const std::string& path) const {
    obj->Find(path)->GetComponent<ButtonAction2>()->Action();
  }
  // Which page shows: "about", "up", or "" when the dialog is hidden.
  std::string Page() const {
    if (!obj->activeSelf()) return "";
    const bool about = obj->Find("about_rarity_confirm")->activeSelf();
    const bool up = obj->Find("rarity_up_confirm")->activeSelf();
    // Exactly one page may be active while the dialog shows. Any other state gives a text that no
    // test expects, so the check fails and prints it.
    if (about == up) return "both or neither";
    return about ? "about" : "up";
  }

  engine::SceneObject* obj = nullptr;
  RarityDialog* dialog = nullptr;
};

TEST_F(ScoutRarityDialog, PagesFlipAndEveryOpeningStartsOnTheExplanation) {
  EXPECT_EQ(Page(), "");
  dialog->Open();
  EXPECT_EQ(Page(), "about");
  EXPECT_TRUE(BackKey().CheckAddTarget(*dialog));
  Press("about_rarity_confirm/btn_about_rarityUp");
  EXPECT_EQ(Page(), "up");
  Press("rarity_up_confirm/btn_about_rarity");
  EXPECT_EQ(Page(), "about");
  // The dialog is closed from the second page on purpose: the next Open() must set the pages anew
  // instead of keeping the flags as they were left.
  Press("about_rarity_confirm/btn_about_rarityUp");
  Press("rarity_up_confirm/btn_close");
  EXPECT_EQ(Page(), "");
  EXPECT_FALSE(BackKey().CheckAddTarget(*dialog));
  dialog->Open();
  EXPECT_EQ(Page(), "about") << "left on the rarity-up page, opened on the explanation";
  Press("about_rarity_confirm/btn_close");
  EXPECT_EQ(Page(), "");
}

TEST_F(ScoutRarityDialog, TheBackKeyClosesTheWholeDialogOnEitherPage) {
  // Both rounds use the same dialog, so the second also shows that it opens and registers again
  // after a close by the back key.
  for (const bool on_rarity_up : {false, true}) {
    SCOPED_TRACE(on_rarity_up ? "rarity-up page" : "explanation page");
    dialog->Open();
    if (on_rarity_up) Press("about_rarity_confirm/btn_about_rarityUp");
    BackKey().OnPressBackButton();
    EXPECT_EQ(Page(), "");
    EXPECT_FALSE(BackKey().CheckAddTarget(*dialog));
  }
}

}  // namespace
