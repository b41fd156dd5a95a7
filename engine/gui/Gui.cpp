// The GUI pass, focus and the text field's editing and drawing.
#include "engine/gui/Gui.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/draw/device/Renderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Screen px a scroll view moves per wheel step; the shortest a scroll-bar thumb gets.
constexpr float kWheelStep = 20.0f;
constexpr float kMinThumb = 10.0f;

// An open scroll view: what its controls are moved by, and where they are drawn and pressed.
struct ScrollFrame {
  Vec2 offset;
  Rect clip;
};

struct GuiState {
  Renderer* renderer = nullptr;  // set during the pass
  Engine* engine = nullptr;
  int next_control = 0;
  int focused = 0;
  // The button, toggle or scroll bar the primary pointer went down in (0: none).
  int pressed = 0;
  // A dragged scroll-bar thumb: the pointer and the scroll position where the drag began.
  float drag_from = 0.0f;
  float drag_value = 0.0f;
  std::vector<ScrollFrame> scrolls;
  const Engine* focus_engine = nullptr;  // the focus belongs to one engine
  bool last_focused = false;
};

GuiState& State() {
  static GuiState state;
  return state;
}

// Character boundaries of `text` as byte offsets: entry i is where character i starts, the
// last entry its size.
std::vector<size_t> Boundaries(std::string_view text) {
  std::vector<size_t> out;
  for (std::string_view ch : SplitCharacters(text))
    out.push_back(static_cast<size_t>(ch.data() - text.data()));
  out.push_back(text.size());
  return out;
}

int Clamp(int value, int count) {
  return value < 0 ? 0 : (value > count ? count : value);
}

// One frame of editing: the selection or a character removed, typed text at the caret up
// to maxLength characters, the caret moved by the arrow keys.
void Edit(std::string& text, GuiTextEdit& edit, const Input& in, int maxLength) {
  std::vector<size_t> at = Boundaries(text);
  int count = static_cast<int>(at.size()) - 1;
  edit.caret = Clamp(edit.caret, count);
  edit.anchor = Clamp(edit.anchor, count);
  auto erase = [&](int from, int to) {
    text.erase(at[static_cast<size_t>(from)],
               at[static_cast<size_t>(to)] - at[static_cast<size_t>(from)]);
    edit.caret = edit.anchor = from;
    at = Boundaries(text);
    count = static_cast<int>(at.size()) - 1;
  };
  const int lo = std::min(edit.caret, edit.anchor), hi = std::max(edit.caret, edit.anchor);
  const bool selected = lo != hi;
  if (in.GetKeyDown(Key::Backspace) && (selected || lo > 0))
    erase(selected ? lo : lo - 1, hi);
  else if (in.GetKeyDown(Key::Delete) && (selected || hi < count))
    erase(lo, selected ? hi : hi + 1);
  for (std::string_view ch : SplitCharacters(in.inputString())) {
    if (ch == "\n" || ch == "\r") continue;  // one line
    const int a = std::min(edit.caret, edit.anchor), b = std::max(edit.caret, edit.anchor);
    if (a != b) erase(a, b);
    if (maxLength > 0 && count >= maxLength) break;
    text.insert(at[static_cast<size_t>(edit.caret)], ch);
    edit.caret = edit.anchor = edit.caret + 1;
    at = Boundaries(text);
    count = static_cast<int>(at.size()) - 1;
  }
  if (in.GetKeyDown(Key::Left)) edit.caret = edit.anchor = Clamp(edit.caret - 1, count);
  if (in.GetKeyDown(Key::Right)) edit.caret = edit.anchor = Clamp(edit.caret + 1, count);
}

void FillRect(Renderer& r, const Rect& rect, Color color) {
  const std::shared_ptr<Sprite> white = r.sprites().WhiteSprite();
  if (!white || !white->texture()) return;
  DeviceQuad quad;
  quad.dst = rect;
  quad.color = color;
  r.DrawTexture(*white->texture(), white->rect(), quad);
}

