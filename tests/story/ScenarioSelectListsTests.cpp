// The older selection's lists from master records and progress records: which scenarios each
// list keeps (premise, read flag, type), their order (heroine or category, then the id as a
// number), the per-category view and the category names, and a list kept once built.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "story/select/older/ScenarioSelectLists.h"

namespace {

using Adv::StdAdv::ScenarioInfo;
using Adv::StdAdv::ScenarioUserInfo;
using Adv::StdAdv::TYPE;
using Scenario::ScenarioSelectLists;

class SelectListsTest : public ::testing::Test {
 protected:
  void AddInfo(const std::string& id, TYPE type, int32_t main, int32_t sub, int32_t chara = -1,
               const std::string& premise = "") {
    auto info = std::make_shared<ScenarioInfo>();
    info->_adv_id = id;
    info->_type = static_cast<int32_t>(type);
    info->_category_main = main;
    info->_category_sub = sub;
    info->_chara_id = chara;
    info->_premise_adv_id = premise;
    infos[id] = info;
  }
  void AddUser(const std::string& id, int32_t readFlg) {
    auto user = std::make_shared<ScenarioUserInfo>();
    user->_adv_id = id;
    user->_read_flg = readFlg;
    users[id] = user;
  }
  static std::vector<std::string> Ids(const ScenarioSelectLists::List& list) {
    std::vector<std::string> out;
    for (const auto& info : list) out.push_back(info->_adv_id);
    return out;
  }

  ::AdvInfoData::InfoTable infos;
  GameLib::GameMgr::ScenarioUserInfoTable users;
};

TEST_F(SelectListsTest, CharacterTabListsUnreadScenariosWhosePremiseIsReadByHeroineThenNumericId) {
  AddInfo("30020001", TYPE::CHARA, -1, -1, 2);
  AddInfo("300100010", TYPE::CHARA, -1, -1, 1);
  AddInfo("30010002", TYPE::CHARA, -1, -1, 1);
  AddInfo("30010003", TYPE::CHARA, -1, -1, 1, "30010002");  // premise unread
  AddInfo("30010004", TYPE::CHARA, -1, -1, 1, "30010005");  // premise read
  AddInfo("30010005", TYPE::CHARA, -1, -1, 1);              // read itself
  AddInfo("30010006", TYPE::CHARA, -1, -1, 1);              // no progress record
  AddInfo("30010007", TYPE::CHARA, -1, -1, 1);              // flag 2: read, still listed
  AddInfo("10010001", TYPE::TEAM, 1, -1, 1);                // not a character scenario
  for (const char* id : {"30020001", "300100010", "30010002", "30010003", "10010001"})
    AddUser(id, 0);
  AddUser("30010004", 0);
  AddUser("30010005", 1);
  AddUser("30010007", 2);

  ScenarioSelectLists lists(infos, users);
  const std::vector<std::string> expected{"30010002", "30010004", "30010007", "300100010",
                                          "30020001"};
  EXPECT_EQ(Ids(lists.GetCharaScenario()), expected);

  // Built once: a premise read later shows only on the next visit.
  AddUser("30010002", 1);
  EXPECT_EQ(Ids(lists.GetCharaScenario()), expected);
  ScenarioSelectLists next(infos, users);
  EXPECT_EQ(
      Ids(next.GetCharaScenario()),
      (std::vector<std::string>{"30010003", "30010004", "30010007", "300100010", "30020001"}));
}

TEST_F(SelectListsTest, MainListsFollowTheirFlagsAndSortByCategoryThenNumericId) {
  AddInfo("10020010", TYPE::TEAM, 2, -1);
  AddInfo("10020002", TYPE::EVENT, 2, -1);
  AddInfo("10010001", TYPE::EVENT_G, 1, 3);
  AddInfo("10010002", TYPE::TEAM, 1, -1, -1, "10020002");  // premise unread
  AddInfo("10030001", TYPE::TEAM, 3, -1);                  // read
  AddInfo("10040001", TYPE::EVENT_PERIOD, 4, -1);          // other type
  AddInfo("30010001", TYPE::CHARA, 1, -1, 1);
  for (const char* id : {"10020010", "10020002", "10010001", "10010002", "10040001", "30010001"}) {
    AddUser(id, 0);
  }
  AddUser("10030001", 1);

  struct Case {
    const char* name;
    bool skip;
    bool isNew;
    std::vector<std::string> ids;
  } const cases[] = {
      {"premise met", false, false, {"10010001", "10020002", "10020010", "10030001"}},
      {"read only, premise not tested", true, false, {"10030001"}},
      {"new: not read, premise met", false, true, {"10010001", "10020002", "10020010"}},
  };
  for (const auto& c : cases) {
    ScenarioSelectLists lists(infos, users);
    EXPECT_EQ(Ids(c.isNew ? lists.GetMainScenarioNew() : lists.GetMainScenario(c.skip)), c.ids)
        << c.name;
  }

  // The first call fixes the list whatever the later flag.
  ScenarioSelectLists lists(infos, users);
  lists.GetMainScenario(false);
  EXPECT_EQ(lists.GetMainScenario(true).size(), 4u);
  // A sub category other than -1 lists its main category but not in that category's view.
  EXPECT_TRUE(lists.GetMainScenario(1, -1, false).empty());
  EXPECT_EQ(Ids(lists.GetMainScenario(2, -1, false)),
            (std::vector<std::string>{"10020002", "10020010"}));
  EXPECT_TRUE(lists.GetMainScenario(9, -1, false).empty());
}

TEST_F(SelectListsTest, CategoriesComeInListOrderNamedByTheirFirstScenariosSubCategory) {
  AddInfo("10010001", TYPE::TEAM, 1, 3);
  AddInfo("10010002", TYPE::TEAM, 1, -1);
  AddInfo("10050001", TYPE::EVENT, 5, -1);
  AddInfo("10020001", TYPE::EVENT, 2, -1);
  for (const auto& [id, info] : infos) AddUser(id, 0);
  std::vector<std::pair<int32_t, int32_t>> asked;
  const std::string first = "Season one", second = "Cup";
  const auto lookup = [&](int32_t main, int32_t sub) -> const std::string* {
    asked.emplace_back(main, sub);
    if (main == 1) return &first;
    if (main == 5) return &second;
    return nullptr;  // no row: an empty name
  };

  ScenarioSelectLists lists(infos, users);
  const auto categories = lists.GetMainScenarioCategory(false, lookup);
  const ScenarioSelectLists::CategoryNames expected{{1, "Season one"}, {2, ""}, {5, "Cup"}};
  EXPECT_EQ(categories, expected);
  EXPECT_EQ(asked, (std::vector<std::pair<int32_t, int32_t>>{{1, -1}, {2, -1}, {5, -1}}));
}

}  // namespace
