// The selection scene's record store and addresses without a scene: records read from the
// server's text (hidden, empty and repeated records), the unread count with its premise rule,
// the lockable ids and the category price under the limit, the data answer's defaults, and
// the scene addresses with the first mode and the parameters they hand on.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "story/info/AdvMasterDataHolder.h"
#include "story/select/AdvUserStore.h"
#include "story/select/EventScenarioMode.h"
#include "story/select/NoClassificationMode.h"
#include "story/select/ScenarioSelect2Manager.h"
#include "story/select/SelectConnections.h"
#include "tests/story/StoryFixture.h"

namespace {

using Scenario2::AdvUserStore;
using Scenario2::ScenarioSelect2Manager;
using storytest::Object;
using storytest::Protected;
using storytest::WriteInstalled;

class SelectStoreTest : public storytest::StoryTest {};

TEST_F(SelectStoreTest, RecordsSkipHiddenAndEmptyOnesAndARepeatedIdReplacesItsRecord) {
  AdvUserStore store;
  // The hidden ids are in place before the records arrive. The gap between the two commas is an
  // empty id, and it hides nothing.
  store.SetHideIds("30010004,,20010001");
  // Bars separate records, and commas separate the id, select state, read flag and premise.
  // "30010001,3,1," is state 3, read, with no premise. The double bar leaves an empty record,
  // which is skipped.
  store.UncmpAndAddUserAdvInfo("30010001,3,1,|30010002,0,0,30010001||20010001,0,1,|30010004,0,0,|");
  ASSERT_NE(store.GetAdvUserData("30010001"), nullptr);
  EXPECT_EQ(store.GetAdvUserData("30010001")->_select_state, 3);
  EXPECT_EQ(store.GetAdvUserData("30010002")->_premise_adv_id, "30010001");
  EXPECT_EQ(store.GetAdvUserData("20010001"), nullptr) << "hidden: counts as locked";
  EXPECT_EQ(store.GetAdvUserData("30010004"), nullptr);
  EXPECT_EQ(store.GetAdvUserData("99990001"), nullptr);
  // The group is found by the first four characters, so an id with no record of its own still
  // reaches the two records of 3001; the bare "3001" works as well.
  ASSERT_NE(store.GetAdvUserDataFromEailierId("30019999"), nullptr);
  EXPECT_EQ(store.GetAdvUserDataFromEailierId("30019999")->size(), 2u);

  // The unlock answer lists a scenario again: its new state replaces the old one.
  store.UncmpAndAddUserAdvInfo("30010002,1,1,");
  EXPECT_EQ(store.GetAdvUserData("30010002")->_read_flg, 1);
  EXPECT_EQ(store.GetAdvUserData("30010002")->_premise_adv_id, "");
  // Replacing has to reach the group as well as the lookup by id. Appending instead would make
  // this 3 and count the scenario twice.
  EXPECT_EQ(store.GetAdvUserDataFromEailierId("3001")->size(), 2u);
}

TEST_F(SelectStoreTest, TheUnreadCountFollowsThePremiseAndIsKeptForTheVisit) {
  struct Case {
    const char* records;
    int32_t unread;
    std::vector<std::string> not_readable;
  };
  // A scenario counts when it is unread and its premise, if it has one, is read. In the third case
  // 30010001 counts and 30010002 waits for it, giving 1; in the fourth 30010001 is read, so only
  // 30010002 counts. Read flag 2 still counts as unread here, so the last case gives 2.
  const Case cases[] = {
      {"", 0, {}},
      {"30010001,0,1,", 0, {}},
      {"30010001,0,0,|30010002,0,0,30010001", 1, {"30010002"}},
      {"30010001,0,1,|30010002,0,0,30010001", 1, {}},
      // A premise elsewhere, or without a record, never counts.
      {"30010001,0,0,40010001|30010002,0,0,30019999", 0, {"30010001", "30010002"}},
      {"30010001,0,0,|30010002,0,2,", 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.records);
    AdvUserStore store;
    store.UncmpAndAddUserAdvInfo(c.records);
    EXPECT_EQ(store.GetUnreadScenarioNum(3001), c.unread);
    for (const std::string& id : c.not_readable)
      EXPECT_FALSE(store.GetAdvUserData(id)->_readable) << id;
  }
  AdvUserStore store;
  store.UncmpAndAddUserAdvInfo("30010001,0,0,");
  EXPECT_EQ(store.GetUnreadScenarioNum(3001), 1);
  store.UncmpAndAddUserAdvInfo("30010002,0,0,");
  // A fresh count would give 2, since the added record is unread and has no premise.
  EXPECT_EQ(store.GetUnreadScenarioNum(3001), 1) << "cached for the visit; an unlock keeps it";
}

TEST_F(SelectStoreTest, LockableIdsAndTheCategoryPriceUnderItsLimit) {
  WriteInstalled(Scenario2::AdvMasterDataHolder::ID_LIST_PATH,
                 Protected("20:20010001,20010002,20010003,20010004\n21:21010001\n"));
  auto masters = Scenario2::AdvMasterDataHolder::GetInstance();
  masters->Init();
  h.ClearErrors();  // the category table is not installed here
  AdvUserStore store;
  store.SetHideIds("20010004");
  store.UncmpAndAddUserAdvInfo("20010001,0,0,|20010004,0,1,|21010001,0,0,");
  // 20010001 has a record and drops out. 20010004 was sent too, but it is hidden, so its record
  // was never kept and it still counts as locked. The result follows the order of the id list.
  EXPECT_EQ(store.GetUnlockEventScenarioIds(*masters, 20),
            (std::vector<std::string>{"20010002", "20010003", "20010004"}));
  EXPECT_TRUE(store.GetUnlockEventScenarioIds(*masters, 21).empty());
  EXPECT_TRUE(store.GetUnlockEventScenarioIds(*masters, 99).empty()) << "no id list: nothing";
  struct Price {
    int32_t cost, limit, category, price;
  };
  // Three locked ids at 20 each cost 60, which a limit of 50 cuts to 50 and a limit of 100 leaves
  // alone. Category 21 has nothing locked and 99 has no id list, so both cost 0.
  for (const Price p : {Price{20, 50, 20, 50}, Price{20, 100, 20, 60}, Price{20, 50, 21, 0},
                        Price{20, 50, 99, 0}}) {
    // The same store serves all rows, so the price must be worked out from the current cost and
    // limit at each call, not remembered.
    store._advCost = p.cost;
    store._advCostLimit = p.limit;
    EXPECT_EQ(store.CalcUnlockCategoryCost(*masters, p.category), p.price)
        << p.cost << " " << p.limit << " " << p.category;
  }
}

TEST_F(SelectStoreTest, TheDataAnswerKeepsItsDefaultsForMissingKeys) {
  Scenario2::GetDataConnection full;
  full.ReadResponse(
      Object(R"({"adv_user_data":"30010001,0,1,","hide_adv_ids":"1,2","cost":"25","limit":70})"));
  EXPECT_EQ(full.GetUserDataStr(), "30010001,0,1,");
  EXPECT_EQ(full.GetHideScenarioIds(), "1,2");
  EXPECT_EQ(full.GetAdvCost(), 25) << "numbers are read from their text";
  EXPECT_EQ(full.GetLimit(), 70);
  // A second object is used so that no value from the full answer can pass for a default.
  Scenario2::GetDataConnection empty;
  empty.ReadResponse(Object("{}"));
  EXPECT_EQ(empty.GetUserDataStr(), "");
  EXPECT_EQ(empty.GetHideScenarioIds(), "");
  EXPECT_EQ(empty.GetAdvCost(), 20);
  EXPECT_EQ(empty.GetLimit(), 1000000);
}

TEST_F(SelectStoreTest, AddressesNameTheirModeAndHandTheRestToIt) {
  // The arguments come last, in the order given. The parts before them are added by the method,
  // and the first one after the scene name is the number that FirstMode reads.
  EXPECT_EQ(Scenario2::EventScenarioModeClass::GetSceneNameDetailMode(2, 20, "20010002"),
            "scenario_select%1%2%2%20%20010002");
  EXPECT_EQ(Scenario2::NoClassificationModeClass::GetSceneNameAdvListMode(10, "10010001"),
            "scenario_select%2%2%10%10010001");
  using ListMode = ScenarioSelect2Manager::ListMode;
  struct Case {
    std::vector<std::string> params;
    ListMode mode;
    std::optional<std::vector<std::string>> handed;
  };
  // The first parameter is used up in choosing the mode and the rest are handed on. No parameters
  // at all hand on nothing, which differs from the empty list left by a lone "2". A number without
  // a mode, such as 3, or text such as "one" falls back to CharaList but still hands on what
  // follows.
  const Case cases[] = {
      {{}, ListMode::CharaList, std::nullopt},
      {{"1", "2", "2", "20", "20010002"},
       ListMode::EvnetScenarioList,
       std::vector<std::string>{"2", "2", "20", "20010002"}},
      {{"2"}, ListMode::NoClassification, std::vector<std::string>{}},
      {{"3", "x"}, ListMode::CharaList, std::vector<std::string>{"x"}},
      {{"one"}, ListMode::CharaList, std::vector<std::string>{}},
  };
  for (const Case& c : cases) {
    // Declared inside the loop so that the case without parameters cannot see a value left by
    // another case.
    std::optional<std::vector<std::string>> handed;
    EXPECT_EQ(ScenarioSelect2Manager::FirstMode(c.params, handed), c.mode) << c.params.size();
    EXPECT_EQ(handed, c.handed);
  }
  h.ClearErrors();  // the bad first parameters are reported
}

}  // namespace
