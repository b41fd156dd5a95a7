// The sample scene manager: starts its page carousel and presses its sample button.
#pragma once

#include "core/scene/CommonManager.h"
#include "engine/scene/ObjRef.h"

class ButtonAction;
class ScrollControl;

// At the start hook: an active carousel is set up on its first page with its inner lists and
// shown at once; then the sample button, when set, fires.
class BaseManager : public CommonManager {
 public:
  void StartBefore() override;
  void SetScroll(ScrollControl* a_scroll);
  void SetSampleButton(ButtonAction* a_button);

 private:
  engine::ObjRef<ScrollControl> _scroll;
  engine::ObjRef<ButtonAction> _sample_button;
};
