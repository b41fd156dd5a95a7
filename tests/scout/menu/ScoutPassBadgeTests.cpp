// The pass badge's time left and look, at and around the pass's end.

#include <gtest/gtest.h>

#include "display/text/TextUnit.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/time/TimeManager.h"
#include "scout/menu/ScoutMenuComponents.h"
#include "scout/menu/counter/GachaVer5ScoutPassObject.h"
#include "tests/ui/UITestSupport.h"

namespace {

// Compares the badge against fixed times, so the wall clock has no part in the results. The text
// is tested as a static call that needs no object, and the look on an instantiated prefab whose
// two pictures, usable and used, are switched by an enable flag and a time limit. The flag is set
// before the limit, and the pictures and labels are read after both calls.
DateTime At(const char* text) {
  return TimeManager::String2DateTime2(text);
}

TEST(ScoutPassBadgeText, DaysHoursMinutes) {
  // The text keeps the largest whole unit and drops the rest: 2 days 3 hours gives "2days left",
  // and 30 seconds gives "0minutes left". An end equal to now is already "finished".
  const DateTime now = At("20240510120000");
  struct Case {
    const char* end;
    const char* text;
  } const cases[] = {
      {"20240512150000", "2days left"},     {"20240510171000", "5hours left"},
      {"20240510125900", "59minutes left"}, {"20240510120030", "0minutes left"},
      {"20240510120000", "finished"},       {"20240510115959", "finished"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GachaVer5ScoutPassObject::TimeLimitText(now, At(c.end)), c.text) << c.end;
  }
}

class ScoutPassBadge : public uitest::UITest {
 protected:
  ScoutPassBadge() { RegisterScoutMenuComponents(); }
};

TEST_F(ScoutPassBadge, UsableUsedAndEnded) {
  engine::SceneObject* obj = engine::Instantiate("Prefabs/GachaVer5/ScoutPassBadge", nullptr);
  ASSERT_NE(obj, nullptr);
  GachaVer5ScoutPassObject badge;
  badge.Init(obj);
  engine::SceneObject* usable = obj->Find("scPass30");
  engine::SceneObject* used = obj->Find("scPass30_used");
  // After Init neither picture shows; the calls in the loop below bring one up.
  EXPECT_FALSE(usable->activeSelf());
  EXPECT_FALSE(used->activeSelf());
  const DateTime now = At("20240510120000");
  struct Case {
    bool enable;
    const char* end;
    bool usable_shown, used_shown;
  } const cases[] = {
      {true, "20240511120000", true, false},
      {false, "20240511120000", false, true},
      {true, "20240510120000", false, false},
  };
  for (const Case& c : cases) {
    // One badge serves all the cases, so the second must also hide what the first showed. The
    // third is enabled but ends right now, which hides both.
    badge.SetEnableUse(c.enable);
    badge.SetScoutPassTimeLimit(now, At(c.end));
    EXPECT_EQ(usable->activeSelf(), c.usable_shown) << c.enable << " " << c.end;
    EXPECT_EQ(used->activeSelf(), c.used_shown) << c.enable << " " << c.end;
    const std::string expected = GachaVer5ScoutPassObject::TimeLimitText(now, At(c.end));
    EXPECT_EQ(usable->Find("restDaysBG/_dytext_limit")->GetComponent<TextUnit>()->_text, expected);
    EXPECT_EQ(used->Find("restDaysBG/_dytext_limit")->GetComponent<TextUnit>()->_text, expected);
  }
}

}  // namespace
