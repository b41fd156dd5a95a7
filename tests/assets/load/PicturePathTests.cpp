// The picture path rules: folders and file names by type and kind, full paths, and the
// sprite picks of the shared sheets.

#include <gtest/gtest.h>

#include <string>

#include "assets/load/Resource.h"

namespace {

using R = Resource;

// Each row pairs the path built with the one wanted. Numbers are padded with zeros: heroine 12
// with 1 and 2 gives "chara_0012/0102", four digits and then two and two. Padding is a least
// width, so 12345 keeps its five digits. An empty string means the type has no path for that kind.
TEST(PicturePaths, FoldersFileNamesAndFullPaths) {
  // Item pictures go by an image id, not the item id: 7 is looked up as 1007 and becomes
  // "item_00001007". The lookup has to be set before the table below, whose paths are built as it
  // is initialised. R::Large skips the id altogether and names a shared sheet.
  R::SetItemImageLookup([](int32_t item_id) { return item_id == 7 ? 1007 : 99999999; });
  struct Case {
    std::string got, want;
  } cases[] = {
      {R::GetPath(R::Chara, R::Small, 12, 1, 2), "chara/chara_0012/0102"},
      {R::GetPath(R::Chara, R::AdvFace, 12, 1, 2), "chara/chara_0012/0102_01"},
      {R::GetPath(R::Chara, R::Large, 12, 1, 2), ""},
      {R::GetPath(R::CharaExtra, R::KindIcon, 12, 1, 2), "chara/0012/chara_0012_icon_0102"},
      {R::GetPath(R::CharaExtra, R::Head, 12), "chara/0012/chara_0012_league"},
      {R::GetPath(R::CharaExtra, R::Cutin, 3, 4, 5), "chara/0003/chara_0003_cutin_0405"},
      {R::GetPath(R::Item, R::Small, 7), "item/item_00001007"},
      {R::GetPath(R::Item, R::Middle, 8), "item/item_99999999"},  // unknown item
      {R::GetPath(R::Item, R::Large, 8), "scenario_item/scenario_item"},
      {R::GetPath(R::Bg, 3), "bg/bg_0003"},
      {R::GetPath(R::Manage, R::Stadium, 2), "assets/manage_01/0002"},
      {R::GetPath(R::Manage, R::StatusType, 2), "Texture/Parts/member"},
      {R::GetPath(R::Manage, R::Small), "Texture/Manage/"},
      {R::GetPath(R::Banner, R::Ranking, 5), "Texture/Banner/04/"},  // callers add the file
      {R::GetPath(R::Banner, R::Medal, 5), "Texture/Banner/02/0005"},
      {R::GetPath(R::League, R::Type, 1), "leaguelist"},  // no folder for the kind
      {R::GetPath(R::League, R::KindBg, 12345), "Texture/League_bg/12345"},  // wider than D4
      {R::GetPath(R::LeagueResult, R::Start_Number, 0),
       "Texture/league_result/reafue_result_numbers"},
      {R::GetPath(R::CharaJob, R::Status, 0), "Texture/Parts/status_rarity_type"},
      {R::GetPath(R::CharaJob, R::Small, 0), ""},
      {R::GetPath(R::Game, R::Body, 9), "Texture/Game/1_0009"},
      {R::GetPath(R::Skill, R::Small, 9), ""},
      {R::GetPath(R::Banner, R::Event, R::Bg, R::None, 4, 0, 0), "Texture/Banner/00/bg_0004"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
  // The lookup is static and would outlive this test, so it is taken out again for the tests that
  // follow.
  R::SetItemImageLookup(nullptr);
}

// A pick is a pair: the sheet's path, then the sprite's name in it. A sheet with an empty name
// means the sheet is known but has no sprite for the value, as for position 4; two empty strings
// mean there is no sheet either, as for active skill icon 10. The rank counts only for some
// rarities: with rank 3, rarity 14 gives "rarity_snr3" while rarity 1 gives plain "rarity_a".
TEST(PicturePaths, SheetSpritePicks) {
  using P = R::Pair;
  struct Case {
    P got, want;
  } cases[] = {
      {R::GetPath(R::CharaPosition, R::Small, R::Position::GK),
       {"Texture/Parts/icondata", "posi_gk"}},
      {R::GetPosition(4), {"Texture/Icon/icondata", ""}},
      {R::GetPath(R::CharaRarity, R::Middle, R::Rarity{1}, 3),
       {"Texture/Parts/icondata", "rarity_a"}},
      {R::GetPath(R::CharaRarity, R::Middle, R::Rarity{14}, 3),
       {"Texture/Parts/icondata", "rarity_snr3"}},
      // 8..13 have no ranked sprite, though GetRarity names them.
      {R::GetPath(R::CharaRarity, R::Middle, R::Rarity{9}, 3), {"Texture/Parts/icondata", ""}},
      {R::GetRarity(9), {"Texture/Icon/icondata", "rarity_nr_2"}},
      {R::GetPathCharaType(R::CharaType, R::Status, 7),
       {"Texture/Parts/status_rarity_type", "type_p007"}},
      {R::GetPathActiveSkillImage(9), {"Texture/Icon/rarity_materials", "00000717"}},
      {R::GetPathActiveSkillIcon(0), {"Texture/Icon/rarity_materials", "icon_0000707"}},
      {R::GetPathActiveSkillIcon(10), {"", ""}},
      {R::GetPathPassiveSkillIcon(3), {"Texture/Icon/pskill_icon", "99999999"}},
      {R::GetLeagueResultNumber(R::Header_Number, 2),
       {"Texture/league_result/reafue_result_numbers", "header_num_2"}},
      {R::GetPath(R::Affiliation::Clubhouse, "status"), {"Texture/Parts/status", "category7"}},
      {R::GetPath(R::Affiliation::Other, "icondata"), {"Texture/Parts/icondata", "aff_other"}},
      {R::GetPath(R::Affiliation::Other, "other"), {"", ""}},
      {R::GetScenarioItem(42), {"scenario_item/scenario_item", "00000042"}},
  };
  // The wanted sprite name is printed on a failure to tell which row it was.
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.want.second;
}

}  // namespace
