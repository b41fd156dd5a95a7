// Animation templates made from a loaded sprite-animation bundle.

#include "match/presentation/view/load/SspTemplates.h"

#include <memory>
#include <string>

#include "assets/bundle/AssetBundle.h"
#include "assets/load/GameAssetMgr.h"
#include "assets/load/SspTemplates.h"
#include "engine/scene/SceneObject.h"

namespace LeagueGame2 {

namespace {

using GameLib::AssetBundle;
using GameLib::GameAssetMgr;

// Compared with the last folder name alone, so the match is exact and case-sensitive, at whatever
// depth that folder lies.
constexpr std::string_view kTemplateFolder = "prefab";

// The folder an entry lies in (the part before its name).
std::string_view FolderOf(std::string_view path) {
  // For "a/prefab/cut" the last slash is at 8, leaving "a/prefab", and the result is "prefab". A
  // path without a slash gives an empty view, which matches no folder name. The result points into
  // the path given, so that text must outlive it.
  const auto slash = path.find_last_of('/');
  if (slash == std::string_view::npos) return {};
  const std::string_view folder = path.substr(0, slash);
  const auto up = folder.find_last_of('/');
  return up == std::string_view::npos ? folder : folder.substr(up + 1);
}

// The shared pointer keeps the bundle alive for the caller even if the bank drops it meanwhile.
std::shared_ptr<AssetBundle> HeldBundle(std::string_view bundle_path) {
  return GameAssetMgr::GetInstance()->GetAssetBank().GetAsset(
      GameAssetMgr::ASSET_TYPE_SSP, GameAssetMgr::GetAssetName(bundle_path));
}

// Shared by both ways of making templates, so the direct build and the worker read pick the same
// entries.
bool IsTemplateEntry(const AssetBundle::Asset& entry) {
  return entry.kind != AssetBundle::Kind::Picture && FolderOf(entry.name) == kTemplateFolder;
}

}  // namespace

std::vector<engine::SceneObject*> BuildSspTemplates(std::string_view bundle_path,
                                                    engine::SceneObject* parent) {
  const std::shared_ptr<AssetBundle> bundle = HeldBundle(bundle_path);
  std::vector<engine::SceneObject*> objects;
  if (!bundle) return objects;
  for (const AssetBundle::Asset& entry : bundle->assets()) {
    if (!IsTemplateEntry(entry)) continue;
    // An entry that yields no object is skipped, so the result can be shorter than the number of
    // template entries.
    if (engine::SceneObject* obj = GameLib::MakeSspTemplate(*bundle, entry, bundle_path, parent))
      objects.push_back(obj);
  }
  return objects;
}

std::unique_ptr<GameLib::SspTemplateRead> StartSspTemplateRead(std::string_view bundle_path) {
  std::shared_ptr<AssetBundle> bundle = HeldBundle(bundle_path);
  if (!bundle) return nullptr;
  std::vector<AssetBundle::Asset> entries;
  for (const AssetBundle::Asset& entry : bundle->assets())
    if (IsTemplateEntry(entry)) entries.push_back(entry);
  // The read takes over the bundle pointer, its own copy of the path and the copied entries, so it
  // does not depend on the caller's view staying valid. The bundle is moved only after the loop
  // above has finished with it.
  return std::make_unique<GameLib::SspTemplateRead>(std::move(bundle), std::string(bundle_path),
                                                    std::move(entries));
}

}  // namespace LeagueGame2
