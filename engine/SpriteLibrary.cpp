/*
 * Loads textures, sprites and sheets by path and hands out the same shared object on later
 * requests, with one cache per kind. A sprite read from a file is built on the texture cache, so a
 * path asked for as both texture and sprite shares one texture. A null result is cached as well
 * and stays until Clear.
 */
#include "engine/SpriteLibrary.h"

#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace engine {
namespace {

// Looks `path` up in `cache`, loading (and remembering even a failure, so it is logged once).
template <class T, class Load>
std::shared_ptr<T> Cached(std::map<std::string, std::shared_ptr<T>, std::less<>>& cache,
                          std::string_view path, Load load) {
  auto it = cache.find(path);
  if (it != cache.end()) return it->second;
  auto loaded = load(Resources::PathOf(std::string(path) + ".png"));
  cache.emplace(std::string(path), loaded);
  return loaded;
}

}  // namespace

std::shared_ptr<Texture> SpriteLibrary::LoadTexture(std::string_view path) {
  return Cached(_textures, path, [&](const std::string& file) {
    auto t = Texture::Load(file);
    if (t) t->SetName(std::string(path));
    return t;
  });
}

std::shared_ptr<Sprite> SpriteLibrary::LoadSprite(std::string_view path) {
  // The two builtin names have no file: a 1 by 1 texture is filled with the colour, and the file
  // argument goes unused.
  if (path == "builtin:white" || path == "builtin:black") {
    return Cached(_sprites, path, [&](const std::string&) {
      const Color fill = path == "builtin:white" ? Color::White() : Color::Black();
      return Sprite::FromTexture(Texture::Create(1, 1, fill, std::string(path)), 1.0f);
    });
  }
  return Cached(_sprites, path, [&](const std::string&) {
    auto t = LoadTexture(path);
    return t ? Sprite::FromTexture(t) : nullptr;
  });
}

std::shared_ptr<SpriteSheet> SpriteLibrary::LoadSheet(std::string_view path) {
  return Cached(_sheets, path, [](const std::string& file) { return SpriteSheet::Load(file); });
}

// Objects still held elsewhere live on; the next load of their path makes a new one.
void SpriteLibrary::Clear() {
  _textures.clear();
  _sprites.clear();
  _sheets.clear();
}

}  // namespace engine