// A text field's fill: light behind dark text, dark behind light text (the default white
// text among them), a little brighter while focused, so what is typed always reads.
Color FieldFill(Color text, bool focused) {
  const float luminance = 0.2126f * text.r + 0.7152f * text.g + 0.0722f * text.b;
  if (luminance < 0.5f)
    return focused ? Color{1.0f, 1.0f, 1.0f, 0.9f} : Color{0.85f, 0.85f, 0.85f, 0.85f};
  return focused ? Color{0.16f, 0.2f, 0.3f, 0.95f} : Color{0.08f, 0.1f, 0.16f, 0.9f};
}

std::shared_ptr<Font> FontOf(Renderer& r, const GuiStyle& style) {
  return style.font.empty() ? r.fonts().Default() : r.fonts().Get(style.font);
}

TextLayout LayoutOf(Font& font, std::string_view text, const GuiStyle& style) {
  TextLayoutOptions options;
  options.font_size = style.fontSize;
  options.rich_text = false;
  return LayoutText(font, text, options);
}

// A thin bar after the first `chars` characters of a one-line text drawn as DrawText does.
void DrawCaret(Renderer& r, const Rect& box, std::string_view text, int chars,
               const GuiStyle& style) {
  std::shared_ptr<Font> font = FontOf(r, style);
  if (!font) return;
  const std::vector<size_t> at = Boundaries(text);
  const size_t cut = at[static_cast<size_t>(Clamp(chars, static_cast<int>(at.size()) - 1))];
  const TextLayout whole = LayoutOf(*font, text, style);
  const float line_width = whole.lines.empty() ? 0.0f : whole.lines.front().width;
  const float before = text.empty() ? 0.0f : LayoutOf(*font, text.substr(0, cut), style).width;
  const int a = static_cast<int>(style.alignment);
  const float fx = (a % 3) * 0.5f, fy = (a / 3) * 0.5f;
  const float height = static_cast<float>(style.fontSize) * 1.2f;
  const float left = box.x + (box.w - line_width) * fx + before;
  const float top = box.y + (box.h - height) * fy;
  FillRect(r, Rect{left, top, 2.0f, height}, style.textColor);
}

