// A focus tutorial page: a hole around one control of the scene, a pointer at it and the
// navigator's message; only that control takes touches, and using it ends the page.
#pragma once

// On "Prefabs/Tutorial/TutorialFocus" (child "CollisionObject" with the touch behaviour).
// The control under the hole is found by a ray through every camera but the overlay's own;
// when it is a button, pressing it also ends the page. Touches outside the hole stop on the
// collision object (a page a tap ends takes any touch there). For its first four frames a
// blocking collider over the whole screen swallows every touch, so the tap that ended the
// previous page reaches nothing. Every fifth frame the hole is set up again, so it follows a
// control that moves (not while the back-to-title or quit window is open).

#include <vector>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "startup/tutorial/TutorialPageValues.h"
#include "startup/tutorial/TutorialPlane.h"

class ButtonAction;
class ButtonAction2;
class TutorialArrow;
class TutorialArrowFinger;
class TutorialNavi;
namespace engine {
class BoxCollider2D;
}  // namespace engine

class TutorialFocusPlane : public TutorialPlane {
 public:
  static constexpr const char* kArrowTemplate = "Prefabs/Tutorial/arrow";
  static constexpr const char* kFingerTemplate = "Prefabs/Tutorial/arrow_finger";
  static constexpr const char* kNaviTemplate = "Prefabs/Tutorial/tutorial_nav";
  static constexpr const char* kCircleTemplate = "Prefabs/Tutorial/60div_circle";
  static constexpr const char* kRectTemplate = "Prefabs/Tutorial/plane";
  static constexpr int kBlockFrames = 4;
  static constexpr int kRepeatFrames = 5;

  static engine::Camera* PlaneCamera();
  static void SetPlaneCamera(engine::Camera* camera);
  // The position for a position type on a visible area `visible_height` world units high.
  static engine::Vec2 GetCalcFitScreenPosition(int menu_pos_type, engine::Vec2 pos,
                                               float visible_height);

  void Setup(const TutorialFocusValues& values);
  // The control under a screen point through the scene's cameras, and the point where the
  // overlay sees it; none when nothing is hit.
  engine::SceneObject* GetColliderInRect2D(engine::Vec2 screen, engine::Vec3* found) const;
  void OnMouseDownCallback() override;

  const engine::Rect& holeRect() const { return _hole; }
  engine::BoxCollider2D* blockCollider() const { return _block_collider.get(); }
  const TutorialFocusValues& values() const { return _values; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetupHole();
  void EndOnPress(engine::SceneObject& control);
  engine::Routine ReleaseBlock();

  TutorialFocusValues _values;
  engine::ObjRef<TutorialArrow> _arrowObj;
  engine::ObjRef<TutorialArrowFinger> _arrowObj2;
  engine::ObjRef<TutorialNavi> _naviMsgObj;
  engine::ObjRef<engine::SceneObject> _obj;
  engine::ObjRef<engine::BoxCollider2D> _block_collider;
  engine::ObjRef<engine::BoxCollider2D> _tap_collider;
  std::vector<engine::ObjRef<ButtonAction>> _pressed_buttons;
  std::vector<engine::ObjRef<ButtonAction2>> _pressed_buttons2;
  engine::Rect _hole;
  int _cnt = 0;
};
