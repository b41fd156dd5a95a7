/*
 * Builds character data packs byte by byte in memory, writes them to a temporary folder and reads
 * them back through PackCharaDataFile. Opening a pack indexes its inner files by numeric id, and
 * reading then hands the texts of the requested ids to a callback. The tests cover the order of
 * results, the index that stays until it is released, packs that must be refused, and a file that
 * shrinks between opening and reading. The malformed packs are mostly made by changing a good one,
 * so they depend on the exact layout that Pack writes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "assets/cache/PackCharaDataFile.h"
#include "engine/io/Files.h"
#include "tests/support/TempFolder.h"

namespace {

using GameLib::PackCharaDataFile;

// Writes the lowest byte first, so 258 becomes 02 01 00 00. The shifts are done on the unsigned
// value, which keeps negative numbers well defined.
void PutInt(std::string& out, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) out += static_cast<char>((u >> (8 * i)) & 0xff);
}

// A pack of (name, content) pairs with the standard separator.
std::string Pack(const std::vector<std::pair<std::string, std::string>>& files) {
  std::string names;
  for (const auto& [name, content] : files) names += name + " \r\n";
  std::string out;
  // The name list counts as a file of its own, hence the extra one. For {"1", "a"} the pack is:
  // count 2, name list size 4 ("1 \r\n"), size 1, then the names and the body "a".
  PutInt(out, static_cast<int32_t>(files.size() + 1));
  PutInt(out, static_cast<int32_t>(names.size()));
  for (const auto& [name, content] : files) PutInt(out, static_cast<int32_t>(content.size()));
  return out + names + [&] {
    std::string body;
    for (const auto& f : files) body += f.second;
    return body;
  }();
}

class PackTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& bytes) {
    // The path is the same for each call, so a second Write in a test replaces the first pack.
    // Tests that need two packs at once name the other file themselves.
    const std::string path = dir / "pack.dat";
    EXPECT_TRUE(engine::Files::WriteFile(path, bytes));
    return path;
  }
  std::vector<std::string> Read(const PackCharaDataFile& pack, std::vector<int32_t> ids) {
    std::vector<std::string> out;
    EXPECT_TRUE(pack.ReadFile(ids, [&](const std::string& text) { out.push_back(text); }));
    return out;
  }
  testsupport::TempFolder dir;
};

// Results follow the order of the request, not of the pack. Id 5 is not in the pack and is passed
// over without an error, 12 is delivered twice, and the empty file 7 still gets its call, so five
// ids give four texts.
TEST_F(PackTest, ReadsInnerFilesByIdInListOrder) {
  PackCharaDataFile pack;
  ASSERT_TRUE(pack.OpenInitFile(Write(Pack({{"12", "twelve"}, {"7", ""}, {"101", "ä"}}))));
  EXPECT_EQ(Read(pack, {101, 5, 12, 12, 7}),
            (std::vector<std::string>{"ä", "twelve", "twelve", ""}));
}

TEST_F(PackTest, IndexesOnceUntilReleased) {
  PackCharaDataFile pack;
  ASSERT_TRUE(pack.OpenInitFile(Write(Pack({{"1", "a"}}))));
  const std::string other = dir / "other.dat";
  ASSERT_TRUE(engine::Files::WriteFile(other, Pack({{"2", "b"}})));
  // Succeeds without reading the new file: the first index stays, so id 2 is still unknown below.
  // Only after Release does the same call take effect.
  ASSERT_TRUE(pack.OpenInitFile(other));
  EXPECT_EQ(Read(pack, {1, 2}), (std::vector<std::string>{"a"}));
  pack.Release();
  ASSERT_TRUE(pack.OpenInitFile(other));
  EXPECT_EQ(Read(pack, {1, 2}), (std::vector<std::string>{"b"}));
}

TEST_F(PackTest, NamesOnlyPackHasAnEmptyIndex) {
  PackCharaDataFile pack;
  ASSERT_TRUE(pack.OpenInitFile(Write(Pack({}))));
  EXPECT_TRUE(pack.Index().empty());
}

TEST_F(PackTest, MalformedPacksAreRefusedWithAReason) {
  const std::string good = Pack({{"1", "abc"}, {"2", "de"}});
  std::string huge_count;
  PutInt(huge_count, 0x7fffffff);
  std::string negative = good;
  // Bytes 0 to 3 hold the count and 4 to 7 the size of the name list, so 8 to 11 are the size of
  // the first inner file. All bits set make it -1. Byte 12 is the low byte of the second size.
  negative[8] = static_cast<char>(0xff);
  negative[9] = negative[10] = negative[11] = static_cast<char>(0xff);
  std::string past_end = good;
  past_end[12] = 100;  // inner file 2 claims 100 bytes
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty file", ""},
      {"truncated count", good.substr(0, 3)},
      {"count past the file", huge_count},
      {"truncated body", good.substr(0, good.size() - 1)},
      {"negative size", negative},
      {"size past the end", past_end},
      {"fewer names than files",
       [] {
         std::string out;
         // Count 3 promises two inner files, but the three name bytes "1\r\n" name just one. The
         // sizes do match the two body bytes, so the missing name is the one thing wrong.
         PutInt(out, 3);
         PutInt(out, 3);
         PutInt(out, 1);
         PutInt(out, 1);
         return out + "1\r\nab";
       }()},
      {"name not a number", Pack({{"x1", "a"}})},
      {"duplicate id", Pack({{"4", "a"}, {"4", "b"}})},
  };
  for (const auto& c : cases) {
    // A new object for each case, since an opened one would keep its index and accept the next
    // file unread. A refusal must also leave no half-built index behind.
    PackCharaDataFile pack;
    std::string error;
    EXPECT_FALSE(pack.OpenInitFile(Write(c.bytes), &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_TRUE(pack.Index().empty()) << c.what;
  }
  PackCharaDataFile missing;
  EXPECT_FALSE(missing.OpenInitFile(dir / "none.dat"));
}

TEST_F(PackTest, ShortenedAfterOpeningIsAnErrorNotARead) {
  PackCharaDataFile pack;
  const std::string bytes = Pack({{"1", "abcdef"}});
  const std::string path = Write(bytes);
  ASSERT_TRUE(pack.OpenInitFile(path));
  // The index still says six bytes, but four are left. ReadFile has to notice this and fail before
  // the callback sees a shortened text.
  ASSERT_TRUE(engine::Files::WriteFile(path, bytes.substr(0, bytes.size() - 2)));
  std::string error;
  int calls = 0;
  EXPECT_FALSE(pack.ReadFile(
      {1}, [&](const std::string&) { ++calls; }, &error));
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(error.empty());
}

}  // namespace
