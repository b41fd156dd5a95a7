#include "debug/tools/TestIcon.h"

#include "display/motion/Cursor.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Easing.h"

void TestIcon::OnPointerDown(const engine::PointerEvent& /*event*/) {
  engine::SceneObject* cursor_obj = engine::FindObject("/Cursor0");
  Cursor* cursor = cursor_obj ? cursor_obj->GetComponent<Cursor>() : nullptr;
  if (!cursor) return;
  const engine::Vec3 at = gameObject()->position();
  cursor->MoveTo(at.x, at.y, 0.0f, static_cast<int>(engine::EaseType::easeOutSine));
}

PITCH_REGISTER_COMPONENT(TestIcon)
