// The shipped pictures, sprites and sprite sheets by resources path, loaded once and kept.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Sprite;
class SpriteSheet;
class Texture;

// Pictures shipped in the resources folder, by path without extension ("Texture/Parts/maru"
// is resources/Texture/Parts/maru.png), loaded once and kept. Missing files and paths leaving
// the resources folder are logged once and give null.
class SpriteLibrary {
 public:
  std::shared_ptr<Texture> LoadTexture(std::string_view path);
  // The whole picture as one sprite, centre pivot, 100 px per unit. "builtin:white" and
  // "builtin:black" are the plain sprites below; "builtin:white/<w>x<h>" (or black) a plain
  // picture of that many pixels at 100 px per unit, for renderers that cut the picture itself
  // (a bar); a bad size is logged and gives null.
  std::shared_ptr<Sprite> LoadSprite(std::string_view path);
  // 1x1 plain sprites one world unit square (1 px per unit), centre pivot: scale or size them.
  std::shared_ptr<Sprite> WhiteSprite() { return LoadSprite("builtin:white"); }
  std::shared_ptr<Sprite> BlackSprite() { return LoadSprite("builtin:black"); }
  // A sheet: the picture and its ".json" frame description.
  std::shared_ptr<SpriteSheet> LoadSheet(std::string_view path);
  void Clear();

 private:
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> _textures;
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> _sprites;
  std::map<std::string, std::shared_ptr<SpriteSheet>, std::less<>> _sheets;
};

// Loads through the running renderer's library; without a renderer through a throwaway one,
// as nothing keeps pictures between templates then.
std::shared_ptr<Sprite> LoadRunningSprite(std::string_view path);
std::shared_ptr<SpriteSheet> LoadRunningSheet(std::string_view path);

}  // namespace engine
