// The motion holder's values, its named tweens and their stops, the callback lists, the shake and
// the self-mode frame that drives its own object.
#include "display/motion/TransUnit2D.h"

#include <string>
#include <utility>

#include "engine/scene/ComponentRegistry.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Tween.h"

// Keeps a motion's state apart from the object it is meant for. A public motion call picks start
// and end values and goes through one of the Start methods, which creates a named tween on the
// given object; the tween's callback then writes the running value into a plain field. GetPos,
// GetScale and the other getters combine these fields on demand, either for an owner or for
// DriveSelf at the end of the frame. The flag and stored target of a motion let the stop methods
// tell whether there is anything to end and where the value should land. A wait time has to be set
// before the motion it is to delay, because it is read only when a tween is created.
PITCH_REGISTER_COMPONENT(TransUnit2D)

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Gathers the settings the five Start methods share. Time and speed are alternatives: a caller
// fills one and passes 0 for the other. The ease and loop numbers become engine enums here, so the
// callers can stay with plain integers.
engine::TweenSettings Settings(const char* name, float time, float speed, float delay,
                               int32_t easetype, int32_t looptype) {
  engine::TweenSettings s;
  s.name = name;
  s.time = time;
  s.speed = speed;
  s.delay = delay;
  s.ease = engine::EaseTypeFrom(easetype);
  s.loop = engine::LoopTypeFrom(looptype);
  return s;
}

// Lets a Start method return before it changes a target, counter or flag, so a call with a null
// object logs an error and leaves a running motion's state as it was.
bool HasTarget(const SceneObject* sceneObject, const char* motion) {
  if (sceneObject) return true;
  engine::LogError(std::string("TransUnit2D: ") + motion + " without a scene object");
  return false;
}

}  // namespace

// --- values ----------------------------------------------------------------------------------

void TransUnit2D::SetPos(float x, float y) {
  SetPos(Vec2{x, y});
}

// The move target follows the position, so an idle MoveStop finds both equal and returns. With a
// target left at (0, 0), setting (5, 0) and then calling MoveStop would jump back to (0, 0). A
// running move is not stopped here, and its next update overwrites the position.
void TransUnit2D::SetPos(Vec2 pos) {
  _pos = pos;
  _move_to = pos;
}

// A null object leaves position and move target unchanged.
void TransUnit2D::SetPos(const SceneObject* obj) {
  if (obj) SetPos(obj->position().xy());
}

// Sets one axis in both position and target, for the same reason as SetPos, and leaves y to
// whatever it was.
void TransUnit2D::SetPosX(float x) {
  _pos.x = x;
  _move_to.x = x;
}

void TransUnit2D::SetPosY(float y) {
  _pos.y = y;
  _move_to.y = y;
}

// No target needs updating here, unlike in SetPos: ScaleStop goes by its flag alone, so an idle
// stop keeps the scale set here.
void TransUnit2D::SetScale(Vec2 scale) {
  _scale = scale;
}

void TransUnit2D::SetScale(const SceneObject* obj) {
  if (obj) _scale = obj->localScale().xy();
}

void TransUnit2D::SetRotate(Vec3 rotate) {
  _rotate = rotate;
}

void TransUnit2D::SetRotate(float x, float y, float z) {
  _rotate = Vec3{x, y, z};
}

// Only z is taken from the object; x and y are reset to 0 and not kept from an earlier rotation.
void TransUnit2D::SetRotate(const SceneObject* obj) {
  if (obj) _rotate = Vec3{0.0f, 0.0f, obj->eulerZ()};
}

void TransUnit2D::SetColor(Color color) {
  _color = color;
}

// Resets the base values only. The position offset, flip, wait time and running tweens stay as
// they are.
void TransUnit2D::SetStart(Vec2 pos, Vec2 scale) {
  SetPos(pos);
  SetScale(scale);
  SetRotate(0.0f, 0.0f, 0.0f);
  SetColor(Color::White());
}

// The base position and the offset are separate so that a move and an offset motion can run
// together: position (3, 1) with offset (0, 0.5) gives (3, 1.5). The shake displacement counts
// only while the flag is up, which is why ShakeStop can leave the last one in its field. Without
// an object z is 0.
Vec3 TransUnit2D::GetPos(const SceneObject* sceneObject) const {
  Vec2 p = _pos + _pos_offset;
  if (_shake_flg) p += _shake_offset;
  return Vec3{p, sceneObject ? sceneObject->position().z : 0.0f};
}

