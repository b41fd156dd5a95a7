// The draw buttons: the cost with separators, greying when the data is invalid or the user is
// short, the discount variant's note and the count variant's digits.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "display/DisplayServices.h"
#include "display/text/TextUnit.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "scout/menu/ScoutMenuComponents.h"
#include "scout/menu/button/GachaVer5Btn.h"
#include "tests/scout/menu/ScoutUnitTestSupport.h"
#include "tests/ui/UITestSupport.h"

namespace {

constexpr const char* kTemplate = "Prefabs/GachaVer5/GachaBtn";

// The user holds 3000 of item 1, and that is the amount a button compares its cost with when told
// to check holdings. The services are installed for the whole program, so the destructor takes
// them out again and the next test does not inherit these holdings.
class ScoutButtons : public uitest::UITest {
 protected:
  ScoutButtons() {
    RegisterScoutMenuComponents();
    holdings->held = {{"1", 3000}};
    DisplayServices::Install(holdings);
  }
  ~ScoutButtons() override { DisplayServices::Install(nullptr); }

  // Works for each button class that can be made without arguments and takes its scene object
  // through Init. The caller owns the button wrapper, while the object is instantiated into the
  // scene without a parent.
  template <class Btn>
  std::unique_ptr<Btn> Make() {
    auto btn = std::make_unique<Btn>();
    engine::SceneObject* obj = engine::Instantiate(kTemplate, nullptr);
    EXPECT_NE(obj, nullptr);
    btn->Init(obj);
    return btn;
  }
  // The action keeps the raw counter pointer, so the counter must live as long as the data can
  // still be pressed. The tests keep both in one scope.
  static std::shared_ptr<GachaVer5BtnData> Data(int32_t item, int32_t num, int* taps) {
    auto data = std::make_shared<GachaVer5BtnData>();
    data->Init(item, num, [taps] { ++*taps; });
    return data;
  }
  static TextUnit* Text(const GachaVer5Btn& btn, const char* path) {
    return btn.GetObj()->Find(path)->GetComponent<TextUnit>();
  }
  // Compares exactly, without a tolerance, which works because the expected colours are the very
  // constants the button uses.
  static bool Same(engine::Color a, engine::Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
  }

  std::shared_ptr<scouttest::Holdings> holdings = std::make_shared<scouttest::Holdings>();
};

TEST_F(ScoutButtons, GreyWhenInvalidOrShort) {
  // With 3000 held, a cost of 3000 is just affordable and 3001 is one short. The same 3001 stays
  // pressable when holdings are not checked, and 300 is greyed although affordable, because the
  // data is invalid.
  struct Case {
    int32_t cost;
    bool valid, check_held;
    bool pressable;
    const char* text;
  } const cases[] = {
      {3000, true, true, true, "3,000"},
      {3001, true, true, false, "3,001"},
      {3001, true, false, true, "3,001"},
      {300, false, false, false, "300"},
  };
  for (const Case& c : cases) {
    auto btn = Make<GachaVer5Btn>();
    int taps = 0;
    auto data = Data(1, c.cost, &taps);
    data->SetIsValid(c.valid);
    btn->Setup(data, c.check_held);
    EXPECT_TRUE(btn->GetObj()->activeSelf());
    EXPECT_EQ(btn->GetBtn()->GetActive(), c.pressable) << c.cost << " " << c.valid;
    TextUnit* num = Text(*btn, "use_item/_dytext_num");
    EXPECT_EQ(num->_text, c.text);
    EXPECT_TRUE(Same(num->GetColor(),
                     c.pressable ? GachaVer5Btn::VALID_COLOR : GachaVer5Btn::INVALID_COLOR));
    // The plain button keeps this note hidden even for invalid data; only the discount variant in
    // the next test shows it.
    EXPECT_FALSE(Text(*btn, "textInvalid")->gameObject()->activeSelf());
    // The action is called directly and counts one tap even on a greyed button. Greying shows in
    // GetActive, and Action does not ask for it.
    btn->GetBtn()->Action();
    EXPECT_EQ(taps, 1) << "the data's action";
  }
  auto btn = Make<GachaVer5Btn>();
  btn->Setup(nullptr, true);
  EXPECT_FALSE(btn->GetObj()->activeSelf()) << "no data, no button";
}

TEST_F(ScoutButtons, DiscountUsedUpAndDrawCount) {
  auto discount = Make<GachaVer5DiscountBtn>();
  int taps = 0;
  auto data = Data(1, 150, &taps);
  discount->Setup(data, true);
  EXPECT_FALSE(Text(*discount, "textInvalid")->gameObject()->activeSelf());
  // The change to the data reaches the button only through the second Setup. The cost of 150 is
  // well within the 3000 held, so the greying and the note come from the valid flag alone.
  data->SetIsValid(false);
  discount->Setup(data, true);
  EXPECT_TRUE(Text(*discount, "textInvalid")->gameObject()->activeSelf());
  EXPECT_EQ(Text(*discount, "textInvalid")->_text, "Scout complete.");
  EXPECT_FALSE(discount->GetBtn()->GetActive());

  // The units digit is shown for each count, also for the 0 of 10, while the tens digit appears
  // from 10 upwards: 9 leaves it off and 12 turns it on.
  struct Case {
    int32_t count;
    bool tens;
  } const cases[] = {{7, false}, {10, true}, {9, false}, {12, true}};
  for (const Case& c : cases) {
    auto counted = Make<GachaVer5VariableBtn>();
    auto variable = std::make_shared<GachaVer5BtnVariableData>();
    variable->Init(1, 100, {});
    variable->SetTryNum(c.count);
    counted->Setup(variable, false);
    EXPECT_TRUE(counted->GetObj()->Find("try_num/1")->activeSelf()) << c.count;
    EXPECT_EQ(counted->GetObj()->Find("try_num/10")->activeSelf(), c.tens) << c.count;
  }
}

}  // namespace
