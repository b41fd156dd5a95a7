// The animation-state player: named states played, cross-faded and timed on one object.
#pragma once

// One layer of named states (AnimState.h). Play starts a state at a normalized time (0 its
// start, 1 its end); CrossFade blends the new state's curves in from the values they had over
// a duration. Events fire when playback passes them (every pass of a looping state). A state
// that does not loop holds its last pose at its end, reports the end once (the end notice),
// and its normalized time goes on growing past 1, so callers can wait for it to exceed 1.
// Advanced once a frame at TickOrder::kAnimation while the component is enabled and its
// object active; re-showing the object plays the default state again from its start.
// Template properties: "states" (list of {"name", "length", "loop", "speed", "curves":
// [{"path", "property", "keys": [t0, v0, t1, v1, ...]}], "events": [{"time", "function",
// "float", "string"}]}), "defaultState", "speed", "transitions" (list of {"state", "when":
// ["param", "!param", ...]}: when a bool parameter is set and every listed parameter holds
// ("!" for false), the first such state that is not playing already is played from its start).

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimState.h"
#include "engine/scene/Component.h"

namespace engine {

class Animator : public Component {
 public:
  using EndNotice = std::function<void(const std::string& state)>;

  // A state without a name, or with a key list out of time order, is refused (logged).
  bool AddState(AnimState state);
  const AnimState* FindState(std::string_view name) const;
  bool HasState(std::string_view name) const { return FindState(name) != nullptr; }
  void SetDefaultState(std::string name) { _default_state = std::move(name); }

  // False (logged) for a state this animator does not have; playback is then unchanged.
  bool Play(std::string_view state, float normalized_time = 0.0f);
  bool CrossFade(std::string_view state, float seconds, float normalized_time = 0.0f);
  void Stop();

  // The state playing (or held at its end); empty before the first play.
  const std::string& currentState() const { return _current; }
  bool IsInState(std::string_view name) const { return !_current.empty() && _current == name; }
  // Time over length; 0 for a state of length 0 before its first frame, then 1.
  float normalizedTime() const;
  // True while a state plays: a looping one until stopped, another until its end.
  bool isPlaying() const;
  float speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }
  void SetEndNotice(EndNotice notice) { _end_notice = std::move(notice); }

  // Bool parameters (false until set); setting one runs the transitions.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  struct BoolTransition {
    std::string state;
    std::vector<std::pair<std::string, bool>> when;
  };
  void AddTransition(BoolTransition transition) { _transitions.push_back(std::move(transition)); }

  // One step of `seconds` (scaled by the speeds); the frame ticker calls it.
  void Advance(float seconds);

  void OnEnable() override;
  void OnDisable() override;
  void ReadProperties(const PropertyReader& reader) override;

 private:
  struct FadeFrom {
    size_t curve;
    float value;
  };
  void Begin(const AnimState& state, float normalized_time);
  void Apply(const AnimState& state);
  void FireEvents(const AnimState& state, float from, float to);

  std::vector<AnimState> _states;
  std::string _default_state;
  std::string _current;
  float _time = 0.0f;
  float _speed = 1.0f;
  bool _playing = false;
  bool _end_sent = false;
  std::vector<FadeFrom> _fade_from;
  float _fade_time = 0.0f;
  float _fade_length = 0.0f;
  EndNotice _end_notice;
  std::vector<std::pair<std::string, bool>> _bools;
  std::vector<BoolTransition> _transitions;
  int _ticker = 0;
};

}  // namespace engine
