// A normal tutorial page: the screen darkened (or not) with the navigator's message, ended by a
// tap or after a number of frames.
#pragma once

// On "Prefabs/Tutorial/TutorialNormalPlane": its child "plane" carries the touch collider (on
// only for a page a tap ends) and the dark veil's renderer (on only for a dark page).

#include "engine/scene/ObjRef.h"
#include "startup/tutorial/TutorialPageValues.h"
#include "startup/tutorial/TutorialPlane.h"

class TutorialNavi;

class TutorialNormalPlane : public TutorialPlane {
 public:
  static constexpr const char* kNaviTemplate = "Prefabs/Tutorial/tutorial_nav";

  void Setup(const TutorialNormalValues& values);
  void UpdateTutorial() override;
  void OnMouseDownCallback() override;

  int frameCounter() const { return _frameCounter; }

 private:
  TutorialNormalValues _values;
  engine::ObjRef<TutorialNavi> _naviMsgObj;
  int _frameCounter = 0;
};
