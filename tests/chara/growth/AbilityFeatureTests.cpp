// The ability page's model: which costumes lend their skill, with which row, which ability is
// shown as equipped, and the equip request with its listener order and failure.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chara/growth/ability/AbilityModel.h"
#include "core/game/GameMgr.h"
#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaDataEx.h"
#include "data/charamaster/CharaMasters.h"
#include "data/master/MasterTables.h"
#include "data/skill/SkillTable.h"
#include "foundation/time/TimeManager.h"
#include "tests/chara/growth/GrowthFixture.h"
#include "tests/data/chara/CharaMasterRows.h"
#include "tests/net/RoadFixture.h"

namespace {

using namespace Chara::Appearance::Ability;
using charatest::Table;

// A costume is known by pose and costume number in two digits each, so pose 1 with costume 5 is
// "0105" in the tests below.
Dict Costume(int32_t pose, int32_t costume, int32_t skill, const std::string& released) {
  Dict row = charatest::CostumeRow(3001, pose, costume, 0, skill);
  row.Set("release_date", released);
  return row;
}

// Type 3 rows describe lent costume skills and carry no skill or condition of their own. Other
// types are parameter-up offers that ask for ten games through "1,10".
Dict AbilityRow(int32_t id, int32_t type, int32_t target, int32_t skill, int32_t favor) {
  return Dict{{"ability_id", id},
              {"target_type", type},
              {"target_id", target},
              {"skill_id", skill},
              {"skill_category", type == 3 ? 0 : 3},
              {"need_favor_num", favor},
              {"condition_list", type == 3 ? "" : "1,10"}};
}

// Heroine 3001 at 10:00: costume 0000 (skill 601), 0101 (602), 0102 released right now (603),
// 0103 a second earlier (601 again, not owned), 0104 without a skill, 0105 with a row of its
// own (605). The card owns 0000, 0101 and 0105 and has played 10 games.
class AbilityLists : public ::testing::Test {
 protected:
  void SetUp() override {
    // Release dates are judged against this clock, so 0102 falls exactly on the limit and 0103 one
    // second before it.
    TimeManager::SetBaseTime("2024-05-01 10:00:00");
    ASSERT_TRUE(CharaMasters::SetAppearanceData(Table({Costume(0, 0, 601, "2020-01-01 00:00:00"),
                                                       Costume(1, 1, 602, "2020-01-01 00:00:00"),
                                                       Costume(1, 2, 603, "2024-05-01 10:00:00"),
                                                       Costume(1, 3, 601, "2024-05-01 09:59:59"),
                                                       Costume(1, 4, -1, "2020-01-01 00:00:00"),
                                                       Costume(1, 5, 605, "2020-01-01 00:00:00")}))
                    .ok());
    ASSERT_TRUE(SkillTable::SetSkillData(Table({charatest::ActiveSkillRow(601, 2, 1230),
                                                charatest::ActiveSkillRow(602, 2, 1000),
                                                charatest::ActiveSkillRow(603, 2, 1000),
                                                charatest::ActiveSkillRow(605, 2, 2000)}))
                    .ok());
    data.Init();  // no install files: empty masters, filled below
    // Row 1, with target 0, serves any costume that has no row of its own. Row 2's target 30010105
    // joins heroine 3001 and costume 0105. Row 11 is offered to everyone and row 12 to heroine
    // 3001.
    data.GetDataManager()._abilityDataMManager.Init(
        Table({AbilityRow(1, 3, 0, 0, 100), AbilityRow(2, 3, 30010105, 0, 300),
               AbilityRow(11, 0, 0, 801, 50), AbilityRow(12, 2, 3001, 802, 50)}));
    // The key gives both numbers: "0105" splits into pose 01 and costume 05. Costume 0103 is left
    // out on purpose, to have a lender the card does not own.
    for (const char* key : {"0000", "0101", "0105"})
      card._appearance_data[key] = growthtest::Costume(
          std::stoi(std::string(key).substr(0, 2)), std::stoi(std::string(key).substr(2)), 0, 100);
    card._chara_id = 3001;
    // Ten games just meet the "1,10" condition of the parameter-up rows.
    card._league_game = 10;
  }
  // The master tables are shared by the whole process, so rows left here would reach the tests
  // that run next.
  void TearDown() override { GameLib::MasterTables::Instance().Clear(); }

