/*
 * Checks the text form of object lists, entries of comma-separated numbers between bars, through
 * decoding, encoding, merging and starting icon loads. Merging and loading refuse the same damaged
 * text that decoding does, so one bad entry stops the whole list. Icon loads go through hooks
 * installed by the test, which record the requests instead of loading anything.
 */
#include "data/object/ObjectManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Entry = ObjectManager::ObjectData;

// Sets the fourth value separately, as the constructor used here takes just type, id and count.
Entry WithExtra(int32_t type, int64_t id, int64_t num, int32_t extra) {
  Entry entry(type, id, num);
  entry._extra = extra;
  return entry;
}

TEST(ObjectManagerTest, DecodesListTexts) {
  struct Case {
    const char* text;
    std::vector<Entry> expected;
  };
  // Empty entries and empty fields are skipped, so "1,,2,3" reads as 1, 2, 3. A fourth value
  // becomes the extra and a fifth is ignored. Counts may exceed 32 bits.
  const Case cases[] = {
      {"", {}},
      {"|||", {}},
      {"|1,3001,1||3,0,5000|", {Entry(1, 3001, 1), Entry(3, 0, 5000)}},
      {"2,5,10", {Entry(2, 5, 10)}},
      {"|2,5,10,7|", {WithExtra(2, 5, 10, 7)}},
      {"|2,5,10,7,2500|", {WithExtra(2, 5, 10, 7)}},
      {"|1,,2,3|", {Entry(1, 2, 3)}},
      {"||3,0,99999999999999||", {Entry(3, 0, 99999999999999)}},
  };
  for (const Case& c : cases) {
    ReadStatus status;
    EXPECT_EQ(ObjectManager::DecodeObject(c.text, status), c.expected) << c.text;
    EXPECT_TRUE(status.ok()) << c.text;
  }
}

// 4294967296 is 2^32, too large for the 32-bit type and extra. In the second text the good first
// entry is dropped along with the damaged one.
TEST(ObjectManagerTest, RefusesShortOrDamagedEntries) {
  for (const char* text :
       {"|2,5|", "|2,5,10||x,1,1|", "|4294967296,1,1|", "|2,5,10,4294967296|", "|2,5,1.5|"}) {
    ReadStatus status;
    EXPECT_TRUE(ObjectManager::DecodeObject(text, status).empty()) << text;
    EXPECT_FALSE(status.ok()) << text;
    ReadStatus merge_status;
    EXPECT_FALSE(ObjectManager::CombineObject(text, true, merge_status).has_value()) << text;
  }
}

TEST(ObjectManagerTest, EncodesEntriesAndLists) {
  EXPECT_EQ(ObjectManager::EncodeObject(3, 0, 5000), "|3,0,5000|");
  EXPECT_EQ(ObjectManager::EncodeObjectExtra(2, 5, 10, -1), "|2,5,10,-1|");
  EXPECT_EQ(ObjectManager::EncodeObject(std::vector<Entry>{}), "");
  // The list form leaves out the extra 7, so only texts of three-value entries survive a round
  // trip.
  EXPECT_EQ(ObjectManager::EncodeObject({WithExtra(2, 5, 10, 7), Entry(1, 30010102, 1)}),
            "|2,5,10||1,30010102,1|");
  ReadStatus status;
  const std::string text = "|2,5,10||1,30010102,1||3,0,-5|";
  EXPECT_EQ(ObjectManager::EncodeObject(ObjectManager::DecodeObject(text, status)), text);
}

TEST(ObjectManagerTest, MergesDuplicatesByTheFlag) {
  const std::string text = "|2,5,10||2,5,3||1,30010101,1||1,30010203,1|";
  struct Case {
    bool chara_id_flag;
    const char* expected;
  };
  // With the flag, 30010101 and 30010203 both count as chara 3001, so their counts add up under
  // the id seen first. Without it, just equal ids merge: 10 + 3 gives 13 for item 5.
  const Case cases[] = {
      {true, "|2,5,13||1,30010101,2|"},
      {false, "|2,5,13||1,30010101,1||1,30010203,1|"},
  };
  for (const Case& c : cases) {
    ReadStatus status;
    EXPECT_EQ(ObjectManager::CombineObject(text, c.chara_id_flag, status), c.expected);
  }
  ReadStatus status;
  // A bare chara id matches her packed ids; extra values are dropped; other types never merge.
  EXPECT_EQ(ObjectManager::CombineObject("|1,3001,1||1,30010102,2||9,30010102,1|", true, status),
            "|1,3001,3||9,30010102,1|");
  EXPECT_EQ(ObjectManager::CombineObject("|2,5,10,7|", true, status), "|2,5,10|");
}

struct Load {
  std::string kind;
  int32_t a;
  int32_t b;
  int32_t c;
  std::string key;
  bool operator==(const Load&) const = default;
};

TEST(ObjectManagerTest, StartsOneIconLoadPerMergedEntry) {
  std::vector<Load> loads;
  ObjectManager::SetAssetLoadHooks(
      {[&](engine::Component*, int32_t id, int32_t pose, int32_t costume, const std::string& key) {
         loads.push_back({"chara", id, pose, costume, key});
       },
       [&](engine::Component*, int32_t id, const std::string& key) {
         loads.push_back({"item", id, 0, 0, key});
       }});
  ReadStatus status;
  EXPECT_TRUE(ObjectManager::StartLoadAsset(
      "|3,0,10||3,0,20||1,30010203,1||9,30020101,1||2,77,1||7,78,1||5,0,1||10,0,1||4,3,1||"
      "6,1,1||8,1,1||11,1,1|",
      nullptr, "k", status));
  // The two type 3 entries merge into one load of item 4. A packed id is split, 30010203 giving
  // chara 3001, pose 2 and costume 3. Types 5 and 10 load items 1 and 13, while types 4, 6, 8 and
  // 11 load nothing.
  const std::vector<Load> expected = {
      {"item", 4, 0, 0, "k"},  {"chara", 3001, 2, 3, "k"}, {"chara", 3002, 1, 1, "k"},
      {"item", 77, 0, 0, "k"}, {"item", 78, 0, 0, "k"},    {"item", 1, 0, 0, "k"},
      {"item", 13, 0, 0, "k"},
  };
  EXPECT_EQ(loads, expected);
  loads.clear();
  EXPECT_FALSE(ObjectManager::StartLoadAsset("|3,0|", nullptr, "k", status));
  EXPECT_TRUE(loads.empty());
  // The hooks capture `loads` by reference, so they must be removed before it goes out of scope.
  ObjectManager::SetAssetLoadHooks({});
}

}  // namespace
