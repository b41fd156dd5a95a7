// Aptitude levels of the ten positions and the sprite-digit rate number.
#include "team/widget/PositionPanel.h"

#include <algorithm>

#include "display/sprite/SpriteManager.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"

namespace {

// Gives every sprite found under the object the same layer and order, so the sprites inside one
// object are not ordered among themselves.
void SetSorting(engine::SceneObject* obj, std::string_view layer, int32_t order) {
  if (!obj) return;
  for (auto* renderer : obj->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    renderer->SetSortingLayerName(std::string(layer));
    renderer->SetSortingOrder(order);
  }
}

}  // namespace

// Image j is shown only for level j + 1, so level 2 shows image 1 alone, and a level of 0 or one
// above the number of images hides them all.
void PositionPanelProper::SetProper(int32_t a_proper) {
  for (size_t j = 0; j < _obj_proper.size(); ++j)
    engine::SetShown(_obj_proper[j].get(), a_proper == static_cast<int32_t>(j) + 1);
}

void PositionPanelProper::SetSortingOrder(std::string_view a_sorting_layer,
                                          int32_t a_sorting_order) {
  // Each image gets an order of its own: from 31, three images take 31, 32 and 33.
  for (size_t j = 0; j < _obj_proper.size(); ++j)
    SetSorting(_obj_proper[j].get(), a_sorting_layer, a_sorting_order + static_cast<int32_t>(j));
}

// Indexes the list unchecked, so SetProperRate tests the number of parts first. The sprite name is
// the base plus the digit: "team_fw" and 7 give "team_fw7".
void PositionPanelProperRate::ShowDigit(int32_t part, int32_t digit) {
  engine::SceneObject* obj = _obj_digit[part].get();
  if (!obj) return;
  obj->SetActive(true);
  if (auto* renderer = obj->GetComponent<engine::SpriteRenderer>())
    renderer->SetSprite(SpriteManager::SetSprite(kSheet, _sprite_base + std::to_string(digit)));
}

void PositionPanelProperRate::SetProperRate(int32_t a_rate) {
  // Tested before anything is touched, because the part constants index the list directly up to
  // TENS, which is 3.
  if (_obj_digit.size() < PART_NUM) {
    engine::LogError("PositionPanelProperRate : the number needs four parts");
    return;
  }
  std::vector<int32_t> row;
  if (a_rate >= 0 && a_rate <= 9) {
    // A single digit has no leading zero: the tens part is hidden and left out of the row, so the
    // remaining three parts close up around the centre.
    engine::SetShown(_obj_digit[TENS].get(), false);
    ShowDigit(ONES, a_rate);
    row = {LEAD, ONES, TRAIL};
  } else if (a_rate >= 10 && a_rate <= 99) {
    // 47 puts 4 in the tens part and 7 in the ones part; 40 still shows its 0.
    ShowDigit(TENS, a_rate / 10);
    ShowDigit(ONES, a_rate % 10);
    row = {LEAD, TENS, ONES, TRAIL};
  } else {
    engine::SetShown(_obj_digit[TENS].get(), false);
    engine::SetShown(_obj_digit[ONES].get(), false);
    return;
  }
  const float n = static_cast<float>(row.size());
  for (size_t k = 0; k < row.size(); ++k) {
    engine::SceneObject* obj = _obj_digit[row[k]].get();
    if (!obj) continue;
    engine::Vec3 p = obj->localPosition();
    // Shifts the row left by half its width to centre it. With the interval 0.17, three parts
    // stand at -0.17, 0 and 0.17, and four at -0.255, -0.085, 0.085 and 0.255. A missing part
    // still takes up its place, as k counts it too.
    p.x = static_cast<float>(k) * _interval - _interval * (n - 1.0f) * 0.5f;
    obj->SetLocalPosition(p);
  }
}

void PositionPanelProperRate::SetSortingOrder(std::string_view a_sorting_layer,
                                              int32_t a_sorting_order) {
  for (const auto& part : _obj_digit) SetSorting(part.get(), a_sorting_layer, a_sorting_order);
}

std::vector<int32_t> PositionPanel::ToArray(const ProperDict& a_proper) {
  // The array is as long as the dictionary, not a fixed ten, so the levels line up with the
  // widgets when the keys run from "position1" without a gap.
  std::vector<int32_t> levels(a_proper.size(), 0);
  for (size_t i = 0; i < levels.size(); ++i) {
    // Looked up by built name rather than by iterating, so the result follows the position number
    // and not the dictionary's own order.
    auto it = a_proper.find("position" + std::to_string(i + 1));
    if (it != a_proper.end()) levels[i] = it->second;
  }
  return levels;
}

bool PositionPanel::IsWidgetSortingLayer(std::string_view name) {
  return name == "Default" || name == "front" || name == "middle" || name == "background";
}

