// Checking and sizing sprites, and loading a sprite sheet's picture and frame description.
#include "engine/draw/pictures/Sprite.h"

#include <simdjson.h>

#include <cmath>
#include <limits>

#include "engine/draw/pictures/Texture.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace engine {

// Turns a texture and some numbers into sprites, refusing bad input with a log line and a null
// result. Create is the gate: FromTexture and the sheet loader both go through it, so a sprite's
// rect, scale and pivot are checked in one place. A sheet takes its path from picture to
// neighbouring JSON text to frames, every frame holding the same shared texture. Loading is all or
// nothing, since one bad frame discards the whole sheet. The look-ups then read the finished frame
// list without changing it.
std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot,
                                       float pixels_per_unit, std::string name) {
  if (!texture) {
    LogError("Sprite '" + name + "': no texture");
    return nullptr;
  }
  // Edges may touch: on a 64 pixel wide texture x 32 with w 32 passes (64 <= 64), while w 33
  // fails. A NaN in the rect makes its comparisons false, so an unreadable number from a
  // description is refused here.
  const bool inside = rect.x >= 0 && rect.y >= 0 && rect.w > 0 && rect.h > 0 &&
                      rect.x + rect.w <= texture->width() && rect.y + rect.h <= texture->height();
  if (!inside) {
    LogError("Sprite '" + name + "': rect outside texture '" + texture->name() + "'");
    return nullptr;
  }
  // Written as a negated test so that NaN fails too; worldSize divides by this value.
  if (!(pixels_per_unit > 0) || !std::isfinite(pixels_per_unit)) {
    LogError("Sprite '" + name + "': pixels per unit must be positive");
    return nullptr;
  }
  if (!std::isfinite(pivot.x) || !std::isfinite(pivot.y)) {
    LogError("Sprite '" + name + "': the pivot is not a finite point");
    return nullptr;
  }
  // The fallback has to be read before the texture is moved into the sprite on the next statement.
  if (name.empty()) name = texture->name();
  return std::shared_ptr<Sprite>(
      new Sprite(std::move(texture), rect, pivot, pixels_per_unit, std::move(name)));
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture,
                                            float pixels_per_unit) {
  if (!texture) {
    LogError("Sprite: no texture");
    return nullptr;
  }
  // Measured in its own statement because the call below moves the texture away.
  Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  return Create(std::move(texture), whole, Vec2{0.5f, 0.5f}, pixels_per_unit);
}

// A 50 x 200 pixel rect at 100 pixels per unit gives 0.5 x 2 units. Create has already ruled out a
// zero divisor.
Vec2 Sprite::worldSize() const {
  return Vec2{_rect.w / _pixels_per_unit, _rect.h / _pixels_per_unit};
}

namespace {

// A number of the description as a float; a value past the float range (which no picture has)
// reads as NaN, so every check on it fails.
float NumberOr(simdjson::dom::object obj, const char* key, double fallback) {
  // A missing key or a value that is not a number leaves the fallback in place without a log line.
  double v = fallback;
  int64_t i;
  if (obj[key].get_double().get(v) != simdjson::SUCCESS &&
      obj[key].get_int64().get(i) == simdjson::SUCCESS)
    v = static_cast<double>(i);
  // Checked before the cast, as converting a double beyond the float range is undefined. For
  // example 1e39 becomes NaN, which Create then refuses.
  if (!(std::abs(v) <= std::numeric_limits<float>::max()))
    return std::numeric_limits<float>::quiet_NaN();
  return static_cast<float>(v);
}

}  // namespace

std::shared_ptr<SpriteSheet> SpriteSheet::Load(const std::string& png_path) {
  auto texture = Texture::Load(png_path);
  if (!texture) return nullptr;
  // Only the last dot counts, so "a/b.c.png" pairs with "a/b.c.json".
  const auto dot = png_path.rfind('.');
  const std::string json_path =
      (dot == std::string::npos ? png_path : png_path.substr(0, dot)) + ".json";
  std::string error;
  auto json = Files::ReadText(json_path, &error);
  if (!json) {
    LogError("SpriteSheet: cannot read '" + json_path + "': " + error);
    return nullptr;
  }
  return FromJson(std::move(texture), *json, json_path);
}

std::shared_ptr<SpriteSheet> SpriteSheet::FromJson(std::shared_ptr<Texture> texture,
                                                   const std::string& json,
                                                   const std::string& name) {
  // The parser owns the parsed document, and the elements and string views below point into it, so
  // it has to outlive the loop.
  simdjson::dom::parser parser;
  simdjson::dom::element doc;
  simdjson::dom::object root;
  simdjson::dom::array frames;
  // Each get returns an error code that is true on failure, and the || chain stops there, so no
  // step uses a result the previous one failed to fill.
  if (parser.parse(json).get(doc) || doc.get_object().get(root) ||
      root["frames"].get_array().get(frames)) {
    LogError("SpriteSheet '" + name + "': not a sheet description (needs a \"frames\" list)");
    return nullptr;
  }
  // Not checked here: a zero or NaN scale is refused by Create at the first frame.
  const float ppu = NumberOr(root, "pixelsPerUnit", 100);
  auto sheet = std::shared_ptr<SpriteSheet>(new SpriteSheet());
  sheet->_name = name;
  int index = 0;
  for (simdjson::dom::element item : frames) {
    simdjson::dom::object f;
    std::string_view frame_name;
    if (item.get_object().get(f) || f["name"].get_string().get(frame_name)) {
      LogError("SpriteSheet '" + name + "': frame " + std::to_string(index) + " has no name");
      return nullptr;
    }
    // A frame without w or h reads as size 0, which Create refuses, so both are required in
    // practice while x and y may be left out.
    Rect rect{NumberOr(f, "x", 0), NumberOr(f, "y", 0), NumberOr(f, "w", 0), NumberOr(f, "h", 0)};
    Vec2 pivot{NumberOr(f, "pivotX", 0.5), NumberOr(f, "pivotY", 0.5)};
    // The texture is passed by copy, not moved, because the following frames need it as well. The
    // name is copied out of the parser's memory.
    auto sprite = Sprite::Create(texture, rect, pivot, ppu, std::string(frame_name));
    if (!sprite) {
      LogError("SpriteSheet '" + name + "': bad frame '" + std::string(frame_name) + "'");
      return nullptr;
    }
    sheet->_frames.push_back(std::move(sprite));
    ++index;
  }
  return sheet;
}

// A linear search in file order; when two frames share a name, the first one is returned.
std::shared_ptr<Sprite> SpriteSheet::Find(const std::string& frame_name) const {
  for (const auto& f : _frames)
    if (f->name() == frame_name) return f;
  return nullptr;
}

std::shared_ptr<Sprite> SpriteSheet::Get(const std::string& frame_name) const {
  auto f = Find(frame_name);
  if (!f) LogError("SpriteSheet '" + _name + "': no frame '" + frame_name + "'");
  return f;
}

std::shared_ptr<Sprite> SpriteSheet::Get(int index) const {
  // The negative test also protects the vector access below, which does no bounds check of its
  // own.
  if (index < 0 || index >= count()) {
    LogError("SpriteSheet '" + _name + "': frame index " + std::to_string(index) +
             " out of range (" + std::to_string(count()) + " frames)");
    return nullptr;
  }
  return _frames[index];
}

}  // namespace engine
