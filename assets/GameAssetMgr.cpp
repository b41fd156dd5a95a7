/*
 * Maps resource paths to bundle names and types, and keeps a bank of loaded bundles, each held by
 * the control keys that asked for it. A background load waits one frame in a routine, and
 * meanwhile its key has a count in _loading that the routine's ticket takes down again. Callers
 * start a load under a key, poll IsEndLoadAsset, read the sprites by id and let go with
 * UnloadAsset. The end of a load does not mean success: a file that failed to load leaves no
 * entry, and its sprite list is empty.
 */
#include "assets/GameAssetMgr.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>

#include "engine/scene/Component.h"
#include "engine/io/Log.h"
#include "engine/time/Routine.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"

namespace GameLib {

namespace {

// Gives at least one part, so callers may read parts[0] unchecked: "" gives one empty part, "bg/"
// gives "bg" and "". The parts are views into path and must not outlive it.
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t slash = path.find('/', start);
    parts.push_back(path.substr(start, slash == std::string_view::npos ? slash : slash - start));
    if (slash == std::string_view::npos) return parts;
    start = slash + 1;
  }
}

std::string JoinFirst(const std::vector<std::string_view>& parts, size_t count) {
  std::string out;
  for (size_t i = 0; i < count && i < parts.size(); ++i) {
    if (i) out += '/';
    out += parts[i];
  }
  return out;
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Counts a queued load as ended when it finishes or when its routine is stopped (its runner
// went away), so a key never waits for ever. It holds the manager, so a system reset while
// the load waits leaves the routine working on the old manager.
class LoadTicket {
 public:
  LoadTicket(std::shared_ptr<GameAssetMgr> mgr, std::function<void()> done)
      : _mgr(std::move(mgr)), _done(std::move(done)) {}
  LoadTicket(const LoadTicket&) = delete;
  LoadTicket& operator=(const LoadTicket&) = delete;
  // The body runs before the members go, so _mgr still keeps the manager alive while _done works
  // on it through a raw pointer.
  ~LoadTicket() { _done(); }
  GameAssetMgr& mgr() const { return *_mgr; }

 private:
  std::shared_ptr<GameAssetMgr> _mgr;
  std::function<void()> _done;
};

}  // namespace

bool GameAssetMgr::IsAssetTarget(std::string_view path) {
  static constexpr std::array<std::string_view, 14> kFolders{"chara/",
                                                             "bg/",
                                                             "item/",
                                                             "icon/",
                                                             "ssp/",
                                                             "se/",
                                                             "bgm/",
                                                             "league_ssp/",
                                                             "league_bg/",
                                                             "league_pk_ssp/",
                                                             "league_skill_ssp/",
                                                             "scout_ssp/",
                                                             "assets/",
                                                             "manage/"};
  // The folder may stand anywhere in the path, so "ui/icon/a" counts, while GetAssetType goes by
  // the first part alone.
  return std::any_of(kFolders.begin(), kFolders.end(),
                     [&](std::string_view folder) { return Contains(path, folder); });
}

int32_t GameAssetMgr::GetAssetType(std::string_view path) {
  const auto parts = SplitPath(path);
  const std::string_view first = parts[0];
  if (first == "chara") {
    if (parts.size() != 3) return 0;
    // The first match wins, so the order matters: a third part holding both "icon" and "league" is
    // type 1, not 3.
    if (Contains(parts[2], "icon")) return 1;
    if (Contains(parts[2], "cutin")) return 4;
    if (Contains(parts[2], "league")) return 3;
    return 2;
  }
  if (first == "bg") return ASSET_TYPE_BG;
  if (first == "league_bg") return 9;
  if (first == "item") return 5;
  if (first == "ssp5") return 6;
  if (first == "uniform3" || first == "uniform3_light") return 7;
  if (first == "eventBanner") return 10;
  if (first == "assets" || first == "manage" || first == "scenario_item") return 11;
  return 0;
}

std::string GameAssetMgr::GetResourcePath2AssetName(std::string_view path) {
  const auto parts = SplitPath(path);
  const std::string_view first = parts[0];
  if (first == "chara") {
    // "chara/0012/icon" is a bundle of its own and keeps its full path, while
    // "chara/chara_0012/icon" lies in the bundle "chara/chara_0012".
    if (parts.size() == 3 && !Contains(parts[1], "chara_")) return std::string(path);
    return JoinFirst(parts, 2);
  }
  if (first == "bg" || first == "item") return JoinFirst(parts, 2);
  // Each of these folders is a single bundle named after itself: "se/se_01" gives "se/se".
  if (first == "se" || first == "bgm" || first == "scenario_item" || first == "icon")
    return std::string(first) + "/" + std::string(first);
  return std::string(path);
}

std::string GameAssetMgr::GetPath_bg(int32_t bg_id) {
  char buf[32];
  // Pads to four digits but does not cut: 3 gives "bg/bg_0003" and 12345 gives "bg/bg_12345". The
  // longest int32_t takes 11 characters, so the buffer has room.
  std::snprintf(buf, sizeof buf, "bg/bg_%04d", bg_id);
  return buf;
}

bool GameAssetMgr::IsLoadAsset(std::string_view path) const {
  return _bank.find(GetResourcePath2AssetName(path)) != _bank.end();
}

std::vector<std::shared_ptr<engine::Sprite>> GameAssetMgr::LoadAll(int32_t asset_type,
                                                                   std::string_view path) const {
  auto it = _bank.find(GetResourcePath2AssetName(path));
  // The bank is keyed by name alone, so a bundle loaded under another type is found here and must
  // be turned away.
  if (it == _bank.end() || it->second.type != asset_type) return {};
  return it->second.bundle.sprites();
}

void GameAssetMgr::AddLoadedBundle(int32_t asset_type, AssetBundle bundle,
                                   const std::string& ctrl_key) {
  auto it = _bank.find(bundle.name());
  if (it == _bank.end()) {
    // The name is copied out first because the same emplace call moves the bundle away. An entry
    // already there keeps its first type and bundle.
    std::string name = bundle.name();
    it = _bank.emplace(std::move(name), Entry{asset_type, std::move(bundle), {}}).first;
  }
  auto& keys = it->second.keys;
  // A key is listed once however often it asks for the bundle, so a single UnloadAsset is enough
  // to let go.
  if (std::find(keys.begin(), keys.end(), ctrl_key) == keys.end()) keys.push_back(ctrl_key);
}

void GameAssetMgr::LoadBundleFile(int32_t asset_type, const std::string& local_path,
                                  const std::string& ctrl_key) {
  const std::string name = GetResourcePath2AssetName(local_path);
  // A bundle already in the bank is not read from disk again; the call only adds the key to its
  // holders.
  if (auto it = _bank.find(name); it != _bank.end()) {
    AddLoadedBundle(asset_type, it->second.bundle, ctrl_key);
    return;
  }
  auto bundle =
      AssetBundle::LoadFromFile(Common::GetLocalInstallFilePath(local_path + ".dat"), name);
  if (bundle) AddLoadedBundle(asset_type, std::move(*bundle), ctrl_key);
}

namespace {

// Both parameters are taken by value so that they live in the routine's frame: the ticket goes
// when the frame does, whether the routine ended or was stopped.
engine::Routine LoadRoutine(std::unique_ptr<LoadTicket> ticket,
                            std::function<void(GameAssetMgr&)> load) {
  co_await engine::NextFrame{};
  load(ticket->mgr());
}

}  // namespace

void GameAssetMgr::StartLoadAsset_Bg(engine::Component* runner, int32_t bg_id,
                                     const std::string& ctrl_key) {
  const std::string path = GetPath_bg(bg_id);
  auto load = [path, ctrl_key](GameAssetMgr& mgr) {
    mgr.LoadBundleFile(ASSET_TYPE_BG, path, ctrl_key);
  };
  auto self = GetInstance();
  // The ticket needs shared ownership of this manager, which GetInstance gives only if this is the
  // current instance. Otherwise the load runs at once and never touches _loading, so
  // IsEndLoadAsset does not wait for it.
  const bool can_run = runner && runner->gameObject() &&
                       runner->gameObject()->activeInHierarchy() && self.get() == this;
  if (!can_run) {
    load(*this);
    return;
  }
  ++_loading[ctrl_key];
  auto ticket = std::make_unique<LoadTicket>(self, [this, ctrl_key] {
    // A key is in the map only while its count is above 0, which is what IsEndLoadAsset relies on:
    // two loads under one key go from 2 to 1, and the second end erases it.
    auto it = _loading.find(ctrl_key);
    if (it != _loading.end() && --it->second <= 0) _loading.erase(it);
  });
  runner->StartRoutine(LoadRoutine(std::move(ticket), std::move(load)));
}

std::vector<std::shared_ptr<engine::Sprite>> GameAssetMgr::LoadAll2_bg(int32_t bg_id) const {
  return LoadAll(ASSET_TYPE_BG, GetPath_bg(bg_id));
}

bool GameAssetMgr::IsEndLoadAsset(const std::string& ctrl_key) const {
  return _loading.find(ctrl_key) == _loading.end();
}

// Queued loads are not cancelled: one that runs after this call puts the key back, so wait for
// IsEndLoadAsset first. With holders "a" and "b", letting go of "a" keeps the bundle for "b".
void GameAssetMgr::UnloadAsset(const std::string& ctrl_key) {
  for (auto it = _bank.begin(); it != _bank.end();) {
    auto& keys = it->second.keys;
    keys.erase(std::remove(keys.begin(), keys.end(), ctrl_key), keys.end());
    it = keys.empty() ? _bank.erase(it) : std::next(it);
  }
}

}  // namespace GameLib
