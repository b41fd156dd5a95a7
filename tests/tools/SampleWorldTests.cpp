// The sample world as pitch_sampledata builds it: answers the client can open, master files its
// table reader reads, a file list that matches the files served, and sources that are refused
// without touching the folder built before.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "assets/install/InstallMgr.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaKeys.h"
#include "engine/io/Files.h"
#include "foundation/record/Json.h"
#include "navi/line/CharaSerifDataManager.h"
#include "net/cipher/SecretKeysReader.h"
#include "net/cipher/TextUtil.h"
#include "net/codec/KstFile.h"
#include "tests/support/TempFolder.h"
#include "tools/sampledata/SampleWorld.h"

namespace fs = std::filesystem;

namespace {

std::string KeysPath() {
  return std::string(PITCH_RESOURCES_DIR) + "/Texts/keys";
}

std::string ResponsePassword() {
  const auto text = engine::Files::ReadText(KeysPath());
  const auto entries = text ? SecretKeysReader::Load(*text) : std::nullopt;
  return entries ? SecretKeysReader::Find(*entries, "s2") : std::string();
}

void Write(const std::string& path, const std::string& text) {
  ASSERT_TRUE(engine::Files::MakeDirs(fs::path(path).parent_path().string()));
  ASSERT_TRUE(engine::Files::WriteFileAtomic(path, text));
}

class SampleWorld : public ::testing::Test {
 protected:
  sampledata::WorldPaths Paths(const std::string& world, const std::string& base) const {
    sampledata::WorldPaths paths;
    paths.world = world;
    paths.base = base;
    paths.keys = KeysPath();
    paths.out = tmp / "out";
    return paths;
  }
  sampledata::WorldPaths ShippedPaths() const {
    return Paths(std::string(PITCH_SOURCE_DIR) + "/tools/sampledata/world",
                 std::string(PITCH_SOURCE_DIR) + "/tools/devserver/data");
  }

  // The body of a built answer file opened as the client opens the text form.
  Dict OpenAnswer(const std::string& local) {
    const auto file = engine::Files::ReadText(tmp / ("out/answers/" + local + ".answer"));
    EXPECT_TRUE(file) << local;
    if (!file) return {};
    const std::string head = "200\nContent-Type: text/plain\n\nTEXT";
    EXPECT_TRUE(file->starts_with(head)) << local;
    int error = 0;
    const std::string json =
        TextUtil::DecryptText(std::string_view(*file).substr(head.size()), password, error);
    EXPECT_EQ(error, TextUtil::ERROR_NONE) << local;
    auto value = Json::Parse(json);
    EXPECT_TRUE(value && value->IsDict()) << local << ": " << json;
    return value && value->IsDict() ? *value->TryGetDict() : Dict();
  }

