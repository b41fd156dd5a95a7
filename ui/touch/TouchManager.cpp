// The touch ripple and the game manager's touch hooks.
#include "ui/touch/TouchManager.h"

#include <algorithm>

#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Tween.h"
#include "foundation/common/Common.h"
#include "ui/GameMgrUIKit.h"

namespace {

// Shows one ripple object at the pointer, growing and fading it with a tween.
// GameMgrUIKit::InitTouch finds or adds the manager and runs Init, which picks the ripple and
// hides it; until then GameMgrUIKit::Touch does nothing. Touches share the one object, so a new
// press cuts a running animation short.
constexpr const char* kRippleTween = "TouchRipple";
constexpr float kRippleSeconds = 0.3f;

}  // namespace

void TouchManager::Init() {
  engine::SceneObject* self = gameObject();
  _obj_touch = self->Find(_ripple_path);
  // The first child stands in when the path finds nothing; with no child at all, Touch() returns
  // early.
  if (!_obj_touch && self->childCount() > 0) _obj_touch = self->GetChild(0);
  if (engine::SceneObject* r = _obj_touch.get()) r->SetActive(false);
}

void TouchManager::Touch() {
  engine::SceneObject* r = _obj_touch.get();
  if (!r) return;
  const std::string current = engine::ActiveSceneName();
  if (std::find(scene.begin(), scene.end(), current) != scene.end()) return;
  const engine::Vec3 at = Common::GetMousePosition(nullptr);
  r->SetLocalPosition({at.x, at.y, r->localPosition().z});
  r->SetActive(false);
  r->SetActive(true);
  PlayRipple(*r);
}

void TouchManager::PlayRipple(engine::SceneObject& ripple) {
  // The earlier run is stopped by name first, so that two tweens do not write to the same ripple.
  engine::Tween::Stop(&ripple, kRippleTween);
  // The callbacks run later, when the ripple may be gone, so they hold a reference and test it at
  // each use.
  engine::ObjRef<engine::SceneObject> target(&ripple);
  engine::TweenSettings settings;
  settings.name = kRippleTween;
  settings.time = kRippleSeconds;
  settings.ease = engine::EaseType::easeOutExpo;
  settings.on_complete = [target] {
    if (engine::SceneObject* o = target.get()) o->SetActive(false);
  };
  engine::Tween::Value(&ripple, 0.0f, 1.0f, settings, [target](float t) {
    engine::SceneObject* o = target.get();
    if (!o) return;
    // At t 0 the scale is 0.3 with full alpha, at 0.5 it is 0.65 with half, and at 1 it is 1 with
    // none. The sprite keeps its colour, but its own alpha is overwritten.
    const float s = 0.3f + 0.7f * t;
    o->SetLocalScale({s, s, 1.0f});
    if (auto* sprite = o->GetComponent<engine::SpriteRenderer>()) {
      engine::Color c = sprite->color();
      c.a = 1.0f - t;
      sprite->SetColor(c);
    }
  });
}

void TouchManager::ReadProperties(const engine::PropertyReader& reader) {
  _ripple_path = reader.GetString("ripple", _ripple_path);
  // A given list replaces the default scenes instead of adding to them, so it must repeat those
  // still wanted.
  if (reader.Has("noRippleScenes")) scene = reader.GetStringList("noRippleScenes");
}

PITCH_REGISTER_COMPONENT(TouchManager)

// --- the game manager's touch hooks ---

void GameMgrUIKit::InitTouch(engine::SceneObject& touch_obj) {
  // The template holds only engine parts (it is made by the game manager, below this kit);
  // the manager goes on here.
  _touch = touch_obj.GetComponent<TouchManager>();
  if (!_touch) _touch = touch_obj.AddComponent<TouchManager>();
  if (TouchManager* touch = _touch.get()) touch->Init();
}

void GameMgrUIKit::Touch() {
  if (TouchManager* touch = _touch.get()) touch->Touch();
}
