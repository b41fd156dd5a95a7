// The sample art set: what it writes and refuses, the shipped sheets it draws, and its way
// through the client's own install and loaders against the stand-in server, down to the team
// edit's card icons, a playing cut-in and the home's speaking navigator.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/scenes/HomeScene.h"
#include "app/scenes/TeamSelectScene.h"
#include "assets/bundle/AssetBundle.h"
#include "assets/cache/FileCacheWriters.h"
#include "assets/load/GameAssetMgr.h"
#include "chara/detail/hub/CharaDetail.h"
#include "chara/detail/training/ConfirmCharaTrainingResult.h"
#include "chara/growth/mixer/SkillMixerSSP.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaKeys.h"
#include "data/item/UserItemHolder.h"
#include "display/DisplayServices.h"
#include "display/icon/ObjectIcon.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/DelayImageResource.h"
#include "engine/anim/SpriteAnimData.h"
#include "engine/anim/SpriteAnimation.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "foundation/record/Json.h"
#include "league/select/Main_League2Select.h"
#include "navi/navi/NaviChara.h"
#include "navi/portrait/CharaBase.h"
#include "story/player/AdvManager.h"
#include "team/edit/board/TeamCharaUnit.h"
#include "team/edit/board/TeamSelectEdit.h"
#include "team/edit/scene/TeamSelectManager.h"
#include "tests/support/TempFolder.h"
#include "tests/support/pictures/Screenshot.h"
#include "tests/tools/SampleClient.h"
#include "tools/artset/ArtSet.h"
#include "tools/artset/cards/ScoutProductionArt.h"
#include "tools/artset/heroines/CharaArt.h"
#include "tools/artset/heroines/MatchCutInArt.h"
#include "tools/artset/kit/Drawings.h"
#include "tools/artset/screens/ExpeditionArt.h"
#include "tools/artset/sound/MusicArt.h"
#include "tools/artset/sound/SoundEffectArt.h"
#include "tools/sampledata/SampleWorld.h"
#include "ui/scene/FadeManager.h"
#include "ui/text/Message.h"

namespace {

namespace fs = std::filesystem;
using GameLib::AssetBundle;
using GameLib::GameAssetMgr;

std::map<std::string, std::string> FilesBelow(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), root).string()] =
          engine::Files::ReadText(entry.path().string()).value_or("");
  return files;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

