// The club's facility rules: staff contributions, time left, the staff-list text, the change
// check and the level digits.

#include <gtest/gtest.h>

#include "club/ClubComponents.h"
#include "club/manage/Manage2Manager.h"
#include "club/manage/ManageImgLvControl.h"
#include "club/manage/records/ManageUserData.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "foundation/time/TimeManager.h"
#include "tests/support/Harness.h"

namespace {

using Manage2::Manage2Manager;

TEST(ManageRulesTest, StaffContributionRoundsUpInSinglePrecision) {
  struct Case {
    int32_t type, base_val, param, expected;
  };
  // Rounding to the nearest number would turn 24.24 into 24, so the first case pins the upward
  // direction. The second guards the opposite error: a product that came out slightly above 25
  // would be raised to 26. The last three show that a zero input or an unknown type stays at 0 and
  // is not lifted to 1.
  const Case cases[] = {
      {0, 500, 60, 25},                                  // 24.24... rounded up
      {1, 500, 99, 25},                                  // whole: unchanged
      {2, 300, 1, 1},                                    // never 0 for a positive value
      {2, 300, 0, 0},   {1, 0, 80, 0}, {5, 500, 60, 0},  // no facility: no coefficient
  };
  for (const Case& c : cases) {
    Manage::ManageBuildDataM row;
    row._type = c.type;
    row._base_val = c.base_val;
    EXPECT_EQ(Manage2Manager::fnc_staff_param_value(row, c.param), c.expected)
        << c.type << "/" << c.base_val << "/" << c.param;
  }
}

TEST(ManageRulesTest, TimeLeftDropsTheFraction) {
  TimeManager::SetBaseTime("2026-03-01 12:00:00");
  const DateTime now = TimeManager::GetNowDateTime();
  std::string text;
  // The text is filled in even when the result is false, so a caller can show it without checking
  // first.
  EXPECT_FALSE(Manage2Manager::CalcLeftTimeStr(now.AddSeconds(-1), text));
  EXPECT_EQ(text, "0:00");
  // 90.5 seconds lose the half and become 90, which is 1 minute and 30 seconds.
  EXPECT_TRUE(Manage2Manager::CalcLeftTimeStr(now.AddSeconds(90.5), text));
  EXPECT_EQ(text, "1:30");
}

TEST(ManageRulesTest, StaffListTextAndChangeCheck) {
  Manage::ManageUserData record;
  ReadStatus status;
  record.SetResponseStr("2\t0:121,-1|1:-1|2:187,190\t1,0|1,0|1,0", status);
  ASSERT_TRUE(status);
  // Commas join the slots of one facility and '|' joins the facilities. Empty slots are written as
  // -1, so each card's slot can be told from its place in the text.
  EXPECT_EQ(Manage2Manager::MakeManageMemberStr(record), "121,-1|-1|187,190");
  Manage::ManageUserData empty;
  empty.SetResponseStr("2\t\t1,0|1,0|1,0", status);
  // Three empty lists still leave their two separators, which keeps the facility positions
  // readable.
  EXPECT_EQ(Manage2Manager::MakeManageMemberStr(empty), "||");
  // The copy must be independent of the record, or the edits below would change both sides and
  // never show up as a difference.
  const auto before = Manage2Manager::CopyStaffLists(&record);
  EXPECT_FALSE(Manage2Manager::CheckDataChange(before, &record));
  record.SetChara(5, 1, 0);
  EXPECT_TRUE(Manage2Manager::CheckDataChange(before, &record));
  // Freeing the card puts -1 back into facility 1's slot. The check compares the contents with the
  // copy and does not remember that edits took place.
  record.RemoveChara(5);
  EXPECT_FALSE(Manage2Manager::CheckDataChange(before, &record)) << "placed and freed again";
  // The list is changed directly through the returned reference. The added slot is empty, so only
  // the length differs.
  record.GetCharaManIdList(1).push_back(-1);
  EXPECT_TRUE(Manage2Manager::CheckDataChange(before, &record)) << "a longer list";
}

TEST(ManageRulesTest, LevelDigits) {
  struct Case {
    int32_t lv, tens, ones;
  };
  // The tens digit is lv / 10 and the ones digit lv % 10: 12 gives 1 and 2. A level below 10 gives
  // a tens digit of 0, so 7 reads as 07.
  for (const Case c : {Case{7, 0, 7}, Case{12, 1, 2}, Case{10, 1, 0}, Case{0, 0, 0}}) {
    EXPECT_EQ(ManageImgLvControl::getNumSprite(c.lv, true), c.tens) << c.lv;
    EXPECT_EQ(ManageImgLvControl::getNumSprite(c.lv, false), c.ones) << c.lv;
  }
}

// A level reads "Lv 03": the two digits stand side by side as one number, after the caption.
TEST(ManageRulesTest, LevelDigitsReadAsOneNumber) {
  testsupport::Harness h;
  struct Case {
    const char* layout;
    const char* level;  // the level part inside the layout
  };
  const Case cases[] = {{"Prefabs/Manage2/Parts/Level", ""},
                        {"Prefabs/Manage2/StaffListUnit", "Close/Lv"},
                        {"Prefabs/Expedition/MemberSlot", "Close/Lv"}};
  for (const Case& c : cases) {
    engine::SceneObject* root = engine::Instantiate(c.layout);
    ASSERT_TRUE(root) << c.layout;
    // An empty path means that the layout's root is itself the level part.
    engine::SceneObject* level = *c.level ? root->Find(c.level) : root;
    ASSERT_TRUE(level) << c.layout;
    // The level is set before measuring, so that the boxes belong to the digits 0 and 3.
    ManageImgLvControl::SetLevel(level, 3);
    const auto box = [&](const char* name) {
      return level->Find(name)->GetComponent<engine::TextLabel>()->bounds();
    };
    // The children are named after their place value: "10" holds the tens and "0" the ones,
    // whatever digit they show.
    const engine::Bounds title = box("title"), tens = box("10"), ones = box("0");
    // The width of the ones digit serves as the unit, so the limits scale with each layout. For a
    // digit 20 wide, the digits may gap or overlap by up to 5, and the caption must end less than
    // 30 before the tens.
    const float digit = ones.max().x - ones.min().x;
    // A width of zero would shrink the limits below to nothing, so the test stops here for an
    // unmeasured label.
    ASSERT_GT(digit, 0.0f) << c.layout;
    EXPECT_NEAR(tens.max().x, ones.min().x, digit * 0.25f) << c.layout << ": the digits touch";
    EXPECT_LT(title.max().x, tens.min().x) << c.layout << ": the caption before the digits";
    EXPECT_LT(tens.min().x - title.max().x, digit * 1.5f) << c.layout << ": and close to them";
  }
}

}  // namespace

namespace {

// Both club scenes are reachable by name once the boot scene registers the club's scenes.
TEST(ClubScenesTest, RegistersTheClubAndTheExpedition) {
  testsupport::Harness h;
  // The call takes no engine, yet the scenes have to turn up in the harness's engine, which
  // therefore exists first.
  RegisterClubScenes();
  for (const char* scene : {"manage2", "expedition"})
    EXPECT_TRUE(h.engine().scenes().IsRegistered(scene)) << scene;
}

}  // namespace
