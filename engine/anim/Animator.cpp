// Playing, cross-fading and timing named animation states; their template properties.
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace engine {

// Everything is checked before _states is touched, so a refused state leaves the list as it was. A
// state with a known name replaces the old one in place. Adding may move the list's elements, so a
// pointer from FindState should not be kept across this call.
bool Animator::AddState(AnimState state) {
  if (state.name.empty()) {
    LogError("Animator: a state without a name");
    return false;
  }
  for (const AnimCurve& curve : state.curves) {
    const bool ordered =
        std::is_sorted(curve.keys.begin(), curve.keys.end(),
                       [](const AnimKey& a, const AnimKey& b) { return a.time < b.time; });
    if (!ordered || !IsAnimatableProperty(curve.property)) {
      LogError("Animator: state \"" + state.name + "\": bad curve \"" + curve.property + "\"");
      return false;
    }
  }
  // Events are put in order here, while curve keys must come in order. Events at the same time
  // keep their given order and fire in it.
  std::stable_sort(state.events.begin(), state.events.end(),
                   [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
  state.length = std::max(state.length, 0.0f);
  auto same = std::find_if(_states.begin(), _states.end(),
                           [&](const AnimState& s) { return s.name == state.name; });
  if (same != _states.end())
    *same = std::move(state);
  else
    _states.push_back(std::move(state));
  return true;
}

const AnimState* Animator::FindState(std::string_view name) const {
  for (const AnimState& s : _states)
    if (s.name == name) return &s;
  return nullptr;
}

bool Animator::Play(std::string_view state, float normalized_time) {
  const AnimState* found = FindState(state);
  if (!found) {
    LogError("Animator on " + gameObject()->name() + ": no state \"" + std::string(state) + "\"");
    return false;
  }
  // With no start values left from an earlier fade, Apply writes the new curves at full weight.
  _fade_from.clear();
  Begin(*found, normalized_time);
  return true;
}

// Blends from a snapshot of the object's present values; the old state does not run on during the
// fade.
bool Animator::CrossFade(std::string_view state, float seconds, float normalized_time) {
  const AnimState* found = FindState(state);
  if (!found) {
    LogError("Animator on " + gameObject()->name() + ": no state \"" + std::string(state) + "\"");
    return false;
  }
  _fade_from.clear();
  // The snapshot must be taken before Begin, which already writes the new state's values. A curve
  // whose object is not found, or whose property cannot be read, gets no entry and takes its own
  // value at once.
  for (size_t i = 0; i < found->curves.size(); ++i) {
    const AnimCurve& curve = found->curves[i];
    float value = 0.0f;
    if (SceneObject* target = gameObject()->Find(curve.path);
        target && ReadAnimatedValue(*target, curve.property, value))
      _fade_from.push_back({i, value});
  }
  _fade_time = 0.0f;
  _fade_length = std::max(seconds, 0.0f);
  Begin(*found, normalized_time);
  return true;
}

// Applies the first pose at once instead of waiting for the next tick. Events are left to Advance.
// Half of a state of length 2 starts at time 1.
void Animator::Begin(const AnimState& state, float normalized_time) {
  _current = state.name;
  _time = std::max(normalized_time, 0.0f) * state.length;
  _playing = true;
  _end_sent = false;
  Apply(state);
}

// The state and its time are kept, so currentState and normalizedTime still answer.
void Animator::Stop() {
  _playing = false;
}

float Animator::normalizedTime() const {
  const AnimState* state = FindState(_current);
  if (!state) return 0.0f;
  // A length of 0 cannot be divided by, so the end flag stands in for the ratio.
  if (state->length <= 0.0f) return _end_sent ? 1.0f : 0.0f;
  return _time / state->length;
}

// A state held at its end still has _playing set, because Advance goes on counting its time; the
// end flag tells the two apart.
bool Animator::isPlaying() const {
  const AnimState* state = FindState(_current);
  return _playing && state && (state->loop || !_end_sent);
}

// The order is fade, events, pose, end notice. For a state of length 1 that does not loop, a step
// from 0.9 to 1.1 fires the events after 0.9 up to 1.0, writes the pose at 1.0 and sends the
// notice; normalizedTime then reads 1.1.
void Animator::Advance(float seconds) {
  const AnimState* state = FindState(_current);
  if (!state || !_playing) return;
  const float step = seconds * _speed * state->speed;
  const float from = _time;
  _time += step;
  if (!_fade_from.empty()) {
    // The fade runs on scaled time, so 0.5 seconds at speed 2 last 0.25 real seconds. The absolute
    // value lets it finish when a state plays backwards.
    _fade_time += std::fabs(step);
    if (_fade_time >= _fade_length) _fade_from.clear();
  }
  FireEvents(*state, from, _time);
  // An event may have switched the state; the new one was applied when it began.
  if (_current != state->name) return;
  Apply(*state);
  if (!state->loop && !_end_sent && _time >= state->length) {
    // The flag is set before the notice, so a Play made inside the notice can clear it for the new
    // state.
    _end_sent = true;
    if (_end_notice) _end_notice(state->name);
  }
}

void Animator::FireEvents(const AnimState& state, float from, float to) {
  // Paused or backward playback fires nothing.
  if (state.events.empty() || to <= from) return;
  const std::string name = state.name;
  // The range is open at `lo`, so an event exactly at the end of one step is not sent again by the
  // next. It returns false once an event has switched the state, and the remaining events of the
  // old one are dropped.
  const auto fire = [&](float lo, float hi, bool include_lo) {
    for (const AnimEvent& e : state.events) {
      if ((include_lo ? e.time >= lo : e.time > lo) && e.time <= hi) {
        gameObject()->SendMessage(e.function, e.arg);
        if (_current != name) return false;
      }
    }
    return true;
  };
  // The upper bound stops at the length, so events placed after it do not fire. Once `from` is
  // past the length the range is empty. With length 0 the first step still fires the events at
  // time 0.
  if (!state.loop || state.length <= 0.0f) {
    // The first frame of a play passes the events at its start time.
    fire(from, std::min(to, std::max(state.length, from)), from == 0.0f);
    return;
  }
  // A looping state passes every event once per cycle it covers.
  double cycle_start = std::floor(from / state.length) * state.length;
  float lo = from - static_cast<float>(cycle_start);
  bool include_lo = from == 0.0f;
  // With length 2, a step from 1.5 to 4.5 covers (1.5, 2], then [0, 2], then [0, 0.5].
  for (double t = cycle_start; t < to; t += state.length) {
    const float hi = static_cast<float>(std::min<double>(to - t, state.length));
    if (!fire(lo, hi, include_lo)) return;
    lo = 0.0f;
    include_lo = true;
  }
}

void Animator::Apply(const AnimState& state) {
  // _time itself is never wrapped; only the time given to the curves is.
  const float local = state.loop && state.length > 0.0f ? std::fmod(_time, state.length)
                                                        : std::min(_time, state.length);
  // A quarter of the way through a fade from 10 to 20, the value written is 12.5. A fade of length
  // 0 has full weight at once.
  const float weight = _fade_length > 0.0f ? std::min(_fade_time / _fade_length, 1.0f) : 1.0f;
  for (size_t i = 0; i < state.curves.size(); ++i) {
    const AnimCurve& curve = state.curves[i];
    SceneObject* target = gameObject()->Find(curve.path);
    if (!target) continue;
    float value = curve.Evaluate(local);
    for (const FadeFrom& f : _fade_from)
      if (f.curve == i) value = f.value + (value - f.value) * weight;
    WriteAnimatedValue(*target, curve.property, value);
  }
}

void Animator::OnEnable() {
  // The ticker calls back into this object, so OnDisable has to remove it. Without a current
  // engine there is no ticker, and time moves only when Advance is called directly.
  if (Engine* engine = Engine::Current())
    _ticker = engine->AddTicker(TickOrder::kAnimation, [this] { Advance(Time::deltaTime()); });
  if (!_default_state.empty() && HasState(_default_state)) Play(_default_state);
}

void Animator::OnDisable() {
  if (Engine* engine = Engine::Current(); engine && _ticker) engine->RemoveTicker(_ticker);
  _ticker = 0;
}

void Animator::SetBool(std::string_view name, bool value) {
  auto it = std::find_if(_bools.begin(), _bools.end(),
                         [name](const auto& entry) { return entry.first == name; });
  if (it == _bools.end())
    _bools.emplace_back(std::string(name), value);
  else
    it->second = value;
  // The first transition whose conditions all hold ends the search, even if its state is already
  // playing and is left alone. A state that has reached its end is started again. An empty
  // condition list always holds, so transitions after it are not reached.
  for (const BoolTransition& transition : _transitions) {
    const bool holds = std::all_of(transition.when.begin(), transition.when.end(),
                                   [this](const auto& c) { return GetBool(c.first) == c.second; });
    if (!holds) continue;
    if (!IsInState(transition.state) || !isPlaying()) Play(transition.state);
    return;
  }
}

bool Animator::GetBool(std::string_view name) const {
  for (const auto& [key, value] : _bools)
    if (key == name) return value;
  return false;
}

void Animator::ReadProperties(const PropertyReader& reader) {
  for (const auto& s : reader.GetObjectList("states")) {
    AnimState state;
    state.name = s->GetString("name", "");
    state.length = s->GetFloat("length", 0.0f);
    state.loop = s->GetBool("loop", false);
    state.speed = s->GetFloat("speed", 1.0f);
    for (const auto& c : s->GetObjectList("curves")) {
      AnimCurve curve{c->GetString("path", ""), c->GetString("property", ""), {}};
      const std::vector<float> flat = c->GetFloatList("keys");
      if (flat.size() % 2 != 0) reader.Error("curve keys must be time, value pairs");
      // The bound i + 1 drops an unpaired last number, which has been reported above.
      for (size_t i = 0; i + 1 < flat.size(); i += 2) curve.keys.push_back({flat[i], flat[i + 1]});
      state.curves.push_back(std::move(curve));
    }
    for (const auto& e : s->GetObjectList("events")) {
      AnimEvent event{e->GetFloat("time", 0.0f), e->GetString("function", ""), {}};
      event.arg.number = e->GetFloat("float", 0.0f);
      event.arg.text = e->GetString("string", "");
      state.events.push_back(std::move(event));
    }
    if (!AddState(std::move(state))) reader.Error("bad animation state");
  }
  for (const auto& t : reader.GetObjectList("transitions")) {
    BoolTransition transition{t->GetString("state", ""), {}};
    for (const std::string& condition : t->GetStringList("when")) {
      // "!dead" becomes the pair ("dead", false), and "dead" becomes ("dead", true).
      const bool negated = !condition.empty() && condition.front() == '!';
      transition.when.emplace_back(negated ? condition.substr(1) : condition, !negated);
    }
    _transitions.push_back(std::move(transition));
  }
  // The present values serve as fallbacks, so a template that leaves them out changes nothing.
  _default_state = reader.GetString("defaultState", _default_state);
  _speed = reader.GetFloat("speed", _speed);
}

PITCH_REGISTER_COMPONENT(Animator)

}  // namespace engine
