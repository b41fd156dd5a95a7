// Starting, stopping and counting tweens, and ticking them: delays, easing, loops and
// ping-pong legs.
#include "engine/time/Tween.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Frame deltas are summed in double; a pass whose sum is within this of its time is done, so
// that 30 frames of 1/30 s end a 1 s tween on the 30th frame.
constexpr double kEpsilon = 1e-6;

// A speed above 0 wins over time: a distance of 10 at speed 4 gives a pass of 2.5 s. Equal ends
// then give 0, and so does a negative time; Advance finishes such a pass on its first step.
float PassTime(const TweenSettings& settings, Vec3 from, Vec3 to) {
  if (settings.speed > 0.0f) return (to - from).Length() / settings.speed;
  return std::max(settings.time, 0.0f);
}

}  // namespace

// The range is checked before the cast because the switch in Advance has no default: an unknown
// kind would neither end the tween nor rewind it.
LoopType LoopTypeFrom(int32_t number) {
  if (number < 0 || number > 2) {
    LogError("Tween: loop kind " + std::to_string(number) + " out of range, playing once");
    return LoopType::none;
  }
  return static_cast<LoopType>(number);
}

// The three Value overloads meet here with their ends widened to Vec3. dims tells Advance how many
// components to ease, and the type F picks the variant alternative that Notify later calls.
template <class F>
void Tween::Start(SceneObject* target, Vec3 from, Vec3 to, int dims, TweenSettings settings,
                  F on_update) {
  if (!target) {
    LogError("Tween: no target object for \"" + settings.name + "\"");
    return;
  }
  Engine* engine = Engine::Current();
  TweenHost::Item item;
  item.name = std::move(settings.name);
  item.from = from;
  item.to = to;
  item.dims = dims;
  item.duration = PassTime(settings, from, to);
  item.delay = std::max(settings.delay, 0.0f);
  item.ease = settings.ease;
  item.loop = settings.loop;
  // Inside a frame this holds the frame number, so that Advance passes over the tween for the rest
  // of that frame; -1 lets the next tick count at once.
  item.born_frame = engine && engine->inFrame() ? Time::frameCount() : -1;
  item.on_start = std::move(settings.on_start);
  item.on_complete = std::move(settings.on_complete);
  item.on_update = std::move(on_update);
  target->GetOrAddComponent<TweenHost>()->Add(std::move(item));
}

void Tween::Value(SceneObject* target, float from, float to, TweenSettings settings,
                  std::function<void(float)> on_update) {
  Start(target, Vec3{from, 0, 0}, Vec3{to, 0, 0}, 1, std::move(settings), std::move(on_update));
}

void Tween::Value(SceneObject* target, Vec2 from, Vec2 to, TweenSettings settings,
                  std::function<void(Vec2)> on_update) {
  Start(target, Vec3{from}, Vec3{to}, 2, std::move(settings), std::move(on_update));
}

void Tween::Value(SceneObject* target, Vec3 from, Vec3 to, TweenSettings settings,
                  std::function<void(Vec3)> on_update) {
  Start(target, from, to, 3, std::move(settings), std::move(on_update));
}

// Items are marked, not erased, so a Tick walking the same list keeps a valid iterator. The name
// must match exactly: an empty one stops unnamed tweens, whereas in Count it stands for all.
void Tween::Stop(SceneObject* target, std::string_view name) {
  if (!target) return;
  if (TweenHost* host = target->GetComponent<TweenHost>()) {
    for (auto& item : *host->_items)
      if (item.name == name) host->End(item);
  }
}

void Tween::StopAll(SceneObject* target) {
  if (!target) return;
  if (TweenHost* host = target->GetComponent<TweenHost>()) {
    for (auto& item : *host->_items) host->End(item);
  }
}

// Ended items can wait in the list for a sweep, so they are skipped here and the number is right
// inside a notice too.
int Tween::Count(const SceneObject* target, std::string_view name) {
  if (!target) return 0;
  const TweenHost* host = target->GetComponent<TweenHost>();
  if (!host) return 0;
  return static_cast<int>(std::count_if(host->_items->begin(), host->_items->end(), [&](auto& i) {
    return !i.ended && (name.empty() || i.name == name);
  }));
}

std::shared_ptr<TweenHost::Items> TweenHost::NewItems() {
  return std::allocate_shared<Items>(RoomAllocator<Items>{});
}

// A _ticker of 0 means not registered; testing it keeps a second call from adding a second ticker.
void TweenHost::OnEnable() {
  Engine* engine = Engine::Current();
  if (engine && _ticker == 0) _ticker = engine->AddTicker(TickOrder::kTweens, [this] { Tick(); });
}

// The items stay in the list with their elapsed times, so the tweens go on from the same point
// when the host is enabled again.
void TweenHost::OnDisable() {
  Unregister();
}

TweenHost::~TweenHost() {
  _items->host_gone = true;
}