TEST(ArtSet, TheSameSourcesGiveTheSameBundlesListedWithTheirSumsAndSizes) {
  testsupport::TempFolder folder;
  std::string error;
  ASSERT_TRUE(sampletest::BuildArtSet(folder / "a", &error)) << error;
  ASSERT_TRUE(sampletest::BuildArtSet(folder / "b", &error)) << error;
  const auto files = FilesBelow(folder / "a");
  EXPECT_EQ(files, FilesBelow(folder / "b")) << "the same sources must give the same bytes";

  const fs::path android = fs::path(folder / "a") / "files/android";
  // Every card of the sample account has its look's icon: heroine 3001's card wears pose 1,
  // costume 2.
  for (const char* bundle : {"chara/3001/chara_3001_icon_0102.dat",
                             "chara/3002/chara_3002_icon_0000.dat",
                             "chara/3001/chara_3001_league.dat",
                             "chara/0009/chara_0009_0000.dat",
                             "uniform3/uniform3_00_000_00001.dat",
                             "uniform3/uniform3_06_000_10001.dat",
                             "bg/bg_0002.dat",
                             "league_bg/league_bg_0001.dat",
                             "item/item_00000004.dat",
                             "item/item_99999999.dat",
                             "ssp5/league_ssp",
                             "ssp5/league_skill_ssp_sp_shoot_0001",
                             "ssp5/scout2_ssp__scout",
                             "ssp5/ssp_kst7203_tokkun_anim01",
                             "ssp5/ssp_skillmixer",
                             "ssp5/ssp_player_run1",
                             "ssp5/ssp_player_jump1",
                             "ssp5/ssp_player_jump2",
                             "ssp5/ssp_player_kakunin1",
                             "ssp5/ssp_kst7203_ensei_anim01",
                             "ssp5/ssp_ensei",
                             "chara/3900/chara_3900_league.dat"})
    EXPECT_TRUE(AssetBundle::LoadFromFile((android / bundle).string(), bundle)) << bundle;
  // The small figure's animations draw from the four slots the game dresses, each slot a
  // picture of the bundle; the heroine's cut-in picture is number 0, as the game asks for it.
  const std::vector<std::string> slots = {"player_uf_00_01", "player_uf_00_00", "player_hd_00_00",
                                          "player_00_00"};
  const std::pair<const char*, std::vector<const char*>> figures[] = {
      {"ssp5/ssp_player_run1", {"player_run1"}},
      {"ssp5/ssp_player_jump1", {"player_jump1"}},
      {"ssp5/ssp_player_jump2", {"player_jump2"}},
      {"ssp5/ssp_player_kakunin1", {"player_kakunin1", "player_kakunin2"}}};
  for (const auto& [bundle_name, clips] : figures) {
    const auto bundle = AssetBundle::LoadFromFile((android / bundle_name).string(), bundle_name);
    ASSERT_TRUE(bundle) << bundle_name;
    for (const char* clip : clips) {
      const auto* entry = bundle->Find(std::string("prefab/") + clip, AssetBundle::Kind::Json);
      ASSERT_NE(entry, nullptr) << bundle_name << ": " << clip;
      const auto data = engine::SpriteAnimData::Parse(entry->bytes, clip);
      ASSERT_TRUE(data) << clip;
      EXPECT_EQ(data->textures, slots) << clip;
      ASSERT_EQ(data->animations.size(), 1u);
      EXPECT_EQ(data->animations[0].name, clip);
      // A still at any frame shows the heroine on her feet: the figure's root never tips over.
      const engine::SpriteAnimClip& moves = data->animations[0];
      for (int frame = 0; frame < moves.frames; ++frame) {
        const float turn = engine::EvaluatePart(moves, 0, static_cast<float>(frame)).rotation;
        EXPECT_LE(std::fabs(std::remainder(turn, 360.0f)), 15.0f) << clip << " at frame " << frame;
      }
    }
    for (const std::string& slot : slots)
      EXPECT_TRUE(std::any_of(bundle->sprites().begin(), bundle->sprites().end(),
                              [&](const auto& sprite) { return sprite->name() == slot; }))
          << bundle_name << ": " << slot;
  }
  // Every item the sample master lists has its picture, the premium hearts of rewards and
  // presents (item 0) among them.
  const auto items_text = engine::Files::ReadText(
      std::string(PITCH_SOURCE_DIR) + "/tools/sampledata/world/masters/item_data_m.json");
  const auto items = items_text ? Json::Parse(*items_text) : std::nullopt;
  ASSERT_TRUE(items && items->IsDict());
  ASSERT_TRUE(items->AsDict().Contains("0"));
  for (const auto& [id, row] : items->AsDict()) {
    char bundle[40];
    std::snprintf(bundle, sizeof bundle, "item/item_%08d.dat", row.AsDict()["image_id"].AsInt32());
    EXPECT_TRUE(AssetBundle::LoadFromFile((android / bundle).string(), bundle))
        << "item " << id << ": " << bundle;
  }
  const auto cutin = AssetBundle::LoadFromFile(
      (android / "chara/3001/chara_3001_cutin_0102.dat").string(), "cutin");
  ASSERT_TRUE(cutin);
  EXPECT_TRUE(std::any_of(cutin->sprites().begin(), cutin->sprites().end(),
                          [](const auto& sprite) { return sprite->name() == "cutin_0102_00"; }));
  // The runtime sheets: their frames by the names the screens ask for.
  const std::pair<const char*, std::vector<std::string>> sheets[] = {
      {"DelaySprite/dsp_icon_position.dat", {"text_fw1", "text_gk11", "posi_mf", "posi_gk"}},
      {"DelaySprite/dsp_icon_eventPoint.dat", {"event_point_0", "event_point_9"}},
      {"DelaySprite/dsp_c16_ownersChoice.dat",
       {"pos_ALL", "pos_FW", "pos_MF", "pos_DF", "pos_GK", "miniPos_FW", "miniPos_GK"}},
      // The group buttons' marks and the icons the filter master names.
      {"DelaySprite/dsp_sortAndFilter.dat",
       {"icon_all", "icon_lock", "icon_rarity_1", "icon_rarity_7", "icon_pos_lwg", "icon_pos_gk",
        "icon_skill_shoot", "icon_skill_passandgo"}},
      // A story balloon frame: one picture of each balloon kind.
      {"DelaySprite/dsp_txtwin_left_Delay.dat", {"normal", "jaggy", "fluffy", "mind"}},
      // The scene tutorials' two navigators.
      {"DelaySprite/dsp_tutorial_navi.dat", {"sd_0000", "sd_0001"}}};
  for (const auto& [bundle, names] : sheets) {
    const auto sheet = AssetBundle::LoadFromFile((android / bundle).string(), bundle);
    ASSERT_TRUE(sheet) << bundle;
    for (const std::string& name : names) {
      const auto& sprites = sheet->sprites();
      EXPECT_TRUE(std::any_of(sprites.begin(), sprites.end(),
                              [&](const auto& sprite) { return sprite->name() == name; }))
          << bundle << ": " << name;
    }
  }

  // The install list names what lies on the server with its MD5 and size; the heroine entries
  // are standing and cut-in pictures only (what the install's heroine cache takes), marked as
  // heroine-cache files so that only a first install fetches them.
  const auto listed = Lines(files.at("files/android/file_list.txt"));
  ASSERT_FALSE(listed.empty());
  std::vector<std::string> listed_paths;
  for (const std::string& line : listed) {
    const size_t a = line.find(','), b = line.rfind(',');
    ASSERT_NE(a, b) << line;
    const bool heroine_cache = line.starts_with("C#");
    const std::string path = line.substr(heroine_cache ? 2 : 0, a - (heroine_cache ? 2 : 0));
    EXPECT_EQ(heroine_cache, path.starts_with("chara/")) << line;
    EXPECT_EQ(line.substr(a + 1, b - a - 1),
              GameLib::GameMgr::create_hash_from_file((android / path).string()))
        << line;
    EXPECT_EQ(std::stoull(line.substr(b + 1)), fs::file_size(android / path)) << line;
    EXPECT_FALSE(path.starts_with("chara/") && path.find("_icon_") != std::string::npos)
        << "icons load on demand: " << line;
    listed_paths.push_back(path);
  }
  for (const char* sheet :
       {"DelaySprite/dsp_icon_position.dat", "DelaySprite/dsp_icon_eventPoint.dat",
        "DelaySprite/dsp_c16_ownersChoice.dat"})
    EXPECT_NE(std::find(listed_paths.begin(), listed_paths.end(), sheet), listed_paths.end())
        << sheet << " is installed where the screens read it";
  // Every sheet the league select and half time ask for is installed, so none of their loads
  // ends without a picture.
  std::vector<std::string> asked{"common/sortAndFilter.png", "league/c16_halftime_v5.png",
                                 "league/c32_halftime_v5.png", "common/icon_chara_76.png"};
  for (const auto* list : {&League2Select::Main_League2Select::DelayImages(),
                           &League2Select::Main_League2Select::ExhibitionDelayImages()})
    asked.insert(asked.end(), list->begin(), list->end());
  // And the story balloon's frames.
  asked.insert(asked.end(), std::begin(Adv::AdvManager::kBalloonFrames),
               std::end(Adv::AdvManager::kBalloonFrames));
  // And the scene tutorials' navigators.
  asked.emplace_back("tutorial/tutorial_navi.png");
  for (const std::string& image : asked) {
    const std::string sheet =
        DelaySpriteDetail::DelayImageResourceLoader::BundlePath("DelaySprite/", image);
    EXPECT_NE(std::find(listed_paths.begin(), listed_paths.end(), sheet), listed_paths.end())
        << image << " is not installed as " << sheet;
  }
  // Each heroine of both sides of the sample match, the navigators and the tour guide.
  std::vector<std::string> heroines{"0005,1", "0006,1", "0009,1"};
  for (int id = 3001; id <= 3025; ++id) heroines.push_back(std::to_string(id) + ",1");
  heroines.push_back("3900,1");
  EXPECT_EQ(Lines(files.at("files/android/chara_cache.txt")), heroines);
  // Looks the answers show beside the cards (a rental in pose 1), an opponent's cut-in dress,
  // the kits of the heroine master's body (no skin or bust given: 00 00), each picture of the
  // item master and the match's voice sets of each heroine are drawn too.
  for (const char* look :
       {"chara/3002/chara_3002_icon_0100.dat", "chara/3015/chara_3015_cutin_0099.dat",
        "uniform3/uniform3_00_000_00000.dat", "uniform3/uniform3_06_000_10000.dat",
        "item/item_00000002.dat", "chara_voice1/chara_voice1_3004",
        "chara_voice3/chara_voice3_3001_02"})
    EXPECT_TRUE(files.contains(std::string("files/android/") + look)) << look;
  // The match and the scout production play their animations from local files only: the
  // animation bundles are installed.
  for (const char* bundle :
       {"ssp5/league_ssp,", "ssp5/league_skill_ssp_sp_shoot_0001,", "ssp5/league_pk_ssp,",
        "ssp5/scout2_ssp__scout,", "ssp5/ssp_kst7203_tokkun_anim01,", "ssp5/ssp_player_run1,",
        "ssp5/ssp_player_kakunin1,", "ssp5/ssp_kst7203_ensei_anim01,", "ssp5/ssp_ensei,"}) {
    EXPECT_EQ(std::count_if(listed.begin(), listed.end(),
                            [&](const std::string& line) { return line.starts_with(bundle); }),
              1)
        << bundle;
  }
}

