/*
 * Turns a picture file into sprites: the bytes are decoded to a texture, which a JSON file beside
 * it cuts into frames if there is one. A step that fails logs one line and gives no bundle.
 */
#include "assets/AssetBundle.h"

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture.h"

namespace GameLib {

AssetBundle::AssetBundle(std::string name, std::vector<std::shared_ptr<engine::Sprite>> sprites)
    : _name(std::move(name)), _sprites(std::move(sprites)) {}

std::optional<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, std::string name) {
  auto bytes = engine::Files::ReadFile(path);
  if (!bytes) {
    engine::LogError("AssetBundle: cannot read " + path);
    return std::nullopt;
  }
  // "x/bg_0003.dat" gives the stem "bg_0003". Without a slash find_last_of returns npos, and npos
  // + 1 wraps to 0, so the whole name is taken.
  std::string stem = path.substr(path.find_last_of('/') + 1);
  stem = stem.substr(0, stem.find_last_of('.'));
  auto texture = engine::Texture::LoadFromMemory(*bytes, stem);
  if (!texture) {
    engine::LogError("AssetBundle: not a picture: " + path);
    return std::nullopt;
  }
  const std::string sheet_path = path.substr(0, path.find_last_of('.')) + ".json";
  // A sheet that exists but cannot be read or parsed fails the load; the whole picture is used
  // only when there is no sheet.
  if (engine::Files::Exists(sheet_path)) {
    auto json = engine::Files::ReadText(sheet_path);
    auto sheet = json ? engine::SpriteSheet::FromJson(texture, *json, stem) : nullptr;
    if (!sheet) {
      engine::LogError("AssetBundle: bad frame description " + sheet_path);
      return std::nullopt;
    }
    return AssetBundle(std::move(name), sheet->frames());
  }
  auto sprite =
      engine::Sprite::Create(texture,
                             engine::Rect{0.0f, 0.0f, static_cast<float>(texture->width()),
                                          static_cast<float>(texture->height())},
                             engine::Vec2{0.5f, 0.5f}, 100.0f, stem);
  return AssetBundle(std::move(name), {sprite});
}

}  // namespace GameLib
