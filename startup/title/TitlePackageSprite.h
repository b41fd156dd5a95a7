// A picture of the title package: the package's template names it, the title gives it the
// sprite of that name from the package's bundle.
#pragma once

// Template property "sprite": the picture's name in the bundle. The sprite goes to the
// object's SpriteRenderer.

#include <memory>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"

class TitlePackageSprite : public engine::Component {
 public:
  const std::string& spriteName() const { return _sprite; }
  void Apply(std::shared_ptr<engine::Sprite> sprite);
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  std::string _sprite;
};
