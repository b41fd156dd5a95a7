// The login bonus scene against the sample world: the normal calendar, then the special one,
// each first with today's reward and then with today's stamp pressed; the cover and the
// back key during the stamp, a day's detail and its highlights, the special calendar's
// pages; the navigator's talk button; then the home. Answers without a drawable calendar lead
// home at once.

#include <gtest/gtest.h>

#include <string>

#include "assets/bundle/AssetBundle.h"
#include "data/chara/CharaMasterData.h"
#include "data/charamaster/CharaMasters.h"
#include "data/item/ItemData.h"
#include "data/user/UserData.h"
#include "display/sprite/DelaySprite.h"
#include "engine/draw/components/ParticleSystem.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "foundation/common/Common.h"
#include "foundation/record/Json.h"
#include "navi/portrait/CharaBase.h"
#include "rewards/RewardsComponents.h"
#include "rewards/loginbonus/LoginBonusVer5Manager.h"
#include "tests/missions/MissionsFixture.h"
#include "tests/support/InstallMaster.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/back/BackButtonCtrl.h"

namespace {

constexpr const char* kUrl = "web/login/exe_login_bonus_ver5.php";

class LoginBonusScene : public missionstest::MissionsTest {
 protected:
  void SetUp() override {
    MissionsTest::SetUp();
    RegisterRewardsComponents();
    RegisterWithoutStartChecks<LoginBonusVer5Manager>("LoginBonusVer5Manager");
    LoadSampleItemsAndCharas();
    const auto looks =
        Json::Parse(missionstest::SampleFile("masters/chara_appearance_data_m.json"));
    ASSERT_TRUE(looks && CharaMasters::SetAppearanceData(looks->AsDict()).ok());
    WriteMaster("login_bonus_data_m");
    WriteMaster("login_bonus_reward_data_m");
    WriteMaster("navi_serif_data_m");
    Serve(kUrl);
    HoldPictures({1, 4, 13, 101, 201, 301}, {{3001, 1, 2}});
  }
  void TearDown() override {
    // The other windows' tests expect no costume rows.
    EXPECT_TRUE(CharaMasters::SetAppearanceData(Dict{}).ok());
    MissionsTest::TearDown();
  }
  static LoginBonusVer5Manager* Scene() { return Manager<LoginBonusVer5Manager>(); }
  LoginBonusVer5Manager* Enter() {
    Leave(LoginBonusVer5Manager::SCENE_NAME);
    return AwaitPrepared<LoginBonusVer5Manager>("the login bonus");
  }
  bool StampDone(const LoginBonusVer5FlowBase& flow) {
    return StepUntil([&flow] { return !flow.IsCoverShown(); });
  }
  static BackButtonCtrl& BackKey() { return *GameLib::GameMgr::GetInstance()->GetBackButtonCtrl(); }
  // The scene switch names the home by its current version.
  static bool AtHome() { return engine::ActiveSceneName() == "ownerroom_v5"; }
  engine::SceneObject* Canvas() { return Scene()->gameObject()->Find("Canvas"); }
};

TEST_F(LoginBonusScene, NormalThenSpecialThenHome) {
  LoginBonusVer5Manager* scene = Enter();
  ASSERT_TRUE(scene);
  LoginBonusVer5Controll& control = scene->Controll();
  ASSERT_EQ(server.Calls("/" + std::string(kUrl)).size(), 1u);
  EXPECT_EQ(UserData::GetNextLoginBonusDate().Format("yyyy-MM-dd HH:mm:ss"), "2030-01-01 05:00:00");

  // Day 9 of the normal calendar: its reward window first, the navigator hidden.
  LoginBonusVer5FlowBase& normal = control.FlowNormal();
  ASSERT_EQ(control.FlowNow(), &normal);
  EXPECT_TRUE(Shown(Canvas(), "basic/today"));
  EXPECT_FALSE(Shown(Canvas(), "special"));
  EXPECT_FALSE(Shown(Canvas(), "basic/calender"));
  EXPECT_FALSE(Shown(Canvas(), "_naviChara"));
  EXPECT_EQ(Text(Canvas(), "basic/today/_dytext_itemName"), "Cheer Cake×3");
  testsupport::Screenshot shot(h.engine());
  h.Step(2);
  EXPECT_FALSE(shot.Save("login_bonus_receive").empty());

  // Next: the calendar under its cover, the back key off until the stamp has landed.
  ASSERT_TRUE(Press(Canvas(), "basic/button_next"));
  h.Step(1);
  EXPECT_TRUE(normal.IsCoverShown());
  EXPECT_FALSE(BackKey().IsEnableBackButton());
  EXPECT_TRUE(Shown(Canvas(), "basic/calender"));
  EXPECT_FALSE(normal.Receive().IsOpen());
  h.PressBack();
  EXPECT_EQ(control.FlowNow(), &normal) << "the back key waits for the stamp";
  ASSERT_TRUE(StampDone(normal));
  EXPECT_TRUE(BackKey().IsEnableBackButton());
  EXPECT_TRUE(Shown(Canvas(), "_naviChara"));
  // Her talk button: the sample's tap line for the login bonus makes her blush.
  const auto* portrait = Canvas()->Find("_naviChara")->GetComponentInChildren<CharaBase>();
  ASSERT_NE(portrait, nullptr);
  EXPECT_FALSE(portrait->GetDere());
  ASSERT_TRUE(h.TapOn("LoginBonusVer5Manager/Canvas/_naviChara/name_base/btn_talk"));
  h.Step(2);
  EXPECT_TRUE(portrait->GetDere()) << "the talk button found no tap line";

  // Cells 1 to 8 hold days 9 to 16; only today's is stamped; day 14 is highlighted.
  const auto& cells = normal.Calender()->Cells();
  ASSERT_EQ(cells.size(), 8u);
  const std::string set = "basic/calender/dialog/set_item/";
  EXPECT_EQ(Text(Canvas(), set + "cell0/days_back/_day"), "<size=24>9</size> days");
  EXPECT_EQ(Text(Canvas(), set + "cell7/days_back/_day"), "<size=24>16</size> days");
  EXPECT_EQ(Text(Canvas(), set + "cell0/item/_Text"), "×3");
  EXPECT_EQ(Text(Canvas(), set + "cell2/item/_Text"), "×5,000");
  EXPECT_TRUE(cells[0]->IsStampShown());
  for (size_t i = 1; i < cells.size(); ++i) EXPECT_FALSE(cells[i]->IsStampShown()) << i;
  EXPECT_TRUE(Shown(Canvas(), set + "cell5/Particle_twincle"));
  EXPECT_FALSE(Shown(Canvas(), set + "cell4/Particle_twincle"));
  // The highlight twinkles over the day; a still frame round it read as today's cursor.
  engine::SceneObject* highlight = Canvas()->Find(set + "cell5/Particle_twincle");
  EXPECT_EQ(highlight->GetComponent<engine::SpriteRenderer>(), nullptr);
  const auto* twinkle = highlight->GetComponent<engine::ParticleSystem>();
  ASSERT_NE(twinkle, nullptr);
  EXPECT_TRUE(twinkle->isPlaying());
  EXPECT_FALSE(twinkle->particles().empty());
  h.Step(2);
  EXPECT_FALSE(shot.Save("login_bonus_normal").empty());

  // A day's detail: highlights off while it shows; the back key closes it and they return.
  ASSERT_TRUE(Press(Canvas(), set + "cell1/item"));
  h.Step(1);
  EXPECT_TRUE(control.DetailItem().IsOpen());
  EXPECT_EQ(Text(Canvas(), "detail/dialog/window/_Text_name"), "Rank Notes");
  EXPECT_FALSE(Shown(Canvas(), set + "cell5/Particle_twincle"));
  h.PressBack();
  h.Step(1);
  EXPECT_FALSE(control.DetailItem().IsOpen());
  EXPECT_TRUE(Shown(Canvas(), set + "cell5/Particle_twincle"));
  EXPECT_EQ(control.FlowNow(), &normal) << "the detail took the back key, not the flow";

  // The back key now acts as the next button: the special calendar's reward, day 11.
  h.PressBack();
  h.Step(1);
  LoginBonusVer5FlowBase& special = control.FlowSpecial();
  ASSERT_EQ(control.FlowNow(), &special);
  EXPECT_FALSE(Shown(Canvas(), "basic"));
  EXPECT_EQ(Text(Canvas(), "special/today/_dytext_itemName"), "Nova Hearts×10");

  ASSERT_TRUE(Press(Canvas(), "special/button_next"));
  h.Step(1);
  auto* pages = dynamic_cast<LoginBonusVer5CalenderSpecial*>(special.Calender());
  ASSERT_TRUE(pages);
  EXPECT_EQ(pages->PageNow(), 1);
  EXPECT_EQ(pages->PageCount(), 2);
  const std::string dialog = "special/calender/dialog/";
  EXPECT_TRUE(Shown(Canvas(), dialog + "arrow_L"));
  EXPECT_FALSE(Shown(Canvas(), dialog + "arrow_R"));
  EXPECT_EQ(Text(Canvas(), dialog + "during_window/Text"), "2024/03/01 00:00 ~ 2030/04/30 23:59");
  pages->SlideRight();
  EXPECT_EQ(pages->PageNow(), 1) << "no turning before today's stamp";
  ASSERT_TRUE(StampDone(special));
  EXPECT_TRUE(pages->Cells()[0]->IsStampShown());
  h.Step(2);
  EXPECT_FALSE(shot.Save("login_bonus_special").empty());

  // Back to the first page: it slides in and the arrows swap.
  ASSERT_TRUE(Press(Canvas(), dialog + "arrow_L"));
  EXPECT_TRUE(StepUntil([pages] { return !pages->IsSliding(); }));
  h.Step(1);
  EXPECT_EQ(pages->PageNow(), 0);
  EXPECT_FALSE(Shown(Canvas(), dialog + "arrow_L"));
  EXPECT_TRUE(Shown(Canvas(), dialog + "arrow_R"));
  EXPECT_TRUE(Shown(Canvas(), dialog + "mask/set_item2"));
  EXPECT_FALSE(Shown(Canvas(), dialog + "mask/set_item"));
  EXPECT_EQ(Text(Canvas(), dialog + "mask/set_item2/cell0/days_back/_day"), "1 day");
  EXPECT_TRUE(pages->Cells()[9]->IsStampShown()) << "days reached are stamped";
  EXPECT_FALSE(special.IsCoverShown());

  // After the last calendar: home.
  ASSERT_TRUE(Press(Canvas(), "special/button_next"));
  EXPECT_TRUE(StepUntil(AtHome));
}

// The feature's sheets, each cell a corner of the shipped digit sheet under the names the
// screens ask for.
void WriteLoginSheets() {
  const auto png = engine::Files::ReadText(engine::Resources::PathOf("Texture/Parts/icondata.png"));
  ASSERT_TRUE(png);
  const std::pair<const char*, std::vector<const char*>> sheets[] = {
      {"c32_login_bonus_v5_4_0",
       {"stamp", "face120_back", "face120_border_touchable", "text_login_bonus"}},
      {"login_bonus_v5_4_0_2", {"login_bonus_v5_4_0_2"}},
      {"c32_ui_v5", {"item_back"}}};
  ASSERT_TRUE(engine::Files::MakeDirs(DelaySprite::GetDirectory()));
  for (const auto& [base, names] : sheets) {
    std::string frames;
    for (const char* name : names)
      frames += std::string(frames.empty() ? "" : ",") + R"({"name":")" + name +
                R"(","x":0,"y":0,"w":8,"h":8})";
    const std::string json = R"({"pixelsPerUnit":100,"frames":[)" + frames + "]}";
    ASSERT_TRUE(engine::Files::WriteFile(
        DelaySprite::GetDirectory() + "dsp_" + base + ".dat",
        GameLib::AssetBundle::Pack(
            {{std::string(base) + ".png", *png}, {std::string(base) + ".json", json}})));
  }
}

