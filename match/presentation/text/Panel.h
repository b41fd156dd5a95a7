#pragma once

// Texts on match-screen objects: Panel wraps a panel object with a "text" child; PanelMono is
// a text in a frame ("rect") that can follow the text's size, with the frame's button.

#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class ButtonAction;
class TextUnitBase;

namespace LeagueGame2 {

class Panel {
 public:
  void Startup(engine::SceneObject* panel_obj);
  void SetText(const std::string& text);
  void SetPos(float x, float y, float z);
  engine::SceneObject* GetGameObj() const { return _panel_obj.get(); }
  void Delete();

 private:
  engine::ObjRef<TextUnitBase> _text;
  engine::ObjRef<engine::SceneObject> _panel_obj;
};

class PanelMono : public engine::Component {
 public:
  void Awake() override;
  // Finds the text and the frame's button; Awake does it, and a panel made under a hidden
  // parent (not awake yet) is bound by its first text.
  void Bind();
  void SetText(const std::string& text);
  void SetFontSize(float x, float y) { _font_size = engine::Vec2{x, y}; }
  void SetAutoRectSize(bool on) { _is_auto_rect_size = on; }
  ButtonAction* GetButtonAction() const { return _button_action.get(); }
  float GetRectWidth() const;
  float GetRectHeight() const;
  void SetPos(float x, float y, float z);
  engine::SceneObject* GetGameObj() const { return gameObject(); }
  void Delete();
  // The frame as wide as the longest line and as high as the lines, in font-size steps.
  void ResizeRect();

 private:
  engine::ObjRef<TextUnitBase> _text;
  engine::ObjRef<engine::SceneObject> _rect_obj;
  engine::ObjRef<ButtonAction> _button_action;
  bool _is_auto_rect_size = false;
  engine::Vec2 _font_size{10.0f, 40.0f};
  std::string _shown_text;
};

}  // namespace LeagueGame2
