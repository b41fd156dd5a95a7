// The scout panel: the first picture at once and later ones cross-faded over ten frames, the
// sold-out look with its count, the campaign badge in place of the pass badge, the detail
// links and the kickoff closing time.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/text/TextUnit.h"
#include "engine/draw/components/UIImage.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "scout/menu/ScoutMenuComponents.h"
#include "scout/menu/data/GachaVer5DataManager.h"
#include "scout/menu/unit/GachaVer5Unit.h"
#include "scout/menu/unit/GachaVer5UnitDataManager.h"
#include "tests/scout/menu/ScoutUnitTestSupport.h"
#include "tests/ui/UITestSupport.h"

namespace {

using scouttest::BoxLeft;
using scouttest::BoxRow;
using scouttest::ScoutRow;

// The pictures are all the same white square; the tests tell them apart by sprite name alone.
std::shared_ptr<engine::Sprite> Picture(const char* name) {
  auto texture = engine::Texture::Create(4, 4, engine::Color::White(), name);
  return engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100.0f, name);
}

// Runs the real panel on its template: units come from the manager, get a named picture and go to
// Setup, and the tests then read the scene objects by path. The same panel takes several sets in a
// row, so a test can also see whether the look of the last set is cleared away.
class ScoutUnitPanel : public uitest::UITest {
 protected:
  ScoutUnitPanel() {
    // Registered before the template is built, so that its components are known by then.
    RegisterScoutMenuComponents();
    Mgr();
    obj = engine::Instantiate("Prefabs/GachaVer5/GachaUnit", nullptr);
    EXPECT_NE(obj, nullptr);
    panel = std::make_unique<GachaVer5Unit>(obj);
  }
  // The manager gives null for a set id it already holds, so each call within a test needs a new
  // id. That is why the tests move from 101 to 102 instead of setting up 101 twice.
  std::shared_ptr<GachaVer5UnitData> Unit(std::shared_ptr<GachaVer5Data> set, const char* pic) {
    auto unit = manager.CreateUnitData(std::move(set), list);
    EXPECT_NE(unit, nullptr);
    if (unit) unit->SetMainSprite(Picture(pic));
    return unit;
  }
  static std::shared_ptr<GachaVer5Data_Normal> Normal(int32_t set_id) {
    auto set = std::make_shared<GachaVer5Data_Normal>();
    set->SetScoutDataM(ScoutRow(set_id, 1, 1, 250));
    set->SetScoutDataM(ScoutRow(set_id, 10, 1, 2500));
    return set;
  }
  // The path has to exist under the panel and carry a picture; a wrong one is not caught here.
  engine::UIImage* Image(const char* path) const {
    return obj->Find(path)->GetComponent<engine::UIImage>();
  }
  std::string Text(const char* path) const {
    return obj->Find(path)->GetComponent<TextUnit>()->_text;
  }
  // Looks at the object's own flag only. A child can count as shown while its parent is hidden, so
  // the parent needs a check of its own.
  bool Shown(const char* path) const { return obj->Find(path)->activeSelf(); }

  scouttest::ScoutWorld world;
  GachaVer5DataManager list;
  GachaVer5UnitDataManager manager;
  engine::SceneObject* obj = nullptr;
  std::unique_ptr<GachaVer5Unit> panel;
};

TEST_F(ScoutUnitPanel, FirstPictureAtOnceLaterOnesCrossFade) {
  auto first = Unit(Normal(101), "first");
  panel->Setup(first, list);
  EXPECT_EQ(Image("main_image")->sprite()->name(), "first");
  EXPECT_FALSE(Shown("back_image"));
  // The @ in the row's text has become a line break.
  EXPECT_EQ(Text("_dytext_scoutDetail"), "Line one\nline two");

  panel->Setup(Unit(Normal(102), "second"), list);
  // Right after the second Setup the old picture has moved to the back image and the main image is
  // hidden. The new picture appears only on the next step, so the old one stays in view meanwhile.
  EXPECT_EQ(Image("back_image")->sprite()->name(), "first");
  EXPECT_TRUE(Shown("back_image"));
  EXPECT_FALSE(Shown("main_image"));
  h.Step(1);
  EXPECT_EQ(Image("main_image")->sprite()->name(), "second");
  EXPECT_TRUE(Shown("main_image"));
  std::vector<float> alphas;
  for (int k = 0; k < 10; ++k) {
    // Read before each step. The step above has already taken the first part off, so reading 0 is
    // 0.9 and reading 9 is 0, and the step after that last reading hides the back image.
    alphas.push_back(Image("back_image")->color().a);
    h.Step(1);
  }
  EXPECT_FLOAT_EQ(alphas[0], 0.9f);
  // The last value may carry rounding from the repeated fading, hence a tolerance instead of an
  // exact 0.
  EXPECT_NEAR(alphas[9], 0.0f, 1e-6);
  EXPECT_FALSE(Shown("back_image")) << "hidden after the tenth step";
}

