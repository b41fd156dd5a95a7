/*
 * Keeps one shared loading indicator and enforces its time limit. GetIndicator finds or builds the
 * object, the setters fill in its type and texts, and StartIndicator marks it shown and starts the
 * routine that hides it when the limit passes. The shown status links them: it locks the type and
 * size, lets StopIndicator act and keeps the routine counting.
 */
#include "ui/loading/Indicator.h"

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/time/Routine.h"

namespace {
constexpr float kStepSeconds = 0.1f;
// 180 seconds at ten steps a second, so 1800 steps.
constexpr int32_t kLimitSteps = static_cast<int32_t>(Indicator::MaxAppearSecond * 10.0f);
}  // namespace

Indicator* Indicator::GetIndicator() {
  if (!_indicator) {
    engine::SceneObject* obj = engine::Instantiate(kTemplate);
    if (!obj) {
      engine::LogError(std::string("Indicator: cannot build ") + kTemplate);
      return nullptr;
    }
    _indicator = obj->AddComponent<Indicator>();
    _indicator->ExeClear();
  }
  _indicator->gameObject()->SetActive(true);
  return _indicator.get();
}

void Indicator::ExeClear() {
  _type = INDICATOR_TYPE::NONE;
  _sub_type = INDICATOR_SUBTYPE::NORMAL;
  _title.clear();
  _message.clear();
}

void Indicator::SetType(INDICATOR_TYPE type) {
  if (!IsAppear()) _type = type;
}

void Indicator::SetSubType(INDICATOR_SUBTYPE sub_type) {
  // The size depends on the type, so SetType has to come first.
  if (!IsAppear() && _type == INDICATOR_TYPE::TYPE2) _sub_type = sub_type;
}

void Indicator::SetIndicator(INDICATOR_TYPE type, std::optional<std::string> title,
                             std::optional<std::string> message) {
  SetType(type);
  if (title) _title = std::move(*title);
  if (message) _message = std::move(*message);
  gameObject()->SetActive(true);
}

void Indicator::StartIndicator() {
  gameObject()->SetActive(true);
  _status = INDICATOR_STATUS::APPEAR;
  _time = 0;
  // Ends an earlier count, since two routines would both raise _time and reach the limit too soon.
  StopRoutine("TimeOut");
  StartRoutine(TimeOut(), "TimeOut");
}

void Indicator::StopIndicator() {
  if (!IsAppear()) return;
  _status = INDICATOR_STATUS::NONE;
  gameObject()->SetActive(false);
}

engine::Routine Indicator::TimeOut() {
  while (IsAppear() && _time < kLimitSteps) {
    ++_time;
    co_await engine::WaitSeconds{kStepSeconds};
  }
  if (IsAppear()) {
    engine::LogInfo("TIME OUT INDICATOR");
    // Last: hiding the object ends this routine.
    StopIndicator();
  }
}
