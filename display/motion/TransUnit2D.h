// The motion holder of 2D objects: position, offset, scale, rotation and colour moved by tweens,
// with a shake and completion callbacks.
#pragma once

// The motion holder of a 2D object: position, offset, scale, rotation and colour kept as plain
// values and changed by named tweens ("Move", "MoveOffset", "Scale", "Rotate", "Fade"), a
// position shake, and completion callback lists. In self mode it drives its own object each
// frame; otherwise its owner reads the values and applies them. It never applies the colour.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class TransUnit2D : public engine::Component {
 public:
  using DelegateFunc = std::function<void()>;
  using Vec2 = engine::Vec2;
  using Vec3 = engine::Vec3;
  using Color = engine::Color;
  using SceneObject = engine::SceneObject;

  // --- values --------------------------------------------------------------------------------
  void SetPos(float x, float y);
  void SetPos(Vec2 pos);
  void SetPos(const SceneObject* obj);  // its world x and y
  void SetPosX(float x);
  void SetPosY(float y);
  void SetScale(Vec2 scale);
  void SetScale(const SceneObject* obj);  // its local x and y scale
  void SetRotate(Vec3 rotate);
  void SetRotate(float x, float y, float z);
  void SetRotate(const SceneObject* obj);  // its world rotation (z; the engine turns about z)
  void SetColor(Color color);
  // The starting values of a holder added at run time: the position and scale given, no
  // rotation, white.
  void SetStart(Vec2 pos, Vec2 scale = Vec2{1.0f, 1.0f});
  // Position + offset (+ shake while shaking), with the object's world z.
  Vec3 GetPos(const SceneObject* sceneObject) const;
  // Scale with the object's local z scale; x negated while flipped.
  Vec3 GetScale(const SceneObject* sceneObject) const;
  Vec3 GetRotate(const SceneObject* sceneObject) const;
  Color GetColor(const SceneObject* sceneObject) const;
  void SetSelf(bool flg);
  bool GetSelf() const { return _self_flg; }
  void SetWaitTime(float time);
  float GetWaitTime() const { return _wait_time; }
  void SetOffsetPos(float x, float y);
  void SetOffsetPos(Vec2 offset);
  void SetOffsetPosX(float x);
  void SetOffsetPosY(float y);
  bool IsShake() const { return _shake_flg; }
  bool IsScale() const { return _scale_flg; }
  void SetShakeBasePow(float pow);
  void SetFlip(bool flg);
  bool GetFlip() const { return _flip_flg; }
  void ReversFlip();

  // --- motions (easetype: engine::EaseType number; looptype: 0 none, 1 loop, 2 ping-pong) ---
  void Move(SceneObject* sceneObject, Vec2 from, Vec2 to, float time, int32_t easetype,
            int32_t looptype = 0);
  void MoveTo(SceneObject* sceneObject, Vec2 to, float time, int32_t easetype,
              int32_t looptype = 0);
  void MoveFrom(SceneObject* sceneObject, Vec2 from, float time, int32_t easetype,
                int32_t looptype = 0);
  void MoveSpeed(SceneObject* sceneObject, Vec2 from, Vec2 to, float speed, int32_t easetype,
                 int32_t looptype = 0);
  void MoveSpeedTo(SceneObject* sceneObject, Vec2 to, float speed, int32_t easetype,
                   int32_t looptype = 0);
  void MoveSpeedFrom(SceneObject* sceneObject, Vec2 from, float speed, int32_t easetype,
                     int32_t looptype = 0);
  // loop_num: passes wanted before the callbacks run and the tween stops; -1 = no limit.
  void MoveOffset(SceneObject* sceneObject, Vec2 from, Vec2 to, float time, int32_t easetype,
                  int32_t looptype = 0, int32_t loop_num = -1);
  void MoveOffsetFrom(SceneObject* sceneObject, Vec2 from, float time, int32_t easetype,
                      int32_t looptype = 0, int32_t loop_num = -1);
  void MoveOffsetTo(SceneObject* sceneObject, Vec2 to, float time, int32_t easetype,
                    int32_t looptype = 0, int32_t loop_num = -1);
  void Scale(SceneObject* sceneObject, Vec2 from, Vec2 to, float time, int32_t easetype,
             int32_t looptype = 0);
  void ScaleTo(SceneObject* sceneObject, Vec2 to, float time, int32_t easetype,
               int32_t looptype = 0);
  void ScaleFrom(SceneObject* sceneObject, Vec2 from, float time, int32_t easetype,
                 int32_t looptype = 0);
  void Rotate(SceneObject* sceneObject, Vec3 from, Vec3 to, float time, int32_t easetype,
              int32_t looptype = 0);
  void RotateTo(SceneObject* sceneObject, Vec3 to, float time, int32_t easetype,
                int32_t looptype = 0);
  void RotateFrom(SceneObject* sceneObject, Vec3 from, float time, int32_t easetype,
                  int32_t looptype = 0);
  void RotateSpeed(SceneObject* sceneObject, Vec3 from, Vec3 to, float speed, int32_t easetype,
                   int32_t looptype = 0);
  void RotateToSpeed(SceneObject* sceneObject, Vec3 to, float speed, int32_t easetype,
                     int32_t looptype = 0);
  void RotateFromSpeed(SceneObject* sceneObject, Vec3 from, float speed, int32_t easetype,
                       int32_t looptype = 0);
  void Fade(SceneObject* sceneObject, float from, float to, float time, int32_t easetype,
            int32_t looptype = 0);
  void FadeTo(SceneObject* sceneObject, float to, float time, int32_t easetype,
              int32_t looptype = 0);
  void FadeFrom(SceneObject* sceneObject, float from, float time, int32_t easetype,
                int32_t looptype = 0);

  // Stops end every tween of the kind on sceneObject without running callbacks.
  void MoveStop(SceneObject* sceneObject, bool a_update = true);        // a_update: jump to the end
  void MoveOffsetStop(SceneObject* sceneObject, bool a_update = true);  // back to the start
  void RotateStop(SceneObject* sceneObject, bool update = true);
  void ScaleStop(SceneObject* sceneObject);
  void FadeStop(SceneObject* sceneObject);
  bool IsMove() const { return _move_flg; }
  bool IsMoveOffset() const { return _move_offset_flg; }
  bool IsRotate() const { return _rotate_flg; }
  bool IsFade() const { return _fade_flg; }
  // A move, offset, rotate or fade runs, or a wait time is set (a scale alone does not count).
  bool IsMotion() const;

  // Callback lists: Set replaces the list with one callback, Add appends.
  void SetMoveOnCompleteFunction(DelegateFunc func);
  void AddMoveOnCompleteFunction(DelegateFunc func);
  void SetMoveOnStartFunction(DelegateFunc func);
  void AddMoveOnStartFunction(DelegateFunc func);
  void SetMoveOffsetOnCompleteFunction(DelegateFunc func);
  void AddMoveOffsetOnCompleteFunction(DelegateFunc func);
  void SetScaleOnCompleteFunction(DelegateFunc func);
  void AddScaleOnCompleteFunction(DelegateFunc func);
  void SetRotateOnCompleteFunction(DelegateFunc func);
  void AddRotateOnCompleteFunction(DelegateFunc func);
  void SetFadeOnCompleteFunction(DelegateFunc func);
  void AddFadeOnCompleteFunction(DelegateFunc func);

  void Shake(float pow);
  void ShakeStop();

  void Awake() override;
  // The shake step, then the self-mode drive.
  void LateUpdate() override;
  // "pos", "posOffset", "scale", "rotate", "color", "self".
  void ReadProperties(const engine::PropertyReader& reader) override;

  Vec2 _pos;
  Vec2 _pos_offset;
  Vec2 _scale{1.0f, 1.0f};
  Vec3 _rotate;
  Color _color = Color::White();

 private:
  using CallbackList = std::vector<DelegateFunc>;

  void StartMove(SceneObject* sceneObject, Vec2 from, Vec2 to, float time, float speed,
                 int32_t easetype, int32_t looptype);
  void StartMoveOffset(SceneObject* sceneObject, Vec2 from, Vec2 to, float time, int32_t easetype,
                       int32_t looptype, int32_t loop_num);
  void StartScale(SceneObject* sceneObject, Vec2 from, Vec2 to, float time, int32_t easetype,
                  int32_t looptype);
  void StartRotate(SceneObject* sceneObject, Vec3 from, Vec3 to, float time, float speed,
                   int32_t easetype, int32_t looptype);
  void StartFade(SceneObject* sceneObject, float from, float to, float time, int32_t easetype,
                 int32_t looptype);
  void MoveOnComplete();
  void MoveOffsetOnComplete();
  static void Run(const CallbackList& list);
  void StepShake();
  void DriveSelf();

  bool _self_flg = false;
  float _wait_time = 0.0f;
  bool _move_flg = false;
  Vec2 _move_to;
  CallbackList _move_on_complete{DelegateFunc{}};
  CallbackList _move_on_start{DelegateFunc{}};
  bool _move_offset_flg = false;
  Vec2 _move_offset_to;
  CallbackList _move_offset_on_complete{DelegateFunc{}};
  int32_t _move_offset_comp_count = 0;
  int32_t _move_offset_loop = 0;
  int32_t _move_offset_loop_num = -1;
  int32_t _move_offset_loop_type = 0;
  bool _shake_flg = false;
  Vec2 _shake_offset;
  float _shake_pow = 0.0f;
  float _shake_base_pow = 0.005f;
  float _shake_frame_count = 0.0f;
  bool _flip_flg = false;
  bool _scale_flg = false;
  Vec2 _scale_to;
  CallbackList _scale_on_complete{DelegateFunc{}};
  bool _rotate_flg = false;
  Vec3 _rotate_to;
  CallbackList _rotate_on_complete{DelegateFunc{}};
  bool _fade_flg = false;
  float _fade_to = 1.0f;
  CallbackList _fade_on_complete{DelegateFunc{}};
};
