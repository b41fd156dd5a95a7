// The picture path rules: folders by type and kind, file names, and the sprite picks of the
// shared icon sheets (positions, rarities, skill marks, affiliations, result numbers).

#include "assets/load/Resource.h"

#include <array>

#include "assets/load/GameAssetMgr.h"
#include "assets/load/PathFormat.h"

namespace {

using GameLib::PathFormat;

// A function-local static is built on first use, so a lookup can be installed even while other
// statics are still being set up.
Resource::ItemImageLookup& ItemImages() {
  static Resource::ItemImageLookup lookup;
  return lookup;
}

constexpr int32_t kUnknownItemImage = 99999999;

// Compares by value, so kinds that share a number match each other: Size_120 passes wherever
// Middle is listed, as both are 2.
bool OneOf(Resource::KIND kind, std::initializer_list<Resource::KIND> kinds) {
  for (Resource::KIND k : kinds)
    if (k == kind) return true;
  return false;
}

// The index counts from 0, and one outside the list gives the empty text: with four names, 3 picks
// the last, while 4 and -1 pick nothing. The negative test comes first because the cast would turn
// -1 into a huge number.
std::string Pick(int32_t index, std::initializer_list<const char*> names) {
  if (index < 0 || static_cast<size_t>(index) >= names.size()) return "";
  return *(names.begin() + index);
}

}  // namespace

void Resource::SetItemImageLookup(ItemImageLookup lookup) {
  ItemImages() = std::move(lookup);
}

// The lookup is tested first because calling an empty std::function throws. Installing an empty
// one therefore brings back the unknown id for every item.
int32_t Resource::GetImageId_fromItemId(int32_t item_id) {
  return ItemImages() ? ItemImages()(item_id) : kUnknownItemImage;
}

// A folder ends with a slash, so the joining overloads can append the file name directly. What
// happens to an unlisted kind differs by type: Manage falls back to "Texture/Manage/", Banner
// gives the empty text, and Bg or Goods ignore the kind altogether.
std::string Resource::GetPath(TYPE aType, KIND aKind) {
  switch (aType) {
    case Chara:
    case CharaExtra:
      return OneOf(aKind,
                   {Small, Medium, Middle, AdvBase, AdvFace, Dictionary, KindIcon, Head, Cutin})
                 ? "chara/"
                 : "";
    case Item:
      if (aKind == Large) return "scenario_item/";
      return OneOf(aKind, {Small, Middle, KindIcon}) ? "item/" : "";
    case Bg:
      return "bg/";
    case Manage:
      if (aKind == Company) return "assets/manage_00/";
      if (aKind == Stadium) return "assets/manage_01/";
      if (aKind == Clubhouse) return "assets/manage_02/";
      return OneOf(aKind, {AffiliationType, StatusType}) ? "Texture/Parts/" : "Texture/Manage/";
    case Banner:
      if (aKind == Event) return "Texture/Banner/00/";
      if (aKind == Scout) return "Texture/Banner/01/";
      if (aKind == Medal) return "Texture/Banner/02/";
      if (aKind == Exchange) return "Texture/Banner/03/";
      return aKind == Ranking ? "Texture/Banner/04/" : "";
    case Goods:
      return "Texture/Goods/";
    case League:
      if (aKind == KindBg) return "Texture/League_bg/";
      return aKind == Symbol ? "Texture/League_symbol/" : "";
    case LeagueResult:
      return "Texture/league_result/";
    case Parts:
      return "Texture/Parts/";
    case CharaRarity:
    case CharaPosition:
      return OneOf(aKind, {Small, Middle, Status}) ? "Texture/Parts/" : "";
    case CharaType:
    case CharaJob:
      return aKind == Status ? "Texture/Parts/" : "";
    case Game:
      return "Texture/Game/";
    case Scenario:
      return "Texture/Scenario/";
    case team:
      return "Texture/team/";
    case Icon:
      return "Texture/Icon/";
    default:
      return "";
  }
}

