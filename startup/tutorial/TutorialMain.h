// The tutorial page player: one page at a time over the scene, from a page file's text.
#pragma once

// On "Prefabs/Tutorial/TutorialMain" with its overlay camera ("planeCamera", the camera that
// draws the layer "TutorialSprite" above the scene). Its owner calls UpdateTutorial once a
// frame: an ended page is destroyed and the next one shown in the same frame; true once no
// page is left. Stopped, it neither advances nor runs its page.

#include <string_view>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "startup/tutorial/TutorialDataReader.h"

class TutorialPlane;

class TutorialMain : public engine::Component {
 public:
  void SetData(std::string_view text);
  bool UpdateTutorial();
  void SetIsTutorialStop(bool stop) { _isTutorialStop = stop; }
  bool IsTutorialStop() const { return _isTutorialStop; }
  TutorialDataReader::Result GetNextTutorialPlane();
  TutorialPlane* GetNowPlane() const { return _now.get(); }

  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<engine::Camera> _planeCamera;

 private:
  engine::ObjRef<TutorialPlane> _now;
  TutorialDataReader _reader;
  bool _isTutorialStop = false;
};
