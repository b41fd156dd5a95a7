// Heroine profiles and scenario categories read on demand, and the heroine ranking records.

#include <gtest/gtest.h>

#include <string>

#include "core/game/GameMgr.h"
#include "foundation/time/TimeManager.h"
#include "tests/core/CoreTestSupport.h"

namespace {

using coretest::CoreTest;
using testsupport::WriteInstallMaster;

constexpr const char* kProfFile = "db/chara_prof_data_m.dat";
constexpr const char* kCategoryFile = "db/adv_category_data_m.dat";

// The id is written as a text and the age as a number, while the record holds the id as a number
// and the age as a text, so the reader has to convert both. The "extra" key has no field checked
// here and must not spoil the row.
std::string ProfRow(int32_t id, const std::string& nickname) {
  return "\"" + std::to_string(id) + "\":{\"chara_id\":\"" + std::to_string(id) +
         "\",\"nickname\":\"" + nickname + "\",\"age\":17,\"voice_actor\":\"VA\",\"extra\":1}";
}

TEST_F(CoreTest, ProfilesAreReadOncePerHeroine) {
  const auto mgr = Mgr();
  WriteInstallMaster(kProfFile, "{" + ProfRow(3, "Three") + "," + ProfRow(5, "Five") + "}");
  mgr->ReadCharaProfDataRequest(std::vector<int32_t>{3, 5});
  // The request returns before the profiles can be relied on, so the test steps frames until one
  // arrives.
  ASSERT_TRUE(h.StepUntil([&] { return mgr->GetCharaProfData(5) != nullptr; }));
  ASSERT_NE(mgr->GetCharaProfData(3), nullptr);
  EXPECT_EQ(mgr->GetCharaProfData(3)->_nickname, "Three");
  EXPECT_EQ(mgr->GetCharaProfData(3)->_age, "17");
  EXPECT_EQ(mgr->GetCharaProfData(3)->_voice_actor, "VA");
  EXPECT_EQ(mgr->GetCharaProfData(3)->_chara_id, 3);

  // The second batch reads the file again but looks only for the new id.
  WriteInstallMaster(kProfFile, "{" + ProfRow(5, "Changed") + "," + ProfRow(7, "Seven") + "}");
  mgr->ReadCharaProfDataRequest(std::vector<int32_t>{5, 7});
  ASSERT_TRUE(h.StepUntil([&] { return mgr->GetCharaProfData(7) != nullptr; }));
  // Id 5 was stored by the first batch, so the new nickname in the file is ignored and only 7 is
  // added.
  EXPECT_EQ(mgr->GetCharaProfData(5)->_nickname, "Five");
  EXPECT_EQ(mgr->GetCharaProfData(7)->_nickname, "Seven");

  // Not in the file: stays absent, and is never asked for again.
  mgr->ReadCharaProfDataRequest(9);
  // Nothing signals that an id was not found, so the test lets a fixed number of frames pass.
  h.Step(3);
  EXPECT_EQ(mgr->GetCharaProfData(9), nullptr);
  WriteInstallMaster(kProfFile, "{" + ProfRow(9, "Nine") + "}");
  mgr->ReadCharaProfDataRequest(9);
  h.Step(3);
  // The file now has a row for 9, but the earlier miss is remembered. The store still holds just
  // 3, 5 and 7.
  EXPECT_EQ(mgr->GetCharaProfData(9), nullptr);
  EXPECT_EQ(mgr->GetCharaProfDataArray().size(), 3u);
}

TEST_F(CoreTest, AnUnreadableProfileFileLeavesTheStoreAlone) {
  const auto mgr = Mgr();
  WriteInstallMaster(kProfFile, "not a table");
  mgr->ReadCharaProfDataRequest(3);
  h.Step(3);
  EXPECT_EQ(mgr->GetCharaProfData(3), nullptr);
  EXPECT_TRUE(mgr->GetCharaProfDataArray().empty());
  h.ClearErrors();
}

TEST_F(CoreTest, ScenarioCategoriesOneRowAFrameAndOnlyWhileNoneAreStored) {
  const auto mgr = Mgr();
  mgr->ReadScenarioCategoryRequest();
  // Reading must come to an end even without a file, and since nothing was stored, the next
  // request is free to read again.
  EXPECT_TRUE(h.StepUntil([&] { return !mgr->IsReadingScenarioCategory(); }));
  EXPECT_TRUE(mgr->GetScenarioCategoryArray().empty()) << "no file: nothing stored";
  h.ClearErrors();

  WriteInstallMaster(
      kCategoryFile,
      R"({"1":{"category_main":"1","category_sub":"1","category_name":"Main story",)"
      R"("sort":1},)"
      R"("2":{"category_main":1,"category_sub":2,"category_name":"Side story","sort":2},)"
      R"("3":{"category_main":"x","category_sub":1,"category_name":"bad","sort":3},)"
      R"("5":{"category_main":3,"category_sub":1,"category_name":"no sort"},)"
      R"("6":{"category_main":3,"category_sub":2,"sort":6},)"
      R"("4":{"category_main":2,"category_sub":1,"category_name":"Events","sort":4}})");
  // Categories are nested by main and then sub number, so the total is the sum over the inner
  // maps.
  const auto stored = [&] {
    std::size_t n = 0;
    for (const auto& [main, subs] : mgr->GetScenarioCategoryArray()) n += subs.size();
    return n;
  };
  mgr->ReadScenarioCategoryRequest();
  EXPECT_TRUE(mgr->IsReadingScenarioCategory());
  // The request itself may already store the first row, so the count starts from what is there now
  // and not from zero.
  std::size_t last = stored();
  EXPECT_LE(last, 1u);
  int frames = 0;
  // The limit of 100 frames turns a read that never ends into a failed check instead of a hang.
  while (mgr->IsReadingScenarioCategory() && frames++ < 100) {
    h.Step();
    EXPECT_LE(stored(), last + 1) << "at most one row a frame";
    last = stored();
  }
  EXPECT_FALSE(mgr->IsReadingScenarioCategory());
  // Of six rows, "x" is no number and the fifth has no sort key. The numbers may be texts or
  // integers, so 1/1, 1/2, 3/2 and 2/1 remain.
  EXPECT_EQ(last, 4u) << "the rows without a numeric category or a sort key are skipped";
  ASSERT_NE(mgr->GetScenarioCategory(1, 2), nullptr);
  EXPECT_EQ(*mgr->GetScenarioCategory(1, 2), "Side story");
  EXPECT_EQ(mgr->GetScenarioCategory(2, 2), nullptr);
  EXPECT_EQ(mgr->GetScenarioCategory(3, 1), nullptr);
  // Null here does not mean that the row is absent: it was stored without a name, and the array
  // below still shows its sort key 6.
  EXPECT_EQ(mgr->GetScenarioCategory(3, 2), nullptr) << "a category without a name";
  EXPECT_EQ(mgr->GetScenarioCategoryArray().at(3).at(2)._sort, 6);
  h.ClearErrors();

  WriteInstallMaster(
      kCategoryFile,
      R"({"1":{"category_main":9,"category_sub":9,"category_name":"later","sort":1}})");
  mgr->ReadScenarioCategoryRequest();
  EXPECT_FALSE(mgr->IsReadingScenarioCategory()) << "categories are stored: nothing to read";
  h.Step(3);
  EXPECT_EQ(mgr->GetScenarioCategory(9, 9), nullptr);
}

TEST_F(CoreTest, RankingRecordsReplaceByHeroineAndSkipWhatIsNotARecord) {
  const auto mgr = Mgr();
  // A null table is accepted and changes nothing.
  mgr->SetCharaRankingData(nullptr);
  // Records are stored by their "chara_id", not by the outer keys. The count 123456789012 does not
  // fit in 32 bits. Entry "b" is no dictionary and is passed over without stopping the read of
  // "c".
  Dict rows{{"a", Dict{{"chara_id", 3001},
                       {"this_month_fan", int64_t{123456789012}},
                       {"last_month_fan", "12"},
                       {"this_chara_rank", "S"},
                       {"get_time", "2030-01-02 03:04:05"}}},
            {"b", "not a record"},
            {"c", Dict{{"chara_id", 3002}, {"contribute_rank", "A"}}}};
  mgr->SetCharaRankingData(&rows);
  const auto* first = mgr->GetCharaRankingData(3001);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->_this_month_fan, 123456789012);
  EXPECT_EQ(first->_last_month_fan, 0) << "a text is not an integer: default kept";
  EXPECT_EQ(first->_this_chara_rank, "S");
  EXPECT_EQ(first->_get_time, TimeManager::String2DateTime("2030-01-02 03:04:05"));
  EXPECT_EQ(mgr->GetCharaRankingData(3002)->_contribute_rank, "A");

  Dict replace{{"x", Dict{{"chara_id", 3001}, {"this_chara_rank", "B"}}}};
  mgr->SetCharaRankingData(&replace);
  EXPECT_EQ(mgr->GetCharaRankingData(3001)->_this_chara_rank, "B");
  // The new record replaces the old one whole: a field it lacks falls back to the default 0 and
  // does not keep 123456789012.
  EXPECT_EQ(mgr->GetCharaRankingData(3001)->_this_month_fan, 0);
  mgr->RemoveCharaRankingData(3001);
  // Removing a heroine without a record has no effect.
  mgr->RemoveCharaRankingData(4000);
  EXPECT_EQ(mgr->GetCharaRankingData(3001), nullptr);
  // Heroine 3002 was not named in the second table or in a removal, so her record stays.
  EXPECT_NE(mgr->GetCharaRankingData(3002), nullptr);
  h.ClearErrors();
}

}  // namespace
