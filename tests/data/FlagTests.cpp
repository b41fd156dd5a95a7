/*
 * Checks flags packed as hexadecimal text, from single digits up to the two stores that exchange
 * them with the server. Flag changes bits inside a FlagSet, which maps a block number to 32
 * digits, or 128 flags. FlagManager keeps such blocks per set type and reports those that differ
 * from what the server confirmed, while LocalFlags keeps one set and a single changed mark. Both
 * stores are static, so their fixtures clear them before and after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/flags/Flag.h"
#include "data/flags/FlagManager.h"
#include "data/flags/LocalFlags.h"

namespace {

std::string Zeros(int n) {
  return std::string(static_cast<std::size_t>(n), '0');
}

TEST(FlagLayout, EachFlagLandsOnItsDigitAndBit) {
  struct Case {
    int flag;
    int block;
    std::string text;
  };
  // The block is flag / 128, the digit counted from the right is (flag % 128) / 4 and the bit is
  // flag % 4. Flag 766 is 128 * 5 + 126: block 5, digit 31 from the right, which is the first one,
  // and bit 2, written as 4.
  const Case cases[] = {
      {0, 0, Zeros(31) + "1"},  // lowest bit of the last digit
      {1, 0, Zeros(31) + "2"},
      {3, 0, Zeros(31) + "8"},
      {4, 0, Zeros(30) + "10"},   // next digit to the left
      {127, 0, "8" + Zeros(31)},  // highest bit of the first digit
      {128, 1, Zeros(31) + "1"},  // block 1, last digit, lowest bit
      {128 * 5 + 126, 5, "4" + Zeros(31)},
  };
  for (const Case& c : cases) {
    FlagSet flags;
    ASSERT_TRUE(Flag::SetFlag(flags, c.flag, true)) << c.flag;
    ASSERT_EQ(flags.size(), 1u) << c.flag;
    EXPECT_EQ(flags.at(c.block), c.text) << c.flag;
    EXPECT_TRUE(Flag::GetFlag(flags, c.flag)) << c.flag;
    // Flipping the lowest bit of the number gives a neighbour in the same digit, so a read that
    // only tested the digit for non-zero would fail here.
    EXPECT_FALSE(Flag::GetFlag(flags, c.flag ^ 1)) << c.flag;
  }
}

TEST(FlagLayout, SettingTwiceOrClearingAClearFlagChangesNothing) {
  FlagSet flags;
  Flag::SetFlag(flags, 6, true);
  const std::string once = flags.at(0);
  Flag::SetFlag(flags, 6, true);
  EXPECT_EQ(flags.at(0), once);
  Flag::SetFlag(flags, 5, false);
  EXPECT_EQ(flags.at(0), once);
  Flag::SetFlag(flags, 6, false);
  EXPECT_EQ(flags.at(0), Zeros(32));
}

TEST(FlagLayout, ReadsEitherCaseAndKeepsTheOtherDigits) {
  // Flag 124 is the lowest bit of the first digit, F. Setting flag 0 turns the last digit from
  // 1010 into 1011, which is b, while the F keeps its upper case.
  FlagSet flags{{0, "F" + Zeros(30) + "A"}};
  EXPECT_TRUE(Flag::GetFlag(flags, 1));  // A = 1010
  EXPECT_FALSE(Flag::GetFlag(flags, 0));
  EXPECT_TRUE(Flag::GetFlag(flags, 124));
  Flag::SetFlag(flags, 0, true);  // the changed digit is written in lower case
  EXPECT_EQ(flags.at(0), "F" + Zeros(30) + "b");
}

// A block that is not valid flag text reads as off and refuses writes, so its text stays as it was
// instead of being half repaired.
TEST(FlagLayout, BadInputReadsOffAndIsNotWritten) {
  FlagSet flags{{0, "xyz"}};
  EXPECT_FALSE(Flag::GetFlag(flags, 0));
  EXPECT_FALSE(Flag::SetFlag(flags, 0, true));
  EXPECT_EQ(flags.at(0), "xyz");
  EXPECT_FALSE(Flag::GetFlag(flags, 200));  // absent block
  EXPECT_FALSE(Flag::SetFlag(flags, -1, true));
}

class FlagManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { FlagManager::Clear(); }
  void TearDown() override { FlagManager::Clear(); }
};

TEST_F(FlagManagerTest, UnchangedStoreSendsNothing) {
  EXPECT_EQ(FlagManager::GetUpdateData_toRequest(), std::nullopt);
  // Each piece is set type, block and digits between bars. The final 4 is bit 2 of block 1, so it
  // is flag 128 + 2 = 130.
  FlagManager::SetServerFlags("|3,0," + Zeros(32) + "||3,1," + Zeros(31) + "4|");
  EXPECT_EQ(FlagManager::GetUpdateData_toRequest(), std::nullopt);
  EXPECT_TRUE(FlagManager::GetFlag(3, 130));
  EXPECT_FALSE(FlagManager::GetFlag(4, 0));
}

// Only SetServerFlags confirms a change. Building the request leaves the difference in place, so a
// request that gets lost is followed by one with the same data.
TEST_F(FlagManagerTest, NewSetTypeReportsTheChangedBlockUntilTheServerConfirms) {
  FlagManager::SetFlag(3, 129, true);
  const std::string expected = "|3,1," + Zeros(31) + "2|";
  EXPECT_EQ(FlagManager::GetUpdateData_toRequest(), expected);
  EXPECT_EQ(FlagManager::GetUpdateData_toRequest(), expected);  // sending confirms nothing
  FlagManager::SetServerFlags("|3,1," + Zeros(31) + "2|");
  EXPECT_EQ(FlagManager::GetUpdateData_toRequest(), std::nullopt);
  EXPECT_TRUE(FlagManager::GetFlag(3, 129));
}

TEST_F(FlagManagerTest, ReportsOnlyDifferingBlocksInFirstStoredOrder) {
  // These two calls store confirmed all-zero blocks. Type 7 comes first, so its changes lead the
  // report although 3 is the smaller number.
  FlagManager::SetFlagData(7, 2, true, Zeros(32));
  FlagManager::SetFlagData(3, 0, true, Zeros(32));
  FlagManager::SetFlag(3, 0, true);        // changes a confirmed block
  FlagManager::SetFlag(7, 128 * 4, true);  // new block of a known set: never confirmed
  FlagManager::SetFlag(7, 128 * 2, true);
  FlagManager::SetFlag(7, 128 * 2, false);  // back to the confirmed text
  EXPECT_EQ(FlagManager::GetUpdateData_toRequest(),
            "|7,4," + Zeros(31) + "1||3,0," + Zeros(31) + "1|");
}

TEST_F(FlagManagerTest, MalformedServerPiecesAreSkipped) {
  // The first three pieces fail on their digits, their set type and their negative block. The last
  // one is still taken: block 2, lowest bit, which is flag 256.
  FlagManager::SetServerFlags("|3,0,zz|x,1," + Zeros(32) + "|3,-1," + Zeros(32) + "|3,2," +
                              Zeros(31) + "1|");
  EXPECT_TRUE(FlagManager::GetFlag(3, 256));
  EXPECT_FALSE(FlagManager::GetFlag(3, 0));
  EXPECT_EQ(FlagManager::GetUpdateData_toRequest(), std::nullopt);
}

class LocalFlagsTest : public ::testing::Test {
 protected:
  void SetUp() override { LocalFlags::Clear(); }
  void TearDown() override { LocalFlags::Clear(); }
};

TEST_F(LocalFlagsTest, DustyUntilTheServerCopyComesBack) {
  EXPECT_FALSE(LocalFlags::IsDusty());
  EXPECT_EQ(LocalFlags::GetFlagStr(), "");
  // SetFlags stores the set as the server's copy, so the store is not dusty afterwards. Only a
  // SetFlag that really changes a bit marks it.
  LocalFlags::SetFlags(FlagSet{{0, Zeros(32)}});
  LocalFlags::SetFlag(LocalFlags::FlagType::OWNERROOM_INFO_SCENARIO_RELEASE, false);
  EXPECT_FALSE(LocalFlags::IsDusty());  // clearing a clear flag changes nothing
  LocalFlags::SetFlag(LocalFlags::FlagType::OWNERROOM_INFO_SCENARIO_RELEASE, true);
  EXPECT_TRUE(LocalFlags::IsDusty());
  EXPECT_EQ(LocalFlags::GetFlagStr(), "|0," + Zeros(31) + "1|");

  // The store writes its blocks with a comma, but the server answers with a colon, so the text
  // sent cannot simply be fed back in.
  std::optional<FlagSet> answer = LocalFlags::ParseServerFlags("|0:" + Zeros(31) + "1|");
  ASSERT_TRUE(answer);
  LocalFlags::SetFlags(*answer);
  EXPECT_FALSE(LocalFlags::IsDusty());
  EXPECT_TRUE(LocalFlags::GetFlag(LocalFlags::FlagType::OWNERROOM_INFO_SCENARIO_RELEASE));
}

TEST_F(LocalFlagsTest, ServerAnswerForms) {
  // An empty text parses to an empty set, not to nullopt. A caller must keep the two apart,
  // because one clears the flags and the other is an error.
  EXPECT_EQ(LocalFlags::ParseServerFlags("")->size(), 0u);  // empty member clears the set
  std::optional<FlagSet> two = LocalFlags::ParseServerFlags("0:" + Zeros(32) + "|2:" + Zeros(32));
  ASSERT_TRUE(two);
  EXPECT_EQ(two->size(), 2u);
  EXPECT_EQ(LocalFlags::ParseServerFlags("|0," + Zeros(32) + "|"), std::nullopt);  // comma form
  EXPECT_EQ(LocalFlags::ParseServerFlags("|-1:" + Zeros(32) + "|"), std::nullopt);
  EXPECT_EQ(LocalFlags::ParseServerFlags("|0:123|"), std::nullopt);
}

}  // namespace
