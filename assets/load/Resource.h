#pragma once

// Folders, file names and sprite-sheet picks of pictures by family (type), variant (kind) and
// id, so no screen spells folder or file names itself. Pairs are (sheet path, sprite name).
// Combinations without a rule give the empty text.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

class Resource {
 public:
  enum TYPE : int32_t {
    Chara = 0,
    Item = 1,
    Skill = 2,
    Bg = 3,
    Manage = 4,
    Banner = 5,
    Goods = 6,
    League = 7,
    LeagueResult = 8,
    Parts = 9,
    CharaRarity = 10,
    CharaPosition = 11,
    CharaType = 12,
    CharaJob = 13,
    Game = 14,
    Scenario = 15,
    team = 16,
    Icon = 17,
    CharaExtra = 18,
  };
  // The kinds named like a type carry the prefix "Kind".
  enum KIND : int32_t {
    None = -1,
    Small = 0,
    Medium = 1,
    Middle = 2,
    Large = 3,
    Size_76 = 0,
    Size_96 = 1,
    Size_120 = 2,
    Size_160 = 3,
    AdvBase = 4,
    AdvFace = 5,
    Dictionary = 6,
    Company = 7,
    Stadium = 8,
    Clubhouse = 9,
    Event = 10,
    Scout = 11,
    Medal = 12,
    Exchange = 13,
    Symbol = 14,
    KindBg = 15,
    Type = 16,
    Title = 17,
    SdChara = 18,
    Rank = 19,
    KindIcon = 20,
    Ranking = 21,
    Header_Number = 22,
    Start_Number = 23,
    Status = 24,
    AffiliationType = 25,
    StatusType = 26,
    Head = 27,
    Body = 28,
    Effect = 29,
    Cutin = 30,
  };
  enum class Position : int32_t { FW = 0, MF = 1, DF = 2, GK = 3 };
  enum class Affiliation : int32_t {
    FirstTeam = 0,
    Company = 1,
    Stadium = 2,
    Clubhouse = 3,
    Other = 4
  };
  // A card rarity, 1 (arbeit) to 14 (s-nova).
  enum class Rarity : int32_t {};
  using Pair = std::pair<std::string, std::string>;

  // The item master's picture id of an item (99999999 for an unknown one); installed by the
  // owner of the item master. Without it every item reads as unknown.
  using ItemImageLookup = std::function<int32_t(int32_t item_id)>;
  static void SetItemImageLookup(ItemImageLookup lookup);
  static int32_t GetImageId_fromItemId(int32_t item_id);

  // The folder of a type and kind ("Texture/Parts/", "chara/", ...).
  static std::string GetPath(TYPE aType, KIND aKind = None);
  // The file name: {0} the id, {1} and {2} the two parameters (pose and costume for heroines).
  static std::string GetFileName(TYPE aType, KIND aKind, int32_t aId, int32_t param0 = 0,
                                 int32_t param1 = 0);

  // Folder + file name.
  static std::string GetPath(TYPE aType, int32_t aId);
  static std::string GetPath(TYPE aType, KIND aKind, int32_t aId, int32_t param0 = 0,
                             int32_t param1 = 0);
  // The folder of one (type, kind) and the file name of another.
  static std::string GetPath(TYPE aFolderType, KIND aFolderKind, TYPE aFileType, KIND aFileKind,
                             int32_t aId, int32_t param0, int32_t param1);

  // Sheet of (type, kind, id -1) and the position's sprite ("posi_fw", ...).
  static Pair GetPath(TYPE aType, KIND aKind, Position aPosition);
  static Pair GetPosition(int32_t a_position);
  // Sheet of (type, kind, id -1) and the rarity's sprite followed by the rank.
  static Pair GetPath(TYPE aType, KIND aKind, Rarity aRarity, int32_t aRank);
  // (sheet "Texture/Icon/icondata", sprite name) of a rarity 1..14; an empty sprite otherwise.
  static Pair GetRarity(int32_t a_rarity);
  static Pair GetPathCharaType(TYPE aType, KIND aKind, int32_t aCharaType);
  static Pair GetPathSkillType(std::string_view a_name);
  // Both empty for a skill type without a picture.
  static Pair GetPathActiveSkillImage(int32_t skillType);
  static Pair GetPathActiveSkillIcon(int32_t skillType);
  static Pair GetPathPassiveSkillIcon(int32_t itemId);
  static Pair GetPathParamUpSkillIcon(int32_t itemId);
  static Pair GetLeagueResultNumber(KIND a_kind, int32_t a_num);
  // a_path "icondata" or "status"; both empty otherwise.
  static Pair GetPath(Affiliation aAffiliation, std::string_view a_path);
  static Pair GetScenarioItem(int32_t a_item_id);
};
