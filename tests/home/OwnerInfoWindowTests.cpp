// The owner info window the owner header's level area opens: its texts (a fan point not known
// shows "?", a level without a next one "-", counts grouped), the rental heroine, the buttons'
// scenes, and the close button and back key both closing and destroying it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/charamaster/CharaDataM.h"
#include "data/item/UserItemHolder.h"
#include "data/user/UserData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "home/menu/MenuOwnerInfo.h"
#include "home/widgets/OwnerInfoDisp.h"
#include "tests/home/HomeFixture.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/control/ButtonAction.h"
#include "ui/control/ButtonAction2.h"
#include "ui/scene/FadeManager.h"

namespace {

// The root name of an opened window, used both to find it and to count how many are open.
constexpr const char* kWindow = "owner_info_window(Clone)";

// Each test opens the window as a player does, through the header of a freshly instantiated menu,
// and reads its rows by path.
class OwnerInfoWindowTest : public hometest::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    // The texts expected later come from here. Level 7 has no following level in the table, which
    // gives the "-" for the next experience.
    UserData::UpdSetUserData(Dict{{"lv", 7}, {"owner_name", "Mika"}, {"team_name", "Blue Stars"}});
    // A number above 999, so that the grouping shows: 1234 must appear as "1,234". It is stored
    // under the window's own item constant.
    UserItemHolder::GetInstance()->SetItemNum(OwnerRoom::OwnerInfoDisp::kRentalPointItem, 1234,
                                              std::nullopt);
    engine::SceneObject* menu = engine::Instantiate("Prefabs/MenuVer5/MenuVer5");
    ASSERT_NE(menu, nullptr);
    header = menu->Find("Header")->GetComponent<MenuOwnerInfo>();
    ASSERT_NE(header, nullptr);
    header->Init();
  }
  // The ranking button leaves a next scene in the fade manager and the set-up leaves an item
  // count; both are dropped here so that neither carries over.
  void TearDown() override {
    FadeManager::InstanceRelease();
    UserItemHolder::FreeInstance();
    HomeTest::TearDown();
  }
  // Gives the account two cards, of which only the second is rented out. The window therefore has
  // to choose by the rental flag and not simply take the first card; the name it shows comes from
  // the card's master record.
  void Rent(const std::string& name) {
    auto master = std::make_shared<CharaDataM>();
    master->_name = name;
    auto kept = std::make_shared<StdChara::CharaDataEx>();
    kept->_man_id = 10;
    auto rented = std::make_shared<StdChara::CharaDataEx>();
    rented->_man_id = 11;
    rented->_chara_id = 3001;
    rented->_rental = 1;
    rented->_charaDataM = master;
    // The keys repeat the cards' own `_man_id` values.
    GameLib::GameMgr::GetInstance()->SetCharaDataArray({{10, kept}, {11, rented}});
  }
  // Taps the header's level area and waits for the window.
  engine::SceneObject* Open() {
    header->gameObject()->Find("Lv")->GetComponent<ButtonAction2>()->Action();
    engine::SceneObject* window = nullptr;
    // The window may appear some frames after the tap, so it is polled for. If it never comes, the
    // failure is recorded and null is returned, which is why callers assert on the result.
    EXPECT_TRUE(h.StepUntil([&] {
      window = engine::FindObject(kWindow);
      return window != nullptr;
    }));
    return window;
  }
  static std::string Text(engine::SceneObject* window, const std::string& row) {
    engine::SceneObject* obj = window->Find("owner_info/" + row);
    auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
    return label ? label->text() : std::string("<none>");
  }
  static BackButtonCtrl& BackKey() { return *GameLib::GameMgr::GetInstance()->GetBackButtonCtrl(); }

  MenuOwnerInfo* header = nullptr;
};

TEST_F(OwnerInfoWindowTest, TheWindowShowsTheOwnerAndTheRentalHeroine) {
  Rent("Aoi");
  engine::SceneObject* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Text(window, "owner_name/Text"), "Mika");
  EXPECT_EQ(Text(window, "owner_lv/Text"), "7");
  EXPECT_EQ(Text(window, "team_name/Text"), "Blue Stars");
  EXPECT_EQ(Text(window, "user_id/Text"), std::to_string(UserData::GetUserId()));
  EXPECT_EQ(Text(window, "fan_point/Text"), "?") << "no fan point known yet";
  EXPECT_EQ(Text(window, "next_exp/Text"), "-") << "the level has no next level in the table";
  EXPECT_EQ(Text(window, "rental_point/Text"), "1,234");
  EXPECT_EQ(Text(window, "rental/name"), "Aoi");
  EXPECT_TRUE(window->Find("owner_info/rental/icon")->activeSelf());

  header->gameObject()->Find("Lv")->GetComponent<ButtonAction2>()->Action();
  h.Step(2);
  int windows = 0;
  // Counts the root objects by name, since looking the window up by name returns a single object
  // and would hide a duplicate.
  for (engine::SceneObject* obj : engine::RootObjects()) windows += obj->name() == kWindow;
  EXPECT_EQ(windows, 1) << "a second tap while it is open opens no second window";

  // Only the request for the next scene is checked; no frames are stepped to carry out the change.
  window->Find("owner_info/button_ranking")->GetComponent<ButtonAction>()->Action();
  EXPECT_EQ(FadeManager::GetInstance()->getSceneNext(), OwnerRoom::OwnerInfoDisp::kRankingScene);
}

TEST_F(OwnerInfoWindowTest, TheCloseButtonAndTheBackKeyBothCloseAndDestroyIt) {
  // Both ways of closing go through the same checks, and the second pass also shows that the
  // window can be opened again after being destroyed.
  for (const bool by_back_key : {false, true}) {
    SCOPED_TRACE(by_back_key ? "back key" : "close button");
    // Measured before opening, so the test depends only on the window adding one target and taking
    // it away, not on how many others there are.
    const int targets = BackKey().TargetCount();
    // This reference turns false once the object is destroyed, which the last check relies on; a
    // raw pointer could not tell.
    const engine::ObjRef<engine::SceneObject> window = Open();
    ASSERT_TRUE(window);
    EXPECT_EQ(BackKey().TargetCount(), targets + 1);
    EXPECT_FALSE(window->Find("owner_info/rental/icon")->activeSelf()) << "no card rented out";
    if (by_back_key)
      BackKey().OnPressBackButton();
    else
      window->Find("owner_info/button_close")->GetComponent<ButtonAction>()->Action();
    // The back key target must be gone at once, before any frame passes, while the object itself
    // may take a few frames to be destroyed.
    EXPECT_EQ(BackKey().TargetCount(), targets);
    EXPECT_TRUE(h.StepUntil([&] { return !window; }, 10));
  }
}

}  // namespace
