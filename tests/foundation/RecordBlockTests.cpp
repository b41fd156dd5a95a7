// Records carved from a RecordBlock: they outlive the block and each other in any order and on
// any thread, grow, copy and move as records on the heap do.
#include "foundation/record/RecordBlock.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "foundation/record/Value.h"

namespace {

// A table of `rows` rows of three entries (an int, a short and a long text) carved from a
// block that is gone once it returns.
Dict CarvedTable(int rows) {
  RecordBlock block;
  Dict first;
  for (const char* key : {"id", "code", "name"}) first.AppendNew(key, Value());
  Dict table;
  table.Reserve(static_cast<std::size_t>(rows));
  for (int r = 0; r < rows; ++r) {
    Dict row;
    row.Reserve(3, block);
    row.AppendNewLike(first, 0, r);
    row.AppendNewLike(first, 1, Value(block, "c" + std::to_string(r)));
    row.AppendNewLike(first, 2,
                      Value(block, "a name longer than a short text " + std::to_string(r)));
    table.AppendNew(std::to_string(r), Value(block, std::move(row)));
  }
  return table;
}

void ExpectRow(const Value& row, int r) {
  ASSERT_TRUE(row.IsDict()) << r;
  EXPECT_EQ(row["id"].AsInt32(), r);
  EXPECT_EQ(row["code"].AsText(), "c" + std::to_string(r));
  EXPECT_EQ(row["name"].AsText(), "a name longer than a short text " + std::to_string(r));
}

}  // namespace

TEST(RecordBlockTest, CarvedRecordsOutliveTheBlockAndEachOther) {
  // Enough rows for many chunks; rows taken out, copied and dropped in a scattered order.
  constexpr int kRows = 5000;
  Dict table = CarvedTable(kRows);
  for (int r = 0; r < kRows; r += 97) ExpectRow(table[std::to_string(r)], r);
  std::vector<Value> taken;
  std::vector<Value> copies;
  for (int r = 0; r < kRows; r += 13) {
    taken.push_back(std::move(table.ValueAt(static_cast<std::size_t>(r))));
    copies.push_back(taken.back());
  }
  for (int r = 1; r < kRows; r += 2) table.Erase(std::to_string(r));
  table = Dict();  // every row not taken goes
  for (std::size_t i = 0; i < taken.size(); ++i) {
    ExpectRow(taken[i], static_cast<int>(i) * 13);
    ExpectRow(copies[i], static_cast<int>(i) * 13);
  }
  taken.clear();
  for (std::size_t i = 0; i < copies.size(); ++i) ExpectRow(copies[i], static_cast<int>(i) * 13);
}

TEST(RecordBlockTest, CarvedRowsGrowAndChangeAsAnyOther) {
  Dict table = CarvedTable(3);
  Dict& row = *table.ValueAt(1).TryGetDict();
  row.Set("code", "changed");
  for (int i = 0; i < 40; ++i) row.AppendNew("extra" + std::to_string(i), i);  // outgrows its room
  row.Erase("id");
  ASSERT_EQ(row.size(), 42u);
  EXPECT_EQ(row["code"].AsText(), "changed");
  EXPECT_EQ(row["extra39"].AsInt32(), 39);
  EXPECT_EQ(row.EntryAt(0).first, "code");
  ExpectRow(table.ValueAt(0), 0);
  ExpectRow(table.ValueAt(2), 2);
  table.ValueAt(0) = Value(7);  // a carved row replaced in place
  EXPECT_EQ(table["0"].AsInt32(), 7);
}

TEST(RecordBlockTest, RowsDroppedOnOtherThreads) {
  std::vector<Dict> tables;
  for (int t = 0; t < 4; ++t) tables.push_back(CarvedTable(3000));
  std::vector<std::thread> threads;
  // Each thread drops every fourth row of every table: every chunk is released from several.
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&tables, t] {
      for (Dict& table : tables) {
        for (std::size_t r = static_cast<std::size_t>(t); r < table.size(); r += 4) {
          Value dropped = std::move(table.ValueAt(r));
        }
      }
    });
  }
  for (auto& thread : threads) thread.join();
  for (const Dict& table : tables) {
    for (const auto& [key, row] : table) EXPECT_TRUE(row.IsNull()) << key;
  }
}

TEST(RecordBlockTest, ObjectsLargerThanAChunkAreLeftToTheHeap) {
  RecordBlock block;
  EXPECT_EQ(block.Take(RecordBlock::kPageBytes), nullptr);
  Dict wide;
  wide.Reserve(RecordBlock::kPageBytes / sizeof(Value) + 1, block);
  for (int i = 0; i < 5000; ++i) wide.AppendNew(std::to_string(i), Value(block, "x"));
  EXPECT_EQ(wide["4999"].AsText(), "x");
  void* small = block.Take(24);
  ASSERT_NE(small, nullptr);
  RecordBlock::Release(small);
}

