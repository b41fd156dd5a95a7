#include "board/windows/EffectShowStripeText.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "engine/time/Time.h"

namespace LumenBoard {

void EffectShowStripeText::SetTextLine1(std::string_view text) {
  if (engine::TextLabel* label = _dynamicText1.get()) label->SetText(std::string(text));
}

void EffectShowStripeText::SetTextLine2(std::string_view text) {
  if (engine::TextLabel* label = _dynamicText2.get()) label->SetText(std::string(text));
}

void EffectShowStripeText::OnEnable() {
  _shown = 0.0f;
}

void EffectShowStripeText::Update() {
  _shown += engine::Time::deltaTime();
  if (_shown < SHOW_SECONDS) return;
  gameObject()->SetActive(false);
  if (_onEnd) _onEnd();
}

void EffectShowStripeText::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("_dynamicText1", _dynamicText1);
  reader.Bind("_dynamicText2", _dynamicText2);
}

PITCH_REGISTER_COMPONENT(EffectShowStripeText)

}  // namespace LumenBoard