// The widths are minimums with leading zeros, so a longer id is printed in full. Chara, Small, id
// 12 with parameters 3 and 4 gives "chara_0012/0304", which joined to its folder becomes
// "chara/chara_0012/0304". Names without a number, such as "icondata", are shared sheets, and for
// them the id and parameters have no effect.
std::string Resource::GetFileName(TYPE aType, KIND aKind, int32_t aId, int32_t param0,
                                  int32_t param1) {
  switch (aType) {
    case Chara:
      if (OneOf(aKind, {Small, Medium, Middle, Dictionary, KindIcon}))
        return PathFormat("chara_%04d/%02d%02d", aId, param0, param1);
      // Base and face of one pose differ only in the ending, _00 against _01, so both must be
      // asked for with the same parameters to fit together.
      if (aKind == AdvBase) return PathFormat("chara_%04d/%02d%02d_00", aId, param0, param1);
      if (aKind == AdvFace) return PathFormat("chara_%04d/%02d%02d_01", aId, param0, param1);
      return "";
    case Item:
      // Large items share one sheet, so the id is dropped here; GetScenarioItem gives the sprite
      // within it. Other kinds use the picture id from the lookup, not the item id: a picture id
      // of 1234 gives "item_00001234".
      if (aKind == Large) return "scenario_item";
      return PathFormat("item_%08d", GetImageId_fromItemId(aId));
    case Bg:
      return PathFormat("bg_%04d", aId);
    case Manage:
      if (OneOf(aKind, {Company, Stadium, Clubhouse})) return PathFormat("%04d", aId);
      return OneOf(aKind, {AffiliationType, StatusType}) ? "member" : "";
    case Banner:
      return OneOf(aKind, {Event, Scout, Medal, Exchange}) ? PathFormat("%04d", aId) : "";
    case Goods:
    case Scenario:
      return PathFormat("%04d", aId);
    case League:
      if (OneOf(aKind, {Symbol, KindBg})) return PathFormat("%04d", aId);
      if (aKind == Type) return "leaguelist";
      if (aKind == SdChara) return "sdchara";
      return aKind == Rank ? "leaguetop" : "";
    case LeagueResult:
      return OneOf(aKind, {Header_Number, Start_Number}) ? "reafue_result_numbers" : "";
    case CharaRarity:
      if (OneOf(aKind, {Small, Middle})) return "icondata";
      return aKind == Status ? "status_rarity_type" : "";
    case CharaPosition:
      if (OneOf(aKind, {Small, Middle})) return "icondata";
      return aKind == Status ? "status" : "";
    case CharaType:
    case CharaJob:
      return aKind == Status ? "status_rarity_type" : "";
    case Game:
      if (aKind == Body) return PathFormat("1_%04d", aId);
      if (aKind == Head) return PathFormat("0_%04d", aId);
      return aKind == Effect ? "effect" : "";
    // The id appears twice, as the folder and within the name: Cutin with id 7 and parameters 1
    // and 2 gives "0007/chara_0007_cutin_0102".
    case CharaExtra:
      if (OneOf(aKind, {AdvBase, AdvFace}))
        return PathFormat("%04d/chara_%04d_%02d%02d", aId, aId, param0, param1);
      if (aKind == KindIcon)
        return PathFormat("%04d/chara_%04d_icon_%02d%02d", aId, aId, param0, param1);
      // The mode is read at each call, so a path kept from before a mode change still names the
      // other picture. Both formats take the same two arguments and must go on doing so.
      if (aKind == Head)
        return PathFormat(GameLib::GameAssetMgr::IsLightMode() ? "%04d/chara_%04d_league_mini"
                                                               : "%04d/chara_%04d_league",
                          aId, aId);
      return aKind == Cutin ? PathFormat("%04d/chara_%04d_cutin_%02d%02d", aId, aId, param0, param1)
                            : "";
    default:
      return "";
  }
}

// A plain integer as second argument selects this overload, while a KIND selects the folder-only
// one. The kind is None, so a complete path comes out only for types whose two rules accept that,
// such as Bg: id 5 gives "bg/bg_0005".
std::string Resource::GetPath(TYPE aType, int32_t aId) {
  return GetPath(aType, None) + GetFileName(aType, None, aId);
}

std::string Resource::GetPath(TYPE aType, KIND aKind, int32_t aId, int32_t param0, int32_t param1) {
  return GetPath(aType, aKind) + GetFileName(aType, aKind, aId, param0, param1);
}

// Serves pictures whose file naming belongs to another family than their folder: Icon with None
// for the folder and CharaRarity with Small for the file give "Texture/Icon/icondata".
std::string Resource::GetPath(TYPE aFolderType, KIND aFolderKind, TYPE aFileType, KIND aFileKind,
                              int32_t aId, int32_t param0, int32_t param1) {
  return GetPath(aFolderType, aFolderKind) + GetFileName(aFileType, aFileKind, aId, param0, param1);
}

namespace {

// The names stand in the order of the Position enum, FW 0 to GK 3, and must keep it; any other
// number gives an empty sprite.
std::string PositionSprite(int32_t position) {
  return Pick(position, {"posi_fw", "posi_mf", "posi_df", "posi_gk"});
}

constexpr const char* kIconSheet = "Texture/Icon/icondata";
constexpr const char* kSkillSheet = "Texture/Icon/rarity_materials";

// The active skill types 0..9 and the number of their pictures.
constexpr std::array<int32_t, 10> kActiveSkillPictures{707, 710, 701, 704, 712,
                                                       711, 708, 709, 715, 717};

}  // namespace

// The id of -1 is a filler, as the sheets meant here have names without a number. CharaPosition,
// Small and GK give "Texture/Parts/icondata" with "posi_gk".
Resource::Pair Resource::GetPath(TYPE aType, KIND aKind, Position aPosition) {
  return {GetPath(aType, aKind, -1), PositionSprite(static_cast<int32_t>(aPosition))};
}

Resource::Pair Resource::GetPosition(int32_t a_position) {
  return {kIconSheet, PositionSprite(a_position)};
}

