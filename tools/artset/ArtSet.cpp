// The art set's build: the heroines and cards read from the sample world, every picture drawn
// and packed into its bundle, the install and cache lists written, the finished folder swapped
// in for the old one.
#include "tools/artset/ArtSet.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "assets/bundle/AssetBundle.h"
#include "core/game/GameMgr.h"
#include "engine/io/Files.h"
#include "tools/artset/cards/BoxDrawArt.h"
#include "tools/artset/cards/FountainDrawArt.h"
#include "tools/artset/cards/ScoutArt.h"
#include "tools/artset/cards/ScoutProductionArt.h"
#include "tools/artset/heroines/CharaArt.h"
#include "tools/artset/heroines/CutIns.h"
#include "tools/artset/heroines/FigureArt.h"
#include "tools/artset/heroines/MatchCutInArt.h"
#include "tools/artset/heroines/Portraits.h"
#include "tools/artset/heroines/ShownLooks.h"
#include "tools/artset/kit/Drawings.h"
#include "tools/artset/kit/SheetPicture.h"
#include "tools/artset/league/EventArt.h"
#include "tools/artset/league/LeagueArt.h"
#include "tools/artset/league/LeagueBannerArt.h"
#include "tools/artset/league/TeamBattleArt.h"
#include "tools/artset/screens/BalloonArt.h"
#include "tools/artset/screens/ClubArt.h"
#include "tools/artset/screens/ExpeditionArt.h"
#include "tools/artset/screens/GuideArt.h"
#include "tools/artset/screens/LoginBonusArt.h"
#include "tools/artset/screens/MenuArt.h"
#include "tools/artset/screens/StartupPictures.h"
#include "tools/artset/screens/StoryArt.h"
#include "tools/artset/screens/TutorialNaviArt.h"
#include "tools/artset/sound/MusicArt.h"
#include "tools/artset/sound/SoundEffectArt.h"
#include "tools/artset/sound/VoiceArt.h"
#include "tools/sampledata/SampleWorld.h"

