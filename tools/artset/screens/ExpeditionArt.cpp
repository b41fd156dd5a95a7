// Sprite-animation data and stand-in pictures of the tour's walking party.
#include "tools/artset/screens/ExpeditionArt.h"

#include "tools/artset/kit/Picture.h"

namespace artset {
namespace {

constexpr int kSlots = 5, kFrames = 60;
// Texture slots of a member slot, in this order, and their sizes.
struct Layer {
  const char* prefix;
  const char* suffix;
  int w, h;
};
constexpr Layer kLayers[] = {{"player_", "_00", 64, 64},
                             {"player_hd_", "_00", 64, 64},
                             {"player_uf_", "_00", 128, 128},
                             {"player_uf_", "_01", 128, 64}};
constexpr int kFace = 0, kHead = 1, kShirt = 2, kShorts = 3, kLayersPerSlot = 4;

std::string SlotName(int slot) {
  return "0" + std::to_string(slot);
}

std::string TextureName(int slot, int layer) {
  return kLayers[layer].prefix + SlotName(slot) + kLayers[layer].suffix;
}

// The grey stand-ins a slot shows until a member's pictures replace them.
Picture StandIn(int layer) {
  const Layer& l = kLayers[layer];
  Picture p(l.w, l.h);
  const Rgba grey{150, 150, 160, 255}, dark{70, 70, 80, 255};
  switch (layer) {
    case kFace:
      p.Disc(32, 32, 22, Rgba{235, 215, 200, 255});
      p.Disc(24, 30, 3, dark);
      p.Disc(40, 30, 3, dark);
      break;
    case kHead:
      p.Disc(32, 34, 28, dark);
      break;
    case kShirt:
      p.FillRect(28, 20, 72, 100, grey);
      break;
    default:
      p.FillRect(16, 4, 96, 24, dark);
      break;
  }
  return p;
}

std::string Key(int part, int frame, const std::string& values) {
  return "{\"part\": " + std::to_string(part) + ", \"frame\": " + std::to_string(frame) + ", " +
         values + "}";
}

std::string Num(float v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s;
}

// Parts draw in list order: a figure's head behind, then shorts, shirt and face on top.
constexpr int kDrawOrder[kLayersPerSlot] = {kHead, kShorts, kShirt, kFace};
// Where each layer sits in its figure, by layer.
constexpr const char* kPlaced[kLayersPerSlot] = {
    "\"x\": 0, \"y\": 118, \"scaleX\": 0.9, \"scaleY\": 0.9",
    "\"x\": 0, \"y\": 122, \"scaleX\": 1.1, \"scaleY\": 1.1",
    "\"x\": 0, \"y\": 50, \"scaleX\": 0.8, \"scaleY\": 0.8",
    "\"x\": 0, \"y\": 0, \"scaleX\": 0.8, \"scaleY\": 0.8"};

int RootPart(int slot) {
  return 1 + slot * (kLayersPerSlot + 1);
}

// A member's figure bobs as it walks; `size` (1 to 5) spreads the party wider and makes it
// step faster, so each party size walks its own way.
std::string Clip(int size) {
  const float spacing = 80.0f + 10.0f * static_cast<float>(size);
  const int bob = 10 + 2 * size, step = kFrames / (size >= 3 ? 4 : 2);
  std::string keys;
  for (int slot = 0; slot < kSlots; ++slot) {
    const int root = RootPart(slot);
    const float x = (static_cast<float>(slot) - 2.0f) * spacing;
    // The figures take turns: each starts its step a little after the one before.
    const int lag = (slot * 7) % step;
    keys +=
        Key(root, 0, "\"x\": " + Num(x) + ", \"y\": 0, \"scaleX\": 0.75, \"scaleY\": 0.75") + ",\n";
    for (int frame = lag; frame < kFrames - 1; frame += step) {
      if (frame > 0) keys += Key(root, frame, "\"y\": 0") + ",\n";
      if (frame + step / 2 < kFrames - 1)
        keys += Key(root, frame + step / 2, "\"y\": " + std::to_string(bob)) + ",\n";
    }
    keys += Key(root, kFrames - 1, "\"y\": 0");
    for (int i = 0; i < kLayersPerSlot; ++i) {
      const int layer = kDrawOrder[i];
      keys += ",\n" + Key(root + 1 + i, 0,
                          std::string(kPlaced[layer]) +
                              ", \"cell\": " + std::to_string(slot * kLayersPerSlot + layer));
    }
    keys += slot + 1 < kSlots ? ",\n" : "\n";
  }
  return "{\"name\": \"ensei_0" + std::to_string(size) +
         "\", \"frames\": " + std::to_string(kFrames) + ",\n\"keys\": [\n" + keys + "]}";
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ExpeditionTourEntries() {
  std::string textures, cells;
  std::string parts = "{\"name\": \"root\", \"parent\": -1}";
  std::vector<std::pair<std::string, std::string>> entries;
  for (int slot = 0; slot < kSlots; ++slot) {
    parts += ",\n{\"name\": \"player_" + SlotName(slot) + "\", \"parent\": 0}";
    for (const int layer : kDrawOrder)
      parts += ",\n{\"name\": \"" + TextureName(slot, layer) +
               "\", \"parent\": " + std::to_string(RootPart(slot)) + ", \"blend\": \"MIX\"}";
    for (int layer = 0; layer < kLayersPerSlot; ++layer) {
      const int texture = slot * kLayersPerSlot + layer;
      const std::string name = TextureName(slot, layer);
      textures += std::string(texture ? ", " : "") + "\"" + name + "\"";
      cells += std::string(texture ? ",\n" : "") + "{\"name\": \"" + name +
               "\", \"texture\": " + std::to_string(texture) +
               ", \"x\": 0, \"y\": 0, \"w\": " + std::to_string(kLayers[layer].w) +
               ", \"h\": " + std::to_string(kLayers[layer].h) + "}";
      entries.emplace_back(name + ".png", StandIn(layer).EncodePng());
    }
  }
  std::string head = "{\n\"fps\": 30,\n\"textures\": [" + textures + "],\n\"cells\": [\n" + cells +
                     "\n],\n\"parts\": [" + parts + "],\n\"animations\": [";
  // One file a clip, each with the whole figure set, as the scene takes them by name.
  for (int size = 1; size <= kSlots; ++size)
    entries.emplace_back("prefab/ensei_0" + std::to_string(size) + ".json",
                         head + Clip(size) + "]\n}\n");
  return entries;
}

}  // namespace artset
