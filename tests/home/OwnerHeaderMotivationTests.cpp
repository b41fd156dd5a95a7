// The owner header's motivation part: its "Yaruki" widget is set up with the header (points,
// the heart total it offers refills against) and the header rewrites its texts and fill every
// frame, ahead of the widget's own once-a-second refresh; the level and gold an answer brings
// show on the next frame too.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/game/GameMgr.h"
#include "data/user/UserData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "foundation/time/TimeManager.h"
#include "home/menu/MenuOwnerInfo.h"
#include "social_data/gauge/MotivationManager.h"
#include "tests/data/ActionPoints.h"
#include "tests/home/HomeFixture.h"

namespace {

class OwnerHeaderMotivationTest : public hometest::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    ASSERT_TRUE(GameLib::GameMgr::GetInstance()->SetVitrualCurrancyData(
        Value(Dict{{"free", 40}, {"pay", 2}})));
    engine::SceneObject* menu = engine::Instantiate("Prefabs/MenuVer5/MenuVer5");
    ASSERT_NE(menu, nullptr);
    header = menu->Find("Header");
    ASSERT_NE(header, nullptr);
  }
  // Points now and at most, and the next point due in `seconds` (none: full).
  static void SetPoints(int now, int max, std::optional<int> seconds) {
    datatest::SetActionPoints(now, max, seconds);
  }
  void InitHeader() {
    auto* info = header->GetComponent<MenuOwnerInfo>();
    ASSERT_NE(info, nullptr);
    info->Init();
    h.Step();
  }
  std::string Text(const std::string& path) {
    engine::SceneObject* obj = header->Find("Yaruki/" + path);
    auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
    return label ? label->text() : "<none>";
  }
  bool Shown(const std::string& path) {
    engine::SceneObject* obj = header->Find("Yaruki/" + path);
    return obj && obj->activeInHierarchy();
  }
  float Fill() { return header->Find("Yaruki/Gauge")->localScale().x; }

  engine::SceneObject* header = nullptr;
};

TEST_F(OwnerHeaderMotivationTest, TheWidgetIsSetUpAndShowsThePointsAndTimeToFull) {
  SetPoints(7, 10, 60);
  InitHeader();
  auto* gauge = header->Find("Yaruki")->GetComponent<MotivationManager>();
  ASSERT_NE(gauge, nullptr);
  EXPECT_EQ(gauge->pos_account_item, 42) << "the free and paid hearts together";
  EXPECT_EQ(Text("gauge/text_now"), "7");
  EXPECT_EQ(Text("gauge/text_max"), "/10");
  // Just under 60 s to the next point once a frame has passed (whole seconds), two more
  // intervals of 300 s, and one second.
  EXPECT_EQ(Text("gauge/cure_yet/text_time"), "0:11:00");
  EXPECT_TRUE(Shown("gauge/cure_yet"));
  EXPECT_FALSE(Shown("gauge/cure_comp"));
  EXPECT_FLOAT_EQ(Fill(), 0.7f);
  EXPECT_EQ(header->Find("WillPower"), nullptr) << "no second gauge beside the widget";
  EXPECT_FLOAT_EQ(header->Find("Yaruki/gauge")->localScale().x, 0.4f) << "sized to the header";
  EXPECT_FLOAT_EQ(header->Find("Yaruki")->localScale().x, 1.0f) << "the confirm keeps its size";
}

TEST_F(OwnerHeaderMotivationTest, TheHeaderRewritesTheTextsEveryFrame) {
  SetPoints(7, 10, 60);
  InitHeader();
  // The widget alone would wait about a second before showing this.
  SetPoints(8, 10, 30);
  h.Step();
  EXPECT_EQ(Text("gauge/text_now"), "8");
  EXPECT_EQ(Text("gauge/cure_yet/text_time"), "0:05:30");
  EXPECT_FLOAT_EQ(Fill(), 0.8f);
}

TEST_F(OwnerHeaderMotivationTest, AFullGaugeShowsFullAndNoTimeLeft) {
  SetPoints(10, 10, std::nullopt);
  InitHeader();
  EXPECT_EQ(Text("gauge/text_now"), "10");
  EXPECT_EQ(Text("gauge/text_max"), "/10");
  EXPECT_EQ(Text("gauge/cure_yet/text_time"), "0:00:00");
  EXPECT_TRUE(Shown("gauge/cure_comp"));
  EXPECT_FALSE(Shown("gauge/cure_yet"));
  EXPECT_FLOAT_EQ(Fill(), 1.0f);
}

TEST_F(OwnerHeaderMotivationTest, AnAnswersLevelAndGoldShowOnTheNextFrame) {
  SetPoints(10, 10, std::nullopt);
  InitHeader();
  const auto header_text = [this](const std::string& path) {
    engine::SceneObject* obj = header->Find(path);
    auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
    return label ? label->text() : "<none>";
  };
  // The system keys of a match's answer: a level up and its gold.
  ASSERT_TRUE(GameLib::GameMgr::GetInstance()->UpdateSystemRespons(
      Dict{{"res_update_item", 1},
           {"user_item", Dict{}},
           {"virtual_currancy_data", Dict{{"free", "950"}, {"pay", "300"}}},
           {"user_data2", "0\t11\t11\t-1\t6\t13540\t1510\t0\t5"}}));
  h.Step();
  EXPECT_EQ(header_text("Lv/Text_Lv"), "Lv 6");
  EXPECT_EQ(header_text("moneys/Text"), "13,540");
  // The tests after this one start from an account of no status.
  UserData::ResetToDefaults();
}

}  // namespace
