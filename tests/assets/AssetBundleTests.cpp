#include <gtest/gtest.h>

#include <cstring>

#include <memory>
#include <string>
#include <vector>

#include "assets/bundle/AssetBundle.h"
#include "assets/bundle/BundleRead.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/io/Threads.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"
#include "tests/support/pictures/PngBytes.h"

namespace {

using GameLib::AssetBundle;

std::string Shipped(const std::string& path) {
  return engine::Files::ReadText(engine::Resources::PathOf(path)).value_or("");
}

// The archive with every entry's declared unpacked size set to `size` in its local header and
// its central directory record alike, so the archive stays consistent in itself.
std::vector<uint8_t> WithDeclaredSize(std::vector<uint8_t> zip, uint32_t size) {
  auto put = [&zip, size](size_t at) {
    for (int i = 0; i < 4; ++i) zip[at + i] = static_cast<uint8_t>(size >> (8 * i));
  };
  for (size_t i = 0; i + 30 <= zip.size(); ++i) {
    const uint32_t sig = zip[i] | zip[i + 1] << 8 | zip[i + 2] << 16 | uint32_t{zip[i + 3]} << 24;
    if (sig == 0x04034b50) put(i + 22);  // local file header
    if (sig == 0x02014b50) put(i + 24);  // central directory record
  }
  return zip;
}

// Sets a budget of unpacked bytes for one test and puts the default back.
struct BudgetOf {
  explicit BudgetOf(uint64_t bytes) { GameLib::UnpackedBudget::SetBytes(bytes); }
  ~BudgetOf() { GameLib::UnpackedBudget::SetBytes(GameLib::UnpackedBudget::kDefaultBytes); }
};

TEST(AssetBundle, ListsAssetsByNameAndKindInBundleOrder) {
  testsupport::Harness h;
  const auto bytes = AssetBundle::Pack({{"sky.png", Shipped("Texture/Parts/gauge.png")},
                                        {"anim/walk.json", "{\"clips\":[]}"},
                                        {"voice.ogg", "OggS"},
                                        {"note.txt", "hello"},
                                        {"folder/", ""}});
  auto bundle = AssetBundle::LoadFromMemory(bytes, "bg/bg_0001");
  ASSERT_TRUE(bundle);
  // Packing carries no clock: the same entries give the same bytes (served and compared).
  EXPECT_EQ(AssetBundle::Pack({{"note.txt", "hello"}}), AssetBundle::Pack({{"note.txt", "hello"}}));
  EXPECT_EQ(bundle->name(), "bg/bg_0001");
  ASSERT_EQ(bundle->sprites().size(), 1u);
  EXPECT_EQ(bundle->sprites()[0]->name(), "sky");
  ASSERT_TRUE(bundle->Find("anim/walk", AssetBundle::Kind::Json));
  EXPECT_EQ(bundle->Find("anim/walk", AssetBundle::Kind::Json)->bytes, "{\"clips\":[]}");
  EXPECT_EQ(bundle->Find("note", AssetBundle::Kind::Text)->bytes, "hello");
  EXPECT_EQ(bundle->Find("note", AssetBundle::Kind::Sound), nullptr);
  EXPECT_EQ(bundle->ListByKind(AssetBundle::Kind::Sound).size(), 1u);
  bundle->Unload();
  EXPECT_TRUE(bundle->sprites().empty());
  EXPECT_TRUE(bundle->assets().empty());
}

TEST(AssetBundle, PictureWithFramesGivesEveryFrame) {
  testsupport::Harness h;
  auto bundle = AssetBundle::LoadFromMemory(
      AssetBundle::Pack({{"gauge.png", Shipped("Texture/Parts/gauge.png")},
                         {"gauge.json", Shipped("Texture/Parts/gauge.json")}}),
      "x/y");
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->sprites().size(), 4u);
  EXPECT_EQ(bundle->sprites()[0]->name(), "cap");
}

