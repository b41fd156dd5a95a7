/*
 * Counts a number on a text from a start to an end value. Startup sets the bounds and shows the
 * start, StartAnim runs the frame routine, and IsFinish turns true once the end value stands.
 */
#include "league/result/windows/AddAnimTextObj.h"

#include "display/sound/AudioManager.h"
#include "display/text/TextUnit.h"
#include "foundation/common/Common.h"

namespace League2Result {

void AddAnimTextObj::Startup(int64_t start_val, int64_t end_val, int32_t frame, TextUnit* text,
                             std::string se_id) {
  _start_val = start_val;
  _end_val = end_val;
  _frame = frame;
  _text = text;
  _se_id = std::move(se_id);
  _is_finish = false;
  Show(start_val);
}

void AddAnimTextObj::StartAnim() {
  StartRoutine(tmp_func());
}

void AddAnimTextObj::Show(int64_t value) {
  if (_text) _text->SetText(Common::GetValueCommaStr(value));
}

engine::Routine AddAnimTextObj::tmp_func() {
  const int64_t difference = _end_val - _start_val;
  if (_frame > 0) {
    // The division drops the remainder, which the final Show makes up: 100 to 200 in 30 frames
    // steps by 3 to 190, then shows 200.
    const int64_t increment = difference / _frame;
    int64_t value = _start_val;
    // The bound is read at every pass: a skip lowers it to end the count.
    for (int32_t i = 0; i < _frame; ++i) {
      if (!_se_id.empty() && i % 3 == 0) AudioManager::PlaySe(_se_id);
      value += increment;
      Show(value);
      co_await engine::NextFrame{};
    }
  }
  Show(_end_val);
  _is_finish = true;
  co_await engine::NextFrame{};
}

}  // namespace League2Result
