// Setting the footer ticker's text and rebuilding its characters every frame while it has one.
#include "display/text/Marquee2.h"

#include <utility>

#include "display/text/Marquee2TextEffect.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"

// Drives a one-line scrolling text by having the Marquee2TextEffect on its object rebuild the
// quads. Effect and label are looked up on first use and kept; without an effect, SetText and
// Update do nothing.
PITCH_REGISTER_COMPONENT(Marquee2)

Marquee2TextEffect* Marquee2::MarqueeEffect() {
  if (!_marquee2TextEffect) _marquee2TextEffect = gameObject()->GetComponent<Marquee2TextEffect>();
  return _marquee2TextEffect.get();
}

engine::TextLabel* Marquee2::TextMessage() {
  if (!_textMessage) _textMessage = gameObject()->GetComponent<engine::TextLabel>();
  return _textMessage.get();
}

void Marquee2::SetText(std::string text) {
  if (Marquee2TextEffect* effect = MarqueeEffect()) effect->Init(std::move(text));
}

void Marquee2::Update() {
  engine::TextLabel* text = TextMessage();
  Marquee2TextEffect* effect = MarqueeEffect();
  // Each call is one scroll step, so the speed follows the frame rate.
  if (text && effect && !text->text().empty()) effect->ModifyMesh();
}