// Every animation id the match's demo lists name is an animation of the bundle the match loads
// it from: a main id sweeps the shared banner sheet with both heroine slots, a text id is a
// caption with its own picture; the captions read as words.
// The stand-in server's base folder is copied first and wins over a joined folder, as the server
// serves its folders in order: a bundle of its own at a path the art set draws would hide the
// picture a screen shows.
TEST(ArtSet, TheServersBaseFolderHoldsNoFileTheArtSetDraws) {
  testsupport::TempFolder folder;
  std::string error;
  ASSERT_TRUE(sampletest::BuildArtSet(folder / "art", &error)) << error;
  const fs::path base = fs::path(PITCH_SOURCE_DIR) / "tools/devserver/data";
  size_t drawn = 0;
  for (const auto& [path, bytes] : FilesBelow(folder / "art")) {
    if (fs::path(path).extension() == ".txt") continue;  // lists add up
    ++drawn;
    EXPECT_FALSE(fs::exists(base / path)) << path << " is the base's, not the art set's";
  }
  EXPECT_GT(drawn, 100u);
  EXPECT_TRUE(fs::exists(fs::path(folder / "art") / "files/android/bg/bg_0001.dat"));
}

TEST(ArtSet, EveryDemoListIdIsAnAnimationOfTheBundleTheMatchLoadsItFrom) {
  const fs::path world = std::string(PITCH_SOURCE_DIR) + "/tools/sampledata/world";
  std::string error;
  const auto bundles = artset::MatchCutInBundles(world, &error);
  ASSERT_TRUE(bundles) << error;
  std::map<std::string, std::map<std::string, std::string>> entries;  // bundle: name: bytes
  for (const artset::AnimationBundle& bundle : *bundles)
    entries[bundle.path].insert(bundle.entries.begin(), bundle.entries.end());
  struct Case {
    const char* list;
    const char* id;
    const char* bundle;
  } const cases[] = {
      {"league_demo_list_league.json", "pass_low_cut_fail", "ssp5/league_ssp"},
      {"league_demo_list_league.json", "dribble_joint_text", "ssp5/league_ssp"},
      {"league_demo_list_skill.json", "sp_shoot_0001_00", "ssp5/league_skill_ssp_sp_shoot_0001"},
      {"league_demo_list_skill.json", "goal_01", "ssp5/league_ssp"},
      {"league_demo_list_pk.json", "pk_start", "ssp5/league_pk_ssp"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ASSERT_TRUE(entries.contains(c.bundle));
    const auto& files = entries.at(c.bundle);
    const auto data = files.find(std::string("prefab/") + c.id + ".json");
    ASSERT_NE(data, files.end());
    const auto parsed = engine::SpriteAnimData::Parse(data->second, c.id);
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->animations.size(), 1u);
    EXPECT_EQ(parsed->animations[0].name, c.id);
    for (const std::string& texture : parsed->textures)
      EXPECT_TRUE(files.contains(texture + ".png")) << texture;
    const bool is_text = std::string_view(c.id).ends_with("_text");
    EXPECT_EQ(std::find(parsed->textures.begin(), parsed->textures.end(), "cutin_player_00") !=
                  parsed->textures.end(),
              !is_text);
  }
  // No id of any list is left without its animation.
  for (const char* list : {"league_demo_list_league.json", "league_demo_list_skill.json",
                           "league_demo_list_pk.json"}) {
    const auto records = sampledata::ReadObject(world / "league_dat" / list, &error);
    ASSERT_TRUE(records) << error;
    for (const auto& [key, record] : *records)
      for (const char* field : {"main_id", "text_id"}) {
        const std::string id(record.AsDict().Find(field)->AsText());
        const std::string entry = "prefab/" + id + ".json";
        EXPECT_TRUE(std::any_of(entries.begin(), entries.end(),
                                [&](const auto& bundle) { return bundle.second.contains(entry); }))
            << list << ": " << id;
      }
  }
  const std::pair<const char*, const char*> captions[] = {
      {"game_first_end", "HALF TIME"},
      {"pass_hi_cut_fail", "IT GETS THROUGH"},
      {"keeper_begin_punching_win", "PUNCHED CLEAR!"},
      {"back_encount_2", "CHASED DOWN"},
      {"pk_start_attack_num03", "OUR KICK 3"},
      {"pk_start_defense_num05", "THEIR KICK 5"},
      {"input_pass", "YOUR MOVE"},
      {"sp_shoot_0001_00", "SPECIAL SHOT!"},
      {"some_new_moment_2", "SOME NEW MOMENT"}};
  for (const auto& [name, caption] : captions) EXPECT_EQ(artset::DemoCaption(name), caption);
  // Every moment of the sample world reads as words, never as an animation's name.
  for (const char* list : {"league_demo_list_league.json", "league_demo_list_skill.json",
                           "league_demo_list_pk.json"}) {
    const auto records = sampledata::ReadObject(world / "league_dat" / list, &error);
    ASSERT_TRUE(records) << error;
    for (const auto& [key, record] : *records) {
      const std::string name(record.AsDict().Find("demo_name")->AsText());
      const std::string caption = artset::DemoCaption(name);
      EXPECT_FALSE(caption.empty()) << name;
      // Its words as they stand, numbers left out: only plain phrases may read so.
      std::string spelt;
      std::istringstream words(name);
      for (std::string word; std::getline(words, word, '_');) {
        if (word.find_first_not_of("0123456789") == std::string::npos) continue;
        for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        spelt += (spelt.empty() ? "" : " ") + word;
      }
      if (name != "kick_off" && name != "goal_kick") {
        EXPECT_NE(caption, spelt) << name;
      }
    }
  }
}

