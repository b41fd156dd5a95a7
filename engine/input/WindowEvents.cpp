// SDL key codes mapped to engine keys, and the event pump feeding mouse, keys, focus loss,
// resizes and close into the engine.
#include "engine/input/WindowEvents.h"

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

Key ToKey(SDL_Keycode k) {
  // The three ranges work by offset, so letters, digits and function keys must each stay
  // contiguous and in order in Key: SDLK_c is 2 past SDLK_a and becomes Key::C.
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9)
    return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_ESCAPE:
    // The back key and Escape are one key from here on, as are the two enter keys below.
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Return;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_LCTRL:
      return Key::LeftControl;
    case SDLK_RCTRL:
      return Key::RightControl;
    case SDLK_LSHIFT:
      return Key::LeftShift;
    case SDLK_RSHIFT:
      return Key::RightShift;
    case SDLK_LALT:
      return Key::LeftAlt;
    case SDLK_RALT:
      return Key::RightAlt;
    default:
      // The pump drops both the press and the release of a key that ends up here.
      return Key::Unknown;
  }
}

}  // namespace

// Input only queues what it is given here and applies it at the start of the next frame. The loop
// drains the whole SDL queue, even after a quit event.
bool PumpWindowEvents(Engine& engine, int screen_height) {
  Input& input = engine.input();
  bool redraw = false;
  auto screen = [&](int x, int y) {
    // With a height of 720, SDL's y 100 becomes 620, so screen_height must be in the same units as
    // the mouse coordinates.
    return Vec2{static_cast<float>(x), static_cast<float>(screen_height - y)};
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        engine.Quit();
        break;
      case SDL_MOUSEBUTTONDOWN:
        // The finger id stays at its default 0 for press, move and release, which ties the three
        // together as one touch.
        if (e.button.button == SDL_BUTTON_LEFT) input.PointerDown(screen(e.button.x, e.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) input.PointerUp(screen(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        input.PointerMove(screen(e.motion.x, e.motion.y));
        break;
      case SDL_KEYDOWN:
        // Auto-repeat is dropped, so a held key gives one KeyDown; its repeated characters still
        // arrive through SDL_TEXTINPUT.
        if (!e.key.repeat && ToKey(e.key.keysym.sym) != Key::Unknown)
          input.KeyDown(ToKey(e.key.keysym.sym));
        break;
      case SDL_KEYUP:
        if (ToKey(e.key.keysym.sym) != Key::Unknown) input.KeyUp(ToKey(e.key.keysym.sym));
        break;
      case SDL_MOUSEWHEEL: {
        // SDL negates the values of a flipped wheel, and the factor turns them back: a y of -1
        // becomes 1, away from the user.
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        input.Scroll(
            Vec2{static_cast<float>(e.wheel.x) * flip, static_cast<float>(e.wheel.y) * flip});
        break;
      }
      case SDL_TEXTINPUT:
        input.TextInput(e.text.text);
        break;
      case SDL_WINDOWEVENT:
        // A new size, or a window shown or uncovered: its picture must be drawn again.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
            e.window.event == SDL_WINDOWEVENT_RESTORED)
          redraw = true;
        // The release of a held key may go to another window from now on, so without this the key
        // could stay held.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.ReleaseAll();
        break;
      default:
        break;
    }
  }
  return redraw;
}

}  // namespace engine
