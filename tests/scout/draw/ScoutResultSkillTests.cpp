// The result scene's skill displays: the skill display's bubble, opened by its detail button
// and closed by the next touch anywhere, and the skill row whose press shows and hides its
// text broken every twelve characters.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/skill/SkillData.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "scout/draw/ScoutDrawComponents.h"
#include "scout/draw/result/ScoutResultDetail.h"
#include "scout/draw/result/ScoutResultSkill.h"
#include "tests/ui/UITestSupport.h"
#include "ui/control/ButtonAction.h"

namespace {

// The id is the same for every skill, as the tests tell them apart by name and text. The category
// is a key into SkillData::CATEGORY_NAME(), so it has to be one that the table holds.
std::shared_ptr<SkillData> Skill(int32_t category, const char* name, const char* text) {
  auto skill = std::make_shared<SkillData>();
  skill->_skill_id = 501;
  skill->_skill_category = category;
  skill->_skill_name = name;
  skill->_skill_text = text;
  return skill;
}

// The components are registered in the constructor, ahead of any test body, because the templates
// the tests instantiate carry them.
class ScoutResultSkillTest : public uitest::UITest {
 protected:
  ScoutResultSkillTest() { RegisterScoutDrawComponents(); }
  static std::string Text(engine::SceneObject* root, const std::string& path) {
    // Reads the string held by the text component, so text under a hidden object can be read too.
    // The path must exist and lead to a TextUnit.
    return root->Find(path)->GetComponent<TextUnit>()->_text;
  }
};

TEST_F(ScoutResultSkillTest, TheBubbleOpensOnItsButtonAndClosesOnTheNextTouch) {
  engine::SceneObject* obj = engine::Instantiate("Prefabs/ScoutResult/SkillDisp", nullptr);
  ASSERT_NE(obj, nullptr);
  auto* disp = obj->GetComponent<ScoutResult::SkillDisp>();
  h.Step();
  engine::SceneObject* icon = obj->Find("iconBase/icon");
  ASSERT_NE(icon, nullptr) << "the icon is made under its base";
  EXPECT_FALSE(obj->Find("fukidasi")->activeSelf());
  // Filling in the skill comes before the bubble is opened; the name shows without it.
  disp->setData(Skill(1, "Dash", "Runs fast."));
  EXPECT_EQ(Text(obj, "name"), "Dash");

  obj->Find("btn_detail")->GetComponent<ButtonAction>()->Action();
  // This step gives the display the chance to take the opening press for the closing touch, which
  // it must not do.
  h.Step();
  EXPECT_TRUE(disp->IsFukidasiVisible()) << "the opening press does not close it";
  EXPECT_TRUE(obj->Find("fukidasi")->activeSelf());
  // A real tap on the screen, unlike the direct Action() above, and placed near a corner to show
  // that the touch need not hit the button or the bubble.
  h.TapAtScreen({20.0f, 20.0f});
  h.Step();
  EXPECT_FALSE(disp->IsFukidasiVisible());
  EXPECT_FALSE(obj->Find("fukidasi")->activeSelf());
}

TEST_F(ScoutResultSkillTest, ASkillRowTogglesItsBrokenText) {
  engine::SceneObject* obj =
      engine::Instantiate("Prefabs/ScoutResult/ScoutResultCharaSkill", nullptr);
  ASSERT_NE(obj, nullptr);
  auto* row = obj->GetComponent<ScoutResult::ScoutResultCharaSkill>();
  int pressed = 0;
  // The row has its own work to do on a press, so the test counts the calls to see that the
  // caller's function still runs.
  row->SetActionFunction([&pressed] { ++pressed; });
  const auto skill = Skill(1, "Long Shot", "Shoots from far away with power");
  row->Init(*skill);
  EXPECT_EQ(Text(obj, "name"), "Long Shot");
  EXPECT_EQ(Text(obj, "category"), SkillData::CATEGORY_NAME().at(1));
  // Spaces count and words are cut: "Shoots from " is twelve characters with its last space, "far
  // away wit" the next twelve, and "h power" the seven that remain, with no break after them. The
  // text is filled in while its object is still hidden.
  EXPECT_EQ(Text(obj, "skill_text/text"), "Shoots from \nfar away wit\nh power");
  EXPECT_FALSE(obj->Find("skill_text")->activeSelf());

  row->Action();
  EXPECT_EQ(pressed, 1) << "the button's own action runs first";
  EXPECT_TRUE(row->IsDetail());
  EXPECT_TRUE(obj->Find("skill_text")->activeSelf());
  // The same call hides the text again, so Action() switches between the two states and does not
  // only open.
  row->Action();
  EXPECT_FALSE(obj->Find("skill_text")->activeSelf());
  row->Init(*skill);
  EXPECT_FALSE(row->IsDetail()) << "a new skill starts closed";
}

// The detail's costume skill carries its rarity emblem, which takes a tap for the skill's detail.
TEST_F(ScoutResultSkillTest, TheCostumeSkillShowsItsEmblemWithItsDetailTap) {
  // The costume skill's row is part of the detail's template, so the whole detail is made and the
  // row looked up inside it.
  engine::SceneObject* obj =
      engine::Instantiate("Prefabs/ScoutResult/ScoutResultNormalDetail", nullptr);
  ASSERT_NE(obj, nullptr);
  engine::SceneObject* row = obj->Find("new_cloth_skill_obj/new_cloth_skill");
  ASSERT_NE(row, nullptr);
  auto* disp = row->GetComponent<ScoutResult::NewClothSkillDisp>();
  ASSERT_NE(disp, nullptr);
  disp->SetData(Skill(1, "Dash", "Runs fast."));
  EXPECT_EQ(Text(row, "name"), "Dash");
  engine::SceneObject* emblem = row->Find("emblem");
  ASSERT_NE(emblem, nullptr);
  auto* icon = emblem->Find("type/skillIcon");
  ASSERT_NE(icon, nullptr) << "the emblem draws the skill's picture";
  // The icon object alone would draw nothing, so the sprite it was given is checked as well.
  EXPECT_NE(icon->GetComponent<engine::SpriteRenderer>()->sprite(), nullptr);
  // Only the presence of the button is checked here; it is not pressed.
  EXPECT_NE(emblem->GetComponent<ButtonAction>(), nullptr) << "a tap opens the skill's detail";
}

}  // namespace
