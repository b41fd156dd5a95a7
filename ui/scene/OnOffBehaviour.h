// The on/off marker component: one of two images shown by a flag.
#pragma once

#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

// A two-image on/off marker.
class OnOffBehaviour : public engine::Component {
 public:
  void setOn(bool isOn);
  // Shows the matching image without storing the state.
  void setImage(bool isOn);
  bool IsOn() const { return _isOn; }
  void SetImages(engine::SceneObject* on, engine::SceneObject* off);

  // A marker with no image chosen yet shows off.
  void Start() override;
  // "on", "off": paths of the two image objects from this object.
  void ReadProperties(const engine::PropertyReader& reader) override;
  void Awake() override;

 private:
  engine::ObjRef<engine::SceneObject> _on;
  engine::ObjRef<engine::SceneObject> _off;
  bool _isOn = false;
  bool _isFirstSet = false;
  bool _shownOn = false;  // the image last shown, shown again once the images are found
  std::string _on_path;
  std::string _off_path;
};
