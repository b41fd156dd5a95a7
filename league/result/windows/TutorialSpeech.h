#pragma once

// The opening tutorial's guided speech in the result steps: the secretary figure and her
// balloon under the scene's "SDChara", over its full-screen mask, one line per tap on the
// mask; and the page texts of the tutorial overlay that points at the panels and buttons.

#include <memory>
#include <string>
#include <string_view>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"

class TextUnit;

namespace League2Result {

class Main_League2Result;

class TutorialSpeech {
 public:
  // Shows "SDChara" with its mask, figure "SD" and balloon "fukidashi_tutorial", and hides
  // the footer.
  explicit TutorialSpeech(Main_League2Result& root);
  // Writes the line into the balloon's "text_hotaru1".
  void Write(const std::string& line) const;
  // Writes the line, then waits for one tap on the mask.
  engine::Routine Say(std::string line);
  // The figure and the balloon (and the mask when asked) onto a render layer.
  void SetLayer(std::string_view layer, bool with_mask) const;
  engine::SceneObject* Figure() const { return _sd.get(); }
  // Hides the figure, the balloon, the mask and "SDChara".
  void Hide() const;
  // Waits for one tap on the mask (its press actions replaced by one that ends the wait).
  engine::Routine tmp_wait_click();

 private:
  engine::ObjRef<engine::SceneObject> _chara;
  engine::ObjRef<engine::SceneObject> _mask;
  engine::ObjRef<engine::SceneObject> _sd;
  engine::ObjRef<engine::SceneObject> _balloon;
  engine::ObjRef<TextUnit> _text;
  // Shared with the mask's action, which may outlive the routine.
  std::shared_ptr<bool> _waiting = std::make_shared<bool>(false);
};

// Overlay pages: a JSON array of one page between "[" CR LF and CR LF "]", members in their
// fixed order.
namespace TutorialOverlayText {
// A framed area with no pointer (the score panels, the reward icons).
std::string Focus(std::string_view focus_pos, std::string_view size_wh);
// The circle and pointer on the next button.
std::string NextButton();
}  // namespace TutorialOverlayText

}  // namespace League2Result
