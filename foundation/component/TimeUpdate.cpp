// TimeUpdate: finds its label by path at start and writes the game clock to it each frame.

#include "foundation/component/TimeUpdate.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/time/TimeManager.h"

PITCH_REGISTER_COMPONENT(TimeUpdate)

void TimeUpdate::ReadProperties(const engine::PropertyReader& reader) {
  _text_time_path = reader.GetString("text_time", "");
}

void TimeUpdate::Start() {
  if (_text_time) return;
  engine::SceneObject* holder = gameObject()->Find(_text_time_path);
  if (holder) _text_time = holder->GetComponent<TextUnitBase>();
  if (!_text_time) {
    engine::LogError("TimeUpdate: no text label at \"" + _text_time_path + "\" of " +
                     gameObject()->Path());
  }
}

void TimeUpdate::Update() {
  if (TextUnitBase* label = _text_time.get()) {
    label->SetText(TimeManager::GetNowTime(TimeManager::kStandardFormat), 0, 0);
  }
}
