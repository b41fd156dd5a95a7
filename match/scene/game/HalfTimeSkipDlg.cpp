// The half-time skip dialog's countdown.

#include "match/scene/game/HalfTimeSkipDlg.h"

#include <algorithm>
#include <cmath>

namespace LeagueGame2 {

void HalfTimeSkipDlg::Step(float frame_seconds) {
  if (_result != RESULT::OPEN) return;
  // Whole ticks, so that a frame of 1/30 s counts down exactly one.
  _count -= std::max(0.0f, std::round(frame_seconds * FRAMES_PER_SECOND * 1000.0f) / 1000.0f);
  if (_count > 0.0f) {
    const auto ticks = static_cast<int32_t>(_count);
    _text = "Skip In: " + std::to_string(ticks / FRAMES_PER_SECOND + 1) + " sec(s)";
  } else {
    Stop(RESULT::SKIP);
  }
}

void HalfTimeSkipDlg::Stop(RESULT result) {
  if (_result == RESULT::OPEN) _result = result;
}

}  // namespace LeagueGame2