// Rarity 1 has a single sprite and ignores the rank; the listed others get the rank appended, so
// rarity 4 with rank 2 gives "rarity_se2". A value outside the table, such as 8, leaves the sprite
// empty while the sheet is still filled in.
Resource::Pair Resource::GetPath(TYPE aType, KIND aKind, Rarity aRarity, int32_t aRank) {
  const auto rarity = static_cast<int32_t>(aRarity);
  std::string sprite;
  if (rarity == 1) {
    sprite = "rarity_a";
  } else {
    static constexpr std::array<std::pair<int32_t, const char*>, 7> kRanked{{{2, "rarity_r"},
                                                                             {3, "rarity_e"},
                                                                             {4, "rarity_se"},
                                                                             {5, "rarity_l"},
                                                                             {6, "rarity_sl"},
                                                                             {7, "rarity_nr"},
                                                                             {14, "rarity_snr"}}};
    for (const auto& [value, name] : kRanked)
      if (value == rarity) sprite = name + std::to_string(aRank);
  }
  return {GetPath(aType, aKind, -1), sprite};
}

// Rarities count from 1 and the list from 0, so 7 picks "rarity_nr_0" and 14 picks "rarity_snr".
// The names are not those of the ranked overload: 4 is "rarity_g" here and "rarity_se" plus the
// rank there.
Resource::Pair Resource::GetRarity(int32_t a_rarity) {
  return {kIconSheet, Pick(a_rarity - 1,
                           {"rarity_a", "rarity_r", "rarity_e", "rarity_g", "rarity_f", "rarity_lr",
                            "rarity_nr_0", "rarity_nr_1", "rarity_nr_2", "rarity_nr_3",
                            "rarity_nr_4", "rarity_nr_5", "rarity_nr_6", "rarity_snr"})};
}

Resource::Pair Resource::GetPathCharaType(TYPE aType, KIND aKind, int32_t aCharaType) {
  return {GetPath(aType, aKind, -1), PathFormat("type_p%03d", aCharaType)};
}

Resource::Pair Resource::GetPathSkillType(std::string_view a_name) {
  return {kSkillSheet, std::string(a_name)};
}

// The type is an index into the picture table, and the number found there is the sprite name: type
// 3 finds 704 and gives "00000704".
Resource::Pair Resource::GetPathActiveSkillImage(int32_t skillType) {
  if (skillType < 0 || static_cast<size_t>(skillType) >= kActiveSkillPictures.size()) return {};
  return GetPathSkillType(PathFormat("%08d", kActiveSkillPictures[static_cast<size_t>(skillType)]));
}

// Uses the same table as the image but pads to seven digits after the prefix, so type 3 gives
// "icon_0000704".
Resource::Pair Resource::GetPathActiveSkillIcon(int32_t skillType) {
  if (skillType < 0 || static_cast<size_t>(skillType) >= kActiveSkillPictures.size()) return {};
  return GetPathSkillType(
      PathFormat("icon_%07d", kActiveSkillPictures[static_cast<size_t>(skillType)]));
}

// The picture id is written without leading zeros, unlike in the item file names, so an id of 1234
// gives "1234". An unknown item gives "99999999", not an empty sprite.
Resource::Pair Resource::GetPathPassiveSkillIcon(int32_t itemId) {
  return {"Texture/Icon/pskill_icon", std::to_string(GetImageId_fromItemId(itemId))};
}

Resource::Pair Resource::GetPathParamUpSkillIcon(int32_t itemId) {
  return {"Texture/Icon/param_up_skill_icon", std::to_string(GetImageId_fromItemId(itemId))};
}

// The sheet name must match the one GetFileName gives for these two kinds. Another kind still gets
// the sheet, with an empty sprite; the number itself is not checked.
Resource::Pair Resource::GetLeagueResultNumber(KIND a_kind, int32_t a_num) {
  const std::string sheet = GetPath(LeagueResult, None) + "reafue_result_numbers";
  if (a_kind == Start_Number) return {sheet, PathFormat("start_num_%d", a_num)};
  if (a_kind == Header_Number) return {sheet, PathFormat("header_num_%d", a_num)};
  return {sheet, ""};
}

// Both lists are in the order of the Affiliation enum, but the category numbers do not run with
// it: Company, value 1, is "category5" and Other, value 4, is "category2".
Resource::Pair Resource::GetPath(Affiliation aAffiliation, std::string_view a_path) {
  const auto index = static_cast<int32_t>(aAffiliation);
  if (a_path == "icondata")
    return {"Texture/Parts/icondata", Pick(index, {"aff_1stteam", "aff_company", "aff_stadium",
                                                   "aff_clubhouse", "aff_other"})};
  if (a_path == "status")
    return {"Texture/Parts/status",
            Pick(index, {"category1", "category5", "category6", "category7", "category2"})};
  return {};
}

// The sprite is named by the item id itself, without the picture lookup: 42 gives "00000042".
Resource::Pair Resource::GetScenarioItem(int32_t a_item_id) {
  return {"scenario_item/scenario_item", PathFormat("%08d", a_item_id)};
}
