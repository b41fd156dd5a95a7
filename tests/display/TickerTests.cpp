#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/motion/TransUnit2D.h"
#include "display/text/Marquee.h"
#include "display/text/Marquee2.h"
#include "display/text/Marquee2TextEffect.h"
#include "display/text/TextUnit.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "tests/support/Harness.h"

namespace {

class MarqueeTest : public ::testing::Test {
 protected:
  MarqueeTest() {
    engine::SceneObject* window = engine::CreateObject("Ticker");
    marquee = window->AddComponent<Marquee>();
    engine::SceneObject* text = engine::CreateObject("Text", window);
    label = text->AddComponent<TextUnit>();
    marquee->_text = label;
    h.Step();  // the label gets its display unit
  }
  float X() const { return label->gameObject()->localPosition().x; }
  float Width(const std::string& text) {
    label->SetText(text);
    return label->GetTextBounds().size().x;
  }

  testsupport::Harness h;
  Marquee* marquee = nullptr;
  TextUnit* label = nullptr;
};

TEST_F(MarqueeTest, EachTextComesInHoldsAndGoesOutInTurn) {
  const float w1 = Width("first");
  const float w2 = Width("the second text");
  marquee->SetText({"first", "the second text"}, true, true);
  EXPECT_TRUE(label->_edge_flg);
  h.Step();
  EXPECT_EQ(label->_text, "first");
  EXPECT_NEAR(X(), w1 / 2 + 5.69f, 1e-4f);
  h.Step(12);  // 0.4 s in
  EXPECT_NEAR(X(), 0.0f, 1e-4f);
  EXPECT_EQ(marquee->state(), Marquee::STATE::OUT);
  h.Step(60);  // the 2 s hold
  EXPECT_NEAR(X(), 0.0f, 1e-4f);
  // Out to w/2 - 5.69 at 1.25 units a second.
  const float out_frames = (5.69f - w1 / 2) / 1.25f * 30.0f;
  h.Step(static_cast<int>(out_frames) + 1);
  EXPECT_NEAR(X(), w1 / 2 - 5.69f, 1e-4f);
  h.Step(1);
  EXPECT_EQ(label->_text, "the second text");
  EXPECT_NEAR(X(), w2 / 2 + 5.69f, 1e-4f);
  EXPECT_EQ(marquee->_marquee_text_index, 1);
  EXPECT_EQ(label->_trans->GetWaitTime(), 0.0f);  // the next move in clears the hold
  // After the last text the first comes again.
  h.Step(12 + 60 + static_cast<int>((5.69f - w2 / 2) / 1.25f * 30.0f) + 2);
  EXPECT_EQ(marquee->GetText(), "first");
}

TEST_F(MarqueeTest, WindowColliderSetsEntryAndExit) {
  auto* box = marquee->gameObject()->AddComponent<engine::BoxCollider2D>();
  box->SetSize(engine::Vec2{4, 1});
  box->SetOffset(engine::Vec2{0.5f, 0});
  const float w = Width("abc");
  marquee->_type = Marquee::TYPE::NORMAL;
  marquee->SetText({"abc"}, true, false);
  h.Step();
  EXPECT_NEAR(X(), 2.0f + w / 2 + 0.5f, 1e-4f);
  h.Step(300);
  EXPECT_EQ(marquee->GetText(), "abc");  // one text runs again and again
  EXPECT_LT(X(), 2.0f + w / 2 + 0.5f);
}

TEST_F(MarqueeTest, MarqueeOffStandsInTheMiddle) {
  marquee->SetText({"still"}, false, false);
  h.Step();
  EXPECT_EQ(marquee->state(), Marquee::STATE::STOP);
  h.Step(90);
  EXPECT_EQ(X(), 0.0f);
}

TEST_F(MarqueeTest, EmptyListShowsNothing) {
  label->SetText("old");
  marquee->SetText({}, true, false);
  h.Step(30);
  EXPECT_EQ(label->_text, "");
  EXPECT_EQ(marquee->GetText(), "");
  EXPECT_FALSE(label->_trans->IsMove());
  EXPECT_TRUE(h.errors().empty());
}

std::vector<UIVertex> Character(float left, float right) {
  std::vector<UIVertex> v;
  for (float x : {left, left, right, right, right, left})
    v.push_back(UIVertex{engine::Vec3{x, 0, 5}, 255, 255, 255, 40});
  return v;
}

TEST(Marquee2Effect, ShiftsMasksAndStartsAgain) {
  testsupport::Harness h;
  auto* effect = engine::CreateObject("Footer")->AddComponent<Marquee2TextEffect>();
  // Two characters; after the first step both sit 697 units right of their place.
  std::vector<UIVertex> v = Character(-260, -245);
  const auto second = Character(-245, -230);
  v.insert(v.end(), second.begin(), second.end());
  effect->Modify(v);
  EXPECT_EQ(effect->moveX(), -3.0f);
  EXPECT_EQ(v[0].position, (engine::Vec3{437, 0, 0}));
  // Inside the band fully opaque whatever the text's alpha; a character across its edge
  // fades by vertex.
  const uint8_t expected[] = {255, 255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0};
  for (std::size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i].a, expected[i]) << i;

