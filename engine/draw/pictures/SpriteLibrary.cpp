// The sprite library's caches: confined file paths, loading once and remembering failures so
// each is logged once.
#include "engine/draw/pictures/SpriteLibrary.h"

#include <charconv>
#include <optional>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/draw/device/Renderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

// Looks `path` up in `cache`, loading (and remembering even a failure, so it is logged once).
template <class T, class Load>
std::shared_ptr<T> Cached(std::map<std::string, std::shared_ptr<T>, std::less<>>& cache,
                          std::string_view path, Load load) {
  // The maps use std::less<>, so a string_view is compared directly and a hit builds no temporary
  // string.
  auto it = cache.find(path);
  if (it != cache.end()) return it->second;
  std::shared_ptr<T> loaded = load();
  // A null result is stored like any other, so later calls return null from the cache without
  // running the loader until Clear.
  cache.emplace(std::string(path), loaded);
  return loaded;
}

constexpr std::string_view kWhite = "builtin:white";
constexpr std::string_view kBlack = "builtin:black";
constexpr int kMaxPlainPixels = 4096;

// "<w>x<h>" with both from 1 to kMaxPlainPixels; nullopt otherwise.
std::optional<std::pair<int, int>> PlainSize(std::string_view text) {
  // Splits at the first x: "40x8" gives 40 and 8, while "4x8x2" leaves "8x2" for the height and
  // fails the end check below.
  const auto x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  int w = 0, h = 0;
  // from_chars stops at the first character it cannot use, hence the checks that each number ends
  // exactly where its part does. It also accepts a minus sign, which the lower bound of 1 catches.
  const auto [wend, werr] = std::from_chars(text.data(), text.data() + x, w);
  const auto [hend, herr] = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
  if (werr != std::errc() || herr != std::errc() || wend != text.data() + x ||
      hend != text.data() + text.size() || w < 1 || h < 1 || w > kMaxPlainPixels ||
      h > kMaxPlainPixels)
    return std::nullopt;
  return std::pair{w, h};
}

// The file of a shipped path with that extension; empty when the path is refused (logged).
std::string FileOf(std::string_view path, std::string_view extension) {
  // The extension is added before the path is resolved, so the check covers the very file that
  // will be opened.
  return Resources::PathOf(std::string(path) + std::string(extension));
}

}  // namespace

std::shared_ptr<Texture> SpriteLibrary::LoadTexture(std::string_view path) {
  return Cached(_textures, path, [&]() -> std::shared_ptr<Texture> {
    const std::string file = FileOf(path, ".png");
    if (file.empty()) return nullptr;
    auto t = Texture::Load(file);
    // Replaces the file path the texture was loaded under with the resources path, which a sprite
    // made from it then takes as its own name.
    if (t) t->SetName(std::string(path));
    return t;
  });
}

std::shared_ptr<Sprite> SpriteLibrary::LoadSprite(std::string_view path) {
  // The bare names are handled first with 1 pixel per unit, so the 1x1 picture measures one world
  // unit.
  if (path == kWhite || path == kBlack) {
    return Cached(_sprites, path, [&] {
      const Color fill = path == kWhite ? Color::White() : Color::Black();
      return Sprite::FromTexture(Texture::Create(1, 1, fill, std::string(path)), 1.0f);
    });
  }
  for (const std::string_view plain : {kWhite, kBlack}) {
    // The slash must follow the name directly: "builtin:whitewash" is not a plain picture and
    // falls through to the file look-up.
    if (!path.starts_with(plain) || path.size() <= plain.size() || path[plain.size()] != '/')
      continue;
    // Capturing by reference is fine here because Cached runs the loader before it returns.
    return Cached(_sprites, path, [&]() -> std::shared_ptr<Sprite> {
      const auto size = PlainSize(path.substr(plain.size() + 1));
      if (!size) {
        LogError("SpriteLibrary: \"" + std::string(path) +
                 "\": a plain picture's size is "
                 "<w>x<h> pixels, each from 1 to " +
                 std::to_string(kMaxPlainPixels));
        return nullptr;
      }
      const Color fill = plain == kWhite ? Color::White() : Color::Black();
      // At the default 100 pixels per unit, "builtin:white/200x50" measures 2 x 0.5 units.
      return Sprite::FromTexture(
          Texture::Create(size->first, size->second, fill, std::string(path)));
    });
  }
  return Cached(_sprites, path, [&]() -> std::shared_ptr<Sprite> {
    // Goes through the texture cache, so the sprite shares its texture with direct LoadTexture
    // calls for the same path. A failure is remembered in both maps.
    auto t = LoadTexture(path);
    return t ? Sprite::FromTexture(t) : nullptr;
  });
}

std::shared_ptr<SpriteSheet> SpriteLibrary::LoadSheet(std::string_view path) {
  return Cached(_sheets, path, [&]() -> std::shared_ptr<SpriteSheet> {
    const std::string file = FileOf(path, ".png");
    // The sheet also reads the description next to the picture: it must stay inside too.
    if (file.empty() || FileOf(path, ".json").empty()) return nullptr;
    // The sheet loads its picture itself, not through _textures, so a path used both as a sheet
    // and as a sprite has two separate textures.
    return SpriteSheet::Load(file);
  });
}

// Drops only the library's own references; sprites still held elsewhere stay valid. Remembered
// failures go too, so a missing file is tried and logged again.
void SpriteLibrary::Clear() {
  _textures.clear();
  _sprites.clear();
  _sheets.clear();
}

namespace {

// Returns by value, so the shared pointer keeps the picture alive after the local library is
// destroyed.
template <class Load>
auto WithRunningLibrary(Load load) {
  Engine* engine = Engine::Current();
  Renderer* renderer = engine ? engine->renderer() : nullptr;
  SpriteLibrary uncached;
  return load(renderer ? renderer->sprites() : uncached);
}

}  // namespace

// Without a renderer nothing is remembered between calls, so each call loads afresh and a missing
// picture is logged each time.
std::shared_ptr<Sprite> LoadRunningSprite(std::string_view path) {
  return WithRunningLibrary([path](SpriteLibrary& library) { return library.LoadSprite(path); });
}

std::shared_ptr<SpriteSheet> LoadRunningSheet(std::string_view path) {
  return WithRunningLibrary([path](SpriteLibrary& library) { return library.LoadSheet(path); });
}

}  // namespace engine
