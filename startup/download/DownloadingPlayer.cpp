/*
 * Moves a figure up and back down with two linear tweens. Jump starts the rise, Update swaps it
 * for the fall once the figure is high enough, and the end of the fall restores STOP, which lets
 * the next jump begin.
 */
#include "startup/download/DownloadingPlayer.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Tween.h"

namespace Downloading {

PITCH_REGISTER_COMPONENT(DownloadingPlayer)

namespace {

void MoveTo(engine::SceneObject* obj, engine::Vec3 to, float seconds, std::function<void()> done) {
  engine::ObjRef<engine::SceneObject> target = obj;
  engine::TweenSettings settings;
  settings.name = "PlayerMove";
  settings.time = seconds;
  settings.ease = engine::EaseType::linear;
  settings.on_complete = std::move(done);
  engine::Tween::Value(obj, obj->localPosition(), to, settings, [target](engine::Vec3 at) {
    if (target) target->SetLocalPosition(at);
  });
}

}  // namespace

void DownloadingPlayer::Jump() {
  if (_jump_state != JUMP_STATE::STOP) return;
  MoveTo(gameObject(), {-1.187088f, 0.23f, 0.0f}, 0.5f, nullptr);
  _jump_state = JUMP_STATE::JUMP;
}

void DownloadingPlayer::Update() {
  // The threshold sits just under the rise's target of 0.23, so a long frame that finishes the
  // rise still passes it.
  if (_jump_state != JUMP_STATE::JUMP || gameObject()->localPosition().y < 0.2f) return;
  // The rise must end first, or both tweens would set the position.
  engine::Tween::Stop(gameObject(), "PlayerMove");
  engine::Vec3 to = gameObject()->localPosition();
  to.y = kFallY;
  engine::ObjRef<DownloadingPlayer> self = this;
  MoveTo(gameObject(), to, _fall_speed, [self] {
    if (self) self->Falled();
  });
  _jump_state = JUMP_STATE::FALL;
}

}  // namespace Downloading
