// The character screens' pictures and the training production's animations.
#include "tools/artset/CharaArt.h"

#include <cmath>
#include <string>

#include "tools/artset/Drawings.h"

namespace artset {
namespace {

const Rgba kWhite{255, 255, 255, 255};

// Lockers along a changing-room wall, a bench in front.
Picture ListBackground() {
  // The nine lockers start at x 14 and step by 62, so the last covers 510 to 564 and just fits the
  // 569 width. A wider step or a tenth locker would run off the right edge.
  Picture p(569, 320);
  p.VerticalGradient(0, 0, 569, 320, Rgba{20, 34, 72, 255}, Rgba{14, 22, 46, 255});
  for (int i = 0; i < 9; ++i) {
    const int x = 14 + i * 62;
    p.FillRect(x, 40, 54, 190, Rgba{44, 66, 120, 255});
    p.Frame(x, 40, 54, 190, 2, Rgba{70, 96, 160, 255});
    for (int s = 0; s < 4; ++s) p.FillRect(x + 12, 60 + s * 6, 30, 2, Rgba{24, 36, 70, 255});
    p.Disc(static_cast<float>(x) + 46.0f, 140.0f, 3.0f, Rgba{200, 210, 230, 255});
  }
  p.FillRect(0, 250, 569, 16, Rgba{120, 84, 50, 255});
  p.FillRect(0, 266, 569, 54, Rgba{26, 30, 44, 255});
  return p;
}

// A stage under a spotlight: the hub's heroine stands in it.
Picture HubBackground() {
  Picture p(569, 320);
  p.VerticalGradient(0, 0, 569, 320, Rgba{40, 22, 70, 255}, Rgba{14, 10, 30, 255});
  // Fifteen discs share one centre, with radii from 150 down to 10. The middle lies under all of
  // them and the rim under just one, which grades the glow. The floor must be painted afterwards,
  // because the largest disc reaches y 350 and would otherwise spill over it.
  for (int r = 150; r > 0; r -= 10)
    p.Disc(170, 200, static_cast<float>(r), Rgba{255, 230, 180, static_cast<std::uint8_t>(10)});
  p.FillRect(0, 262, 569, 58, Rgba{60, 36, 80, 255});
  for (int i = 0; i < 12; ++i) p.FillRect(i * 50, 262, 2, 58, Rgba{90, 60, 110, 255});
  // The remainders scatter the dots without a random source, so each run places them alike: dot 6
  // lands at x 582 % 569 = 13, y 246 % 200 = 46. Heights stay below 200, clear of the floor at
  // 262.
  for (int i = 0; i < 40; ++i)
    p.Disc(static_cast<float>((i * 97) % 569), static_cast<float>((i * 41) % 200), 1.5f,
           Rgba{255, 255, 255, 120});
  return p;
}

// A workshop of glowing flasks: the skill mixer.
Picture MixerBackground() {
  Picture p(569, 320);
  p.VerticalGradient(0, 0, 569, 320, Rgba{10, 60, 70, 255}, Rgba{6, 24, 36, 255});
  for (int i = 0; i < 7; ++i) {
    const float cx = 50.0f + 78.0f * static_cast<float>(i);
    const float hue = static_cast<float>(i * 50 % 360);
    // The neck ends at y 190 while the flask's disc begins at 184, so the two overlap and show no
    // gap. The disc's lowest point, 236, stays above the table top at 240.
    p.FillRect(static_cast<int>(cx) - 5, 150, 10, 40, Rgba{160, 200, 210, 160});
    p.Disc(cx, 210, 26, FromHsv(hue, 0.6f, 0.9f, 200));
    p.Disc(cx, 210, 12, Rgba{255, 255, 255, 90});
  }
  p.FillRect(0, 240, 569, 80, Rgba{30, 40, 50, 255});
  p.FillRect(0, 240, 569, 4, Rgba{90, 120, 130, 255});
  return p;
}

// Builds one keyframe object. `values` is pasted in as ready JSON members without escaping, and an
// empty string also drops the comma before it. Key(1, 6, "\"x\": 0") gives {"part": 1, "frame": 6,
// "x": 0}. The caller adds the separators between keys.
std::string Key(int part, int frame, const std::string& values) {
  return "{\"part\": " + std::to_string(part) + ", \"frame\": " + std::to_string(frame) +
         (values.empty() ? "" : ", " + values) + "}";
}

// kBall is both the side of the ball's square cell and the height of the strip above the banner,
// so changing it moves the banner in the picture too. The radii in Ball are fixed numbers made for
// 64.
constexpr int kW = 512, kBannerH = 128, kBall = 64;

// Sine for x and minus cosine for y put the first patch straight above the centre, with the others
// following at 72 degree steps. A patch reaches 19 + 5 = 24 from the centre, inside the white
// disc's 28.
void Ball(Picture& p, float cx, float cy) {
  p.Disc(cx, cy, 28, kWhite);
  p.Disc(cx, cy, 8, Rgba{30, 30, 30, 255});
  for (int i = 0; i < 5; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / 5.0f;
    p.Disc(cx + 19 * std::sin(a), cy - 19 * std::cos(a), 5, Rgba{30, 30, 30, 255});
  }
}

// A banner with its caption sweeping in, a ball bouncing across it, and a fade: `frames` frames
// at 30 per second; the one clip is named `clip`.
CutIn TrainingCut(const std::string& name, const std::string& clip, const std::string& caption,
                  float hue, int frames) {
  CutIn cut;
  cut.name = name;
  cut.texture = name + "_tex";
  // Texels count from the bottom: the banner fills the lower rows, the ball sits above it.
  cut.picture = Picture(kW, kBannerH + kBall);
  cut.picture.VerticalGradient(0, kBall, kW, kBannerH, FromHsv(hue, 0.75f, 0.95f),
                               FromHsv(hue, 0.9f, 0.45f));
  cut.picture.Frame(0, kBall, kW, kBannerH, 6, kWhite);
  std::string ignored;  // the set checks the font before it draws
  cut.picture.Text(caption, 64, kW / 2.0f, kBall + kBannerH / 2.0f, kWhite, &ignored);
  Ball(cut.picture, kBall / 2.0f, kBall / 2.0f);

  // Integer division sets the timing: 40 frames give in 6, out 32 and mid 19. The keys ascend
  // strictly only from 10 frames on; with fewer, out falls on the last frame and collides with the
  // closing key.
  const int in = frames / 6, out = frames - frames / 5, mid = (in + out) / 2;
  std::string keys;
  keys += Key(1, 0, "\"x\": -900, \"y\": 0, \"alpha\": 1, \"cell\": 0") + ",\n";
  keys += Key(1, in, "\"x\": 0") + ",\n";
  // Alpha 1 is repeated here so that the fade belongs to the stretch from out to the last frame
  // and does not begin at frame 0.
  keys += Key(1, out, "\"x\": 30, \"alpha\": 1") + ",\n";
  keys += Key(1, frames - 1, "\"x\": 60, \"alpha\": 0") + ",\n";
  // The ball stays hidden until the banner arrives at x 0, then makes one hop: y goes from -30 to
  // 90 at mid and back to -30 at out. Rotation is keyed only at both ends, two full turns over the
  // clip. The last key carries no comma, since JSON allows none before the closing bracket.
  keys += Key(2, 0, "\"x\": -260, \"y\": -30, \"rotation\": 0, \"cell\": 1, \"hide\": true") + ",\n";
  keys += Key(2, in, "\"x\": -200, \"y\": -30, \"hide\": false") + ",\n";
  keys += Key(2, mid, "\"x\": 0, \"y\": 90") + ",\n";
  keys += Key(2, out, "\"x\": 200, \"y\": -30") + ",\n";
  keys += Key(2, frames - 1, "\"x\": 260, \"y\": 40, \"rotation\": 720");
  // The numbers in the keys are positions in these arrays: cell 0 is the banner and 1 the ball,
  // part 0 is the root, 1 the banner and 2 the ball. Reordering either list means renumbering the
  // keys. Names go in unescaped, so a quote or backslash in one would break the JSON.
  cut.data = "{\n\"fps\": 30,\n\"textures\": [\"" + cut.texture + "\"],\n\"cells\": [\n" +
             "{\"name\": \"banner\", \"texture\": 0, \"x\": 0, \"y\": 0, \"w\": " +
             std::to_string(kW) + ", \"h\": " + std::to_string(kBannerH) + "},\n" +
             "{\"name\": \"ball\", \"texture\": 0, \"x\": 0, \"y\": " + std::to_string(kBannerH) +
             ", \"w\": " + std::to_string(kBall) + ", \"h\": " + std::to_string(kBall) +
             "}\n],\n" +
             "\"parts\": [{\"name\": \"root\", \"parent\": -1}, {\"name\": \"banner\", "
             "\"parent\": 0, \"blend\": \"MIX\"}, {\"name\": \"ball\", \"parent\": 0, \"blend\": "
             "\"MIX\"}],\n" +
             "\"animations\": [{\"name\": \"" + clip + "\", \"frames\": " +
             std::to_string(frames) + ", \"labels\": {\"in\": " + std::to_string(in) +
             ", \"out\": " + std::to_string(out) + "},\n\"keys\": [\n" + keys +
             "\n],\n\"userData\": [{\"frame\": " + std::to_string(in) + ", \"text\": \"" + name +
             "\"}]}]\n}\n";
  return cut;
}

// A skill book: its cover in the trained parameter's colour, the level on its spine.
Picture SkillBook(float hue, const std::string& level) {
  Picture p(96, 96);
  p.FillRect(20, 10, 60, 78, FromHsv(hue, 0.75f, 0.85f));
  p.FillRect(20, 10, 10, 78, FromHsv(hue, 0.85f, 0.55f));
  p.FillRect(78, 14, 6, 70, Rgba{240, 236, 220, 255});
  // The outline is 64 wide, not 60, so that it also takes in the page strip, which ends at x 84.
  // It comes after the fills because they would cover it.
  p.Frame(20, 10, 64, 78, 2, FromHsv(hue, 0.9f, 0.4f));
  p.Disc(55, 40, 14, Rgba{255, 255, 255, 220});
  std::string ignored;
  // The x of 55 is midway between the spine's edge at 30 and the cover's at 80, the same axis as
  // the disc above.
  p.Text(level, 22, 55, 70, kWhite, &ignored);
  return p;
}

}  // namespace

std::vector<std::pair<int, Picture>> CharaScreenBackgrounds() {
  return {{2000, ListBackground()}, {2001, HubBackground()}, {2002, MixerBackground()}};
}

std::vector<std::pair<int, Picture>> SkillItemPictures() {
  // Shot red, dribble green, pass blue; the second level's books carry "Lv2".
  return {{60001, SkillBook(5.0f, "Lv1")},   {60002, SkillBook(125.0f, "Lv1")},
          {60003, SkillBook(210.0f, "Lv1")}, {60021, SkillBook(350.0f, "Lv2")},
          {60022, SkillBook(20.0f, "Lv2")},  {60023, SkillBook(230.0f, "Lv2")}};
}

std::vector<CutIn> TrainingProduction() {
  // This clip's name differs from its cut's name, which is why TrainingCut takes both. The 36
  // frame cuts get in 6, mid 17 and out 29.
  return {TrainingCut("kst7203_tokkun_in_ont", "tokkun_in_sora_moji", "TRAINING!", 45.0f, 40),
          TrainingCut("kst7203_tokkun_shoot", "kst7203_tokkun_shoot", "SHOOT!", 0.0f, 36),
          TrainingCut("kst7203_tokkun_dribble", "kst7203_tokkun_dribble", "DRIBBLE!", 130.0f, 36),
          TrainingCut("kst7203_tokkun_pass", "kst7203_tokkun_pass", "PASS!", 210.0f, 36),
          TrainingCut("kst7203_tokkun_game", "kst7203_tokkun_game", "MATCH!", 280.0f, 36)};
}

// Both tables are indexed by rarity - 1 and must keep the same order and length: rarity 7 pairs
// "rarity_nr_0" with "NR". The loop's bound of 14 is written by hand, so a new rarity needs an
// entry in each table and a higher bound; raising the bound alone would read past their ends.
std::vector<SheetRow> RarityMarkRows() {
  const char* const names[] = {"rarity_a",    "rarity_r",    "rarity_e",    "rarity_g",
                               "rarity_f",    "rarity_lr",   "rarity_nr_0", "rarity_nr_1",
                               "rarity_nr_2", "rarity_nr_3", "rarity_nr_4", "rarity_nr_5",
                               "rarity_nr_6", "rarity_snr"};
  const char* const letters[] = {"A",    "R",    "E",    "G",    "F",    "LR",   "NR",
                                 "NR+1", "NR+2", "NR+3", "NR+4", "NR+5", "NR+6", "SNR"};
  SheetRow row{72, 28, 18, {}};
  for (int rarity = 1; rarity <= 14; ++rarity)
    row.cells.push_back({names[rarity - 1], letters[rarity - 1], kWhite, RarityColor(rarity)});
  return {row};
}

}  // namespace artset