// The flag is ignored; -1 is passed on as the position.
void PositionPanel::SetProper(const StdChara::CharaDataEx& a_chara_data, bool /*a_position*/) {
  SetProper(a_chara_data._proper, -1);
}

void PositionPanel::SetProper(const StdChara::CharaDataEx& a_chara_data, int32_t a_position) {
  SetProper(a_chara_data._proper, a_position);
}

void PositionPanel::SetProper(const ProperDict& a_proper, int32_t a_position) {
  SetProper(ToArray(a_proper), a_position);
}

void PositionPanel::SetProper(const ProperDict& a_proper, const ProperDict& a_proper_plus,
                              int32_t a_position) {
  SetProper(ToArray(a_proper), ToArray(a_proper_plus), a_position);
}

void PositionPanel::SetProper(const std::vector<int32_t>& a_proper,
                              const std::vector<int32_t>& a_proper_plus, int32_t a_position) {
  std::vector<int32_t> levels(a_proper.size(), 0);
  for (size_t i = 0; i < levels.size(); ++i) {
    // A plus list shorter than the aptitude list counts as 0 for the rest, and surplus plus
    // entries are ignored.
    const int32_t plus = i < a_proper_plus.size() ? a_proper_plus[i] : 0;
    // Level 3 is the cap: 2 with a plus of 2 gives 3. There is no lower bound here, but a level
    // below 1 simply shows no image.
    levels[i] = std::min(3, a_proper[i] + plus);
  }
  SetProper(levels, a_position);
}

void PositionPanel::SetProper(const std::vector<int32_t>& a_proper, int32_t /*a_position*/) {
  for (size_t i = 0; i < _proper.size(); ++i) {
    // A widget without a level (a short aptitude list) shows none.
    const int32_t level = i < a_proper.size() ? a_proper[i] : 0;
    if (auto* widget = _proper[i].get()) widget->SetProper(level);
  }
  // Position markers and the first four rate numbers are switched off on each call, so anything
  // that wants them visible has to show them after SetProper.
  for (const auto& marker : _obj_position) engine::SetShown(marker.get(), false);
  for (size_t i = 0; i < _proper_rate.size() && i < 4; ++i)
    if (auto* rate = _proper_rate[i].get()) rate->gameObject()->SetActive(false);
}

// Keeps the three values, so a later SetLayer call can apply the same setup again, for instance to
// objects added under the panel since.
void PositionPanel::Init(std::string a_layer, std::string a_sortiong_layer,
                         int32_t a_base_sorting_order) {
  _init_layer = std::move(a_layer);
  _init_sortiong_layer = std::move(a_sortiong_layer);
  _init_base_sorting_order = a_base_sorting_order;
  SetLayer();
}

void PositionPanel::SetLayer() {
  const int layer = engine::Layers::NameToLayer(_init_layer);
  // Both names are tested before the first change, so the panel never ends up with a new render
  // layer and its old sorting.
  if (layer < 0 || !IsWidgetSortingLayer(_init_sortiong_layer)) return;
  gameObject()->SetLayerRecursively(layer);
  // The parts are stacked from this base. With the default 30 the back is at 30, the level images
  // start at 31, the position markers lie from 35 and the rate numbers at 40. Each level image
  // adds its index, so a fifth image would reach the markers' orders.
  const int32_t base = _init_base_sorting_order;
  if (auto* back = _obj_back.get()) {
    if (auto* renderer = back->GetComponent<engine::SpriteRenderer>()) {
      renderer->SetSortingLayerName(_init_sortiong_layer);
      renderer->SetSortingOrder(base);
    }
  }
  for (const auto& widget : _proper)
    if (widget) widget->SetSortingOrder(_init_sortiong_layer, base + 1);
  // Integer division puts three markers on each order: markers 0 to 2 get base + 5, 3 to 5 get
  // base + 6, and the tenth gets base + 8, still below the rate numbers.
  for (size_t i = 0; i < _obj_position.size(); ++i)
    SetSorting(_obj_position[i].get(), _init_sortiong_layer,
               base + static_cast<int32_t>(i / 3) + 5);
  for (const auto& rate : _proper_rate)
    if (rate) rate->SetSortingOrder(_init_sortiong_layer, base + 10);
}

void PositionPanelProperRate::ReadProperties(const engine::PropertyReader& reader) {
  reader.BindList("_obj_digit", _obj_digit);
}

void PositionPanelProper::ReadProperties(const engine::PropertyReader& reader) {
  reader.BindList("_obj_proper", _obj_proper);
}

void PositionPanel::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _obj_back, _proper, _obj_position, _proper_rate);
}

PITCH_REGISTER_COMPONENT(PositionPanelProper)
PITCH_REGISTER_COMPONENT(PositionPanelProperRate)
PITCH_REGISTER_COMPONENT(PositionPanel)
