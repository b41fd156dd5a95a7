// The scenario info store and the selection scene's readers over the installed pack: records
// read on request by category key, requests that overlap, releases, and packs that are cut
// short or hold no entry; the category masters with their release times and id lists.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/time/TimeManager.h"
#include "story/info/AdvInfoData.h"
#include "story/info/AdvInfoDataLoader.h"
#include "story/info/AdvMasterDataHolder.h"
#include "tests/story/StoryFixture.h"

namespace {

using storytest::PackBytes;
using storytest::Protected;
using storytest::WriteInstalled;
using Ids = std::vector<std::string>;

// Yields one member of a table without braces or a trailing comma, so callers join the rows
// themselves. Row("30010001", 2, 3001, "First") gives
// "30010001":{"adv_id":"30010001","type":2,"chara_id":3001,"title":"First"}. The strings go in
// unescaped, so a quote or backslash in a title would break the JSON.
std::string Row(const std::string& id, int type, int chara, const std::string& title) {
  return "\"" + id + "\":{\"adv_id\":\"" + id + "\",\"type\":" + std::to_string(type) +
         ",\"chara_id\":" + std::to_string(chara) + ",\"title\":\"" + title + "\"}";
}

// Heroine 3001's scenarios (two board scenarios, one branch of a board) and a team story.
std::string SamplePack() {
  // Each entry is named by the first four characters of the ids inside it: 30010002 lies in 3001.
  // The last entry skips Protected on purpose, so asking for an id that starts with 9999 reaches
  // bytes that do not decipher.
  return PackBytes({{"3001", Protected("{" + Row("30010001", 2, 3001, "First") + "," +
                                       Row("30010002", 12, 3001, "Board one") + "," +
                                       Row("30010003", 13, 3001, "Board branch") + "," +
                                       Row("30010004", 12, 3001, "Board two") + "}")},
                    {"0020", Protected("{" + Row("00200001", 0, -1, "Team") + "}")},
                    {"9999", "not a protected table"}});
}

class InfoStore : public storytest::StoryTest {
 protected:
  std::shared_ptr<AdvInfoData> store = AdvInfoData::GetInstance();
  // Steps until no read runs.
  bool Settle() {
    // Without an argument the question is whether any read is running. The overloads that take ids
    // answer something else: whether those ids have been asked for. The bound of 30 makes a read
    // that never ends fail the caller's assertion.
    return h.StepUntil([&] { return !store->IsReadingScenarioInfo(); }, 30);
  }
};

TEST_F(InfoStore, RecordsAreReadOnRequestByCategoryKeyAndKeptUntilReleased) {
  WriteInstalled(Adv::AdvPack::PACK_PATH, SamplePack());
  int calls = 0;
  // The ids cover two entries of the pack, an id whose entry exists but has no such row, and "12",
  // which is too short to hold a four-character key. The true result means that a read was
  // started.
  EXPECT_TRUE(store->ReadScenarioInfoRequest(Ids{"30010001", "00200001", "30019999", "12"},
                                             [&] { ++calls; }));
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(store->IsReadingScenarioInfo("30010001"));
  ASSERT_TRUE(Settle());
  // One request gives one callback, even though its ids are spread over two entries.
  EXPECT_EQ(calls, 1);
  ASSERT_NE(store->GetScenarioInfo("30010001"), nullptr);
  EXPECT_EQ(store->GetScenarioInfo("30010001")->_title, "First");
  ASSERT_NE(store->GetScenarioInfo("00200001"), nullptr);
  EXPECT_EQ(store->GetScenarioInfo("30010002"), nullptr) << "rows not asked for are dropped";
  EXPECT_EQ(store->GetScenarioInfo("30019999"), nullptr) << "an id without a row";
  // The read is over, yet this is true: an id stays marked as asked for even when no record was
  // found, which keeps it from being read again and again.
  EXPECT_TRUE(store->IsReadingScenarioInfo("30019999"));
  EXPECT_TRUE(store->IsReadingScenarioInfo(std::vector<std::string>{"30010001", "30019999"}));
  EXPECT_FALSE(store->IsReadingScenarioInfo(std::vector<std::string>{}));

  // Everything asked for before: the callback runs at once and nothing is read again.
  EXPECT_FALSE(store->ReadScenarioInfoRequest(Ids{"30010001", "30019999"}, [&] { ++calls; }));
  // False means that no read was started, not that the request failed; the callback has already
  // run when the call returns. 30019999 has no record, but its mark is enough.
  EXPECT_EQ(calls, 2);
  // An empty list has nothing to wait for, so it is treated like a request already answered.
  EXPECT_FALSE(store->ReadScenarioInfoRequest(std::vector<std::string>{}, [&] { ++calls; }));
  EXPECT_EQ(calls, 3);

  // A release forgets the record and its mark: the next request reads it again.
  store->ReleaseScenarioInfo("30010001");
  EXPECT_EQ(store->GetScenarioInfo("30010001"), nullptr);
  EXPECT_TRUE(store->ReadScenarioInfoRequest("30010001"));
  ASSERT_TRUE(Settle());
  EXPECT_NE(store->GetScenarioInfo("30010001"), nullptr);
  store->ReleaseScenarioInfo();
  EXPECT_TRUE(store->GetScenarioInfoArray().empty());
  // 00200001 was read at the start of the test, so a true result here shows that the release
  // without an id clears the marks as well as the records.
  EXPECT_TRUE(store->ReadScenarioInfoRequest(Ids{"00200001"}));
  ASSERT_TRUE(Settle());
  EXPECT_NE(store->GetScenarioInfo("00200001"), nullptr);
}

TEST_F(InfoStore, BoardScenariosOfAHeroineInTheOrderStored) {
  WriteInstalled(Adv::AdvPack::PACK_PATH, SamplePack());
  // The ids are asked for in the reverse of the pack's order, so the order checked below cannot
  // come from the request. Their types in the pack are 2, 12, 13 and 12, and only the two rows of
  // type 12 count as board scenarios.
  store->ReadScenarioInfoRequest(Ids{"30010004", "30010003", "30010002", "30010001"});
  ASSERT_TRUE(Settle());
  const auto boards = store->GetScenarioInfoArray_fromBoardScenario(3001);
  ASSERT_EQ(boards.size(), 2u) << "CHARA_BOARD only, not its branch nor the plain scenario";
  EXPECT_EQ(boards[0]->_adv_id, "30010002") << "the pack's row order";
  EXPECT_EQ(boards[1]->_adv_id, "30010004");
  EXPECT_TRUE(store->GetScenarioInfoArray_fromBoardScenario(3002).empty());
}

TEST_F(InfoStore, OverlappingReadsAreCountedAndACallbackForAnIdInFlightWaitsForItsRead) {
  WriteInstalled(Adv::AdvPack::PACK_PATH, SamplePack());
  bool first = false;
  bool second = false;
  bool waiting = false;
  store->ReadScenarioInfoRequest("30010001", [&] { first = true; });
  store->ReadScenarioInfoRequest("00200001", [&] { second = true; });
  // Both ids are already marked by the two requests above, but their records do not exist yet.
  // Answering at once, as for ids whose read has ended, would run the callback before it could use
  // the records.
  store->ReadScenarioInfoRequest(Ids{"30010001", "00200001"}, [&] { waiting = true; });
  EXPECT_FALSE(waiting) << "both ids are still being read";
  int frames = 0;
  while (!(first && second) && frames++ < 30) {
    h.Step();
    // Exactly one callback has run, so the other read is still open. A single flag cleared by
    // whichever read ends first would fail here; the store has to count its reads. If both end in
    // the same step, this check is passed over.
    if (first != second) {
      EXPECT_TRUE(store->IsReadingScenarioInfo()) << "one read still runs";
    }
  }
  EXPECT_TRUE(first && second && waiting);
  EXPECT_FALSE(store->IsReadingScenarioInfo());
  EXPECT_NE(store->GetScenarioInfo("30010001"), nullptr) << "its record existed for the callback";
}

TEST_F(InfoStore, APackThatCannotBeReadEndsTheReadAndItsIdsCanBeAskedAgain) {
  struct Case {
    const char* name;
    std::string bytes;  // none: no file
    bool logged;
  };
  const std::string whole = SamplePack();
  // The binary cases pass an explicit length because the literals contain zero bytes; built from
  // the pointer alone, the string would stop at the first zero and hold one byte.
  const Case cases[] = {
      {"no pack", "", true},
      {"cut short", whole.substr(0, whole.size() / 2), true},
      {"a count past the end", std::string("\x40\0\0\0", 4), true},
      {"only the name block", PackBytes({}), false},
      // A count of 1 has no entries, whatever its name block holds.
      {"only the name block, naming an entry", std::string("\x01\0\0\0\x07\0\0\0", 8) + "3001 \r\n",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the mark left by the previous round, so that the request below starts a read of this
    // case's pack and is not answered from an earlier one.
    store->ReleaseScenarioInfo();
    if (c.bytes.empty()) {
      ASSERT_TRUE(
          engine::Files::DeleteFile(Common::GetLocalInstallFilePath(Adv::AdvPack::PACK_PATH)));
    } else {
      WriteInstalled(Adv::AdvPack::PACK_PATH, c.bytes);
    }
    // Drops whatever was logged earlier, so the check on errors below speaks for this case alone.
    h.ClearErrors();
    bool done = false;
    store->ReadScenarioInfoRequest("30010001", [&] { done = true; });
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(done) << "the callback runs whatever the pack";
    EXPECT_EQ(store->GetScenarioInfo("30010001"), nullptr);
    // Compared in both directions: a damaged or absent pack must log something, while a
    // well-formed pack with no entries must log nothing.
    EXPECT_EQ(!h.errors().empty(), c.logged);
    if (c.logged) {
      EXPECT_NE(h.errors().front().find("ERROR!!:AdvInfoData:"), std::string::npos);
    }
  }
  // Once the pack is whole, the same id reads.
  WriteInstalled(Adv::AdvPack::PACK_PATH, whole);
  store->ReleaseScenarioInfo();
  store->ReadScenarioInfoRequest("30010001");
  ASSERT_TRUE(Settle());
  EXPECT_NE(store->GetScenarioInfo("30010001"), nullptr);
  h.ClearErrors();
}

TEST_F(InfoStore, AnEntryThatDoesNotDecipherGivesNothingAndTheOthersRead) {
  WriteInstalled(Adv::AdvPack::PACK_PATH, SamplePack());
  // Both ids go into one request, so the broken entry 9999 and the good entry 0020 belong to the
  // same read; the failure of one must not cost the other its record.
  store->ReadScenarioInfoRequest(Ids{"99990001", "00200001"});
  ASSERT_TRUE(Settle());
  EXPECT_EQ(store->GetScenarioInfo("99990001"), nullptr);
  EXPECT_NE(store->GetScenarioInfo("00200001"), nullptr);
  EXPECT_FALSE(h.errors().empty());
  h.ClearErrors();
}

TEST_F(InfoStore, TheSelectionLoaderReadsTheIndexOnceThenChosenRecordsByOffset) {
  WriteInstalled(Adv::AdvPack::PACK_PATH, SamplePack());
  auto loader = Scenario2::AdvInfoDataLoader::GetInstance();
  EXPECT_TRUE(loader->ReadScenarioInfoData({"30010001"}).empty()) << "before the index";
  h.ClearErrors();
  loader->Init();
  ASSERT_TRUE(h.StepUntil([&] { return loader->IsEndInit(); }, 10));
  // The count includes the name block, so three entries give 4, while the dictionary below holds
  // just the three named entries.
  EXPECT_EQ(loader->_fileNum, 4);
  ASSERT_EQ(loader->_fileInfoDict.size(), 3u);
  // 30010077 has an entry in the index but no row, and "77" has no entry at all. Both are left out
  // of the result, which therefore holds two records and no null placeholders.
  const auto records = loader->ReadScenarioInfoData({"30010002", "00200001", "30010077", "77"});
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records.at("30010002")->_title, "Board one");
  EXPECT_EQ(AdvInfoData::GetInstance()->GetScenarioInfo("30010002"), nullptr)
      << "the loader's records are the caller's";

  ASSERT_TRUE(engine::Files::DeleteFile(Common::GetLocalInstallFilePath(Adv::AdvPack::PACK_PATH)));
  // The index is kept by the instance, so the old one has to be released before the missing pack
  // can be noticed; GetInstance then gives one that has yet to read it.
  Scenario2::AdvInfoDataLoader::Release();
  auto again = Scenario2::AdvInfoDataLoader::GetInstance();
  again->Init();
  // Failure has its own flag, and IsEndInit stays false after it. Code that waits on IsEndInit
  // alone would wait forever when the pack is missing.
  ASSERT_TRUE(h.StepUntil([&] { return again->IsInitFailed(); }, 10));
  EXPECT_FALSE(again->IsEndInit());
  h.ClearErrors();
}

TEST_F(InfoStore, CategoryMastersKeepReleasedRowsAndTheIdListsByMainCategory) {
  // Fixes the clock so that both sides of the limit are tested: row 1 is released at exactly this
  // second, and row 2 one second later, written without separators.
  TimeManager::SetBaseTime("2024-05-01 12:00:00");
  const std::string now = "2024-05-01 12:00:00";
  // Row 3 has no release time and is therefore never listed; row 4 was released long ago but has
  // neither a sale time nor a name.
  WriteInstalled(Scenario2::AdvCategoryData::FILE_PATH,
                 Protected(R"({"1":{"release_time":")" + now +
                           R"(","sell_time":"2024-01-01 00:00:00","category_main":1,)"
                           R"("category_sub":1,"category_name":"Now","sort":2,"adv_type":1,)"
                           R"("chara_ids":"30010102,30020000"},)"
                           R"("2":{"release_time":"20240501120001","category_main":2,)"
                           R"("category_sub":1,"sort":1},)"
                           R"("3":{"category_main":3,"category_sub":1,"sort":3},)"
                           R"("4":{"release_time":"2024-01-01 00:00:00","category_main":4,)"
                           R"("category_sub":1,"sort":4,"imgFile":"7"}})"));
  // Each line is a main category, a colon and its ids. The table includes a line whose category is
  // not a number, category 4 given twice, and a blank line at the end.
  WriteInstalled(Scenario2::AdvMasterDataHolder::ID_LIST_PATH,
                 Protected("1:30010001,30010002\nx:1\n4:40010001\n4:40010002,40010003\n\n"));
  auto holder = Scenario2::AdvMasterDataHolder::GetInstance();
  holder->Init();
  // No step is taken between Init and this check, so the holder has to finish its reading inside
  // Init, unlike the selection loader, which is polled.
  ASSERT_TRUE(holder->IsEndInit());
  const auto& list = holder->GetAdvCategoryDataList();
  ASSERT_EQ(list.size(), 2u) << "released at or before the clock, and in row order";
  EXPECT_EQ(list[0]._mainCategory, 1);
  EXPECT_TRUE(list[0]._isSell);
  EXPECT_EQ(list[0]._adv_type, Scenario2::AdvCategoryData::AdvType::EVENT);
  EXPECT_EQ(list[0]._charaPoseCustumeIdAry, (std::vector<std::string>{"30010102", "30020000"}));
  EXPECT_EQ(list[1]._mainCategory, 4);
  EXPECT_FALSE(list[1]._isSell) << "no sale time: never on sale";
  EXPECT_EQ(list[1]._imgNumber, 7);
  EXPECT_FALSE(list[1]._categoryName.has_value());
  ASSERT_NE(holder->GetAdvIdAry(1), nullptr);
  EXPECT_EQ(*holder->GetAdvIdAry(1), (std::vector<std::string>{"30010001", "30010002"}));
  EXPECT_EQ(*holder->GetAdvIdAry(4), (std::vector<std::string>{"40010002", "40010003"}))
      << "a later line replaces an earlier one";
  // A category without a line gives null, not an empty list, so callers must test the pointer
  // before using it.
  EXPECT_EQ(holder->GetAdvIdAry(2), nullptr);
  EXPECT_FALSE(h.errors().empty()) << "the malformed line is reported";
  h.ClearErrors();
}

}  // namespace
