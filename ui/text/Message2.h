// The two-line typewriter message: a message window with two separate text lines that can be
// centred in a drawing area.
#pragma once

#include <string>

#include "engine/scene/ObjRef.h"
#include "ui/text/Message.h"

// Types like Message, the text before the first line break on line 1 and the rest on line 2.
// With centring each line of the whole message is measured on the unseen drawing-area label
// once, at its first draw, and its label placed so that the line ends up centred there.
class Message2 : public Message {
 public:
  void Start() override;
  void SetLines(TextUnitBase* a_line1, TextUnitBase* a_line2, TextUnitBase* a_draw_area);

  std::string GetMessage() const override { return _showString; }
  engine::TextLabel* getTextMesh() const override;
  void SetTextSub(const std::string& str) override;
  void ClearText() override;
  void SetTextStartPos(bool isCentering, const std::string& str) override;

  float GetDrawWidth() const { return _drawWidth; }

 private:
  // The rendered width of a text on the drawing-area label (world units); its own text stays.
  float MeasureWidth(const std::string& text) const;

  engine::ObjRef<TextUnitBase> _textLine1;
  engine::ObjRef<TextUnitBase> _textLine2;
  engine::ObjRef<TextUnitBase> _textTextDrawArea;
  float _drawWidth = 0.0f;
  float _defaultTextPosX = 0.0f;
};
