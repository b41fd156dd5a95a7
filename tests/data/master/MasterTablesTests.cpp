/*
 * Exercises the shared `MasterTables` store: publishing, replacing and removing row tables, typed
 * built tables, staged writes and reads from several threads. Tables are handed out as shared
 * pointers to const data, so a replacement swaps the pointer and leaves earlier holders untouched.
 * The store is a process-wide singleton, which is why the fixture empties it after each test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/master/MasterTableRead.h"
#include "data/master/MasterTables.h"

namespace {

using GameLib::MasterTables;

class MasterTablesTest : public ::testing::Test {
 protected:
  void TearDown() override { MasterTables::Instance().Clear(); }
  // Makes a table with one row, "1", whose "v" tells the published versions apart.
  static std::shared_ptr<const Dict> Rows(int32_t value) {
    return std::make_shared<const Dict>(Dict{{"1", Value(Dict{{"v", value}})}});
  }
};

TEST_F(MasterTablesTest, PublishReplaceRemove) {
  MasterTables& store = MasterTables::Instance();
  EXPECT_EQ(store.Table("chara_data_m"), nullptr);
  store.Publish("chara_data_m", Rows(1));
  const auto held = store.Table("chara_data_m");
  ASSERT_NE(held, nullptr);
  // `Row` gives null for an absent key and also for a null table, so a lookup can be chained onto
  // `Table` without a check between.
  const Value* row = MasterTables::Row(held, "1");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ((*row)["v"].AsInt32(), 1);
  EXPECT_EQ(MasterTables::Row(held, "2"), nullptr);
  EXPECT_EQ(MasterTables::Row(nullptr, "1"), nullptr);

  store.Publish("chara_data_m", Rows(2));
  // A reader keeps the table it holds.
  EXPECT_EQ((*MasterTables::Row(held, "1"))["v"].AsInt32(), 1);
  EXPECT_EQ((*MasterTables::Row(store.Table("chara_data_m"), "1"))["v"].AsInt32(), 2);
  // Publishing null removes the name.
  store.Publish("chara_data_m", nullptr);
  EXPECT_EQ(store.Table("chara_data_m"), nullptr);
  store.Publish("gone", Rows(3));
  store.Clear();
  EXPECT_EQ(store.Table("gone"), nullptr);
}

TEST_F(MasterTablesTest, BuiltTablesAreTyped) {
  MasterTables& store = MasterTables::Instance();
  // Three elements, each 7. A built table is found through `Built` with its exact type and stays
  // invisible to `Table`.
  store.PublishBuilt<std::vector<int>>("ids", std::make_shared<const std::vector<int>>(3, 7));
  ASSERT_NE(store.Built<std::vector<int>>("ids"), nullptr);
  EXPECT_EQ(store.Built<std::vector<int>>("ids")->size(), 3u);
  // Asked as another type: none, not a misread.
  EXPECT_EQ(store.Built<std::string>("ids"), nullptr);
  EXPECT_EQ(store.Table("ids"), nullptr);
}

TEST_F(MasterTablesTest, BuildFromRowsPublishesOnlyWhenEveryRowReads) {
  const auto add = [](std::vector<int>& table, const Dict& row, ReadStatus& status) {
    const auto v = row["v"].TryGetInt32();
    if (!v) return status.Fail("no v");
    table.push_back(*v);
  };
  const Dict good{{"a", Value(Dict{{"v", 1}})}, {"b", Value(Dict{{"v", 2}})}};
  ASSERT_TRUE(
      GameLib::BuildMasterTable<std::vector<int>>("ids", good, GameLib::MasterBuild::Replace, add)
          .ok());
  // Extend appends to the table published by the Replace before it, so 1, 2 becomes 1, 2, 1, 2.
  ASSERT_TRUE(
      GameLib::BuildMasterTable<std::vector<int>>("ids", good, GameLib::MasterBuild::Extend, add)
          .ok());
  EXPECT_EQ(*MasterTables::Instance().Built<std::vector<int>>("ids"),
            (std::vector<int>{1, 2, 1, 2}));

  // Row "a" reads and row "b" lacks "v". The build fails naming the row, and the four earlier
  // values stay published instead of a table holding just the 5.
  const Dict bad{{"a", Value(Dict{{"v", 5}})}, {"b", Value(Dict{{"w", 6}})}};
  const ReadStatus status =
      GameLib::BuildMasterTable<std::vector<int>>("ids", bad, GameLib::MasterBuild::Replace, add);
  EXPECT_EQ(status.error(), "row b: no v");
  EXPECT_EQ(MasterTables::Instance().Built<std::vector<int>>("ids")->size(), 4u);
}

// A step run ahead on another thread: its writes wait, its own reads see them, and the commit
// publishes them in the order they were made.
TEST_F(MasterTablesTest, StagedWritesWaitForTheCommitAndKeepTheirOrder) {
  MasterTables& store = MasterTables::Instance();
  store.Publish("kept", Rows(1));
  // Declared outside the thread so that the staged writes outlive it and can be committed here.
  MasterTables::Staged staged;
  std::shared_ptr<const Dict> seen_inside;
  std::thread ahead([&] {
    staged = store.Stage([&] {
      store.Publish("t", Rows(2));
      store.Publish("t", Rows(3));
      store.Publish("kept", nullptr);
      seen_inside = store.Table("t");
      EXPECT_EQ(store.Table("kept"), nullptr) << "a staged removal reads as removed";
      EXPECT_EQ(store.Built<std::string>("t"), nullptr) << "asked as another type";
    });
    // Outside the staging the thread writes and reads the store itself again.
    EXPECT_EQ(store.Table("t"), nullptr);
  });
  // The join must come before `staged` and `seen_inside` are read, since the other thread writes
  // both.
  ahead.join();
  ASSERT_NE(seen_inside, nullptr);
  EXPECT_EQ((*MasterTables::Row(seen_inside, "1"))["v"].AsInt32(), 3);
  EXPECT_EQ(store.Table("t"), nullptr) << "not published before the commit";
  EXPECT_NE(store.Table("kept"), nullptr);
  // Replayed in order, "t" goes from 2 to 3 and ends at 3, and "kept" is removed.
  store.Commit(std::move(staged));
  ASSERT_NE(store.Table("t"), nullptr);
  EXPECT_EQ((*MasterTables::Row(store.Table("t"), "1"))["v"].AsInt32(), 3);
  EXPECT_EQ(store.Table("kept"), nullptr);
}

TEST_F(MasterTablesTest, ReadersOnOtherThreadsSeeWholeTables) {
  MasterTables& store = MasterTables::Instance();
  store.Publish("t", Rows(0));
  std::atomic<bool> stop{false};
  std::atomic<int> torn{0};
  std::vector<std::thread> readers;
  for (int i = 0; i < 3; ++i) {
    readers.emplace_back([&] {
      while (!stop) {
        // Holding the pointer in a local keeps the table alive while its row is read, even if the
        // writer replaces it meanwhile.
        const auto table = store.Table("t");
        const Value* row = MasterTables::Row(table, "1");
        if (!row || !(*row)["v"].IsInt32()) ++torn;
      }
    });
  }
  for (int32_t v = 1; v <= 2000; ++v) store.Publish("t", Rows(v));
  // The readers loop until this is set, so joining them first would hang.
  stop = true;
  for (auto& reader : readers) reader.join();
  EXPECT_EQ(torn, 0);
}

}  // namespace
