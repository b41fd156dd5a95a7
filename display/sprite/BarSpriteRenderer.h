// A bar gauge that crops its sprite to the filled part of a value range.
#pragma once

// A bar gauge drawn by cropping its sprite to the filled part of a value range, horizontally
// (keeps its left edge) or vertically (keeps its bottom edge). The sprite the renderer shows
// when the bar first starts is the full bar.

#include <cstdint>

#include "display/sprite/SpriteWindow.h"

namespace SpriteUtil {

class BarSpriteRenderer : public SpriteWindowComponent {
 public:
  enum class DIR : int32_t { HORIZONTAL = 0, VERTICAL = 1 };

  float Val() const { return _val; }
  void Val(float value);
  float MaxVal() const { return _maxVal; }
  void MaxVal(float value);
  float MinVal() const { return _minVal; }
  void MinVal(float value);
  // p in 0..1: range 0..100, value p x 100 truncated to a whole number.
  void Percent(float p);
  DIR Dir() const { return _dir; }
  void Dir(DIR dir);
  void SetParam(int32_t now, int32_t max, DIR dir);
  void SetParam(int32_t now, int32_t max, int32_t min, DIR dir);

  // Takes the renderer, its sprite's texture and rectangle, once.
  void Init();
  // Clamps the value into the range and redraws at once.
  void UpdateSprite();
  // Fill rate of the stored values, not clamped: 0 below the minimum, 1 above the maximum,
  // else (value - min) / (max - min) when value and max are above 0; a range of zero width
  // is full once a positive value reaches it. Never NaN.
  float GetRate() const;

  void Start() override;
  void Update() override;
  // "val", "maxVal", "minVal", "dir" (0 horizontal, 1 vertical).
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::Vec2 _defaultSize;  // the renderer's own drawn size; (0, 0) when it draws the sprite's
  bool _isNeedUpdate = false;
  float _val = 100.0f;
  float _maxVal = 100.0f;
  float _minVal = 0.0f;
  DIR _dir = DIR::HORIZONTAL;
  bool _init_flg = false;
};

}  // namespace SpriteUtil