// The effects and the music: one installed pack each that the file cache splits into the
// "se/<name>.ogg" and "bgm/<name>.ogg" files the audio manager loads, holding the sounds the
// scenes load: the hub's effects and others', every track of the scenes' music table and those
// scenes ask for themselves.
TEST(ArtSet, TheSoundPacksAreInstalledAndSplitIntoEverySoundTheScenesLoad) {
  testsupport::TempFolder folder;
  std::string error;
  ASSERT_TRUE(sampletest::BuildArtSet(folder / "art", &error)) << error;
  const fs::path android = fs::path(folder / "art") / "files/android";
  const auto listed = Lines(engine::Files::ReadText((android / "file_list.txt").string()).value());

  std::vector<std::string> effects = Chara::CharaDetail::_load_se();
  // Others' effects: the board's "se_0119" among them.
  for (const char* other :
       {"se_0003", "se_0008", "se_0050", "se_0100", "se_0117", "se_0119", "se_5001"})
    effects.emplace_back(other);
  // The table's own tracks but that of a scene this client does not build.
  std::vector<std::string> music = {"bgm_0008", "bgm_0012", "bgm_0031"};
  for (const auto& [scene, track] : AudioManager::BGM_LIST())
    if (track && scene != "scout_aokawa" &&
        std::find(music.begin(), music.end(), *track) == music.end())
      music.push_back(*track);
  const struct {
    const char* pack;
    const char* folder;
    std::vector<std::string> wanted;
    size_t names;
  } packs[] = {{artset::kSoundEffectPack, "se", effects, artset::SoundEffectNames().size()},
               {artset::kMusicPack, "bgm", music, artset::MusicNames().size()}};
  for (const auto& kind : packs) {
    SCOPED_TRACE(kind.pack);
    EXPECT_EQ(std::count_if(listed.begin(), listed.end(),
                            [&kind](const std::string& line) {
                              return line.starts_with(std::string(kind.pack) + ",");
                            }),
              1);
    const auto pack = engine::Files::ReadFile((android / kind.pack).string());
    ASSERT_TRUE(pack);
    const fs::path out = fs::path(folder / "install") / kind.folder;
    ASSERT_TRUE(GameLib::FileCacheWriters::SplitPack(
        *pack, (out / (fs::path(kind.pack).filename().string() + ".ogg")).string(), out.string(),
        [](const std::string& name) { return name; }, error))
        << error;
    for (const std::string& name : kind.wanted) {
      const fs::path file = out / (name + ".ogg");
      EXPECT_EQ(engine::Files::ReadText(file.string()).value_or("").substr(0, 4), "OggS") << file;
    }
    EXPECT_EQ(FilesBelow(out).size(), kind.names + 1) << "and the mark file";
  }
}

