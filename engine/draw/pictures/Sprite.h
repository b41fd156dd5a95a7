// Sprites (a texture region with pivot and pixels per unit) and sprite sheets of named frames
// described by a JSON file beside the picture.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Texture;

// A region of a texture with a pivot and a pixels-per-unit scale. `rect` is in texture pixels
// from the bottom-left corner; `pivot` is normalised over the rect ((0.5, 0.5) is the centre).
class Sprite {
 public:
  // The rect must lie inside the texture; null and one log line otherwise.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot,
                                        float pixels_per_unit = 100.0f, std::string name = "");
  // The whole texture, centre pivot.
  static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture,
                                             float pixels_per_unit = 100.0f);

  const std::shared_ptr<Texture>& texture() const { return _texture; }
  const Rect& rect() const { return _rect; }
  const Vec2& pivot() const { return _pivot; }
  float pixelsPerUnit() const { return _pixels_per_unit; }
  const std::string& name() const { return _name; }
  // Size in world units at scale 1.
  Vec2 worldSize() const;

 private:
  Sprite(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float ppu, std::string name)
      : _texture(std::move(texture)),
        _rect(rect),
        _pivot(pivot),
        _pixels_per_unit(ppu),
        _name(std::move(name)) {}

  std::shared_ptr<Texture> _texture;
  Rect _rect;
  Vec2 _pivot;
  float _pixels_per_unit;
  std::string _name;
};

// Named frames of one texture, described by a JSON file next to the PNG ("a/b.png" with
// "a/b.json"):
//   {"pixelsPerUnit": 100, "frames": [{"name": "x", "x": 0, "y": 0, "w": 32, "h": 32,
//                                      "pivotX": 0.5, "pivotY": 0.5}, ...]}
// Frame x/y count from the bottom-left corner; ppu and pivot are optional (100, centre).
// Frames keep the file's order, so index look-ups follow it.
class SpriteSheet {
 public:
  // Null and one log line naming the file when the picture or description is missing or bad.
  static std::shared_ptr<SpriteSheet> Load(const std::string& png_path);
  // The same from a picture and description already in memory.
  static std::shared_ptr<SpriteSheet> FromJson(std::shared_ptr<Texture> texture,
                                               const std::string& json, const std::string& name);

  // Null (with a log line) for an unknown name or an index out of range.
  std::shared_ptr<Sprite> Get(const std::string& frame_name) const;
  std::shared_ptr<Sprite> Get(int index) const;
  // Null without logging: for "is it there" checks.
  std::shared_ptr<Sprite> Find(const std::string& frame_name) const;
  int count() const { return static_cast<int>(_frames.size()); }
  const std::vector<std::shared_ptr<Sprite>>& frames() const { return _frames; }
  const std::string& name() const { return _name; }

 private:
  std::string _name;
  std::vector<std::shared_ptr<Sprite>> _frames;
};

}  // namespace engine
