#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/bundle/AssetBundle.h"
#include "engine/draw/Sprite.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "tests/support/Harness.h"

namespace {

using GameLib::AssetBundle;

std::string Shipped(const std::string& path) {
  return engine::Files::ReadText(engine::Resources::PathOf(path)).value_or("");
}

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
  };
  for (const auto& c : cases) {
    h.ClearErrors();
    EXPECT_FALSE(AssetBundle::LoadFromMemory(c.bytes, "b")) << c.what;
    EXPECT_FALSE(h.errors().empty()) << c.what;
  }
}

}  // namespace