// The flip is applied on reading and not stored in the scale, so scale tweens run the same either
// way: a stored x of 2 reads as -2 while flipped, and a stored -2 reads as 2.
Vec3 TransUnit2D::GetScale(const SceneObject* sceneObject) const {
  return Vec3{_flip_flg ? -_scale.x : _scale.x, _scale.y,
              sceneObject ? sceneObject->localScale().z : 1.0f};
}

Vec3 TransUnit2D::GetRotate(const SceneObject* /*sceneObject*/) const {
  return _rotate;
}

Color TransUnit2D::GetColor(const SceneObject* /*sceneObject*/) const {
  return _color;
}

void TransUnit2D::SetSelf(bool flg) {
  _self_flg = flg;
}

// Becomes the delay of motions started from now on. Starting one does not use it up, so it applies
// to later ones too, and IsMotion stays true, until it is set back to 0.
void TransUnit2D::SetWaitTime(float time) {
  _wait_time = time;
}

void TransUnit2D::SetOffsetPos(float x, float y) {
  _pos_offset = Vec2{x, y};
}

void TransUnit2D::SetOffsetPos(Vec2 offset) {
  _pos_offset = offset;
}

void TransUnit2D::SetOffsetPosX(float x) {
  _pos_offset.x = x;
}

void TransUnit2D::SetOffsetPosY(float y) {
  _pos_offset.y = y;
}

// Multiplied by the strength given to Shake whenever a step is computed, so a change during a
// shake shows at the next displacement.
void TransUnit2D::SetShakeBasePow(float pow) {
  _shake_base_pow = pow;
}

void TransUnit2D::SetFlip(bool flg) {
  _flip_flg = flg;
}

void TransUnit2D::ReversFlip() {
  _flip_flg = !_flip_flg;
}

// --- motions ---------------------------------------------------------------------------------

void TransUnit2D::Move(SceneObject* sceneObject, Vec2 from, Vec2 to, float time, int32_t easetype,
                       int32_t looptype) {
  StartMove(sceneObject, from, to, time, 0.0f, easetype, looptype);
}

// Starts from the stored position at the time of the call, without the offset or shake that GetPos
// would add.
void TransUnit2D::MoveTo(SceneObject* sceneObject, Vec2 to, float time, int32_t easetype,
                         int32_t looptype) {
  StartMove(sceneObject, _pos, to, time, 0.0f, easetype, looptype);
}

// Ends at the position held when called, so the resting place has to be set first. Called halfway
// through another move, it takes that halfway point as its end.
void TransUnit2D::MoveFrom(SceneObject* sceneObject, Vec2 from, float time, int32_t easetype,
                           int32_t looptype) {
  StartMove(sceneObject, from, _pos, time, 0.0f, easetype, looptype);
}

// Passes 0 as the time and leaves the pace to the speed; the other speed variants do the same.
void TransUnit2D::MoveSpeed(SceneObject* sceneObject, Vec2 from, Vec2 to, float speed,
                            int32_t easetype, int32_t looptype) {
  StartMove(sceneObject, from, to, 0.0f, speed, easetype, looptype);
}

void TransUnit2D::MoveSpeedTo(SceneObject* sceneObject, Vec2 to, float speed, int32_t easetype,
                              int32_t looptype) {
  StartMove(sceneObject, _pos, to, 0.0f, speed, easetype, looptype);
}

void TransUnit2D::MoveSpeedFrom(SceneObject* sceneObject, Vec2 from, float speed, int32_t easetype,
                                int32_t looptype) {
  StartMove(sceneObject, from, _pos, 0.0f, speed, easetype, looptype);
}

void TransUnit2D::MoveOffset(SceneObject* sceneObject, Vec2 from, Vec2 to, float time,
                             int32_t easetype, int32_t looptype, int32_t loop_num) {
  StartMoveOffset(sceneObject, from, to, time, easetype, looptype, loop_num);
}

void TransUnit2D::MoveOffsetFrom(SceneObject* sceneObject, Vec2 from, float time, int32_t easetype,
                                 int32_t looptype, int32_t loop_num) {
  StartMoveOffset(sceneObject, from, _pos_offset, time, easetype, looptype, loop_num);
}

// Continues from the current offset, so it can follow an earlier offset motion without a jump back
// to zero.
void TransUnit2D::MoveOffsetTo(SceneObject* sceneObject, Vec2 to, float time, int32_t easetype,
                               int32_t looptype, int32_t loop_num) {
  StartMoveOffset(sceneObject, _pos_offset, to, time, easetype, looptype, loop_num);
}