// A voice a screen plays by its number, not from a line, is in its heroine's set beside the
// match's: the training result's director cheers with voice 1001 of heroine 6.
TEST(ArtSet, TheDirectorsSetHoldsTheVoiceTheTrainingResultPlays) {
  testsupport::TempFolder folder;
  std::string error;
  ASSERT_TRUE(sampletest::BuildArtSet(folder / "art", &error)) << error;
  using Result = Chara::ConfirmCharaTrainingResult;
  const std::string chara = StdChara::FormatDigits(Result::DIRECTOR_CHARA_ID, 4);
  const auto pack = engine::Files::ReadFile(
      (fs::path(folder / "art") / "files/android/chara_voice1" / ("chara_voice1_" + chara))
          .string());
  ASSERT_TRUE(pack);
  const fs::path out = fs::path(folder / "voice1");
  ASSERT_TRUE(GameLib::FileCacheWriters::SplitPack(
      *pack, (out / "chara_voice1").string(), out.string(),
      [&chara](const std::string& name) { return name + "_" + chara; }, error))
      << error;
  for (const std::string& voice :
       {StdChara::FormatDigits(Result::DIRECTOR_VOICE, 4), std::string("0001")}) {
    const fs::path file = out / (voice + "_" + chara + ".ogg");
    EXPECT_EQ(engine::Files::ReadText(file.string()).value_or("").substr(0, 4), "OggS") << file;
  }
}

// The tour's walk: one clip a party size, each drawing from the five member slots' four
// textures, whose stand-ins the bundle carries at the sizes the members' pictures have.
TEST(ArtSet, TheTourWalkDrawsFromTheFiveMemberSlots) {
  const auto entries = artset::ExpeditionTourEntries();
  std::map<std::string, std::string> files(entries.begin(), entries.end());
  for (int size = 1; size <= 5; ++size) {
    const std::string clip = "ensei_0" + std::to_string(size);
    ASSERT_TRUE(files.count("prefab/" + clip + ".json")) << clip;
    const auto data = engine::SpriteAnimData::Parse(files.at("prefab/" + clip + ".json"), clip);
    ASSERT_TRUE(data) << clip;
    ASSERT_EQ(data->animations.size(), 1u);
    EXPECT_EQ(data->animations[0].name, clip);
    for (int slot = 0; slot < 5; ++slot)
      for (const std::string prefix : {"player_", "player_hd_", "player_uf_"})
        for (const char* suffix : {"_00", "_01"}) {
          if (prefix != "player_uf_" && std::string(suffix) == "_01") continue;
          const std::string texture = prefix + "0" + std::to_string(slot) + suffix;
          EXPECT_NE(std::find(data->textures.begin(), data->textures.end(), texture),
                    data->textures.end())
              << clip << ": " << texture;
          EXPECT_TRUE(files.count(texture + ".png")) << texture;
        }
  }
}

TEST(ArtSet, ABrokenSourceNamesItsFileAndLeavesTheLastSetAsItWas) {
  testsupport::TempFolder folder;
  const fs::path world = fs::path(folder / "world");
  fs::copy(std::string(PITCH_SOURCE_DIR) + "/tools/sampledata/world", world,
           fs::copy_options::recursive);
  const fs::path out = fs::path(folder / "out");
  ASSERT_TRUE(engine::Files::MakeDirs(out.string()));
  ASSERT_TRUE(engine::Files::WriteFile((out / "kept").string(), "last set"));
  struct Case {
    const char* file;
    const char* text;
  } cases[] = {{"masters/chara_data_m.json", "[1, 2]"},
               {"masters/chara_appearance_data_m.json", "{\"1\": {\"pose\": 0}}"},
               {"account.json", "not json"},
               // A voice of the costume set, which no sample heroine speaks from.
               {"lines/chara_serif_data.json", R"({"3001": [{"no": 1, "voice": "3001/3/6001"}]})"},
               {"lines/chara_serif_data.json", "[]"},
               // One id as both an animation and its caption.
               {"league_dat/league_demo_list_pk.json",
                R"({"1": {"demo_name": "pk_start", "main_id": "pk_x", "text_id": "pk_x"}})"},
               {"answers/web/league2/exe_start_league.php.json", "not json"}};
  for (const Case& c : cases) {
    const std::string original = engine::Files::ReadText((world / c.file).string()).value();
    ASSERT_TRUE(engine::Files::WriteFile((world / c.file).string(), c.text));
    std::string error;
    EXPECT_FALSE(artset::BuildArtSet({world.string(), out.string()}, &error)) << c.file;
    EXPECT_NE(error.find(fs::path(c.file).filename().string()), std::string::npos) << error;
    EXPECT_EQ(engine::Files::ReadText((out / "kept").string()), "last set") << c.file;
    EXPECT_FALSE(fs::exists(out.string() + ".new")) << c.file;
    ASSERT_TRUE(engine::Files::WriteFile((world / c.file).string(), original));
  }
}

TEST(ArtSet, TheShippedDigitSheetsAreTheOnesItDraws) {
  testsupport::TempFolder folder;
  std::string error;
  ASSERT_TRUE(artset::WriteSheets(folder.path(), &error)) << error;
  for (const std::string& file : artset::SheetFiles())
    EXPECT_EQ(engine::Files::ReadText(folder / file),
              engine::Files::ReadText(std::string(PITCH_RESOURCES_DIR) + "/" + file))
        << file << ": run pitch_artset --sheets resources";
}

