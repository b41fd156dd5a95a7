/*
 * Stores sprites by picture path and adds up their decoded size, turning away a sprite that would
 * push the sum past the limit.
 */
#include "home/notice/InformationResourceManager.h"

#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Log.h"

void InformationResourceManager::AddSprite(const std::string& path,
                                           std::shared_ptr<engine::Sprite> sprite) {
  if (_spriteDic.contains(path)) return;
  // A 640 by 200 picture counts 4 * 640 * 200 = 512,000 bytes, so 65 of them fit into 32 MiB.
  // Without a texture the size counts as zero and the entry is still stored.
  const engine::Texture* texture = sprite ? sprite->texture().get() : nullptr;
  const std::size_t bytes = texture ? std::size_t{4} * static_cast<std::size_t>(texture->width()) *
                                          static_cast<std::size_t>(texture->height())
                                    : 0;
  if (_bytes + bytes > kMaxBytes) {
    engine::LogWarning("Information: the notice banners would hold more than " +
                       std::to_string(kMaxBytes >> 20) + " MiB of pictures; left out: " + path);
    return;
  }
  _bytes += bytes;
  _spriteDic.emplace(path, std::move(sprite));
}

std::shared_ptr<engine::Sprite> InformationResourceManager::GetSprite(
    const std::string& path) const {
  const auto it = _spriteDic.find(path);
  return it == _spriteDic.end() ? nullptr : it->second;
}