void TransUnit2D::Scale(SceneObject* sceneObject, Vec2 from, Vec2 to, float time, int32_t easetype,
                        int32_t looptype) {
  StartScale(sceneObject, from, to, time, easetype, looptype);
}

// Starts from the stored scale, without the sign change of a flip, so the end value must be given
// unflipped too.
void TransUnit2D::ScaleTo(SceneObject* sceneObject, Vec2 to, float time, int32_t easetype,
                          int32_t looptype) {
  StartScale(sceneObject, _scale, to, time, easetype, looptype);
}

void TransUnit2D::ScaleFrom(SceneObject* sceneObject, Vec2 from, float time, int32_t easetype,
                            int32_t looptype) {
  StartScale(sceneObject, from, _scale, time, easetype, looptype);
}

void TransUnit2D::Rotate(SceneObject* sceneObject, Vec3 from, Vec3 to, float time, int32_t easetype,
                         int32_t looptype) {
  StartRotate(sceneObject, from, to, time, 0.0f, easetype, looptype);
}

void TransUnit2D::RotateTo(SceneObject* sceneObject, Vec3 to, float time, int32_t easetype,
                           int32_t looptype) {
  StartRotate(sceneObject, _rotate, to, time, 0.0f, easetype, looptype);
}

void TransUnit2D::RotateFrom(SceneObject* sceneObject, Vec3 from, float time, int32_t easetype,
                             int32_t looptype) {
  StartRotate(sceneObject, from, _rotate, time, 0.0f, easetype, looptype);
}

void TransUnit2D::RotateSpeed(SceneObject* sceneObject, Vec3 from, Vec3 to, float speed,
                              int32_t easetype, int32_t looptype) {
  StartRotate(sceneObject, from, to, 0.0f, speed, easetype, looptype);
}

void TransUnit2D::RotateToSpeed(SceneObject* sceneObject, Vec3 to, float speed, int32_t easetype,
                                int32_t looptype) {
  StartRotate(sceneObject, _rotate, to, 0.0f, speed, easetype, looptype);
}

void TransUnit2D::RotateFromSpeed(SceneObject* sceneObject, Vec3 from, float speed,
                                  int32_t easetype, int32_t looptype) {
  StartRotate(sceneObject, from, _rotate, 0.0f, speed, easetype, looptype);
}

void TransUnit2D::Fade(SceneObject* sceneObject, float from, float to, float time, int32_t easetype,
                       int32_t looptype) {
  StartFade(sceneObject, from, to, time, easetype, looptype);
}

// Only alpha is tweened; red, green and blue stay free for SetColor.
void TransUnit2D::FadeTo(SceneObject* sceneObject, float to, float time, int32_t easetype,
                         int32_t looptype) {
  StartFade(sceneObject, _color.a, to, time, easetype, looptype);
}

// Fades towards the alpha held when called. With alpha already at 0 it ends at 0, so a fade-in
// needs the final alpha in the colour beforehand.
void TransUnit2D::FadeFrom(SceneObject* sceneObject, float from, float time, int32_t easetype,
                           int32_t looptype) {
  StartFade(sceneObject, from, _color.a, time, easetype, looptype);
}

// Common end of the move variants. The start value goes only to the tween; the position field
// changes when the tween reports a value, not in this method's own code.
void TransUnit2D::StartMove(SceneObject* sceneObject, Vec2 from, Vec2 to, float time, float speed,
                            int32_t easetype, int32_t looptype) {
  if (!HasTarget(sceneObject, "Move")) return;
  _move_to = to;
  // The tween is created on sceneObject, which need not be this component's object, so the
  // callbacks hold a checked reference and do nothing once the component is gone.
  engine::ObjRef<TransUnit2D> self(this);
  auto s = Settings("Move", time, speed, _wait_time, easetype, looptype);
  // The list is looked up when the tween starts, not now, so a start callback registered during
  // the delay still runs.
  s.on_start = [self] {
    if (self) Run(self->_move_on_start);
  };
  s.on_complete = [self] {
    if (self) self->MoveOnComplete();
  };
  engine::Tween::Value(sceneObject, from, to, std::move(s), [self](Vec2 v) {
    if (self) self->_pos = v;
  });
  _move_flg = true;
}