// Every passive skill of the sample masters has its icon cell, named by its item's image id, in
// the shipped passive sheet the skill emblems read.
TEST(ArtSet, EverySamplePassiveSkillHasItsIconInTheShippedSheet) {
  const std::string masters = std::string(PITCH_SOURCE_DIR) + "/tools/sampledata/world/masters/";
  const auto read = [](const std::string& path) {
    const auto text = engine::Files::ReadText(path);
    auto value = text ? Json::Parse(*text) : std::nullopt;
    return value && value->IsDict() ? *value->TryGetDict() : Dict();
  };
  const Dict skills = read(masters + "skill_passive_data_m.json");
  const Dict items = read(masters + "item_data_m.json");
  const Dict sheet = read(std::string(PITCH_RESOURCES_DIR) + "/Texture/Icon/pskill_icon.json");
  std::vector<std::string> cells;
  if (const Value* frames = sheet.Find("frames"))
    if (const List* list = frames->TryGetList())
      for (const Value& frame : *list)
        if (const Dict* cell = frame.TryGetDict())
          if (const Value* name = cell->Find("name")) cells.push_back(name->ToText());
  ASSERT_FALSE(skills.empty());
  for (const auto& skill : skills) {
    const Dict* row = skill.second.TryGetDict();
    const Value* item_id = row ? row->Find("skill_item_id") : nullptr;
    ASSERT_NE(item_id, nullptr);
    std::string image_id;
    for (const auto& item : items)
      if (const Dict* item_row = item.second.TryGetDict())
        if (const Value* id = item_row->Find("item_id"); id && id->ToText() == item_id->ToText())
          if (const Value* image = item_row->Find("image_id")) image_id = image->ToText();
    EXPECT_NE(std::find(cells.begin(), cells.end(), image_id), cells.end())
        << "skill " << row->Find("skill_id")->ToText() << ", image " << image_id;
  }
}

// The mixer's production: the three animations the scene plays from the bundle, each reading
// the sheet the scene swaps in, the last one with the five input icon slots the scene fills.
TEST(ArtSet, TheMixerProductionHoldsItsThreeStagesAndTheInputIconSlots) {
  std::map<std::string, std::string> entries;
  for (auto& [name, bytes] : artset::MixerProduction()) entries.emplace(name, bytes);
  EXPECT_TRUE(entries.contains("Assets/Resources/ssp/skillmixer/Texture/skillmixer_texture.png"));
  for (const char* name : SkillMixer::SkillMixerSSP::ANIMATIONS) {
    const auto data =
        entries.find(std::string(SkillMixer::SkillMixerSSP::TEMPLATE_FOLDER) + name + ".prefab");
    ASSERT_NE(data, entries.end()) << name;
    auto parsed = engine::SpriteAnimData::Parse(data->second, name);
    ASSERT_TRUE(parsed) << name;
    ASSERT_EQ(parsed->animations.size(), 1u) << name;
    EXPECT_EQ(parsed->textures.front(),
              "Assets/Resources/ssp/skillmixer/Texture/skillmixer_texture");
    for (int k = 1; k <= 5; ++k)
      EXPECT_NE(
          std::find(parsed->textures.begin(), parsed->textures.end(), "icon_" + std::to_string(k)),
          parsed->textures.end())
          << name << " icon_" << k;
  }
  // The third stage runs past its last sound mark (195).
  auto third = engine::SpriteAnimData::Parse(
      entries[std::string(SkillMixer::SkillMixerSSP::TEMPLATE_FOLDER) + "skillmixer_3.prefab"],
      "3");
  ASSERT_TRUE(third);
  EXPECT_GT(third->animations.front().frames, 195);
}

TEST(ArtSet, TheScoutProductionsHeroineSlotsAreMaterialsWithPictures) {
  std::map<std::string, std::string> entries;
  for (auto& [name, bytes] : artset::ScoutProductionBundle()) {
    EXPECT_TRUE(entries.emplace(name, bytes).second) << "one entry per name: " << name;
  }
  struct Case {
    const char* animation;
    size_t slots;
    size_t clips;
  } const cases[] = {{"scout_0", 12, 1}, {"scout_3", 1, 1}, {"scout_4", 1, 1}, {"scout_5", 11, 2}};
  for (const Case& c : cases) {
    const auto data = entries.find(std::string("prefab/") + c.animation + ".json");
    ASSERT_NE(data, entries.end()) << c.animation;
    auto parsed = engine::SpriteAnimData::Parse(data->second, c.animation);
    ASSERT_TRUE(parsed) << c.animation;
    EXPECT_EQ(parsed->animations.size(), c.clips) << c.animation;
    for (size_t n = 1; n <= c.slots; ++n) {
      const std::string slot =
          std::string(n < 10 ? "player_0" : "player_") + std::to_string(n) + "_00";
      EXPECT_NE(std::find(parsed->textures.begin(), parsed->textures.end(), slot),
                parsed->textures.end())
          << c.animation << " " << slot;
      EXPECT_TRUE(entries.contains(slot + ".png")) << slot;
    }
    for (const std::string& texture : parsed->textures) {
      EXPECT_TRUE(entries.contains(texture + ".png")) << c.animation << " " << texture;
    }
  }
}

using ArtSetRoundTrip = sampletest::ArtWorldTest;

