// The match's text panels and the auto-sized frame.

#include "match/presentation/text/Panel.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/Utf8.h"
#include "foundation/common/CommonScene.h"
#include "foundation/common/TextUnitBase.h"
#include "ui/control/ButtonAction.h"

namespace LeagueGame2 {
namespace {

// Writes strings into the "text" child of match objects and, for PanelMono, scales the "rect"
// child to fit them. Bind finds both children and the frame's button; SetText then stores the
// string, passes it to the label and, with auto sizing on, has ResizeRect measure the stored copy.
// The width and height getters turn the frame's scale back into scene units. Missing children
// leave null references, and the calls that need them do nothing or return 0.
TextUnitBase* TextOf(engine::SceneObject* obj) {
  engine::SceneObject* text = CommonScene::GetFindGameObj_formPath(obj, "text");
  return text != nullptr ? text->GetComponent<TextUnitBase>() : nullptr;
}

// Counts characters, not bytes: each decode moves `i` past one UTF-8 character, so "é" with its
// two bytes counts as 1.
size_t CharCount(std::string_view text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); ++count) engine::DecodeNextCharacter(text, i);
  return count;
}

}  // namespace

void Panel::Startup(engine::SceneObject* panel_obj) {
  _panel_obj = panel_obj;
  _text = TextOf(panel_obj);
}

void Panel::SetText(const std::string& text) {
  if (TextUnitBase* label = _text.get()) label->SetText(text, 0, 0);
}

void Panel::SetPos(float x, float y, float z) {
  if (engine::SceneObject* obj = _panel_obj.get()) obj->SetLocalPosition(engine::Vec3{x, y, z});
}

void Panel::Delete() {
  if (engine::SceneObject* obj = _panel_obj.get()) engine::Destroy(obj);
}

void PanelMono::Awake() {
  Bind();
  if (_is_auto_rect_size) ResizeRect();
}

void PanelMono::Bind() {
  _text = TextOf(gameObject());
  engine::SceneObject* rect = CommonScene::GetFindGameObj_formPath(gameObject(), "rect");
  _rect_obj = rect;
  if (rect != nullptr) _button_action = rect->GetComponentInChildren<ButtonAction>(true);
}

void PanelMono::SetText(const std::string& text) {
  // Runs again on each call until a label is found.
  if (_text.get() == nullptr) Bind();
  _shown_text = text;
  if (TextUnitBase* label = _text.get()) label->SetText(text, 0, 0);
  if (_is_auto_rect_size) ResizeRect();
}

// With the default font size of 10 x 40, "AB\nCDE" has a longest line of 3 and 2 lines, which
// gives a scale of 30 x 80. Empty text still counts as one line: 0 x 40.
void PanelMono::ResizeRect() {
  engine::SceneObject* rect = _rect_obj.get();
  if (rect == nullptr) return;
  const std::string& text = _shown_text;
  size_t longest = 0;
  size_t lines = 1;
  size_t start = 0;
  // Goes one step past the end, so the last line is measured without a closing newline.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '\n') continue;
    longest = std::max(longest, CharCount(std::string_view(text).substr(start, i - start)));
    if (i < text.size()) ++lines;
    start = i + 1;
  }
  rect->SetLocalScale(engine::Vec3{static_cast<float>(longest) * _font_size.x,
                                   static_cast<float>(lines) * _font_size.y, 1.0f});
}

float PanelMono::GetRectWidth() const {
  const engine::SceneObject* rect = _rect_obj.get();
  return rect != nullptr ? rect->localScale().x * 0.01f : 0.0f;
}

float PanelMono::GetRectHeight() const {
  const engine::SceneObject* rect = _rect_obj.get();
  // A scale of 80 gives 0.8 + 0.1 = 0.9; the width has no such margin.
  return rect != nullptr ? rect->localScale().y * 0.01f + 0.1f : 0.0f;
}

void PanelMono::SetPos(float x, float y, float z) {
  gameObject()->SetLocalPosition(engine::Vec3{x, y, z});
}

void PanelMono::Delete() {
  engine::Destroy(gameObject());
}

}  // namespace LeagueGame2
