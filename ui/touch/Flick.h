// Flick detectors: Flick (tap and flick on release, methods called by name), FlickClass
// (screen-wide, over the last four frames) and FlickObject (one axis, during the hold).
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

// On its collider's release: a tap (short and small) calls `_on_click_callback` by name on
// the object's components; a flick (short, within the distance window, in a rule's
// direction) calls the first matching rule's method. Template properties: "onClick",
// "rules" (list of {"deg", "callback"}), "touchTime", "touchDistance".
class Flick : public engine::Component, public engine::PointerHandler {
 public:
  struct FlickCallBackRule {
    int _deg = 0;
    std::string _callback_name;
  };

  // The bearing of the move from a to b, clockwise from screen-up: right 90, down 180, left
  // 270, up 360.
  static int getDeg(engine::Vec2 a, engine::Vec2 b);
  bool ValidateTouch(float deltaTime, float distance) const;
  bool IsFlickTime() const;
  bool IsFlickLength() const;
  bool ValidateFlick() const { return IsFlickTime() && IsFlickLength(); }
  bool ValidateFlickDeg(int ruleDeg, int deg) const;
  bool IsFlick() const { return _is_flick; }
  void Down();
  void Up();

  void Awake() override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  float _validity_touch_time = 0.5f;
  float _validity_touch_distance = 20.0f;
  float _validity_flick_time = 0.5f;
  float _validity_flick_min_distance = 30.0f;
  float _validity_flick_max_distance = 300.0f;
  int _validity_flick_deg_range = 20;
  std::vector<FlickCallBackRule> _rules;
  std::string _on_click_callback;

 private:
  engine::Vec2 Pointer() const;

  float _touch_time = 0.0f;
  bool _is_touch = false;
  engine::Vec2 _touch_position;
  bool _is_flick = false;
};

// Watches the primary pointer anywhere; its owner calls Update once a frame.
class FlickClass {
 public:
  enum class FlickDir { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };
  static constexpr int TOUCH_FRAME = 5;

  class FlickArea {
   public:
    void Init(float range, engine::Vec2 posLeftDown, engine::Vec2 posRightUp);
    bool IsInArea(engine::Vec2 pos) const;
    FlickDir CalcFlickDicHorizontal(engine::Vec2 oldPos, engine::Vec2 newPos) const;
    FlickDir CalcFlickDicVertical(engine::Vec2 oldPos, engine::Vec2 newPos) const;
    float _range = 10000.0f;  // no flick before Init
    engine::Vec2 _posLeftDown;
    engine::Vec2 _posRightUp;
  };

  void Init(float range, engine::Vec2 posLeftDown, engine::Vec2 posRightUp);
  void AddFlickAction(FlickDir flickDir, std::function<void()> flickAction);
  void Update();
  void SetActive(bool active) { _isActive = active; }
  bool IsFlick() const {
    return _flickDirVertical != FlickDir::None || _flickDirHorizontal != FlickDir::None;
  }
  bool IsTouch() const { return _isTouch; }

 private:
  void ResetTouchPosFrameAry();
  void SetupTouchPosFrameAry(engine::Vec2 pos);
  void UpdateTouchPosFrameAry(engine::Vec2 pos);
  engine::Vec2 GetTouchPosNow() const { return _touchPosFrameAry[0]; }
  engine::Vec2 GetTouchPosOld() const { return _touchPosFrameAry[TOUCH_FRAME - 1]; }
  void CalcFlickDir();
  void RunFlick();

  std::array<engine::Vec2, TOUCH_FRAME> _touchPosFrameAry{};
  bool _isActive = false;
  bool _isTouch = false;
  FlickArea _flickArea;
  FlickDir _flickDirVertical = FlickDir::None;
  FlickDir _flickDirHorizontal = FlickDir::None;
  std::map<FlickDir, std::vector<std::function<void()>>> _flickActionDic;
};

// One-axis flick during the hold, a tap after the release. Template properties:
// "overDistance", "direction" (0 up-down, 1 left-right).
class FlickObject : public engine::Component, public engine::PointerHandler {
 public:
  using Callback = std::function<void()>;
  enum class FlickDirectionType { UpAndDown = 0, LeftAndRight = 1 };
  enum class Direction { Plus = 0, Minus = 1 };

  void AddFlickCallback(Callback callback, Direction moveType);
  void ClearFlickCallback() { _flickCallbackDic.clear(); }
  void SetClickCallback(Callback callback) { _clickCallback = std::move(callback); }
  void SetTouchStartCallBack(Callback callback) { _touchStartCallback = std::move(callback); }
  void SetTouchReleaseCallBack(Callback callback) { _touchReleaseCallback = std::move(callback); }
  void SetDirectionType(FlickDirectionType type) { _flickDirectionType = type; }
  bool IsTouch() const { return _isTouch; }
  bool IsFlick() const;
  bool ValidateTouch(float deltaTime, float distance) const;

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void Update() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  float _validityFlickOverDistance = 50.0f;
  float _validityTouchTime = 0.5f;
  float _validityTouchDistance = 20.0f;

 private:
  bool IsTouchUp() const;
  void TouchDownAction();
  void TouchHoldAction();
  void TouchUpAction();
  float AxisOf(engine::Vec2 p) const;

  FlickDirectionType _flickDirectionType = FlickDirectionType::LeftAndRight;
  float _touchTime = 0.0f;
  bool _isTouch = false;
  bool _isFlick = false;
  engine::Vec2 _touchPosition;
  Callback _clickCallback;
  std::map<Direction, std::vector<Callback>> _flickCallbackDic;
  Callback _touchStartCallback;
  Callback _touchReleaseCallback;
};
