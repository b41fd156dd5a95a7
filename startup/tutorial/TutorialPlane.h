// The pages of a tutorial: the base both page kinds share, and the component that reports a
// touch on a page's collision object.
#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class TutorialPlane : public engine::Component {
 public:
  bool IsEnd() const { return _isEnd; }
  // One frame of the page.
  virtual void UpdateTutorial() {}
  // A touch on the page's collision object.
  virtual void OnMouseDownCallback() {}

 protected:
  bool _isEnd = false;
};

// On a page's touch object: a press reports to its page.
class TutorialPlaneColliderBehaviour : public engine::Component, public engine::PointerHandler {
 public:
  void Setup(TutorialPlane* plane) { _plane = plane; }
  void OnPointerDown(const engine::PointerEvent& event) override;

 private:
  engine::ObjRef<TutorialPlane> _plane;
};
