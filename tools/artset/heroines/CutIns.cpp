// Sprite-animation data and pictures of the cut-ins.
#include "tools/artset/heroines/CutIns.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace artset {
namespace {

constexpr int kBannerW = 512, kBannerH = 128, kStar = 64;
// The heroine's portrait: the left half of her cut-in picture.
constexpr int kPortrait = 256;

std::string Key(int part, int frame, const std::string& values) {
  return "{\"part\": " + std::to_string(part) + ", \"frame\": " + std::to_string(frame) +
         (values.empty() ? "" : ", " + values) + "}";
}

std::string Cell(const std::string& name, int texture, int x, int y, int w, int h) {
  return "{\"name\": \"" + name + "\", \"texture\": " + std::to_string(texture) +
         ", \"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y) +
         ", \"w\": " + std::to_string(w) + ", \"h\": " + std::to_string(h) + "}";
}

void Star(Picture& p, int x0, int y0) {
  for (int i = 0; i < 5; ++i) {
    // Five discs in a ring with one in the middle: a star-like spark.
    const float a = 6.2831853f * static_cast<float>(i) / 5.0f;
    p.Disc(static_cast<float>(x0) + 32 + 18 * std::sin(a),
           static_cast<float>(y0) + 32 - 18 * std::cos(a), 9, Rgba{255, 240, 150, 255});
  }
  p.Disc(static_cast<float>(x0) + 32, static_cast<float>(y0) + 32, 14, Rgba{255, 255, 220, 255});
}

// A banner with its top `top` rows down the picture.
void Banner(Picture& p, int top, float hue) {
  p.VerticalGradient(0, top, kBannerW, kBannerH, FromHsv(hue, 0.8f, 1.0f),
                     FromHsv(hue, 0.9f, 0.5f));
  p.Frame(0, top, kBannerW, kBannerH, 6, Rgba{255, 255, 255, 255});
}

// The frames at which a sweep stands in and starts to go.
int InFrame(int frames) {
  return frames / 6;
}
int OutFrame(int frames) {
  return frames - frames / 5;
}

// A part that slides from `from` to `x` at height `y`, drifts on, and fades out.
std::string SweepKeys(int part, int frames, int from, int x, int y, int cell, int drift) {
  return Key(part, 0,
             "\"x\": " + std::to_string(from) + ", \"y\": " + std::to_string(y) +
                 ", \"alpha\": 1, \"cell\": " + std::to_string(cell)) +
         ",\n" + Key(part, InFrame(frames), "\"x\": " + std::to_string(x)) + ",\n" +
         Key(part, OutFrame(frames), "\"x\": " + std::to_string(x + drift) + ", \"alpha\": 1") +
         ",\n" +
         Key(part, frames - 1, "\"x\": " + std::to_string(x + drift * 3 / 2) + ", \"alpha\": 0");
}

// The spark: grows in as the banner stands and spins until the end.
std::string StarKeys(int part, int frames, int cell) {
  return Key(part, 0,
             "\"x\": 180, \"y\": 90, \"rotation\": 0, \"scaleX\": 0.2, \"scaleY\": 0.2, "
             "\"cell\": " +
                 std::to_string(cell) + ", \"hide\": true") +
         ",\n" + Key(part, InFrame(frames), "\"scaleX\": 1.2, \"scaleY\": 1.2, \"hide\": false") +
         ",\n" + Key(part, frames - 1, "\"rotation\": 360, \"scaleX\": 0.8, \"scaleY\": 0.8");
}

// The clip `name` with the animation's key frames; its user data names it as the banner stands.
std::string Clip(const std::string& name, int frames, const std::string& keys) {
  return "\"animations\": [{\"name\": \"" + name + "\", \"frames\": " + std::to_string(frames) +
         ", \"labels\": {\"in\": " + std::to_string(InFrame(frames)) +
         ", \"out\": " + std::to_string(OutFrame(frames)) + "},\n\"keys\": [\n" + keys +
         "\n],\n\"userData\": [{\"frame\": " + std::to_string(InFrame(frames)) + ", \"text\": \"" +
         name + "\"}]}]\n}\n";
}

}  // namespace

CutIn MakeCutIn(const std::string& name, float hue, int frames) {
  CutIn cut;
  cut.name = name;
  cut.texture = name + "_tex";
  // Texels count from the bottom: the banner fills the lower rows, the star sits above it.
  cut.picture = Picture(kBannerW, kBannerH + kStar);
  Banner(cut.picture, kStar, hue);
  Star(cut.picture, 0, 0);
  const std::string keys = SweepKeys(1, frames, -900, 0, 0, 0, 40) + ",\n" + StarKeys(2, frames, 1);
  cut.data = "{\n\"fps\": 30,\n\"textures\": [\"" + cut.texture + "\"],\n\"cells\": [\n" +
             Cell("banner", 0, 0, 0, kBannerW, kBannerH) + ",\n" +
             Cell("star", 0, 0, kBannerH, kStar, kStar) + "\n],\n" +
             "\"parts\": [{\"name\": \"root\", \"parent\": -1}, {\"name\": \"banner\", \"parent\": "
             "0, \"blend\": \"MIX\"}, {\"name\": \"star\", \"parent\": 0, \"blend\": \"ADD\"}],\n" +
             Clip(name, frames, keys);
  return cut;
}

