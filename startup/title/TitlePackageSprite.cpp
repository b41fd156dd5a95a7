/*
 * ReadProperties keeps the sprite name from the template, and Apply later passes the sprite found
 * for it to the renderer, or does nothing without a renderer.
 */
#include "startup/title/TitlePackageSprite.h"

#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

PITCH_REGISTER_COMPONENT(TitlePackageSprite)

void TitlePackageSprite::Apply(std::shared_ptr<engine::Sprite> sprite) {
  if (auto* renderer = gameObject()->GetComponent<engine::SpriteRenderer>())
    renderer->SetSprite(std::move(sprite));
}

void TitlePackageSprite::ReadProperties(const engine::PropertyReader& reader) {
  _sprite = reader.GetString("sprite", "");
}
