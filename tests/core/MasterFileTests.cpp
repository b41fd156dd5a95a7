/*
 * Writes small master files into the install folder and checks what the game manager makes of
 * them: the table of loading tips and the name of the title picture. Each file must be in place
 * before the call that reads it. Tips land in a table reached through static UserData calls, so
 * the tests that fill it empty it again at the end. The file hash is checked against known digests
 * on a file that is rewritten for each case.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "core/game/GameMgr.h"
#include "data/user/UserData.h"
#include "engine/io/Files.h"
#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"
#include "net/cipher/TextUtil.h"
#include "tests/core/CoreTestSupport.h"

namespace {

using coretest::CoreTest;

using testsupport::WriteInstallMaster;

TEST_F(CoreTest, LoadingTipsFromTheMasterFileReplaceTheTable) {
  UserData::initTipsList();
  // Id 9 does not occur in the file written below, so its later absence shows that a read replaces
  // the table and does not merge into it.
  UserData::setTipsList(9, "old tip");
  Mgr()->ReadTipsData();
  EXPECT_EQ(UserData::getTipsList()->size(), 1u) << "no file: the table stays";

  // Tips are stored under their "id" field, not the outer key. The row with outer key "3" has id
  // 10, so looking up "3" must give "pass early" from the first row.
  WriteInstallMaster("db/loading_tips2_m.dat",
                     R"({"1":{"id":"3","text":"pass early"},"2":{"id":"x","text":"bad id"},)"
                     R"("3":{"id":"10","text":"keep shape"}})");
  Mgr()->ReadTipsData();
  const UserData::TipsTable table = UserData::getTipsList();
  const Dict& tips = *table;
  EXPECT_EQ(tips.size(), 2u) << "ids need not be 1 to N; a bad id row is skipped";
  ASSERT_NE(tips.Find("3"), nullptr);
  EXPECT_EQ(tips.Find("3")->ToText(), "pass early");
  EXPECT_EQ(tips.Find("10")->ToText(), "keep shape");
  EXPECT_EQ(tips.Find("9"), nullptr);
  UserData::initTipsList();
}

// The master-data thread reloads the tips while the loading panel draws from them.
TEST_F(CoreTest, TipsReloadedOnAnotherThreadAreAlwaysSeenWhole) {
  constexpr std::size_t kTips = 300;
  std::string json = "{";
  for (std::size_t i = 1; i <= kTips; ++i) {
    const std::string n = std::to_string(i);
    json +=
        (i > 1 ? "," : "") + ("\"" + n + "\":{\"id\":\"" + n + "\",\"text\":\"tip " + n + "\"}");
  }
  WriteInstallMaster("db/loading_tips2_m.dat", json + "}");
  const auto mgr = Mgr();
  mgr->ReadTipsData();
  // This handle is kept across all the reloads and checked again at the end, so a reload must put
  // a new table in place and leave the old one unchanged.
  const UserData::TipsTable first = UserData::getTipsList();
  ASSERT_EQ(first->size(), kTips);

  // The flag is atomic because one thread writes it while the other polls it. The reading loop
  // runs until all 20 reloads are over.
  std::atomic<bool> done = false;
  std::thread loader([&] {
    for (int i = 0; i < 20; ++i) mgr->ReadTipsData();
    done = true;
  });
  int partial = 0;
  while (!done) {
    const UserData::TipsTable now = UserData::getTipsList();
    if (now->size() != kTips) ++partial;
  }
  // Joining comes before the ASSERT below, which may leave the test: destroying a thread that is
  // still joinable terminates the program.
  loader.join();
  EXPECT_EQ(partial, 0) << "a reader saw a half-filled table";
  ASSERT_EQ(first->size(), kTips) << "a table in hand outlives the reloads";
  EXPECT_EQ(first->Find("7")->ToText(), "tip 7");
  UserData::initTipsList();
}

TEST_F(CoreTest, FileHashIsTheMd5InLowerCaseHex) {
  struct Case {
    std::string bytes;
    const char* md5;
  };
  // The bytes with a zero inside need the explicit length 3, or the string would end at the zero
  // and hold just "a".
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b"},
      {std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"} /* many read pieces */,
  };
  const std::string path = Common::GetLocalFilePath("hash_me.bin");
  for (const Case& c : cases) {
    ASSERT_TRUE(engine::Files::WriteFile(path, std::string_view(c.bytes)));
    EXPECT_EQ(GameLib::GameMgr::create_hash_from_file(path), c.md5) << c.bytes.size() << " bytes";
  }
  // A missing file gives an empty text, which differs from the digest of an empty file in the
  // first case.
  EXPECT_EQ(GameLib::GameMgr::create_hash_from_file(path + ".missing"), "");
  EXPECT_EQ(h.errors().size(), 1u) << "a missing file is logged";
}

TEST_F(CoreTest, TitlePictureByPeriodAndVersion) {
  const DateTime now = TimeManager::String2DateTime("2026-05-01 12:00:00");
  EXPECT_EQ(Mgr()->GetNowTitleDisplayName(now, "6.1.1"), "") << "no file";
  // The rows carry no outer braces, so a case can append one more row, which brings its own
  // leading comma.
  const std::string rows =
      R"("1":{"id":1,"name":"t600","version":"6.0.0","start_time":"2026-01-01 00:00:00","end_time":"2026-12-31 00:00:00"},)"
      R"("2":{"id":2,"name":"t610","version":"6.1.0","start_time":"2026-01-01 00:00:00","end_time":"2026-12-31 00:00:00"},)"
      R"("3":{"id":3,"name":"t620","version":"6.2.0","start_time":"2026-01-01 00:00:00","end_time":"2026-12-31 00:00:00"},)"
      R"("4":{"id":4,"name":"t619","version":"6.1.9","start_time":"2025-01-01 00:00:00","end_time":"2025-12-31 00:00:00"})";
  struct Case {
    const char* label;
    std::string extra_row;
    const char* version;
    const char* expected;
  };
  // For 6.1.1 the rows 6.2.0 and 6.1.9 are too new, and of 6.0.0 and 6.1.0 the higher one wins,
  // giving t610. The two-part "6.1" finds nothing, although reading it as 6.1.0 would also give
  // t610.
  const Case cases[] = {
      {"highest not above the version, in period", "", "6.1.1", "title/t610"},
      {"exact version wins",
       R"(,"5":{"id":5,"name":"t611","version":"6.1.1","start_time":"2026-01-01 00:00:00","end_time":"2026-12-31 00:00:00"})",
       "6.1.1", "title/t611"},
      {"below every row", "", "5.9.9", ""},
      {"malformed version asked", "", "6.1", ""},
  };
  for (const Case& c : cases) {
    // The first two cases ask for the same time and version but expect different names, so the
    // answer has to follow the rewritten file.
    WriteInstallMaster("db/title_display_data_m.dat", "{" + rows + c.extra_row + "}");
    EXPECT_EQ(Mgr()->GetNowTitleDisplayName(now, c.version), c.expected) << c.label;
  }
}

}  // namespace