void TransUnit2D::StartMoveOffset(SceneObject* sceneObject, Vec2 from, Vec2 to, float time,
                                  int32_t easetype, int32_t looptype, int32_t loop_num) {
  if (!HasTarget(sceneObject, "MoveOffset")) return;
  auto s = Settings("MoveOffset", time, 0.0f, _wait_time, easetype, looptype);
  // Holds the start value, unlike the other motions' targets, because stopping an offset motion
  // takes the offset back to where it began.
  _move_offset_to = from;
  // Read from the settings before they are moved into the tween below.
  _move_offset_loop_type = static_cast<int32_t>(s.loop);
  // Both counters restart with each offset motion, or passes of an earlier one would count towards
  // this limit.
  _move_offset_loop = 0;
  _move_offset_comp_count = 0;
  _move_offset_loop_num = loop_num;
  engine::ObjRef<TransUnit2D> self(this);
  s.on_complete = [self] {
    if (self) self->MoveOffsetOnComplete();
  };
  engine::Tween::Value(sceneObject, from, to, std::move(s), [self](Vec2 v) {
    if (self) self->_pos_offset = v;
  });
  _move_offset_flg = true;
}

void TransUnit2D::StartScale(SceneObject* sceneObject, Vec2 from, Vec2 to, float time,
                             int32_t easetype, int32_t looptype) {
  if (!HasTarget(sceneObject, "Scale")) return;
  _scale_to = to;
  engine::ObjRef<TransUnit2D> self(this);
  auto s = Settings("Scale", time, 0.0f, _wait_time, easetype, looptype);
  s.on_complete = [self] {
    if (!self) return;
    // The flag goes down before the callbacks run. A callback may start the next scale, which
    // raises the flag again; clearing it afterwards would hide that new motion from ScaleStop.
    // Rotate and fade keep the same order.
    self->_scale_flg = false;
    Run(self->_scale_on_complete);
  };
  engine::Tween::Value(sceneObject, from, to, std::move(s), [self](Vec2 v) {
    if (self) self->_scale = v;
  });
  _scale_flg = true;
}

void TransUnit2D::StartRotate(SceneObject* sceneObject, Vec3 from, Vec3 to, float time, float speed,
                              int32_t easetype, int32_t looptype) {
  if (!HasTarget(sceneObject, "Rotate")) return;
  _rotate_to = to;
  engine::ObjRef<TransUnit2D> self(this);
  auto s = Settings("Rotate", time, speed, _wait_time, easetype, looptype);
  s.on_complete = [self] {
    if (!self) return;
    self->_rotate_flg = false;
    Run(self->_rotate_on_complete);
  };
  engine::Tween::Value(sceneObject, from, to, std::move(s), [self](Vec3 v) {
    if (self) self->_rotate = v;
  });
  _rotate_flg = true;
}

void TransUnit2D::StartFade(SceneObject* sceneObject, float from, float to, float time,
                            int32_t easetype, int32_t looptype) {
  if (!HasTarget(sceneObject, "Fade")) return;
  _fade_to = to;
  engine::ObjRef<TransUnit2D> self(this);
  auto s = Settings("Fade", time, 0.0f, _wait_time, easetype, looptype);
  s.on_complete = [self] {
    if (!self) return;
    self->_fade_flg = false;
    Run(self->_fade_on_complete);
  };
  engine::Tween::Value(sceneObject, from, to, std::move(s), [self](float a) {
    // Writes alpha alone, so a colour change made during the fade survives.
    if (self) self->_color.a = a;
  });
  _fade_flg = true;
}

// Clears the flag first, so a callback that chains another move leaves IsMove true.
void TransUnit2D::MoveOnComplete() {
  _move_flg = false;
  Run(_move_on_complete);
}

// Counts completions and turns them into passes. A loop gains one pass per completion, a ping-pong
// one per there and back, which is each completion with an odd n counted from 0. With a limit of
// 2, a loop ends at its second completion (n = 1) and a ping-pong at its fourth (n = 3).
void TransUnit2D::MoveOffsetOnComplete() {
  const int32_t n = _move_offset_comp_count++;
  const auto loop = static_cast<engine::LoopType>(_move_offset_loop_type);
  if (loop == engine::LoopType::loop || (loop == engine::LoopType::pingPong && n % 2 == 1))
    ++_move_offset_loop;
  // -1 means no limit: the callbacks run at every completion, and no stop is issued from here.
  if (_move_offset_loop_num == -1) {
    Run(_move_offset_on_complete);
    _move_offset_flg = false;
    return;
  }
  // Below the limit the tween goes on and the callbacks stay silent.
  if (_move_offset_loop < _move_offset_loop_num) return;
  Run(_move_offset_on_complete);
  engine::Tween::Stop(gameObject(), "MoveOffset");
  _move_offset_flg = false;
}

