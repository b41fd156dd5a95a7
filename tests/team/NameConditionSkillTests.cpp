// The name block, the condition icon and the card skill list.
#include <gtest/gtest.h>

#include <optional>

#include "core/game/GameMgr.h"
#include "data/chara/CharaGrowth.h"
#include "data/charamaster/CharaMasters.h"
#include "data/skill/SkillData.h"
#include "display/widget/RarityEmblem.h"
#include "team/TeamCardHooks.h"
#include "team/widget/CharaNameDisp.h"
#include "team/widget/PresetName.h"
#include "team/widget/PresetSkillListAndCloth.h"
#include "team/widget/SkillRarityEmblem.h"
#include "tests/team/CardWidgetFixture.h"

namespace {

using teamtest::Child;
using teamtest::Label;

// Level n starts at (n - 1) x 1234 experience.
class NameTest : public teamtest::CardWidgetTest {
 protected:
  // Adds a growth table to the card masters: level 1 starts at 0, level 3 at 2468, level 4 at 3702
  // and level 50 at 49 x 1234 = 60466. The expected texts in the level tests are worked out from
  // these numbers.
  void SetUp() override {
    CardWidgetTest::SetUp();
    Dict rows;
    for (int32_t lv = 1; lv <= 50; ++lv)
      rows.Set(std::to_string(lv), Value(Dict{{"lv", lv}, {"exp", (lv - 1) * 1234}}));
    ASSERT_TRUE(CharaMasters::SetCharaGrowData(rows).ok());
  }
};

// A name block wired by hand. It creates scene objects, so build it inside a test, when the
// fixture's engine is running. Mark needs a layout built with with_belong true.
struct NameLayout {
  PresetName* name = nullptr;
  engine::SceneObject *lv_block = nullptr, *lv_max_block = nullptr;
  explicit NameLayout(bool with_belong) {
    engine::SceneObject* root = engine::CreateObject("PresetName");
    name = root->AddComponent<PresetName>();
    name->_text_name = Label("name", root);
    name->_text_lv = Label("lv", root);
    name->_text_exp_next = Label("next", root);
    lv_block = Child("set_lv", root);
    lv_max_block = Child("set_lv_max", root);
    name->_obj_set_lv = lv_block;
    name->_obj_set_lv_max = lv_max_block;
    // Leaves the block without a "belong" object, the case in which there is no placement mark to
    // switch.
    if (!with_belong) return;
    engine::SceneObject* belong = Child("belong", root);
    // Child makes a new object at each pass, so each mark gets a "frame" of its own and lies two
    // levels below "belong"; that is why Mark searches deep. The names are matched as strings, so
    // keep their spelling in step with the lookups.
    for (const char* mark : {"icon_team", "clunhouse", "company", "stadium"})
      Child(mark, Child("frame", belong));
  }
  bool Mark(const char* mark) const {
    return name->gameObject()->Find("belong")->FindDeep(mark)->activeSelf();
  }
};

TEST_F(NameTest, LevelAndNextExperience) {
  struct Case {
    int32_t exp, lv, max_lv;
    const char* lv_text;
    const char* next_text;  // "" when hidden
  };
  // At level 1 with 0 experience, level 2 is 1234 away. In the second case 60466 is where level 50
  // starts, so the block shows 50 although it was handed 49. In the third the level handed in
  // counts as the maximum even with 0 experience.
  const Case cases[] = {
      {0, 1, 50, "1", "1,234"},
      {60466, 49, 50, "50", ""},  // all of the last level's experience
      {0, 50, 50, "50", ""},
  };
  NameLayout layout(false);
  for (const Case& c : cases) {
    layout.name->SetLvExp(c.exp, c.lv, c.max_lv);
    // The empty text doubles as the flag for the maximum level, which swaps the two level blocks
    // and hides the next-experience label.
    const bool below_max = c.next_text[0] != '\0';
    EXPECT_EQ(layout.name->_text_lv->_text, c.lv_text) << c.lv;
    EXPECT_EQ(layout.name->_text_exp_next->gameObject()->activeSelf(), below_max) << c.lv;
    // A hidden label may keep an old text, so its content is compared just while it is visible.
    if (below_max) {
      EXPECT_EQ(layout.name->_text_exp_next->_text, c.next_text);
    }
    EXPECT_EQ(layout.lv_block->activeSelf(), below_max) << c.lv;
    EXPECT_EQ(layout.lv_max_block->activeSelf(), !below_max) << c.lv;
  }
  // SetLv takes the number as it is, with no maximum applied, and groups it by thousands.
  layout.name->SetLv(1234);
  EXPECT_EQ(layout.name->_text_lv->_text, "1,234");
}

// The older name plate: the card's rarity, name, reading, level and the experience still needed,
// grouped by thousands.
TEST_F(NameTest, TheOlderNamePlateShowsTheCard) {
  auto card = teamtest::OwnCard();
  card->_lv = 3;
  // Below the 2468 at which level 3 starts, on purpose or not the plate takes both values as
  // given: 3702 - 1000 = 2702 still needed.
  card->_exp = 1000;
  card->_max_lv = 50;
  card->_rarity = 4;
  engine::SceneObject* root = engine::CreateObject("CharaNameDisp");
  auto* plate = root->AddComponent<Chara::CharaNameDisp>();
  plate->_rarity_emblem = Child("rarity", root)->AddComponent<RarityEmblem>();
  plate->_name = Label("name", root);
  plate->_furigana = Label("furigana", root);
  plate->_lv = Label("lv", root);
  plate->_nextExp = Label("next", root);
  plate->SetData(*card);
  EXPECT_EQ(plate->_rarity_emblem->rarity(), 4);
  EXPECT_EQ(plate->_name->_text, "Heroine 3001");
  EXPECT_EQ(plate->_furigana->_text, card->_charaDataM->_furigana);
  EXPECT_EQ(plate->_lv->_text, "3");
  EXPECT_EQ(plate->_nextExp->_text, "2,702") << "level 4 starts at 3,702";
  // A plate without parts fills what it has.
  engine::CreateObject("bare")->AddComponent<Chara::CharaNameDisp>()->SetData(*card);
}

// A club facility answer for the placement marks.
struct FacilityHooks : Team::TeamCardHooks {
  // -1 is the answer for a character placed in no facility, and the starting state.
  int32_t facility = -1;
  int32_t GetCharaManageType(int32_t) override { return facility; }
};

TEST_F(NameTest, PlacementMarkFollowsTheFacility) {
  auto hooks = std::make_shared<FacilityHooks>();
  Team::TeamCardHooks::Install(hooks);
  auto card = teamtest::OwnCard();
  NameLayout layout(true);
  const std::pair<int32_t, const char*> cases[] = {
      {0, "company"}, {1, "stadium"}, {2, "clunhouse"}, {-1, nullptr}};
  // One layout serves all four cases, so each SetParam also has to put out the mark of the case
  // before. The last case, -1, shows that none is left lit.
  for (const auto& [facility, shown] : cases) {
    hooks->facility = facility;
    layout.name->SetParam(*card);
    // In the -1 case shown is null, and the && stops before a string would be compared with it.
    for (const char* mark : {"icon_team", "clunhouse", "company", "stadium"})
      EXPECT_EQ(layout.Mark(mark), shown && std::string(mark) == shown) << facility << mark;
  }
  EXPECT_EQ(layout.name->_text_name->_text, "Heroine 3001");
  Team::TeamCardHooks::Install(nullptr);
}

// The status page reads the same mapping with the deck flag and the job it has at hand.
TEST(BelongKeyOf, TheDeckComesBeforeTheClubJob) {
  // Deck membership wins even with a valid job: {true, 1} gives the deck mark, {false, 1} the
  // stadium. A job outside 0 to 2, such as 5, yields no mark, just as -1 does.
  const struct {
    bool in_deck;
    int32_t job;
    std::optional<int32_t> mark;
  } cases[] = {{true, -1, PresetName::BELONG_DECK},
               {true, 1, PresetName::BELONG_DECK},
               {false, 0, PresetName::BELONG_COMPANY},
               {false, 1, PresetName::BELONG_STADIUM},
               {false, 2, PresetName::BELONG_CLUBHOUSE},
               {false, -1, std::nullopt},
               {false, 5, std::nullopt}};
  for (const auto& c : cases)
    EXPECT_EQ(PresetName::BelongKeyOf(c.in_deck, c.job), c.mark) << c.in_deck << " " << c.job;
}

TEST_F(NameTest, ALayoutWithoutBelongIsMarkedOnce) {
  auto card = teamtest::OwnCard();
  NameLayout layout(false);
  // This first call finds no "belong" and remembers that, which is what the second call below is
  // tested against.
  layout.name->SetBelongImage(*card);
  // A "belong" added later is not looked for again.
  engine::SceneObject* late = Child("belong", layout.name->gameObject());
  // Dark from the start, so a change would show: facility 0 answers with the company mark, and a
  // second search would light this object.
  Child("company", late)->SetActive(false);
  auto hooks = std::make_shared<FacilityHooks>();
  hooks->facility = 0;
  Team::TeamCardHooks::Install(hooks);
  layout.name->SetBelongImage(*card);
  EXPECT_FALSE(late->Find("company")->activeSelf());
  Team::TeamCardHooks::Install(nullptr);
}

TEST_F(NameTest, ConditionIconsFromTheirDigits) {
  engine::SceneObject* root = engine::CreateObject("PresetCondition");
  auto* condition = root->AddComponent<PresetCondition>();
  for (int digit = 1; digit <= 6; ++digit) Child("icon_condition" + std::to_string(digit), root);
  // The icons are gathered by name, so this has to come after they have been created.
  condition->SetupFindConditionObj();
  ASSERT_EQ(condition->_obj_condition.size(), 6u);
  // The digits run from best to worst: GOLD is icon 1, RED is icon 6.
  condition->SetCondition(StdChara::CONDITION::RED);
  EXPECT_TRUE(root->Find("icon_condition6")->activeSelf());
  EXPECT_FALSE(root->Find("icon_condition1")->activeSelf());
  condition->SetCondition(StdChara::CONDITION::GOLD);
  EXPECT_TRUE(root->Find("icon_condition1")->activeSelf());
  condition->SetCondition(StdChara::CONDITION::NUM);  // outside: every icon hidden
  for (int digit = 1; digit <= 6; ++digit)
    EXPECT_FALSE(root->Find("icon_condition" + std::to_string(digit))->activeSelf());
}

// Eight rows "SkillList/SkillOne (i)" with an emblem, name, cost and back plate.
engine::SceneObject* SkillListLayout() {
  engine::SceneObject* root = engine::CreateObject("SkillListAndCloth");
  // Added while the object still has no children, so the component has to find its rows later, by
  // names such as "SkillOne (0)". A changed space or bracket would break that lookup.
  root->AddComponent<PresetSkillListAndCloth>();
  Label("_dytext_skill_name", Child("Cloth", root));
  engine::SceneObject* list = Child("SkillList", root);
  for (int i = 0; i < PresetSkillListAndCloth::LIST_NUM; ++i) {
    engine::SceneObject* row = Child("SkillOne (" + std::to_string(i) + ")", list);
    Child("skill_rarity_emblem", row)->AddComponent<SkillRarityEmblem>();
    Label("_dytext_skill_name", row);
    Label("_dytext_skill_cost", row);
    Child("skillone_back", row);
  }
  return root;
}

// Goes by the label's visibility first, so a hidden label that still holds a text counts as empty.
std::string RowName(engine::SceneObject* root, int i) {
  engine::SceneObject* row = root->Find("SkillList/SkillOne (" + std::to_string(i) + ")");
  engine::SceneObject* name = row->Find("_dytext_skill_name");
  return name->activeSelf() ? name->GetComponent<TextUnit>()->_text : "(empty)";
}

TEST_F(NameTest, SkillRowsInCardOrderWithEmptyBackPlates) {
  auto card = teamtest::OwnCard();
  // The change is made to a copy that is then put on the card, so other holders of the original
  // record keep their skill id.
  auto costume = card->_now_appearance_user_data->Clone();
  costume->_skill_id = 601;  // the costume's active skill takes row 0
  card->_now_appearance_user_data = costume;
  engine::SceneObject* root = SkillListLayout();
  root->GetComponent<PresetSkillListAndCloth>()->SetParam(*card);
  // Names are read from the skill masters, so the expectation follows the test rows if those are
  // renamed.
  const std::string name501 = GameLib::GameMgr::GetSkillData(501)->_skill_name;
  const std::string name502 = GameLib::GameMgr::GetSkillData(502)->_skill_name;
  const std::string name601 = GameLib::GameMgr::GetSkillData(601)->_skill_name;
  // 601, no sub skill, 501, the learned entry -1, 502, then empty rows.
  const std::string expected[] = {name601, "(empty)", name501,   "(empty)",
                                  name502, "(empty)", "(empty)", "(empty)"};
  for (int i = 0; i < PresetSkillListAndCloth::LIST_NUM; ++i)
    EXPECT_EQ(RowName(root, i), expected[i]) << i;
  // Row 1 is the missing sub skill: its back plate stays so the list keeps its shape, while the
  // emblem goes.
  engine::SceneObject* empty_row = root->Find("SkillList/SkillOne (1)");
  EXPECT_TRUE(empty_row->Find("skillone_back")->activeSelf());
  EXPECT_FALSE(empty_row->Find("skill_rarity_emblem")->activeSelf());
  engine::SceneObject* active_row = root->Find("SkillList/SkillOne (0)");
  // Tested for being filled, not for a number, since it is the contrast with the passive skill's
  // empty cost that matters here.
  EXPECT_FALSE(active_row->Find("_dytext_skill_cost")->GetComponent<TextUnit>()->_text.empty());
  EXPECT_EQ(
      root->Find("SkillList/SkillOne (2)/_dytext_skill_cost")->GetComponent<TextUnit>()->_text,
      "");  // passive: no cost
  EXPECT_EQ(root->Find("Cloth/_dytext_skill_name")->GetComponent<TextUnit>()->_text, "costume");
}

}  // namespace
