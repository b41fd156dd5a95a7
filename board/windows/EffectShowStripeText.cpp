/*
 * Shows the stripe for a fixed time, counted in Update, then hides it and reports the end to
 * whoever called Play.
 */
#include "board/windows/EffectShowStripeText.h"

#include <string>

#include "display/sound/AudioManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "engine/time/Time.h"

namespace LumenBoard {

void EffectShowStripeText::Play(std::string_view line1, std::string_view line2, const char* se,
                                std::function<void()> on_end) {
  if (engine::TextLabel* label = _dynamicText1.get()) label->SetText(std::string(line1));
  if (engine::TextLabel* label = _dynamicText2.get()) label->SetText(std::string(line2));
  // Stored before the object is activated, so the callback is in place when the time starts to
  // count.
  _onEnd = std::move(on_end);
  AudioManager::PlaySe(se);
  gameObject()->SetActive(true);
}

void EffectShowStripeText::OnEnable() {
  // Each activation starts the count afresh.
  _shown = 0.0f;
}

void EffectShowStripeText::Update() {
  _shown += engine::Time::deltaTime();
  if (_shown < SHOW_SECONDS) return;
  // Hidden before the callback runs, so the callback finds the stripe already gone.
  gameObject()->SetActive(false);
  if (_onEnd) _onEnd();
}

void EffectShowStripeText::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _dynamicText1, _dynamicText2);
}

PITCH_REGISTER_COMPONENT(EffectShowStripeText)

}  // namespace LumenBoard