void TransUnit2D::Run(const CallbackList& list) {
  const CallbackList copy = list;  // a callback may replace the list it runs from
  // Lists start with one empty function, and calling an empty std::function throws, so empty
  // entries are skipped.
  for (const auto& f : copy)
    if (f) f();
}

// --- stops -----------------------------------------------------------------------------------

void TransUnit2D::MoveStop(SceneObject* sceneObject, bool a_update) {
  // Nothing to do only when no move is flagged and the position already equals the target; either
  // one alone still goes on to stop the tween.
  if (!_move_flg && _pos == _move_to) return;
  engine::Tween::Stop(sceneObject, "Move");
  // With a_update false the position stays where the move was cut off.
  if (a_update) _pos = _move_to;
  _move_flg = false;
}

void TransUnit2D::MoveOffsetStop(SceneObject* sceneObject, bool a_update) {
  // The comparison is with the start value. For an offset going from (0, 0) to (0, 10) and stopped
  // at (0, 4), the default gives (0, 0) and a_update false keeps (0, 4). A finished one-shot rests
  // at (0, 10), so a later default stop also brings it back to (0, 0).
  if (!_move_offset_flg && _pos_offset == _move_offset_to) return;
  engine::Tween::Stop(sceneObject, "MoveOffset");
  if (a_update) _pos_offset = _move_offset_to;
  _move_offset_flg = false;
}

void TransUnit2D::RotateStop(SceneObject* sceneObject, bool update) {
  if (!_rotate_flg && _rotate == _rotate_to) return;
  engine::Tween::Stop(sceneObject, "Rotate");
  if (update) _rotate = _rotate_to;
  _rotate_flg = false;
}

void TransUnit2D::ScaleStop(SceneObject* sceneObject) {
  // Goes by the flag alone, so a scale that has finished or was set directly is not pulled to an
  // old target.
  if (!_scale_flg) return;
  engine::Tween::Stop(sceneObject, "Scale");
  _scale_flg = false;
  // There is no option to keep the halfway scale: a stopped scale lands on its end value.
  _scale = _scale_to;
}

void TransUnit2D::FadeStop(SceneObject* sceneObject) {
  // Compares and restores alpha only; the other colour channels play no part in a fade.
  if (!_fade_flg && _color.a == _fade_to) return;
  engine::Tween::Stop(sceneObject, "Fade");
  _color.a = _fade_to;
  _fade_flg = false;
}

// A running shake does not count either; IsShake tells about that.
bool TransUnit2D::IsMotion() const {
  return _move_flg || _move_offset_flg || _rotate_flg || _fade_flg || _wait_time > 0.0f;
}

// --- callbacks -------------------------------------------------------------------------------

void TransUnit2D::SetMoveOnCompleteFunction(DelegateFunc func) {
  // Replaces the initial empty entry as well. Passing an empty function therefore clears the list
  // in effect, since Run skips it.
  _move_on_complete = {std::move(func)};
}
void TransUnit2D::AddMoveOnCompleteFunction(DelegateFunc func) {
  // Callbacks run in the order added and stay registered after a move. Adding one before every
  // move makes it run twice at the end of the second; use the Set variant for a callback per move.
  _move_on_complete.push_back(std::move(func));
}
void TransUnit2D::SetMoveOnStartFunction(DelegateFunc func) {
  _move_on_start = {std::move(func)};
}
void TransUnit2D::AddMoveOnStartFunction(DelegateFunc func) {
  _move_on_start.push_back(std::move(func));
}
void TransUnit2D::SetMoveOffsetOnCompleteFunction(DelegateFunc func) {
  _move_offset_on_complete = {std::move(func)};
}
void TransUnit2D::AddMoveOffsetOnCompleteFunction(DelegateFunc func) {
  // With a pass limit these run once the limit is reached, not after each pass.
  _move_offset_on_complete.push_back(std::move(func));
}
void TransUnit2D::SetScaleOnCompleteFunction(DelegateFunc func) {
  _scale_on_complete = {std::move(func)};
}
void TransUnit2D::AddScaleOnCompleteFunction(DelegateFunc func) {
  _scale_on_complete.push_back(std::move(func));
}
void TransUnit2D::SetRotateOnCompleteFunction(DelegateFunc func) {
  _rotate_on_complete = {std::move(func)};
}
void TransUnit2D::AddRotateOnCompleteFunction(DelegateFunc func) {
  _rotate_on_complete.push_back(std::move(func));
}
void TransUnit2D::SetFadeOnCompleteFunction(DelegateFunc func) {
  _fade_on_complete = {std::move(func)};
}
void TransUnit2D::AddFadeOnCompleteFunction(DelegateFunc func) {
  _fade_on_complete.push_back(std::move(func));
}

