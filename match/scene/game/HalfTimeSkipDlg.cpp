// The half-time skip dialog's countdown.

#include "match/scene/game/HalfTimeSkipDlg.h"

namespace LeagueGame2 {

void HalfTimeSkipDlg::Step() {
  if (_result != RESULT::OPEN) return;
  --_count;
  if (_count > 0) {
    _text = "Skip In: " + std::to_string(_count / FRAMES_PER_SECOND + 1) + " sec(s)";
  } else {
    Stop(RESULT::SKIP);
  }
}

void HalfTimeSkipDlg::Stop(RESULT result) {
  if (_result == RESULT::OPEN) _result = result;
}

}  // namespace LeagueGame2