// The flag must be set before the list is replaced: a running Tick reads it from the old list. The
// new list is empty, hence the count of 0.
void TweenHost::OnDestroy() {
  Unregister();
  _items->host_gone = true;  // a Tick running now keeps the old list and stops
  _items = NewItems();
  _ended = 0;
}

void TweenHost::Unregister() {
  if (_ticker == 0) return;
  if (Engine* engine = Engine::Current()) engine->RemoveTicker(_ticker);
  _ticker = 0;
}

// With 10 items the sweep runs once 6 have ended, not at 5. It waits while a Tick is walking the
// list; push_back leaves that walk's iterator valid.
void TweenHost::Add(Item item) {
  // Swept only once ended items are the larger part, so an add costs O(1) amortised.
  if (!_ticking && _ended * 2 > _items->size()) Sweep();
  _items->push_back(std::move(item));
}

// Ending twice counts once, which keeps _ended equal to the marked items in the list. The item's
// functions are left alone, since one of them may be the caller.
void TweenHost::End(Item& item) {
  if (item.ended) return;
  item.ended = true;
  ++_ended;
}

void TweenHost::Sweep() {
  _items->remove_if([](const Item& i) { return i.ended; });
  _ended = 0;
}

void TweenHost::Tick() {
  Engine* engine = Engine::Current();
  if (!engine) return;
  const double delta = engine->clock().delta;
  _ticking = true;
  const std::shared_ptr<Items> items = _items;  // a notice may destroy this host
  for (auto it = items->begin(); it != items->end(); ++it) {
    // Advance also returns false for a tween that merely ended, so host_gone tells the two apart.
    // Once it is set the host may be freed, so the return comes before any member is touched.
    if (!Advance(*it, delta, *items) && items->host_gone) return;
  }
  _ticking = false;
  if (_ended > 0) Sweep();
}

// An empty function counts as no notice and gives false; Advance then knows that no caller code
// ran that could have stopped the tween.
bool TweenHost::Notify(const OnUpdate& on_update, Vec3 value) {
  if (const auto* f = std::get_if<0>(&on_update); f && *f) {
    (*f)(value.x);
    return true;
  }
  if (const auto* f = std::get_if<1>(&on_update); f && *f) {
    (*f)(value.xy());
    return true;
  }
  if (const auto* f = std::get_if<2>(&on_update); f && *f) {
    (*f)(value);
    return true;
  }
  return false;
}

bool TweenHost::Advance(Item& item, double delta, const Items& items) {
  if (item.ended) return false;
  if (item.born_frame >= 0 && item.born_frame == Time::frameCount()) return true;
  double step = delta;
  if (!item.started) {
    item.delay_elapsed += step;
    if (item.delay_elapsed + kEpsilon < item.delay) return true;
    // What the tick overshot the delay by goes into the first pass: with a delay of 0.5 and ticks
    // of 0.2, the third reaches 0.6 and the pass starts with 0.1.
    step = std::max(item.delay_elapsed - item.delay, 0.0);
    item.started = true;
    if (item.on_start) {
      item.on_start();  // it may stop or add tweens, or destroy this host
      if (items.host_gone || item.ended) return false;
    }
  }
  item.pass_elapsed += step;
  const bool pass_done = item.pass_elapsed + kEpsilon >= item.duration;
  // With a duration of 0 and a delta that is not negative, pass_done is already true, so there is
  // no division by zero.
  const float t = pass_done ? 1.0f : static_cast<float>(item.pass_elapsed / item.duration);
  // The way back runs the same eased curve backwards: a quarter into it, u is 0.75.
  const float u = item.reverse ? 1.0f - t : t;
  const Vec3 value{Ease(item.ease, item.from.x, item.to.x, u),
                   item.dims > 1 ? Ease(item.ease, item.from.y, item.to.y, u) : 0.0f,
                   item.dims > 2 ? Ease(item.ease, item.from.z, item.to.z, u) : 0.0f};
  if (Notify(item.on_update, value) && (items.host_gone || item.ended)) return false;
  if (!pass_done) return true;
  switch (item.loop) {
    case LoopType::none:
      End(item);
      break;
    case LoopType::pingPong:
      item.reverse = !item.reverse;
      [[fallthrough]];
    case LoopType::loop:
      // The overshoot carries over, so loops keep their pace: 1.1 s into a 1 s pass leaves 0.1. A
      // pass may count as done up to kEpsilon early, and max keeps that from going below 0. One
      // tick ends at most one pass.
      item.pass_elapsed = std::max(item.pass_elapsed - item.duration, 0.0);
  }
  // Called after the item is ended or rewound, so the notice finds a finished tween no longer
  // counted and can start another of the same name.
  if (item.on_complete) {
    item.on_complete();
    if (items.host_gone) return false;
  }
  return !item.ended;
}

}  // namespace engine
