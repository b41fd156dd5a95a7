// The mini game's animations: one texture of glows, rings, stars and streaks, and the clips
// that move them (positions in animation pixels, 100 to a layout unit; y up).
#include "tools/artset/screens/MiniGameArt.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "tools/artset/kit/Picture.h"

namespace artset {
namespace {

constexpr int kTexture = 256;
constexpr const char* kFolder = "ssp/minigame/";
constexpr const char* kTemplates = "templates/MiniGame/minigame/Prefab/";
// The lanes' x and the balls' height, as the download scene places them.
constexpr int kLaneX[] = {-260, -91, 98, 258};
constexpr int kBallY = -105;

struct Cell {
  const char* name;
  int x, y, w, h;  // texels, y from the bottom
};
// Index order is the cells' order in every clip's data.
constexpr Cell kCells[] = {
    {"glow", 0, 192, 64, 64},          {"star", 64, 192, 64, 64},
    {"ring_white", 128, 192, 64, 64},  {"ring_pink", 192, 192, 64, 64},
    {"ring_gold", 0, 128, 64, 64},     {"streak_white", 0, 96, 128, 32},
    {"streak_pink", 128, 96, 128, 32}, {"streak_gold", 0, 64, 128, 32},
};
enum CellIndex {
  kGlow,
  kStar,
  kRingWhite,
  kRingPink,
  kRingGold,
  kStreakWhite,
  kStreakPink,
  kStreakGold
};

// The picture's top-left corner of a cell (picture rows count from the top).
int Top(const Cell& c) {
  return kTexture - c.y - c.h;
}

void Glow(Picture& p, const Cell& c, Rgba colour) {
  for (int r = 30; r > 0; r -= 2) {
    colour.a = static_cast<std::uint8_t>(255 - r * 8);
    p.Disc(static_cast<float>(c.x) + 32, static_cast<float>(Top(c)) + 32, static_cast<float>(r),
           colour);
  }
}

void Ring(Picture& p, const Cell& c, Rgba colour) {
  const float cx = static_cast<float>(c.x) + 32, cy = static_cast<float>(Top(c)) + 32;
  for (int y = Top(c); y < Top(c) + c.h; ++y) {
    for (int x = c.x; x < c.x + c.w; ++x) {
      // An annulus 7 px wide, softened over a pixel at both edges.
      const float d =
          std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
      const float cover = std::clamp(std::min(30.0f - d, d - 23.0f) + 0.5f, 0.0f, 1.0f);
      if (cover > 0)
        p.Blend(x, y, Rgba{colour.r, colour.g, colour.b, static_cast<std::uint8_t>(cover * 255)});
    }
  }
}

void Star(Picture& p, const Cell& c, Rgba colour) {
  const float cx = static_cast<float>(c.x) + 32, cy = static_cast<float>(Top(c)) + 32;
  for (int i = 0; i < 4; ++i) {
    const float a = 1.5707963f * static_cast<float>(i);
    for (int step = 0; step < 26; ++step) {
      const float r = static_cast<float>(step);
      p.Disc(cx + r * std::cos(a), cy + r * std::sin(a), 6.0f - r / 5.0f, colour);
    }
  }
  p.Disc(cx, cy, 9, Rgba{255, 255, 255, 255});
}

void Streak(Picture& p, const Cell& c, Rgba colour) {
  // Fading to the left: the flight's head is on the right.
  for (int x = 0; x < c.w; ++x) {
    Rgba shade = colour;
    shade.a = static_cast<std::uint8_t>(255 * x / c.w);
    const int half = 3 + 10 * x / c.w;
    p.FillRect(c.x + x, Top(c) + 16 - half, 1, 2 * half, shade);
  }
  p.Disc(static_cast<float>(c.x + c.w) - 14, static_cast<float>(Top(c)) + 16, 12,
         Rgba{255, 255, 255, 255});
}

Picture Texture() {
  Picture p(kTexture, kTexture);
  Glow(p, kCells[kGlow], Rgba{255, 250, 210, 255});
  Star(p, kCells[kStar], Rgba{255, 220, 90, 255});
  Ring(p, kCells[kRingWhite], Rgba{255, 255, 255, 255});
  Ring(p, kCells[kRingPink], Rgba{255, 120, 200, 255});
  Ring(p, kCells[kRingGold], Rgba{255, 200, 60, 255});
  Streak(p, kCells[kStreakWhite], Rgba{230, 245, 255, 255});
  Streak(p, kCells[kStreakPink], Rgba{255, 130, 210, 255});
  Streak(p, kCells[kStreakGold], Rgba{255, 205, 70, 255});
  return p;
}

// A clip's keys by part and frame, each a set of values ("x", "alpha", ...); a later value of a
// key replaces an earlier one, so keys never repeat a frame.
struct Clip {
  std::string name;
  int frames = 1;
  int parts = 0;
  std::map<int, std::map<int, std::map<std::string, std::string>>> keys;
};

using Values = std::map<std::string, std::string>;

void Key(Clip& clip, int part, int frame, const Values& values) {
  for (const auto& [name, value] : values) clip.keys[part][frame][name] = value;
}

std::string Num(float v) {
  const long scaled = std::lround(v * 100.0f);
  std::string text = (scaled < 0 ? "-" : "") + std::to_string(std::labs(scaled) / 100);
  const long rest = std::labs(scaled) % 100;
  if (rest) text += (rest < 10 ? ".0" : ".") + std::to_string(rest);
  return text;
}

Values At(float x, float y) {
  return {{"x", Num(x)}, {"y", Num(y)}};
}

Values With(Values values, const Values& more) {
  for (const auto& [name, value] : more) values[name] = value;
  return values;
}

std::string Keys(const Clip& clip) {
  std::string out;
  for (const auto& [part, frames] : clip.keys) {
    for (const auto& [frame, values] : frames) {
      if (!out.empty()) out += ",\n";
      out += "{\"part\": " + std::to_string(part) + ", \"frame\": " + std::to_string(frame);
      for (const auto& [name, value] : values) out += ", \"" + name + "\": " + value;
      out += "}";
    }
  }
  return out;
}

std::string Data(const Clip& clip, const char* blend) {
  std::string cells;
  for (const Cell& c : kCells) {
    if (!cells.empty()) cells += ",\n";
    cells += "{\"name\": \"" + std::string(c.name) +
             "\", \"texture\": 0, \"x\": " + std::to_string(c.x) +
             ", \"y\": " + std::to_string(c.y) + ", \"w\": " + std::to_string(c.w) +
             ", \"h\": " + std::to_string(c.h) + "}";
  }
  std::string parts = "{\"name\": \"root\", \"parent\": -1}";
  for (int i = 1; i <= clip.parts; ++i)
    parts += ",\n{\"name\": \"p" + std::to_string(i) + "\", \"parent\": 0, \"blend\": \"" + blend +
             "\"}";
  return "{\n\"fps\": 30,\n\"textures\": [\"minigame\"],\n\"cells\": [\n" + cells +
         "\n],\n\"parts\": [\n" + parts + "\n],\n\"animations\": [{\"name\": \"" + clip.name +
         "\", \"frames\": " + std::to_string(clip.frames) + ",\n\"keys\": [\n" + Keys(clip) +
         "\n]}]\n}\n";
}

// Floodlights along the top of the field pulsing in turn, and glints drifting over it.
Clip Background() {
  Clip clip{"bg", 120, 9, {}};
  for (int i = 0; i < 6; ++i) {
    const int part = 1 + i;
    const int peak = 20 * i + 10;
    Key(clip, part, 0,
        With(At(-480.0f + 192.0f * static_cast<float>(i), 235), {{"scaleX", "1.6"},
                                                                 {"scaleY", "1.6"},
                                                                 {"alpha", "0.35"},
                                                                 {"cell", std::to_string(kGlow)}}));
    Key(clip, part, peak - 10, {{"alpha", "0.35"}});
    Key(clip, part, peak, {{"alpha", "0.95"}});
    Key(clip, part, std::min(peak + 10, 119), {{"alpha", "0.35"}});
    Key(clip, part, 119, {{"alpha", "0.35"}});
  }
  for (int i = 0; i < 3; ++i) {
    const int part = 7 + i;
    const float y = 60.0f - 90.0f * static_cast<float>(i);
    Key(clip, part, 0,
        With(At(-560.0f + 120.0f * static_cast<float>(i), y), {{"rotation", "0"},
                                                               {"scaleX", "0.5"},
                                                               {"scaleY", "0.5"},
                                                               {"alpha", "0"},
                                                               {"cell", std::to_string(kStar)}}));
    Key(clip, part, 30 + 20 * i, {{"alpha", "0.7"}});
    Key(clip, part, 119,
        With(At(560.0f - 120.0f * static_cast<float>(i), y),
             {{"rotation", "180"}, {"alpha", "0"}}));
  }
  return clip;
}

// Three stars twinkling round the gold panel.
Clip Sparkle() {
  Clip clip{"effect_kirakira", 40, 3, {}};
  const float spots[][2] = {{-40, 20}, {36, 30}, {0, -28}};
  for (int i = 0; i < 3; ++i) {
    const int part = 1 + i;
    const int start = i * 12;
    const Values small{{"scaleX", "0.3"}, {"scaleY", "0.3"}, {"alpha", "0"}};
    Key(clip, part, 0,
        With(With(At(spots[i][0], spots[i][1]), small),
             {{"rotation", "0"}, {"cell", std::to_string(kStar)}}));
    Key(clip, part, start, small);
    Key(clip, part, start + 8, {{"scaleX", "0.8"}, {"scaleY", "0.8"}, {"alpha", "1"}});
    Key(clip, part, std::min(start + 20, 39), With(small, {{"rotation", "180"}}));
  }
  return clip;
}

// A kick: a ring bursting at the ball (drawing in first while a slow one waits), the streak of
// its flight after `wait` frames for `flight` frames up to `top`, and for a gold ball stars
// circling it while it charges.
Clip Kick(const std::string& name, int lane, int ring, int streak, int wait, int flight, int top,
          bool charge_stars) {
  const float x = static_cast<float>(kLaneX[lane]);
  const float y = static_cast<float>(kBallY);
  Clip clip{name + "_0" + std::to_string(lane), wait + flight + 6, charge_stars ? 5 : 2, {}};
  Key(clip, 1, 0,
      With(At(x, y), {{"scaleX", wait > 0 ? "1.6" : "0.4"},
                      {"scaleY", wait > 0 ? "1.6" : "0.4"},
                      {"alpha", wait > 0 ? "0.2" : "1"},
                      {"cell", std::to_string(ring)}}));
  Key(clip, 1, wait, {{"scaleX", "0.5"}, {"scaleY", "0.5"}, {"alpha", "1"}});
  Key(clip, 1, wait + 8, {{"scaleX", "1.8"}, {"scaleY", "1.8"}, {"alpha", "0"}});
  // The streak points up its lane; hidden while the ball waits.
  Key(clip, 2, 0,
      With(At(x, y), {{"rotation", "90"},
                      {"alpha", "1"},
                      {"cell", std::to_string(streak)},
                      {"hide", "true"}}));
  Key(clip, 2, wait, With(At(x, y), {{"hide", "false"}}));
  Key(clip, 2, wait + flight, With(At(x, static_cast<float>(top)), {{"alpha", "0.8"}}));
  Key(clip, 2, wait + flight + 5, {{"alpha", "0"}});
  if (charge_stars) {
    for (int i = 0; i < 3; ++i) {
      const int part = 3 + i;
      const float a0 = 2.0943951f * static_cast<float>(i);
      Key(clip, part, 0,
          With(At(x + 50 * std::cos(a0), y + 50 * std::sin(a0)),
               {{"scaleX", "0.5"},
                {"scaleY", "0.5"},
                {"alpha", "1"},
                {"rotation", "0"},
                {"cell", std::to_string(kStar)}}));
      for (int step = 1; step <= 4; ++step) {
        const float a = a0 + 1.5707963f * static_cast<float>(step);
        const float r = 50.0f - 8.0f * static_cast<float>(step);
        Key(clip, part, wait * step / 4,
            With(At(x + r * std::cos(a), y + r * std::sin(a)),
                 {{"rotation", std::to_string(90 * step)}}));
      }
      Key(clip, part, wait + 2, {{"alpha", "0"}});
    }
  }
  return clip;
}

std::string Template(const std::string& name) {
  return "{\n  \"name\": \"" + name +
         "\",\n  \"components\": [\n    {\"type\": \"SpriteAnimation\", \"data\": \"" + kFolder +
         name + "\"}\n  ]\n}\n";
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ShippedMiniGameFiles() {
  std::vector<std::pair<Clip, const char*>> clips = {{Background(), "ADD"}, {Sparkle(), "ADD"}};
  for (int lane = 0; lane < 4; ++lane) {
    // Normal: off at once, 0.5 s to the goal line; pink: 0.4 s later; gold: 1.25 s of charge,
    // then 0.2 s to the gold line.
    clips.push_back({Kick("str", lane, kRingWhite, kStreakWhite, 0, 15, 150, false), "ADD"});
    clips.push_back({Kick("slw", lane, kRingPink, kStreakPink, 12, 15, 150, false), "ADD"});
    clips.push_back({Kick("shrp", lane, kRingGold, kStreakGold, 38, 6, 250, true), "ADD"});
  }
  std::vector<std::pair<std::string, std::string>> files;
  files.emplace_back(std::string(kFolder) + "minigame.png", Texture().EncodePng());
  for (const auto& [clip, blend] : clips) {
    files.emplace_back(kFolder + clip.name + ".json", Data(clip, blend));
    files.emplace_back(kTemplates + clip.name + ".json", Template(clip.name));
  }
  return files;
}

}  // namespace artset