  // A flat copy of what matters in an offer. With the defaulted comparison, one EXPECT_EQ checks a
  // whole list, its order included.
  struct Offer {
    std::string costume;
    int32_t ability_id, need;
    bool equip, owned;
    bool operator==(const Offer&) const = default;
  };
  std::vector<Offer> Active() {
    std::vector<Offer> offers;
    for (const auto& a : data.GetDataManager()._activeSkillAbilityDataList)
      offers.push_back({a->GetCharaAppearanceDataM()->Appearance(), a->_abilityDataM->AbilityId,
                        a->GetNeedFavorNum(), a->_isEquip, a->_isSatisfyCondition});
    return offers;
  }

  DataController data;
  StdChara::CharaDataEx card;
};

// Three costumes are missing from the offers: 0101 is the selected one itself, 0102 is released at
// this very second and so not yet past its date, and 0104 has no skill to lend. The unowned 0103
// stays in the list, marked as not owned.
TEST_F(AbilityLists, ReleasedCostumesLendTheirSkillWithTheirOwnRowFirst) {
  const auto& selected = card._appearance_data["0101"];
  // With -1 no lent skill is equipped, which is why the equipped ability is null below.
  selected->_sub_skill_id = -1;
  data.Setup(card, *selected);
  // The lender with its own row comes first and needs that row's flat 300. The others use the
  // default row, whose 100 is multiplied by the skill's 1.23 (1230 in the table), giving 123.
  EXPECT_EQ(Active(), (std::vector<Offer>{{"0105", 2, 300, false, true},
                                          {"0000", 1, 123, false, true},
                                          {"0103", 1, 123, false, false}}));
  EXPECT_EQ(data.GetDataManager()._equipAbilityData, nullptr);
  const auto& up = data.GetDataManager()._paramUpSkillAbilityDataList;
  ASSERT_EQ(up.size(), 2u);
  EXPECT_TRUE(up[0]->_isSatisfyCondition);
  EXPECT_EQ(up[1]->GetSkillId(), 802);
}

TEST_F(AbilityLists, TheEquippedAbilityLeavesItsList) {
  // A sub skill wins over an ability id: the first case sets both, shows skill 601 and leaves both
  // parameter-up offers listed. With no sub skill, id 12 takes its row out of the parameter-up
  // list, and id 99, which matches no row, equips nothing.
  struct Case {
    int32_t sub_skill, ability_id;
    int32_t equipped_skill;
    std::vector<std::string> active;
    size_t param_up;
  } cases[] = {
      // Two costumes lend skill 601: the first shows as equipped, the other stays marked.
      {601, 11, 601, {"0105", "0103"}, 2},
      {605, -1, 605, {"0000", "0103"}, 2},
      {-1, 12, 802, {"0105", "0000", "0103"}, 1},
      {-1, 99, -1, {"0105", "0000", "0103"}, 2},
  };
  // The same controller is set up again for each case, so Setup has to rebuild its lists from
  // scratch. Offers left from the case before would change the counts.
  for (const Case& c : cases) {
    const auto& selected = card._appearance_data["0101"];
    selected->_sub_skill_id = c.sub_skill;
    selected->_ability_id = c.ability_id;
    data.Setup(card, *selected);
    const auto& equipped = data.GetDataManager()._equipAbilityData;
    // Here -1 stands for no equipped ability at all.
    EXPECT_EQ(equipped ? equipped->GetSkillId() : -1, c.equipped_skill) << c.sub_skill;
    std::vector<std::string> active;
    for (const Offer& o : Active()) active.push_back(o.costume);
    EXPECT_EQ(active, c.active) << c.sub_skill;
    EXPECT_EQ(data.GetDataManager()._paramUpSkillAbilityDataList.size(), c.param_up);
  }
  // After the last case nothing is equipped, so 0103 carries no mark. Setting sub skill 601 again
  // then marks it, although 0000 is the one taken out of the list as equipped.
  EXPECT_TRUE(Active()[2].equip == false);
  card._appearance_data["0101"]->_sub_skill_id = 601;
  data.Setup(card, *card._appearance_data["0101"]);
  EXPECT_TRUE(Active().back().equip) << "the second lender of 601 stays marked";
}

TEST_F(AbilityLists, WithoutADefaultRowOnlyCostumesWithTheirOwnRowAreOffered) {
  // Filling the manager again replaces its rows, so the default row from SetUp is gone. 0101 and
  // 0103 have skills to lend but no row to set their trust, and drop out.
  data.GetDataManager()._abilityDataMManager.Init(Table({AbilityRow(2, 3, 30010105, 0, 300)}));
  data.Setup(card, *card._appearance_data["0000"]);
  EXPECT_EQ(Active(), (std::vector<Offer>{{"0105", 2, 300, false, true}}));
}

class AbilityEquip : public roadtest::RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    server.Answer(roadtest::kTokenPath, R"({"res_code":0,"token":"TOK"})");
    GameLib::GameMgr::GetInstance()->CreateSysObj("AbilityTest");
    card->_man_id = 101;
    costume->_pose = 1;
    costume->_costume = 5;
    equip.Init("CharaListManager_NeedRelease");
    // The confirm dialog's action is added before the equip dialog's, and the test expects them to
    // run in reverse.
    equip.AddCloseDialogAction([this] { order.push_back("close confirm"); });
    equip.AddCloseDialogAction([this] { order.push_back("close equip"); });
    // After actions run in the order they were added, unlike the close actions, so the page is
    // rebuilt before the result shows. The logged man id and skill id prove that Execute's card
    // and ability reach the listener.
    equip.AddAfterAction([this](const StdChara::CharaDataEx& c, const StdChara::AppearanceUserData&,
                                const AbilityData& a) {
      order.push_back("rebuild " + std::to_string(c._man_id) + " " +
                      std::to_string(a.GetSkillId()));
    });
    equip.AddAfterAction([this](auto&, auto&, auto&) { order.push_back("result"); });
  }
  void TearDown() override {
    // The game manager goes before the base fixture it was created on top of, the reverse of
    // SetUp.
    GameLib::GameMgr::FreeInstance();
    RoadTest::TearDown();
  }
  std::shared_ptr<StdChara::CharaDataEx> card = std::make_shared<StdChara::CharaDataEx>();
  std::shared_ptr<StdChara::AppearanceUserData> costume =
      std::make_shared<StdChara::AppearanceUserData>();
  WebEquip equip;
  std::vector<std::string> order;
};