TEST(AssetBundle, HostileOrDamagedBundlesAreRefusedWithAReason) {
  testsupport::Harness h;
  auto good = AssetBundle::Pack({{"a.txt", std::string(200, 'a')}});
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"climbing name", AssetBundle::Pack({{"../evil.txt", "x"}})},
      {"absolute name", AssetBundle::Pack({{"/etc/evil.txt", "x"}})},
      {"backslash name", AssetBundle::Pack({{"a\\b.txt", "x"}})},
      {"not a picture", AssetBundle::Pack({{"bad.png", "not a png"}})},
      {"not an archive", {'h', 'e', 'l', 'l', 'o'}},
      {"truncated", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2)},
      {"empty", {}},
      // Would load cut to its first 100 bytes, past the check of its CRC.
      {"data longer than declared", WithDeclaredSize(good, 100)},
      // Four 60 MiB entries in an archive of a few hundred bytes.
      {"unpacks to 240 MiB",
       WithDeclaredSize(
           AssetBundle::Pack({{"a.txt", "a"}, {"b.txt", "b"}, {"c.txt", "c"}, {"d.txt", "d"}}),
           60u << 20)},
  };
  for (const auto& c : cases) {
    h.ClearErrors();
    EXPECT_FALSE(AssetBundle::LoadFromMemory(c.bytes, "b")) << c.what;
    EXPECT_FALSE(h.errors().empty()) << c.what;
  }
}

// The bundles held at once share one budget of unpacked bytes: one that would pass it is
// refused, whatever each alone would take, and the share comes back when a bundle goes.
TEST(AssetBundle, BundlesHeldTogetherStayWithinOneBudget) {
  testsupport::Harness h;
  const uint64_t before = GameLib::UnpackedBudget::HeldBytes();  // what other tests still hold
  const BudgetOf budget(before + 1000);
  const auto six_hundred = AssetBundle::Pack({{"a.txt", std::string(600, 'a')}});
  auto first = AssetBundle::LoadFromMemory(six_hundred, "first");
  ASSERT_TRUE(first);
  EXPECT_EQ(GameLib::UnpackedBudget::HeldBytes(), before + 600);
  h.ClearErrors();
  EXPECT_FALSE(AssetBundle::LoadFromMemory(six_hundred, "second"));
  EXPECT_FALSE(h.errors().empty());
  EXPECT_TRUE(AssetBundle::LoadFromMemory(AssetBundle::Pack({{"b.txt", "bb"}}), "small"));
  first->Unload();
  EXPECT_EQ(GameLib::UnpackedBudget::HeldBytes(), before);
  auto second = AssetBundle::LoadFromMemory(six_hundred, "second");
  ASSERT_TRUE(second);
  first.reset();
  EXPECT_EQ(GameLib::UnpackedBudget::HeldBytes(), before + 600)
      << "an unloaded bundle gives back once";
  second.reset();
  EXPECT_EQ(GameLib::UnpackedBudget::HeldBytes(), before);
}

// A picture counts by the pixels it decodes to, not by its packed bytes: a few kilobytes of
// one-colour picture that decode to 4 MiB pass a budget of 3 MiB no more than 4 MiB of text.
TEST(AssetBundle, PicturesCountByTheirDecodedBytes) {
  testsupport::Harness h;
  const uint64_t before = GameLib::UnpackedBudget::HeldBytes();
  const std::string picture = testsupport::AsText(testsupport::PngBytes(1024, 1024));
  ASSERT_LT(picture.size(), 64u << 10);
  const auto bytes = AssetBundle::Pack({{"wide.png", picture}});
  const uint64_t decoded = 1024u * 1024u * 4u;
  {
    const BudgetOf budget(before + (3u << 20));
    h.ClearErrors();
    EXPECT_FALSE(AssetBundle::LoadFromMemory(bytes, "bg/bg_0009"));
    ASSERT_EQ(h.errors().size(), 1u);
    EXPECT_NE(h.errors()[0].find(std::to_string(decoded) + " decoded bytes"), std::string::npos)
        << h.errors()[0];
    EXPECT_EQ(GameLib::UnpackedBudget::HeldBytes(), before) << "a refused bundle holds nothing";
  }
  auto held = AssetBundle::LoadFromMemory(bytes, "bg/bg_0009");
  ASSERT_TRUE(held);
  EXPECT_EQ(GameLib::UnpackedBudget::HeldBytes(), before + picture.size() + decoded);
  held->Unload();
  EXPECT_EQ(GameLib::UnpackedBudget::HeldBytes(), before);
  // A picture past the drawable bound is refused by its header, never decoded.
  h.ClearErrors();
  EXPECT_FALSE(AssetBundle::LoadFromMemory(
      AssetBundle::Pack(
          {{"huge.png", testsupport::AsText(testsupport::PngBytes(1, 1, 30000, 30000))}}),
      "bg/bg_0010"));
  EXPECT_EQ(GameLib::UnpackedBudget::HeldBytes(), before);
}