std::string SpriteOf(const engine::SceneObject* obj) {
  const auto* renderer = obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
  return renderer && renderer->sprite() ? renderer->sprite()->name() : "";
}

TEST_F(LoginBonusScene, TheSheetsDrawTitlesCellsAndTheStamp) {
  WriteLoginSheets();
  LoginBonusVer5Manager* scene = Enter();
  ASSERT_TRUE(scene);
  LoginBonusVer5Controll& control = scene->Controll();
  // img_id 1: the built-in title picture, and no written title over it.
  EXPECT_EQ(SpriteOf(Canvas()->Find("basic/today/title")), "text_login_bonus");
  EXPECT_FALSE(Shown(Canvas(), "basic/today/title/default"));

  LoginBonusVer5FlowBase& normal = control.FlowNormal();
  ASSERT_TRUE(Press(Canvas(), "basic/button_next"));
  const auto& cells = normal.Calender()->Cells();
  ASSERT_FALSE(cells.empty());
  LoginBonusVer5CalenderBase::Cell& today = *cells[0];
  engine::SceneObject* calendar = Canvas()->Find("basic/calender");
  // Pressed above the other cells: under the calendar's root while it plays, in its place.
  ASSERT_TRUE(StepUntil([&] { return today.stamp()->activeSelf(); }));
  EXPECT_EQ(today.stamp()->parent(), calendar);
  ASSERT_TRUE(StampDone(normal));
  engine::SceneObject* holder = today.obj()->Find("item");
  EXPECT_EQ(today.stamp()->parent(), holder) << "back under the holder once landed";
  const engine::Vec3 at = today.stamp()->position();
  const engine::Vec3 cell = today.obj()->position();
  EXPECT_NEAR(at.x, cell.x, 1e-4f);
  EXPECT_NEAR(at.y, cell.y, 1e-4f);

  struct Case {
    const char* path;
    const char* sprite;
  };
  const Case cases[] = {{"stamp/icon", "stamp"},
                        {"stamp", "item_back"},
                        {"days_back", "item_back"},
                        {"item/item_back", "item_back"},
                        {"chara/icon_chara_back", "face120_back"},
                        {"chara/_iconchara/icon_chara_front", "face120_border_touchable"},
                        {"chara/_iconchara/icon_flash", "face120_back"}};
  for (const Case& c : cases) {
    const engine::SceneObject* obj = std::string_view(c.path) == "stamp" ? today.stamp()
                                     : std::string_view(c.path) == "stamp/icon"
                                         ? today.stamp()->Find("icon")
                                         : today.obj()->Find(c.path);
    EXPECT_EQ(SpriteOf(obj), c.sprite) << c.path;
  }

  // The special calendar's heroine day (day 14) on the second set of cells too.
  h.PressBack();
  h.Step(1);
  EXPECT_EQ(SpriteOf(Canvas()->Find("special/calender/dialog/title")), "text_login_bonus");
  EXPECT_FALSE(Shown(Canvas(), "special/calender/dialog/title/default"));
  EXPECT_EQ(SpriteOf(Canvas()->Find("special/calender/dialog/mask/set_item2/cell0/days_back")),
            "item_back");
}