namespace artset {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFiles = "files/android/";
// The install list's mark of a heroine-cache file: fetched on a first install only, never
// tested for in the install folder (the asset manager keeps it in its own cache).
constexpr std::string_view kHeroineCacheMark = "C#";
// Colour types of the kits: the player's default, the opponent's default and those between.
constexpr int kKitColors = 8;
// The premium currency, gold and rental points (their fixed item pictures), the premium hearts
// of rewards and presents (item 0), the placeholder.
constexpr int kPremiumImage = 1, kGoldImage = 4, kRentalImage = 13, kRewardHeartsImage = 0,
              kPlaceholderImage = 99999999;
// Background ids: the club's rooms (team edit, home), the match.
constexpr int kRoomBg[] = {2, 3};
constexpr int kPitchBg = 1;
// Heroines the screens show by a fixed id though the heroine master has no row of them (the
// skill mixer's and the bingo's navigators, the league select's director, the tour animations'
// non-player heroine): drawn in their plain look so their pictures load like any other.
constexpr std::pair<int, const char*> kFixedHeroines[] = {
    {5, "Mina"}, {6, "Sora"}, {9, "Nina"}, {3900, "Tour Guide"}};
// The cut-in costume of an opponent in costume 0.
constexpr int kOpponentCutinCostume = 99;
// The own card record's rarity, pose and costume fields (after the user, card and heroine ids).
constexpr size_t kRarityField = 4, kPoseField = 24, kCostumeField = 25;

bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

std::string Digits(int value, int width) {
  char text[24];
  std::snprintf(text, sizeof text, "%0*d", width, value);
  return text;
}

std::vector<std::string> SplitComma(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at = text.find(',');; at = text.find(',', start)) {
    parts.push_back(text.substr(start, at == std::string::npos ? at : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

// Every look to draw: each appearance of the heroine master, each heroine's plain look and each
// look an answer shows, with the best rarity of the account's cards wearing it.
std::optional<std::vector<Look>> ReadLooks(const fs::path& world, std::string* error) {
  const auto heroines = sampledata::ReadObject(world / "masters/chara_data_m.json", error);
  const auto appearances =
      heroines ? sampledata::ReadObject(world / "masters/chara_appearance_data_m.json", error)
               : std::nullopt;
  const auto account =
      appearances ? sampledata::ReadObject(world / "account.json", error) : std::nullopt;
  if (!account) return std::nullopt;
  std::map<std::tuple<int, int, int>, Look> looks;
  std::map<int, std::pair<std::string, float>> named;  // heroine: name, hue
  for (const auto& [key, row] : *heroines) {
    const Dict* fields = row.TryGetDict();
    const Value* name = fields ? fields->Find("name") : nullptr;
    const Value* id = fields ? fields->Find("chara_id") : nullptr;
    if (!name || !name->TryGetText() || !id) {
      Fail(error, (world / "masters/chara_data_m.json").string() + ": row " + key +
                      " has no \"chara_id\" and \"name\"");
      return std::nullopt;
    }
    // Hues a golden angle apart stay distinct however many heroines there are.
    const float hue = static_cast<float>(named.size()) * 137.5f + 10.0f;
    named[id->AsInt32()] = {std::string(*name->TryGetText()), hue};
  }
  for (const auto& [id, name] : kFixedHeroines) {
    const float hue = static_cast<float>(named.size()) * 137.5f + 10.0f;
    named.try_emplace(id, name, hue);
  }
  auto add = [&](int chara, int pose, int costume) {
    auto it = named.find(chara);
    if (it == named.end()) return;
    Look& look = looks[{chara, pose, costume}];
    look = Look{chara, pose, costume, it->second.first, it->second.second, look.rarity};
  };
  for (const auto& [id, heroine] : named) add(id, 0, 0);
  for (const auto& [key, row] : *appearances) {
    const Dict* fields = row.TryGetDict();
    if (!fields || !fields->Find("chara_id") || !fields->Find("pose") || !fields->Find("costume")) {
      Fail(error, (world / "masters/chara_appearance_data_m.json").string() + ": row " + key +
                      " has no \"chara_id\", \"pose\" and \"costume\"");
      return std::nullopt;
    }
    add(fields->Find("chara_id")->AsInt32(), fields->Find("pose")->AsInt32(),
        fields->Find("costume")->AsInt32());
  }
  const auto shown = ShownLooks(world, error);
  if (!shown) return std::nullopt;
  for (const auto& [chara, pose, costume] : *shown) add(chara, pose, costume);
  const Value* cards = account->Find("chara_data");
  if (cards && cards->IsDict()) {
    for (const auto& [key, card] : *cards->TryGetDict()) {
      const Value* record = card.IsDict() ? card.TryGetDict()->Find("_") : nullptr;
      if (!record || !record->TryGetText()) continue;
      const std::vector<std::string> f = SplitComma(std::string(*record->TryGetText()));
      if (f.size() <= kCostumeField) continue;
      const int chara = std::atoi(f[2].c_str()), pose = std::atoi(f[kPoseField].c_str());
      const int costume = std::atoi(f[kCostumeField].c_str());
      add(chara, pose, costume);
      auto it = looks.find({chara, pose, costume});
      if (it != looks.end())
        it->second.rarity = std::max(it->second.rarity, std::atoi(f[kRarityField].c_str()));
    }
  }
  std::vector<Look> out;
  for (auto& [key, look] : looks) out.push_back(look);
  return out;
}

// The bundles and lists written so far.
class Writer {
 public:
  explicit Writer(fs::path root) : _root(std::move(root)) {}

  // A bundle at `path` below files/android/ of (entry name, bytes).
  bool Bundle(const std::string& path,
              const std::vector<std::pair<std::string, std::string>>& entries, std::string* error) {
    const std::vector<std::uint8_t> bytes = GameLib::AssetBundle::Pack(entries);
    if (bytes.empty()) return Fail(error, path + ": the bundle does not pack");
    const fs::path file = _root / kFiles / path;
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) return Fail(error, file.parent_path().string() + ": " + ec.message());
    return engine::Files::WriteFile(file.string(), std::span<const std::uint8_t>(bytes), error);
  }
  // Listed for the install ("path,md5,size"); `mark` "C#" lists a file of the heroine cache,
  // which only a first install fetches.
  bool Install(const std::string& path, std::string* error, std::string_view mark = {}) {
    const fs::path file = _root / kFiles / path;
    const std::string md5 = GameLib::GameMgr::create_hash_from_file(file.string());
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (md5.empty() || ec) return Fail(error, file.string() + ": cannot be listed");
    _install.append(mark).append(path + "," + md5 + "," + std::to_string(size) + "\n");
    return true;
  }
  // A plain file at `path` below files/ (pictures the data server hands out by URL).
  bool Plain(const std::string& path, const std::string& bytes, std::string* error) {
    const fs::path file = _root / "files" / path;
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) return Fail(error, file.parent_path().string() + ": " + ec.message());
    return engine::Files::WriteFile(file.string(), bytes, error);
  }
  // Listed in a cache category's list ("name,1").
  void Cache(const std::string& list, const std::string& name) { _cache[list].insert(name); }

  bool WriteLists(std::string* error) {
    if (!engine::Files::WriteFile((_root / kFiles / "file_list.txt").string(), _install, error))
      return false;
    for (const auto& [list, names] : _cache) {
      std::string text;
      for (const std::string& name : names) text += name + ",1\n";
      if (!engine::Files::WriteFile((_root / kFiles / list).string(), text, error)) return false;
    }
    return true;
  }

 private:
  fs::path _root;
  std::string _install;
  std::map<std::string, std::set<std::string>> _cache;
};

bool WriteHeroines(Writer& w, const std::vector<Look>& looks, std::string* error) {
  std::set<int> heroines;
  for (const Look& look : looks) {
    const std::string id = Digits(look.chara_id, 4);
    const std::string appearance = Digits(look.pose, 2) + Digits(look.costume, 2);
    const std::string folder = "chara/" + id + "/chara_" + id;
    const std::string standing = folder + "_" + appearance + ".dat";
    const std::string cutin = folder + "_cutin_" + appearance + ".dat";
    const PortraitSheet portrait = DrawPortraitSheet(look);
    const std::string sheet = "chara_" + id + "_" + appearance;
    if (!w.Bundle(folder + "_icon_" + appearance + ".dat",
                  {{"icon_" + appearance + ".png", IconPicture(look).EncodePng()}}, error) ||
        !w.Bundle(standing,
                  {{sheet + ".png", portrait.picture.EncodePng()},
                   {sheet + ".json", portrait.frames},
                   {"face.png", FacePicture(look, 128).EncodePng()}},
                  error) ||
        !w.Bundle(cutin, {{"cutin_" + appearance + "_00.png", CutinPicture(look).EncodePng()}},
                  error) ||
        !w.Install(standing, error, kHeroineCacheMark) ||
        !w.Install(cutin, error, kHeroineCacheMark))
      return false;
    if (!heroines.insert(look.chara_id).second) continue;
    // An opponent in her plain look shows the cut-in of costume 99 (the opponent's dress).
    Look opponent = look;
    opponent.pose = 0;
    opponent.costume = kOpponentCutinCostume;
    const std::string dress = "00" + Digits(kOpponentCutinCostume, 2);
    const std::string opponent_cutin = folder + "_cutin_" + dress + ".dat";
    if (!w.Bundle(opponent_cutin,
                  {{"cutin_" + dress + "_00.png", CutinPicture(opponent).EncodePng()}}, error) ||
        !w.Install(opponent_cutin, error, kHeroineCacheMark))
      return false;
    // The match faces are the heroine's plain look.
    // "sd_face_00" and "sd_face_01" (face and hair) dress the small figure: on the pitch, in
    // the scout production and the tour walk.
    if (!w.Bundle(folder + "_league.dat",
                  {{"face.png", FacePicture(look, 96).EncodePng()},
                   {"face_mini.png", FacePicture(look, 48).EncodePng()},
                   {"sd_face_00.png", FigureFacePicture(look).EncodePng()},
                   {"sd_face_01.png", FigureHairPicture(look).EncodePng()}},
                  error))
      return false;
    w.Cache("chara_cache.txt", id);
  }
  return true;
}

// The (skin, bust) bodies the heroine master gives its rows (an absent field reads 0, as the
// client reads it), and the match's default kits' 00 and 01.
std::optional<std::set<std::pair<int, int>>> KitBodies(const fs::path& world, std::string* error) {
  const auto heroines = sampledata::ReadObject(world / "masters/chara_data_m.json", error);
  if (!heroines) return std::nullopt;
  std::set<std::pair<int, int>> bodies{{0, 1}};
  for (const auto& [key, row] : *heroines) {
    const Dict& fields = row.AsDict();
    const Value* skin = fields.Find("skin_type");
    const Value* bust = fields.Find("bust_type");
    bodies.emplace(skin ? skin->AsInt32() : 0, bust ? bust->AsInt32() : 0);
  }
  return bodies;
}

bool WriteKits(Writer& w, const fs::path& world, std::string* error) {
  const auto bodies = KitBodies(world, error);
  if (!bodies) return false;
  for (int color = 0; color < kKitColors; ++color) {
    for (bool keeper : {false, true}) {
      for (const auto& [skin, bust] : *bodies) {
        // As the match names them: colour, "000", keeper flag, skin, bust.
        const std::string id =
            Digits(color, 2) + "_000_" + (keeper ? "1" : "0") + Digits(skin, 2) + Digits(bust, 2);
        const std::string name = "uniform3_" + id;
        if (!w.Bundle("uniform3/" + name + ".dat",
                      {{"uniform_00.png", ShirtPicture(color, keeper).EncodePng()},
                       {"uniform_01.png", ShortsPicture(color, keeper).EncodePng()}},
                      error))
          return false;
        w.Cache("uniform3_file_list.txt", name + ".dat");
      }
    }
  }
  return true;
}

bool WriteBackgroundsAndItems(Writer& w, const fs::path& world, std::string* error) {
  std::vector<std::pair<int, Picture>> backgrounds;
  for (int id : kRoomBg) backgrounds.emplace_back(id, RoomBackground(id));
  for (auto& background : CharaScreenBackgrounds()) backgrounds.push_back(std::move(background));
  for (const auto& [id, picture] : backgrounds) {
    const std::string name = "bg_" + Digits(id, 4);
    if (!w.Bundle("bg/" + name + ".dat", {{name + ".png", picture.EncodePng()}}, error))
      return false;
    w.Cache("bg_file_list.txt", name + ".dat");
  }
  const std::string pitch = "league_bg_" + Digits(kPitchBg, 4);
  if (!w.Bundle("league_bg/" + pitch + ".dat", {{pitch + ".png", PitchBackground().EncodePng()}},
                error))
    return false;
  w.Cache("league_bg_file_list.txt", pitch + ".dat");
  const std::pair<int, ItemKind> items[] = {{kPremiumImage, ItemKind::Premium},
                                            // Premium hearts as rewards and presents name
                                            // them: item 0.
                                            {kRewardHeartsImage, ItemKind::Premium},
                                            {kGoldImage, ItemKind::Gold},
                                            {kRentalImage, ItemKind::Rental},
                                            {kPlaceholderImage, ItemKind::Placeholder},
                                            // The sample's trust, rank and recovery items, which
                                            // the challenges and the board show as rewards.
                                            {101, ItemKind::Other},
                                            {201, ItemKind::Other},
                                            {301, ItemKind::Other},
                                            // The heroine tutorial's present and whistle.
                                            {401, ItemKind::Other},
                                            {801, ItemKind::Other},
                                            // The match-skip ticket, which the league result
                                            // loads on every visit.
                                            {6, ItemKind::Other},
                                            // The scout tickets the shop sells and the VIP
                                            // levels give, the scout pass, and the
                                            // exchange's medals.
                                            {20002, ItemKind::Other},
                                            {20003, ItemKind::Other},
                                            {20007, ItemKind::Other},
                                            {50001, ItemKind::Other},
                                            {50002, ItemKind::Other}};
  std::map<int, ItemKind> drawn(std::begin(items), std::end(items));
  // And every other picture the item master names.
  const auto master = sampledata::ReadObject(world / "masters/item_data_m.json", error);
  if (!master) return false;
  for (const auto& [key, row] : *master) {
    const Value* image = row.AsDict().Find("image_id");
    if (image && image->IsInt32() && image->AsInt32() > 0)
      drawn.try_emplace(image->AsInt32(), ItemKind::Other);
  }
  std::vector<std::pair<int, Picture>> pictures;
  for (auto& picture : SkillItemPictures()) pictures.push_back(std::move(picture));
  for (const auto& [image, kind] : drawn) {
    if (std::none_of(pictures.begin(), pictures.end(),
                     [&](const auto& p) { return p.first == image; }))
      pictures.emplace_back(image, ItemPicture(kind, image));
  }
  for (const auto& [image, picture] : pictures) {
    const std::string id = Digits(image, 8);
    if (!w.Bundle("item/item_" + id + ".dat", {{id + ".png", picture.EncodePng()}}, error))
      return false;
    w.Cache("item_file_list.txt", "item_" + id + ".dat");
  }
  return true;
}

// The story's backgrounds (bundles like the rooms'), its item pictures and the selection's
// category banners (plain files).
bool WriteStoryArt(Writer& w, std::string* error) {
  for (int id : kStoryBg) {
    const std::string name = "bg_" + Digits(id, 4);
    if (!w.Bundle("bg/" + name + ".dat", {{name + ".png", StoryBackground(id).EncodePng()}}, error))
      return false;
    w.Cache("bg_file_list.txt", name + ".dat");
  }
  for (int id : kStoryItems) {
    if (!w.Plain("cmn/scenario/" + Digits(id, 4) + ".png", StoryItemPicture(id).EncodePng(), error))
      return false;
  }
  for (int number : kEventBanners) {
    if (!w.Plain("cmn/event_banner/" + Digits(number, 4) + ".png",
                 EventBannerPicture(number).EncodePng(), error))
      return false;
  }
  return true;
}

// The scout screens' banners, main pictures and fountain pictures (plain files, as the asset
// server hands them), and the result scene's background bundle.
bool WriteScoutArt(Writer& w, std::string* error) {
  const auto pictures = ScoutPictures(error);
  if (!pictures) return false;
  for (const auto& [path, picture] : *pictures) {
    if (!w.Plain("cmn/new_scout/" + path, picture.EncodePng(), error)) return false;
  }
  const auto fountains = FountainPictures(error);
  if (!fountains) return false;
  for (const auto& [path, picture] : *fountains) {
    if (!w.Plain("cmn/gacha/" + path, picture.EncodePng(), error)) return false;
  }
  const std::string result_bg = "bg_" + Digits(kScoutResultBg, 4);
  if (!w.Bundle("bg/" + result_bg + ".dat",
                {{result_bg + ".png", ScoutResultBackground().EncodePng()}}, error))
    return false;
  w.Cache("bg_file_list.txt", result_bg + ".dat");
  return true;
}

// The home menu's match tiles (plain files).
// The club's facility bundles, fetched by the club scene.
bool WriteClubArt(Writer& w, std::string* error) {
  for (const auto& [bundle, entries] : ClubFacilityBundles())
    if (!w.Bundle(bundle, entries, error)) return false;
  for (const auto& [path, png] : ExpeditionBackgrounds())
    if (!w.Plain("cmn/" + path, png, error)) return false;
  return w.Bundle("ssp5/ssp_ensei", ExpeditionTourEntries(), error) &&
         w.Install("ssp5/ssp_ensei", error);
}

// The after-tutorial guide's sheets, fetched when the guide opens.
bool WriteGuideArt(Writer& w, std::string* error) {
  const auto bundles = GuideBundles(error);
  if (!bundles) return false;
  for (const auto& [bundle, entries] : *bundles)
    if (!w.Bundle(bundle, entries, error)) return false;
  return true;
}

// Pictures with their paths below "cmn/" (plain files); none drawn fails the run.
bool WriteCmnPictures(Writer& w,
                      const std::optional<std::vector<std::pair<std::string, Picture>>>& pictures,
                      std::string* error) {
  if (!pictures) return false;
  for (const auto& [path, picture] : *pictures) {
    if (!w.Plain("cmn/" + path, picture.EncodePng(), error)) return false;
  }
  return true;
}

// The symbols the league select shows for its leagues and exhibitions (plain files).
bool WriteLeagueArt(Writer& w, std::string* error) {
  int index = 0;
  for (std::string_view name : kLeagueSymbols) {
    if (!w.Plain("cmn/" + std::string(name), LeagueSymbolPicture(index++).EncodePng(), error))
      return false;
  }
  return true;
}

// The bingo periods' thumbnails of the sample world, plain and selected (plain files).
bool WriteBingoArt(Writer& w, std::string* error) {
  struct Thumb {
    const char* name;
    Rgba color;
  };
  const Thumb thumbs[] = {{"season", Rgba{70, 130, 200, 255}},
                          {"weekly", Rgba{200, 120, 70, 255}},
                          {"starter", Rgba{90, 170, 110, 255}}};
  for (const Thumb& thumb : thumbs) {
    for (const bool selected : {false, true}) {
      Picture p(130, 80);
      p.FillRect(0, 0, 130, 80, thumb.color);
      p.Disc(65, 40, 22, Rgba{250, 250, 250, 255});
      p.Frame(0, 0, 130, 80, 5, selected ? Rgba{255, 213, 79, 255} : Rgba{40, 50, 80, 255});
      const std::string path =
          std::string("cmn/bingo/thumb_") + thumb.name + (selected ? "_on" : "") + ".png";
      if (!w.Plain(path, p.EncodePng(), error)) return false;
    }
  }
  return true;
}

// The start-up scenes' part of the install: the seasonal title package the title display
// master names (installed, so the title finds it before any download).
bool WriteStartup(Writer& w, std::string* error) {
  const std::string package = "title/title_sample.dat";
  return w.Bundle(package, TitlePackageEntries("title_sample"), error) && w.Install(package, error);
}

// The information server's banner pictures, below its folder "php/".
bool WriteNoticeBanners(const fs::path& root, std::string* error) {
  for (int n = 1; n <= 3; ++n) {
    const fs::path file =
        root / "files/php/web/html/information/banner" / ("banner_" + Digits(n, 2) + ".png");
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) return Fail(error, file.parent_path().string() + ": " + ec.message());
    if (!engine::Files::WriteFile(file.string(), NoticeBanner(n).EncodePng(), error)) return false;
  }
  return true;
}

// All on the install list: the match loads its cut-ins from local files.
bool WriteCutIns(Writer& w, const fs::path& world, std::string* error) {
  const auto match = MatchCutInBundles(world, error);
  if (!match) return false;
  for (const AnimationBundle& bundle : *match)
    if (!w.Bundle(bundle.path, bundle.entries, error) || !w.Install(bundle.path, error))
      return false;
  struct Set {
    std::string bundle;
    std::vector<CutIn> cuts;
  };
  const Set sets[] = {
      // The training production, whose pass and shot a skipped match plays too.
      {"ssp5/ssp_kst7203_tokkun_anim01", TrainingProduction()},
      // The tour's start and end, before the party walks and before the result.
      {"ssp5/ssp_kst7203_ensei_anim01",
       {MakeCutIn("kst7203_ensei_kaishi01", 150.0f, 40),
        MakeCutIn("kst7203_ensei_syuryoh01", 30.0f, 40)}},
  };
  for (const Set& set : sets) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const CutIn& cut : set.cuts) {
      entries.emplace_back("prefab/" + cut.name + ".json", cut.data);
      entries.emplace_back(cut.texture + ".png", cut.picture.EncodePng());
    }
    if (!w.Bundle(set.bundle, entries, error) || !w.Install(set.bundle, error)) return false;
  }
  // The fountain's draw: the wish falling in and the water rising, then its light.
  const std::string fountain = "ssp5/ssp_lunefoutain";
  if (!w.Bundle(fountain, FountainDrawBundle(), error) || !w.Install(fountain, error)) return false;
  // The town and gold boxes: the chest arriving, waiting for taps, answering one, opening.
  const std::string box = "ssp5/ssp_lumentown";
  if (!w.Bundle(box, BoxDrawBundle(), error) || !w.Install(box, error)) return false;
  // The skill mixer's production; its last animation takes the mix's input icons.
  const std::string mixer = "ssp5/ssp_skillmixer";
  if (!w.Bundle(mixer, MixerProduction(), error) || !w.Install(mixer, error)) return false;
  // The scout production's pieces, whose heroine slots take the draw's faces.
  const std::string scout = "ssp5/scout2_ssp__scout";
  if (!w.Bundle(scout, ScoutProductionBundle(), error) || !w.Install(scout, error)) return false;
  // The small heroine figures of the status pages, the league graph and the viewer.
  const std::pair<std::string, std::vector<FigureClip>> figures[] = {
      {"ssp5/ssp_player_run1", {{"player_run1", FigureMove::Run}}},
      {"ssp5/ssp_player_jump1", {{"player_jump1", FigureMove::Jump}}},
      {"ssp5/ssp_player_jump2", {{"player_jump2", FigureMove::HighJump}}},
      {"ssp5/ssp_player_kakunin1",
       {{"player_kakunin1", FigureMove::Look}, {"player_kakunin2", FigureMove::Nod}}}};
  for (const auto& [bundle, clips] : figures)
    if (!w.Bundle(bundle, FigureBundleEntries(clips), error) || !w.Install(bundle, error))
      return false;
  return true;
}