// A carved text holds its bytes in the block: every length (none, short, past a short
// string's room, past a page, which goes to the heap) and any byte reads back whole, and it
// copies, compares and prints as a text made on the heap.
TEST(RecordBlockTest, CarvedTextsReadBackAsTheyWere) {
  RecordBlock block;
  for (const std::size_t size : {0u, 1u, 15u, 16u, 300u, 70000u}) {
    std::string text(size, 'a');
    for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + i % 26);
    if (size > 2) text[size / 2] = '\0';
    const Value carved(block, text);
    ASSERT_TRUE(carved.TryGetText()) << size;
    EXPECT_EQ(*carved.TryGetText(), text) << size;
    EXPECT_EQ(carved.AsText(), text) << size;
    EXPECT_EQ(carved.size(), size);
    EXPECT_EQ(carved.ToText(), text) << size;
    EXPECT_EQ(carved, Value(text)) << size;
    Value copy(carved);
    EXPECT_EQ(copy.AsText(), text) << size;
    const Value moved(std::move(copy));
    EXPECT_EQ(moved.AsText(), text) << size;
  }
}

TEST(RecordBlockTest, LargeTablesGoOnInMappedChunksGivenBackWithTheirLastRow) {
  const std::size_t mapped_before = RecordBlock::MappedBytes();
  constexpr int kRows = 150000;  // some 20 MB: past the heap chunks
  Dict table = CarvedTable(kRows);
#if defined(__linux__)
  EXPECT_GT(RecordBlock::MappedBytes(), mapped_before);
#endif
  std::vector<Value> taken;
  for (int r = 0; r < kRows; r += 4999) taken.push_back(std::move(table.ValueAt(r)));
  table = Dict();
  for (std::size_t i = 0; i < taken.size(); ++i) ExpectRow(taken[i], static_cast<int>(i) * 4999);
  taken.clear();
  EXPECT_EQ(RecordBlock::MappedBytes(), mapped_before);
}

// A tree is freed in one go (its chunks' and key lists' counts given back together): rows of
// more shapes than the free holds lists for at once, each with a nested record of its shape,
// some taken out first, which keep their keys, values and chunks.
TEST(RecordBlockTest, TreesFreedInOneGoKeepWhatWasTakenOut) {
  constexpr int kShapes = 7;
  constexpr int kRows = 6000;
  const std::size_t mapped_before = RecordBlock::MappedBytes();
  std::vector<Value> taken;
  {
    RecordBlock block;
    std::vector<Dict> shapes(kShapes);
    for (int s = 0; s < kShapes; ++s) {
      for (int k = 0; k <= s; ++k)
        shapes[s].AppendNew("k" + std::to_string(s) + "_" + std::to_string(k), Value());
    }
    Dict table;
    for (int r = 0; r < kRows; ++r) {
      const Dict& shape = shapes[r % kShapes];
      Dict nested;
      nested.Reserve(shape.size(), block);
      Dict row;
      row.Reserve(shape.size() + 1, block);
      for (std::size_t k = 0; k < shape.size(); ++k) {
        nested.AppendNewLike(shape, k, Value(block, "nested text of row " + std::to_string(r)));
        row.AppendNewLike(shape, k, static_cast<int32_t>(r * 10 + static_cast<int>(k)));
      }
      row.AppendNew("nested", Value(block, std::move(nested)));
      table.AppendNew(std::to_string(r), Value(block, std::move(row)));
    }
    for (int r = 0; r < kRows; r += 5) taken.push_back(std::move(table.ValueAt(r)));
  }  // the table, the shapes and the block go
  for (std::size_t i = 0; i < taken.size(); ++i) {
    const int r = static_cast<int>(i) * 5;
    const int s = r % kShapes;
    const Dict& row = taken[i].AsDict();
    ASSERT_EQ(row.size(), static_cast<std::size_t>(s + 2)) << r;
    for (int k = 0; k <= s; ++k) {
      const std::string key = "k" + std::to_string(s) + "_" + std::to_string(k);
      EXPECT_EQ(row[key].AsInt32(), r * 10 + k) << r;
      EXPECT_EQ(row["nested"][key].AsText(), "nested text of row " + std::to_string(r)) << r;
    }
  }
  taken.clear();
  EXPECT_EQ(RecordBlock::MappedBytes(), mapped_before);
}

TEST(RecordBlockTest, ObjectsOfEverySizeFindTheirChunkAcrossPages) {
  // Past the heap chunks, then objects up to the largest a page holds, so that many would
  // cross a page boundary; each is filled whole and given back in a scattered order.
  RecordBlock block;
  std::vector<std::pair<char*, std::size_t>> objects;
  for (std::size_t taken = 0; taken < RecordBlock::kLargeFrom + (8u << 20);) {
    const std::size_t bytes = 8 + (objects.size() * 7919) % (RecordBlock::kPageBytes - 64);
    auto* object = static_cast<char*>(block.Take(bytes));
    ASSERT_NE(object, nullptr) << bytes;
    std::memset(object, static_cast<int>(objects.size() & 0xFF), bytes);
    objects.emplace_back(object, bytes);
    taken += bytes;
  }
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const auto& [object, bytes] = objects[i];
    EXPECT_EQ(object[0], static_cast<char>(i & 0xFF));
    EXPECT_EQ(object[bytes - 1], static_cast<char>(i & 0xFF));
  }
  for (std::size_t stride : {3u, 1u}) {
    for (std::size_t i = 0; i < objects.size(); i += stride) {
      if (objects[i].first) RecordBlock::Release(std::exchange(objects[i].first, nullptr));
    }
  }
}
