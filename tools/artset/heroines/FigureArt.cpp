// Sprite-animation data and default pictures of the small heroine figure.
#include "tools/artset/heroines/FigureArt.h"

#include <string>

#include "tools/artset/kit/Picture.h"

namespace artset {
namespace {

// A slot's index in kSlots is also its texture and cell number in the clip data, its case in
// SlotPicture and, plus one, its part number, since part 0 is the root. Reordering kSlots means
// reordering the cases of SlotPicture too.
struct Slot {
  const char* texture;
  int w, h;
  float scale;  // of the cell on the figure
  // With scale this gives the space a cell takes: the shirt, 128 high at 0.5 about 86, spans 54 to
  // 118.
  float y;      // the cell's centre above the feet, figure pixels
};
// Draw order: shorts, shirt, head, face.
constexpr Slot kSlots[] = {{"player_uf_00_01", 128, 64, 0.45f, 40.0f},
                           {"player_uf_00_00", 128, 128, 0.5f, 86.0f},
                           {"player_hd_00_00", 64, 64, 0.95f, 136.0f},
                           {"player_00_00", 64, 64, 0.8f, 130.0f}};

// Coordinates are texture pixels with y growing downward, so the legs start at y 30, where the
// shorts end.
Picture SlotPicture(int index) {
  const Slot& slot = kSlots[index];
  Picture p(slot.w, slot.h);
  const Rgba kit{60, 120, 220, 255}, dark{30, 50, 110, 255};
  const Rgba skin{255, 220, 190, 255}, hair{90, 60, 40, 255}, ink{40, 30, 30, 255};
  switch (index) {
    case 0:  // shorts with two legs below
      p.FillRect(24, 0, 80, 30, dark);
      p.FillRect(32, 30, 20, 34, skin);
      p.FillRect(76, 30, 20, 34, skin);
      break;
    case 1:  // shirt with sleeves
      p.FillRect(28, 20, 72, 100, kit);
      p.FillRect(4, 20, 26, 40, kit);
      p.FillRect(98, 20, 26, 40, kit);
      p.FillRect(52, 20, 24, 10, skin);
      break;
    case 2:  // hair behind the face
      p.Disc(32, 30, 31, hair);
      break;
    default:  // face
      p.Disc(32, 34, 24, skin);
      p.Disc(23, 34, 4, ink);
      p.Disc(41, 34, 4, ink);
      p.FillRect(27, 46, 10, 3, Rgba{200, 80, 80, 255});
      break;
  }
  return p;
}

// `values` goes in as it is, so it must already be JSON members without a leading comma; an empty
// one leaves out the separator as well.
std::string Key(int part, int frame, const std::string& values) {
  return "{\"part\": " + std::to_string(part) + ", \"frame\": " + std::to_string(frame) +
         (values.empty() ? "" : ", " + values) + "}";
}

// std::to_string writes six decimals: "0.940000" becomes "0.94" and "8.000000" becomes "8".
std::string Num(float v) {
  std::string text = std::to_string(v);
  while (text.back() == '0') text.pop_back();
  // The point has stopped the loop above, so 50 ends as "50." and then "50", never as "5".
  if (text.back() == '.') text.pop_back();
  return text;
}

// One key of the root; `scale` is written to both axes.
struct Pose {
  int frame;
  float y, rotation, scale;
};

// The root's moves; the body parts follow it.
std::vector<Pose> PosesOf(FigureMove move, int* frames) {
  // Each move ends on frame `*frames` - 1 in the pose it began with, so a repeated clip joins
  // without a jump. Keep both when changing a move.
  switch (move) {
    case FigureMove::Run:
      *frames = 16;
      return {{0, 0, -4, 1}, {4, 8, 0, 1}, {8, 0, 4, 1}, {12, 8, 0, 1}, {15, 0, -4, 1}};
    case FigureMove::Jump:
      *frames = 30;
      return {{0, 0, 0, 1}, {6, -6, 0, 1}, {15, 50, 0, 1}, {24, 0, 0, 1}, {29, 0, 0, 1}};
    case FigureMove::HighJump:
      // The captain's cheer: a crouch, a higher leap swaying side to side at its top and a
      // landing, upright all through, so a still at any frame shows her on her feet.
      *frames = 36;
      return {{0, 0, 0, 1},        {5, -8, 0, 0.94f}, {12, 70, -6, 1.04f}, {18, 80, 6, 1.04f},
              {24, 70, -6, 1.04f}, {30, 0, 0, 0.96f}, {35, 0, 0, 1}};
    case FigureMove::Look:
      *frames = 40;
      return {{0, 0, 0, 1}, {10, 0, 10, 1}, {30, 0, -10, 1}, {39, 0, 0, 1}};
    // Shares its branch with default, so `*frames` is set for any value of the enum.
    case FigureMove::Nod:
    default:
      *frames = 30;
      return {{0, 0, 0, 1}, {10, 0, 0, 0.92f}, {20, 0, 0, 1.04f}, {29, 0, 0, 1}};
  }
}

std::string ClipData(const FigureClip& clip) {
  int frames = 1;
  const std::vector<Pose> poses = PosesOf(clip.move, &frames);
  // Root keys can all end in a comma because the four slot keys always follow them.
  std::string keys;
  for (const Pose& pose : poses)
    keys += Key(0, pose.frame,
                "\"y\": " + Num(pose.y) + ", \"rotation\": " + Num(pose.rotation) +
                    ", \"scaleX\": " + Num(pose.scale) + ", \"scaleY\": " + Num(pose.scale)) +
            ",\n";
  // The slots need one key each, on frame 0, because only the root is animated.
  for (int i = 0; i < 4; ++i) {
    const Slot& slot = kSlots[i];
    keys += Key(i + 1, 0,
                "\"x\": 0, \"y\": " + Num(slot.y) + ", \"scaleX\": " + Num(slot.scale) +
                    ", \"scaleY\": " + Num(slot.scale) + ", \"cell\": " + std::to_string(i));
    keys += i < 3 ? ",\n" : "\n";
  }
  // The root comes first with parent -1, which makes it the part 0 that the keys and the slots'
  // "parent" refer to.
  std::string textures, cells, parts = "{\"name\": \"root\", \"parent\": -1}";
  // Textures, cells and parts refer to each other by position, so one loop fills all three in
  // kSlots order. Each cell covers its whole texture.
  for (int i = 0; i < 4; ++i) {
    const Slot& slot = kSlots[i];
    textures += std::string(i ? ", " : "") + "\"" + slot.texture + "\"";
    cells += std::string(i ? ",\n" : "") + "{\"name\": \"" + slot.texture +
             "\", \"texture\": " + std::to_string(i) +
             ", \"x\": 0, \"y\": 0, \"w\": " + std::to_string(slot.w) +
             ", \"h\": " + std::to_string(slot.h) + "}";
    parts += std::string(", {\"name\": \"") + slot.texture + "\", \"parent\": 0}";
  }
  return "{\n\"fps\": 30,\n\"textures\": [" + textures + "],\n\"cells\": [\n" + cells +
         "\n],\n\"parts\": [" + parts + "],\n\"animations\": [{\"name\": \"" + clip.name +
         "\", \"frames\": " + std::to_string(frames) + ",\n\"keys\": [\n" + keys + "]}]\n}\n";
}

// Only the hue comes from the look. Face and hair pictures both use this colour, so the fringe
// matches the hair behind it.
Rgba HairColor(const Look& look) {
  return FromHsv(look.hue, 0.7f, 0.45f);
}

}  // namespace

Picture FigureFacePicture(const Look& look) {
  Picture p(64, 64);
  const Rgba skin{255, 220, 190, 255}, ink{40, 30, 30, 255}, hair = HairColor(look);
  p.Disc(32, 34, 24, skin);
  // The fringe: the face's top under her hair.
  for (int y = 10; y < 24; ++y)
    for (int x = 8; x < 56; ++x) {
      // Measured from the pixel's centre to the face disc's centre. The fringe stays inside the
      // disc and its lower edge drops towards the sides: at x 32 it stops before y 20, at x 50 (dx
      // 18.5, 342 / 160 cut to 2) before y 22.
      const float dx = x + 0.5f - 32.0f, dy = y + 0.5f - 34.0f;
      if (dx * dx + dy * dy <= 24.0f * 24.0f && y < 20 + static_cast<int>(dx * dx / 160.0f))
        p.Blend(x, y, hair);
    }
  p.Disc(23, 34, 3.5f, ink);
  p.Disc(41, 34, 3.5f, ink);
  p.Disc(17, 42, 4, Rgba{240, 120, 120, 90});
  p.Disc(47, 42, 4, Rgba{240, 120, 120, 90});
  p.FillRect(28, 46, 8, 2, Rgba{200, 80, 80, 255});
  return p;
}

Picture FigureHairPicture(const Look& look) {
  Picture p(64, 64);
  const Rgba hair = HairColor(look);
  p.Disc(32, 30, 30, hair);
  // Two tails below the ears.
  p.Disc(8, 44, 9, hair);
  p.Disc(56, 44, 9, hair);
  // The shine goes on last, or the hair disc would cover it.
  p.Disc(24, 14, 8, Mix(hair, Rgba{255, 255, 255, 255}, 0.25f));
  return p;
}

// The pictures are added once however many clips there are, under the texture names that ClipData
// writes, which is how a clip's slots find them.
std::vector<std::pair<std::string, std::string>> FigureBundleEntries(
    const std::vector<FigureClip>& clips) {
  std::vector<std::pair<std::string, std::string>> entries;
  for (const FigureClip& clip : clips)
    entries.emplace_back("prefab/" + clip.name + ".json", ClipData(clip));
  for (int i = 0; i < 4; ++i)
    entries.emplace_back(std::string(kSlots[i].texture) + ".png", SlotPicture(i).EncodePng());
  return entries;
}

}  // namespace artset
