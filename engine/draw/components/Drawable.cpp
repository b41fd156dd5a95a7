// Drawable's material copy-on-use, its sorting z, the world box of a local rectangle and the
// shared sorting template properties.
#include "engine/draw/components/Drawable.h"

#include <algorithm>

#include "engine/draw/pictures/Material.h"
#include "engine/draw/pictures/SpriteLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Drawable::Drawable(const Drawable& other)
    : Component(other),
      _sorting_layer_name(other._sorting_layer_name),
      _sorting_order(other._sorting_order),
      _material(other._material) {}

// Clearing the flag makes the next material() call copy the new material instead of editing one
// that others share.
void Drawable::SetSharedMaterial(std::shared_ptr<Material> material) {
  _material = std::move(material);
  _own_material = false;
}

float Drawable::addWhite() const {
  if (!_material) return 0.0f;
  return std::clamp(_material->GetFloat("_AddWhiteVal", 0.0f), 0.0f, 1.0f);
}

Material* Drawable::material() {
  if (_material && !_own_material) {
    _material = _material->Instantiate();
    _own_material = true;
  }
  return _material.get();
}

float Drawable::sortingZ() const {
  return gameObject()->position().z;
}

// All four corners are transformed because a rotated rectangle reaches beyond two opposite ones: a
// 2 by 2 square turned 45 degrees has half sizes of about 1.41. Both ends take the same z, so the
// box has no depth.
Bounds Drawable::LocalRectBounds(const Rect& r, float z) const {
  const SceneObject* obj = gameObject();
  Vec3 lo{1e30f, 1e30f, 0}, hi{-1e30f, -1e30f, 0};
  for (Vec2 corner : {Vec2{r.xMin(), r.yMin()}, Vec2{r.xMax(), r.yMin()}, Vec2{r.xMin(), r.yMax()},
                      Vec2{r.xMax(), r.yMax()}}) {
    const Vec3 w = obj->TransformPoint(Vec3{corner.x, corner.y, z});
    lo = Vec3{std::min(lo.x, w.x), std::min(lo.y, w.y), w.z};
    hi = Vec3{std::max(hi.x, w.x), std::max(hi.y, w.y), w.z};
  }
  return Bounds{(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

// Absent keys keep the current values. A material that fails to load is reported and leaves none
// set, which means plain drawing.
void Drawable::ReadSortingProperties(const PropertyReader& reader) {
  _sorting_layer_name = reader.GetString("sortingLayer", _sorting_layer_name);
  _sorting_order = reader.GetInt("sortingOrder", _sorting_order);
  if (reader.Has("material")) {
    const std::string path = reader.GetString("material", "");
    _material = Material::Load(path);
    _own_material = false;
    if (!_material) reader.Error("no material '" + path + "'");
  }
}

// The result tells whether the key was present, not whether loading worked: a bad path reports an
// error, leaves the sprite null and still returns true.
bool PictureDrawable::ReadSprite(const PropertyReader& reader) {
  if (!reader.Has("sprite")) return false;
  const std::string path = reader.GetString("sprite", "");
  _sprite = LoadRunningSprite(path);
  if (!_sprite) reader.Error("no sprite '" + path + "'");
  return true;
}

}  // namespace engine