TEST_F(AbilityEquip, ClosesLastAddedFirstThenRunsTheAfterActionsOnSuccessOnly) {
  // The values are positional, with the skill id 801 ahead of the ability id 11. Both are sent, so
  // swapping them would show in the form fields checked at the end.
  const auto param_up = std::make_shared<ParamUpSkillAbilityData>(
      std::make_shared<AbilityDataM>(AbilityDataM{801, 11, 0, 0, 3, 50, "", {}}));
  struct Case {
    std::string answer;
    std::vector<std::string> order;
  } cases[] = {
      {R"({"res_code":0})", {"close equip", "close confirm", "rebuild 101 801", "result"}},
      {R"({"res_code":4})", {"close equip", "close confirm"}},
  };
  for (const Case& c : cases) {
    order.clear();
    server.Answer("/web/chara/exe_equip_ability.php", c.answer);
    equip.Execute(card, costume, param_up);
    // On success the two close actions end the wait. On failure an error panel may come first and
    // hold the queue until it is cancelled, so the wait accepts either.
    ASSERT_TRUE(StepUntil([&] { return order.size() >= 2 || Panel(); })) << c.answer;
    // The failure's panel is cancelled: the queue then ends with its error.
    if (Panel()) {
      ASSERT_TRUE(h.TapOn(PanelName() + "/Window/CaseCancel/CancelButton"));
    }
    ASSERT_TRUE(StepUntil([&] { return order.size() >= 2; })) << c.answer;
    // A few more frames let late actions run: the after actions on success, or, on failure, any
    // that should have stayed out and would then spoil the order.
    h.Step(3);
    EXPECT_EQ(order, c.order) << c.answer;
  }
  // Both cases send the same card, costume and ability, so checking the first call is enough.
  const auto calls = server.Calls("/web/chara/exe_equip_ability.php");
  ASSERT_FALSE(calls.empty());
  for (const auto& [name, value] :
       std::vector<std::pair<const char*, const char*>>{{"man_id", "101"},
                                                        {"pose", "1"},
                                                        {"costume", "5"},
                                                        {"ability_id", "11"},
                                                        {"skill_id", "801"}})
    EXPECT_EQ(calls.front().Field(name), value) << name;
}

}  // namespace
