// The character screens' pictures and the training production's animations.
#include "tools/artset/heroines/CharaArt.h"

#include <cmath>
#include <string>

#include "tools/artset/kit/Drawings.h"

namespace artset {
namespace {

// Draws pictures from simple shapes and writes sprite animations as JSON text put together by
// string concatenation. The functions after the unnamed namespace are the entry points: each calls
// the drawing and animation helpers with fixed ids, names, hues and frame counts, and returns the
// results by value, with no state kept between calls. Animations refer to textures, cells and
// parts by their position in the lists written beside them, so list order and key numbers must
// change together. Pictures are drawn with y counted from the top, while the cells count it from
// the bottom, so a sheet's layout and its cell rectangles mirror each other.
const Rgba kWhite{255, 255, 255, 255};

// Lockers along a changing-room wall, a bench in front.
Picture ListBackground() {
  Picture p = GradientBackground(Rgba{20, 34, 72, 255}, Rgba{14, 22, 46, 255});
  // Nine lockers 54 px wide at a pitch of 62 px: the last starts at x = 510 and ends at 564, just
  // inside the 569 px picture.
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
  Picture p = GradientBackground(Rgba{40, 22, 70, 255}, Rgba{14, 10, 30, 255});
  // The discs share one centre and shrink from radius 150 to 10, so a pixel at the centre is drawn
  // fifteen times and one at the rim once.
  for (int r = 150; r > 0; r -= 10)
    p.Disc(170, 200, static_cast<float>(r), Rgba{255, 230, 180, static_cast<std::uint8_t>(10)});
  p.FillRect(0, 262, 569, 58, Rgba{60, 36, 80, 255});
  for (int i = 0; i < 12; ++i) p.FillRect(i * 50, 262, 2, 58, Rgba{90, 60, 110, 255});
  // The multipliers and remainders scatter the dots without a random generator, so the picture is
  // the same on each run. Dot 6, for example, lands at x = 582 % 569 = 13 and y = 246 % 200 = 46.
  // Every y stays below 200, clear of the floor at 262.
  for (int i = 0; i < 40; ++i)
    p.Disc(static_cast<float>((i * 97) % 569), static_cast<float>((i * 41) % 200), 1.5f,
           Rgba{255, 255, 255, 120});
  return p;
}

// A practice pitch under floodlights: cones in a slalom line, a mannequin wall and a small goal,
// behind the training production.
Picture TrainingBackground() {
  Picture p(569, 320);
  p.VerticalGradient(0, 0, 569, 150, Rgba{24, 40, 86, 255}, Rgba{70, 96, 150, 255});
  // The two x values add up to the picture width of 569, which makes the floodlights mirror each
  // other.
  for (float x : {60.0f, 509.0f}) {
    p.FillRect(static_cast<int>(x) - 2, 30, 4, 120, Rgba{50, 56, 70, 255});
    p.Disc(x, 30, 16, Rgba{255, 250, 220, 90});
    p.Disc(x, 30, 7, Rgba{255, 250, 230, 255});
  }
  p.VerticalGradient(0, 150, 569, 170, Rgba{46, 120, 60, 255}, Rgba{30, 90, 44, 255});
  for (int i = 0; i < 8; ++i)
    p.FillRect(0, 150 + i * 22, 569, 11, Rgba{255, 255, 255, static_cast<std::uint8_t>(12)});
  p.FillRect(0, 196, 569, 3, Rgba{230, 240, 230, 200});
  // The goal on the left, the mannequins in the middle, the cones to the right.
  p.Frame(40, 112, 110, 70, 4, Rgba{240, 240, 240, 255});
  // The net fills the inside of the 4 px goal frame: x runs from 44 to 146, and the last line is
  // at y = 170, above the bottom bar that starts at 178.
  for (int y = 120; y < 180; y += 10) p.FillRect(44, y, 102, 1, Rgba{220, 220, 220, 120});
  for (int i = 0; i < 4; ++i) {
    const int x = 210 + i * 30;
    p.FillRect(x, 140, 16, 50, Rgba{40, 70, 160, 255});
    p.Disc(static_cast<float>(x) + 8.0f, 134.0f, 9.0f, Rgba{40, 70, 160, 255});
  }
  for (int i = 0; i < 6; ++i) {
    const float x = 370.0f + 32.0f * static_cast<float>(i);
    // Odd cones stand 12 px higher than even ones (238 against 250), which gives the slalom its
    // zigzag.
    const float y = 250.0f - 12.0f * static_cast<float>(i % 2);
    p.Disc(x, y, 10, Rgba{250, 130, 30, 255});
    p.Disc(x, y - 6.0f, 5, Rgba{255, 210, 120, 255});
  }
  return p;
}

// A workshop of glowing flasks: the skill mixer.
Picture MixerBackground() {
  Picture p = GradientBackground(Rgba{10, 60, 70, 255}, Rgba{6, 24, 36, 255});
  for (int i = 0; i < 7; ++i) {
    const float cx = 50.0f + 78.0f * static_cast<float>(i);
    // Seven flasks give hues 0 to 300 in steps of 50; the remainder would first matter for a ninth
    // flask, at 400.
    const float hue = static_cast<float>(i * 50 % 360);
    p.FillRect(static_cast<int>(cx) - 5, 150, 10, 40, Rgba{160, 200, 210, 160});
    p.Disc(cx, 210, 26, FromHsv(hue, 0.6f, 0.9f, 200));
    p.Disc(cx, 210, 12, Rgba{255, 255, 255, 90});
  }
  p.FillRect(0, 240, 569, 80, Rgba{30, 40, 50, 255});
  p.FillRect(0, 240, 569, 4, Rgba{90, 120, 130, 255});
  return p;
}

// Formats one key frame as a JSON object. `values` is pasted in as it stands, so it must be
// ready-made JSON members without outer braces; when it is empty the comma before it is dropped
// too. Key(1, 6, "\"x\": 0") gives {"part": 1, "frame": 6, "x": 0}. Separators between keys are up
// to the caller.
std::string Key(int part, int frame, const std::string& values) {
  return "{\"part\": " + std::to_string(part) + ", \"frame\": " + std::to_string(frame) +
         (values.empty() ? "" : ", " + values) + "}";
}

// These sizes set both the drawn layout and the cell rectangles in the animation text of
// TrainingCut, which keeps the two in step.
constexpr int kW = 512, kBannerH = 128, kBall = 64;

void Ball(Picture& p, float cx, float cy) {
  p.Disc(cx, cy, 28, kWhite);
  p.Disc(cx, cy, 8, Rgba{30, 30, 30, 255});
  // The first patch sits straight above the centre and the others follow at 72 degree steps. They
  // reach 19 + 5 = 24 px out, within the ball's radius of 28.
  for (int i = 0; i < 5; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / 5.0f;
    p.Disc(cx + 19 * std::sin(a), cy - 19 * std::cos(a), 5, Rgba{30, 30, 30, 255});
  }
}

// A banner with its caption sweeping in, a ball bouncing across it, and a fade: `frames` frames
// at 30 per second; the one clip is named `clip`.
CutIn TrainingCut(const std::string& name, const std::string& clip, const std::string& caption,
                  float hue, int frames) {
  // The strings passed in go into the JSON unescaped, so `name` and `clip` must not contain quotes
  // or backslashes.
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

  // Integer division sets the timing: 36 frames give in = 6, out = 29 and mid = 17. Below ten
  // frames `out` would reach or pass the last key at frames - 1, and the keys would no longer be
  // in rising order.
  const int in = frames / 6, out = frames - frames / 5, mid = (in + out) / 2;
  std::string keys;
  keys += Key(1, 0, "\"x\": -900, \"y\": 0, \"alpha\": 1, \"cell\": 0") + ",\n";
  keys += Key(1, in, "\"x\": 0") + ",\n";
  // Alpha is keyed at 1 again here so that the fade belongs to the stretch from `out` to the last
  // frame and not to the whole clip.
  keys += Key(1, out, "\"x\": 30, \"alpha\": 1") + ",\n";
  keys += Key(1, frames - 1, "\"x\": 60, \"alpha\": 0") + ",\n";
  // The ball stays hidden until the banner stands, then goes up to y = 90 at `mid` and back to -30
  // at `out`. Its rotation has keys at the first and last frame only, two full turns apart.
  keys +=
      Key(2, 0, "\"x\": -260, \"y\": -30, \"rotation\": 0, \"cell\": 1, \"hide\": true") + ",\n";
  keys += Key(2, in, "\"x\": -200, \"y\": -30, \"hide\": false") + ",\n";
  keys += Key(2, mid, "\"x\": 0, \"y\": 90") + ",\n";
  keys += Key(2, out, "\"x\": 200, \"y\": -30") + ",\n";
  keys += Key(2, frames - 1, "\"x\": 260, \"y\": 40, \"rotation\": 720");
  // Keys count cells from 0 (banner, ball) and parts from 0 (root, banner, ball), so the banner is
  // part 1 with cell 0. The user data at `in` carries the animation's name, which can differ from
  // the clip's name.
  cut.data =
      "{\n\"fps\": 30,\n\"textures\": [\"" + cut.texture + "\"],\n\"cells\": [\n" +
      "{\"name\": \"banner\", \"texture\": 0, \"x\": 0, \"y\": 0, \"w\": " + std::to_string(kW) +
      ", \"h\": " + std::to_string(kBannerH) + "},\n" +
      "{\"name\": \"ball\", \"texture\": 0, \"x\": 0, \"y\": " + std::to_string(kBannerH) +
      ", \"w\": " + std::to_string(kBall) + ", \"h\": " + std::to_string(kBall) + "}\n],\n" +
      "\"parts\": [{\"name\": \"root\", \"parent\": -1}, {\"name\": \"banner\", "
      "\"parent\": 0, \"blend\": \"MIX\"}, {\"name\": \"ball\", \"parent\": 0, \"blend\": "
      "\"MIX\"}],\n" +
      "\"animations\": [{\"name\": \"" + clip + "\", \"frames\": " + std::to_string(frames) +
      ", \"labels\": {\"in\": " + std::to_string(in) + ", \"out\": " + std::to_string(out) +
      "},\n\"keys\": [\n" + keys + "\n],\n\"userData\": [{\"frame\": " + std::to_string(in) +
      ", \"text\": \"" + name + "\"}]}]\n}\n";
  return cut;
}

// A skill book: its cover in the trained parameter's colour, the level on its spine.
Picture SkillBook(float hue, const std::string& level) {
  Picture p(96, 96);
  p.FillRect(20, 10, 60, 78, FromHsv(hue, 0.75f, 0.85f));
  p.FillRect(20, 10, 10, 78, FromHsv(hue, 0.85f, 0.55f));
  // The page edges overlap the cover by 2 px, so they are drawn after it; the frame comes last and
  // encloses both.
  p.FillRect(78, 14, 6, 70, Rgba{240, 236, 220, 255});
  p.Frame(20, 10, 64, 78, 2, FromHsv(hue, 0.9f, 0.4f));
  p.Disc(55, 40, 14, Rgba{255, 255, 255, 220});
  std::string ignored;
  // x = 55 is the middle of the cover between the spine's edge at 30 and the cover's edge at 80.
  p.Text(level, 22, 55, 70, kWhite, &ignored);
  return p;
}

constexpr const char* kMixerFolder = "Assets/Resources/ssp/skillmixer/";
// Serves both as the sheet's entry name, with ".png" added, and as texture 0 in each mixer
// animation, so the reference and the entry cannot drift apart.
constexpr const char* kMixerSheet = "Assets/Resources/ssp/skillmixer/Texture/skillmixer_texture";
constexpr int kMixerW = 512, kMixerH = 256, kIcon = 96;

// The sheet: the caption banner along the bottom, the flask's glow, a star, a ring and the
// "TAP!" hint above it.
Picture MixerSheet() {
  // Four 128 px squares, centred at x = 64, 192, 320 and 448, lie over a banner 128 px high.
  // MixerAnimation repeats this layout as literal numbers, so a change here needs the same change
  // there.
  Picture p(kMixerW, kMixerH);
  std::string ignored;
  p.VerticalGradient(0, 128, kMixerW, 128, FromHsv(190.0f, 0.7f, 0.95f),
                     FromHsv(200.0f, 0.9f, 0.45f));
  p.Frame(0, 128, kMixerW, 128, 6, kWhite);
  p.Text("SKILL MIX!", 64, kMixerW / 2.0f, 192.0f, kWhite, &ignored);
  // Larger discs go first so that the smaller, more opaque ones end up on top. Alpha rises from 69
  // at radius 62 to 249 at radius 2; a radius above 85 would make it negative and wrap in the
  // cast.
  for (int r = 62; r > 0; r -= 4)
    p.Disc(64, 64, static_cast<float>(r),
           FromHsv(180.0f, 0.5f, 1.0f, static_cast<std::uint8_t>(255 - r * 3)));
  p.Disc(64, 64, 20, kWhite);
  // Each arm is a row of discs shrinking from radius 6 to 0.6. The four equal arms make the star
  // look the same after any quarter turn, which the mixer clips rely on where they join.
  for (int i = 0; i < 4; ++i) {
    const float a = 1.5707963f * static_cast<float>(i);
    for (int d = 0; d < 56; d += 2)
      p.Disc(192.0f + static_cast<float>(d) * std::cos(a),
             64.0f + static_cast<float>(d) * std::sin(a), 6.0f - static_cast<float>(d) / 10.0f,
             Rgba{255, 250, 200, 230});
  }
  p.Disc(320, 64, 60, Rgba{255, 255, 255, 230});
  p.Disc(320, 64, 52, Rgba{0, 0, 0, 0});
  p.Text("TAP!", 48, 448.0f, 64.0f, Rgba{255, 230, 90, 255}, &ignored);
  return p;
}

// One key before formatting; `values` follows the same rule as in Key. Keeping keys in a list lets
// each clip append them in any grouping and leaves the commas to MixerAnimation.
struct MixerKey {
  int part;
  int frame;
  std::string values;
};

// Builds the whole animation text around one clip; the three mixer clips share the same textures,
// cells and parts and differ in their keys, name and length. Cell and part numbers do not match:
// the banner is cell 0 but part 4, the glow cell 1 and part 1.
std::string MixerAnimation(const std::string& name, int frames, const std::vector<MixerKey>& keys) {
  // Texture 0 is the sheet; 1 to 5 the input icons, which the scene swaps in.
  std::string cells =
      "{\"name\": \"banner\", \"texture\": 0, \"x\": 0, \"y\": 0, \"w\": 512, \"h\": 128},\n"
      "{\"name\": \"glow\", \"texture\": 0, \"x\": 0, \"y\": 128, \"w\": 128, \"h\": 128},\n"
      "{\"name\": \"star\", \"texture\": 0, \"x\": 128, \"y\": 128, \"w\": 128, \"h\": 128},\n"
      "{\"name\": \"ring\", \"texture\": 0, \"x\": 256, \"y\": 128, \"w\": 128, \"h\": 128},\n"
      "{\"name\": \"tap\", \"texture\": 0, \"x\": 384, \"y\": 128, \"w\": 128, \"h\": 128}";
  std::string textures = "\"" + std::string(kMixerSheet) + "\"";
  std::string parts = "{\"name\": \"root\", \"parent\": -1}";
  for (const char* part : {"glow", "star", "ring", "banner", "tap"})
    parts += ", {\"name\": \"" + std::string(part) + "\", \"parent\": 0, \"blend\": \"MIX\"}";
  // The three lists grow together, so slot k is texture k, cell 4 + k and part 5 + k: "icon_1" is
  // texture 1, cell 5 and part 6. The cell covers 96 x 96 texels of whatever picture fills the
  // slot.
  for (int k = 1; k <= 5; ++k) {
    const std::string slot = "icon_" + std::to_string(k);
    textures += ", \"" + slot + "\"";
    cells += ",\n{\"name\": \"" + slot + "\", \"texture\": " + std::to_string(k) +
             ", \"x\": 0, \"y\": 0, \"w\": " + std::to_string(kIcon) +
             ", \"h\": " + std::to_string(kIcon) + "}";
    parts += ", {\"name\": \"" + slot + "\", \"parent\": 0, \"blend\": \"MIX\"}";
  }
  std::string key_text;
  for (const MixerKey& key : keys) {
    if (!key_text.empty()) key_text += ",\n";
    key_text += Key(key.part, key.frame, key.values);
  }
  return "{\n\"fps\": 30,\n\"textures\": [" + textures + "],\n\"cells\": [\n" + cells +
         "\n],\n\"parts\": [" + parts + "],\n\"animations\": [{\"name\": \"" + name +
         "\", \"frames\": " + std::to_string(frames) + ", \"keys\": [\n" + key_text + "\n]}]\n}\n";
}

// Parts: 1 glow, 2 star, 3 ring, 4 banner, 5 tap, 6 to 10 the icons.
std::vector<MixerKey> MixerHidden(std::initializer_list<int> parts) {
  // Starts a clip's key list with the parts it does not show; the callers then append the keys of
  // the others.
  std::vector<MixerKey> keys;
  for (int part : parts) keys.push_back({part, 0, "\"hide\": true"});
  return keys;
}

std::vector<MixerKey> MixerOpening() {
  auto keys = MixerHidden({5, 6, 7, 8, 9, 10});
  keys.push_back(
      {1, 0, "\"x\": 0, \"y\": 40, \"scaleX\": 0.2, \"scaleY\": 0.2, \"alpha\": 0, \"cell\": 1"});
  // The glow overshoots to 1.6 and settles at 1.4 by the last frame, the scale and position at
  // which the next two clips start, so they join without a jump.
  keys.push_back({1, 20, "\"scaleX\": 1.6, \"scaleY\": 1.6, \"alpha\": 1"});
  keys.push_back({1, 44, "\"scaleX\": 1.4, \"scaleY\": 1.4"});
  keys.push_back({2, 0, "\"x\": 0, \"y\": 40, \"rotation\": 0, \"alpha\": 0, \"cell\": 2"});
  keys.push_back({2, 20, "\"alpha\": 1"});
  keys.push_back({2, 44, "\"rotation\": 180"});
  // The ring gets its cell but no later key that shows it, so it stays hidden for this whole clip.
  keys.push_back({3, 0, "\"hide\": true, \"cell\": 3"});
  keys.push_back({4, 0, "\"x\": -900, \"y\": -150, \"cell\": 0"});
  keys.push_back({4, 12, "\"x\": 0"});
  keys.push_back({4, 44, "\"x\": 20"});
  return keys;
}

std::vector<MixerKey> MixerWait() {
  auto keys = MixerHidden({4, 6, 7, 8, 9, 10});
  // Glow scale and hint opacity have equal values at frames 0 and 29, and the star turns by
  // exactly 90 degrees, so the clip can repeat without a visible seam.
  keys.push_back({1, 0, "\"x\": 0, \"y\": 40, \"scaleX\": 1.4, \"scaleY\": 1.4, \"cell\": 1"});
  keys.push_back({1, 15, "\"scaleX\": 1.6, \"scaleY\": 1.6"});
  keys.push_back({1, 29, "\"scaleX\": 1.4, \"scaleY\": 1.4"});
  keys.push_back({2, 0, "\"x\": 0, \"y\": 40, \"rotation\": 0, \"cell\": 2"});
  keys.push_back({2, 29, "\"rotation\": 90"});
  keys.push_back({3, 0, "\"x\": 0, \"y\": 40, \"scaleX\": 1.8, \"scaleY\": 1.8, \"cell\": 3"});
  keys.push_back({5, 0, "\"x\": 0, \"y\": -140, \"alpha\": 1, \"cell\": 4"});
  keys.push_back({5, 15, "\"alpha\": 0.3"});
  keys.push_back({5, 29, "\"alpha\": 1"});
  return keys;
}

// The icons come in on the marks 105, 130, 155, 170 and 185, from a ring around the flask; the
// burst at 195.
std::vector<MixerKey> MixerInputs() {
  auto keys = MixerHidden({4, 5});
  keys.push_back(
      {1, 0, "\"x\": 0, \"y\": 40, \"scaleX\": 1.4, \"scaleY\": 1.4, \"alpha\": 1, \"cell\": 1"});
  keys.push_back({1, 195, "\"scaleX\": 1.6, \"scaleY\": 1.6, \"alpha\": 1"});
  // Alpha is still 1 here, so the glow first swells at full opacity and fades only in the last 14
  // frames.
  keys.push_back({1, 205, "\"scaleX\": 4.0, \"scaleY\": 4.0, \"alpha\": 1"});
  keys.push_back({1, 219, "\"scaleX\": 5.0, \"scaleY\": 5.0, \"alpha\": 0"});
  keys.push_back({2, 0, "\"x\": 0, \"y\": 40, \"rotation\": 0, \"cell\": 2"});
  keys.push_back({2, 219, "\"rotation\": 720"});
  keys.push_back(
      {3, 0, "\"x\": 0, \"y\": 40, \"scaleX\": 1.8, \"scaleY\": 1.8, \"alpha\": 1, \"cell\": 3"});
  // Repeats the values of frame 0, so the ring holds still until the burst.
  keys.push_back({3, 195, "\"scaleX\": 1.8, \"scaleY\": 1.8, \"alpha\": 1"});
  keys.push_back({3, 219, "\"scaleX\": 3.0, \"scaleY\": 3.0, \"alpha\": 0"});
  const int marks[] = {105, 130, 155, 170, 185};
  for (int k = 0; k < 5; ++k) {
    // Steps of 72 degrees starting at -90, on an ellipse of 330 by 220 around the flask at (0,
    // 40). The first icon gets (0, -180), the second (313, -27), as the casts cut toward zero.
    const float a = 1.2566371f * static_cast<float>(k) - 1.5707963f;
    const int x = static_cast<int>(330.0f * std::cos(a)),
              y = 40 + static_cast<int>(220.0f * std::sin(a));
    // Icons appear at frames 30, 45, 60, 75 and 90, so all five are out before the first one
    // leaves at 95. A changed mark must keep start < in - 10, or the keys below fall out of order.
    const int part = 6 + k, start = 30 + 15 * k, in = marks[k];
    keys.push_back({part, 0, "\"hide\": true, \"cell\": " + std::to_string(5 + k)});
    keys.push_back({part, start,
                    "\"hide\": false, \"x\": " + std::to_string(x) +
                        ", \"y\": " + std::to_string(y) + ", \"alpha\": 1, \"rotation\": 0"});
    // Keys the same position again so that the icon waits in the ring and covers the way to the
    // flask in its last ten frames. Alpha and rotation are left out, so they run from `start` to
    // `in`.
    keys.push_back(
        {part, in - 10, "\"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y)});
    keys.push_back({part, in, "\"x\": 0, \"y\": 40, \"alpha\": 0, \"rotation\": 360"});
  }
  return keys;
}

}  // namespace

// Each pair is an entry path and its content, PNG bytes or animation text. The lengths 45, 30 and
// 220 are one more than the last key frames 44, 29 and 219; a clip's keys and its length here must
// change together.
std::vector<std::pair<std::string, std::string>> MixerProduction() {
  const std::string prefab = std::string(kMixerFolder) + "prefab/";
  return {{std::string(kMixerSheet) + ".png", MixerSheet().EncodePng()},
          {prefab + "skillmixer_1.prefab", MixerAnimation("skillmixer_1", 45, MixerOpening())},
          {prefab + "skillmixer_2.prefab", MixerAnimation("skillmixer_2", 30, MixerWait())},
          {prefab + "skillmixer_3.prefab", MixerAnimation("skillmixer_3", 220, MixerInputs())}};
}

std::vector<std::pair<int, Picture>> CharaScreenBackgrounds() {
  return {{1, TrainingBackground()},
          {2000, ListBackground()},
          {2001, HubBackground()},
          {2002, MixerBackground()}};
}

std::vector<std::pair<int, Picture>> SkillItemPictures() {
  // Shot red, dribble green, pass blue; the second level's books carry "Lv2".
  return {{60001, SkillBook(5.0f, "Lv1")},   {60002, SkillBook(125.0f, "Lv1")},
          {60003, SkillBook(210.0f, "Lv1")}, {60021, SkillBook(350.0f, "Lv2")},
          {60022, SkillBook(20.0f, "Lv2")},  {60023, SkillBook(230.0f, "Lv2")}};
}

// The opening's clip has a name of its own, while the others reuse the animation's name. Its 40
// frames keep the banner in place from frame 6 to 32, against 6 to 29 for the 36-frame clips.
std::vector<CutIn> TrainingProduction() {
  return {TrainingCut("kst7203_tokkun_in_ont", "tokkun_in_sora_moji", "TRAINING!", 45.0f, 40),
          TrainingCut("kst7203_tokkun_shoot", "kst7203_tokkun_shoot", "SHOOT!", 0.0f, 36),
          TrainingCut("kst7203_tokkun_dribble", "kst7203_tokkun_dribble", "DRIBBLE!", 130.0f, 36),
          TrainingCut("kst7203_tokkun_pass", "kst7203_tokkun_pass", "PASS!", 210.0f, 36),
          TrainingCut("kst7203_tokkun_game", "kst7203_tokkun_game", "MATCH!", 280.0f, 36)};
}

std::vector<SheetRow> RarityMarkRows() {
  // Runs parallel to `letters`, indexed by rarity - 1: rarity 7 is "rarity_nr_0" with "NR". A new
  // rarity needs an entry at the same place in both arrays and a higher loop bound.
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