TEST_F(LoginBonusScene, NothingToDrawLeadsHome) {
  struct Case {
    const char* name;
    const char* block;
  };
  const Case cases[] = {
      {"no calendar", R"(5\t\t2031-02-03 04:00:00)"},
      {"a calendar the master lacks", R"(5\t99\r1\n\t2031-02-03 04:00:00)"},
  };
  for (const Case& c : cases) {
    server.Answer("/" + std::string(kUrl),
                  std::string(R"({"res_code":0,"login_bonus_data":")") + c.block + "\"}");
    Leave(LoginBonusVer5Manager::SCENE_NAME);
    EXPECT_TRUE(StepUntil(AtHome)) << c.name;
    EXPECT_EQ(UserData::GetNextLoginBonusDate().Format("yyyy-MM-dd HH:mm:ss"),
              "2031-02-03 04:00:00")
        << c.name;
    h.Step(3);
  }
}

TEST_F(LoginBonusScene, OneDayCalendarsShowOnlyTheirRewardInTurn) {
  // Two special calendars of one day each: the special flow serves both, one after the other.
  const auto save = [](const char* table, const std::string& json) {
    testsupport::WriteInstallMaster(std::string("db/") + table + ".dat", json);
  };
  save("login_bonus_data_m", R"({"1": {"login_bonus_id": 8, "img_id": 1},
                                 "2": {"login_bonus_id": 9, "img_id": 1}})");
  save("login_bonus_reward_data_m",
       R"({"1": {"login_bonus_id": 8, "login_num_count": 1, "object_type": 2, "object_id": 101,
                 "object_num": 2},
           "2": {"login_bonus_id": 9, "login_num_count": 1, "object_type": 3, "object_id": 0,
                 "object_num": 12345}})");
  server.Answer("/" + std::string(kUrl),
                R"({"res_code":0,"login_bonus_data":"5\t8\r1\n9\r1\t2031-02-03 04:00:00"})");
  LoginBonusVer5Manager* scene = Enter();
  ASSERT_TRUE(scene);
  LoginBonusVer5Controll& control = scene->Controll();
  ASSERT_EQ(control.FlowNow(), &control.FlowSpecial());
  EXPECT_EQ(Text(Canvas(), "special/today/_dytext_itemName"), "Cheer Cake×2");
  ASSERT_TRUE(Press(Canvas(), "special/button_next"));
  h.Step(1);
  EXPECT_EQ(control.Index(), 1) << "no calendar for a single day";
  EXPECT_FALSE(Shown(Canvas(), "special/calender"));
  EXPECT_TRUE(control.FlowSpecial().Receive().IsOpen());
  EXPECT_EQ(Text(Canvas(), "special/today/_dytext_itemName"), "Gold×12,345");
  h.PressBack();
  EXPECT_TRUE(StepUntil(AtHome));
}

}  // namespace
