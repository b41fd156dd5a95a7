/*
 * Builds the entries of the scout production's bundle: animation JSON under "prefab/" and the PNG
 * textures it names. Each Slotted row describes one animation with a background panel and a number
 * of face slots; Build turns it into text by calling the row's key function once per slot, and
 * adds the panel picture. ScoutProductionBundle then appends the shared blank faces and the
 * cut-ins made elsewhere. Texture names in the JSON must match the PNG entry names without their
 * extension.
 */
#include "tools/artset/cards/ScoutProductionArt.h"

#include <string>

#include "tools/artset/heroines/CutIns.h"
#include "tools/artset/kit/Picture.h"

namespace artset {

namespace {

constexpr int kFace = 64;
constexpr int kBackW = 512, kBackH = 128;
// The fall sounds' frames: each heroine lands on hers.
constexpr int kLand[] = {4, 8, 13, 20, 27, 32, 38, 43, 47, 51, 55, 59};

std::string TwoDigits(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

// `values` is ready-made JSON members and must not be empty, or a comma would be left before the
// brace.
std::string Key(int part, int frame, const std::string& values) {
  return "{\"part\": " + std::to_string(part) + ", \"frame\": " + std::to_string(frame) + ", " +
         values + "}";
}

struct Slotted {
  std::string name;
  std::vector<std::string> animations;  // one clip each, the same keys
  int frames = 0;
  // At most 12: kLand has that many frames and the bundle that many blank faces.
  int slots = 0;
  float hue = 0.0f;
  // Keys of slot n (1-based) on part `part`.
  std::string (*keys)(int part, int n, int frames) = nullptr;
  std::string user_data;  // the clip's key-frame texts, JSON
};

// Two rows of six, 180 apart. Slot 8 is the second of the lower row: x -270, y -90, landing at
// frame 43. The middle key repeats y 420, so the face waits up there until frame 39 and falls
// within four frames. Slot 1 lands at frame 4 and so starts at once.
std::string FallKeys(int part, int n, int /*frames*/) {
  const int land = kLand[n - 1];
  const int x = -450 + ((n - 1) % 6) * 180;
  const int y = (n - 1) < 6 ? 90 : -90;
  return Key(part, 0,
             "\"x\": " + std::to_string(x) + ", \"y\": 420, \"cell\": " + std::to_string(n)) +
         ",\n" + Key(part, land > 4 ? land - 4 : 0, "\"y\": 420") + ",\n" +
         Key(part, land, "\"y\": " + std::to_string(y));
}

// Grows past its final size and settles: with 40 frames the keys fall on 0, 13 and 39. Cell 1 is
// the first face, as cell 0 is the background.
std::string RevealKeys(int part, int /*n*/, int frames) {
  return Key(part, 0, "\"x\": 0, \"y\": 20, \"scaleX\": 0.3, \"scaleY\": 0.3, \"cell\": 1") +
         ",\n" + Key(part, frames / 3, "\"scaleX\": 2.6, \"scaleY\": 2.6") + ",\n" +
         Key(part, frames - 1, "\"scaleX\": 2.4, \"scaleY\": 2.4");
}

// Starts at the scale and place where RevealKeys ends, so going from one to the other shows no
// jump, and returns to y 20 at its end so that it can repeat.
std::string LoopKeys(int part, int /*n*/, int frames) {
  return Key(part, 0, "\"x\": 0, \"y\": 20, \"scaleX\": 2.4, \"scaleY\": 2.4, \"cell\": 1") +
         ",\n" + Key(part, frames / 2, "\"y\": 30") + ",\n" + Key(part, frames - 1, "\"y\": 20");
}

// The faces stand 100 apart and appear one after another, each fading in over six frames and two
// frames behind its neighbour. Slot 1 fades from frame 6 to 12, slot 11 from 26 to 32, well inside
// the 50 frames.
std::string FinaleKeys(int part, int n, int frames) {
  const int x = -500 + (n - 1) * 100;
  return Key(part, 0,
             "\"x\": " + std::to_string(x) +
                 ", \"y\": -60, \"alpha\": 0, \"cell\": " + std::to_string(n)) +
         ",\n" + Key(part, 4 + n * 2, "\"alpha\": 0") + ",\n" +
         Key(part, 10 + n * 2, "\"alpha\": 1") + ",\n" + Key(part, frames - 1, "\"alpha\": 1");
}

// The background panel, then one face part per slot over it.
std::vector<std::pair<std::string, std::string>> Build(const Slotted& s) {
  const std::string back = s.name + "_tex";
  std::string textures = "\"" + back + "\"";
  std::string cells =
      "{\"name\": \"back\", \"texture\": 0, \"x\": 0, \"y\": 0, \"w\": " + std::to_string(kBackW) +
      ", \"h\": " + std::to_string(kBackH) + "}";
  std::string parts =
      "{\"name\": \"root\", \"parent\": -1}, {\"name\": \"back\", \"parent\": 0, \"blend\": "
      "\"MIX\"}";
  // Part 1 is the panel. The scales stretch its 512 x 128 pixels to about 1178 x 666.
  std::string keys = Key(1, 0,
                         "\"x\": 0, \"y\": 0, \"scaleX\": 2.3, \"scaleY\": 5.2, "
                         "\"alpha\": 0.9, \"cell\": 0");
  // The lists grow in step, and the indexes rest on that: slot n is texture n and cell n, after
  // the background's 0, but part n + 1, after the root and the background.
  for (int n = 1; n <= s.slots; ++n) {
    const std::string nn = TwoDigits(n);
    textures += ", \"player_" + nn + "_00\"";
    cells += ",\n{\"name\": \"face" + nn + "\", \"texture\": " + std::to_string(n) +
             ", \"x\": 0, \"y\": 0, \"w\": " + std::to_string(kFace) +
             ", \"h\": " + std::to_string(kFace) + "}";
    parts += ", {\"name\": \"chara" + nn + "\", \"parent\": 0, \"blend\": \"MIX\"}";
    keys += ",\n" + s.keys(n + 1, n, s.frames);
  }
  std::string clips;
  // Clips of one row differ in name alone; they share keys, length and user data.
  for (const std::string& clip : s.animations) {
    if (!clips.empty()) clips += ",\n";
    clips += "{\"name\": \"" + clip + "\", \"frames\": " + std::to_string(s.frames) +
             ", \"keys\": [\n" + keys + "\n], \"userData\": [" + s.user_data + "]}";
  }
  const std::string data = "{\n\"fps\": 30,\n\"textures\": [" + textures + "],\n\"cells\": [\n" +
                           cells + "\n],\n\"parts\": [" + parts + "],\n\"animations\": [\n" +
                           clips + "\n]\n}\n";
  Picture panel(kBackW, kBackH);
  panel.VerticalGradient(0, 0, kBackW, kBackH, FromHsv(s.hue, 0.7f, 0.55f, 200),
                         FromHsv(s.hue, 0.8f, 0.2f, 200));
  return {{"prefab/" + s.name + ".json", data}, {back + ".png", panel.EncodePng()}};
}

std::string FallUserData() {
  // "<...NN>,<side>": a lucky heroine's close-up as she lands.
  std::string texts;
  // The frames come from the same table as FallKeys, so text and landing stay together: frame 4
  // has "chara01,L", frame 8 "chara02,R".
  for (int n = 1; n <= 12; ++n) {
    if (!texts.empty()) texts += ", ";
    texts += "{\"frame\": " + std::to_string(kLand[n - 1]) + ", \"text\": \"chara" + TwoDigits(n) +
             (n % 2 ? ",L" : ",R") + "\"}";
  }
  return texts;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ScoutProductionBundle() {
  std::vector<std::pair<std::string, std::string>> entries;
  const Slotted slotted[] = {
      {"scout_0", {"scout_0"}, 64, 12, 200.0f, &FallKeys, FallUserData()},
      {"scout_3", {"scout_3"}, 40, 1, 45.0f, &RevealKeys, ""},
      {"scout_4", {"scout_4"}, 40, 1, 45.0f, &LoopKeys, ""},
      // Two clips: the second for a draw of fewer than two heroines.
      {"scout_5", {"scout_5", "scout_5_one"}, 50, 11, 300.0f, &FinaleKeys, ""},
  };
  for (const Slotted& s : slotted) {
    for (auto& entry : Build(s)) entries.push_back(std::move(entry));
  }
  // A slot's own picture until the heroine's face replaces it: a plain silhouette, one per
  // slot for all the animations.
  Picture blank(kFace, kFace);
  blank.Disc(kFace / 2.0f, kFace / 2.0f, kFace / 2.0f - 2, Rgba{200, 200, 220, 255});
  // Twelve covers the largest row, scout_0; the others use the first of the same pictures.
  for (int n = 1; n <= 12; ++n) {
    entries.emplace_back("player_" + TwoDigits(n) + "_00.png", blank.EncodePng());
  }
  for (const CutIn& cut :
       {MakeCutIn("scout_gekiatu_roop2", 50.0f, 30), MakeCutIn("scout_gekiatu_roop2-2", 50.0f, 30),
        MakeCutIn("scout_makasena", 0.0f, 40), MakeCutIn("scout_1", 260.0f, 40),
        MakeCutIn("scout_1_bg", 240.0f, 40), MakeCutIn("scout_black_fade", 230.0f, 20),
        MakeCutIn("scout_titan", 120.0f, 60), MakeCutIn("scout_corvo", 30.0f, 40)}) {
    entries.emplace_back("prefab/" + cut.name + ".json", cut.data);
    entries.emplace_back(cut.texture + ".png", cut.picture.EncodePng());
  }
  return entries;
}

}  // namespace artset
