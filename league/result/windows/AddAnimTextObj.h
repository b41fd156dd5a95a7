#pragma once

// A number that counts up on a text, one step per frame: the result's gold count.

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

class TextUnit;

namespace League2Result {

class AddAnimTextObj : public engine::Component {
 public:
  // Shows the start value; a call while counting changes the running count's bounds.
  void Startup(int64_t start_val, int64_t end_val, int32_t frame, TextUnit* text,
               std::string se_id);
  void StartAnim();
  bool IsFinish() const { return _is_finish; }

 private:
  engine::Routine tmp_func();
  void Show(int64_t value);

  int64_t _start_val = 0;
  int64_t _end_val = 0;
  int32_t _frame = 0;
  TextUnit* _text = nullptr;
  std::string _se_id;
  bool _is_finish = false;
};

}  // namespace League2Result
