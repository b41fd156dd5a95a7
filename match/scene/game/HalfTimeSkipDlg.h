#pragma once

// The half-time skip dialog after the first half: a countdown of 30 ticks a second whose end,
// the close button and the back key skip the half time (the second half follows in the same
// scene); only OK goes to the half-time scene.

#include <cstdint>
#include <string>

namespace LeagueGame2 {

class HalfTimeSkipDlg {
 public:
  enum class RESULT { OPEN, SKIP, HALF_TIME };
  static constexpr int32_t FRAMES_PER_SECOND = 30;

  explicit HalfTimeSkipDlg(int32_t seconds)
      : _count(static_cast<float>(seconds * FRAMES_PER_SECOND)) {}
  // One frame of the countdown, of that many seconds (one tick at 30 frames a second).
  void Step(float frame_seconds);
  // "Skip In: {n} sec(s)" while counting.
  const std::string& GetText() const { return _text; }
  void OnClose() { Stop(RESULT::SKIP); }
  void OnBackKey() { Stop(RESULT::SKIP); }
  void OnOk() { Stop(RESULT::HALF_TIME); }
  RESULT GetResult() const { return _result; }

 private:
  void Stop(RESULT result);

  float _count;
  std::string _text;
  RESULT _result = RESULT::OPEN;
};

}  // namespace LeagueGame2