  std::vector<UIVertex> none;
  effect->Modify(none);
  EXPECT_EQ(effect->moveX(), 0.0f);  // no vertices: start again

  // Once the last character's first vertex has passed -800 the text starts again.
  std::vector<UIVertex> far = Character(-1500, -1490);
  effect->Modify(far);
  EXPECT_EQ(effect->moveX(), 0.0f);
}

TEST(Marquee2Effect, EmptyTextDoesNotScrollAndSetTextStartsFromTheRight) {
  testsupport::Harness h;
  engine::SceneObject* obj = engine::CreateObject("Footer");
  obj->AddComponent<engine::TextLabel>();
  auto* effect = obj->AddComponent<Marquee2TextEffect>();
  auto* marquee = obj->AddComponent<Marquee2>();
  h.Step(5);
  EXPECT_EQ(effect->moveX(), 0.0f);
  EXPECT_TRUE(effect->vertices().empty());
  marquee->SetText("news");
  h.Step(2);
  EXPECT_EQ(effect->GetText(), "news");
  EXPECT_EQ(effect->moveX(), -6.0f);
  ASSERT_EQ(effect->vertices().size(), 4 * Marquee2TextEffect::kVerticesPerCharacter);
  EXPECT_EQ(effect->vertices()[0].position.x, 694.0f);  // right of the band: hidden
  EXPECT_EQ(effect->vertices()[0].a, 0);
  marquee->SetText("again");
  EXPECT_EQ(effect->moveX(), 0.0f);
  // An emptied line draws nothing of the text before it.
  h.Step(2);
  ASSERT_FALSE(effect->vertices().empty());
  marquee->SetText("");
  h.Step(2);
  EXPECT_TRUE(effect->vertices().empty());
}

// The footer's campaign line colours its "(Still N days)" part: each character keeps the colour
// of its mark-up, the others the label's, and no tag is shown as text.
TEST(Marquee2Effect, CharactersKeepTheColoursOfTheirMarkUp) {
  testsupport::Harness h;
  engine::SceneObject* obj = engine::CreateObject("Footer");
  auto* label = obj->AddComponent<engine::TextLabel>();
  label->SetRichText(true);
  label->SetColor(engine::Color{0, 0, 1, 1});
  auto* effect = obj->AddComponent<Marquee2TextEffect>();
  effect->Init("a(<color=#FFFF00>Still 2</color>)");
  effect->ModifyMesh();
  const auto& v = effect->vertices();
  ASSERT_EQ(v.size(), 10 * Marquee2TextEffect::kVerticesPerCharacter);
  const auto rgb = [&v](std::size_t character) {
    const UIVertex& at = v[character * Marquee2TextEffect::kVerticesPerCharacter];
    return std::vector<int>{at.r, at.g, at.b};
  };
  const std::vector<int> blue{0, 0, 255}, yellow{255, 255, 0};
  for (std::size_t c : {0u, 1u, 9u}) EXPECT_EQ(rgb(c), blue) << c;
  for (std::size_t c = 2; c <= 8; ++c) EXPECT_EQ(rgb(c), yellow) << c;
}

}  // namespace
