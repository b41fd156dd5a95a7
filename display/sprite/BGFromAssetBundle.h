// Scene backgrounds taken from their downloadable bundle, and the manager that points to one.
#pragma once

// A scene background from its downloadable bundle: empty from its start, loaded when the
// scene manager asks (LoadAsset under the scene's control key) and shown by Setup after the
// load: the bundle's first sprite on the object's sprite renderer and screen-space image.

#include <cstdint>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class BGFromAssetBundle : public engine::Component {
 public:
  // Runs the load on `runner`, or on this component when none is given.
  void LoadAsset(const std::string& ctrl_key, engine::Component* runner = nullptr);
  void Setup();

  void Start() override;
  // "fileId".
  void ReadProperties(const engine::PropertyReader& reader) override;

  int32_t _fileId = 0;

 private:
  bool _shown = false;
};

// Names the scene's background object; no behaviour of its own.
class BgManager : public engine::Component {
 public:
  // "bg": path of the background object from this one.
  void ReadProperties(const engine::PropertyReader& reader) override;
  void Awake() override;

  engine::ObjRef<engine::SceneObject> _bg;

 private:
  std::string _bg_path;
};
