// The 32 named render layers and layer masks.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 render layers by name. The engine ships the names the client uses; Define adds or
// renames one at start-up.
class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRaycast = 2;  // never receives pointer events

  // -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // "" for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
  // Bit mask of the named layers; unknown names are logged and skipped.
  static uint32_t GetMask(std::initializer_list<std::string_view> names);
  static void Define(int layer, std::string name);
};

inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

}  // namespace engine
