#include <gtest/gtest.h>

#include <string>

#include "core/GameMgr.h"
#include "data/UserData.h"
#include "engine/Files.h"
#include "foundation/Common.h"
#include "foundation/TimeManager.h"
#include "net/TextUtil.h"
#include "tests/core/CoreTestSupport.h"

namespace {

using coretest::CoreTest;

// A master file in the install folder, enciphered like the shipped ones.
void WriteMaster(const std::string& name, const std::string& json) {
  const std::string path = Common::GetLocalInstallFilePath(name);
  ASSERT_TRUE(engine::Files::MakeDirs(path.substr(0, path.rfind('/'))));
  ASSERT_TRUE(TextUtil::SaveTextFile_Cryptography(path, json, Common::RESPONSE_ENCRYPT_STR()));
}

TEST_F(CoreTest, LoadingTipsFromTheMasterFileReplaceTheTable) {
  UserData::initTipsList();
  UserData::setTipsList(9, "old tip");
  Mgr()->ReadTipsData();
  EXPECT_EQ(UserData::getTipsList().size(), 1u) << "no file: the table stays";

  WriteMaster("db/loading_tips2_m.dat",
              R"({"1":{"id":"3","text":"pass early"},"2":{"id":"x","text":"bad id"},)"
              R"("3":{"id":"10","text":"keep shape"}})");
  Mgr()->ReadTipsData();
  const Dict& tips = UserData::getTipsList();
  EXPECT_EQ(tips.size(), 2u) << "ids need not be 1 to N; a bad id row is skipped";
  ASSERT_NE(tips.Find("3"), nullptr);
  EXPECT_EQ(tips.Find("3")->ToText(), "pass early");
  EXPECT_EQ(tips.Find("10")->ToText(), "keep shape");
  EXPECT_EQ(tips.Find("9"), nullptr);
  UserData::initTipsList();
}

TEST_F(CoreTest, TitlePictureByPeriodAndVersion) {
  const DateTime now = TimeManager::String2DateTime("2026-05-01 12:00:00");
  EXPECT_EQ(Mgr()->GetNowTitleDisplayName(now, "6.1.1"), "") << "no file";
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
  const Case cases[] = {
      {"highest not above the version, in period", "", "6.1.1", "title/t610"},
      {"exact version wins",
       R"(,"5":{"id":5,"name":"t611","version":"6.1.1","start_time":"2026-01-01 00:00:00","end_time":"2026-12-31 00:00:00"})",
       "6.1.1", "title/t611"},
      {"below every row", "", "5.9.9", ""},
      {"malformed version asked", "", "6.1", ""},
  };
  for (const Case& c : cases) {
    WriteMaster("db/title_display_data_m.dat", "{" + rows + c.extra_row + "}");
    EXPECT_EQ(Mgr()->GetNowTitleDisplayName(now, c.version), c.expected) << c.label;
  }
}

}  // namespace
