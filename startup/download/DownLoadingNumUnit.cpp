/*
 * Shows a number by copying digit template objects under fixed place objects. num splits the value
 * with DigitsOf, drops the old copies and makes new ones, while color stores a tint that later
 * redraws apply again.
 */
#include "startup/download/DownLoadingNumUnit.h"

#include <string>

#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"

namespace Downloading {

PITCH_REGISTER_COMPONENT(DownLoadingNumUnit)

namespace {

// A digit may be drawn by a sprite, a label or both; whichever is there takes the tint.
void Tint(engine::SceneObject* digit, engine::Color tint) {
  if (!digit) return;
  if (auto* sprite = digit->GetComponent<engine::SpriteRenderer>()) sprite->SetColor(tint);
  if (auto* label = digit->GetComponent<engine::TextLabel>()) label->SetColor(tint);
}

}  // namespace

std::array<int, DownLoadingNumUnit::kPlaces> DownLoadingNumUnit::DigitsOf(int32_t value,
                                                                          int* count) {
  // For example 1234567 is cut to 1, 2, 3, 4, 5 with a count of 5, and -3 gives a single 0. Slots
  // beyond the count stay 0 and must not be read as digits.
  std::string text = std::to_string(value < 0 ? 0 : value);
  if (text.size() > kPlaces) text.resize(kPlaces);
  std::array<int, kPlaces> digits{};
  for (size_t i = 0; i < text.size(); ++i) digits[i] = text[i] - '0';
  *count = static_cast<int>(text.size());
  return digits;
}

void DownLoadingNumUnit::num(int32_t value) {
  for (auto& digit : _digits) {
    if (digit) engine::Destroy(digit.get());
    digit = nullptr;
  }
  int count = 0;
  const std::array<int, kPlaces> digits = DigitsOf(value, &count);
  // Keeps the value as given: after num(-3) the display reads 0 but shown() returns -3.
  _shown = value;
  for (int i = 0; i < count; ++i) {
    // For 120 the count is 3, so the 1 goes to place 2, the 2 to place 1 and the 0 to place 0.
    const int place = count - 1 - i;  // the most significant digit has the highest place
    engine::SceneObject* at = _places[place].get();
    engine::SceneObject* original = num_obj_list[digits[i]].get();
    if (!at || !original) continue;
    engine::SceneObject* digit = engine::Instantiate(original, at);
    digit->SetLocalPosition({0.0f, 0.0f, 0.0f});
    digit->SetActive(true);
    Tint(digit, _tint);
    _digits[place] = digit;
  }
}

void DownLoadingNumUnit::color(engine::Color tint) {
  _tint = tint;
  for (const auto& digit : _digits) Tint(digit.get(), tint);
}

void DownLoadingNumUnit::ReadProperties(const engine::PropertyReader& reader) {
  reader.BindList("places", _places);
  reader.BindList("digits", num_obj_list);
}

}  // namespace Downloading