TEST_F(ArtSetRoundTrip, InstalledBundlesLoadAsTexturesSpritesAndAPlayingCutIn) {
  sampletest::ClientStart client(data_dir, server->BaseUrl());
  ASSERT_TRUE(client.BootToHome()) << client.FirstError() << "\n" << server->Log();
  // The install put the listed art on disk: the match's animations in the install folder.
  EXPECT_TRUE(engine::Files::Exists(Common::GetLocalInstallFilePath("ssp5/league_ssp")));
  EXPECT_EQ(server->Count("/android/ssp5/league_ssp"), 1u);

  auto* requester = engine::CreateObject("loads")->AddComponent<engine::Component>();
  auto mgr = GameAssetMgr::GetInstance();
  mgr->StartLoadAsset_CharaIcon(requester, 3001, 1, 2, "art");
  mgr->StartLoadAsset_CharaIcon(requester, 3002, 0, 0, "art");
  mgr->StartLoadAsset_LeagueSSPAll(requester, "art");
  mgr->StartLoadAsset_CharaUniform3(requester, "00_000_00001", "art");
  mgr->StartLoadAsset_Bg(requester, 1, "art");
  ASSERT_TRUE(client.h.StepUntilRealtime([&] { return mgr->IsEndLoadAsset("art"); }));
  // The training result's background is the art set's practice pitch, one whole picture.
  const auto training_bg = mgr->LoadAll2_bg(1);
  ASSERT_EQ(training_bg.size(), 1u);
  EXPECT_EQ(training_bg.front()->texture()->width(), 569);
  EXPECT_EQ(server->Count("/android/ssp5/league_ssp"), 1u) << "read from the installed file";

  // Bundle to texture to sprite: each heroine's own icon, framed by her card's rarity.
  const auto aoi = mgr->Load2_chara_icon(3001, 1, 2);
  const auto beni = mgr->Load2_chara_icon(3002, 0, 0);
  ASSERT_TRUE(aoi && beni);
  ASSERT_EQ(aoi->texture()->width(), 120);
  const engine::Color frame = aoi->texture()->GetPixel(2, 2);
  const artset::Rgba gold = artset::RarityColor(5);
  EXPECT_NEAR(frame.r, gold.r / 255.0f, 0.01f);
  EXPECT_NEAR(frame.g, gold.g / 255.0f, 0.01f);
  const engine::Color a = aoi->texture()->GetPixel(10, 60), b = beni->texture()->GetPixel(10, 60);
  EXPECT_GT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 0.2f)
      << "two heroines, two colours";
  EXPECT_TRUE(mgr->Load2_chara_uniform3("00_000_00001", "uniform_00"));

  // Bundle to sprite animation: the goal cut-in's data and its textures (the banner sheet and
  // the two heroine slots), played.
  std::shared_ptr<AssetBundle::Asset> data;
  for (const auto& entry :
       mgr->LoadAll<AssetBundle::Asset>(GameAssetMgr::ASSET_TYPE_SSP, "ssp5/league_ssp"))
    if (entry->name.ends_with("prefab/goal_01")) data = entry;
  ASSERT_NE(data, nullptr);
  auto parsed = engine::SpriteAnimData::Parse(data->bytes, "goal_01");
  ASSERT_TRUE(parsed);
  std::vector<std::shared_ptr<engine::Texture>> textures;
  for (const std::string& name : parsed->textures) {
    std::shared_ptr<engine::Texture> found;
    for (const auto& t :
         mgr->LoadAll<engine::Texture>(GameAssetMgr::ASSET_TYPE_SSP, "ssp5/league_ssp"))
      if (t->name().ends_with(name)) found = t;
    ASSERT_NE(found, nullptr) << name;
    textures.push_back(found);
  }
  ASSERT_FALSE(textures.empty());
  const std::shared_ptr<engine::Texture> texture = textures.front();
  auto* player = engine::CreateObject("cut-in")->AddComponent<engine::SpriteAnimation>();
  player->SetData(std::make_shared<const engine::SpriteAnimData>(std::move(*parsed)), textures);
  player->Startup();
  std::vector<std::string> user_texts;
  player->SetUserDataCallback([&](const engine::SpriteAnimUserValue& value) {
    if (auto* text = std::get_if<std::string>(&value.value)) user_texts.push_back(*text);
  });
  ASSERT_TRUE(player->Play(player->IndexOfAnimation("goal_01"), 1, -1, 0));
  client.h.Step(10);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_GE(player->CurrentFrame(), 7);
  engine::SceneObject* banner = player->gameObject()->Find("root/banner");
  ASSERT_NE(banner, nullptr);
  auto* drawn = banner->GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(drawn && drawn->sprite());
  EXPECT_EQ(drawn->sprite()->texture(), texture);
  EXPECT_EQ(user_texts, std::vector<std::string>{"goal_01"}) << "the key frame's user data";
  EXPECT_TRUE(client.h.errors().empty()) << client.h.errors().front();
}

