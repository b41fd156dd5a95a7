/*
 * Checks the widgets that show numbers: digit objects switched on and off, sprites made per
 * character, and text with separators. The digit tests build a number object with a fixture, write
 * values through SetNum and read the result back as a short string. The amount test goes through
 * the shared user data, which it resets at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/user/UserData.h"
#include "display/text/TextUnit.h"
#include "display/widget/ImageNumber.h"
#include "display/widget/NumberDisp.h"
#include "display/widget/NumericObj.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/record/Value.h"
#include "tests/support/Harness.h"

namespace {

// A number object with `places` place objects ("1", "10", ...) of ten digit children each,
// a stray child that is not a place, and `commas` comma objects.
struct NumberFixture {
  engine::SceneObject* root = nullptr;
  engine::SceneObject* sign = nullptr;
  NumericObj* num = nullptr;
  std::vector<engine::SceneObject*> places;
  std::vector<engine::SceneObject*> commas;

  NumberFixture(int place_count, int comma_count) {
    root = engine::CreateObject("number");
    std::string name = "1";
    // The name grows by a zero each round, giving "1", "10", "100", so place 0 is the units place
    // and higher places lie further left.
    for (int p = 0; p < place_count; ++p, name += '0') {
      engine::SceneObject* place = engine::CreateObject(name, root);
      place->SetLocalPosition({-0.3f * static_cast<float>(p), 0.0f, 0.0f});
      // Made in order, so the child index of a digit object equals its digit; Shown relies on
      // this.
      for (int d = 0; d < 10; ++d) engine::CreateObject(std::to_string(d), place);
      places.push_back(place);
    }
    // Its name is not a power of ten, so it must not be counted as a place.
    engine::CreateObject("label", root);
    for (int c = 0; c < comma_count; ++c) {
      commas.push_back(engine::CreateObject("comma" + std::to_string(c)));
      commas.back()->SetActive(c % 2 == 0);  // some shown, some hidden beforehand
    }
    sign = engine::CreateObject("sign");
    sign->SetLocalPosition({3.0f, 1.0f, 0.0f});
    // Added after the places so that it can collect them. The commas are not under the root and
    // are linked by hand below.
    num = root->AddComponent<NumericObj>();
    for (auto* c : commas) num->_comma_obj_ary.emplace_back(c);
  }

  // Each place as text: the digit it shows, "." when no digit shows, "x" when the place
  // object itself is hidden.
  std::string Shown() const {
    std::string out;
    for (auto* place : places) {
      if (!place->activeSelf()) {
        out += 'x';
        continue;
      }
      char c = '.';
      // If several digits of a place were on, the highest would be reported.
      for (int d = 0; d < 10; ++d)
        if (place->GetChild(d)->activeSelf()) c = static_cast<char>('0' + d);
      out += c;
    }
    return out;
  }
  // One character per comma, "1" for shown and "0" for hidden. A fresh fixture with two commas
  // reads "10".
  std::string Commas() const {
    std::string out;
    for (auto* c : commas) out += c->activeSelf() ? '1' : '0';
    return out;
  }
};

TEST(NumericObj, CollectsOnlyPowerOfTenChildren) {
  testsupport::Harness h;
  NumberFixture f(4, 0);
  EXPECT_EQ(f.num->placeCount(), 4);
  // An index outside 0..placeCount - 1 gives null.
  EXPECT_EQ(f.num->GetNumObjcet(3), f.places[3]);
  EXPECT_EQ(f.num->GetNumObjcet(4), nullptr);
  EXPECT_EQ(f.num->GetNumObjcet(-1), nullptr);
}

// One row: the fixture's size, the packing side, the texts written one after another, and the
// state expected after the last.
struct PackCase {
  int places, commas;
  bool left;
  std::vector<std::string> values;  // written in order
  std::string shown;                // place 0 first
  std::string comma_state;          // after the last value
};

TEST(NumericObj, PackingTable) {
  // Right packing fills from place 0 with the last character first: "1234" reads "4321..".
  // Characters that do not fit are lost at the front, and "," or "-" takes a place and hides it,
  // so "1,234" in four places gives "432x". Left packing ends the text on the last place instead:
  // "123" in four places leaves place 0 alone and gives ".123".
  const PackCase cases[] = {
      {6, 2, false, {"1234"}, "4321..", "10"},
      {6, 2, false, {"1234567"}, "765432", "11"},  // one digit lost, both commas
      {4, 1, false, {"-5"}, "5x..", "0"},
      {3, 0, false, {"1234567"}, "765", ""},
      {4, 2, false, {"1234", ""}, "....", "10"},  // empty text leaves the commas as they were
      {4, 0, false, {"1,234"}, "432x", ""},
      {2, 0, true, {"7"}, ".7", ""},  // left packing: place 0 untouched
      {4, 0, true, {"123"}, ".123", ""},
      {2, 0, true, {"123"}, "23", ""},
      // A digit written after "-" or "," hid a place shows that place again.
      {4, 0, false, {"-5", "25"}, "52..", ""},
      {4, 0, false, {"1,234", "5678"}, "8765", ""},
      {3, 0, true, {"-1", "42"}, ".42", ""},
  };
  testsupport::Harness h;
  for (const PackCase& c : cases) {
    NumberFixture f(c.places, c.commas);
    f.num->SetLeftPacking(c.left);
    for (const std::string& v : c.values) f.num->SetNum(std::string_view(v));
    EXPECT_EQ(f.Shown(), c.shown) << c.values.back();
    EXPECT_EQ(f.Commas(), c.comma_state) << c.values.back();
    // No frame is stepped in this loop, so the number object is removed at once.
    engine::DestroyImmediate(f.root);
  }
}

TEST(NumericObj, SignFollowsTheNumberAndReturnsHome) {
  testsupport::Harness h;
  NumberFixture f(6, 0);
  f.num->SetNum(1234, f.sign);
  // Four digits fill places 0 to 3, so the sign takes the x of place 4, and for 5 that of place 1.
  EXPECT_FLOAT_EQ(f.sign->position().x, f.places[4]->position().x);
  f.num->SetNum(5, f.sign);
  EXPECT_FLOAT_EQ(f.sign->position().x, f.places[1]->position().x);
  f.num->SetNum(123456, f.sign);  // no place beyond the number
  // The six digits use every place, so the sign goes back to where it stood before the first call,
  // although it has moved twice since.
  EXPECT_FLOAT_EQ(f.sign->position().x, 3.0f);
  EXPECT_FLOAT_EQ(f.sign->position().y, 1.0f);
}

TEST(ImageNumber, MakesOneRendererPerCharacterAndKeepsThem) {
  testsupport::Harness h;
  auto* obj = engine::CreateObject("level");
  auto* num = obj->AddComponent<ImageNumber>();
  num->SetNumber(105);
  ASSERT_EQ(num->renderers().size(), 3u);
  const char* names[] = {"num_1", "num_0", "num_5"};
  for (int i = 0; i < 3; ++i) {
    auto* spr = num->renderers()[static_cast<size_t>(i)].get();
    EXPECT_EQ(spr->gameObject()->name(), "digit" + std::to_string(i));
    EXPECT_FLOAT_EQ(spr->gameObject()->localPosition().x, 0.11f * static_cast<float>(i));
    EXPECT_EQ(spr->sortingLayerName(), "middle");
    EXPECT_EQ(spr->sortingOrder(), 21);
    ASSERT_TRUE(spr->sprite());
    EXPECT_EQ(spr->sprite()->name(), names[i]);
  }
  // A shorter number fills renderers from the front. The spare ones are kept without a sprite, so
  // nothing is drawn for them.
  num->SetNumber(7);
  ASSERT_EQ(num->renderers().size(), 3u);
  EXPECT_EQ(num->renderers()[0]->sprite()->name(), "num_7");
  EXPECT_EQ(num->renderers()[1]->sprite(), nullptr);
  EXPECT_EQ(num->renderers()[2]->sprite(), nullptr);
  num->SetOrder(40);
  num->SetLayerName("front");
  // Order and layer reach the spare renderers too, so they are right when a longer number uses
  // them again.
  EXPECT_EQ(num->renderers()[2]->sortingOrder(), 40);
  EXPECT_EQ(num->renderers()[2]->sortingLayerName(), "front");
}

TEST(NumberDisp, ShowsTheAmountWithSeparators) {
  testsupport::Harness h;
  Dict data;
  data["gp"] = Value(int64_t{1234567});
  ASSERT_TRUE(UserData::UpdSetUserData(data));
  struct Case {
    NumberDisp::DispType type;
    std::string text;
  };
  // Only the gold amount is given, so the other two kinds fall back to "0".
  const Case cases[] = {{NumberDisp::DispType::GOLD, "1,234,567"},
                        {NumberDisp::DispType::BALL, "0"},
                        {NumberDisp::DispType::HEART, "0"}};  // no item holder installed
  for (const Case& c : cases) {
    auto* obj = engine::CreateObject("counter");
    auto* text = engine::CreateObject("num", obj)->AddComponent<TextUnit>();
    auto* disp = obj->AddComponent<NumberDisp>();
    disp->_textUnit = text;
    disp->_type = c.type;
    disp->updateDisp();
    EXPECT_EQ(text->_text, c.text);
  }
  // User data is shared between tests, so the amount set here must not stay.
  UserData::ResetToDefaults();
}

}  // namespace
