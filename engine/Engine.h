// The engine context that owns the world, clock, input, scenes and routines, and the fixed
// order one frame runs them in.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/time/Tickers.h"
#include "engine/time/Time.h"

namespace engine {

class World;
class Input;
class SceneManager;
class RoutineScheduler;
class TemplateCache;
class TriggerContacts;
class Renderer;

// Orders of the per-frame tickers (run after the routines, lowest first).
namespace TickOrder {
inline constexpr int kHttp = 100;
inline constexpr int kTweens = 200;
inline constexpr int kAnimation = 300;
// Trigger contacts, once tweens and animation players have moved things.
inline constexpr int kContacts = 350;
inline constexpr int kAudio = 400;
}  // namespace TickOrder

// The one engine context. Owns the world, the clock, input, the scene registry, routines,
// the template cache and the frame scheduler. Each frame (Step) runs, in this order:
//   clock, posted tasks, input (pump + pointer events), due Starts, Updates, routines,
//   tickers (HTTP, tweens, animation players... by order), LateUpdates, deferred destroys,
//   scene loads, draw.
// Constructing an Engine makes it Current(); destroying it destroys every object (OnDisable,
// OnDestroy) and clears Current().
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();
  // The current engine's input; null when no engine runs.
  static const Input* CurrentInput();

  World& world() { return *_world; }
  Input& input() { return *_input; }
  SceneManager& scenes() { return *_scenes; }
  RoutineScheduler& routines() { return *_routines; }
  TemplateCache& templates() { return *_templates; }
  TriggerContacts& contacts() { return *_contacts; }
  TimeState& clock() { return _clock; }

  // One frame.
  void Step();
  // Steps `frames` frames (negative: until Quit), pacing to the target frame rate on the real
  // clock, except while `pace_while` (when set) holds: the frames' steps then wait on work
  // measured on the real clock (a transfer), not on the screen, and a frame rests only briefly.
  // On the manual clock frames run as fast as they go, each the manual step of game time,
  // except while `pace_while` holds: each frame then stands for the real time it took, so work
  // measured in game time against the real world (a transfer's time-out) lasts what it would
  // in a window. Returns the number of frames run.
  int Run(int frames = -1);
  // The rest after a frame that took `took` seconds on the real clock, as Run paces it.
  double RestAfter(double took) const;
  void SetPaceWhile(std::function<bool()> pace_while) { _pace_while = std::move(pace_while); }
  void Quit() { _quit = true; }
  bool quitRequested() const { return _quit; }
  void SetTargetFrameRate(int fps) { _target_fps = fps; }
  int targetFrameRate() const { return _target_fps; }
  bool inFrame() const { return _in_frame; }

  // Application suspend/resume: OnApplicationPause on every component; game time stands still.
  void Suspend();
  void Resume();
  bool suspended() const { return _clock.suspended; }

  // Screen size in px (set by the renderer or by tests). Default 1138 x 640.
  void SetScreenSize(int width, int height);
  int screenWidth() const { return _screen_w; }
  int screenHeight() const { return _screen_h; }

  // Per-frame callbacks of other facilities, run after the routines by order, then by the
  // order they were added. Removal is safe from inside a ticker.
  int AddTicker(int order, std::function<void()> tick);
  void RemoveTicker(int id);
  // The window's event pump, run at the start of the input phase.
  void SetInputPump(std::function<void()> pump) { _input_pump = std::move(pump); }
  // The frame's draw step and the renderer behind it (owned by its own code).
  void SetDrawHook(std::function<void()> draw) { _draw = std::move(draw); }
  void SetRenderer(Renderer* renderer) { _renderer = renderer; }
  Renderer* renderer() const { return _renderer; }

  // Queues a task for the main thread, run at the start of the next frame. Safe from any
  // thread; logged and dropped when there is no Engine.
  static void Post(std::function<void()> task);

 private:
  void RunPosted();

  std::unique_ptr<World> _world;
  std::unique_ptr<Input> _input;
  std::unique_ptr<SceneManager> _scenes;
  std::unique_ptr<RoutineScheduler> _routines;
  std::unique_ptr<TemplateCache> _templates;
  std::unique_ptr<TriggerContacts> _contacts;
  TimeState _clock;
  bool _quit = false;
  bool _in_frame = false;
  int _target_fps = 30;
  int _screen_w = 1138;
  int _screen_h = 640;

  Tickers _tickers;
  std::function<void()> _input_pump;
  std::function<void()> _draw;
  std::function<bool()> _pace_while;
  Renderer* _renderer = nullptr;

  std::mutex _post_mutex;
  std::vector<std::function<void()>> _posted;
};

// Screen size of the current Engine (0 without one).
struct Screen {
  static int width();
  static int height();
};

}  // namespace engine
