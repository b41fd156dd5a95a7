/*
 * Tests skill records from single rows up to the shared skill table. A row's category picks the
 * class that reads it, and typed views give access to the parts of that class. The table tests
 * publish whole files of skills and nodes, then run a setup step that links sub-passive skills to
 * their nodes, which needs both files published first. Cut-in resources are tested against a fake
 * scene that logs the calls made to it.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/chara/CharaDataEx.h"
#include "data/master/MasterTables.h"
#include "data/skill/SkillDataActive.h"
#include "data/skill/SkillDataParamUp.h"
#include "data/skill/SkillDataPassive.h"
#include "data/skill/SkillDataSubPassive.h"
#include "data/skill/SkillDemoScene.h"
#include "data/skill/SkillTable.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/data/chara/CharaMasterRows.h"
#include "tests/support/Harness.h"

namespace {

using charatest::ReadSkill;
using charatest::Table;

// A complete node: the two ids plus the six values a node cannot be read without. Tests erase keys
// from it to see which are required.
Dict NodeRow(int32_t skill_id, int32_t node_id) {
  return Dict{{"skill_id", skill_id},   {"sub_passive_node_id", node_id},
              {"condition_type", 1},    {"sub_condition_type", 1},
              {"target_type", 101},     {"val_type", 1},
              {"target_param_type", 1}, {"val", 15}};
}

// Empties the shared master tables after each test, as skills and nodes are published there.
class SkillTableTest : public ::testing::Test {
 protected:
  void TearDown() override { GameLib::MasterTables::Instance().Clear(); }
};

TEST(SkillDataTest, CategoryPicksTheClass) {
  const struct {
    Value category;
    SkillData::CATEGORY expected;
    bool plain;
  } cases[] = {
      {Value(0), SkillData::CATEGORY::ACTIVE, false},
      {Value("1"), SkillData::CATEGORY::PASSIVE, false},
      {Value(2), SkillData::CATEGORY::SUB_PASSIVE, false},
      {Value(3), SkillData::CATEGORY::PARAM_UP, false},
      {Value(7), SkillData::CATEGORY::NONE, true},
      {Value(), SkillData::CATEGORY::NONE, true},
  };
  for (const auto& c : cases) {
    // The row gets the columns of several classes, so that reading succeeds for each category and
    // the category alone decides the class. It is erased first so that the null case really lacks
    // the key.
    Dict row = charatest::PassiveSkillRow(10, 1, 2);
    row.Set("skill_type", 2);
    row.Set("val", 100);
    row.Set("cost", 1);
    row.Erase("skill_category");
    if (!c.category.IsNull()) row.Set("skill_category", c.category);
    auto skill = ReadSkill(row);
    EXPECT_EQ(skill->IsActive(), c.expected == SkillData::CATEGORY::ACTIVE);
    EXPECT_EQ(skill->IsPassive(), c.expected == SkillData::CATEGORY::PASSIVE);
    EXPECT_EQ(skill->IsSubPassive(), c.expected == SkillData::CATEGORY::SUB_PASSIVE);
    EXPECT_EQ(skill->IsParamUp(), c.expected == SkillData::CATEGORY::PARAM_UP);
    // Compares the exact dynamic type: an unknown category such as 7, or none, gives a plain
    // `SkillData` and no subclass.
    EXPECT_EQ(typeid(*skill) == typeid(SkillData), c.plain) << c.category.ToText();
    EXPECT_EQ(skill->_skill_id, 10);
  }
  ReadStatus status;
  // A null row still gives a record, filled with defaults, so the result can be used without a
  // null check.
  const auto none = SkillData::CreateSkillData(nullptr, status);
  EXPECT_EQ(none->_skill_id, -1);
  EXPECT_EQ(none->_skill_name, "N/A");
  EXPECT_EQ(none->_skill_icon, 99999999);
}

TEST(SkillDataTest, CommonFields) {
  auto skill = ReadSkill(Dict{{"skill_id", "42"}, {"skill_name", "Volley"}, {"skill_item_id", 7}});
  // Without a group of its own a skill forms the group of its id, so 42 here. A stated group, 40
  // below, takes precedence.
  EXPECT_EQ(skill->_skill_group, 42);
  EXPECT_EQ(skill->_skill_name, "Volley");
  EXPECT_EQ(skill->_item_id, 7);
  EXPECT_EQ(skill->_man_id, -1);
  EXPECT_EQ(ReadSkill(Dict{{"skill_id", 42}, {"skill_group", 40}})->_skill_group, 40);
  // Without "skill_id" nothing is set.
  EXPECT_EQ(ReadSkill(Dict{{"skill_name", "x"}})->_skill_name, "N/A");
}

TEST(SkillDataTest, BadRowsFail) {
  // In order: an id that is not a number, an active skill without its cost, a passive with just
  // one of its parameters, and a category given as a word.
  const Dict rows[] = {
      Dict{{"skill_id", "ten"}},
      Dict{{"skill_id", 1}, {"skill_category", 0}, {"skill_type", 2}, {"val", 10}},
      Dict{{"skill_id", 1}, {"skill_category", 1}, {"param_shoot", 1}},
      Dict{{"skill_id", 1}, {"skill_category", "one"}},
  };
  for (const Dict& row : rows) {
    ReadStatus status;
    SkillData::CreateSkillData(&row, status);
    EXPECT_FALSE(status.ok()) << Value(row).ToText();
  }
}

TEST(SkillDataTest, ViewsOfTheWrongKind) {
  auto passive = ReadSkill(charatest::PassiveSkillRow(5, 1, 1));
  EXPECT_NE(passive->PassiveData(), nullptr);
  EXPECT_EQ(passive->ActiveData(), nullptr);
  EXPECT_EQ(passive->SubPassiveData(), nullptr);
  EXPECT_EQ(passive->ParamUpData(), nullptr);
  // A passive row switched to category 3 reads the same parameter columns, but as a param-up
  // skill, and the passive view is then null.
  Dict row = charatest::PassiveSkillRow(6, 4, 3);
  row.Set("skill_category", 3);
  auto param_up = ReadSkill(row);
  ASSERT_NE(param_up->ParamUpData(), nullptr);
  EXPECT_EQ(param_up->ParamUpData()->GetShoot(), 4);
  EXPECT_EQ(param_up->ParamUpData()->GetPass(), 3);
  EXPECT_EQ(param_up->PassiveData(), nullptr);
}

TEST(SkillDataTest, AppearanceSkillsNeedACardAboveRookie) {
  StdChara::CharaDataEx rookie;
  rookie._rarity = 2;
  StdChara::CharaDataEx elite;
  elite._rarity = 3;
  // The limit itself is excluded: 30000000 is an ordinary skill that a card of rarity 2 may use,
  // while 30000001 is an appearance skill and needs rarity 3.
  auto skill = ReadSkill(Dict{{"skill_id", 30000000}});
  EXPECT_FALSE(skill->IsAppearanceSkill());
  EXPECT_TRUE(SkillData::IsUse(*skill, rookie));
  skill = ReadSkill(Dict{{"skill_id", 30000001}});
  EXPECT_TRUE(skill->IsAppearanceSkill());
  EXPECT_FALSE(SkillData::IsUse(*skill, rookie));
  EXPECT_TRUE(SkillData::IsUse(*skill, elite));
}

TEST(SkillDataTest, PassiveBonusTable) {
  auto skill = ReadSkill(charatest::PassiveSkillRow(5, 10, 5));
  const SkillDataPassive* passive = skill->PassiveData();
  ASSERT_NE(passive, nullptr);
  EXPECT_EQ(passive->GetEventId(), -1);
  EXPECT_EQ(passive->GetEventBonus(), 0);
  // Parameter bonuses only: the event id is not an amount.
  EXPECT_EQ(passive->GetParamSum(), 15);
  EXPECT_EQ(passive->GetParamMax(), 10);

  // With negative bonuses the sum is -3 + -1 = -4, but the maximum does not drop below 0. The
  // event bonus of 250 enters neither.
  Dict row = charatest::PassiveSkillRow(6, -3, -1);
  row.Set("param_event_id", 1005);
  row.Set("param_event", 250);
  auto event = ReadSkill(row);
  EXPECT_EQ(event->PassiveData()->GetEventId(), 1005);
  EXPECT_EQ(event->PassiveData()->GetEventBonus(), 250);
  EXPECT_EQ(event->PassiveData()->GetParamSum(), -4);
  EXPECT_EQ(event->PassiveData()->GetParamMax(), 0);
}

TEST(SkillDataTest, ActiveSkillValues) {
  auto skill = ReadSkill(charatest::ActiveSkillRow(7, 2, 1250));
  SkillDataActive* active = skill->ActiveData();
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->GetLeagueSPCost(), 300);
  // The league value is the row's value in thousandths: 1250 gives 1.25.
  EXPECT_FLOAT_EQ(active->GetLeagueSkillVal(), 1.25f);
  // The stamina cost is not known from the row. It has to be set on the record before the text can
  // show a number.
  EXPECT_EQ(active->GetCostStr(), "Stamina consumed: N/A");
  active->SetSkillStaminaCost(12);
  EXPECT_EQ(active->GetCostStr(), "Stamina consumed: 12");
  EXPECT_TRUE(active->IsSkill_Shoot());
  const std::array kinds = {SkillDataActive::SKILL_TYPE::PASS, SkillDataActive::SKILL_TYPE::SHOOT};
  EXPECT_TRUE(active->IsSkillTypeOR(kinds));
  // An empty list of kinds matches nothing.
  EXPECT_FALSE(active->IsSkillTypeOR({}));
  // Use counts add up, 2 + 1 = 3, and do not replace each other.
  active->AddUseCount(2);
  active->AddUseCount(1);
  EXPECT_EQ(active->GetUseCount(), 3);
}

TEST(SkillDataTest, KindWordsAndCutInNames) {
  // Kind 5 has the word "null" like the numbers outside the range, so the word alone does not tell
  // a valid kind from an invalid one.
  const std::pair<int32_t, const char*> words[] = {
      {0, "pass"},     {1, "passcut"},   {2, "shoot"},   {3, "shootdirect"},
      {4, "sliding"},  {5, "null"},      {6, "dribble"}, {7, "catch"},
      {8, "punching"}, {9, "passandgo"}, {10, "null"},   {-1, "null"},
  };
  for (const auto& [type, word] : words) {
    SkillDataActive skill;
    skill._skill_type = type;
    EXPECT_EQ(skill.GetSkillTypeName(), word) << type;
  }
  SkillDataActive shoot;
  shoot._skill_type = 2;
  shoot._effect_id = 15;
  // The asset key uses the kind number and the plain effect number, 2 and 15, followed by the
  // argument. Resource names use the kind's word and pad the effect to four digits, and a demo
  // number to two.
  EXPECT_EQ(shoot.tmp_GetAssetKey(3), "LeagueGame2_skill_2_15_3");
  EXPECT_EQ(shoot.GetEffectResID(), "sp_shoot_0015");
  EXPECT_EQ(shoot.GetDemoName(1), "sp_shoot_0015_01");
  SkillDataActive tackle;
  tackle._skill_type = 5;
  tackle._effect_id = 3;
  EXPECT_EQ(tackle.GetEffectResID(), "sp_null_0003");
  SkillDataActive pass;
  // Kind 9 counts as a pass, but not as a low one.
  pass._skill_type = 9;
  EXPECT_TRUE(pass.IsSkill_Pass());
  EXPECT_FALSE(pass.IsSkill_Pass_Low());
}

// A match scene standing in for the asset manager and the match: a bundle of named objects.
class FakeDemoScene : public SkillDemoScene {
 public:
  void StartLoadAsset_LeagueSkillSSP(std::string_view word, int32_t effect,
                                     const std::string& key) override {
    calls.push_back("load " + std::string(word) + " " + std::to_string(effect) + " " + key);
  }
  bool IsEndLoadAsset(const std::string& key) const override { return key == loaded_key; }
  std::vector<engine::SceneObject*> GetLeagueSkillSSPObjects(std::string_view, int32_t) override {
    return bundle;
  }
  void ReleaseAsset(const std::string& key) override { calls.push_back("release " + key); }
  void LoadSe_Skill(const std::string& id) override { calls.push_back("se " + id); }
  void UnloadSe_Skill(const std::string& id) override { calls.push_back("unse " + id); }
  void AddActiveDemoSkill(SkillDataActive&) override { calls.push_back("add"); }
  void RemoveActiveDemoSkill(SkillDataActive&) override { calls.push_back("remove"); }

  std::vector<engine::SceneObject*> bundle;
  std::vector<std::string> calls;
  std::string loaded_key;
};

TEST(SkillDemoTest, CutInResourcesAroundAUse) {
  testsupport::Harness harness;
  SkillDataActive skill;
  skill._skill_type = 2;
  skill._effect_id = 15;
  FakeDemoScene scene;
  // Four names belong to effect 15 and one to effect 16, which setup must filter out. The base
  // object sits between numbers 01 and 02, so a lookup by list position would return the wrong
  // object for 2.
  for (const char* name : {"sp_shoot_0015_00", "sp_shoot_0016_01", "sp_shoot_0015_01",
                           "sp_shoot_0015_base", "sp_shoot_0015_02"}) {
    scene.bundle.push_back(engine::CreateObject(name));
  }
  // The resource calls follow the order a use needs: start the load, wait until it is complete,
  // set up the objects, then unload with the same argument so that the same key is released.
  skill.LoadStartDemoResource(scene, 3);
  EXPECT_FALSE(skill.IsCmpLoadDemoResource(scene, 3));
  scene.loaded_key = "LeagueGame2_skill_2_15_3";
  EXPECT_TRUE(skill.IsCmpLoadDemoResource(scene, 3));
  skill.SetupDemoResource(scene);
  ASSERT_EQ(skill._demo_ssp_obj_list.size(), 4u);
  EXPECT_EQ(skill.GetDemoSSPObj(1), scene.bundle[2]);
  EXPECT_EQ(skill.GetDemoSSPObj(2), scene.bundle[4]);
  EXPECT_EQ(skill.GetDemoSSPObj(7), nullptr);
  EXPECT_EQ(skill.GetDemoSSPObj_forSSP_Id("sp_shoot_0015_base"), scene.bundle[3]);
  EXPECT_EQ(skill.GetDemoSSPObj_forSSP_Id("sp_shoot_0016_01"), nullptr);
  // An object gone from the scene reads as absent.
  engine::DestroyImmediate(scene.bundle[2]);
  EXPECT_EQ(skill.GetDemoSSPObj(1), nullptr);
  skill.UnloadDemoResource(scene, 3);
  EXPECT_TRUE(skill._demo_ssp_obj_list.empty());
  // Unloading mirrors loading: the asset, the sound and the active-demo entry are each given back
  // once.
  EXPECT_EQ(scene.calls, (std::vector<std::string>{
                             "load shoot 15 LeagueGame2_skill_2_15_3", "se sp_shoot_0015", "add",
                             "release LeagueGame2_skill_2_15_3", "unse sp_shoot_0015", "remove"}));
}

TEST(SkillNodeTest, AddedValues) {
  const struct {
    int32_t val_type, val, source, expected;
  } ints[] = {
      {1, 15, 33, 4}, {1, -15, 33, -4}, {2, 7, 1000, 7}, {0, 7, 1000, 1000}, {9, 7, 5, 5},
  };
  for (const auto& c : ints) {
    SkillDataSubPassive::Node node;
    node._val_type = c.val_type;
    node._val = c.val;
    EXPECT_EQ(node.GetCalcAddValue(c.source), c.expected) << c.val_type << " " << c.val;
  }
  SkillDataSubPassive::Node per;
  per._val_type = 1;
  per._val = 20;
  // The float overload keeps the fraction: 20% of 1.0 is 0.2, where the integer form would cut it
  // to 0.
  EXPECT_FLOAT_EQ(per.GetCalcAddValue(1.0f), 0.2f);
  EXPECT_TRUE(per.IsValTypePercent());
}

TEST(SkillNodeTest, TargetSides) {
  // The tested values below 101 are the own side. From 101 on they are the other side, except 106
  // and 117, so a plain comparison with 100 is not enough.
  const std::pair<int32_t, bool> cases[] = {{0, true},    {1, true},    {6, true},   {16, true},
                                            {101, false}, {105, false}, {106, true}, {107, false},
                                            {116, false}, {117, true}};
  for (const auto& [type, mine] : cases) {
    EXPECT_EQ(SkillDataSubPassive::TARGET_TYPE_IsMyTeam(type), mine) << type;
  }
}

TEST_F(SkillTableTest, LaterRowsReplaceAndEveryHolderSharesTheRecord) {
  EXPECT_EQ(SkillTable::GetSkillData(1), nullptr);
  const Dict active = Table({charatest::ActiveSkillRow(1, 2, 100)});
  const Dict passive = Table({charatest::PassiveSkillRow(2, 5, 0)});
  ASSERT_TRUE(SkillTable::SetSkillData(active).ok());
  // A second file adds to the table: skill 1 from the first file stays available beside skill 2.
  ASSERT_TRUE(SkillTable::SetSkillData(passive).ok());
  const auto first = SkillTable::GetSkillData(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(SkillTable::GetSkillData(1), first);
  EXPECT_NE(SkillTable::GetSkillData(2), nullptr);

  // The same id with a new value. The table swaps in a new record and does not edit the old one,
  // which `first` still holds.
  const Dict again = Table({charatest::ActiveSkillRow(1, 2, 200)});
  ASSERT_TRUE(SkillTable::SetSkillData(again).ok());
  EXPECT_EQ(SkillTable::GetSkillData(1)->ActiveData()->GetSkillVal(), 200);
  // A holder of the earlier record keeps it whole.
  EXPECT_EQ(first->ActiveData()->GetSkillVal(), 100);
}

TEST_F(SkillTableTest, ABadRowPublishesNothingOfItsFile) {
  const Dict good = Table({charatest::ActiveSkillRow(1, 2, 100)});
  ASSERT_TRUE(SkillTable::SetSkillData(good).ok());
  // Row 0 is good, row 1 lacks the values of an active skill, and row 2 is not a record at all.
  // The error names row 1, and skill 3 is not published although it was readable. Skill 1 from the
  // earlier file stays.
  Dict bad =
      Table({charatest::ActiveSkillRow(3, 2, 100), Dict{{"skill_id", 4}, {"skill_category", 0}}});
  bad.Set("2", "not a row");
  const ReadStatus status = SkillTable::SetSkillData(bad);
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.error().find("row 1:"), std::string::npos) << status.error();
  EXPECT_EQ(SkillTable::GetSkillData(3), nullptr);
  EXPECT_NE(SkillTable::GetSkillData(1), nullptr);
  const Dict not_a_row{{"7", "text"}};
  EXPECT_NE(SkillTable::SetSkillData(not_a_row).error().find("row 7 is not a record"),
            std::string::npos);
}

TEST_F(SkillTableTest, SubPassiveSetupLinksTheSharedNodes) {
  // Nodes of two skills are mixed in one file. They are grouped by skill id in row order, so skill
  // 50 gets nodes 1 and 2 and the node of 60 stays apart.
  const Dict nodes = Table({NodeRow(50, 1), NodeRow(60, 1), NodeRow(50, 2)});
  ASSERT_TRUE(SkillTable::SetSubPassiveNodeData(nodes).ok());
  const Dict skills = Table({Dict{{"skill_id", 50}, {"skill_category", 2}}});
  ASSERT_TRUE(SkillTable::SetSkillData(skills).ok());
  int32_t failed = 0;
  // Links both ways: the skill lists the very node records held by the table, and each listed node
  // can return its skill.
  ASSERT_TRUE(SkillTable::SetupSubPassives(&failed).ok());

  const auto skill = SkillTable::GetSkillData(50);
  const SkillDataSubPassive* sub = skill->SubPassiveData();
  ASSERT_NE(sub, nullptr);
  const auto list = SkillTable::GetSubPassiveNodeData(50);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(sub->GetNodeList().size(), 2u);
  EXPECT_EQ(sub->GetNodeList()[0], (*list)[0]);
  EXPECT_EQ(sub->GetNodeList()[1]->GetNodeId(), 2);
  EXPECT_EQ(sub->GetNodeList()[0]->GetSkillData(), skill);
  EXPECT_EQ(sub->GetNodeList()[0]->GetTargetType(), 101);
  EXPECT_EQ(SkillTable::GetSubPassiveNodeData(70), nullptr);
  // Set up again: the list is rebuilt, not doubled.
  ASSERT_TRUE(SkillTable::SetupSubPassives().ok());
  EXPECT_EQ(sub->GetNodeList().size(), 2u);
}

TEST_F(SkillTableTest, SubPassiveWithoutNodesNamesItsSkill) {
  const Dict nodes = Table({NodeRow(50, 1)});
  ASSERT_TRUE(SkillTable::SetSubPassiveNodeData(nodes).ok());
  // Skill 50 has a node and 51 has none. The setup fails and gives the id both through `failed`
  // and in the error text.
  const Dict skills = Table({Dict{{"skill_id", 50}, {"skill_category", 2}},
                             Dict{{"skill_id", 51}, {"skill_category", 2}}});
  ASSERT_TRUE(SkillTable::SetSkillData(skills).ok());
  int32_t failed = 0;
  const ReadStatus status = SkillTable::SetupSubPassives(&failed);
  EXPECT_FALSE(status.ok());
  EXPECT_EQ(failed, 51);
  EXPECT_NE(status.error().find("51"), std::string::npos);
}

TEST_F(SkillTableTest, NodeRowsNeedTheirSixValues) {
  // Dropping one of the six values is enough to refuse the file.
  Dict row = NodeRow(50, 1);
  row.Erase("val");
  const Dict nodes = Table({row});
  EXPECT_FALSE(SkillTable::SetSubPassiveNodeData(nodes).ok());
  SkillDataSubPassive::Node node;
  ReadStatus status;
  // The two ids are optional for a node read on its own, and remain -1 when the row lacks them.
  Dict minimal = NodeRow(0, 0);
  minimal.Erase("skill_id");
  minimal.Erase("sub_passive_node_id");
  node.SetData_fromMetaObj(minimal, status);
  EXPECT_TRUE(status.ok());
  EXPECT_EQ(node.GetSkillId(), -1);
  EXPECT_EQ(node.GetNodeId(), -1);
}

}  // namespace