void DrawText(Renderer& r, const Rect& box, std::string_view text, const GuiStyle& style) {
  std::shared_ptr<Font> font = FontOf(r, style);
  if (!font || text.empty()) return;
  const TextLayout layout = LayoutOf(*font, text, style);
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

// The pointer in GUI px (y down from the top).
Vec2 Pointer() {
  const GuiState& st = State();
  const Vec2 p = st.engine->input().mousePosition();
  return Vec2{p.x, static_cast<float>(st.renderer->height()) - p.y};
}

// A control's rectangle moved by the open scroll view, if any.
Rect Placed(const Rect& position) {
  const GuiState& st = State();
  if (st.scrolls.empty()) return position;
  const Vec2 o = st.scrolls.back().offset;
  return Rect{position.x + o.x, position.y + o.y, position.w, position.h};
}

// Whether the pointer is inside a placed rectangle and the open scroll view shows it there.
bool PointerIn(const Rect& placed) {
  const GuiState& st = State();
  const Vec2 p = Pointer();
  return placed.Contains(p) && (st.scrolls.empty() || st.scrolls.back().clip.Contains(p));
}

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect ScreenRect() {
  const Renderer& r = *State().renderer;
  return Rect{0.0f, 0.0f, static_cast<float>(r.width()), static_cast<float>(r.height())};
}

// Outside the pass: logged, and no control is drawn.
bool InPassOrLog(const char* control) {
  if (State().renderer && State().engine) return true;
  LogError(std::string("Gui::") + control + ": called outside the GUI pass");
  return false;
}

void DrawFrameBox(Renderer& r, const Rect& rect, Color fill) {
  const float border = 1.0f;
  const Color edge{0.75f, 0.75f, 0.75f, 0.9f};
  FillRect(r, rect, edge);
  FillRect(r, Rect{rect.x + border, rect.y + border, rect.w - 2 * border, rect.h - 2 * border},
           fill);
}

// One click of the control: true on the frame a press that began inside it ends inside it.
bool Click(const Rect& placed, int id) {
  GuiState& st = State();
  const Input& in = st.engine->input();
  const bool inside = PointerIn(placed);
  if (in.GetMouseButtonDown(0)) {
    if (inside)
      st.pressed = id;
    else if (st.pressed == id)
      st.pressed = 0;
  }
  if (!in.GetMouseButtonUp(0) || st.pressed != id) return false;
  st.pressed = 0;
  return inside;
}

// One scroll bar: the scroll value after this frame's press or drag on `track`, and the bar
// drawn. `visible` and `content` are the view's and the content's lengths along its axis.
float ScrollBar(int id, const Rect& track, float value, float visible, float content,
                bool vertical) {
  GuiState& st = State();
  const Input& in = st.engine->input();
  const float max = std::max(0.0f, content - visible);
  const float length = vertical ? track.h : track.w;
  const float thumb = std::min(length, std::max(kMinThumb, length * visible / content));
  const float room = length - thumb;
  const auto thumb_at = [&](float v) { return max > 0.0f ? room * v / max : 0.0f; };
  const Vec2 p = Pointer();
  const float along = vertical ? p.y - track.y : p.x - track.x;
  if (in.GetMouseButtonDown(0) && PointerIn(track)) {
    const float start = thumb_at(value);
    if (along >= start && along < start + thumb) {
      st.pressed = id;
      st.drag_from = along;
      st.drag_value = value;
    } else {
      value += along < start ? -visible : visible;  // one view toward the press
    }
  } else if (st.pressed == id) {
    if (!in.GetMouseButton(0))
      st.pressed = 0;
    else if (room > 0.0f)
      value = st.drag_value + (along - st.drag_from) * max / room;
  }
  value = std::clamp(value, 0.0f, max);
  Renderer& r = *st.renderer;
  FillRect(r, track, Color{0.1f, 0.1f, 0.1f, 0.6f});
  const float at = thumb_at(value);
  const Rect knob = vertical ? Rect{track.x + 2.0f, track.y + at, track.w - 4.0f, thumb}
                             : Rect{track.x + at, track.y + 2.0f, thumb, track.h - 4.0f};
  FillRect(r, knob,
           st.pressed == id ? Color{0.8f, 0.8f, 0.85f, 0.95f} : Color{0.6f, 0.6f, 0.65f, 0.9f});
  return value;
}

}  // namespace

Vec2 Gui::BeginScrollView(const Rect& position, Vec2 scrollPosition, const Rect& viewRect,
                          const GuiScrollBars& bars) {
  if (!InPassOrLog("BeginScrollView")) return scrollPosition;
  GuiState& st = State();
  const Rect at = Placed(position);
  // A bar along one axis takes room from the other, which may then need its bar too.
  bool vertical = viewRect.h > at.h;
  const bool horizontal = viewRect.w > at.w - (vertical ? bars.vertical : 0.0f);
  if (horizontal && !vertical) vertical = viewRect.h > at.h - bars.horizontal;
  const Rect shown{at.x, at.y, std::max(0.0f, at.w - (vertical ? bars.vertical : 0.0f)),
                   std::max(0.0f, at.h - (horizontal ? bars.horizontal : 0.0f))};
  Vec2 scroll = scrollPosition;
  const Vec2 wheel = st.engine->input().mouseScrollDelta();
  if ((wheel.x != 0.0f || wheel.y != 0.0f) && PointerIn(shown)) {
    // A step away from the user shows what lies above.
    scroll.x += wheel.x * kWheelStep;
    scroll.y -= wheel.y * kWheelStep;
  }
  const int horizontal_id = ++st.next_control;
  const int vertical_id = ++st.next_control;
  if (horizontal)
    scroll.x = ScrollBar(horizontal_id, Rect{shown.x, shown.yMax(), shown.w, bars.horizontal},
                         scroll.x, shown.w, viewRect.w, false);
  if (vertical)
    scroll.y = ScrollBar(vertical_id, Rect{shown.xMax(), shown.y, bars.vertical, shown.h},
                         scroll.y, shown.h, viewRect.h, true);
  scroll.x = std::clamp(scroll.x, 0.0f, std::max(0.0f, viewRect.w - shown.w));
  scroll.y = std::clamp(scroll.y, 0.0f, std::max(0.0f, viewRect.h - shown.h));
  const Rect outer = st.scrolls.empty() ? ScreenRect() : st.scrolls.back().clip;
  ScrollFrame frame;
  frame.offset = Vec2{shown.x - viewRect.x - scroll.x, shown.y - viewRect.y - scroll.y};
  frame.clip = Intersect(shown, outer);
  st.scrolls.push_back(frame);
  st.renderer->SetDrawClip(frame.clip);
  return scroll;
}

