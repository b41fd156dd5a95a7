// The frame loop: stepping the phases in order, pacing to the target rate, tickers, work
// posted from other threads, suspend/resume and the screen size.
#include "engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/input/Input.h"
#include "engine/input/TriggerContacts.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {
namespace {

constexpr std::chrono::milliseconds PACED_REST{1};
Engine* g_current = nullptr;
std::mutex g_current_mutex;  // Post may run on any thread
}  // namespace

Engine::Engine()
    : _world(std::make_unique<World>()),
      _input(std::make_unique<Input>()),
      _scenes(std::make_unique<SceneManager>()),
      _routines(std::make_unique<RoutineScheduler>()),
      _templates(std::make_unique<TemplateCache>()),
      _contacts(std::make_unique<TriggerContacts>()) {
  // Contacts run as a ticker, so they are stepped after the routines and before LateUpdates.
  _tickers.Add(TickOrder::kContacts, [this] { _contacts->Step(*_world); });
  std::lock_guard lock(g_current_mutex);
  if (g_current) LogWarning("Engine: a second Engine replaces the current one");
  g_current = this;
  RegisterBuiltinComponents();
}

Engine::~Engine() {
  // Routines are cleared before the objects they may work on are destroyed, and once more
  // afterwards, since OnDisable and OnDestroy handlers can start new ones.
  _routines->Clear();
  _world->DestroyAll();
  _routines->Clear();
  _tickers.Clear();
  std::lock_guard lock(g_current_mutex);
  // If a newer Engine has already taken over, destroying this one must not clear the newer one's
  // place.
  if (g_current == this) g_current = nullptr;
}

Engine* Engine::Current() {
  return g_current;
}

const Input* Engine::CurrentInput() {
  return g_current ? &g_current->input() : nullptr;
}

void Engine::Post(std::function<void()> task) {
  // Held until the task is queued. The destructor needs the same mutex before its members go, so
  // the queue cannot vanish during the push. The order is this mutex first, then _post_mutex.
  std::lock_guard lock(g_current_mutex);
  if (!g_current) {
    LogError("Engine::Post: no Engine; task dropped");
    return;
  }
  std::lock_guard qlock(g_current->_post_mutex);
  g_current->_posted.push_back(std::move(task));
}

void Engine::RunPosted() {
  std::vector<std::function<void()>> tasks;
  {
    std::lock_guard lock(_post_mutex);
    // The queue is swapped out and the lock released before anything runs. A task may therefore
    // call Post without blocking on itself, and what it posts waits for the next frame.
    tasks.swap(_posted);
  }
  for (auto& task : tasks) {
    // A std::exception from one task is logged and the remaining tasks still run.
    try {
      task();
    } catch (const std::exception& e) {
      LogError(std::string("Engine: posted task threw: ") + e.what());
    }
  }
}

int Engine::AddTicker(int order, std::function<void()> tick) {
  return _tickers.Add(order, std::move(tick));
}

void Engine::RemoveTicker(int id) {
  _tickers.Remove(id);
}

void Engine::Step() {
  // Refuses a nested Step, for example from an Update or a posted task, which would run the phases
  // inside one another.
  if (_in_frame) {
    LogError("Engine::Step: called from inside a frame");
    return;
  }
  _in_frame = true;
  _clock.BeginFrame();
  RunPosted();
  if (_input_pump) _input_pump();
  _input->BeginFrame();
  _world->RunStarts();
  _world->RunUpdates();
  _routines->Tick();
  _tickers.Run();
  _world->RunLateUpdates();
  _world->FlushDestroys();
  _scenes->ProcessLoads();
  if (_draw) _draw();
  _in_frame = false;
}

int Engine::Run(int frames) {
  using Clock = std::chrono::steady_clock;
  int done = 0;
  // Quit is looked at between frames, so the frame that calls it still runs to its end. A count of
  // 0 runs no frame.
  while (!_quit && (frames < 0 || done < frames)) {
    const Clock::time_point begin = Clock::now();
    Step();
    ++done;
    if (_clock.manual) {
      // Work measured on the real clock runs: the next frame stands for the real time this one
      // took, with a short rest so the wait does not spin.
      if (_pace_while && _pace_while()) {
        std::this_thread::sleep_for(PACED_REST);
        // Measured after the rest, so the sleep is part of the game time that is added.
        Time::Advance(std::chrono::duration<double>(Clock::now() - begin).count());
      }
    } else {
      const double rest = RestAfter(std::chrono::duration<double>(Clock::now() - begin).count());
      if (rest > 0) std::this_thread::sleep_for(std::chrono::duration<double>(rest));
    }
  }
  return done;
}

double Engine::RestAfter(double took) const {
  if (_pace_while && _pace_while()) return std::chrono::duration<double>(PACED_REST).count();
  // At 30 frames per second a frame that took 0.010 s rests about 0.023 s, and one that took 0.050
  // s does not rest. A target of 0 or less turns pacing off.
  return _target_fps > 0 ? std::max(0.0, 1.0 / _target_fps - took) : 0.0;
}

void Engine::Suspend() {
  // A repeated call does nothing, so components get one pause message per suspend. The flag is set
  // before the broadcast, and handlers already see suspended() as true.
  if (_clock.suspended) return;
  _clock.suspended = true;
  _input->ReleaseAll();
  _world->BroadcastPause(true);
}

void Engine::Resume() {
  if (!_clock.suspended) return;
  _clock.suspended = false;
  // Done before the broadcast, so the clock is already running again when components hear of the
  // resume.
  _clock.ForgetElapsed();
  _world->BroadcastPause(false);
}

void Engine::SetScreenSize(int width, int height) {
  // A refused size leaves the previous one in place.
  if (width <= 0 || height <= 0) {
    LogError("Engine::SetScreenSize: size must be positive");
    return;
  }
  _screen_w = width;
  _screen_h = height;
}

int Screen::width() {
  Engine* e = Engine::Current();
  return e ? e->screenWidth() : 0;
}
int Screen::height() {
  Engine* e = Engine::Current();
  return e ? e->screenHeight() : 0;
}

}  // namespace engine
