// The immediate-mode GUI pass: components draw controls in screen pixels from code once a
// frame, after the scene: boxes, buttons, toggles and an editable one-line text field on the
// engine's text input.
#pragma once

// During the pass (Renderer::DrawFrame, after the cameras) every active, enabled GuiBehaviour
// gets OnGUI(). Controls are identified by their order in the pass. Positions are screen px
// with y down from the top-left corner. Boxes, buttons and toggles draw in flat colours; a
// button or toggle is clicked by a press and a release of the primary pointer both inside it.
// A text field takes the focus when the primary pointer goes down inside it (and loses it
// when it goes down elsewhere); while focused it takes the frame's typed text
// (Input::inputString) up to its limit, and Backspace removes the last character. Scroll
// views move and clip the controls drawn inside them.

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/text/TextLabel.h"

namespace engine {

class Engine;
class Renderer;

struct GuiStyle {
  std::string font;  // a Fonts name; empty: the default font
  int fontSize = 14;
  Color textColor = Color::White();
  TextAnchor alignment = TextAnchor::UpperLeft;
};

// The caret of an edited text field, in characters from the start; the selection runs from
// the anchor to the caret (equal: nothing selected). Kept by the field's owner across frames.
struct GuiTextEdit {
  int caret = 0;
  int anchor = 0;
};

// The bars of a scroll view, in screen px: the horizontal one's height, the vertical one's
// width.
struct GuiScrollBars {
  float horizontal = 15.0f;
  float vertical = 15.0f;
};

class GuiBehaviour : public Component {
 public:
  virtual void OnGUI() = 0;
};

class Gui {
 public:
  // Whether a GUI pass is running.
  static bool InPass();
  // Draws the field and returns its text after this frame's editing. None (logged) outside
  // the GUI pass. maxLength counts characters; 0 or less: no limit.
  static std::optional<std::string> TextField(const Rect& position, std::string_view text,
                                              int maxLength, const GuiStyle& style);
  // The same editing at the caret: typed text replaces the selection and goes in at the
  // caret, Backspace and Delete remove the selection or the character before / after it,
  // Left and Right move it (dropping the selection). The caret is drawn while focused.
  static std::optional<std::string> TextField(const Rect& position, std::string_view text,
                                              int maxLength, const GuiStyle& style,
                                              GuiTextEdit& edit);
  // A text field that draws `maskChar` for each character in place of the text (passwords);
  // it edits at its end.
  static std::optional<std::string> PasswordField(const Rect& position, std::string_view text,
                                                  int maxLength, std::string_view maskChar,
                                                  const GuiStyle& style);
  // A framed box with its text placed by the style's alignment.
  static void Box(const Rect& position, std::string_view text, const GuiStyle& style);
  // Text placed by the style's alignment, with no frame and no input.
  static void Label(const Rect& position, std::string_view text, const GuiStyle& style);
  // A button: true on the frame a press that went down inside it is released inside it.
  // False (logged) outside the pass.
  static bool Button(const Rect& position, std::string_view text, const GuiStyle& style);
  // A button that answers true in every pass while a press that went down inside it is
  // held inside it.
  static bool RepeatButton(const Rect& position, std::string_view text, const GuiStyle& style);
  // A check box with its label: the value after this frame's click (clicked as a button).
  // The value unchanged (logged) outside the pass.
  static bool Toggle(const Rect& position, bool value, std::string_view text,
                     const GuiStyle& style);
  // A scroll view: `position` shows a part of the content `viewRect`. Controls drawn until
  // EndScrollView take content coordinates, `viewRect`'s top-left showing at the view's
  // top-left at scroll position zero; they are drawn, and answer presses, only inside the
  // view. A bar appears along each axis whose content is larger than the view; its thumb can
  // be dragged, a press on its track moves one view's length, and the wheel scrolls over the
  // view. Returns the scroll position after this frame's input, kept from 0 to the content's
  // length beyond the view. Outside the pass: logged, the position unchanged, and nothing is
  // opened, so EndScrollView must not follow.
  static Vec2 BeginScrollView(const Rect& position, Vec2 scrollPosition, const Rect& viewRect,
                              const GuiScrollBars& bars = {});
  static void EndScrollView();
  // Whether the last field drawn has the focus (false outside the pass).
  static bool lastFieldFocused();
  // 0 when no control has the focus; controls count from 1 in pass order.
  static int focusedControl();
  static void SetFocus(int control);

 private:
  static std::optional<std::string> EditField(const Rect& position, std::string_view text,
                                              int maxLength, const GuiStyle& style,
                                              GuiTextEdit& edit,
                                              std::optional<std::string_view> mask);
};

// The pass itself: the renderer calls it after drawing the scene.
void RunGuiPass(Renderer& renderer, Engine& engine);

}  // namespace engine
