#pragma once

// Animation templates of sprite-animation bundles: an entry of a bundle's "prefab" folder, read
// as sprite-animation data, becomes a hidden object named as the entry with a player on it, its
// texture slots filled from the bundle's pictures of the same names. Players copy these
// objects (SSPUnit::LoadFile_fromResourceObj); the templates themselves never play.

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/bundle/AssetBundle.h"
#include "engine/EngineFwd.h"
#include "engine/io/Threads.h"
#include "engine/scene/ObjRef.h"

namespace engine {
struct SpriteAnimData;
}

namespace GameLib {

// The template of one animation entry under `parent`; null (logged, naming `label`) when the
// entry does not read as sprite-animation data.
engine::SceneObject* MakeSspTemplate(const AssetBundle& bundle, const AssetBundle::Asset& entry,
                                     std::string_view label, engine::SceneObject* parent);
// The two halves of it: the entry read as sprite-animation data (null, logged, when it does not
// read), which touches nothing but the entry and so may run on any thread; and the template
// made from that data, on the main thread.
std::shared_ptr<const engine::SpriteAnimData> ReadSspTemplateData(const AssetBundle::Asset& entry,
                                                                  std::string_view label);
engine::SceneObject* MakeSspTemplate(const AssetBundle& bundle, std::string_view entry_name,
                                     std::shared_ptr<const engine::SpriteAnimData> data,
                                     engine::SceneObject* parent);

// Templates made in those two halves, so that a bundle that arrives during play costs its
// frames no parse: the entries are read on a worker thread, and once they are read the
// templates are made from what was read.
class SspTemplateRead {
 public:
  // Starts reading the given entries of the bundle (copies: the bank may unload the bundle
  // meanwhile); `label` names the bundle in the log.
  SspTemplateRead(std::shared_ptr<const AssetBundle> bundle, std::string label,
                  std::vector<AssetBundle::Asset> entries);
  // Waits for the worker (only the end of a read, as the screen goes).
  ~SspTemplateRead();
  SspTemplateRead(const SspTemplateRead&) = delete;
  SspTemplateRead& operator=(const SspTemplateRead&) = delete;

  bool IsRead() const { return _shared->read.load(std::memory_order_acquire); }
  // The templates under the parent, in entry order, leaving out the entries that did not read
  // (read here first if the worker has not ended). Once.
  std::vector<engine::SceneObject*> Build(engine::SceneObject* parent);
  // Reads of any instance still running, for the frames that wait on work off the main thread.
  static int UnderWay() { return _under_way.load(std::memory_order_relaxed); }

 private:
  struct Read {
    std::string entry_name;
    std::shared_ptr<const engine::SpriteAnimData> data;
  };
  struct Shared {
    std::string label;
    std::vector<AssetBundle::Asset> entries;
    std::vector<Read> reads;  // the worker's until `read` is set
    std::atomic<bool> read{false};
  };
  static void ReadAll(Shared& shared);

  std::shared_ptr<const AssetBundle> _bundle;  // its pictures fill the templates' slots
  std::shared_ptr<Shared> _shared;
  engine::WorkerThread _worker;
  inline static std::atomic<int> _under_way{0};
};

// The templates the asset manager hands out, built once per loaded bundle and kept under a
// hidden object that lives across scenes. A template goes once its bundle has left the bank.
class SspTemplateShelf {
 public:
  SspTemplateShelf() = default;
  SspTemplateShelf(const SspTemplateShelf&) = delete;
  SspTemplateShelf& operator=(const SspTemplateShelf&) = delete;
  ~SspTemplateShelf();

  // The template of the entry "prefab/<name>" of the bundle; null when it has none.
  const engine::SceneObject* Get(const std::shared_ptr<AssetBundle>& bundle, std::string_view name);
  // Drops the templates of bundles the bank no longer holds.
  void Prune();
  size_t size() const { return _shelf.size(); }

 private:
  struct Held {
    std::weak_ptr<AssetBundle> bundle;
    engine::ObjRef<engine::SceneObject> obj;
  };
  engine::SceneObject* Holder();

  engine::ObjRef<engine::SceneObject> _holder;
  // By (bundle name, animation name).
  std::map<std::pair<std::string, std::string>, Held, std::less<>> _shelf;
};

}  // namespace GameLib
