// Named scenes, their builders and asynchronous loads, with listeners told when a scene is
// built.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Builds the objects of a scene (runs during the load, after the old scene's objects are gone).
using SceneBuilder = std::function<void()>;

// Progress of a scene load; done on the frame after the request, at the end of that frame.
// A load requested with allowSceneActivation false waits at 0.9 until it is set: the request
// goes out early (under a scene switch's fade), and the scene is built at the end of the frame
// that allows it, once a frame has passed since the request.
struct SceneLoadOperation {
  std::string sceneName;
  bool allowSceneActivation = true;
  bool isDone() const { return _done; }
  // The scene is not registered, or the load was cancelled before it was built.
  bool failed() const { return _failed; }
  float progress() const { return _done ? 1.0f : 0.9f; }
  // Drops a load not built yet (done and failed).
  void Cancel() {
    if (!_done) _done = _failed = true;
  }

  bool _done = false;
  bool _failed = false;
};

class SceneManager {
 public:
  void Register(std::string name, SceneBuilder builder);
  bool IsRegistered(const std::string& name) const;
  // Unknown name: logged, returns an operation that is done and failed.
  std::shared_ptr<SceneLoadOperation> LoadAsync(const std::string& name);
  const std::string& activeSceneName() const { return _active; }
  // Called with the scene name after a load has built the scene.
  int AddLoadedListener(std::function<void(const std::string&)> listener);
  void RemoveLoadedListener(int id);

  // A load of the scene is requested and not built yet.
  bool IsLoadPending(const std::string& name) const;

  // Engine side: performs the first load requested before this frame that may be built; held
  // ones wait without holding up the others.
  void ProcessLoads();

 private:
  struct Pending {
    std::shared_ptr<SceneLoadOperation> op;
    int request_frame;
  };
  std::map<std::string, SceneBuilder> _builders;
  std::deque<Pending> _pending;
  std::string _active;
  std::vector<std::pair<int, std::function<void(const std::string&)>>> _listeners;
  int _next_listener = 1;
};

// On the current Engine.
void RegisterScene(std::string name, SceneBuilder builder);
std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
std::string ActiveSceneName();
bool IsSceneLoadPending(const std::string& name);
int AddSceneLoadedListener(std::function<void(const std::string&)> listener);
void RemoveSceneLoadedListener(int id);

}  // namespace engine
