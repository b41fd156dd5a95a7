// The screen-space scroll view: a content rectangle moved inside a viewport rectangle by
// drags, inertia, the scroll wheel and code, with elastic or clamped ends.
#pragma once

#include "engine/draw/components/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

namespace engine {

// Sits on the scroll view's object, with a "Viewport" child whose rectangle is the visible
// part and a "Viewport/Content" grandchild that moves (both found at Awake unless set). The
// content is a direct child of the viewport; positions and speeds are in the viewport's
// local units.
//
// A press on a collider of the view's object or below it starts a drag: the content follows
// the pointer along the enabled axes. After the release it goes on at the release speed,
// decaying by `decelerationRate` per second (inertia), until below 1 unit/s. At the ends:
// Elastic lets a drag pull the content beyond an end with growing resistance and springs it
// back in about `elasticity` seconds; Clamped never lets it pass; Unrestricted has no ends.
// The viewport clips what is drawn below it (a ClipMask kept to its rectangle, added at
// Awake when it has none). Content smaller than the viewport rests at its top-left. The wheel moves
// it by `scrollSensitivity` units per step. Layout groups under the content are rebuilt before the
// view moves, so the ends follow rows added in the same frame.
//
// Template properties: "horizontal", "vertical" (default false, true), "movementType"
// ("unrestricted", "elastic", "clamped"), "elasticity", "inertia", "decelerationRate",
// "scrollSensitivity".
class ScrollView : public Component, public ScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  RectTransform* viewport() const { return _viewport.get(); }
  RectTransform* content() const { return _content.get(); }
  void SetViewport(RectTransform* viewport) { _viewport = viewport; }
  void SetContent(RectTransform* content) { _content = content; }

  bool horizontal() const { return _horizontal; }
  bool vertical() const { return _vertical; }
  void SetHorizontal(bool on) { _horizontal = on; }
  void SetVertical(bool on) { _vertical = on; }
  MovementType movementType() const { return _movement; }
  void SetMovementType(MovementType type) { _movement = type; }
  void SetElasticity(float seconds) { _elasticity = seconds; }
  void SetInertia(bool on) { _inertia = on; }
  void SetDecelerationRate(float rate) { _deceleration_rate = rate; }
  float scrollSensitivity() const { return _scroll_sensitivity; }
  void SetScrollSensitivity(float units) { _scroll_sensitivity = units; }

  Vec2 velocity() const { return _velocity; }
  void SetVelocity(Vec2 velocity) { _velocity = velocity; }
  // Ends the inertial movement (the spring-back at an end still runs).
  void StopMovement() { _velocity = {}; }
  bool dragging() const { return _dragging; }

  // 0 at the left / bottom end, 1 at the right / top end; content not larger than the
  // viewport reads 1 vertically and 0 horizontally.
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }

  // The drag by hand, the pointer in screen px (the view's own polling calls them).
  void BeginDrag(Vec2 screen);
  void Drag(Vec2 screen);
  void EndDrag();

  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnScroll(const PointerEvent& event, Vec2 delta) override;
  void ReadProperties(const PropertyReader& reader) override;

 private:
  struct Bounds {
    Vec2 min, max;
  };
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;
  // How far the content must move (with `delta` applied first) to rest inside the ends.
  Vec2 Offset(Vec2 delta) const;
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(int axis, float value);
  Vec2 ContentPosition() const;
  void SetContentPosition(Vec2 position);
  Vec2 PointerInViewport(Vec2 screen) const;
  // The viewport's mask follows its rectangle.
  void FitMask();
  bool PressIsOnView(const Input& input) const;

  ObjRef<RectTransform> _viewport;
  ObjRef<RectTransform> _content;
  bool _horizontal = false;
  bool _vertical = true;
  MovementType _movement = MovementType::Elastic;
  float _elasticity = 0.1f;
  bool _inertia = true;
  float _deceleration_rate = 0.135f;
  float _scroll_sensitivity = 30.0f;

  bool _dragging = false;
  Vec2 _pointer_start;
  Vec2 _content_start;
  Vec2 _velocity;
  Vec2 _previous_position;
  bool _has_previous = false;
};

}  // namespace engine
