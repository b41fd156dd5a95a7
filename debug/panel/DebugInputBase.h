// The base of every panel of the debug scene, and the shared pass of the panels with at most
// one text field.
#pragma once

// Panels place everything in design units of the 1138 x 640 landscape design screen and turn
// them into screen pixels with their scaler, font sizes too (design size x scale, whole).
// Template properties of every panel: "x", "y"; of the field panels also "labelText",
// "labelLabelWidth", "inputWidth", "defaultInputText", "inputParamKey", "url" and
// "constParam" (a list of {"key", "param"}).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/gui/Gui.h"
#include "ui/gui/GuiScaler.h"

class DebugInputBase : public engine::GuiBehaviour {
 public:
  struct DebugConstParam {
    std::string key;
    std::string param;
  };
  static constexpr float kDesignWidth = 1138.0f;
  static constexpr float kDesignHeight = 640.0f;

  virtual int32_t getWidth() const { return 550; }
  virtual int32_t getHeight() const { return 130; }
  void setX(int32_t x) { _x = x; }
  void setY(int32_t y) { _y = y; }
  void OnGUI() override {}
  void ReadProperties(const engine::PropertyReader& reader) override;

  int32_t _x = 0;
  int32_t _y = 0;

 protected:
  engine::Rect Rect(float x, float y, float w, float h) const {
    return _gui_scaler.GetRect(x, y, w, h);
  }
  // A new text style of that design size (white text).
  engine::GuiStyle Style(int design_size) const;
  static std::vector<DebugConstParam> ReadConstParams(const engine::PropertyReader& reader);

  GuiScaler _gui_scaler{kDesignWidth, kDesignHeight, false};
};

// A panel headed by a caption: "labelText" in a box "labelLabelWidth" design units wide.
class DebugCaptionPanel : public DebugInputBase {
 public:
  void ReadProperties(const engine::PropertyReader& reader) override;

  std::string _labelText;
  int32_t _labelLabelWidth;

 protected:
  explicit DebugCaptionPanel(int32_t label_width) : _labelLabelWidth(label_width) {}
  // The caption at (x, y + 2), `height` design units high.
  void DrawCaption(float x, float y, float height) const;
};

// A panel of caption, at most one text field and a "go" button. A press of "go" with an empty
// field logs "need to input text!!!!" and does nothing else; otherwise the member's Go runs.
class DebugInputPanel : public DebugCaptionPanel {
 public:
  void OnGUI() override;
  void Start() override;
  void ReadProperties(const engine::PropertyReader& reader) override;
  // What a press of "go" runs (the GUI pass calls it; tests too).
  void PressGo();
  bool HasField() const { return _max_length > 0; }

  int32_t _inputWidth = 200;
  std::string _defaultInputText;
  std::string _inputParamKey = "key";
  std::string _url;
  std::vector<DebugConstParam> _constParam;
  std::string _inputText;

 protected:
  // max_length 0: no field; screen_left: caption and button at the screen's left edge.
  DebugInputPanel(int32_t label_width, int max_length, bool screen_left = false)
      : DebugCaptionPanel(label_width), _max_length(max_length), _screen_left(screen_left) {}
  virtual void Go() = 0;
  virtual void OnEmptyText();
  // The text the field starts with (Start).
  virtual std::string InitialText() const { return _defaultInputText; }
  // Drawn after the field, before "go".
  virtual void DrawExtra() {}

  int _max_length;
  bool _screen_left;
};
