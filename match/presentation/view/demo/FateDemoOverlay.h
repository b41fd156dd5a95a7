#pragma once

// The fate demo test tool's developer overlay, drawn every frame in the immediate-mode GUI
// pass: the two chara id boxes and fields (digits only), their "enemy" toggles and the
// "Load" button, beside the cut-in's developer text and the reason the tool stopped, if it
// did. The pass runs while the frame is drawn, so a press of "Load" is only recorded there;
// the tool restarts at its next step.

#include <utility>

#include "engine/gui/Gui.h"
#include "engine/math/Math.h"

namespace LeagueGame2 {

class FateDemoRoutine;
class FateDemoScreen;

class FateDemoOverlay final : public engine::GuiBehaviour {
 public:
  // Screen pixels (x, y from the top-left, width, height).
  static constexpr engine::Rect CHARA1_BOX{500, 232, 100, 32};
  static constexpr engine::Rect CHARA2_BOX{500, 264, 100, 32};
  static constexpr engine::Rect CHARA1_FIELD{600, 232, 64, 32};
  static constexpr engine::Rect CHARA2_FIELD{600, 264, 64, 32};
  static constexpr engine::Rect CHARA1_ENEMY{700, 232, 64, 32};
  static constexpr engine::Rect CHARA2_ENEMY{700, 264, 64, 32};
  static constexpr engine::Rect LOAD_BUTTON{500, 300, 100, 50};
  // Beside the controls, clear of the screen's own buttons.
  static constexpr engine::Rect INFO_BOX{600, 360, 400, 190};

  // Nothing is drawn while unbound; the owner unbinds before the tool goes.
  void Bind(FateDemoRoutine* routine, const FateDemoScreen* screen) {
    _routine = routine;
    _screen = screen;
  }
  void OnGUI() override;
  // Whether "Load" was pressed since the last call.
  bool TakeLoadPress() { return std::exchange(_is_load_pressed, false); }

 private:
  bool _is_load_pressed = false;
  FateDemoRoutine* _routine = nullptr;
  const FateDemoScreen* _screen = nullptr;
};

}  // namespace LeagueGame2
