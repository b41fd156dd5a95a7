// Sprite-animation data and pictures of the cut-ins.
#include "tools/artset/CutIns.h"

#include <cmath>
#include <string>

namespace artset {
namespace {

constexpr int kBannerW = 512, kBannerH = 128, kStar = 64;

std::string Key(int part, int frame, const std::string& values) {
  return "{\"part\": " + std::to_string(part) + ", \"frame\": " + std::to_string(frame) +
         (values.empty() ? "" : ", " + values) + "}";
}

// The outer discs reach 18 + 9 = 27 from the centre at 32, which leaves 5 texels free on each side
// of the cell, so nothing spills into the neighbouring picture area. The middle disc comes last to
// lie over their inner edges.
void Star(Picture& p, int x0, int y0) {
  for (int i = 0; i < 5; ++i) {
    // Five discs in a ring with one in the middle: a star-like spark.
    const float a = 6.2831853f * static_cast<float>(i) / 5.0f;
    p.Disc(static_cast<float>(x0) + 32 + 18 * std::sin(a),
           static_cast<float>(y0) + 32 - 18 * std::cos(a), 9, Rgba{255, 240, 150, 255});
  }
  p.Disc(static_cast<float>(x0) + 32, static_cast<float>(y0) + 32, 14, Rgba{255, 255, 220, 255});
}

}  // namespace

CutIn MakeCutIn(const std::string& name, float hue, int frames) {
  CutIn cut;
  cut.name = name;
  cut.texture = name + "_tex";
  // Texels count from the bottom: the banner fills the lower rows, the star sits above it.
  cut.picture = Picture(kBannerW, kBannerH + kStar);
  cut.picture.VerticalGradient(0, kStar, kBannerW, kBannerH, FromHsv(hue, 0.8f, 1.0f),
                               FromHsv(hue, 0.9f, 0.5f));
  cut.picture.Frame(0, kStar, kBannerW, kBannerH, 6, Rgba{255, 255, 255, 255});
  Star(cut.picture, 0, 0);

  // With 30 frames, in is 5 and out is 24. Below 10 frames out equals the last frame, and two
  // banner keys would share it.
  const int in = frames / 6, out = frames - frames / 5;
  std::string keys;
  keys += Key(1, 0, "\"x\": -900, \"y\": 0, \"alpha\": 1, \"cell\": 0") + ",\n";
  keys += Key(1, in, "\"x\": 0") + ",\n";
  keys += Key(1, out, "\"x\": 40, \"alpha\": 1") + ",\n";
  keys += Key(1, frames - 1, "\"x\": 60, \"alpha\": 0") + ",\n";
  // The star waits hidden and small until the banner has arrived, is at its largest at in, then
  // shrinks to 0.8 while completing one turn by the last frame. It has no alpha keys, so the fade
  // at out is the banner's alone.
  keys += Key(2, 0,
              "\"x\": 180, \"y\": 90, \"rotation\": 0, \"scaleX\": 0.2, \"scaleY\": 0.2, "
              "\"cell\": 1, \"hide\": true") +
          ",\n";
  keys += Key(2, in, "\"scaleX\": 1.2, \"scaleY\": 1.2, \"hide\": false") + ",\n";
  keys += Key(2, frames - 1, "\"rotation\": 360, \"scaleX\": 0.8, \"scaleY\": 0.8");
  // Keys refer to cells and parts by array position, so the order here must match the numbers
  // passed to Key. The star's cell starts at y 128 because cells count from the bottom, although
  // Star drew it at the picture's top. The names are inserted unescaped and must hold no quotes or
  // backslashes.
  cut.data =
      "{\n\"fps\": 30,\n\"textures\": [\"" + cut.texture + "\"],\n\"cells\": [\n" +
      "{\"name\": \"banner\", \"texture\": 0, \"x\": 0, \"y\": 0, \"w\": " +
      std::to_string(kBannerW) + ", \"h\": " + std::to_string(kBannerH) + "},\n" +
      "{\"name\": \"star\", \"texture\": 0, \"x\": 0, \"y\": " + std::to_string(kBannerH) +
      ", \"w\": " + std::to_string(kStar) + ", \"h\": " + std::to_string(kStar) + "}\n],\n" +
      "\"parts\": [{\"name\": \"root\", \"parent\": -1}, {\"name\": \"banner\", \"parent\": 0, "
      "\"blend\": \"MIX\"}, {\"name\": \"star\", \"parent\": 0, \"blend\": \"ADD\"}],\n" +
      "\"animations\": [{\"name\": \"" + name + "\", \"frames\": " + std::to_string(frames) +
      ", \"labels\": {\"in\": " + std::to_string(in) + ", \"out\": " + std::to_string(out) +
      "},\n\"keys\": [\n" + keys + "\n],\n\"userData\": [{\"frame\": " + std::to_string(in) +
      ", \"text\": \"" + name + "\"}]}]\n}\n";
  return cut;
}

CutIn MakeCaption(const std::string& name, const std::string& caption, int frames) {
  CutIn cut;
  cut.name = name;
  cut.texture = name + "_tex";
  // The picture is exactly one cell, with no strip above it, so the text is centred on the whole
  // picture and the cell starts at 0, 0.
  cut.picture = Picture(kBannerW, kBannerH);
  std::string ignored;  // the set checks the font before it draws
  cut.picture.Text(caption, 72, kBannerW / 2.0f, kBannerH / 2.0f, Rgba{255, 255, 255, 255},
                   &ignored);
  // Shown once the banner stands (from either side), gone as it fades.
  const int in = frames / 6, out = frames - frames / 5;
  std::string keys;
  keys += Key(1, 0, "\"x\": 0, \"y\": 0, \"alpha\": 0, \"cell\": 0") + ",\n";
  // Alpha 0 is keyed again at in to keep the caption invisible until then; without it the text
  // would fade in from frame 0. With 30 frames it is clear up to 5, opaque from 7 to 24 and gone
  // at 29. The in and out formulas equal those in MakeCutIn, so a caption lines up with a banner
  // only when both get the same frame count.
  keys += Key(1, in, "\"alpha\": 0") + ",\n";
  keys += Key(1, in + 2, "\"alpha\": 1") + ",\n";
  keys += Key(1, out, "\"alpha\": 1") + ",\n";
  keys += Key(1, frames - 1, "\"alpha\": 0");
  // Only one cell and one moving part exist here, and the animation carries neither labels nor
  // userData, unlike the one MakeCutIn writes.
  cut.data =
      "{\n\"fps\": 30,\n\"textures\": [\"" + cut.texture + "\"],\n\"cells\": [\n" +
      "{\"name\": \"caption\", \"texture\": 0, \"x\": 0, \"y\": 0, \"w\": " +
      std::to_string(kBannerW) + ", \"h\": " + std::to_string(kBannerH) + "}\n],\n" +
      "\"parts\": [{\"name\": \"root\", \"parent\": -1}, {\"name\": \"caption\", \"parent\": 0, "
      "\"blend\": \"MIX\"}],\n" +
      "\"animations\": [{\"name\": \"" + name + "\", \"frames\": " + std::to_string(frames) +
      ",\n\"keys\": [\n" + keys + "\n]}]\n}\n";
  return cut;
}

}  // namespace artset
