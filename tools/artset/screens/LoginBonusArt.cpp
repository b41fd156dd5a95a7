#include "tools/artset/screens/LoginBonusArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace artset {

namespace {

struct Cell {
  std::string name;
  Picture picture;
};

std::uint8_t Alpha(float cover, std::uint8_t alpha) {
  return static_cast<std::uint8_t>(std::clamp(cover, 0.0f, 1.0f) * static_cast<float>(alpha));
}

// How far a pixel centre lies outside a rounded rectangle of the whole picture (negative inside).
float RoundedDistance(int w, int h, float radius, int x, int y) {
  const float dx = std::max(std::fabs(x + 0.5f - w / 2.0f) - (w / 2.0f - radius), 0.0f);
  const float dy = std::max(std::fabs(y + 0.5f - h / 2.0f) - (h / 2.0f - radius), 0.0f);
  return std::hypot(dx, dy) - radius;
}

// A rounded plate: `fill` inside a `rim` px border of `edge`, anti-aliased corners.
Picture Plate(int w, int h, float radius, float rim, Rgba fill, Rgba edge) {
  Picture p(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const float d = RoundedDistance(w, h, radius, x, y);
      Rgba c = d > -rim ? edge : fill;
      c.a = Alpha(0.5f - d, c.a);
      p.Blend(x, y, c);
    }
  }
  return p;
}

// A ring between two radii around the picture's centre.
void Ring(Picture& p, float inner, float outer, Rgba color) {
  const float cx = p.width() / 2.0f, cy = p.height() / 2.0f;
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) {
      const float r = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      const float cover = std::min(outer + 0.5f - r, r - inner + 0.5f);
      if (cover > 0) p.Blend(x, y, Rgba{color.r, color.g, color.b, Alpha(cover, color.a)});
    }
  }
}

// The day's stamp: a red ink seal, two rings round a five-pointed star and "GET".
std::optional<Picture> Stamp(std::string* error) {
  Picture p(96, 96);
  const Rgba ink{214, 38, 52, 235};
  Ring(p, 40, 46, ink);
  Ring(p, 33, 35, ink);
  const float cx = 48, cy = 40;
  for (int y = 0; y < 96; ++y) {
    for (int x = 0; x < 96; ++x) {
      // A star by its angle: the radius swings between the points and the notches.
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      const float angle = std::atan2(dx, -dy);
      const float sector = std::fmod(angle + 6.2831853f, 1.2566371f) / 1.2566371f;
      const float reach = 8.0f + 11.0f * std::fabs(1.0f - 2.0f * sector);
      const float cover = reach - std::hypot(dx, dy) + 0.5f;
      if (cover > 0) p.Blend(x, y, Rgba{ink.r, ink.g, ink.b, Alpha(cover, ink.a)});
    }
  }
  if (!p.Text("GET", 20, 48, 66, ink, error)) return std::nullopt;
  return p;
}

// Behind a heroine's face: a warm plate lit from above.
Picture FaceBack() {
  Picture p = Plate(120, 120, 14, 0, {255, 255, 255, 255}, {255, 255, 255, 255});
  Picture glow(120, 120);
  glow.VerticalGradient(0, 0, 120, 120, Rgba{255, 236, 200, 255}, Rgba{246, 176, 150, 255});
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 120; ++x) {
      Rgba c = glow.At(x, y);
      c.a = p.At(x, y).a;
      p.Blend(x, y, c);
    }
  return p;
}

// Over a heroine's face: a gold frame with a clear middle and a tap mark in its corner.
Picture FaceBorder() {
  Picture p(120, 120);
  for (int y = 0; y < 120; ++y) {
    for (int x = 0; x < 120; ++x) {
      const float d = RoundedDistance(120, 120, 14, x, y);
      const float cover = std::min(0.5f - d, d + 6.5f);
      if (cover > 0) p.Blend(x, y, Rgba{232, 184, 72, Alpha(cover, 255)});
    }
  }
  p.Disc(104, 104, 9, Rgba{232, 184, 72, 255});
  p.Disc(104, 104, 5, Rgba{255, 250, 235, 255});
  return p;
}

// The built-in title: "LOGIN BONUS" in gold on a ribbon.
std::optional<Picture> Title(std::string* error) {
  Picture p = Plate(360, 64, 30, 3, {200, 60, 80, 255}, {250, 210, 120, 255});
  if (!p.Text("LOGIN BONUS", 38, 180, 32, Rgba{255, 236, 170, 255}, error)) return std::nullopt;
  return p;
}

// Named cells side by side, tops aligned; frames count from the picture's bottom edge.
SheetPicture Pack(const std::vector<Cell>& cells) {
  int width = 0, height = 0;
  for (const Cell& cell : cells) {
    width += cell.picture.width();
    height = std::max(height, cell.picture.height());
  }
  SheetPicture sheet{Picture(width, height), {}};
  std::string frames;
  int x = 0;
  for (const Cell& cell : cells) {
    sheet.picture.Draw(cell.picture, x, 0);
    frames += std::string(frames.empty() ? "" : ",\n") + "  {\"name\": \"" + cell.name +
              "\", \"x\": " + std::to_string(x) +
              ", \"y\": " + std::to_string(height - cell.picture.height()) +
              ", \"w\": " + std::to_string(cell.picture.width()) +
              ", \"h\": " + std::to_string(cell.picture.height()) + "}";
    x += cell.picture.width();
  }
  sheet.frames = "{\n \"pixelsPerUnit\": 100,\n \"frames\": [\n" + frames + "\n ]\n}\n";
  return sheet;
}

}  // namespace

std::optional<std::vector<std::pair<std::string, SheetPicture>>> LoginBonusSheets(
    std::string* error) {
  auto stamp = Stamp(error);
  auto title = stamp ? Title(error) : std::nullopt;
  if (!title) return std::nullopt;
  const Rgba white{255, 255, 255, 255};
  // Near white with a grey rim: the renderer's colour gives each use its tone.
  Picture plate = Plate(64, 64, 10, 3, white, Rgba{196, 196, 204, 255});
  std::vector<std::pair<std::string, SheetPicture>> sheets;
  sheets.emplace_back("c32_login_bonus_v5_4_0", Pack({{"stamp", std::move(*stamp)},
                                                      {"face120_back", FaceBack()},
                                                      {"face120_border_touchable", FaceBorder()},
                                                      {"text_login_bonus", std::move(*title)}}));
  sheets.emplace_back("login_bonus_v5_4_0_2",
                      Pack({{"login_bonus_v5_4_0_2", Plate(32, 32, 6, 2, white, white)}}));
  sheets.emplace_back("c32_ui_v5", Pack({{"item_back", std::move(plate)},
                                         {"c32_ui_v5", Plate(32, 32, 6, 2, white, white)}}));
  return sheets;
}

}  // namespace artset
