#pragma once

// The asset manager: which resource paths live in downloadable bundles, the bank of loaded
// bundles by name, and the loads queued under control keys. So far it loads background
// bundles from the install folder; the other loaders, the download and the file cache come
// with the asset pipeline proper.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/AssetBundle.h"
#include "foundation/singleton/Singleton.h"

namespace engine {
class Component;
class Sprite;
}  // namespace engine

namespace GameLib {

class GameAssetMgr : public Singleton<GameAssetMgr> {
 public:
  // Asset types (the bank keeps entries apart by type).
  static constexpr int32_t ASSET_TYPE_NONE = 0;
  static constexpr int32_t ASSET_TYPE_BG = 8;

  // --- resource paths ------------------------------------------------------------------------
  // True when the path contains any downloadable asset folder ("chara/", "bg/", ...).
  static bool IsAssetTarget(std::string_view path);
  // The asset type from the path's first part; 0 when unknown.
  static int32_t GetAssetType(std::string_view path);
  // The bank name under which the bundle of a resource path is loaded.
  static std::string GetResourcePath2AssetName(std::string_view path);
  // "bg/bg_{0:D4}".
  static std::string GetPath_bg(int32_t bg_id);

  // --- bank ----------------------------------------------------------------------------------
  // True when the bundle of the path is loaded.
  bool IsLoadAsset(std::string_view path) const;
  // Every sprite of the loaded bundle of the path with that asset type; empty when it is not
  // loaded.
  std::vector<std::shared_ptr<engine::Sprite>> LoadAll(int32_t asset_type,
                                                       std::string_view path) const;
  // Puts a bundle in the bank under its name and type, held by the control key. A bundle of
  // that name already loaded stays as it is (the key holds it too).
  void AddLoadedBundle(int32_t asset_type, AssetBundle bundle, const std::string& ctrl_key);

  // --- loads under control keys ----------------------------------------------------------------
  // Queues the background bundle (its path + ".dat" in the install folder) under the key; the
  // load runs on `runner` on the next frame (at once when the runner cannot run routines).
  void StartLoadAsset_Bg(engine::Component* runner, int32_t bg_id, const std::string& ctrl_key);
  // Every sprite of the loaded background bundle; empty when it is not loaded.
  std::vector<std::shared_ptr<engine::Sprite>> LoadAll2_bg(int32_t bg_id) const;
  // True when nothing queued under the key is still loading.
  bool IsEndLoadAsset(const std::string& ctrl_key) const;
  // Lets go of the key's bundles; a bundle goes when no key holds it.
  void UnloadAsset(const std::string& ctrl_key);

 private:
  struct Entry {
    int32_t type = ASSET_TYPE_NONE;
    AssetBundle bundle;
    std::vector<std::string> keys;
  };
  void LoadBundleFile(int32_t asset_type, const std::string& local_path,
                      const std::string& ctrl_key);

  std::map<std::string, Entry, std::less<>> _bank;
  std::map<std::string, int32_t, std::less<>> _loading;  // key -> loads still running
};

}  // namespace GameLib
