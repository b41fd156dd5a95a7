// An editable one-line text field drawn with the immediate-mode GUI exactly over its
// object's box collider; hidden while another collider lies in front of it.
#pragma once

// Template properties: "text", "fontSize" (design px, scaled by the GUI scaler), "fontColor",
// "alignment" (0..8 as TextAnchor), "maxLength" (0 or less: no limit), "placeholder" and
// "placeholderColor" (the text shown in its own colour while the field is empty).

#include <string>

#include "engine/EngineFwd.h"
#include "engine/gui/Gui.h"
#include "engine/math/Math.h"
#include "engine/scene/ObjRef.h"
#include "ui/gui/GuiScaler.h"

namespace engine {
class BoxCollider2D;
}  // namespace engine

class InputTextField : public engine::GuiBehaviour {
 public:
  static constexpr const char* kFont = "FOT-NEWRODINPRON-DB";

  const std::string& GetText() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  void SetMaxLengh(int max) { _max_len = max; }
  void SetPlaceholder(std::string text, engine::Color color) {
    _placeholder = std::move(text);
    _placeholder_color = color;
  }
  const std::string& GetPlaceholder() const { return _placeholder; }
  engine::Color GetPlaceholderColor() const { return _placeholder_color; }
  engine::Vec3 GetLeftTopWorldPos() const;
  engine::Vec3 GetRightBottomWorldPos() const;
  engine::Vec2 GetScreenColliderPos(const engine::Camera& cam) const;
  engine::Vec2 GetScreenColliderSize(const engine::Camera& cam) const;
  // Another collider nearer the main camera overlaps the field on some camera.
  bool IsNearHitCollider() const;
  // The field's rectangle in GUI px (y down).
  engine::Rect GuiRect() const;

  void Start() override;
  void OnGUI() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  int _font_size = 32;
  engine::Color _font_color = engine::Color::White();
  engine::TextAnchor _font_alignment = engine::TextAnchor::UpperCenter;
  int _max_len = -1;

 private:
  engine::ObjRef<engine::BoxCollider2D> _collider;
  GuiScaler _scaler{1138.0f, 640.0f, false};
  std::string _text;
  std::string _placeholder;
  engine::Color _placeholder_color{0.5f, 0.5f, 0.5f, 1.0f};
  engine::GuiStyle _font_style;
};
