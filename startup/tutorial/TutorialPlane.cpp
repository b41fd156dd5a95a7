/*
 * Forwards a press on a touch object to the page given in Setup, if there is one.
 */
#include "startup/tutorial/TutorialPlane.h"

#include "engine/scene/ComponentRegistry.h"
#include "foundation/common/Common.h"

PITCH_REGISTER_COMPONENT(TutorialPlaneColliderBehaviour)

void TutorialPlaneColliderBehaviour::OnPointerDown(const engine::PointerEvent&) {
  Common::Log("test");
  if (_plane) _plane->OnMouseDownCallback();
}