// The screens' runtime sheets, installed where the client looks for them
// ("DelaySprite/dsp_<name>.dat": the picture and its frame list).
bool WriteRuntimeSheets(Writer& w, const std::vector<Look>& looks, std::string* error) {
  const auto write = [&w, error](const std::string& name, const SheetPicture& drawn) {
    const std::string bundle = "DelaySprite/dsp_" + name + ".dat";
    return w.Bundle(bundle,
                    {{name + ".png", drawn.picture.EncodePng()}, {name + ".json", drawn.frames}},
                    error) &&
           w.Install(bundle, error);
  };
  for (const RuntimeSheet& sheet : RuntimeSheets()) {
    const std::optional<SheetPicture> drawn = DrawSheet(sheet.rows, error);
    if (!drawn || !write(sheet.name, *drawn)) return false;
  }
  for (const auto& [name, drawn] : ScoutHostSheets()) {
    if (!write(name, drawn)) return false;
  }
  for (const auto& [name, drawn] : BalloonFrameSheets())
    if (!write(name, drawn)) return false;
  const auto navigators = TutorialNaviSheet(looks, error);
  if (!navigators || !write(navigators->first, navigators->second)) return false;
  const auto login_bonus = LoginBonusSheets(error);
  if (!login_bonus) return false;
  for (const auto& [name, drawn] : *login_bonus)
    if (!write(name, drawn)) return false;
  return true;
}

}  // namespace