  testsupport::TempFolder tmp;
  const std::string password = ResponsePassword();
};

TEST_F(SampleWorld, AnswersOpenUnderTheResponsePasswordAndLoginsShareTheAccount) {
  ASSERT_FALSE(password.empty());
  std::string error;
  ASSERT_TRUE(sampledata::BuildWorld(ShippedPaths(), &error)) << error;

  for (const char* local :
       {"web/token/get_token.php", "web/user/create_user.php", "web/user/get_user_data.php",
        "web/install/get_install_info_data.php"}) {
    SCOPED_TRACE(local);
    const Dict answer = OpenAnswer(local);
    ASSERT_NE(answer.Find("res_code"), nullptr);
    EXPECT_EQ(answer.Find("res_code")->ToText(), "0");
    EXPECT_EQ(answer.Find("$include"), nullptr) << "the include key is the generator's own";
  }
  const Dict created = OpenAnswer("web/user/create_user.php");
  const Dict returning = OpenAnswer("web/user/get_user_data.php");
  for (const char* key : {"user_data", "chara_data", "deck_data", "const_data", "is_login_bonus"}) {
    SCOPED_TRACE(key);
    ASSERT_NE(created.Find(key), nullptr);
    ASSERT_NE(returning.Find(key), nullptr);
    EXPECT_EQ(Json::Write(*created.Find(key)), Json::Write(*returning.Find(key)));
  }
  // Only the returning device's answer carries the hearts it must read.
  EXPECT_EQ(created.Find("minigameHeart"), nullptr);
  EXPECT_NE(returning.Find("minigameHeart"), nullptr);
  // The domain lookup's plain answer came over from the base folder unchanged.
  EXPECT_TRUE(engine::Files::Exists(tmp / "out/answers/web/common/exe_domain.php.answer"));
}

// Every card record the sample answers hand out ("_" for the user's own, "n" for a match's or
// another user's) wears a costume among the costumes it lists; a card that does not loses its
// costume's bonuses and is reported on every read.
// Every card record of the sample's account and answers, read as the client reads it, with its
// source (relative to the world) and whether it is an own card ("_"); the count of cards read.
size_t ForEachSampleCard(
    const std::function<void(const fs::path&, const StdChara::CharaDataEx&, bool own)>& visit) {
  const fs::path world = fs::path(PITCH_SOURCE_DIR) / "tools/sampledata/world";
  std::vector<fs::path> sources{world / "account.json"};
  for (const auto& entry : fs::recursive_directory_iterator(world / "answers"))
    if (entry.path().extension() == ".json") sources.push_back(entry.path());
  size_t cards = 0;
  for (const fs::path& source : sources) {
    const auto text = engine::Files::ReadText(source.string());
    EXPECT_TRUE(text) << source;
    const auto json = text ? Json::Parse(*text) : std::nullopt;
    EXPECT_TRUE(json) << source;
    if (!json) continue;
    std::function<void(const Value&)> walk = [&](const Value& value) {
      if (const List* list = value.TryGetList()) {
        for (const Value& item : *list) walk(item);
        return;
      }
      const Dict* dict = value.TryGetDict();
      if (!dict) return;
      if (dict->Contains("_") || dict->Contains("n")) {
        ReadStatus status;
        const StdChara::CharaDataEx card(*dict, status);
        if (status.ok()) {
          ++cards;
          visit(source.lexically_relative(world), card, dict->Contains("_"));
        }
      }
      for (const auto& entry : *dict) walk(entry.second);
    };
    walk(*json);
  }
  return cards;
}

TEST_F(SampleWorld, EveryCardOfTheSampleAnswersWearsACostumeItOwns) {
  const size_t cards =
      ForEachSampleCard([](const fs::path& source, const StdChara::CharaDataEx& card, bool) {
        EXPECT_NE(card._now_appearance_user_data, nullptr)
            << source << ": card " << card._man_id << " wears "
            << StdChara::CharaFormat(card._pose, card._costume);
      });
  EXPECT_GT(cards, 20u) << "the walk found the account's, the scouts' and the matches' cards";
}

// A rank item's preview and the server's answer read the rarity from the rank points, so an own
// card below the top rank rarity holds points within its rarity's span of the growth rows.
TEST_F(SampleWorld, EveryOwnCardBelowTheTopRankHoldsTheRankPointsOfItsRarity) {
  const fs::path rows_path =
      fs::path(PITCH_SOURCE_DIR) / "tools/sampledata/world/masters/chara_grow_rarity_data_m.json";
  const auto text = engine::Files::ReadText(rows_path.string());
  const auto rows = text ? Json::Parse(*text) : std::nullopt;
  ASSERT_TRUE(rows && rows->IsDict());
  std::map<int32_t, std::pair<int64_t, int64_t>> spans;
  for (const auto& [key, row] : rows->AsDict())
    spans[row.AsDict().Find("rarity")->AsInt32()] = {row.AsDict().Find("exp")->AsInt32(),
                                                     row.AsDict().Find("exp_max")->AsInt32()};
  size_t checked = 0;
  ForEachSampleCard([&](const fs::path& source, const StdChara::CharaDataEx& card, bool own) {
    if (!own || card._rarity >= 7) return;
    ++checked;
    const auto span = spans.find(card._rarity);
    ASSERT_NE(span, spans.end()) << source << ": rarity " << card._rarity;
    EXPECT_GE(card._rank_exp, span->second.first) << source << ": card " << card._man_id;
    EXPECT_LT(card._rank_exp, span->second.second) << source << ": card " << card._man_id;
  });
  EXPECT_GT(checked, 5u);
}

// The team edit lists the formations that have a release row: every sample formation has one.
TEST_F(SampleWorld, EveryFormationHasAReleaseRowForTheTeamEditsList) {
  const fs::path world = fs::path(PITCH_SOURCE_DIR) / "tools/sampledata/world";
  const auto read = [&](const char* local) {
    const auto text = engine::Files::ReadText((world / local).string());
    auto json = text ? Json::Parse(*text) : std::nullopt;
    EXPECT_TRUE(json && json->IsDict()) << local;
    return json && json->IsDict() ? json->AsDict() : Dict();
  };
  const Dict formations = read("masters/formation_data_m.json");
  const Dict releases = read("masters/formation_release_data_m.json");
  std::vector<int32_t> released;
  for (const auto& [key, row] : releases)
    released.push_back(row.AsDict().Find("formation_id")->AsInt32());
  ASSERT_FALSE(formations.empty());
  for (const auto& [key, row] : formations) {
    const int32_t id = row.AsDict().Find("formation_id")->AsInt32();
    EXPECT_NE(std::find(released.begin(), released.end(), id), released.end())
        << "formation " << id << " has no release row, so the formation list leaves it out";
  }
}

TEST_F(SampleWorld, FileListNamesEveryMasterFileWithTheSizeAndHashServed) {
  std::string error;
  ASSERT_TRUE(sampledata::BuildWorld(ShippedPaths(), &error)) << error;
  const auto list = engine::Files::ReadText(tmp / "out/files/android/file_list.txt");
  ASSERT_TRUE(list);
  std::map<std::string, GameLib::FileData> entries;
  GameLib::InstallMgr::PaseAddFileData(entries, *list);

  // Master files install under "db/", the match's command files under "league_dat/"; the
  // client reads both under the response password.
  size_t sources = 0;
  for (const auto& [source, installed] :
       {std::pair{"masters", "db"}, std::pair{"league_dat", "league_dat"}}) {
    for (const auto& entry : fs::directory_iterator(std::string(PITCH_SOURCE_DIR) +
                                                    "/tools/sampledata/world/" + source)) {
      ++sources;
      const std::string listed =
          std::string(installed) + "/" + entry.path().stem().string() + ".dat";
      SCOPED_TRACE(listed);
      const auto found = entries.find(listed);
      ASSERT_NE(found, entries.end());
      const std::string served = tmp / ("out/files/android/" + listed);
      EXPECT_EQ(found->second.Size, static_cast<int64_t>(fs::file_size(served)));
      EXPECT_EQ(found->second.Hash, GameLib::GameMgr::create_hash_from_file(served));
      int read_error = 0;
      std::string reason;
      EXPECT_TRUE(KstFile::LoadLocalDBFile_toDicionary(served, password, read_error, &reason))
          << reason;
    }
  }
  // The story's scenario info pack, its enciphered category id list and the board's unlock
  // condition pack install beside them.
  for (const char* listed : {"db/adv_info_data.dat", "db/adv_category_list.dat",
                             "lumenboard/lmboard_condition_data2.dat"}) {
    SCOPED_TRACE(listed);
    const auto found = entries.find(listed);
    ASSERT_NE(found, entries.end());
    const std::string served = tmp / (std::string("out/files/android/") + listed);
    EXPECT_EQ(found->second.Size, static_cast<int64_t>(fs::file_size(served)));
    EXPECT_EQ(found->second.Hash, GameLib::GameMgr::create_hash_from_file(served));
  }
  // The heroines' line file is plain, and the client's line store indexes and reads it.
  const auto lines = entries.find("db/chara_serif_data.dat");
  ASSERT_NE(lines, entries.end());
  const std::string line_file = tmp / "out/files/android/db/chara_serif_data.dat";
  EXPECT_EQ(lines->second.Hash, GameLib::GameMgr::create_hash_from_file(line_file));
  CharaSerifDataManager store;
  ASSERT_TRUE(store.LoadFile(line_file, &error)) << error;
  const auto* aoi = store.GetSerifDataListByCharaId(3001);
  ASSERT_NE(aoi, nullptr);
  EXPECT_EQ(aoi->_serifDataList.size(), 8u);
  EXPECT_EQ(aoi->_serifDataList[0]->_serif_id, 30010001);
  EXPECT_EQ(aoi->_serifDataList[0]->_place, 101);
  // Every heroine of the sample's cards and decks speaks as the match's MVP (place 11) and as
  // its captain (place 18): the pop-ups of both show her line, never an empty balloon.
  std::set<int32_t> heroines;
  ForEachSampleCard([&heroines](const fs::path&, const StdChara::CharaDataEx& card, bool) {
    heroines.insert(card._chara_id);
  });
  ASSERT_GT(heroines.size(), 20u);
  for (const int32_t heroine : heroines) {
    std::set<int32_t> places;
    if (const auto* own = store.GetSerifDataListByCharaId(heroine)) {
      for (const auto& line : own->_serifDataList)
        if (line && line->_serif && !line->_serif->empty()) places.insert(line->_place);
    }
    EXPECT_TRUE(places.contains(11)) << "heroine " << heroine << " has no MVP line";
    EXPECT_TRUE(places.contains(18)) << "heroine " << heroine << " has no captain line";
  }
  // The scene tutorials' list installs as it is written.
  const std::string tutorials = "tutorial/setting_list";
  const auto found = entries.find(tutorials);
  ASSERT_NE(found, entries.end());
  EXPECT_EQ(found->second.Hash,
            GameLib::GameMgr::create_hash_from_file(tmp / ("out/files/android/" + tutorials)));
  EXPECT_EQ(entries.size(), sources + 5)
      << "the list names the installed tables, the line file, the story's pack and texts, the "
         "board's condition pack, the tutorial list, and nothing else";
}

TEST_F(SampleWorld, ABadSourceIsNamedAndLeavesTheLastBuildAlone) {
  const std::string world = tmp / "world";
  const std::string base = tmp / "base";
  Write(base + "/files/readme.txt", "base");
  Write(world + "/account.json", R"({"user":"a","level":1})");
  Write(world + "/answers/login.json", R"({"$include":"account.json","level":2})");
  std::string error;
  ASSERT_TRUE(sampledata::BuildWorld(Paths(world, base), &error)) << error;
  const Dict login = OpenAnswer("login");
  ASSERT_NE(login.Find("level"), nullptr);
  EXPECT_EQ(login.Find("level")->ToText(), "2") << "the answer's own member wins";
  ASSERT_NE(login.Find("user"), nullptr);
  const auto built = engine::Files::ReadText(tmp / "out/answers/login.answer");

  struct Case {
    const char* name;
    const char* path;  // below the world folder
    const char* text;
    const char* error_names;
  };
  const Case cases[] = {
      {"answer not an object", "answers/list.json", "[1,2]", "list.json"},
      {"answer not JSON", "answers/broken.json", "{\"a\":", "broken.json"},
      {"include names nothing", "answers/lost.json", R"({"$include":"none.json"})", "none.json"},
      {"include not a text", "answers/odd.json", R"({"$include":3})", "odd.json"},
      {"include of an include", "answers/deep.json", R"({"$include":"answers/login.json"})",
       "login.json"},
      {"master that is no table", "masters/tiny_m.json", "7", "tiny_m.json"},
      {"master not JSON", "masters/bad_m.json", "{\"1\":{]}   ", "bad_m.json"},
      {"a line without its fields", "lines/chara_serif_data.json", R"({"7":[{"no":1}]})",
       "chara_serif_data.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = world + "/" + c.path;
    Write(path, c.text);
    error.clear();
    EXPECT_FALSE(sampledata::BuildWorld(Paths(world, base), &error));
    EXPECT_NE(error.find(c.error_names), std::string::npos) << error;
    EXPECT_EQ(engine::Files::ReadText(tmp / "out/answers/login.answer"), built);
    EXPECT_FALSE(fs::exists(tmp / "out.new")) << "the half-built folder stays behind";
    fs::remove(path);
  }

  sampledata::WorldPaths no_keys = Paths(world, base);
  no_keys.keys = tmp / "missing-keys";
  EXPECT_FALSE(sampledata::BuildWorld(no_keys, &error));
  EXPECT_NE(error.find("missing-keys"), std::string::npos) << error;
  EXPECT_EQ(engine::Files::ReadText(tmp / "out/answers/login.answer"), built);
}

TEST_F(SampleWorld, AJoinedFolderAddsItsFilesAndItsListLinesAsTheServerServesThem) {
  const std::string world = tmp / "world";
  const std::string base = tmp / "base";
  const std::string art = tmp / "art";
  Write(base + "/files/android/bg_file_list.txt", "bg_0001.dat,1");  // no final line break
  Write(base + "/files/android/bg/bg_0001.dat", "world's picture");
  Write(world + "/masters/a_m.json", R"({"1":{"id":1}})");
  Write(art + "/files/android/bg_file_list.txt", "bg_0002.dat,1\n");
  Write(art + "/files/android/file_list.txt", "ssp5/league_ssp,abc,3\n");
  Write(art + "/files/android/bg/bg_0001.dat", "art's picture");
  Write(art + "/files/android/ssp5/league_ssp", "zip");
  sampledata::WorldPaths paths = Paths(world, base);
  paths.joined = {art};
  std::string error;
  ASSERT_TRUE(sampledata::BuildWorld(paths, &error)) << error;
  const std::string android = tmp / "out/files/android/";
  EXPECT_EQ(engine::Files::ReadText(android + "bg_file_list.txt"),
            "bg_0001.dat,1\nbg_0002.dat,1\n");
  const auto list = engine::Files::ReadText(android + "file_list.txt");
  ASSERT_TRUE(list);
  EXPECT_TRUE(list->starts_with("db/a_m.dat,")) << *list;
  EXPECT_TRUE(list->ends_with("\nssp5/league_ssp,abc,3\n")) << *list;
  EXPECT_EQ(engine::Files::ReadText(android + "ssp5/league_ssp"), "zip") << "copied";
  EXPECT_EQ(engine::Files::ReadText(android + "bg/bg_0001.dat"), "world's picture")
      << "a file both hold stays the world's";

  // A folder that is not there fails the build and leaves the last one.
  paths.joined = {tmp / "missing-art"};
  EXPECT_FALSE(sampledata::BuildWorld(paths, &error));
  EXPECT_NE(error.find("missing-art"), std::string::npos) << error;
  EXPECT_EQ(engine::Files::ReadText(android + "ssp5/league_ssp"), "zip");
}

}  // namespace
