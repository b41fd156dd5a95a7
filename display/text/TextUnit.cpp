// The 2D text label's wrapping and digit formatting, its mesh settings, the four-copy outline and
// the per-frame push to the engine label.
#include "display/text/TextUnit.h"

#include <utility>
#include <vector>

#include "display/motion/TransUnit2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/Strings.h"
#include "engine/text/TextLabel.h"
#include "engine/text/Utf8.h"
#include "foundation/common/CommonText.h"
#include "foundation/record/NumberText.h"
#include "net/cipher/TextUtil.h"
#include "ui/text/Message.h"

// Holds a 2D label's text, colours and sorting and passes them to an engine TextLabel on the same
// object. The three SetText variants break lines in their own ways, format digits and end in Show,
// which stores and pushes the text. Update writes the stored text and colour back to the mesh, so
// a change to these made on the mesh directly does not last. With _edge_flg set, LateUpdate copies
// the mesh's settings onto the child labels that form the outline.
PITCH_REGISTER_COMPONENT(TextUnit)

namespace {

// Joins the pieces with a line break in front of every a_line-th one.
template <class Pieces>
std::string HardWrap(const Pieces& pieces, int32_t a_line) {
  std::string out;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // Counts pieces, not bytes: "abcde" with a_line 2 becomes "ab", "cd" and "e" on three lines.
    // The i > 0 test avoids a break at the very start.
    if (a_line > 0 && i > 0 && i % static_cast<std::size_t>(a_line) == 0) out.push_back('\n');
    out.append(pieces[i]);
  }
  return out;
}

std::string FormatDigits(std::string text, int32_t a_digit) {
  // a_digit is only a switch: any value but 0 asks for formatting. Text that does not parse as a
  // 32-bit integer comes back unchanged.
  if (a_digit == 0) return text;
  if (auto number = NumberText::ParseInt32(text)) return CommonText::GetValueCommaStr(*number);
  return text;
}

}  // namespace

// --- texts -----------------------------------------------------------------------------------

void TextUnit::SetText(std::string_view a_text, int32_t a_line, int32_t a_digit) {
  std::string text(a_text);
  // Splitting into characters first keeps a multi-byte UTF-8 character from being cut by a break.
  if (a_line > 0) text = HardWrap(engine::SplitCharacters(a_text), a_line);
  Show(FormatDigits(std::move(text), a_digit));
}

void TextUnit::SetText2(std::string_view a_text, int32_t a_line, int32_t a_digit) {
  UseMarkup();  // its colour markers become tags
  std::string text(a_text);
  TextUtil::ReplaceColorMarkers(text);
  // Break marks written in the text win over a_line: "a@bcd" with a_line 2 becomes "a" and "bcd",
  // with no further wrapping.
  if (text.find('@') != std::string::npos ||
      text.find(TextUtil::FULL_WIDTH_AT) != std::string::npos) {
    engine::ReplaceAll(text, "@", "\n");
    engine::ReplaceAll(text, TextUtil::FULL_WIDTH_AT, "\n");
  } else if (a_line > 0) {
    text = HardWrap(Message::SplitMessage(text), a_line);
  }
  Show(FormatDigits(std::move(text), a_digit));
}

void TextUnit::SetText3(std::string_view a_text, int32_t a_line, int32_t a_digit) {
  std::string text(a_text);
  engine::ReplaceAll(text, "@", "");
  std::string out;
  if (a_line <= 0) {
    out = text;
  } else {
    // Armed every a_line characters counted from the last break; breaks at the next space.
    bool armed = false;
    std::size_t anchor = 0;
    const auto chars = engine::SplitCharacters(text);
    const auto line = static_cast<std::size_t>(a_line);
    for (std::size_t i = 0; i < chars.size(); ++i) {
      // Arming comes before the space test, so a space exactly at the limit breaks at once.
      if (i >= 1 && i >= anchor && (i - anchor) % line == 0) armed = true;
      if (armed && chars[i] == " ") {
        // The break takes the place of the space. Words are not split, so a line may run past
        // a_line, and a text without spaces stays on one line.
        out.push_back('\n');
        armed = false;
        anchor = i % line;
      } else {
        out.append(chars[i]);
      }
    }
  }
  Show(FormatDigits(std::move(out), a_digit));
}

