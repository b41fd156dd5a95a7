#pragma once

// A small sprite-animation pack put straight into the asset bank: each named animation is the
// shipped sample animation as "prefab/<name>", with its one picture.

#include <string>
#include <utility>
#include <vector>

#include "assets/bundle/AssetBundle.h"
#include "assets/load/GameAssetMgr.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"

namespace testsupport {

inline std::string ReadResource(const std::string& path) {
  return engine::Files::ReadText(engine::Resources::PathOf(path)).value_or("");
}

// False when the pack does not read. `animation_text` replaces the sample animation.
inline bool AddSspPack(const std::string& bundle_name, const std::vector<std::string>& names,
                       const std::string& ctrl_key, std::string animation_text = "") {
  if (animation_text.empty()) animation_text = ReadResource("ssp/sample/pop.json");
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& name : names) files.emplace_back("prefab/" + name + ".json", animation_text);
  files.emplace_back("sample.png", ReadResource("ssp/sample/sample.png"));
  auto bundle =
      GameLib::AssetBundle::LoadFromMemory(GameLib::AssetBundle::Pack(files), bundle_name);
  if (!bundle) return false;
  GameLib::GameAssetMgr::GetInstance()->AddLoadedBundle(GameLib::GameAssetMgr::ASSET_TYPE_SSP,
                                                        std::move(*bundle), ctrl_key);
  return true;
}

}  // namespace testsupport
