// The GUI pass, focus and the text field's editing and drawing.
#include "engine/gui/Gui.h"

#include "engine/Engine.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

struct GuiState {
  Renderer* renderer = nullptr;  // set during the pass
  Engine* engine = nullptr;
  int next_control = 0;
  int focused = 0;
  const Engine* focus_engine = nullptr;  // the focus belongs to one engine
};

GuiState& State() {
  static GuiState state;
  return state;
}

size_t CharacterCount(std::string_view text) {
  return SplitCharacters(text).size();
}

// Typed text appended, up to maxLength characters.
void AppendTyped(std::string& text, std::string_view typed, int maxLength) {
  for (std::string_view ch : SplitCharacters(typed)) {
    if (ch == "\n" || ch == "\r") continue;  // one line
    if (maxLength > 0 && CharacterCount(text) >= static_cast<size_t>(maxLength)) return;
    text += ch;
  }
}

void RemoveLastCharacter(std::string& text) {
  const auto chars = SplitCharacters(text);
  if (chars.empty()) return;
  text.resize(static_cast<size_t>(chars.back().data() - text.data()));
}

void FillRect(Renderer& r, const Rect& rect, Color color) {
  const std::shared_ptr<Sprite> white = r.sprites().WhiteSprite();
  if (!white || !white->texture()) return;
  DeviceQuad quad;
  quad.dst = rect;
  quad.color = color;
  r.DrawTexture(*white->texture(), white->rect(), quad);
}

void DrawText(Renderer& r, const Rect& box, std::string_view text, const GuiStyle& style) {
  std::shared_ptr<Font> font = style.font.empty() ? r.fonts().Default() : r.fonts().Get(style.font);
  if (!font || text.empty()) return;
  TextLayoutOptions options;
  options.font_size = style.fontSize;
  options.rich_text = false;
  const TextLayout layout = LayoutText(*font, text, options);
  const int a = static_cast<int>(style.alignment);
  const float fx = (a % 3) * 0.5f, fy = (a / 3) * 0.5f;
  float top = box.y + (box.h - layout.height) * fy;
  for (const TextLine& line : layout.lines) {
    const float left = box.x + (box.w - line.width) * fx;
    for (const TextRun& run : line.runs) {
      DeviceQuad quad;
      quad.dst = Rect{left + run.x, top + line.ascent - run.ascent, 0, 0};
      quad.color = style.textColor;
      r.DrawTextRun(*font, run, run.size, quad);
    }
    top += line.height;
  }
}

}  // namespace

bool Gui::InPass() {
  return State().renderer != nullptr;
}

int Gui::focusedControl() {
  return State().focused;
}

void Gui::SetFocus(int control) {
  State().focused = control;
}

std::optional<std::string> Gui::TextField(const Rect& position, std::string_view text,
                                          int maxLength, const GuiStyle& style) {
  GuiState& st = State();
  if (!st.renderer || !st.engine) {
    LogError("Gui::TextField: called outside the GUI pass");
    return std::nullopt;
  }
  const int id = ++st.next_control;
  const Input& in = st.engine->input();
  if (in.GetMouseButtonDown(0)) {
    const Vec2 p = in.mousePosition();
    const Vec2 gui{p.x, static_cast<float>(st.renderer->height()) - p.y};
    if (position.Contains(gui))
      st.focused = id;
    else if (st.focused == id)
      st.focused = 0;
  }
  std::string edited = SanitizeUtf8(text);
  const bool focused = st.focused == id;
  if (focused) {
    if (in.GetKeyDown(Key::Backspace)) RemoveLastCharacter(edited);
    AppendTyped(edited, in.inputString(), maxLength);
  }
  Renderer& r = *st.renderer;
  FillRect(r, position,
           focused ? Color{1.0f, 1.0f, 1.0f, 0.9f} : Color{0.85f, 0.85f, 0.85f, 0.85f});
  const float border = 2.0f;
  FillRect(r, Rect{position.x, position.y + position.h - border, position.w, border},
           focused ? Color{0.2f, 0.5f, 0.9f, 1.0f} : Color{0.4f, 0.4f, 0.4f, 1.0f});
  const Rect inner{position.x + 6.0f, position.y, position.w - 12.0f, position.h};
  DrawText(r, inner, edited, style);
  return edited;
}

void RunGuiPass(Renderer& renderer, Engine& engine) {
  GuiState& st = State();
  if (st.focus_engine != &engine) {
    st.focused = 0;
    st.focus_engine = &engine;
  }
  st.renderer = &renderer;
  st.engine = &engine;
  st.next_control = 0;
  for (GuiBehaviour* g : FindObjectsOfType<GuiBehaviour>())
    if (g->enabled()) g->OnGUI();
  if (st.focused > st.next_control) st.focused = 0;  // its control was not drawn
  st.renderer = nullptr;
  st.engine = nullptr;
}

}  // namespace engine
