/*
 * Draws the skill and rarity icons as discs, diamonds and short captions, and packs them into
 * sheets with a JSON list of named frames. ShippedSkillIconSheets collects the pictures as rows of
 * PlateCell, made by Gem or Plate, and Pack lays out each set of rows as one sheet. A caption that
 * cannot be drawn ends the whole call with none, so the caller gets either four complete sheets or
 * nothing.
 */
#include "tools/artset/cards/SkillIconArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace artset {
namespace {

constexpr Rgba kWhite{255, 255, 255, 255};

// The black takes the colour's own alpha, so mixing changes the shade and not the opacity; Lighter
// does the same with white.
Rgba Darker(Rgba c, float t) {
  return Mix(c, Rgba{0, 0, 0, c.a}, t);
}
Rgba Lighter(Rgba c, float t) {
  return Mix(c, Rgba{255, 255, 255, c.a}, t);
}

// A diamond of half-diagonal r centred on (cx, cy), edges softened over one pixel.
void Diamond(Picture& p, float cx, float cy, float r, Rgba color) {
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) {
      // The sum of the two axis distances is constant along a diamond's edge. With r 30 a pixel is
      // fully covered up to 29.5, half at 30 and clear from 30.5 on.
      const float d = std::fabs(x + 0.5f - cx) + std::fabs(y + 0.5f - cy);
      const float cover = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
      if (cover > 0)
        p.Blend(x, y, Rgba{color.r, color.g, color.b, static_cast<std::uint8_t>(cover * color.a)});
    }
}

// A rarity gem: dark rim, coloured body, lighter core and a highlight; `dots` small marks
// under the core tell the ranks of one rarity apart.
Picture Gem(Rgba body, int dots) {
  Picture p(64, 64);
  Diamond(p, 32, 32, 30, Darker(body, 0.55f));
  Diamond(p, 32, 32, 27, body);
  Diamond(p, 32, 32, 15, Lighter(body, 0.45f));
  Diamond(p, 32, 29, 7, Lighter(body, 0.85f));
  // Marks are 4 wide and 6 apart, centred on x 32: two of them cover 27 to 31 and 33 to 37. With
  // no dots the loop draws nothing.
  for (int i = 0; i < dots; ++i) p.FillRect(32 - dots * 3 + i * 6 + 1, 52, 4, 4, kWhite);
  return p;
}

struct SkillKind {
  int number;  // the picture number the skill type is drawn under
  const char* caption;
  Rgba color;
};

// The active skill types in type order (pass, pass cut, shoot, direct shoot, sliding, tackle,
// dribble, keeper catch, keeper punch, pass and go), then the sub-passive skill.
const std::vector<SkillKind>& SkillKinds() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The order here sets the order of the cells in the sheet, not their names.
  static const std::vector<SkillKind> kinds = {
      {707, "PS", {60, 150, 230, 255}},  {710, "CT", {70, 110, 200, 255}},
      {701, "SH", {225, 70, 60, 255}},   {704, "DS", {200, 50, 90, 255}},
      {712, "SL", {90, 170, 90, 255}},   {711, "TK", {60, 140, 70, 255}},
      {708, "DR", {235, 160, 40, 255}},  {709, "GK", {130, 90, 200, 255}},
      {715, "PU", {110, 70, 170, 255}},  {717, "PG", {40, 170, 180, 255}},
      {718, "SUB", {120, 130, 150, 255}}};
  return kinds;
}

// 707 at width 7 becomes "0000707". A number already wider comes back whole: the max stops a
// negative count from turning into a huge size_t.
std::string Padded(int number, int width) {
  std::string text = std::to_string(number);
  return std::string(static_cast<size_t>(std::max(0, width - static_cast<int>(text.size()))), '0') +
         text;
}

}  // namespace

// Rim, body and a lighter spot above the centre, then the caption. The caption takes two fifths of
// the size but at least 12: 25 at size 64, 38 at 96, and 12 at 24, where the division gives 9. An
// empty caption skips the text, so such a plate cannot fail.
std::optional<Picture> Plate(int size, Rgba color, const std::string& caption, std::string* error) {
  Picture p(size, size);
  const float c = size / 2.0f;
  p.Disc(c, c, c - 1, Darker(color, 0.5f));
  p.Disc(c, c, c - 4, color);
  p.Disc(c, c - size * 0.12f, c * 0.55f, Lighter(color, 0.25f));
  if (!caption.empty() && !p.Text(caption, std::max(12, size * 2 / 5), c, c, kWhite, error))
    return std::nullopt;
  return p;
}

// Works in two passes, because the frames count y from the sheet's bottom and so need the full
// height first. Cells sit side by side without gaps, aligned to the top of their row; the widest
// row sets the width and each row's tallest cell its height. With rows 64, 64 and 96 high the
// sheet is 224 high: a 64 pixel cell in the first row gets y 160, a 24 pixel one in the second 224
// - 64 - 24 = 136.
SheetPicture Pack(const std::vector<std::vector<PlateCell>>& rows) {
  int width = 0, height = 0;
  for (const auto& row : rows) {
    int w = 0, h = 0;
    for (const PlateCell& cell : row) {
      w += cell.picture.width();
      h = std::max(h, cell.picture.height());
    }
    width = std::max(width, w);
    height += h;
  }
  SheetPicture sheet{Picture(width, height), {}};
  std::string frames;
  int top = 0;
  for (const auto& row : rows) {
    int x = 0, row_h = 0;
    for (const PlateCell& cell : row) {
      const Picture& pic = cell.picture;
      sheet.picture.Draw(pic, x, top);
      frames += std::string(frames.empty() ? "" : ",\n") + "  {\"name\": \"" + cell.name +
                "\", \"x\": " + std::to_string(x) +
                ", \"y\": " + std::to_string(height - top - pic.height()) +
                ", \"w\": " + std::to_string(pic.width()) +
                ", \"h\": " + std::to_string(pic.height()) + "}";
      x += pic.width();
      row_h = std::max(row_h, pic.height());
    }
    // The row's height is known only after its last cell, so the next row's top moves here.
    top += row_h;
  }
  sheet.frames = "{\n \"pixelsPerUnit\": 100,\n \"frames\": [\n" + frames + "\n ]\n}\n";
  return sheet;
}

