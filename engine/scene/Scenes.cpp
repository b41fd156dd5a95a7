// Registering scenes, performing requested loads at the end of the frame and notifying the
// listeners.
#include "engine/scene/Scenes.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/io/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {

// Keeps the registered scene builders, a queue of requested loads and the listeners, and turns a
// request into a built scene. LoadAsync only queues an operation; ProcessLoads later takes one due
// entry, destroys the old roots, runs the builder and tells the listeners. The caller and the
// queue share the operation, so cancelling or holding it takes effect when the queue is next
// processed. The free functions forward to the current Engine's manager and have a fallback when
// there is none. Registering a name again replaces its builder.
void SceneManager::Register(std::string name, SceneBuilder builder) {
  _builders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) const {
  return _builders.count(name) > 0;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadAsync(const std::string& name) {
  auto op = std::make_shared<SceneLoadOperation>();
  op->sceneName = name;
  if (!IsRegistered(name)) {
    LogError("LoadSceneAsync: no scene named \"" + name + "\"");
    op->_done = true;
    op->_failed = true;
    return op;
  }
  _pending.push_back({op, Time::frameCount()});
  return op;
}

int SceneManager::AddLoadedListener(std::function<void(const std::string&)> listener) {
  int id = _next_listener++;
  _listeners.emplace_back(id, std::move(listener));
  return id;
}

void SceneManager::RemoveLoadedListener(int id) {
  std::erase_if(_listeners, [id](const auto& l) { return l.first == id; });
}

// A cancelled load stays queued until the next ProcessLoads, hence the isDone test. A held load
// counts as pending.
bool SceneManager::IsLoadPending(const std::string& name) const {
  return std::any_of(_pending.begin(), _pending.end(), [&name](const Pending& p) {
    return !p.op->isDone() && p.op->sceneName == name;
  });
}

void SceneManager::ProcessLoads() {
  std::erase_if(_pending, [](const Pending& p) { return p.op->isDone(); });  // cancelled
  // One load per frame, on a frame after its request.
  const auto due = std::find_if(_pending.begin(), _pending.end(), [](const Pending& p) {
    // A request made in frame 10 is first due in frame 11, which leaves the caller time to clear
    // allowSceneActivation on the returned operation.
    return p.op->allowSceneActivation && p.request_frame < Time::frameCount();
  });
  if (due == _pending.end()) return;
  Pending next = std::move(*due);
  _pending.erase(due);
  World& world = Engine::Current()->world();
  // The roots are collected before any is destroyed, because destruction changes the list being
  // walked; a reference that has become null is skipped.
  std::vector<ObjRef<SceneObject>> old;
  for (SceneObject* root : world.roots())
    if (!root->dontDestroyOnLoad()) old.emplace_back(root);
  for (auto& ref : old)
    if (SceneObject* o = ref.get()) world.DestroyImmediate(o);
  // Set before the builder runs, so ActiveSceneName already gives the new scene inside it.
  _active = next.op->sceneName;
  const size_t built_from = world.startQueueMark();
  SceneBuilder builder = _builders[_active];
  try {
    builder();
  } catch (const std::exception& e) {
    // A throwing builder does not stop the load: the operation still becomes done and the
    // listeners are still called.
    LogError("Scene \"" + _active + "\": its builder threw: " + e.what());
  }
  next.op->_done = true;
  // Iterating over a copy lets a listener add or remove listeners; such changes count from the
  // next load.
  auto listeners = _listeners;
  for (auto& [id, listener] : listeners) listener(_active);
  // The new scene starts in the frame of its load: its start-up costs no frame of its own.
  world.RunStartsSince(built_from);
}

namespace {
SceneManager* Manager(const char* what) {
  Engine* e = Engine::Current();
  if (!e) {
    LogError(std::string(what) + ": no Engine");
    return nullptr;
  }
  return &e->scenes();
}
}  // namespace

void RegisterScene(std::string name, SceneBuilder builder) {
  if (auto* m = Manager("RegisterScene")) m->Register(std::move(name), std::move(builder));
}

std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name) {
  if (auto* m = Manager("LoadSceneAsync")) return m->LoadAsync(name);
  auto op = std::make_shared<SceneLoadOperation>();
  op->sceneName = name;
  // Already done and failed, so a caller waiting on isDone does not wait forever.
  op->_done = op->_failed = true;
  return op;
}

std::string ActiveSceneName() {
  Engine* e = Engine::Current();
  return e ? e->scenes().activeSceneName() : std::string();
}

bool IsSceneLoadPending(const std::string& name) {
  Engine* e = Engine::Current();
  return e && e->scenes().IsLoadPending(name);
}

int AddSceneLoadedListener(std::function<void(const std::string&)> listener) {
  auto* m = Manager("AddSceneLoadedListener");
  // Real ids start at 1, so 0 means nothing was registered, and removing 0 matches no listener.
  return m ? m->AddLoadedListener(std::move(listener)) : 0;
}

void RemoveSceneLoadedListener(int id) {
  if (auto* m = Manager("RemoveSceneLoadedListener")) m->RemoveLoadedListener(id);
}

}  // namespace engine
