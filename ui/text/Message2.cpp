// The two-line message's line split, clearing and centring.
#include "ui/text/Message2.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"

namespace {

// Null when the unit, its object or the label component is absent, so callers test one result.
engine::TextLabel* LabelOf(const TextUnitBase* unit) {
  return unit && unit->gameObject() ? unit->gameObject()->GetComponent<engine::TextLabel>()
                                    : nullptr;
}

// Line 1 up to the first line break, line 2 the rest.
std::pair<std::string, std::string> SplitLines(const std::string& str) {
  const std::size_t br = str.find('\n');
  if (br == std::string::npos) return {str, ""};
  return {str.substr(0, br), str.substr(br + 1)};
}

}  // namespace

void Message2::SetLines(TextUnitBase* a_line1, TextUnitBase* a_line2, TextUnitBase* a_draw_area) {
  _textLine1 = a_line1;
  _textLine2 = a_line2;
  _textTextDrawArea = a_draw_area;
}

void Message2::Start() {
  Message::Start();
  if (_textTextDrawArea) _textTextDrawArea->UseMarkup();
  if (const engine::TextLabel* area = LabelOf(_textTextDrawArea.get()))
    _drawWidth = MeasureWidth(area->text());
  if (_textLine1) _defaultTextPosX = _textLine1->gameObject()->localPosition().x;
}

engine::TextLabel* Message2::getTextMesh() const {
  return LabelOf(_textLine1.get());
}

float Message2::MeasureWidth(const std::string& text) const {
  engine::TextLabel* area = LabelOf(_textTextDrawArea.get());
  if (!area) return 0.0f;
  // The label is borrowed for measuring, so its own text is kept and put back after the bounds are
  // read.
  const std::string own = area->text();
  area->SetText(text);
  const float width = area->bounds().size().x;
  area->SetText(own);
  return width;
}

void Message2::SetTextSub(const std::string& str) {
  for (TextUnitBase* line : {_textLine1.get(), _textLine2.get()})
    if (line) line->UseMarkup();
  const auto [line1, line2] = SplitLines(str);
  if (_textLine1) _textLine1->SetText(line1, 0, 0);
  if (_textLine2) _textLine2->SetText(line2, 0, 0);
  // The whole text is kept, not the two halves, because Message::Step appends the next unit to it
  // and it is split afresh each time.
  _showString = str;
}

void Message2::ClearText() {
  SetTextSub("");
}

void Message2::SetTextStartPos(bool isCentering, const std::string& str) {
  const auto [line1, line2] = SplitLines(str);
  const auto place = [&](TextUnitBase* unit, const std::string& line) {
    if (!unit) return;
    engine::SceneObject* obj = unit->gameObject();
    const engine::Vec3 p = obj->localPosition();
    const float x = isCentering ? _defaultTextPosX + (_drawWidth - MeasureWidth(line)) * 0.5f
                                : _defaultTextPosX;
    obj->SetLocalPosition({x, p.y, p.z});
  };
  place(_textLine1.get(), line1);
  place(_textLine2.get(), line2);
}
