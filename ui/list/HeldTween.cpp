// The held-value tween shared by the carousel, the ring scroller and the snapping camera.
#include "ui/list/HeldTween.h"

#include <utility>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Easing.h"
#include "engine/time/Tween.h"

namespace heldtween {

// Starts a tween that lives on one object but reports to a component, and keeps a guarded
// reference to that component so that both callbacks fall silent once it is gone. A null host
// starts nothing, so `done` does not run either.
void EaseOutSine(engine::SceneObject* host, engine::Component* owner, std::string name,
                 engine::Vec2 from, engine::Vec2 to, float seconds,
                 std::function<void(engine::Vec2)> step, std::function<void()> done) {
  if (!host) return;
  engine::ObjRef<engine::Component> alive(owner);
  engine::TweenSettings settings;
  settings.name = std::move(name);
  settings.time = seconds;
  settings.ease = engine::EaseType::easeOutSine;
  // An empty `done` is left unset, because calling an empty std::function throws.
  if (done)
    settings.on_complete = [alive, done = std::move(done)] {
      if (alive.get()) done();
    };
  engine::Tween::Value(host, from, to, std::move(settings),
                       [alive, step = std::move(step)](engine::Vec2 v) {
                         if (alive.get()) step(v);
                       });
}

}  // namespace heldtween