// Bundles read on workers, several at once, give the pictures a read on the calling thread
// gives; a missing file or bytes that are no bundle end done with none, logged.
TEST(BundleRead, WorkersGiveTheSamePicturesAndEndEveryRead) {
  testsupport::Harness h;
  testsupport::TempFolder folder;
  const auto bytes = AssetBundle::Pack({{"gauge.png", Shipped("Texture/Parts/gauge.png")},
                                        {"gauge.json", Shipped("Texture/Parts/gauge.json")},
                                        {"bar.png", Shipped("Texture/Parts/gauge.png")}});
  ASSERT_TRUE(engine::Files::WriteFile(folder / "b.dat", std::string(bytes.begin(), bytes.end())));
  const auto shared = std::make_shared<const engine::Bytes>(bytes);
  std::vector<std::unique_ptr<GameLib::BundleRead>> reads;
  for (int i = 0; i < 4; ++i) {
    reads.push_back(GameLib::BundleRead::FromFile(folder / "b.dat", "from file"));
    reads.push_back(GameLib::BundleRead::FromBytes(shared, "from bytes"));
  }
  const auto expected = AssetBundle::LoadFromMemory(bytes, "here");
  ASSERT_TRUE(expected);
  for (auto& read : reads) {
    auto bundle = read->Take();
    EXPECT_TRUE(read->IsDone());
    ASSERT_TRUE(bundle);
    ASSERT_EQ(bundle->sprites().size(), expected->sprites().size());
    for (size_t i = 0; i < bundle->sprites().size(); ++i) {
      const auto& got = *bundle->sprites()[i];
      const auto& want = *expected->sprites()[i];
      EXPECT_EQ(got.name(), want.name());
      ASSERT_EQ(got.texture()->width(), want.texture()->width());
      const auto a = got.texture()->pixelView(), b = want.texture()->pixelView();
      for (int y = 0; y < a.height; ++y)
        ASSERT_EQ(std::memcmp(static_cast<const char*>(a.pixels) + y * a.pitch,
                              static_cast<const char*>(b.pixels) + y * b.pitch, a.width * 4),
                  0)
            << got.name() << " row " << y;
    }
  }
  h.ClearErrors();
  auto missing = GameLib::BundleRead::FromFile(folder / "none.dat", "none");
  auto junk = GameLib::BundleRead::FromBytes(
      std::make_shared<const engine::Bytes>(engine::Bytes{'n', 'o'}), "junk");
  EXPECT_FALSE(missing->Take());
  EXPECT_FALSE(junk->Take());
  EXPECT_EQ(h.errors().size(), 2u);
}

// A read given up while it runs (its entry left the bank) is stopped and waited for: what it
// had reserved of the budget comes back, whenever it was stopped.
TEST(BundleRead, AReadGivenUpGivesBackItsShare) {
  testsupport::Harness h;
  const uint64_t before = GameLib::UnpackedBudget::HeldBytes();
  std::vector<std::pair<std::string, std::string>> entries;
  for (int i = 0; i < 16; ++i)
    entries.emplace_back("p" + std::to_string(i) + ".png",
                         testsupport::AsText(testsupport::PngBytes(256, 256)));
  const auto bytes = std::make_shared<const engine::Bytes>(AssetBundle::Pack(entries));
  for (int i = 0; i < 8; ++i) GameLib::BundleRead::FromBytes(bytes, "given up");
  EXPECT_EQ(GameLib::UnpackedBudget::HeldBytes(), before);
  EXPECT_EQ(engine::AwaitedWork::UnderWay(), 0);
  EXPECT_TRUE(h.errors().empty());
}

}  // namespace
