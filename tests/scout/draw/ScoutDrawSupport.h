#pragma once

// What the draw scenes' tests share: the sample world's files and animations of a few frames,
// so scenes driven by play ends run to their end on their own.

#include <cstdint>
#include <string>
#include <vector>

#include "assets/bundle/AssetBundle.h"
#include "assets/load/GameAssetMgr.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "foundation/common/Common.h"
#include "tests/support/SampleWorldFile.h"
#include "tests/support/servers/LoopbackServer.h"

namespace scoutdrawtest {

using testsupport::SampleFile;

// `textures`: the animation's texture slots, each giving its materials.
inline std::string Animation(const std::string& name, int frames,
                             const std::vector<std::string>& textures = {}) {
  std::string slots;
  for (const std::string& texture : textures)
    slots += (slots.empty() ? "\"" : ", \"") + texture + "\"";
  return R"({"fps": 30, "textures": [)" + slots +
         R"(], "cells": [], "parts": [{"name": "root", "parent": -1}],
             "animations": [{"name": ")" +
         name + R"(", "frames": )" + std::to_string(frames) + R"(, "keys": []}]})";
}

// A sprite-animation bundle of the named animations, held under `key`.
inline void HoldAnimations(const std::string& bundle_path, const std::vector<std::string>& names,
                           int frames, const std::string& key,
                           const std::vector<std::string>& textures = {}) {
  std::vector<GameLib::AssetBundle::Asset> anims;
  for (const std::string& name : names) {
    anims.push_back(
        {"prefab/" + name, GameLib::AssetBundle::Kind::Json, Animation(name, frames, textures)});
  }
  GameLib::GameAssetMgr::GetInstance()->AddLoadedBundle(
      GameLib::GameAssetMgr::ASSET_TYPE_SSP, GameLib::AssetBundle(bundle_path, {}, anims), key);
}

// The heroines' icons, cut-ins and standing pictures, one small picture each, held under `key`.
inline void HoldCharaPictures(const std::vector<int32_t>& charas, const std::string& key) {
  using Mgr = GameLib::GameAssetMgr;
  auto mgr = Mgr::GetInstance();
  auto texture = engine::Texture::Create(4, 4, engine::Color::White(), "chara");
  for (const int32_t chara : charas) {
    auto sprite =
        engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100.0f, "cutin_0000_00");
    mgr->AddLoadedBundle(Mgr::ASSET_TYPE_CHARA_ICON,
                         GameLib::AssetBundle(Mgr::GetPath_chara_icon(chara, 0, 0), {sprite}), key);
    mgr->AddLoadedBundle(Mgr::ASSET_TYPE_CHARA_CUTIN,
                         GameLib::AssetBundle(Mgr::GetPath_chara_cutin(chara, 0, 0), {sprite}),
                         key);
    mgr->AddLoadedBundle(Mgr::ASSET_TYPE_CHARA,
                         GameLib::AssetBundle(Mgr::GetPath_chara(chara, 0, 0), {sprite}), key);
  }
}

// A bundle of one picture, as the asset server hands it.
inline std::string PictureBundle(const std::string& picture_name) {
  std::ifstream in(std::string(PITCH_RESOURCES_DIR) + "/Texture/Common/noimage_640x200.png",
                   std::ios::binary);
  std::stringstream png;
  png << in.rdbuf();
  const auto packed = GameLib::AssetBundle::Pack({{picture_name + ".png", png.str()}});
  return {packed.begin(), packed.end()};
}

// `response` at the asset server's place of a bundle path, with and without the file suffix.
inline void ServeAsset(testsupport::LoopbackServer& assets, const std::string& path,
                       const testsupport::LoopbackResponse& response) {
  for (const char* suffix : {"", ".dat"})
    assets.Serve("*", "/" + Common::PLATFORM_NAME + "/" + path + suffix, response);
}

}  // namespace scoutdrawtest
