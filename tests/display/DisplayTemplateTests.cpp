/*
 * Writes one JSON template to a temporary resource root, instantiates it, and checks that each
 * display widget ends up linked to the parts its template fields name. A single test carries the
 * whole path: component registration, file writing, Instantiate, then one block of checks for each
 * widget. The resource root is shared state, so it is switched only around the Instantiate call.
 */
#include <gtest/gtest.h>

#include <string>

#include "display/sprite/BarSpriteRenderer.h"
#include "display/DisplayComponents.h"
#include "display/widget/Gauge.h"
#include "display/widget/NumberDisp.h"
#include "display/widget/NumericObj.h"
#include "display/widget/Progress.h"
#include "display/widget/RarityEmblem.h"
#include "display/text/TextUnit.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"

namespace {

// Templates name their parts by child path; the widgets find them when they wake.
constexpr const char* kTemplate = R"({
  "name": "Widgets",
  "children": [
    {"name": "score", "components": [{"type": "NumericObj", "places": ["a", "b"],
                                      "commas": ["c"], "sign": "s", "leftPacking": true}],
     "children": [{"name": "a", "children": [{"name": "0"}, {"name": "1"}]},
                  {"name": "b", "children": [{"name": "0"}, {"name": "1"}]},
                  {"name": "c"}, {"name": "s"}]},
    {"name": "gauge", "components": [{"type": "Gauge", "animTime": 0, "scaleRate": 10}],
     "children": [{"name": "left"}, {"name": "right"}, {"name": "off"}, {"name": "on"}]},
    {"name": "emblem", "components": [{"type": "RarityEmblem", "emblems": ["r1", "r2"],
                                       "bars": ["", "r2/bar"]}],
     "children": [{"name": "r1"},
                  {"name": "r2", "children": [{"name": "bar",
                                               "components": [{"type": "BarSpriteRenderer",
                                                               "dir": 1}]}]}]},
    {"name": "gold", "components": [{"type": "NumberDisp", "text": "num", "dispType": 2}],
     "children": [{"name": "num", "components": [{"type": "TextUnit"}]}]},
    {"name": "progress", "components": [{"type": "Progress", "slash": "slash"}],
     "children": [{"name": "slash"}]}
  ]
})";

TEST(DisplayTemplates, WidgetsFindTheirPartsByPath) {
  testsupport::Harness h;
  // The template names its components by type string, so the types are registered before
  // Instantiate reads it.
  RegisterDisplayComponents();
  testsupport::TempFolder root;
  ASSERT_TRUE(engine::Files::MakeDirs(root.path() + "/templates/Test"));
  ASSERT_TRUE(engine::Files::WriteFile(root.path() + "/templates/Test/Widgets.json",
                                       std::string_view(kTemplate)));
  const std::string shipped = engine::Resources::Root();
  engine::Resources::SetRoot(root.path());
  engine::SceneObject* obj = engine::Instantiate("Test/Widgets");
  // Restored before the assertion below, because a failed ASSERT leaves the test at once and would
  // keep the temporary root in place for later tests.
  engine::Resources::SetRoot(shipped);
  ASSERT_NE(obj, nullptr) << (h.errors().empty() ? "" : h.errors().front());

  auto* score = obj->Find("score")->GetComponent<NumericObj>();
  ASSERT_EQ(score->placeCount(), 2);
  EXPECT_EQ(score->GetNumObjcet(1), obj->Find("score/b"));
  ASSERT_EQ(score->_comma_obj_ary.size(), 1u);
  // With two places, the single character lands on the last one, b, and lights its child "1".
  score->SetNum(std::string_view("1"));  // left packing: the last place
  EXPECT_TRUE(obj->Find("score/b/1")->activeSelf());
  EXPECT_FALSE(obj->Find("score/b/0")->activeSelf());

  auto* gauge = obj->Find("gauge")->GetComponent<Gauge>();
  EXPECT_EQ(gauge->_obj_on.get(), obj->Find("gauge/on"));
  gauge->Init(2.0f, 1.0f, 2.0f);
  // The fill is size times rate times scaleRate: 2 * (1 / 2) * 10 = 10. One frame is enough
  // because animTime is 0.
  h.Step();
  EXPECT_FLOAT_EQ(obj->Find("gauge/on")->localScale().x, 10.0f);

  auto* emblem = obj->Find("emblem")->GetComponent<RarityEmblem>();
  EXPECT_EQ(emblem->emblem(1), obj->Find("emblem/r2"));
  ASSERT_EQ(emblem->_bar_gauge.size(), 2u);
  // The empty bar path still takes a slot, which keeps the bar list in step with the emblem list:
  // index 1 is r2 in both.
  EXPECT_FALSE(emblem->_bar_gauge[0]);
  ASSERT_TRUE(emblem->_bar_gauge[1]);
  EXPECT_EQ(emblem->_bar_gauge[1]->Dir(), SpriteUtil::BarSpriteRenderer::DIR::VERTICAL);

  auto* gold = obj->Find("gold")->GetComponent<NumberDisp>();
  EXPECT_EQ(gold->_type, NumberDisp::DispType::GOLD);
  // The text field names a child object, but the link held is that child's TextUnit component.
  EXPECT_EQ(gold->_textUnit.get(), obj->Find("gold/num")->GetComponent<TextUnit>());

  EXPECT_EQ(obj->Find("progress")->GetComponent<Progress>()->slash.get(),
            obj->Find("progress/slash"));
}

}  // namespace