// --- shake and the frame ---------------------------------------------------------------------

void TransUnit2D::Shake(float pow) {
  // The frame count is left alone, so a call during a shake changes its strength without
  // restarting the cycle.
  _shake_pow = pow;
  _shake_flg = true;
}

void TransUnit2D::ShakeStop() {
  _shake_flg = false;
  // Makes the next shake begin at the first displacement and not in the middle of the cycle.
  _shake_frame_count = 0.0f;
}

void TransUnit2D::Awake() {
  _move_flg = _move_offset_flg = _scale_flg = _rotate_flg = _fade_flg = _shake_flg = false;
  _wait_time = 0.0f;
  _shake_offset = Vec2{};
  _shake_frame_count = 0.0f;
  _shake_pow = 0.0f;
  // Overwrites a base strength set before Awake, so SetShakeBasePow has to come after it.
  _shake_base_pow = 0.005f;
  _fade_to = 1.0f;
  // In self mode LateUpdate writes these values onto the object, so they are taken from it first;
  // the field defaults would otherwise replace its placement. The offset and flip are not touched.
  if (_self_flg) {
    SetPos(gameObject());
    SetScale(gameObject());
    SetRotate(gameObject());
    _color = Color::White();
  }
}

void TransUnit2D::LateUpdate() {
  // After the frame's tweens, so the object shows this frame's values.
  if (_shake_flg) StepShake();
  // Runs after the shake step, so GetPos adds this frame's displacement and not the previous one.
  if (_self_flg) DriveSelf();
}

void TransUnit2D::StepShake() {
  // Two frames at each of four displacements, then one at rest: a 9-frame cycle.
  const float p = _shake_pow * _shake_base_pow;
  // The count holds whole numbers from 0 to 8. Odd counts match no branch and keep the
  // displacement of the frame before. With strength 10 and base 0.005, p is 0.05 and the first
  // displacement is (0.1, -0.1). Steps are counted per frame and not by time, so the shake's pace
  // follows the frame rate.
  const int c = static_cast<int>(_shake_frame_count);
  if (c == 0) {
    _shake_offset = Vec2{2 * p, -2 * p};
  } else if (c == 2) {
    _shake_offset = Vec2{-2 * p, -p};
  } else if (c == 4) {
    _shake_offset = Vec2{p, -2 * p};
  } else if (c == 6) {
    _shake_offset = Vec2{-p, -p};
  } else if (c == 8) {
    _shake_offset = Vec2{};
    // The increment below turns -1 into 0, so the next frame starts the cycle again.
    _shake_frame_count = -1.0f;
  }
  _shake_frame_count += 1.0f;
}

void TransUnit2D::DriveSelf() {
  SceneObject* obj = gameObject();
  const Vec3 pos = GetPos(obj);
  // GetPos fills in the world z, which would be wrong as a local one under a shifted parent, so
  // the object's own local z is put back.
  obj->SetLocalPosition(Vec3{pos.x, pos.y, obj->localPosition().z});
  obj->SetLocalScale(GetScale(obj));
  // Only z reaches the object; the x and y rotation remain readable through GetRotate.
  obj->SetWorldEulerZ(_rotate.z);
}

void TransUnit2D::ReadProperties(const engine::PropertyReader& reader) {
  _pos = reader.GetVec2("pos", _pos);
  // Keeps the target equal to the loaded position, so a MoveStop before the first move does not
  // pull it away.
  _move_to = _pos;
  _pos_offset = reader.GetVec2("posOffset", _pos_offset);
  _scale = reader.GetVec2("scale", _scale);
  _rotate = reader.GetVec3("rotate", _rotate);
  _color = reader.GetColor("color", _color);
  _self_flg = reader.GetBool("self", _self_flg);
}