void Gui::EndScrollView() {
  if (!InPassOrLog("EndScrollView")) return;
  GuiState& st = State();
  if (st.scrolls.empty()) {
    LogError("Gui::EndScrollView: no scroll view is open");
    return;
  }
  st.scrolls.pop_back();
  st.renderer->SetDrawClip(st.scrolls.empty() ? ScreenRect() : st.scrolls.back().clip);
}

void Gui::Box(const Rect& position, std::string_view text, const GuiStyle& style) {
  if (!InPassOrLog("Box")) return;
  ++State().next_control;
  Renderer& r = *State().renderer;
  const Rect at = Placed(position);
  DrawFrameBox(r, at, Color{0.1f, 0.1f, 0.1f, 0.75f});
  const float pad = 4.0f;
  DrawText(r, Rect{at.x + pad, at.y + pad, at.w - 2 * pad, at.h - 2 * pad}, text, style);
}

void Gui::Label(const Rect& position, std::string_view text, const GuiStyle& style) {
  if (!InPassOrLog("Label")) return;
  ++State().next_control;
  DrawText(*State().renderer, Placed(position), text, style);
}

bool Gui::RepeatButton(const Rect& position, std::string_view text, const GuiStyle& style) {
  if (!InPassOrLog("RepeatButton")) return false;
  const int id = ++State().next_control;
  GuiState& st = State();
  const Input& in = st.engine->input();
  const Rect at = Placed(position);
  const bool inside = PointerIn(at);
  if (in.GetMouseButtonDown(0)) {
    if (inside)
      st.pressed = id;
    else if (st.pressed == id)
      st.pressed = 0;
  }
  const bool held = st.pressed == id && in.GetMouseButton(0) && inside;
  if (st.pressed == id && !in.GetMouseButton(0)) st.pressed = 0;
  DrawFrameBox(*st.renderer, at,
               held ? Color{0.35f, 0.35f, 0.4f, 0.9f} : Color{0.2f, 0.2f, 0.25f, 0.85f});
  GuiStyle centred = style;
  centred.alignment = TextAnchor::MiddleCenter;
  DrawText(*st.renderer, at, text, centred);
  return held;
}

bool Gui::Button(const Rect& position, std::string_view text, const GuiStyle& style) {
  if (!InPassOrLog("Button")) return false;
  const int id = ++State().next_control;
  const Rect at = Placed(position);
  const bool clicked = Click(at, id);
  Renderer& r = *State().renderer;
  const bool held = State().pressed == id;
  DrawFrameBox(r, at,
               held ? Color{0.35f, 0.35f, 0.4f, 0.9f} : Color{0.2f, 0.2f, 0.25f, 0.85f});
  GuiStyle centred = style;
  centred.alignment = TextAnchor::MiddleCenter;
  DrawText(r, at, text, centred);
  return clicked;
}

bool Gui::Toggle(const Rect& position, bool value, std::string_view text, const GuiStyle& style) {
  if (!InPassOrLog("Toggle")) return value;
  const int id = ++State().next_control;
  const Rect at = Placed(position);
  if (Click(at, id)) value = !value;
  Renderer& r = *State().renderer;
  const float mark = std::min(16.0f, at.h - 4.0f);
  const Rect check{at.x + 4.0f, at.y + (at.h - mark) * 0.5f, mark, mark};
  DrawFrameBox(r, check, Color{0.15f, 0.15f, 0.15f, 0.9f});
  if (value) {
    const float inset = mark * 0.25f;
    FillRect(r, Rect{check.x + inset, check.y + inset, mark - 2 * inset, mark - 2 * inset},
             Color{0.3f, 0.85f, 0.4f, 1.0f});
  }
  GuiStyle left = style;
  left.alignment = TextAnchor::MiddleLeft;
  const float text_x = check.x + mark + 4.0f;
  DrawText(r, Rect{text_x, at.y, at.x + at.w - text_x, at.h}, text, left);
  return value;
}

