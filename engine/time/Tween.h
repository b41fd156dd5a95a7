// Value tweens on a scene object, driven by the frame, and the component that holds and ticks
// them.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Rooms.h"
#include "engine/time/Easing.h"

namespace engine {

class SceneObject;

// 0 none (one pass), 1 loop (restart from the start), 2 ping-pong (there and back).
enum class LoopType : int32_t { none = 0, loop = 1, pingPong = 2 };

// Kind from a caller's number; out-of-range numbers are logged and give none.
LoopType LoopTypeFrom(int32_t number);

// How a value tween runs. Pace: `time` seconds per pass, or, when `speed` > 0, the distance
// between from and to divided by the speed (units per second).
struct TweenSettings {
  std::string name;
  float time = 1.0f;
  float speed = 0.0f;
  float delay = 0.0f;  // seconds before the start notice
  EaseType ease = EaseType::easeOutExpo;
  LoopType loop = LoopType::none;
  std::function<void()> on_start;
  // At the end of every pass: once for none, then at each restart of a loop and at the end
  // of each leg of a ping-pong.
  std::function<void()> on_complete;
};

// Value tweens on a scene object, driven by the engine's frame (TickOrder::kTweens) and so by
// the manual clock in tests. A tween ticks from the frame after the one it was started in
// (at once when started outside a frame), pauses while its object is inactive and goes with
// its object. Each tick adds the frame's scaled delta; the step notice gets the eased value.
class Tween {
 public:
  static void Value(SceneObject* target, float from, float to, TweenSettings settings,
                    std::function<void(float)> on_update);
  static void Value(SceneObject* target, Vec2 from, Vec2 to, TweenSettings settings,
                    std::function<void(Vec2)> on_update);
  static void Value(SceneObject* target, Vec3 from, Vec3 to, TweenSettings settings,
                    std::function<void(Vec3)> on_update);
  // Ends every tween of that name on the object without a notice. Safe from inside a notice.
  static void Stop(SceneObject* target, std::string_view name);
  static void StopAll(SceneObject* target);
  // Running (not yet ended) tweens on the object; with a name, only those of that name.
  static int Count(const SceneObject* target, std::string_view name = {});

 private:
  // F is the caller's step notice (float, Vec2 or Vec3), kept as it is.
  template <class F>
  static void Start(SceneObject* target, Vec3 from, Vec3 to, int dims, TweenSettings settings,
                    F on_update);
};

// The component that holds and ticks an object's tweens (added by Tween on first use).
class TweenHost : public Component {
 public:
  TweenHost() = default;
  // A copied object starts without tweens.
  TweenHost(const TweenHost& other) : Component(other) {}
  ~TweenHost() override;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Tween;
  // The step notice as the caller gave it, so that a step makes one call, not two.
  using OnUpdate = std::variant<std::function<void(float)>, std::function<void(Vec2)>,
                                std::function<void(Vec3)>>;
  // What every tick reads comes first, so that a tick touches few cache lines of an item.
  struct Item {
    Vec3 from;
    Vec3 to;
    int dims = 1;
    float duration = 0.0f;
    EaseType ease = EaseType::linear;
    LoopType loop = LoopType::none;
    double pass_elapsed = 0.0;
    int born_frame = -1;  // frame it was started in (-1 outside a frame)
    bool started = false;
    bool reverse = false;
    bool ended = false;
    OnUpdate on_update;
    std::function<void()> on_complete;
    // Read until it has started, or by name.
    float delay = 0.0f;
    double delay_elapsed = 0.0;
    std::function<void()> on_start;
    std::string name;
  };
  // Calls the step notice with the value's dimensions; false when there is none.
  static bool Notify(const OnUpdate& on_update, Vec3 value);
  void Add(Item item);
  // Marks an item over; it leaves the list at the next sweep.
  void End(Item& item);
  void Sweep();
  void Tick();
  struct Items;
  // One tick of one item; false once it has ended. `items` is the list of the running Tick,
  // which tells when a notice destroyed this host.
  bool Advance(Item& item, double delta, const Items& items);
  void Unregister();

  // Stable while notices start or stop tweens; in the world's rooms, so the tweens of objects
  // built together lie together.
  struct Items : std::list<Item, RoomAllocator<Item>> {
    // Set when the host goes (OnDestroy, or freed without it): a running Tick stops there.
    // Kept here rather than read from the host's token, which a tick would touch only for it.
    bool host_gone = false;
  };
  static std::shared_ptr<Items> NewItems();
  // Shared with a running Tick, so that a notice destroying this host does not free the
  // notice being run; so notices are called in place, not copied per step.
  std::shared_ptr<Items> _items = NewItems();
  size_t _ended = 0;  // ended items still in _items
  int _ticker = 0;
  bool _ticking = false;  // ended items stay in the list until the pass is over
};

}  // namespace engine
