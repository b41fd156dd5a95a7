/*
 * Describes a single sheet of filter icons in four rows: general marks, rarities, positions and
 * skills. The last three are filled by loops that join a fixed prefix to a key, so the cell names
 * follow from the tables.
 */
#include "tools/artset/screens/SortFilterArt.h"

#include <cctype>
#include <string>
#include <utility>

namespace artset {

RuntimeSheet SortFilterSheet() {
  const Rgba white{255, 255, 255, 255};
  SheetRow marks{56,
                 56,
                 18,
                 {{"icon_all", "ALL", white, {90, 110, 150, 255}},
                  {"icon_lock", "LOCK", white, {110, 110, 120, 255}}}};
  // The rarities' gems darken to the top rank.
  SheetRow rarities{56, 56, 26, {}};
  // The hue moves 40 degrees a rank, from 80 at rank 1 to 320 at rank 7, which stays below a full
  // turn, so no two ranks share a hue.
  for (int r = 1; r <= 7; ++r)
    rarities.cells.push_back({"icon_rarity_" + std::to_string(r), std::to_string(r), white,
                              FromHsv(40.0f + 40.0f * static_cast<float>(r), 0.6f, 0.85f)});
  // Forwards, midfielders, defenders and the keeper in the half-time marks' colours.
  const std::pair<const char*, Rgba> positions[] = {
      {"LWG", {215, 70, 60, 255}},  {"CFW", {215, 70, 60, 255}},  {"RWG", {215, 70, 60, 255}},
      {"LMF", {225, 175, 40, 255}}, {"CMF", {225, 175, 40, 255}}, {"RMF", {225, 175, 40, 255}},
      {"LB", {60, 125, 220, 255}},  {"CB", {60, 125, 220, 255}},  {"RB", {60, 125, 220, 255}},
      {"GK", {60, 170, 90, 255}}};
  SheetRow places{56, 56, 18, {}};
  for (const auto& [word, color] : positions) {
    std::string key = word;
    // Only the cell's name is lowered; the drawn word keeps its capitals. "LWG" becomes
    // "icon_pos_lwg" but still reads LWG.
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    places.cells.push_back({"icon_pos_" + key, word, white, color});
  }
  const std::pair<const char*, const char*> skills[] = {
      {"shoot", "SH"},   {"dshoot", "DS"},  {"pass", "PA"},  {"tackle", "TA"}, {"dribble", "DR"},
      {"passcut", "PC"}, {"sliding", "SL"}, {"catch", "CA"}, {"punch", "PU"},  {"passandgo", "PG"}};
  SheetRow kinds{56, 56, 20, {}};
  // The key goes into the name and the short mark is drawn: "dshoot" gives "icon_skill_dshoot"
  // showing DS.
  for (const auto& [key, mark] : skills)
    kinds.cells.push_back({"icon_skill_" + std::string(key), mark, white, {70, 90, 160, 255}});
  return RuntimeSheet{"sortAndFilter",
                      {std::move(marks), std::move(rarities), std::move(places), std::move(kinds)}};
}

}  // namespace artset
