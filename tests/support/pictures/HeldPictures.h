#pragma once

// Header-only, for test programs that link pitch_assets: plain pictures held as loaded under a
// key of the test, so that no load of them reaches a picture server and a scene's release (of
// its own keys) keeps them.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/bundle/AssetBundle.h"
#include "assets/load/GameAssetMgr.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"

namespace testsupport {

// A white 4 x 4 picture named name, on a texture named texture_name (name when empty).
inline std::shared_ptr<engine::Sprite> PlainSprite(const std::string& name,
                                                   const std::string& texture_name = "") {
  auto texture = engine::Texture::Create(4, 4, engine::Color::White(),
                                         texture_name.empty() ? name : texture_name);
  return engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100.0f, name);
}

// The bundle at path (of the asset manager's type) held as loaded with sprites under key.
inline void HoldBundle(int32_t type, const std::string& path,
                       std::vector<std::shared_ptr<engine::Sprite>> sprites,
                       const std::string& key) {
  GameLib::GameAssetMgr::GetInstance()->AddLoadedBundle(
      type, GameLib::AssetBundle(path, std::move(sprites)), key);
}

// Each heroine's icon (pose 0, costume 0) held as sprite.
inline void HoldCharaIcons(const std::vector<int32_t>& chara_ids,
                           const std::shared_ptr<engine::Sprite>& sprite, const std::string& key) {
  for (int32_t chara_id : chara_ids)
    HoldBundle(GameLib::GameAssetMgr::ASSET_TYPE_CHARA_ICON,
               GameLib::GameAssetMgr::GetPath_chara_icon(chara_id, 0, 0), {sprite}, key);
}

// Each heroine's standing picture (pose 0, costume 0) held as sprite.
inline void HoldCharaStanding(const std::vector<int32_t>& chara_ids,
                              const std::shared_ptr<engine::Sprite>& sprite,
                              const std::string& key) {
  for (int32_t chara_id : chara_ids)
    HoldBundle(GameLib::GameAssetMgr::ASSET_TYPE_CHARA,
               GameLib::GameAssetMgr::GetPath_chara(chara_id, 0, 0), {sprite}, key);
}

}  // namespace testsupport
