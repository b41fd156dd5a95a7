// Swaps a navigator's face picture: the first sprite of a sheet, or one sprite by sheet and
// name. The face renderer is the child named by the property "face" (the object's own renderer
// without one).
#pragma once

#include <string>
#include <utility>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class NaviFace : public engine::Component {
 public:
  void SetSprite(const std::string& sheet_path);
  // (sheet path, sprite name).
  void SetSprite(const std::pair<std::string, std::string>& path_name);
  engine::SpriteRenderer* Face() const { return _renderer_face.get(); }

  void Awake() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  std::string _msg;

 private:
  std::string _face_name;
  engine::ObjRef<engine::SpriteRenderer> _renderer_face;
};