Picture BannerSheet(const std::vector<float>& hues) {
  const int rows = static_cast<int>(hues.size());
  Picture p(kBannerW, kStar + rows * kBannerH);
  Star(p, 0, 0);
  for (int row = 0; row < rows; ++row)
    Banner(p, kStar + row * kBannerH, hues[static_cast<size_t>(row)]);
  return p;
}

Picture CutInSlotStandIn() {
  return Picture(2 * kPortrait, kPortrait);
}

std::string MatchCutInData(const std::string& name, int row, int rows, int frames, bool is_prompt) {
  // Banner rows count down from the spark at the top of the sheet; texels count from its bottom.
  const std::string cells = Cell("banner", 0, 0, (rows - 1 - row) * kBannerH, kBannerW, kBannerH) +
                            ",\n" + Cell("star", 0, 0, rows * kBannerH, kStar, kStar) + ",\n" +
                            Cell("player", 1, 0, 0, kPortrait, kPortrait) + ",\n" +
                            Cell("enemy", 2, 0, 0, kPortrait, kPortrait);
  const std::string keys = SweepKeys(1, frames, -900, 0, -60, 0, 40) + ",\n" +
                           (is_prompt ? SweepKeys(2, frames, 1000, 160, 70, 2, 10)
                                      : SweepKeys(2, frames, -1000, -150, 70, 2, 20)) +
                           ",\n" +
                           (is_prompt ? SweepKeys(3, frames, 1200, 420, 70, 3, -10)
                                      : SweepKeys(3, frames, 1000, 150, 70, 3, -20)) +
                           ",\n" + StarKeys(4, frames, 1);
  return "{\n\"fps\": 30,\n\"textures\": [\"" + std::string(kBannerSheet) + "\", \"" +
         kCutInSlots[0] + "\", \"" + kCutInSlots[1] + "\"],\n\"cells\": [\n" + cells + "\n],\n" +
         "\"parts\": [{\"name\": \"root\", \"parent\": -1}, {\"name\": \"banner\", \"parent\": 0, "
         "\"blend\": \"MIX\"}, {\"name\": \"player\", \"parent\": 0, \"blend\": \"MIX\"}, "
         "{\"name\": \"enemy\", \"parent\": 0, \"blend\": \"MIX\"}, {\"name\": \"star\", "
         "\"parent\": 0, \"blend\": \"ADD\"}],\n" +
         Clip(name, frames, keys);
}

CutIn MakeCaption(const std::string& name, const std::string& caption, int frames) {
  CutIn cut;
  cut.name = name;
  cut.texture = name + "_tex";
  cut.picture = Picture(kBannerW, kBannerH);
  std::string ignored;  // the set checks the font before it draws
  // Capitals run about 0.65 of the font size wide: a long caption gets a smaller font to fit.
  const float wide = 0.65f * static_cast<float>(std::max<size_t>(caption.size(), 1));
  const int px = std::min(72, static_cast<int>((kBannerW - 24) / wide));
  cut.picture.Text(caption, px, kBannerW / 2.0f, kBannerH / 2.0f, Rgba{255, 255, 255, 255},
                   &ignored);
  // Shown once the banner stands (from either side), gone as it fades.
  const int in = InFrame(frames), out = OutFrame(frames);
  std::string keys;
  keys += Key(1, 0, "\"x\": 0, \"y\": 0, \"alpha\": 0, \"cell\": 0") + ",\n";
  keys += Key(1, in, "\"alpha\": 0") + ",\n";
  keys += Key(1, in + 2, "\"alpha\": 1") + ",\n";
  keys += Key(1, out, "\"alpha\": 1") + ",\n";
  keys += Key(1, frames - 1, "\"alpha\": 0");
  cut.data = "{\n\"fps\": 30,\n\"textures\": [\"" + cut.texture + "\"],\n\"cells\": [\n" +
             Cell("caption", 0, 0, 0, kBannerW, kBannerH) + "\n],\n" +
             "\"parts\": [{\"name\": \"root\", \"parent\": -1}, {\"name\": \"caption\", "
             "\"parent\": 0, \"blend\": \"MIX\"}],\n" +
             "\"animations\": [{\"name\": \"" + name + "\", \"frames\": " + std::to_string(frames) +
             ",\n\"keys\": [\n" + keys + "\n]}]\n}\n";
  return cut;
}

}  // namespace artset
