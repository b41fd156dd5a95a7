// The sprite library's caches: confined file paths, loading once and remembering failures so
// each is logged once.
#include "engine/draw/SpriteLibrary.h"

#include "engine/io/Resources.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture.h"

namespace engine {
namespace {

// Looks `path` up in `cache`, loading (and remembering even a failure, so it is logged once).
template <class T, class Load>
std::shared_ptr<T> Cached(std::map<std::string, std::shared_ptr<T>, std::less<>>& cache,
                          std::string_view path, Load load) {
  auto it = cache.find(path);
  if (it != cache.end()) return it->second;
  std::shared_ptr<T> loaded = load();
  cache.emplace(std::string(path), loaded);
  return loaded;
}

// The file of a shipped path with that extension; empty when the path is refused (logged).
std::string FileOf(std::string_view path, std::string_view extension) {
  return Resources::PathOf(std::string(path) + std::string(extension));
}

}  // namespace

std::shared_ptr<Texture> SpriteLibrary::LoadTexture(std::string_view path) {
  return Cached(_textures, path, [&]() -> std::shared_ptr<Texture> {
    const std::string file = FileOf(path, ".png");
    if (file.empty()) return nullptr;
    auto t = Texture::Load(file);
    if (t) t->SetName(std::string(path));
    return t;
  });
}

std::shared_ptr<Sprite> SpriteLibrary::LoadSprite(std::string_view path) {
  if (path == "builtin:white" || path == "builtin:black") {
    return Cached(_sprites, path, [&] {
      const Color fill = path == "builtin:white" ? Color::White() : Color::Black();
      return Sprite::FromTexture(Texture::Create(1, 1, fill, std::string(path)), 1.0f);
    });
  }
  return Cached(_sprites, path, [&]() -> std::shared_ptr<Sprite> {
    auto t = LoadTexture(path);
    return t ? Sprite::FromTexture(t) : nullptr;
  });
}

std::shared_ptr<SpriteSheet> SpriteLibrary::LoadSheet(std::string_view path) {
  return Cached(_sheets, path, [&]() -> std::shared_ptr<SpriteSheet> {
    const std::string file = FileOf(path, ".png");
    // The sheet also reads the description next to the picture: it must stay inside too.
    if (file.empty() || FileOf(path, ".json").empty()) return nullptr;
    return SpriteSheet::Load(file);
  });
}

void SpriteLibrary::Clear() {
  _textures.clear();
  _sprites.clear();
  _sheets.clear();
}

}  // namespace engine
