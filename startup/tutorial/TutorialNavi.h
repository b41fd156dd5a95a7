// The navigator's balloon on a tutorial page: one of four balloon templates with two figures.
#pragma once

#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class TextUnit;
class TutorialPlane;

// On "Prefabs/Tutorial/tutorial_nav": holds the balloon, made on the first Setup only.
class TutorialNavi : public engine::Component {
 public:
  static std::string BalloonTemplate(bool is_right, bool is_long);
  void Setup(float x, float y, bool is_right, bool is_long, const std::string& message,
             int navi_id);
  // A touch on the balloon is one on the page: it ends a page a tap ends and never reaches
  // the screen under the balloon.
  void SetPage(TutorialPlane* page);
  engine::SceneObject* GetBalloon() const { return _naviObj.get(); }

 private:
  engine::ObjRef<engine::SceneObject> _naviObj;
};

// On the balloon templates: the message label, the figures "sd_0000", "sd_0001" below the
// figures' parent (each its navigator's face from the runtime sheet "tutorial_navi") and the
// touch area over the balloon and its figure. Template properties: "msg", "navi" (paths).
class TutorialNaviOneSide : public engine::Component {
 public:
  static constexpr int kLongWrap = 40;
  static constexpr int kShortWrap = 12;
  void Setup(const std::string& message, int wrap_width, int navi_id);
  void Show();
  void Hide();
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<TextUnit> _msg;
  engine::ObjRef<engine::SceneObject> _naviObj;
  std::vector<engine::ObjRef<engine::SceneObject>> _naviList;
};
