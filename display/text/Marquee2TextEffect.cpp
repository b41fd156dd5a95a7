// The scrolling text's layout into character quads, the per-rebuild shift and band mask, and
// its drawing.
#include "display/text/Marquee2TextEffect.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/draw/device/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Font.h"
#include "engine/text/TextLabel.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

// Scrolls a label's text across a band and draws it character by character. ModifyMesh lays the
// text out from x = 0, then Modify adds the growing shift and switches each vertex on or off
// through its alpha; Draw reads the result. _characters, _colors and the six-vertex groups of
// _vertices must stay in step, as Draw uses one index for all three. The label is disabled but
// still supplies text, font, size and colour.
PITCH_REGISTER_COMPONENT(Marquee2TextEffect)

namespace {

constexpr float kMoveStep = 3.0f;         // canvas units per rebuild
constexpr float kUnitsPerWorld = 100.0f;  // canvas units (layout px) per world unit

// Clamped first, because a value above 1 would wrap around in eight bits. 0.5 becomes 128.
uint8_t Channel(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

void Marquee2TextEffect::Awake() {
  // This effect draws the label's characters itself.
  if (engine::TextLabel* label = TextUI()) label->SetEnabled(false);
}

engine::TextLabel* Marquee2TextEffect::TextUI() {
  if (!_textUI) _textUI = gameObject()->GetComponent<engine::TextLabel>();
  return _textUI.get();
}

void Marquee2TextEffect::Init(std::string text) {
  if (engine::TextLabel* label = TextUI()) label->SetText(std::move(text));
  // The shift starts over, so a new text comes in from moveStartPosX.
  _moveX = 0.0f;
  // An empty text is never laid out again: the last text's characters must not stay drawn.
  _vertices.clear();
  _characters.clear();
}

std::string Marquee2TextEffect::GetText() const {
  // Being const, this can't look the label up; it gives an empty string until TextUI has found
  // one.
  const engine::TextLabel* label = _textUI.get();
  return label ? label->text() : std::string();
}

void Marquee2TextEffect::Modify(std::vector<UIVertex>& vertices) {
  // With the default positions, the first rebuild moves a character laid out at 0 to 0 - 3 + 700 =
  // 697, and the 500th brings it to -800.
  _moveX -= kMoveStep;
  bool all_passed = true;
  // The condition skips an incomplete group at the end.
  for (std::size_t group = 0; group + kVerticesPerCharacter <= vertices.size();
       group += kVerticesPerCharacter) {
    // The group's first vertex lies on the left edge, so a character has passed once its left edge
    // reaches moveEndPosX.
    const float b = vertices[group].position.x + _moveX + moveStartPosX;
    all_passed = all_passed && b <= moveEndPosX;
    for (std::size_t i = group; i < group + kVerticesPerCharacter; ++i) {
      UIVertex& v = vertices[i];
      // The shift is the whole way from the laid-out place, so the vertices must be freshly laid
      // out each time; a second pass over the same ones would add it twice.
      v.position = engine::Vec3{v.position.x + _moveX + moveStartPosX, v.position.y, 0.0f};
      // This overwrites the laid-out alpha. The colour's own alpha survives in _colors, and Draw
      // takes it from there.
      v.a = v.position.x >= drawEndPosX && v.position.x <= drawStartPosX ? 255 : 0;
    }
  }
  if (all_passed) _moveX = 0.0f;  // no vertices, or the whole text has gone: start again
}

void Marquee2TextEffect::ModifyMesh() {
  _vertices = LayOut();
  Modify(_vertices);
}

std::vector<UIVertex> Marquee2TextEffect::LayOut() {
  std::vector<UIVertex> out;
  // Emptied before the early returns, so that without a label, font or text these lists are as
  // empty as the returned vertices.
  _characters.clear();
  _colors.clear();
  engine::TextLabel* label = TextUI();
  if (!label) return out;
  auto font = label->font();
  if (!font || label->text().empty()) return out;
  const int px = label->fontSize();
  // At 0.01 world units per font pixel this is 1, so one font pixel is one canvas unit.
  const float unit = label->worldUnitsPerPixel() * kUnitsPerWorld;  // canvas units per font px
  const float top = static_cast<float>(font->Ascent(px)) * unit;
  const float bottom = top - static_cast<float>(font->Height(px)) * unit;
  // The runs keep the colours of the text's mark-up; a run without one takes the label's.
  engine::TextLayoutOptions options;
  options.font_size = px;
  options.rich_text = label->richText();
  const engine::TextLayout layout = engine::LayoutText(*font, label->text(), options);
  // Neither value is reset per line or run, so a text with several lines still comes out as one
  // row.
  float x = 0.0f;
  char32_t previous = 0;
  for (const engine::TextLine& line : layout.lines) {
    for (const engine::TextRun& run : line.runs) {
      const engine::Color c = run.has_color ? run.color : label->color();
      for (std::string_view ch : engine::SplitCharacters(run.text)) {
        const char32_t cp = engine::DecodeCharacter(ch);
        if (cp == '\n') continue;
        const float advance = static_cast<float>(font->Advance(cp, previous, px)) * unit;
        previous = cp;
        const float x0 = x;
        const float x1 = x + advance;
        x = x1;
        // The order matters: Modify reads the left edge from the first vertex, and Draw takes the
        // second as the top left corner.
        for (engine::Vec2 p :
             {engine::Vec2{x0, bottom}, engine::Vec2{x0, top}, engine::Vec2{x1, top},
              engine::Vec2{x1, top}, engine::Vec2{x1, bottom}, engine::Vec2{x0, bottom}}) {
          out.push_back(UIVertex{engine::Vec3{p, 0.0f}, Channel(c.r), Channel(c.g), Channel(c.b),
                                 Channel(c.a)});
        }
        _characters.emplace_back(ch);
        _colors.push_back(c);
      }
    }
  }
  return out;
}

engine::Bounds Marquee2TextEffect::bounds() const {
  const engine::Vec3 origin = gameObject()->position();
  // With no characters the bounds shrink to a point at the object.
  if (_vertices.empty()) return engine::Bounds{origin, engine::Vec3{}};
  float lo_x = _vertices.front().position.x, hi_x = lo_x;
  float lo_y = _vertices.front().position.y, hi_y = lo_y;
  for (const UIVertex& v : _vertices) {
    lo_x = std::min(lo_x, v.position.x);
    hi_x = std::max(hi_x, v.position.x);
    lo_y = std::min(lo_y, v.position.y);
    hi_y = std::max(hi_y, v.position.y);
  }
  // Canvas units go back to world units here: x from 200 to 300 gives centre 2.5 and extent 0.5.
  // Masked vertices count too.
  const engine::Vec3 center{(lo_x + hi_x) / 2 / kUnitsPerWorld, (lo_y + hi_y) / 2 / kUnitsPerWorld,
                            0.0f};
  const engine::Vec3 extents{(hi_x - lo_x) / 2 / kUnitsPerWorld, (hi_y - lo_y) / 2 / kUnitsPerWorld,
                             0.0f};
  return engine::Bounds{origin + center, extents};
}

void Marquee2TextEffect::Draw(const engine::DrawContext& context) {
  engine::TextLabel* label = TextUI();
  if (!label || _vertices.empty()) return;
  auto font = label->font();
  if (!font) return;
  const engine::SceneObject* obj = gameObject();
  // Turns label pixels into device pixels. At 0.01 world units per pixel, object scale 1 and 100
  // pixels per unit, the factor is 1 and size 24 stays 24.
  const float scale =
      label->worldUnitsPerPixel() * std::fabs(obj->lossyScale().y) * context.pixels_per_unit;
  const int px = static_cast<int>(std::lround(static_cast<float>(label->fontSize()) * scale));
  // A size below half a device pixel rounds to 0 and is not drawn.
  if (px < 1) return;
  for (std::size_t g = 0; g < _characters.size() && g < _colors.size(); ++g) {
    const std::size_t first = g * kVerticesPerCharacter;
    if (first + kVerticesPerCharacter > _vertices.size()) break;
    // A character across the band's edge shows in proportion to its vertices inside.
    int shown = 0;
    for (std::size_t i = first; i < first + kVerticesPerCharacter; ++i)
      shown += _vertices[i].a > 0 ? 1 : 0;
    if (shown == 0) continue;
    const UIVertex& top_left = _vertices[first + 1];
    const engine::Vec3 at =
        obj->position() + engine::Vec3{top_left.position.x / kUnitsPerWorld,
                                       top_left.position.y / kUnitsPerWorld, 0.0f};
    engine::TextRun run;
    run.text = _characters[g];
    run.size = px;
    run.style = label->fontStyle();
    engine::DeviceQuad quad;
    const engine::Vec2 corner = context.ToDevice(at);
    quad.dst = engine::Rect{corner.x, corner.y, 0, 0};
    const engine::Color& c = _colors[g];
    // Three vertices lie on each side edge, so a character with one edge outside the band has 3 of
    // 6 shown and is drawn at half its alpha.
    quad.color =
        engine::Color{c.r, c.g, c.b, c.a * static_cast<float>(shown) / kVerticesPerCharacter};
    context.renderer->DrawTextRun(*font, run, px, quad);
  }
}

void Marquee2TextEffect::ReadProperties(const engine::PropertyReader& reader) {
  ReadSortingProperties(reader);
  // Absent keys keep the current values. drawEndPosX is the band's left end and must not exceed
  // drawStartPosX, else no vertex is inside.
  moveStartPosX = reader.GetFloat("moveStartPosX", moveStartPosX);
  drawStartPosX = reader.GetFloat("drawStartPosX", drawStartPosX);
  drawEndPosX = reader.GetFloat("drawEndPosX", drawEndPosX);
  moveEndPosX = reader.GetFloat("moveEndPosX", moveEndPosX);
}
