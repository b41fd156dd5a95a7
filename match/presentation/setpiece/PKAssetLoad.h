#pragma once

// The shoot-out's pictures, the "pk_asset" group: loaded with the loading panel up while the
// shoot-out waits to begin, released once it is over. A group whose file is not installed is
// logged and the shoot-out plays without it.

#include <functional>
#include <memory>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"

namespace LeagueGame2 {

// The group as the asset manager serves it; a test gives a stand-in.
class PKAssetSource {
 public:
  virtual ~PKAssetSource() = default;
  // False (logged) when there is nothing to load.
  virtual bool StartLoad(engine::Component* runner, const std::string& key) = 0;
  virtual bool IsEndLoad(const std::string& key) const = 0;
  virtual void Release(const std::string& key) = 0;
};

// The installed shoot-out bundle through the game's asset manager.
std::unique_ptr<PKAssetSource> CreateGamePKAssetSource();

class PKAssetLoad {
 public:
  // The loads run on an object of their own under the parent.
  PKAssetLoad(std::unique_ptr<PKAssetSource> source, engine::SceneObject* parent);
  // Releases the group.
  ~PKAssetLoad();

  void SetSource(std::unique_ptr<PKAssetSource> source) { _source = std::move(source); }
  // Called each time the group's load ends (not for a group that could not start).
  void SetOnLoadEnd(std::function<void()> handler) { _on_load_end = std::move(handler); }
  // Starts the load once per shoot-out, the loading panel's task up until it has ended.
  void Start();
  // Takes the loading task down once the load has ended.
  void Step();
  // Started and ended (a group that could not start counts as ended).
  bool IsEnd() const;
  bool IsStarted() const { return _state != STATE::IDLE; }
  // Drops the group (and the loading task if still up); a later Start loads it again.
  void Release();

 private:
  enum class STATE { IDLE, LOADING, ENDED };
  void EndTask();

  std::unique_ptr<PKAssetSource> _source;
  engine::ObjRef<engine::Component> _runner;
  STATE _state = STATE::IDLE;
  bool _is_task_up = false;
  std::function<void()> _on_load_end;
};

}  // namespace LeagueGame2
