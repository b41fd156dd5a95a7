// The heroine pictures and voice packs of the install: the ids read out of their listed names,
// and the install run putting them into the data cache folder through the asset manager.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "assets/bundle/AssetBundle.h"
#include "assets/install/HeroineCacheName.h"
#include "assets/load/DataLoaderMgr.h"
#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "engine/io/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/assets/SoundPackBytes.h"
#include "tests/assets/install/InstallRunFixture.h"

namespace {

using GameLib::GameAssetMgr;
using GameLib::HeroineCacheName;
using GameLib::InstallMgr;
using Kind = GameLib::HeroineCacheName::Kind;

// The expected values are the kind, the character id and two more numbers. In picture names the
// last four digits split into pairs, 0305 giving 3 and 5. Voice names fill only the last number,
// with the set: chara_voice4_0101_03_77 gives 3 and drops 77, while the part after the id in a
// voice5 name is not read. A doubled slash, an extra suffix and a missing extension do no harm.
TEST(HeroineCacheNameTest, ReadsIdsAtTheirFixedPlaces) {
  struct Case {
    const char* target;
    HeroineCacheName expected;
  };
  const Case cases[] = {
      {"chara/0101/chara_0101_0102.dat", {Kind::TATIE, 101, 1, 2}},
      {"chara/0012/chara_0012_0305", {Kind::TATIE, 12, 3, 5}},
      {"chara/0130/chara_0130_cutin_0102.dat", {Kind::CUTIN, 130, 1, 2}},
      {"chara//0130/chara_0130_cutin_0407_x.dat", {Kind::CUTIN, 130, 4, 7}},
      {"chara_voice1/chara_voice1_0120", {Kind::VOICE1, 120, 0, 0}},
      {"chara_voice3/chara_voice3_0101_02.dat", {Kind::VOICE3, 101, 0, 2}},
      {"chara_voice4/chara_voice4_0101_03_77", {Kind::VOICE4, 101, 0, 3}},
      {"chara_voice5/chara_voice5_0101_5", {Kind::VOICE5, 101, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(GameLib::IsHeroineCachePath(c.target)) << c.target;
    EXPECT_EQ(GameLib::ParseHeroineCacheName(c.target), c.expected) << c.target;
  }
}

// A name must parse completely or give nothing. The list covers missing parts, too few digits,
// letters, a sign, a space or a hex prefix among the digits, an empty id, and a number too large
// for 32 bits.
TEST(HeroineCacheNameTest, RefusesNamesThatDoNotParse) {
  for (const char* target : {
           "chara",
           "chara/0101",
           "chara/0101/chara_0101",
           "chara/0101/chara_0101_01",
           "chara/0101/chara_01a1_0102.dat",
           "chara/0101/chara_-101_0102",
           "chara/0101/chara__0102",
           "chara/0101/chara_0101_0x02",
           "chara/x/chara_0130_cutin_0102",
           "chara/0130/cutin",
           "chara/0130/chara_0130_cutin_",
           "chara/0130/chara_0130_cutin_01",
           "chara_voice1",
           "chara_voice1/short",
           "chara_voice1/chara_voice1_",
           "chara_voice1/chara_voice1_ 120",
           "chara_voice1/chara_voice1_99999999999",
           "chara_voice3/chara_voice3_0101",
           "chara_voice4/chara_voice4_0101_",
           "db/a.dat",
           "",
       }) {
    EXPECT_EQ(GameLib::ParseHeroineCacheName(target), std::nullopt) << target;
  }
}

// The test looks at the whole first folder name, so "charas" and a later "chara" do not match. It
// says nothing about the ids: "chara_voice4/x" passes here although no id can be read from it.
TEST(HeroineCacheNameTest, OnlyHeroineFoldersAreHeroineCache) {
  EXPECT_TRUE(GameLib::IsHeroineCachePath("chara_voice4/x"));
  for (const char* target : {"chara_voice2/x", "charas/x", "db/chara", "chara_voice", ""})
    EXPECT_FALSE(GameLib::IsHeroineCachePath(target)) << target;
}

// Adds nothing to the base class. It exists because the loader's setup wants a component on a
// scene object.
class LoaderHost : public engine::Component {};

// A bundle of one picture.
std::string PictureBytes() {
  const auto png = engine::Files::ReadText(engine::Resources::PathOf("Texture/Parts/gauge.png"));
  EXPECT_TRUE(png);
  const auto bytes = GameLib::AssetBundle::Pack({{"gauge.png", png.value_or("")}});
  return std::string(bytes.begin(), bytes.end());
}

// One sound, 6500, whose content "ogg!" is what the test later expects in the split voice file.
std::string VoicePackBytes() {
  const engine::Bytes pack = assettest::SoundPack({{"6500", "ogg!"}});
  return std::string(pack.begin(), pack.end());
}

// One line of the served file list together with the answer for its download. The two paths differ
// when the listed one starts with "C#", which is not part of the path on the server.
struct Listed {
  std::string path;  // as listed
  std::string hash;
  std::string server_path;  // what the asset manager or the plain download asks for
  std::string body;
};

// Adds to the plain install run what the heroine files need: a loader with a host component, and
// time-outs in the server's info answer.
class InstallHeroineCacheTest : public installtest::InstallRunTest {
 protected:
  InstallHeroineCacheTest() {
    // A game manager left by another test has lost its system object with its engine.
    GameLib::GameMgr::FreeInstance();
    // The asset manager's loads time out by the install's time-out, which must then be given.
    std::string info = installtest::kInfoJson;
    // Inserts before the last character, the closing brace, and starts with a comma. So kInfoJson
    // has to end in "}" with nothing after it and already hold at least one member.
    info.insert(info.size() - 1, R"(,"inst_dl_timeout":"3600","data_dl_timeout":"3600")");
    server.Answer(installtest::kInfoPath, info);
    DataLoaderMgr::GetInstance()->setup(engine::CreateObject("loader")->AddComponent<LoaderHost>());
  }
  // Freed again so that the next test does not meet a game manager tied to this test's engine.
  ~InstallHeroineCacheTest() override { GameLib::GameMgr::FreeInstance(); }

  void ServeList(const std::vector<Listed>& files) {
    list_text.clear();
    for (const Listed& file : files) {
      // Each line is path, hash and size, and the size is taken from the body, so a file served
      // here is never refused for its length. The hashes in these tests are plain labels such as
      // "h1".
      list_text += file.path + "," + file.hash + "," + std::to_string(file.body.size()) + "\n";
      server.loopback().Serve("GET", "/android/" + file.server_path,
                              testsupport::LoopbackResponse(file.body));
    }
    server.loopback().Serve("GET", installtest::kListPath,
                            testsupport::LoopbackResponse(list_text));
  }
  // Counts the requests other than those for the list and the info, each comparison adding 0 or 1.
  // Requests pile up over several runs, so an unchanged count after a second run means that it
  // fetched nothing.
  size_t FileFetches() {
    size_t n = 0;
    for (const auto& request : server.loopback().Requests())
      n += request.path != installtest::kListPath && request.path != installtest::kInfoPath;
    return n;
  }
  static std::string DataCache(const std::string& rel) {
    return CommonConfig::GetDataCacheDirPath() + rel;
  }
};

// Runs one install with a picture, a cut-in, a voice pack and an ordinary file. The first three
// must end up in the data cache and the last in the install folder, and the four are recorded
// alike.
TEST_F(InstallHeroineCacheTest, PicturesAndVoicesGoToTheDataCacheAndAreRecorded) {
  const std::vector<Listed> files = {
      {"chara/0101/chara_0101_0102.dat", "h1", "chara/0101/chara_0101_0102.dat", PictureBytes()},
      {"chara/0130/chara_0130_cutin_0102.dat", "h2", "chara/0130/chara_0130_cutin_0102.dat",
       PictureBytes()},
      {"C#chara_voice3/chara_voice3_0101_02", "h3", "chara_voice3/chara_voice3_0101_02",
       VoicePackBytes()},
      {"db/a.dat", "h4", "db/a.dat", "alpha"},
  };
  ServeList(files);
  InstallMgr* install = InstallMgr::GetInstance();
  ASSERT_TRUE(RunInstall(install));

  EXPECT_EQ(install->GetEndDownLoadFileNum(), 4);
  EXPECT_EQ(engine::Files::ReadText(DataCache("chara/0101/chara_0101_0102.dat")), files[0].body);
  EXPECT_EQ(engine::Files::ReadText(DataCache("chara/0130/chara_0130_cutin_0102.dat")),
            files[1].body);
  // The pack chara_voice3_0101_02 was split on its way into the cache: character 101, voice 6500,
  // set 2. Reading the single voice through the asset manager's own path shows that it can be
  // found there.
  EXPECT_EQ(engine::Files::ReadText(GameAssetMgr::GetCharaVoiceFilePath(101, 6500, 2, -1)), "ogg!");
  EXPECT_EQ(Installed("db/a.dat"), "alpha");
  // The record keeps the path as listed, with its "C#", followed by the hash, for example
  // "C#chara_voice3/chara_voice3_0101_02,h3". A later start compares against these lines.
  const std::string recorded = install->GetInstallFileText();
  for (const Listed& file : files)
    EXPECT_NE(recorded.find(file.path + "," + file.hash + "\n"), std::string::npos) << file.path;
  // The cache key was waited for and let go: no heroine bundle stays held.
  const auto mgr = GameAssetMgr::GetInstance();
  EXPECT_TRUE(mgr->IsEndLoadAsset(std::string(InstallMgr::CACHE_LOAD_KEY)));
  // The asset manager's names carry no ".dat", unlike the listed paths.
  EXPECT_FALSE(mgr->IsLoadAsset("chara/0101/chara_0101_0102"));
  EXPECT_FALSE(mgr->IsLoadAsset("chara/0130/chara_0130_cutin_0102"));
  EXPECT_EQ(FileFetches(), files.size());

  // A new manager has nothing in memory, so it must find the four files up to date from what the
  // first run left on disk.
  ASSERT_TRUE(RunInstall(NewManager()));
  EXPECT_EQ(FileFetches(), files.size()) << "an up-to-date install fetches nothing";
}

// Both heroine names lie in known folders but give no ids. The server would answer for them, so
// the fetch count shows that they were never asked for, not that a download failed.
TEST_F(InstallHeroineCacheTest, NamesWithoutIdsAreErrorsAndNothingIsFetchedForThem) {
  ServeList({
      {"chara/0101/chara_01x1_0102.dat", "h1", "chara/0101/chara_01x1_0102.dat", "x"},
      {"chara_voice3/chara_voice3_0101", "h2", "chara_voice3/chara_voice3_0101", "x"},
      {"db/a.dat", "h3", "db/a.dat", "alpha"},
  });
  InstallMgr* install = InstallMgr::GetInstance();
  ASSERT_TRUE(RunUntilPanel(install));
  EXPECT_FALSE(install->IsEndInstall());
  // The two names stay on the list of files to download, which is why the install stops at the
  // panel and does not end. The good file beside them is still fetched and recorded.
  EXPECT_EQ(install->GetDownloadList(),
            (std::vector<std::string>{"chara/0101/chara_01x1_0102.dat",
                                      "chara_voice3/chara_voice3_0101"}));
  EXPECT_EQ(InstallMgr::ReadLocalInstallFile(), "db/a.dat,h3\n");
  EXPECT_EQ(FileFetches(), 1u);
  bool logged = false;
  // The log has to name the file, since that is how someone finds the bad line in the list.
  for (const std::string& line : h.errors())
    logged |= line.find("chara/0101/chara_01x1_0102.dat") != std::string::npos;
  EXPECT_TRUE(logged);
}

}  // namespace
