// The touch ripple: a short animation wherever the screen is pressed, outside the boot and
// debug scenes.
#pragma once

// Lives on the object of the template "Prefabs/Common/Touch" under the game manager's system
// object (GameMgrUIKit::InitTouch adds it when the template has none). The ripple is its
// child "touch" (or the first child): Touch() moves it to the
// pointer and restarts its animation, a grow-and-fade over 0.3 s, after which it hides.

#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class TouchManager : public engine::Component {
 public:
  void Init();
  void Touch();
  engine::SceneObject* ripple() const { return _obj_touch.get(); }

  // "ripple" (child path), "noRippleScenes".
  void ReadProperties(const engine::PropertyReader& reader) override;

  std::vector<std::string> scene{"_common", "debug"};

 private:
  void PlayRipple(engine::SceneObject& ripple);

  engine::ObjRef<engine::SceneObject> _obj_touch;
  std::string _ripple_path = "touch";
};