void TextUnit::Show(std::string text) {
  // Stored even when there is no mesh, so Update can push it once there is one.
  _text = std::move(text);
  if (engine::TextLabel* mesh = textMesh()) mesh->SetText(_text);
}

// --- mesh settings ---------------------------------------------------------------------------

void TextUnit::SetColor(engine::Color color) {
  _color = color;
  if (engine::TextLabel* mesh = textMesh()) mesh->SetColor(_color);
}

void TextUnit::SetColor(float r, float g, float b, float a, float edge_r, float edge_g,
                        float edge_b, float edge_a) {
  SetColor(engine::Color{r, g, b, a});
  // Only stored here; the outline takes it at its next RefreshEdges.
  _color_edge = engine::Color{edge_r, edge_g, edge_b, edge_a};
}

void TextUnit::SetSize(int32_t size) {
  // Size, font and alignment are kept on the mesh alone, so without a mesh the call has no effect.
  if (engine::TextLabel* mesh = textMesh()) mesh->SetFontSize(size);
}

void TextUnit::SetFont(std::shared_ptr<engine::Font> font) {
  if (engine::TextLabel* mesh = textMesh()) mesh->SetFont(std::move(font));
}

void TextUnit::SetAlignment(engine::TextAlignment alignment, engine::TextAnchor anchor) {
  if (engine::TextLabel* mesh = textMesh()) {
    mesh->SetAlignment(alignment);
    mesh->SetAnchor(anchor);
  }
}

void TextUnit::SetSortingLayer(std::string_view sorting_layer_name, int32_t sorting_order) {
  _sorting_layer_name = std::string(sorting_layer_name);
  _sorting_order = sorting_order;
  ApplySorting();
}

void TextUnit::SetSortingOrder(int32_t sorting_order) {
  _sorting_order = sorting_order;
  ApplySorting();
}

void TextUnit::SetSortingLayer(engine::SceneObject* a_obj_target, std::string_view a_layer_name) {
  if (!a_obj_target) return;
  for (TextUnit* unit : a_obj_target->GetComponentsInChildren<TextUnit>()) {
    // Disabled units are passed over, and each unit keeps its own order within the new layer.
    if (unit->enabled()) unit->SetSortingLayer(a_layer_name, unit->GetSortingOrder());
  }
}

void TextUnit::ApplySorting() {
  if (engine::TextLabel* mesh = textMesh()) {
    mesh->SetSortingLayerName(_sorting_layer_name);
    mesh->SetSortingOrder(_sorting_order);
  }
}

engine::Bounds TextUnit::GetTextBounds() {
  engine::TextLabel* mesh = textMesh();
  if (!mesh) return engine::Bounds{gameObject()->position(), engine::Vec3{}};
  // Pushes a pending text first, so the bounds fit the current text without waiting for Update.
  // Marquee measures its path with this.
  if (mesh->text() != _text) mesh->SetText(_text);
  return mesh->bounds();
}

int TextUnit::edgeCount() const {
  int n = 0;
  for (const auto& e : _text_mesh_edge) n += e ? 1 : 0;
  return n;
}

engine::TextLabel* TextUnit::edgeMesh(int index) const {
  if (index < 0 || index >= static_cast<int>(_text_mesh_edge.size())) return nullptr;
  return _text_mesh_edge[static_cast<std::size_t>(index)].get();
}

// --- outline ---------------------------------------------------------------------------------

void TextUnit::GenerateTextMeshes(engine::TextLabel* baseTextMesh) {
  engine::SceneObject* self = gameObject();
  // The copies are plain TextLabels, not TextUnits, so they have no outline of their own. They get
  // only a font name here; text, colour and place come from RefreshEdges.
  for (auto& edge : _text_mesh_edge) {
    engine::SceneObject* copy = engine::CreateObject(self->name() + " copy font");
    copy->SetParent(self, false);
    copy->SetLocalScale(engine::Vec3{1.0f, 1.0f, 1.0f});
    // The tilt is set in world terms to match this object, so the outline lies along the text.
    copy->SetWorldEulerZ(self->eulerZ());
    copy->SetLayer(self->layer());
    auto* mesh = copy->AddComponent<engine::TextLabel>();
    mesh->SetFontName(baseTextMesh->fontName());
    edge = mesh;
  }
}

