// Small helpers the card widgets share for optional labels and objects of a layout.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"

class TextUnit;
namespace SpriteUtil {
class BarSpriteRenderer;
}

namespace Team::Labels {

// The element at i, or null past the end.
template <class T>
T* At(const std::vector<engine::ObjRef<T>>& list, size_t i) {
  return i < list.size() ? list[i].get() : nullptr;
}
// Both skip a null label.
void SetText(TextUnit* label, std::string_view text);
void ShowText(TextUnit* label, std::string_view text);
// "+v" for v >= 1, else "-".
std::string PlusOrDash(int32_t value);
// A number and its horizontal bar (either may be missing), redrawn at once.
void SetGauge(TextUnit* label, SpriteUtil::BarSpriteRenderer* bar, int32_t now, int32_t max);
// The label's own object; null for a null label.
engine::SceneObject* ObjectOf(TextUnit* label);

}  // namespace Team::Labels
