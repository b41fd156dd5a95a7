#pragma once

// Heroine pictures held as loaded, one colour per heroine, so the screens' icon and portrait
// loads end at once without an asset server.

#include <cstdint>

#include "assets/load/GameAssetMgr.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"

namespace rankingtest {

inline void HoldCharaAssets(int32_t type, const char* key) {
  for (int32_t chara = 3001; chara <= 3003; ++chara) {
    auto texture = engine::Texture::Create(
        4, 4, {0.6f + 0.1f * static_cast<float>(chara - 3001), 0.7f, 0.85f, 1}, "chara");
    auto sprite = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 4.0f, "chara");
    for (int32_t pose = 0; pose <= 1; ++pose) {
      for (int32_t costume = 0; costume <= 1; ++costume) {
        const auto path = type == GameLib::GameAssetMgr::ASSET_TYPE_CHARA
                              ? GameLib::GameAssetMgr::GetPath_chara(chara, pose, costume)
                              : GameLib::GameAssetMgr::GetPath_chara_icon(chara, pose, costume);
        GameLib::GameAssetMgr::GetInstance()->AddLoadedBundle(
            type, GameLib::AssetBundle(path, {sprite}), key);
      }
    }
  }
}

}  // namespace rankingtest
