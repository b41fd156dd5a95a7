// Runtime image sheets: the scene-tagged cache and the loader with its retries and waiters.
#include "display/sprite/DelayImageResource.h"

#include <exception>
#include <filesystem>
#include <typeinfo>

#include "assets/bundle/AssetBundle.h"
#include "core/game/GameMgr.h"
#include "display/sprite/DelaySprite.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/io/ConfinedPath.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "net/device/CrashReport.h"

namespace DelaySpriteDetail {
namespace {
// Counts the attempts after the first: retry runs 0, 1, 2, 3, so a file that never opens as a
// bundle is read four times before the load gives up.
constexpr int kMaxRetries = 3;
}  // namespace

// --- holder ---

std::shared_ptr<engine::Sprite> DelayImageResourceHolder::GetSprite(const std::string& file,
                                                                    const std::string& name) const {
  // Both lookups use find, so a miss adds nothing. An empty entry made by operator[] would make
  // IsHold true for a sheet that was never loaded.
  const auto sheet = _holdData.find(file);
  if (sheet == _holdData.end()) return nullptr;
  const auto sprite = sheet->second._spriteList.find(name);
  return sprite == sheet->second._spriteList.end() ? nullptr : sprite->second;
}

// Without a new tag, a sheet stored under number 4 and asked for again under 5 would be dropped by
// Discard(5). A file that is not held is ignored.
void DelayImageResourceHolder::Touch(const std::string& file) {
  if (const auto it = _holdData.find(file); it != _holdData.end())
    it->second._controlNumber = _controlNumber;
}

// Replaces a sheet already held under the file. The tag is the one inside `data`; it is not
// stamped here, so the caller must set it.
void DelayImageResourceHolder::Store(const std::string& file, ResData data) {
  _holdData[file] = std::move(data);
}

// Compares tags for equality, not order: with keep = 5, tags 4 and 6 are both dropped.
void DelayImageResourceHolder::Discard(int32_t keep) {
  std::map<std::string, ResData> kept;
  for (auto& [file, data] : _holdData) {
    if (data._controlNumber == keep) {
      kept.emplace(file, std::move(data));
    } else if (data._asset) {
      data._asset->Unload();
    }
  }
  // Replacing the whole map drops the entries moved from above together with the unwanted sheets,
  // so neither stays reachable.
  _holdData = std::move(kept);
}

// --- loader ---

std::string DelayImageResourceLoader::BundlePath(const std::string& folder,
                                                 const std::string& file) {
  // "ui/face.png" gives "face" and so "dsp_face.dat". The folder does not count here but does in
  // the cache key: "a/x.png" and "b/x.png" read the same bundle yet are held as two sheets.
  const std::string base = std::filesystem::path(file).filename().stem().string();
  if (!engine::IsBareName(base, "DelaySprite") || file.find('\0') != std::string::npos) return "";
  return folder + "dsp_" + base + ".dat";
}

// An entry in _spriteWaitList is the mark of a load in flight, so a second request for the file
// only adds its waiter and one routine serves them all.
void DelayImageResourceLoader::Request(const std::string& file, SpriteWaitData waiter,
                                       engine::Component* runner) {
  if (const auto it = _spriteWaitList.find(file); it != _spriteWaitList.end()) {
    it->second.push_back(std::move(waiter));
    return;
  }
  _isNowLoading = true;
  _spriteWaitList[file].push_back(std::move(waiter));
  // A routine refused by a missing or inactive runner would leave the flag set for good.
  if (!runner || !runner->gameObject()->activeInHierarchy()) {
    // Takes back the wait list entry made just above. Left there, it would make later requests
    // join a load that never runs.
    GiveUp(file, "no active runner for the load");
    return;
  }
  runner->StartRoutine(LoadImg(file), "DelaySprite");
}

// The waiters are dropped without a callback. Held sheets stay, since they belong to the holder.
void DelayImageResourceLoader::Reset() {
  _spriteWaitList.clear();
  _isNowLoading = false;
}

// The flag falls only with the last list: with two sheets in flight, the end of the first leaves
// IsNowLoading true.
std::vector<DelayImageResourceLoader::SpriteWaitData> DelayImageResourceLoader::TakeWaiters(
    const std::string& file) {
  std::vector<SpriteWaitData> waiters;
  if (const auto it = _spriteWaitList.find(file); it != _spriteWaitList.end()) {
    // The list must be moved out before the erase, which destroys it.
    waiters = std::move(it->second);
    _spriteWaitList.erase(it);
  }
  if (_spriteWaitList.empty()) _isNowLoading = false;
  return waiters;
}

void DelayImageResourceLoader::GiveUp(const std::string& file, const std::string& why) {
  engine::LogWarning("DelaySprite: " + file + " not loaded: " + why);
  TakeWaiters(file);
}

// Takes `file` by value because the coroutine outlives the call that started it and uses the name
// after each wait. Each early co_return goes through GiveUp first, so the waiters are released and
// the flag can fall.
engine::Routine DelayImageResourceLoader::LoadImg(std::string file) {
  const std::string path = BundlePath(DelaySprite::GetDirectory(), file);
  if (path.empty()) {
    GiveUp(file, "bad image file name");
    co_return;
  }
  std::optional<GameLib::AssetBundle> bundle;
  std::optional<engine::Bytes> raw;
  // The file is read again on each pass, so one replaced on disk in the meantime is picked up. A
  // file that cannot be read ends the load at once; only content that does not open as a bundle is
  // retried.
  for (int retry = 0;; ++retry) {
    raw = engine::Files::ReadFile(path);
    if (!raw) {
      GiveUp(file, "no file " + path);
      co_return;
    }
    bundle = GameLib::AssetBundle::LoadFromMemory(*raw, file);
    if (bundle || retry >= kMaxRetries) break;
    const int32_t frames = Common::GetRandClass().GetRandVal(1, 4);
    co_await engine::WaitFrames{frames};
  }
  if (!bundle) {
    // Asked again because the file can disappear between the last read and the hash.
    if (engine::Files::Exists(path)) {
      const std::string hash = GameLib::GameMgr::create_hash_from_file(path);
      CrashReport::AddTyousaMsg(raw ? "hash:" + hash + " length:" + std::to_string(raw->size())
                                    : std::string("rawData is null"));
    }
    CrashReport::ReportLocalLogicalError("Delay Sprite Loading Error", "LoadImg:" + path);
    CrashReport::ClearSendFlag();
    GiveUp(file, "not an asset bundle: " + path);
    co_return;
  }
  const auto& sprites = bundle->sprites();
  // The first sprite's texture stands for the whole sheet; the empty test must come first, as
  // front() needs an element.
  if (sprites.empty() || !sprites.front()->texture()) {
    engine::LogError(" DelaySprite Error : assetBundle has no texture");
    GiveUp(file, "no texture in " + path);
    co_return;
  }
  DelayImageResourceHolder::ResData data;
  data._tex = sprites.front()->texture();
  // When two sprites share a name, the later one wins.
  for (const auto& sprite : sprites) data._spriteList[sprite->name()] = sprite;
  // The tag is the number current now, not at the request: a load begun under 4 that gets here
  // under 5 belongs to 5.
  data._controlNumber = _dataHolder.ControlNumber();
  co_await engine::NextFrame{};

  // C++ forbids co_await inside a catch handler, so the handler only sets this flag and the wait
  // comes after it.
  bool failed = false;
  try {
    bundle->Unload();
    // Must come before the waiters are served: GetSprite below reads from the holder, and a
    // request made during a callback then finds the sheet held.
    _dataHolder.Store(file, std::move(data));
    // TakeWaiters has already removed the list, so a callback that makes a new request cannot
    // change the vector being walked.
    for (const SpriteWaitData& waiter : TakeWaiters(file)) {
      DelaySprite* caller = waiter._caller.get();
      // Null for a request without a caller, which only wanted the sheet in the cache, and for a
      // component that is gone by now.
      if (!caller) continue;
      if (auto sprite = _dataHolder.GetSprite(file, waiter._spriteName)) {
        caller->LoadEndImgCallback(sprite);
      } else {
        engine::LogWarning("DelaySprite Error :" + caller->gameObject()->name() +
                           " has invalid Delay Sprite Name " + file + ":" + waiter._spriteName);
      }
    }
  } catch (const std::exception& e) {
    CrashReport::AddTyousaMsg("DelaySprite LoadImg error:2");
    CrashReport::ReportLocalLogicalError(typeid(e).name(), e.what());
    // Needed when Unload or Store threw, as the list is then still in place. After a throw from a
    // callback it finds nothing and does no harm.
    TakeWaiters(file);
    failed = true;
  }
  if (failed) co_await engine::NextFrame{};
}

}  // namespace DelaySpriteDetail
