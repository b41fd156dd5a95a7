// The sample scene manager's start hook.
#include "ui/scene/BaseManager.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/ScrollControl.h"

void BaseManager::SetScroll(ScrollControl* a_scroll) {
  _scroll = a_scroll;
}

void BaseManager::SetSampleButton(ButtonAction* a_button) {
  _sample_button = a_button;
}

void BaseManager::StartBefore() {
  ScrollControl* scroll = _scroll.get();
  // An unset carousel, or one whose object is inactive in the hierarchy, is left untouched. The
  // sample button below is pressed whatever this test gives, but after the carousel has been set
  // up and shown.
  if (scroll && scroll->gameObject() && scroll->gameObject()->activeInHierarchy()) {
    scroll->Init(0, true);
    scroll->ScrollIn(0.0f);
  }
  if (ButtonAction* button = _sample_button.get()) button->Action();
}

PITCH_REGISTER_COMPONENT(BaseManager)
