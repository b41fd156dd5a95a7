// Animation templates made from a loaded sprite-animation bundle.

#include "match/presentation/view/load/SspTemplates.h"

#include <memory>
#include <optional>
#include <string>

#include "assets/bundle/AssetBundle.h"
#include "assets/load/GameAssetMgr.h"
#include "engine/anim/SpriteAnimData.h"
#include "engine/anim/SpriteAnimation.h"
#include "engine/draw/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace LeagueGame2 {

namespace {

using GameLib::AssetBundle;
using GameLib::GameAssetMgr;

constexpr std::string_view kTemplateFolder = "prefab";

std::string_view LastPart(std::string_view path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The folder an entry lies in (the part before its name).
std::string_view FolderOf(std::string_view path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string_view::npos ? std::string_view() : LastPart(path.substr(0, slash));
}

std::vector<std::shared_ptr<engine::Texture>> SlotTextures(
    const engine::SpriteAnimData& data,
    const std::vector<std::shared_ptr<engine::Texture>>& pictures) {
  std::vector<std::shared_ptr<engine::Texture>> slots;
  for (const std::string& slot : data.textures) {
    std::shared_ptr<engine::Texture> found;
    for (const auto& picture : pictures) {
      if (LastPart(picture->name()) == slot) {
        found = picture;
        break;
      }
    }
    slots.push_back(std::move(found));
  }
  return slots;
}

}  // namespace

std::vector<engine::SceneObject*> BuildSspTemplates(std::string_view bundle_path,
                                                    engine::SceneObject* parent) {
  auto mgr = GameAssetMgr::GetInstance();
  const auto entries = mgr->LoadAll<AssetBundle::Asset>(GameAssetMgr::ASSET_TYPE_SSP, bundle_path);
  const auto pictures = mgr->LoadAll<engine::Texture>(GameAssetMgr::ASSET_TYPE_SSP, bundle_path);
  std::vector<engine::SceneObject*> objects;
  for (const auto& entry : entries) {
    if (entry->kind == AssetBundle::Kind::Picture || FolderOf(entry->name) != kTemplateFolder)
      continue;
    std::optional<engine::SpriteAnimData> data =
        engine::SpriteAnimData::Parse(entry->bytes, std::string(bundle_path) + ": " + entry->name);
    if (!data) continue;
    const auto shared = std::make_shared<const engine::SpriteAnimData>(std::move(*data));
    engine::SceneObject* obj = engine::CreateObject(std::string(LastPart(entry->name)), parent);
    obj->AddComponent<engine::SpriteAnimation>()->SetData(shared, SlotTextures(*shared, pictures));
    objects.push_back(obj);
  }
  return objects;
}

}  // namespace LeagueGame2