TEST_F(ArtSetRoundTrip, TeamEditShowsTheInstalledIcons) {
  sampletest::ClientStart client(data_dir, server->BaseUrl());
  ASSERT_TRUE(client.BootToHome()) << client.FirstError() << "\n" << server->Log();
  ASSERT_TRUE(client.h.TapOn(app::kTeamButtonPath));
  ASSERT_TRUE(client.h.StepUntil(
      [] { return engine::FindObject(app::kTeamEditButtonPath) != nullptr; }, 30));
  ASSERT_TRUE(client.h.TapOn(app::kTeamEditButtonPath));
  const auto ready = [] {
    Team::TeamSelectManager* manager = Team::TeamSelectManager::Active();
    return engine::ActiveSceneName() == app::kTeamEditScene && !FadeManager::isFade() && manager &&
           manager->IsPreparationEnd();
  };
  ASSERT_TRUE(client.h.StepUntilRealtime([&] { return ready() || client.Panel(); }) && ready())
      << client.FirstError();
  Team::TeamSelectEdit* board = Team::TeamSelectManager::Active()->GetBoard();
  ASSERT_NE(board, nullptr);
  auto mgr = GameAssetMgr::GetInstance();
  for (int slot = 0; slot < 3; ++slot) {
    Team::TeamCharaUnit* unit = board->GetStarter(slot);
    ASSERT_TRUE(unit && unit->_icon) << slot;
    const auto card = GameLib::GameMgr::GetInstance()->GetCharaData(unit->GetManId());
    ASSERT_NE(card, nullptr) << slot;
    engine::SceneObject* picture = unit->_icon->gameObject()->Find("icon");
    auto* renderer = picture ? picture->GetComponent<engine::SpriteRenderer>() : nullptr;
    ASSERT_TRUE(renderer && renderer->sprite()) << "slot " << slot << " shows no icon";
    EXPECT_EQ(renderer->sprite(),
              mgr->Load2_chara_icon(card->_chara_id, card->_pose, card->_costume))
        << slot;
  }
  // The background is the set's room.
  engine::SceneObject* bg = engine::FindObject("TeamSelectManager/background");
  ASSERT_NE(bg, nullptr);
  EXPECT_TRUE(bg->GetComponent<engine::SpriteRenderer>()->sprite());
  testsupport::Screenshot shot{client.h.engine()};
  client.h.Step();
  EXPECT_FALSE(shot.Save("team_edit_art").empty());
  for (const std::string& line : client.h.errors()) ADD_FAILURE() << line;
}

// The home's navigator fetches her voice set with her lines: the art set's pack lands as Ogg
// files where her voices are played from. Without the set on the server the boot still
// reaches home, with no panel, and her lines have no voice file to play.
TEST_F(ArtSetRoundTrip, TheNavigatorsVoiceSetComesFromTheArtSetAndAMissingOneStopsNothing) {
  for (const bool served : {true, false}) {
    SCOPED_TRACE(served ? "served" : "missing");
    if (!served) fs::remove_all(fs::path(folder / "art") / "files/android/chara_voice1");
    const std::string dir = data_dir + (served ? "/served" : "/missing");
    ASSERT_TRUE(engine::Files::MakeDirs(dir));
    sampletest::ClientStart client(dir, server->BaseUrl());
    ASSERT_TRUE(client.BootToHome()) << client.FirstError() << "\n" << server->Log();
    engine::SceneObject* obj = engine::FindObject(app::kHomeNaviPath);
    ASSERT_NE(obj, nullptr);
    const int32_t chara = obj->GetComponent<NaviChara>()->GetChara();
    ASSERT_GT(chara, 0);
    EXPECT_TRUE(server->Log().find("chara_voice1_" + std::to_string(chara)) != std::string::npos)
        << server->Log();
    const std::string voice = GameAssetMgr::GetCharaVoiceFilePath(chara, 1, 0, -1);
    if (served) {
      EXPECT_EQ(engine::Files::ReadText(voice).value_or("").substr(0, 4), "OggS") << voice;
    } else {
      EXPECT_FALSE(engine::Files::Exists(voice)) << voice;
    }
  }
}

TEST_F(ArtSetRoundTrip, TheHomeNavigatorSpeaksInHerLayeredPortrait) {
  sampletest::ClientStart client(data_dir, server->BaseUrl());
  ASSERT_TRUE(client.BootToHome()) << client.FirstError() << "\n" << server->Log();
  // The login's items and hearts reach the holder and the widgets.
  EXPECT_EQ(UserItemHolder::GetInstance()->GetItemNum("101"), 3);
  EXPECT_EQ(DisplayServices::Get().GetItemNum("1"), 1550);
  EXPECT_EQ(DisplayServices::Get().GetItemNum("3"), 1250);

  engine::SceneObject* obj = engine::FindObject(app::kHomeNaviPath);
  ASSERT_NE(obj, nullptr);
  auto* navi = obj->GetComponent<NaviChara>();
  ASSERT_NE(navi, nullptr);
  const auto card = GameLib::GameMgr::GetInstance()->GetCharaData_fromCharaId(navi->GetChara());
  ASSERT_NE(card, nullptr) << "one of the player's heroines";
  EXPECT_EQ(navi->GetPose(), card->_pose);
  // Body and eyes come from the installed sheet of her look.
  const auto* base = navi->GetCharaBase()->GetBase()->GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(base->sprite());
  EXPECT_EQ(base->sprite()->name(), CharaBase::BaseSpriteName(0, card->_pose, card->_costume));
  ASSERT_TRUE(obj->Find("Chara/eye")->GetComponent<engine::SpriteRenderer>()->sprite());
  // Her window starts hidden; made to speak one of her home lines, she moves her lips while it
  // types.
  Message* msg = navi->GetMessage();
  ASSERT_NE(msg, nullptr);
  EXPECT_FALSE(msg->gameObject()->activeInHierarchy());
  navi->ShowWindow();
  navi->UpdateComment(-1);
  ASSERT_TRUE(msg && msg->gameObject()->activeInHierarchy());
  EXPECT_FALSE(msg->GetPreparedMessage().empty());
  EXPECT_TRUE(client.h.StepUntil([&] { return navi->GetCharaBase()->GetMouthAnim(); }));
  testsupport::Screenshot shot{client.h.engine()};
  client.h.Step(40);
  EXPECT_FALSE(shot.Save("home_navigator").empty());
  EXPECT_TRUE(client.h.errors().empty()) << client.h.errors().front();
}

}  // namespace
