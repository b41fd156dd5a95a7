#pragma once

// A wait of game seconds, counted down by the time each frame stands for, so it lasts the same
// at any frame rate.

namespace LeagueGame2 {

class SecondsWait {
 public:
  void Start(float seconds) { _left = seconds; }
  // Counts one frame of that many seconds; true once the wait is over.
  bool Step(float frame_seconds) {
    _left -= frame_seconds;
    return IsOver();
  }
  // A wait never started, or started with no time, is over.
  bool IsOver() const { return _left <= EPSILON; }

 private:
  // Frame times add up with rounding errors: a wait of n whole frames ends on the n-th.
  static constexpr float EPSILON = 1e-4f;
  float _left = 0.0f;
};

}  // namespace LeagueGame2
