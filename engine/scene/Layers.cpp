// The shipped layer names, look-ups between names and numbers, masks and defining layers.
#include "engine/scene/Layers.h"

#include <array>
#include <string>

#include "engine/io/Log.h"

namespace engine {
namespace {

// Built on the first call, so code running before main can use it whatever the initialization
// order. Callers get the one mutable table, so a name set by Define shows in later look-ups.
std::array<std::string, Layers::kCount>& Names() {
  static std::array<std::string, Layers::kCount> names = [] {
    std::array<std::string, Layers::kCount> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    // The client's own layers.
    const char* game[] = {"Touch",          "Loading",   "PaddingSpace", "List",
                          "TutorialSprite", "Interface", "ConfirmList",  "Confirm",
                          "Effect",         "Scroll",    "Dialog",       "Background"};
    // Twelve names fill slots 8 ("Touch") to 19 ("Background"); slots 3, 6, 7 and 20 to 31 stay
    // empty strings.
    int layer = 8;
    for (const char* name : game) n[layer++] = name;
    return n;
  }();
  return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
  // Unnamed slots hold empty strings, so without this an empty name would match slot 3.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kCount; ++i)
    if (names[i] == name) return i;
  return -1;
}

std::string Layers::LayerToName(int layer) {
  if (layer < 0 || layer >= kCount) return {};
  return Names()[layer];
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (std::string_view name : names) {
    int layer = NameToLayer(name);
    if (layer < 0) {
      LogError("Layers::GetMask: no layer named \"" + std::string(name) + "\"");
      continue;
    }
    // The unsigned 1 keeps the shift defined for layer 31. "Default" and "UI" give 1 | 32 = 33.
    mask |= 1u << layer;
  }
  return mask;
}

void Layers::Define(int layer, std::string name) {
  if (layer < 0 || layer >= kCount) {
    LogError("Layers::Define: layer " + std::to_string(layer) + " out of range");
    return;
  }
  Names()[layer] = std::move(name);
}

}  // namespace engine
