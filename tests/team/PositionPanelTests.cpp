// The aptitude panel and the sprite-digit rate number.
#include <gtest/gtest.h>

#include <vector>

#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "team/widget/PositionPanel.h"
#include "tests/support/Harness.h"

namespace {

// A panel of `widgets` aptitude widgets of three images each and three markers.
struct PanelLayout {
  PositionPanel* panel = nullptr;
  std::vector<std::vector<engine::SceneObject*>> images;
  std::vector<engine::SceneObject*> markers;

  // Order is what ties the parts together: the widget at index i takes the i-th aptitude, and its
  // image at index j stands for level j + 1. The raw pointers kept here let a test look at the
  // objects without going through the panel.
  explicit PanelLayout(int widgets) {
    engine::SceneObject* root = engine::CreateObject("PositionPanel");
    panel = root->AddComponent<PositionPanel>();
    for (int i = 0; i < widgets; ++i) {
      engine::SceneObject* obj = engine::CreateObject("proper" + std::to_string(i), root);
      auto* proper = obj->AddComponent<PositionPanelProper>();
      images.emplace_back();
      for (int j = 0; j < 3; ++j) {
        engine::SceneObject* img = engine::CreateObject("lv" + std::to_string(j + 1), obj);
        proper->_obj_proper.emplace_back(img);
        images.back().push_back(img);
      }
      panel->_proper.emplace_back(proper);
    }
    for (int i = 0; i < 3; ++i) {
      markers.push_back(engine::CreateObject("marker" + std::to_string(i), root));
      panel->_obj_position.emplace_back(markers.back());
    }
  }
  // The level a widget lights: 1..3, 0 for none.
  int Lit(int widget) const {
    // A second lit image turns the result into -1, and a third leaves it there. With images 0 and
    // 1 both on, lit goes 0, 1, -1, so a widget showing two levels fails each comparison with 0 to
    // 3.
    int lit = 0;
    for (int j = 0; j < 3; ++j)
      if (images[widget][j]->activeSelf()) lit = lit ? -1 : j + 1;
    return lit;
  }
};

TEST(PositionPanel, LevelsLightOneImageEachAndHideTheMarkers) {
  testsupport::Harness h;
  PanelLayout layout(4);
  // Level 0 lights no image, so the second widget stays dark between lit neighbours.
  layout.panel->SetProper(std::vector<int32_t>{3, 0, 1, 2}, 4);
  EXPECT_EQ(layout.Lit(0), 3);
  EXPECT_EQ(layout.Lit(1), 0);
  EXPECT_EQ(layout.Lit(2), 1);
  EXPECT_EQ(layout.Lit(3), 2);
  for (auto* marker : layout.markers) EXPECT_FALSE(marker->activeSelf());

  // A short aptitude list leaves the widgets past its end dark.
  layout.panel->SetProper(std::vector<int32_t>{2}, -1);
  EXPECT_EQ(layout.Lit(0), 2);
  // This widget was lit at level 2 by the call before, so the panel has to clear it and not merely
  // skip it.
  EXPECT_EQ(layout.Lit(3), 0);
}

TEST(PositionPanel, DictionaryFormsReadPositionKeysAndCapThePlusAtThree) {
  testsupport::Harness h;
  PanelLayout layout(3);
  const PositionPanel::ProperDict base = {{"position1", 2}, {"position2", 1}, {"position3", 0}};
  const PositionPanel::ProperDict plus = {{"position1", 2}, {"position2", 1}, {"position3", 0}};
  // Base and plus are added key by key, then capped: 2 + 2 = 4 becomes 3, 1 + 1 = 2 stays, 0 + 0
  // lights nothing.
  layout.panel->SetProper(base, plus, -1);
  EXPECT_EQ(layout.Lit(0), 3);
  EXPECT_EQ(layout.Lit(1), 2);
  EXPECT_EQ(layout.Lit(2), 0);
  // Keys in another order still land on their own widgets.
  layout.panel->SetProper(
      PositionPanel::ProperDict{{"position3", 1}, {"position1", 3}, {"position2", 0}}, -1);
  EXPECT_EQ(layout.Lit(0), 3);
  EXPECT_EQ(layout.Lit(2), 1);
}

struct RateLayout {
  PositionPanelProperRate* rate = nullptr;
  std::vector<engine::SceneObject*> parts;
  // The parts must be created in the order of the component's LEAD, TRAIL, ONES and TENS
  // constants, because the tests index this vector with them. This is not the order on screen,
  // where the tens stand before the ones.
  RateLayout() {
    engine::SceneObject* root = engine::CreateObject("rate");
    rate = root->AddComponent<PositionPanelProperRate>();
    for (const char* name : {"lead", "trail", "ones", "tens"}) {
      parts.push_back(engine::CreateObject(name, root));
      // An x far from any expected place exposes a part that was not moved; the odd y and z show
      // whether they survive the move.
      parts.back()->SetLocalPosition({9.0f, 0.5f, 0.25f});
      rate->_obj_digit.emplace_back(parts.back());
    }
  }
  float X(int part) const { return parts[part]->localPosition().x; }
};

TEST(PositionPanelProperRate, RowsAreCentredOnTheOrigin) {
  testsupport::Harness h;
  RateLayout one;
  // Three parts are visible, 0.17 apart and centred: -0.17, 0 and 0.17. The hidden tens digit
  // takes up no room.
  one.rate->SetProperRate(5);
  EXPECT_FALSE(one.parts[PositionPanelProperRate::TENS]->activeSelf());
  EXPECT_TRUE(one.parts[PositionPanelProperRate::ONES]->activeSelf());
  EXPECT_NEAR(one.X(PositionPanelProperRate::LEAD), -0.17f, 1e-5f);
  EXPECT_NEAR(one.X(PositionPanelProperRate::ONES), 0.0f, 1e-5f);
  EXPECT_NEAR(one.X(PositionPanelProperRate::TRAIL), 0.17f, 1e-5f);
  EXPECT_FLOAT_EQ(one.parts[0]->localPosition().y, 0.5f);  // y and z kept
  EXPECT_FLOAT_EQ(one.parts[0]->localPosition().z, 0.25f);

  RateLayout two;
  // With four parts the row is 3 x 0.17 = 0.51 long from first to last centre, so it starts at
  // -0.255 and goes on in steps of 0.17.
  two.rate->SetProperRate(15);
  EXPECT_TRUE(two.parts[PositionPanelProperRate::TENS]->activeSelf());
  EXPECT_NEAR(two.X(PositionPanelProperRate::LEAD), -0.255f, 1e-5f);
  EXPECT_NEAR(two.X(PositionPanelProperRate::TENS), -0.085f, 1e-5f);
  EXPECT_NEAR(two.X(PositionPanelProperRate::ONES), 0.085f, 1e-5f);
  EXPECT_NEAR(two.X(PositionPanelProperRate::TRAIL), 0.255f, 1e-5f);

  // Out of range: both digits hidden, the layout as it was.
  for (int bad : {100, -1}) {
    // 100 would need a third digit and -1 has none to show. The lead stays at -0.255, where the 15
    // put it.
    two.rate->SetProperRate(bad);
    EXPECT_FALSE(two.parts[PositionPanelProperRate::TENS]->activeSelf()) << bad;
    EXPECT_FALSE(two.parts[PositionPanelProperRate::ONES]->activeSelf()) << bad;
    EXPECT_NEAR(two.X(PositionPanelProperRate::LEAD), -0.255f, 1e-5f) << bad;
  }
}

TEST(PositionPanelProperRate, TooFewPartsIsAnErrorNotACrash) {
  testsupport::Harness h;
  auto* rate = engine::CreateObject("rate")->AddComponent<PositionPanelProperRate>();
  rate->SetProperRate(7);
  // The component has no digit objects at all; the call must return after logging exactly one
  // error.
  ASSERT_EQ(h.errors().size(), 1u);
}

TEST(PositionPanel, SetLayerNeedsAKnownSortingLayer) {
  testsupport::Harness h;
  PanelLayout layout(1);
  auto* renderer = layout.images[0][0]->AddComponent<engine::SpriteRenderer>();
  // "nowhere" is not a sorting layer, so the renderer keeps its order of 0 instead of taking the
  // new order without the layer.
  layout.panel->Init("Default", "nowhere", 30);
  EXPECT_EQ(renderer->sortingOrder(), 0);
  layout.panel->Init("Default", "front", 30);
  EXPECT_EQ(renderer->sortingLayerName(), "front");
  // The image is drawn one step above the order passed in: 30 gives 31.
  EXPECT_EQ(renderer->sortingOrder(), 31);
}

}  // namespace
