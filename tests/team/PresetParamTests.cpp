// The parameter block of a card: totals raised by aptitude, breakdown, gauges, bonus rows.
#include <gtest/gtest.h>

#include "display/ColorManager.h"
#include "team/widget/PresetParam.h"
#include "tests/team/CardWidgetFixture.h"

namespace {

using teamtest::Label;
using PARAM_TYPE = PresetParam::PARAM_TYPE;

// Four totals with position labels, favour and stamina, the breakdown rows.
struct ParamLayout {
  PresetParam* param = nullptr;
  engine::SceneObject* detail = nullptr;
  // Index i names the same parameter in each list, because the loop pushes one label per list on
  // each turn. Breakdown labels are made under detail and the totals under the root, so the
  // breakdown can be switched off while the totals stay. No favour bar is set here; the test that
  // needs one adds it.
  ParamLayout() {
    engine::SceneObject* root = engine::CreateObject("PresetParam");
    param = root->AddComponent<PresetParam>();
    detail = engine::CreateObject("detail", root);
    param->_obj_detail = detail;
    for (int i = 0; i < 4; ++i) {
      const std::string n = std::to_string(i);
      param->_text_param_total.emplace_back(Label("total" + n, root));
      param->_text_param_pos_maching.emplace_back(Label("matched" + n, root));
      param->_text_param_base.emplace_back(Label("base" + n, detail));
      param->_text_param_training.emplace_back(Label("training" + n, detail));
      param->_text_param_max.emplace_back(Label("max" + n, detail));
      param->_text_param_basic.emplace_back(Label("basic" + n, detail));
      param->_text_param_skill.emplace_back(Label("skill" + n, detail));
      param->_text_param_appearance.emplace_back(Label("costume" + n, detail));
      param->_text_param_ex_status.emplace_back(Label("ex" + n, detail));
    }
    param->_text_favor = Label("favor", root);
    param->_text_stamina = Label("stamina", root);
  }
  std::string Total(int i) const { return param->_text_param_total[i]->_text; }
  std::string Matched(int i) const { return param->_text_param_pos_maching[i]->_text; }
};

class PresetParamTest : public teamtest::CardWidgetTest {};

TEST_F(PresetParamTest, AptitudeRaisesATotalByWholePoints) {
  auto card = teamtest::OwnCard();
  struct Case {
    int32_t level;
    int32_t param;
    int32_t position;
    int32_t expected;
  };
  const Case cases[] = {
      {1, 150, 4, 157},  {2, 150, 4, 165}, {3, 150, 4, 165},
      {1, 150, -1, 150}, {1, 19, 4, 19},                       // 0.95 is under a point
      {1, 20, 4, 21},    {0, 150, 4, 150}, {2, 150, 10, 150},  // no "position11"
  };
  for (const Case& c : cases) {
    // Positions count from 0 but the card's keys count from 1, so position 4 reads "position5".
    // The entry is overwritten on each turn, which lets one card serve all the cases.
    card->_proper["position5"] = c.level;
    EXPECT_EQ(PresetParam::GetParamProper(*card, c.param, c.position), c.expected)
        << c.level << " " << c.param << " " << c.position;
  }
}

TEST_F(PresetParamTest, TotalsShowThePositionLabelOnlyWhenRaised) {
  auto card = teamtest::OwnCard();
  // Keys 0 to 3 feed the four totals and key 4 feeds the stamina label.
  card->_param = {{0, 150}, {1, 19}, {2, 300}, {3, 40}, {4, 900}};
  card->_proper["position5"] = 1;
  ParamLayout layout;
  layout.param->SetParam(*card, false, false, 4);
  EXPECT_EQ(layout.Matched(0), "157");
  // A raised value moves to the position label and the plain label is emptied, so the two never
  // show side by side.
  EXPECT_EQ(layout.Total(0), "");
  EXPECT_EQ(layout.Matched(1), "");  // 19 is not raised
  EXPECT_EQ(layout.Total(1), "19");
  EXPECT_FALSE(layout.detail->activeSelf());
  EXPECT_EQ(layout.param->_text_stamina->_text, "900");

  // The same widget is filled again without a position, so the "157" left by the first call has to
  // be cleared as well as the plain total written.
  layout.param->SetParam(*card, false, false, -1);
  EXPECT_EQ(layout.Total(0), "150");
  EXPECT_EQ(layout.Matched(0), "");

  // A layout without position labels shows plain totals whatever the position.
  layout.param->_text_param_pos_maching.clear();
  // Position 4 would raise 150 to 157, but with no label to carry the raised figure the plain 150
  // is written.
  layout.param->SetParam(*card, false, false, 4);
  EXPECT_EQ(layout.Total(0), "150");
}

TEST_F(PresetParamTest, StaminaBreakdownRunsToBasePlusTrainingPlusBoard) {
  auto card = teamtest::OwnCard();
  // The maximum is 900 + 30 + 20 = 950, and the basic column shows the same sum.
  card->_base_param[4] = 900;
  card->_training_param[4] = 30;
  card->_board_param[4] = 20;
  card->_skill_param[0] = 0;
  ParamLayout layout;
  // Row numbers follow this list and not the parameter ids: row 0 shows parameter 4 (stamina) and
  // row 1 shows parameter 0. That is why the zero skill value set above is looked for in row 1,
  // where it appears as a dash.
  const std::vector<int32_t> list = {4, 0};
  layout.param->SetParam(*card, true, false, -1, &list);
  EXPECT_TRUE(layout.detail->activeSelf());
  EXPECT_EQ(layout.param->_text_param_max[0]->_text, "950");
  EXPECT_EQ(layout.param->_text_param_basic[0]->_text, "950");
  EXPECT_EQ(layout.param->_text_param_training[0]->_text, "+20");  // the board bonus
  EXPECT_EQ(layout.param->_text_param_skill[1]->_text, "-");
}

TEST_F(PresetParamTest, FavourBarRunsTo500WithoutTheBaseCostumeOrAMaximum) {
  auto card = teamtest::OwnCard();
  ParamLayout layout;
  auto* bar_obj = engine::CreateObject("bar");
  layout.param->_bar_favor = bar_obj->AddComponent<SpriteUtil::BarSpriteRenderer>();
  // Both sources of a maximum are taken away, the "0000" entry here and the costume's master data
  // below, which leaves the bar its fallback of 500.
  card->_appearance_data.erase("0000");
  // The change is made on a clone that then replaces the costume on the card, so the object the
  // card held before is not edited.
  auto costume = card->_now_appearance_user_data->Clone();
  costume->_dataM = nullptr;
  costume->_favor = 70;
  card->_now_appearance_user_data = costume;
  layout.param->SetParam(*card, false, true, -1);
  EXPECT_EQ(layout.param->_text_favor->_text, "70");
  EXPECT_FLOAT_EQ(layout.param->_bar_favor->MaxVal(), 500.0f);
  EXPECT_EQ(layout.param->_bar_favor->Dir(), SpriteUtil::BarSpriteRenderer::DIR::VERTICAL);
}

TEST_F(PresetParamTest, PlusRowsColoursAndTheUnknownCard) {
  ParamLayout layout;
  engine::SceneObject* parent = layout.param->_text_param_skill[1]->gameObject()->parent();
  // The parent starts hidden so that the check below proves SetPlusParam switched it on.
  parent->SetActive(false);
  // Values map to rows by index. A positive value gets a plus sign, zero becomes a dash and a
  // negative value keeps its own minus sign.
  layout.param->SetPlusParam({4, 0, -3}, true, PARAM_TYPE::SKILL);
  EXPECT_EQ(layout.param->_text_param_skill[0]->_text, "+4");
  EXPECT_EQ(layout.param->_text_param_skill[1]->_text, "-");
  EXPECT_EQ(layout.param->_text_param_skill[2]->_text, "-3");
  EXPECT_TRUE(parent->activeSelf());
  layout.param->SetPlusParam({9}, false, PARAM_TYPE::FAVOR);  // no row: nothing
  EXPECT_EQ(layout.param->_text_favor->_text, "");

  layout.param->SetColor(PARAM_TYPE::TOTAL, 2, "#FF0000");
  EXPECT_EQ(layout.param->_text_param_total[2]->GetColor(), ColorManager::GetColor("#FF0000"));
  // A colour string without the leading # is not looked up by name; the label turns fully clear.
  layout.param->SetColor(PARAM_TYPE::TOTAL, 2, "red");
  EXPECT_EQ(layout.param->_text_param_total[2]->GetColor(), engine::Color::Clear());
  // Index 4 is one past the last label, so the call has to return before it touches the list.
  layout.param->SetColor(PARAM_TYPE::TOTAL, 4, "red");  // past the four: nothing

  layout.param->SetParam_Unknown();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(layout.Total(i), "-");
  EXPECT_EQ(layout.param->_text_favor->_text, "-");
  EXPECT_EQ(layout.param->_text_stamina->_text, "-");
}

}  // namespace
