// The small pitch that shows a card's aptitude level at each of the ten positions, and the
// sprite-digit rate number beside a position.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/chara/CharaDataEx.h"
#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

// One position: image j stands for aptitude level j + 1.
class PositionPanelProper : public engine::Component {
 public:
  // Template field "_obj_proper": the paths of the level images, lowest level first.
  void ReadProperties(const engine::PropertyReader& reader) override;
  void SetProper(int32_t a_proper);
  void SetSortingOrder(std::string_view a_sorting_layer, int32_t a_sorting_order);

  std::vector<engine::ObjRef<engine::SceneObject>> _obj_proper;
};

// A one- or two-digit number of digit sprites, centred on its origin.
class PositionPanelProperRate : public engine::Component {
 public:
  // Template field "_obj_digit": the paths of the digit parts.
  void ReadProperties(const engine::PropertyReader& reader) override;
  static constexpr const char* kSheet = "Texture/team/formation_numbers";
  // Parts of `_obj_digit`: the row's leading and trailing parts, then the ones and tens digits.
  static constexpr int32_t LEAD = 0, TRAIL = 1, ONES = 2, TENS = 3, PART_NUM = 4;

  // 0..99; any other value hides both digits and leaves the layout as it was.
  void SetProperRate(int32_t a_rate);
  void SetSortingOrder(std::string_view a_sorting_layer, int32_t a_sorting_order);

  std::vector<engine::ObjRef<engine::SceneObject>> _obj_digit;
  float _interval = 0.17f;
  std::string _sprite_base = "team_fw";

 private:
  void ShowDigit(int32_t part, int32_t digit);
};

class PositionPanel : public engine::Component {
 public:
  using ProperDict = StdChara::CharaDataEx::ProperDict;

  // Template fields "_obj_back", "_proper" (one widget a position, "position1" first),
  // "_obj_position" and "_proper_rate": paths below the panel.
  void ReadProperties(const engine::PropertyReader& reader) override;

  // Every form ends in the array form; the position never changes what is shown.
  void SetProper(const StdChara::CharaDataEx& a_chara_data, bool a_position);
  void SetProper(const StdChara::CharaDataEx& a_chara_data, int32_t a_position);
  void SetProper(const ProperDict& a_proper, int32_t a_position);
  void SetProper(const std::vector<int32_t>& a_proper, int32_t a_position);
  void SetProper(const ProperDict& a_proper, const ProperDict& a_proper_plus, int32_t a_position);
  void SetProper(const std::vector<int32_t>& a_proper, const std::vector<int32_t>& a_proper_plus,
                 int32_t a_position);

  void Init(std::string a_layer, std::string a_sortiong_layer, int32_t a_base_sorting_order);
  // Applies the render layer and the sorting orders; an unknown render layer or a sorting
  // layer other than "Default", "front", "middle", "background" changes nothing.
  void SetLayer();

  // Entry i is the level of "position<i+1>"; a key the dictionary lacks reads 0.
  static std::vector<int32_t> ToArray(const ProperDict& a_proper);
  // True for the four sorting layers the card widgets are drawn on.
  static bool IsWidgetSortingLayer(std::string_view name);

  std::string _init_layer = "Default";
  std::string _init_sortiong_layer = "middle";
  int32_t _init_base_sorting_order = 30;
  int32_t _layer_button = 0;
  engine::ObjRef<engine::SceneObject> _obj_back;
  std::vector<engine::ObjRef<PositionPanelProper>> _proper;
  std::vector<engine::ObjRef<engine::SceneObject>> _obj_position;
  std::vector<engine::ObjRef<PositionPanelProperRate>> _proper_rate;
  bool _proper_rate_flg = true;
};
