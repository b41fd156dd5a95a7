/*
 * Draws two banners a division, for its first game and for promotion, then one relegation banner,
 * and returns each with its path. Both JSON masters are read before anything is drawn: the league
 * one only decides how a league's id is spelled in the file names, while the rows of the division
 * one drive the loop. A failed read, an incomplete row or a text that does not draw ends the run
 * with no list at all, not a partial one.
 */
#include "tools/artset/league/LeagueBannerArt.h"

#include <cstdio>

#include "tools/sampledata/SampleWorld.h"

namespace artset {
namespace {

constexpr int kWidth = 500;
constexpr int kHeight = 300;

struct Banner {
  std::string caption;
  Rgba top;
  Rgba bottom;
};

std::optional<Picture> BannerPicture(const Banner& banner, const std::string& division,
                                     std::string* error) {
  // Later shapes cover earlier ones: the grass takes the lowest 100 rows of the gradient, and the
  // frame comes after the pitch so that its border stays whole at the bottom.
  Picture p(kWidth, kHeight);
  p.VerticalGradient(0, 0, kWidth, kHeight, banner.top, banner.bottom);
  p.FillRect(0, 200, kWidth, 100, Rgba{40, 120, 60, 255});
  p.FillRect(249, 200, 2, 100, Rgba{240, 240, 240, 255});
  p.Disc(250, 240, 22, Rgba{250, 250, 250, 255});
  p.Frame(0, 0, kWidth, kHeight, 6, Rgba{255, 213, 79, 255});
  // An empty division skips the second text, which is how the relegation banner carries its
  // caption alone.
  if (!p.Text(banner.caption, 44, kWidth / 2.0f, 80, Rgba{255, 255, 255, 255}, error) ||
      (!division.empty() &&
       !p.Text(division, 30, kWidth / 2.0f, 145, Rgba{255, 236, 170, 255}, error)))
    return std::nullopt;
  return p;
}

// An event league's banners are named "ev" and its id's last three digits, as the client
// asks for them.
std::string LeaguePart(const Dict& leagues, const Value& league_id) {
  for (const auto& [key, row] : leagues) {
    const Dict* fields = row.TryGetDict();
    const Value* id = fields ? fields->Find("league_id") : nullptr;
    const Value* flag = fields ? fields->Find("event_flg") : nullptr;
    // A row counts only when the id matches and its flag reads "1"; if none does, the plain id is
    // used. A flagged league 12007 becomes "ev007".
    if (!id || id->ToText() != league_id.ToText() || !flag || flag->ToText() != "1") continue;
    char part[16];
    std::snprintf(part, sizeof(part), "ev%03d", static_cast<int>(league_id.AsInt32() % 1000));
    return part;
  }
  return league_id.ToText();
}

}  // namespace

std::optional<std::vector<std::pair<std::string, Picture>>> LeagueBannerPictures(
    const std::filesystem::path& world, std::string* error) {
  const auto leagues = sampledata::ReadObject(world / "masters/league2_data_m.json", error);
  if (!leagues) return std::nullopt;
  const auto path = world / "masters/league2_division_data_m.json";
  const auto divisions = sampledata::ReadObject(path, error);
  if (!divisions) return std::nullopt;
  const Banner first{"FIRST GAME", Rgba{40, 90, 170, 255}, Rgba{120, 170, 230, 255}};
  const Banner upgrade{"PROMOTION GAME", Rgba{200, 120, 30, 255}, Rgba{240, 200, 90, 255}};
  const Banner downgrade{"RELEGATION GAME", Rgba{140, 30, 40, 255}, Rgba{200, 90, 90, 255}};
  std::vector<std::pair<std::string, Picture>> out;
  for (const auto& [key, row] : *divisions) {
    const Dict* fields = row.TryGetDict();
    const Value* league = fields ? fields->Find("league_id") : nullptr;
    const Value* division = fields ? fields->Find("division_id") : nullptr;
    const Value* name = fields ? fields->Find("name") : nullptr;
    // The file name needs both ids, so one row without them fails the whole set, whereas a missing
    // name only leaves the division's line off the banner.
    if (!league || !division) {
      if (error)
        *error = path.string() + ": row " + key + " has no \"league_id\" and \"division_id\"";
      return std::nullopt;
    }
    const std::string tail = LeaguePart(*leagues, *league) + "_" + division->ToText() + ".png";
    const std::string title = name ? name->ToText() : std::string();
    // std::pair's deduction turns the two literals, which differ in length, into const char*, so
    // both list elements have the same type.
    for (const auto& [folder, banner] :
         {std::pair{"banner_first_game", &first}, std::pair{"banner_upgrade_game", &upgrade}}) {
      auto picture = BannerPicture(*banner, title, error);
      if (!picture) return std::nullopt;
      out.emplace_back(std::string("league/") + folder + "/" + folder + "_" + tail,
                       std::move(*picture));
    }
  }
  // This one depends on no division, so it is made once, after the loop, and is there even when
  // the master has no rows.
  auto relegation = BannerPicture(downgrade, "", error);
  if (!relegation) return std::nullopt;
  out.emplace_back("league/banner_downgrade_game/banner_downgrade_game.png",
                   std::move(*relegation));
  return out;
}

}  // namespace artset
