// The auto-edit master: rows in file order, a row that is no dictionary kept as none, and an
// unreadable file giving an empty list instead of stopping the team edit.
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "net/cipher/TextUtil.h"
#include "team/edit/scene/AutoEditMaster.h"
#include "tests/support/TempFolder.h"

namespace {

using Team::AutoEditMaster;

constexpr const char* kPassword = "team-edit-test-password";

TEST(AutoEditMasterTest, ReadsTheRowsInFileOrder) {
  testsupport::TempFolder folder;
  const std::string path = folder / "deck_auto_edit_data_m.dat";
  ASSERT_TRUE(TextUtil::SaveTextFile_Cryptography(
      path, R"({"2":{"edit_id":"3","name":"Shoot"},"1":{"edit_id":"1"},"9":"odd"})", kPassword));
  const AutoEditMaster::Rows rows = AutoEditMaster::ReadAutoEditDataList(path, kPassword);
  ASSERT_EQ(rows.size(), 3u);
  ASSERT_TRUE(rows[0]);
  EXPECT_EQ((*rows[0])["edit_id"], Value(std::int32_t{3}));
  EXPECT_EQ((*rows[1])["edit_id"], Value(std::int32_t{1}));
  EXPECT_FALSE(rows[2]);
}

TEST(AutoEditMasterTest, AnUnreadableMasterGivesAnEmptyList) {
  testsupport::TempFolder folder;
  const std::string damaged = folder / "damaged_m.dat";
  ASSERT_TRUE(engine::Files::WriteFile(damaged, "not enciphered"));
  EXPECT_TRUE(AutoEditMaster::ReadAutoEditDataList(folder / "missing_m.dat", kPassword).empty());
  EXPECT_TRUE(AutoEditMaster::ReadAutoEditDataList(damaged, kPassword).empty());
}

}  // namespace
