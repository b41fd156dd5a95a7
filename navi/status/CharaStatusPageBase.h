#pragma once

// One page of the status window: made the first time it is shown, then on every visit its
// load routine runs to its end and `Setup` fills it from the card.

#include <memory>
#include <string>

#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Routine.h"

namespace StdChara {
class CharaDataEx;
}

namespace CharaStatusWindow::CharaStatusPage {

class CharaStatusPageBase {
 public:
  virtual ~CharaStatusPageBase() { *_alive = false; }

  void Init(engine::SceneObject* scene_object) {
    _sceneObject = scene_object;
    InitSub();
  }
  void SetActive(bool shown) {
    if (engine::SceneObject* obj = _sceneObject.get()) obj->SetActive(shown);
  }
  engine::SceneObject* GetSceneObject() const { return _sceneObject.get(); }

  // Finds the page's parts, once.
  virtual void InitSub() = 0;
  // Fetches what the page needs; the window steps it once a frame until it ends.
  virtual engine::Routine LoadCoroutine(StdChara::CharaDataEx& card,
                                        const std::string& asset_key) = 0;
  virtual void Setup(StdChara::CharaDataEx& card) = 0;

 protected:
  engine::ObjRef<engine::SceneObject> _sceneObject;
  // Load routines check it after each wait: the window may be gone by then.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace CharaStatusWindow::CharaStatusPage