std::optional<std::vector<ShippedSheet>> ShippedSkillIconSheets(std::string* error) {
  std::vector<std::vector<PlateCell>> materials;
  const std::pair<const char*, Rgba> gems[] = {
      {"rarity_a", {150, 150, 155, 255}}, {"rarity_r", {80, 165, 80, 255}},
      {"rarity_e", {70, 120, 215, 255}},  {"rarity_g", {160, 80, 200, 255}},
      {"rarity_f", {225, 130, 40, 255}},  {"rarity_lr", {215, 60, 60, 255}}};
  std::vector<PlateCell> gem_row;
  for (const auto& [name, color] : gems) gem_row.push_back({name, Gem(color, 0)});
  // The seven ranks share one colour, and the rank is the number of marks, so rank 0 is a plain
  // gem.
  for (int rank = 0; rank <= 6; ++rank)
    gem_row.push_back({"rarity_nr_" + std::to_string(rank), Gem({40, 175, 185, 255}, rank)});
  gem_row.push_back({"rarity_snr", Gem({225, 185, 50, 255}, 0)});
  materials.push_back(std::move(gem_row));
  std::vector<PlateCell> icons, pictures;
  for (const SkillKind& kind : SkillKinds()) {
    // Each skill is drawn twice, at 64 as "icon_0000707" and at 96 as "00000707"; the prefix and
    // the padding keep the two names apart in one sheet.
    auto icon = Plate(64, kind.color, kind.caption, error);
    auto picture = Plate(96, kind.color, kind.caption, error);
    if (!icon || !picture) return std::nullopt;
    icons.push_back({"icon_" + Padded(kind.number, 7), std::move(*icon)});
    pictures.push_back({Padded(kind.number, 8), std::move(*picture)});
  }
  auto notice = Plate(24, {215, 50, 50, 255}, "!", error);
  if (!notice) return std::nullopt;
  icons.push_back({"mark_notice", std::move(*notice)});
  materials.push_back(std::move(icons));
  materials.push_back(std::move(pictures));

  // Wraps a single plate as one row of one cell, the shape Pack takes, so that more cells can be
  // added to the row later.
  const auto one = [error](
                       const std::string& name, Rgba color,
                       const char* caption) -> std::optional<std::vector<std::vector<PlateCell>>> {
    auto plate = Plate(64, color, caption, error);
    if (!plate) return std::nullopt;
    return std::vector<std::vector<PlateCell>>{{{name, std::move(*plate)}}};
  };
  // Not const, unlike the next one, because the loop below appends the passive skills to its row.
  auto passive = one("99999999", {70, 150, 120, 255}, "P");
  const auto param_up = one("99999999", {220, 140, 40, 255}, "UP");
  if (!passive || !param_up) return std::nullopt;
  // The sample world's passive skills by their items' image ids, in the colour of the
  // parameter they raise most (the mixer's, the skill tab's and the costume's emblems).
  const struct {
    const char* image_id;
    Rgba color;
    const char* caption;
  } passives[] = {{"60001", {215, 60, 60, 255}, "SH"},   {"60002", {60, 170, 80, 255}, "DR"},
                  {"60003", {60, 130, 220, 255}, "PA"},  {"60021", {200, 40, 70, 255}, "SH2"},
                  {"60022", {190, 70, 150, 255}, "SH2"}, {"60023", {40, 150, 170, 255}, "PA2"}};
  for (const auto& skill : passives) {
    auto plate = Plate(64, skill.color, skill.caption, error);
    if (!plate) return std::nullopt;
    passive->front().push_back({skill.image_id, std::move(*plate)});
  }

  // Ex-status parameters by type: shoot, dribble, pass, defence, stamina.
  const std::pair<const char*, Rgba> params[] = {{"SH", {225, 70, 60, 255}},
                                                 {"DR", {235, 160, 40, 255}},
                                                 {"PA", {60, 150, 230, 255}},
                                                 {"DF", {90, 170, 90, 255}},
                                                 {"ST", {200, 90, 170, 255}}};
  std::vector<PlateCell> param_row;
  for (size_t i = 0; i < std::size(params); ++i) {
    auto plate = Plate(64, params[i].second, params[i].first, error);
    if (!plate) return std::nullopt;
    // The number is the place in `params` plus one, so reordering that table would rename the
    // icons.
    param_row.push_back({"param_" + std::to_string(i + 1), std::move(*plate)});
  }
  std::vector<ShippedSheet> sheets;
  sheets.push_back({"Texture/Icon/rarity_materials", Pack(materials)});
  sheets.push_back({"Texture/Icon/pskill_icon", Pack(*passive)});
  sheets.push_back({"Texture/Icon/param_up_skill_icon", Pack(*param_up)});
  sheets.push_back({"Texture/Icon/ex_status_icon", Pack({std::move(param_row)})});
  return sheets;
}

}  // namespace artset