// Copies what shapes the glyphs, but not colour or sorting, which the outline sets for itself. A
// label setting that changes the glyphs' form has to be added here too, or the outline would no
// longer match the text.
void TextUnit::UpdateFont(const engine::TextLabel* baseTextMesh, engine::TextLabel* newTextMesh) {
  newTextMesh->SetFontName(baseTextMesh->fontName());
  newTextMesh->SetFont(baseTextMesh->font());
  newTextMesh->SetText(baseTextMesh->text());
  newTextMesh->SetAlignment(baseTextMesh->alignment());
  newTextMesh->SetAnchor(baseTextMesh->anchor());
  newTextMesh->SetCharacterSize(baseTextMesh->characterSize());
  newTextMesh->SetFontSize(baseTextMesh->fontSize());
  newTextMesh->SetFontStyle(baseTextMesh->fontStyle());
  newTextMesh->SetRichText(baseTextMesh->richText());
  newTextMesh->SetTabSize(baseTextMesh->tabSize());
  newTextMesh->SetLineSpacing(baseTextMesh->lineSpacing());
  newTextMesh->SetOffsetZ(baseTextMesh->offsetZ());
}

void TextUnit::RefreshEdges() {
  const engine::TextLabel* mesh = textMesh();
  if (!mesh) return;
  for (std::size_t i = 0; i < _text_mesh_edge.size(); ++i) {
    engine::TextLabel* edge = _text_mesh_edge[i].get();
    if (!edge) continue;
    edge->SetSortingLayerName(_sorting_layer_name);
    // One order lower, so the outline is drawn behind the text.
    edge->SetSortingOrder(_sorting_order - 1);
    UpdateFont(mesh, edge);
    edge->SetColor(_color_edge);
    // Each copy has its own offset, matched by index and scaled by 0.01: an offset of 2 moves it
    // 0.02 units.
    edge->gameObject()->SetLocalPosition(
        engine::Vec3{_font_positions[i].x * 0.01f, _font_positions[i].y * 0.01f, 0.001f});
  }
}

// --- lifecycle -------------------------------------------------------------------------------

void TextUnit::Awake() {
  // The label's own mesh, made with it so the setters work before the first frame.
  _text_mesh = gameObject()->GetOrAddComponent<engine::TextLabel>();
}

void TextUnit::Start() {
  engine::SceneObject* self = gameObject();
  ApplySorting();
  std::size_t found = 0;
  // Labels among the first four children are taken as the outline and fill the slots from 0
  // without gaps. Finding even one means no copies are made.
  for (int i = 0; i < self->childCount() && i < 4; ++i) {
    if (auto* mesh = self->GetChild(i)->GetComponent<engine::TextLabel>())
      _text_mesh_edge[found++] = mesh;
  }
  if (found == 0 && textMesh()) GenerateTextMeshes(textMesh());
  _trans = self->GetComponent<TransUnit2D>();
  // A unit that is already there, such as one added by Marquee, is kept as it is; only a new one
  // gets its start from the present position.
  if (!_trans) {
    auto* trans = self->AddComponent<TransUnit2D>();
    trans->SetStart(self->position().xy());
    _trans = trans;
  }
}

void TextUnit::Update() {
  if (engine::TextLabel* mesh = textMesh()) {
    // The text is set only when it differs, while the colour is pushed every frame.
    if (mesh->text() != _text) mesh->SetText(_text);
    mesh->SetColor(_color);
  }
}

void TextUnit::LateUpdate() {
  // Clearing the flag stops the refresh; the copies keep the look they last had.
  if (_edge_flg) RefreshEdges();
}

void TextUnit::ReadProperties(const engine::PropertyReader& reader) {
  // Fills the fields only. Text and colour reach the mesh in Update, and sorting when ApplySorting
  // runs in Start or from a setter.
  _text = reader.GetString("text", _text);
  _color = reader.GetColor("color", _color);
  _color_edge = reader.GetColor("colorEdge", _color_edge);
  _edge_flg = reader.GetBool("edge", _edge_flg);
  _sorting_layer_name = reader.GetString("sortingLayer", _sorting_layer_name);
  _sorting_order = reader.GetInt("sortingOrder", _sorting_order);
}