// The voice sets are plain files at the paths the client fetches them from (they go to disk
// only, split by the file cache); not in the install, so a heroine's set is fetched when her
// lines first load.
bool WriteVoiceSets(Writer& w, const fs::path& world, const std::vector<Look>& looks,
                    std::string* error) {
  std::vector<std::pair<int32_t, int32_t>> worn;
  for (const Look& look : looks) worn.emplace_back(look.chara_id, look.costume);
  auto sets = DrawVoiceSets(world, error);
  const auto match = sets ? DrawMatchVoiceSets(worn, error) : std::nullopt;
  if (!match) return false;
  // A heroine's lines give her set 1 its voices; the match's own stands in for the others.
  for (const VoiceSet& set : *match)
    if (std::none_of(sets->begin(), sets->end(),
                     [&](const VoiceSet& lines) { return lines.path == set.path; }))
      sets->push_back(set);
  for (const VoiceSet& set : *sets)
    if (!w.Plain("android/" + set.path, set.bytes, error)) return false;
  return true;
}

// The effects and the music are one pack each in the install, so every scene finds its sounds
// on disk.
bool WriteSoundPack(Writer& w, const char* path, const std::string& pack, std::string* error) {
  return !pack.empty() && w.Plain(std::string("android/") + path, pack, error) &&
         w.Install(path, error);
}

