// The player detail panel of a lineup: position names, favour block, stamina at half time.
#include <gtest/gtest.h>

#include "engine/draw/components/SpriteRenderer.h"
#include "team/TeamCardHooks.h"
#include "team/card/TeamCharaDetail.h"
#include "tests/team/CardWidgetFixture.h"

namespace {

using Team::TeamCharaDetail;
using teamtest::Child;
using teamtest::Label;

// Stands in for the match at half time: it answers each card id with the same stamina and counts
// the detail windows it is asked to open.
struct HalfTimeHooks : Team::TeamCardHooks {
  int detail_windows = 0;
  bool IsHalfTimeScene() override { return true; }
  std::optional<Stamina> GetHalfTimeStamina(const std::string&) override { return Stamina{12, 40}; }
  void StartHalfTimeDetailWindow(StdChara::CharaDataEx&) override { ++detail_windows; }
};

class TeamCharaDetailTest : public teamtest::CardWidgetTest {
 protected:
  // The panel looks up the position images and icon parts by name, so the names and nesting here
  // must match its paths, such as "_case_not_empty/position". The icon starts hidden so a test can
  // see the panel switch it on.
  void SetUp() override {
    CardWidgetTest::SetUp();
    engine::SceneObject* root = engine::CreateObject("selected_player");
    panel = root->AddComponent<TeamCharaDetail>();
    engine::SceneObject* position = Child("position", Child("_case_not_empty", root));
    for (const char* name : {"fw", "mf", "df", "gk", "icon_team"}) Child(name, position);
    panel->_favorObj = Child("favor", root);
    panel->_text_stamina = Label("stamina", root);
    engine::SceneObject* button = Child("btn_detail", root);
    panel->_btnDetail = button->AddComponent<ButtonAction>();
    engine::SceneObject* icon = Child("icon_chara", root);
    Child("icon", icon)->AddComponent<engine::SpriteRenderer>();
    Child("rarity", icon)->AddComponent<engine::SpriteRenderer>();
    Child("back", icon);
    icon->SetActive(false);
    panel->_icon = icon->AddComponent<ObjectIcon>();
  }
  void TearDown() override {
    // The hooks are installed globally and would otherwise carry half time over into the next
    // test.
    Team::TeamCardHooks::Install(nullptr);
    CardWidgetTest::TearDown();
  }
  // Joins the names of all visible images with commas, so one left on by mistake shows up as
  // "fw,mf" and fails the comparison.
  std::string ShownPosition() const {
    std::string shown;
    engine::SceneObject* position = panel->gameObject()->Find("_case_not_empty/position");
    for (engine::SceneObject* image : position->children())
      if (image->activeSelf()) shown += (shown.empty() ? "" : ",") + image->name();
    return shown;
  }
  TeamCharaDetail* panel = nullptr;
};

TEST_F(TeamCharaDetailTest, PositionNameImageByFormationSlot) {
  auto card = teamtest::OwnCard();
  // The position images change only once the panel has a team edit context; the half-time test
  // leaves this out and sees all five untouched.
  panel->SetTeamEditContext({});
  const std::pair<int32_t, const char*> cases[] = {
      {0, "fw"}, {2, "fw"}, {4, "mf"}, {8, "df"}, {9, "gk"}, {-1, "icon_team"}, {10, "icon_team"}};
  // One panel runs through all the slots, so each call must also hide the image of the slot
  // before. Slots outside 0 to 9 show the team icon.
  for (const auto& [slot, image] : cases) {
    panel->SetCharaDetail(card, slot, 0, false);
    EXPECT_EQ(ShownPosition(), image) << slot;
  }
}

TEST_F(TeamCharaDetailTest, IconShowsTheCardWithItsRarityAndNoBackPlate) {
  auto card = teamtest::OwnCard();
  card->_rarity = 3;
  panel->SetCharaDetail(card, 4, 0, false);
  ObjectIcon* icon = panel->_icon.get();
  EXPECT_TRUE(icon->gameObject()->activeSelf());
  EXPECT_EQ(icon->chara(), card);
  EXPECT_EQ(icon->size(), ObjectIcon::SIZE::SIZE_76);
  EXPECT_TRUE(icon->gameObject()->Find("rarity")->activeSelf());
  EXPECT_FALSE(icon->gameObject()->Find("back")->activeSelf());
}

TEST_F(TeamCharaDetailTest, RentalHidesTheFavourBlockAndNoCardChangesNothing) {
  auto card = teamtest::OwnCard();
  panel->SetCharaDetail(card, 3, 0, false);
  EXPECT_TRUE(panel->_favorObj->activeSelf());
  // The same card object is reused with only its owner changed, so the owner alone decides whether
  // the block is hidden.
  card->_user_id += 1;  // another user's card
  panel->SetCharaDetail(card, 3, 0, false);
  EXPECT_FALSE(panel->_favorObj->activeSelf());
  // Switched on by hand first: the null call must leave it on, which shows that it returns before
  // touching the panel.
  panel->_favorObj->SetActive(true);
  panel->SetCharaDetail(nullptr, 3, 0, false);
  EXPECT_TRUE(panel->_favorObj->activeSelf());
}

TEST_F(TeamCharaDetailTest, HalfTimeShowsTheMatchStaminaAndOpensTheHalfTimeWindow) {
  auto hooks = std::make_shared<HalfTimeHooks>();
  Team::TeamCardHooks::Install(hooks);
  auto card = teamtest::OwnCard();
  // The stamina label then takes the 12 from the hooks and not the card's own value, and the
  // detail button goes to the hooks' window.
  panel->SetCharaDetail(card, 5, 0, true);
  EXPECT_EQ(panel->_text_stamina->_text, "12");
  EXPECT_EQ(ShownPosition(), "fw,mf,df,gk,icon_team");  // not the team edit: left as it was
  panel->_btnDetail->Action();
  EXPECT_EQ(hooks->detail_windows, 1);
}

}  // namespace