TEST_F(ScoutUnitPanel, SoldOutBoxShowsItsMarkAndCount) {
  // With gold enough for any draw, only the empty box can be the cause of the hidden buttons.
  scouttest::ScoutWorld::SetGold(100000);
  auto gold = std::make_shared<GachaVer5Data_GoldBox>();
  gold->SetBoxDataM(BoxRow(12001, 4, 300));
  gold->SetResponseData(BoxLeft(0));
  panel->Setup(Unit(gold, "gold"), list);
  EXPECT_TRUE(Shown("scout_button/soldout"));
  for (const char* btn :
       {"btn_1scout", "btn_10scout", "btn_ticket_scout", "btn_discount_scout", "btn_scout_sora"}) {
    EXPECT_FALSE(Shown((std::string("scout_button/") + btn).c_str())) << btn;
  }
  EXPECT_TRUE(Shown("_dytext_Required_number"));
  // The count goes inside a colour tag, with the wording after it left plain.
  EXPECT_EQ(Text("_dytext_Required_number"), "<color=#ffff00ff>0</color> left");
  EXPECT_FALSE(Shown("_dytext_LimitTime"));

  // A normal set on the same panel has to undo everything the sold-out box did: the mark and count
  // go, and the buttons come back.
  panel->Setup(Unit(Normal(101), "normal"), list);
  EXPECT_FALSE(Shown("scout_button/soldout"));
  EXPECT_FALSE(Shown("_dytext_Required_number"));
  EXPECT_TRUE(Shown("scout_button/btn_1scout"));
  EXPECT_TRUE(Shown("scout_button/btn_10scout"));
}

TEST_F(ScoutUnitPanel, CampaignBadgeTakesThePassBadgesPlace) {
  const char* pass = "scout_button/btn_1scout/FreeScout/scoutPass";
  const char* campaign = "scout_button/btn_1scout/FreeScout/FreeCampaignPass";
  // The end lies 2 days and 3 hours after the world's clock of 2024-05-10 12:00, which the badge
  // shows as 2 days.
  scouttest::ScoutWorld::SetPass(true, "2024-05-12 15:00:00");
  panel->Setup(Unit(Normal(101), "a"), list);
  EXPECT_TRUE(Shown(pass));
  EXPECT_TRUE(Shown((std::string(pass) + "/scPass30").c_str()));
  EXPECT_EQ(Text((std::string(pass) + "/scPass30/restDaysBG/_dytext_limit").c_str()), "2days left");
  EXPECT_FALSE(Shown(campaign));

  // The pass stays usable from here on, so its badge can be hidden only because the campaign goes
  // first, or because the set takes no free draws.
  list._scoutCampaignDataM = std::make_shared<ScoutCampaignDataM>();
  panel->Setup(Unit(Normal(102), "b"), list);
  EXPECT_TRUE(Shown(campaign));
  EXPECT_FALSE(Shown(pass)) << "even with a usable pass";

  auto ticket = std::make_shared<GachaVer5Data_Normal>();
  // Both the campaign and the pass are still on for this set, and neither badge may show.
  ticket->SetScoutDataM(ScoutRow(7001, 1, 20002, 1));
  panel->Setup(Unit(ticket, "c"), list);
  EXPECT_FALSE(Shown(campaign)) << "a scout that takes no free draws";
  EXPECT_FALSE(Shown(pass));
}

TEST_F(ScoutUnitPanel, DetailLinksOpenTheirPagesOrHide) {
  std::vector<std::string> opened;
  panel->SetOpenDetail([&opened](const std::string& url) { opened.push_back(url); });
  panel->Setup(Unit(Normal(101), "a"), list);
  EXPECT_TRUE(Shown("scout_about/btn_scout_about"));
  // A normal set gives no second address, so that link is hidden instead of opening an empty page.
  EXPECT_FALSE(Shown("scout_about/btn_scout_contents")) << "no second page";
  obj->Find("scout_about/btn_scout_about")->GetComponent<ButtonAction2>()->Action();
  EXPECT_EQ(opened, (std::vector<std::string>{"web/html/scout_gacha_detail.php?set_id=101"}));
}

// Hours are not turned into days and minutes are not padded: from 12:00 to 14:07 the next day is
// 26:7, and from 9:04 to 14:07 is 5:3. At the end, and any time after it, the text stays at 0:0
// and never goes negative.
TEST_F(ScoutUnitPanel, KickoffClosingTime) {
  struct Case {
    const char* now;
    const char* text;
  } const cases[] = {
      {"2024-05-10 12:00:00", "Kickoff Scout closes in: 26:7"},
      {"2024-05-11 09:04:00", "Kickoff Scout closes in: 5:3"},
      {"2024-05-11 14:07:00", "Kickoff Scout closes in: 0:0"},
      {"2024-05-12 00:00:00", "Kickoff Scout closes in: 0:0"},
  };
  const DateTime end = TimeManager::String2DateTime("2024-05-11 14:07:00");
  for (const Case& c : cases) {
    EXPECT_EQ(GachaVer5Unit::TimeLimitText(TimeManager::String2DateTime(c.now), end), c.text)
        << c.now;
  }
  auto kickoff = std::make_shared<GachaVer5Data_Kickoff>();
  kickoff->SetScoutDataM(ScoutRow(11001, 10, 1, 3000));
  auto state = std::make_shared<Gacha::NormalScoutResponseData>();
  state->_is_use_time_limit = true;
  state->_end_time = end;
  kickoff->SetResponseData(state);
  panel->Setup(Unit(kickoff, "k"), list);
  EXPECT_TRUE(Shown("_dytext_LimitTime"));
  EXPECT_EQ(Text("_dytext_LimitTime"), "Kickoff Scout closes in: 26:7");
  // Only the clock moves here, with no new Setup, so the changed text shows that UpdateTimeLimit
  // works out the time again from the end it was given.
  TimeManager::SetBaseTime("2024-05-11 09:04:00");
  panel->UpdateTimeLimit();
  EXPECT_EQ(Text("_dytext_LimitTime"), "Kickoff Scout closes in: 5:3");
}

}  // namespace
