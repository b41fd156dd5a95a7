// The base of everything the draw pass draws: sorting keys, bounds, the per-camera draw
// context and shared or own materials.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;
class Material;
class Renderer;
class Sprite;

// World-space axis-aligned box (centre and half sizes).
struct Bounds {
  Vec3 center;
  Vec3 extents;

  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  Vec3 size() const { return extents * 2.0f; }
};

// How one camera maps the world onto the drawing device during the draw pass. Device pixels
// have their origin at the top-left corner with y down, as SDL draws.
struct DrawContext {
  Renderer* renderer = nullptr;
  const Camera* camera = nullptr;
  float pixels_per_unit = 100.0f;  // device px per world unit
  Vec2 origin;                     // device px of the world origin
  Rect clip;                       // the camera's viewport in device px

  // Whether a picture around device point `p` reaching at most `radius` px from it can show.
  bool MayShow(Vec2 p, float radius) const {
    return p.x + radius >= clip.x && p.x - radius <= clip.x + clip.w && p.y + radius >= clip.y &&
           p.y - radius <= clip.y + clip.h;
  }

  Vec2 ToDevice(Vec3 world) const {
    return Vec2{origin.x + world.x * pixels_per_unit, origin.y - world.y * pixels_per_unit};
  }
};

// Base of every component the draw pass draws. Drawing order: sorting layer (SortingLayers),
// then sortingOrder, then world z (greater z is farther, drawn first), then creation order.
// A drawable is drawn when it is enabled, its object is active and a camera's culling mask
// has the object's layer.
class Drawable : public Component {
 public:
  Drawable() = default;
  // A copy shares the original's material until it asks for its own (material()).
  Drawable(const Drawable& other);

  const std::string& sortingLayerName() const { return _sorting_layer_name; }
  void SetSortingLayerName(std::string name) { _sorting_layer_name = std::move(name); }
  int sortingOrder() const { return _sorting_order; }
  void SetSortingOrder(int order) { _sorting_order = order; }

  // The material shared with other drawables; null for plain drawing.
  const std::shared_ptr<Material>& sharedMaterial() const { return _material; }
  // The material's "_AddWhiteVal" clamped to 0..1 (0 without a material): how far the
  // drawing moves toward white.
  float addWhite() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This drawable's own material: a copy of the shared one made on first use, so setting its
  // values changes no other drawable. Null while there is no shared material.
  Material* material();

  // World-space box of what it draws; zero size at the object's position when it draws
  // nothing.
  virtual Bounds bounds() const = 0;
  virtual void Draw(const DrawContext& context) = 0;
  // The z it sorts by: its object's world z unless the drawable offsets it.
  virtual float sortingZ() const;

 protected:
  // "sortingLayer", "sortingOrder" and "material" (a shipped material's path).
  void ReadSortingProperties(const PropertyReader& reader);
  // World box around a rectangle given in the object's local space at local depth z.
  Bounds LocalRectBounds(const Rect& local, float z) const;

 private:
  std::string _sorting_layer_name = "Default";
  int _sorting_order = 0;
  std::shared_ptr<Material> _material;
  bool _own_material = false;  // _material is this drawable's copy
};

// A drawable that shows a sprite tinted by its colour (the colour multiplies the picture).
class PictureDrawable : public Drawable {
 public:
  const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
  Color color() const { return _color; }
  void SetColor(Color color) { _color = color; }

 protected:
  // "sprite" (a resources path, or "builtin:white"/"builtin:black"); false when not named.
  bool ReadSprite(const PropertyReader& reader);

  std::shared_ptr<Sprite> _sprite;
  Color _color = Color::White();
};

}  // namespace engine