bool Gui::InPass() {
  return State().renderer != nullptr;
}

int Gui::focusedControl() {
  return State().focused;
}

void Gui::SetFocus(int control) {
  State().focused = control;
}

bool Gui::lastFieldFocused() {
  return State().last_focused;
}

std::optional<std::string> Gui::TextField(const Rect& position, std::string_view text,
                                          int maxLength, const GuiStyle& style) {
  // Without a kept caret the field edits at its end.
  const int end = static_cast<int>(SplitCharacters(text).size());
  GuiTextEdit edit{end, end};
  return TextField(position, text, maxLength, style, edit);
}

std::optional<std::string> Gui::TextField(const Rect& position, std::string_view text,
                                          int maxLength, const GuiStyle& style, GuiTextEdit& edit) {
  return EditField(position, text, maxLength, style, edit, std::nullopt);
}

std::optional<std::string> Gui::PasswordField(const Rect& position, std::string_view text,
                                              int maxLength, std::string_view maskChar,
                                              const GuiStyle& style) {
  const int end = static_cast<int>(SplitCharacters(text).size());
  GuiTextEdit edit{end, end};
  return EditField(position, text, maxLength, style, edit, maskChar);
}

std::optional<std::string> Gui::EditField(const Rect& unplaced, std::string_view text,
                                          int maxLength, const GuiStyle& style, GuiTextEdit& edit,
                                          std::optional<std::string_view> mask) {
  GuiState& st = State();
  if (!st.renderer || !st.engine) {
    LogError("Gui::TextField: called outside the GUI pass");
    return std::nullopt;
  }
  const int id = ++st.next_control;
  const Input& in = st.engine->input();
  const Rect position = Placed(unplaced);
  if (in.GetMouseButtonDown(0)) {
    if (PointerIn(position))
      st.focused = id;
    else if (st.focused == id)
      st.focused = 0;
  }
  std::string edited = SanitizeUtf8(text);
  const bool focused = st.focused == id;
  st.last_focused = focused;
  if (focused) Edit(edited, edit, in, maxLength);
  Renderer& r = *st.renderer;
  FillRect(r, position, FieldFill(style.textColor, focused));
  const float border = 2.0f;
  FillRect(r, Rect{position.x, position.y + position.h - border, position.w, border},
           focused ? Color{0.2f, 0.5f, 0.9f, 1.0f} : Color{0.4f, 0.4f, 0.4f, 1.0f});
  const Rect inner{position.x + 6.0f, position.y, position.w - 12.0f, position.h};
  // A masked field draws one mask character per character typed, never the text.
  std::string shown;
  if (mask)
    for (size_t i = 0, n = SplitCharacters(edited).size(); i < n; ++i) shown += *mask;
  const std::string& drawn = mask ? shown : edited;
  DrawText(r, inner, drawn, style);
  if (focused) DrawCaret(r, inner, drawn, edit.caret, style);
  return edited;
}

void RunGuiPass(Renderer& renderer, Engine& engine) {
  GuiState& st = State();
  if (st.focus_engine != &engine) {
    st.focused = 0;
    st.pressed = 0;
    st.focus_engine = &engine;
  }
  st.renderer = &renderer;
  st.engine = &engine;
  st.next_control = 0;
  st.scrolls.clear();
  for (GuiBehaviour* g : FindObjectsOfType<GuiBehaviour>()) {
    if (!g->enabled()) continue;
    g->OnGUI();
    if (!st.scrolls.empty()) {
      // Closed for it, so the next one draws where it means to.
      LogError("Gui::BeginScrollView: a scroll view was left open");
      st.scrolls.clear();
      renderer.SetDrawClip(ScreenRect());
    }
  }
  if (st.focused > st.next_control) st.focused = 0;  // its control was not drawn
  if (st.pressed > st.next_control) st.pressed = 0;
  st.renderer = nullptr;
  st.engine = nullptr;
  st.last_focused = false;
}

}  // namespace engine
