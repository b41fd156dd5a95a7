/*
 * Checks how TextUnit prepares and shows a label's text, how Message splits marked-up text into
 * units, and how UITextMgr keeps its list of UI texts. The setters turn raw text into the shown
 * string and put it on the mesh at once, whereas outline copies and direct writes to the unit's
 * fields reach the meshes in the next frame, so those tests call h.Step() before looking. A table
 * of cases covers the three setters, and a fixture with one label covers layers, bounds and
 * outlines. The registry is a single shared instance, so its tests free it first to begin with an
 * empty list.
 */
#include <gtest/gtest.h>

#include <string>

#include "display/DisplayComponents.h"
#include "display/motion/TransUnit2D.h"
#include "display/text/KstUIText.h"
#include "display/text/TextUnit.h"
#include "display/text/UITextMgr.h"
#include "display/text/UITextTargetMe.h"
#include "engine/draw/device/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/Font.h"
#include "engine/text/TextLabel.h"
#include "tests/support/Harness.h"
#include "ui/text/Message.h"

namespace {

// Names the setter a table row calls, so that one parameterised test can drive all three with the
// same arguments.
enum class Setter { SetText, SetText2, SetText3 };

struct TextCase {
  const char* name;
  Setter setter;
  std::string text;
  // Wrap width in characters; 0 leaves the text unwrapped, as in the digit rows.
  int32_t line;
  // Asks for thousands separators, which appear only if the prepared text still reads as a 32-bit
  // integer.
  bool digit;
  std::string expected;
};

class TextFormatTest : public ::testing::TestWithParam<TextCase> {
 protected:
  testsupport::Harness h;
};

// The same expected string is compared with the unit's field and with the mesh, and no frame is
// stepped between the setter and the checks.
TEST_P(TextFormatTest, PreparesTheShownText) {
  const TextCase& c = GetParam();
  auto* unit = engine::CreateObject("Label")->AddComponent<TextUnit>();
  switch (c.setter) {
    case Setter::SetText:
      unit->SetText(c.text, c.line, c.digit);
      break;
    case Setter::SetText2:
      unit->SetText2(c.text, c.line, c.digit);
      break;
    case Setter::SetText3:
      unit->SetText3(c.text, c.line, c.digit);
      break;
  }
  EXPECT_EQ(unit->_text, c.expected);
  EXPECT_EQ(unit->textMesh()->text(), c.expected);  // on the mesh at once
}

const std::string kRed = "<color=\"red\">";

// A few rows need tracing. "A\nBCD" at width 2 counts the line feed as a character, so "A\n" fills
// the first line and a second break follows it. "12345" at width 4 becomes "1234\n5", which is no
// longer a number and gets no commas. SetText2 wraps by visible units, so tags take no width, and
// a colour run is closed and reopened around each character. SetText3 breaks only at spaces: the
// one after "aa" stays because width 4 is not reached, and the one after "aa bb" turns into the
// break.
INSTANTIATE_TEST_SUITE_P(
    Table, TextFormatTest,
    ::testing::Values(
        TextCase{"HardWrap", Setter::SetText, "ABCDEFG", 3, false, "ABC\nDEF\nG"},
        TextCase{"NoBreakAtTheEnd", Setter::SetText, "ABC", 3, false, "ABC"},
        TextCase{"BreaksCountExistingLineFeeds", Setter::SetText, "A\nBCD", 2, false, "A\n\nBC\nD"},
        TextCase{"WrapCountsCharactersNotBytes", Setter::SetText, "あいうえ", 2, false,
                 "あい\nうえ"},
        TextCase{"Digits", Setter::SetText, "1234567", 0, true, "1,234,567"},
        TextCase{"NegativeDigits", Setter::SetText, "-5000", 0, true, "-5,000"},
        TextCase{"DigitsWithSpaces", Setter::SetText, " 1000 ", 0, true, "1,000"},
        TextCase{"SmallNumber", Setter::SetText, "999", 0, true, "999"},
        TextCase{"WrapComesBeforeDigits", Setter::SetText, "12345", 4, true, "1234\n5"},
        TextCase{"BeyondInt32StaysText", Setter::SetText, "2147483648", 0, true, "2147483648"},
        TextCase{"Int32Max", Setter::SetText, "2147483647", 0, true, "2,147,483,647"},
        TextCase{"DigitFlagOff", Setter::SetText, "1234", 0, false, "1234"},
        TextCase{"Empty", Setter::SetText, "", 3, true, ""},
        TextCase{"ColourMarkers", Setter::SetText2, "a#RED#b#COLOR#c#PINK#d#GREEN#", 0, false,
                 "a" + kRed + "b</color>c<color=#ff73ae>d#GREEN#"},
        TextCase{"BreakMarkersWinOverTheWrap", Setter::SetText2, "ab@cd＠ef", 2, false,
                 "ab\ncd\nef"},
        TextCase{"UnitWrap", Setter::SetText2, "abcdef", 4, false, "abcd\nef"},
        TextCase{"EachUnitCarriesItsTags", Setter::SetText2, "#RED#abc#COLOR#", 2, false,
                 kRed + "a</color>" + kRed + "b</color>\n" + kRed + "c</color>"},
        TextCase{"Text2Digits", Setter::SetText2, "25000", 0, true, "25,000"},
        TextCase{"Text2Empty", Setter::SetText2, "", 2, false, ""},
        TextCase{"WordWrap", Setter::SetText3, "aa bb cc dd", 4, false, "aa bb\ncc dd"},
        TextCase{"NoSpaceNoBreak", Setter::SetText3, "abcdefghij", 3, false, "abcdefghij"},
        TextCase{"DropsAtKeepsFullWidthAt", Setter::SetText3, "a@b＠c", 0, false, "ab＠c"},
        TextCase{"Text3Digits", Setter::SetText3, "10@00", 0, true, "1,000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MessageSplit, OneUnitPerCharacterWithItsOpenTags) {
  // A line feed is a unit of its own. The closed <b> pair stays with its character, while <x>
  // comes out as three plain characters.
  EXPECT_EQ(Message::SplitMessage("a<b>c</b>\nd<x>"),
            (std::vector<std::string>{"a", "<b>c</b>", "\n", "d", "<", "x", ">"}));
  // Nested tags stay in their order around the character, and the two-byte é is still one unit.
  EXPECT_EQ(Message::SplitMessage("<size=30><color=#fff>é</color></size>"),
            (std::vector<std::string>{"<size=30><color=#fff>é</color></size>"}));
  EXPECT_TRUE(Message::SplitMessage("").empty());
}

class TextUnitTest : public ::testing::Test {
 protected:
  TextUnitTest() {
    RegisterDisplayComponents();
    obj = engine::CreateObject("Label");
    // A place away from the origin, so that a position taken from the object can be told from a
    // default of zero.
    obj->SetLocalPosition(engine::Vec3{1.5f, -2.0f, 0.0f});
    unit = obj->AddComponent<TextUnit>();
  }
  // As a member the harness is constructed before the constructor body runs, so the engine world
  // exists when the label is created.
  testsupport::Harness h;
  engine::SceneObject* obj = nullptr;
  TextUnit* unit = nullptr;
};

TEST_F(TextUnitTest, OutlineCopiesFollowTheLabelOnlyWhileOn) {
  // Order 7 here is what puts the copies at order 6 further down.
  unit->SetSortingLayer("front", 7);
  unit->SetText("Edge");
  h.Step();
  // Fatal on a mismatch, because the loops below index four copies.
  ASSERT_EQ(unit->edgeCount(), 4);
  // Off from the start: the generated copies stay empty.
  for (int i = 0; i < 4; ++i) {
    engine::TextLabel* edge = unit->edgeMesh(i);
    EXPECT_EQ(edge->gameObject()->name(), "Label copy font");
    EXPECT_EQ(edge->gameObject()->parent(), obj);
    EXPECT_EQ(edge->text(), "");
  }
  // Only sets the flag; the copies are brought into line by the next step.
  unit->_edge_flg = true;
  // The first four values colour the label, the last four its outline.
  unit->SetColor(1, 0, 0, 1, 0, 0, 1, 1);
  // Set on the mesh and not through the unit, to show that the copies read the size from the mesh
  // itself.
  unit->textMesh()->SetFontSize(30);
  h.Step();
  const float d = 0.0075f;
  // The copies take the four corners around the label, starting at the lower left and going
  // counter-clockwise, so index i must match this order.
  const engine::Vec2 offsets[] = {{-d, -d}, {d, -d}, {d, d}, {-d, d}};
  for (int i = 0; i < 4; ++i) {
    engine::TextLabel* edge = unit->edgeMesh(i);
    EXPECT_EQ(edge->text(), "Edge");
    EXPECT_EQ(edge->fontSize(), 30);
    EXPECT_EQ(edge->sortingLayerName(), "front");
    EXPECT_EQ(edge->sortingOrder(), 6);  // just behind the label
    EXPECT_EQ(edge->color(), (engine::Color{0, 0, 1, 1}));
    const engine::Vec3 p = edge->gameObject()->localPosition();
    EXPECT_NEAR(p.x, offsets[i].x, 1e-6f);
    EXPECT_NEAR(p.y, offsets[i].y, 1e-6f);
    EXPECT_NEAR(p.z, 0.001f, 1e-6f);
  }
  EXPECT_EQ(unit->textMesh()->color(), (engine::Color{1, 0, 0, 1}));
  // Off again: the copies keep what they had.
  unit->_edge_flg = false;
  unit->SetText("Changed");
  h.Step();
  EXPECT_EQ(unit->edgeMesh(0)->text(), "Edge");
}

TEST_F(TextUnitTest, UsesExistingChildMeshesAsOutline) {
  engine::SceneObject* other = engine::CreateObject("Other");
  auto* second = other->AddComponent<TextUnit>();
  // A child without a TextLabel is not taken for an outline mesh, which is why the count below is
  // 1 and not 2.
  engine::CreateObject("plain", other);
  engine::SceneObject* child = engine::CreateObject("edge", other);
  // Added after the TextUnit but before the first step, so the existing meshes are looked up at
  // start and not when the component is added.
  child->AddComponent<engine::TextLabel>();
  h.Step();
  EXPECT_EQ(second->edgeCount(), 1);
  EXPECT_EQ(other->childCount(), 2);  // none generated
}

TEST_F(TextUnitTest, StartGivesTheLabelADisplayUnitAtItsPlace) {
  h.Step();
  TransUnit2D* trans = unit->_trans.get();
  ASSERT_NE(trans, nullptr);
  EXPECT_EQ(obj->GetComponent<TransUnit2D>(), trans);
  EXPECT_EQ(trans->GetPos(obj).xy(), (engine::Vec2{1.5f, -2.0f}));
  // The display unit does not drive the object by itself here, unlike one switched to self mode.
  EXPECT_FALSE(trans->GetSelf());
  EXPECT_EQ(unit->textMesh()->sortingLayerName(), "Default");
}

TEST_F(TextUnitTest, DirectWritesShowNextFrameAndBoundsMeasureThemAtOnce) {
  unit->SetText("a");
  const float narrow = unit->GetTextBounds().size().x;
  // Writes the field past the setter: the mesh keeps "a" until a frame runs, yet the bounds
  // already follow the new text.
  unit->_text = "a much longer text";
  EXPECT_EQ(unit->textMesh()->text(), "a");
  EXPECT_GT(unit->GetTextBounds().size().x, narrow);
  unit->_text = "next";
  h.Step();
  EXPECT_EQ(unit->textMesh()->text(), "next");
}

TEST_F(TextUnitTest, SortingLayerOfATreeKeepsEachOrder) {
  engine::SceneObject* child = engine::CreateObject("child", obj);
  auto* inner = child->AddComponent<TextUnit>();
  engine::SceneObject* hidden = engine::CreateObject("hidden", obj);
  auto* skipped = hidden->AddComponent<TextUnit>();
  // Inactive branches are passed over by the tree-wide call, so this label keeps the "Default"
  // layer.
  hidden->SetActive(false);
  unit->SetSortingOrder(3);
  inner->SetSortingOrder(9);
  // The static form starts with the given object itself and changes the layer name only; the
  // orders 3 and 9 must survive.
  TextUnit::SetSortingLayer(obj, "middle");
  EXPECT_EQ(unit->GetSortingLayerName(), "middle");
  EXPECT_EQ(inner->GetSortingLayerName(), "middle");
  EXPECT_EQ(inner->textMesh()->sortingOrder(), 9);
  EXPECT_EQ(unit->GetSortingOrder(), 3);
  EXPECT_EQ(skipped->GetSortingLayerName(), "Default");
}

TEST(UITextRegistry, ListsDuplicatesAndRemovesTheFirstOnly) {
  testsupport::Harness h;
  UITextMgr::FreeInstance();
  engine::SceneObject* obj = engine::CreateObject("UIText");
  auto* text = obj->AddComponent<KstUIText>();
  auto* target = obj->AddComponent<UITextTargetMe>();
  EXPECT_EQ(target->target(), text);
  EXPECT_EQ(UITextMgr::GetInstance()->Count(), 2u);  // itself and the target component
  // One call reaches the text once per listing, so being listed twice gives two changes.
  UITextMgr::GetInstance()->OnTextureRebuilt(
      *engine::Font::Open(engine::Fonts::kDefaultPath, 0, engine::Fonts::kDefaultName));
  EXPECT_EQ(text->fontTextureChanges(), 2);
  // Takes out a single entry, so the second listing of the same text remains.
  UITextMgr::GetInstance()->RemoveKstUIText(text);
  EXPECT_EQ(UITextMgr::GetInstance()->Count(), 1u);
  UITextMgr::GetInstance()->RemoveKstUIText(nullptr);  // not listed: nothing
  EXPECT_EQ(UITextMgr::GetInstance()->Count(), 1u);
  // The remaining entry goes with the object, so no pointer to a destroyed text stays in the list.
  engine::Destroy(obj);
  h.Step();
  EXPECT_EQ(UITextMgr::GetInstance()->Count(), 0u);
  // A target on an object without a UI text lists nothing.
  engine::CreateObject("Plain")->AddComponent<UITextTargetMe>();
  EXPECT_EQ(UITextMgr::GetInstance()->Count(), 0u);
}

TEST(UITextRegistry, HearsTheFontsUntilTheResetFreesIt) {
  testsupport::Harness h;
  auto renderer = engine::Renderer::Create(engine::RendererOptions{.headless = true});
  ASSERT_NE(renderer, nullptr);
  renderer->Attach(h.engine());
  // Freed after the renderer is attached, so that the registry made by the next line is a new one
  // that can hear this renderer's fonts.
  UITextMgr::FreeInstance();
  auto* text = engine::CreateObject("UIText")->AddComponent<KstUIText>();  // makes the registry
  auto font = renderer->fonts().Default();
  ASSERT_NE(font, nullptr);
  renderer->fonts().NotifyTextureRebuilt(*font);
  EXPECT_EQ(text->fontTextureChanges(), 1);
  // From here on a rebuilt texture no longer reaches the text, and its count stays at 1.
  UITextMgr::GetInstance()->Free();
  renderer->fonts().NotifyTextureRebuilt(*font);
  EXPECT_EQ(text->fontTextureChanges(), 1);
  renderer->Detach();
}

}  // namespace