bool WriteSoundEffects(Writer& w, std::string* error) {
  return WriteSoundPack(w, kSoundEffectPack, DrawSoundEffectPack(error), error) &&
         WriteSoundPack(w, kMusicPack, DrawMusicPack(error), error);
}

bool BuildArtSet(const ArtPaths& paths, std::string* error) {
  // Every picture with text needs the font: fail now rather than draw pictures without it.
  Picture probe(8, 8);
  if (!probe.Text("A", 8, 4, 4, Rgba{}, error)) return false;
  const auto looks = ReadLooks(paths.world, error);
  if (!looks) return false;
  const fs::path out(paths.out);
  const fs::path staging = out.string() + ".new";
  std::error_code ec;
  fs::remove_all(staging, ec);
  if (ec) return Fail(error, "clearing " + staging.string() + ": " + ec.message());
  Writer writer(staging);
  const bool built =
      WriteHeroines(writer, *looks, error) && WriteKits(writer, paths.world, error) &&
      WriteBackgroundsAndItems(writer, paths.world, error) && WriteStoryArt(writer, error) &&
      WriteLeagueArt(writer, error) && WriteCutIns(writer, paths.world, error) &&
      WriteRuntimeSheets(writer, *looks, error) && WriteScoutArt(writer, error) &&
      WriteCmnPictures(writer, MenuTilePictures(error), error) &&
      WriteCmnPictures(writer, TeamBattlePictures(error), error) &&
      WriteCmnPictures(writer, LeagueBannerPictures(paths.world, error), error) &&
      WriteCmnPictures(writer, EventPictures(paths.world, error), error) &&
      WriteBingoArt(writer, error) && WriteClubArt(writer, error) && WriteGuideArt(writer, error) &&
      WriteStartup(writer, error) && WriteNoticeBanners(staging, error) &&
      WriteVoiceSets(writer, paths.world, *looks, error) && WriteSoundEffects(writer, error) &&
      writer.WriteLists(error);
  if (!built) {
    fs::remove_all(staging, ec);
    return false;
  }
  fs::remove_all(out, ec);
  if (!ec) fs::rename(staging, out, ec);
  if (ec) return Fail(error, "replacing " + out.string() + ": " + ec.message());
  return true;
}

}  // namespace artset
