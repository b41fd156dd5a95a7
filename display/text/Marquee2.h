// The one-line footer ticker driven by a Marquee2TextEffect.
#pragma once

// A one-line ticker on a text with a Marquee2TextEffect: while the text is not empty its
// characters are rebuilt, and so moved, every frame.

#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class Marquee2TextEffect;

class Marquee2 : public engine::Component {
 public:
  // Restarts the scroll with the text from the band's right side.
  void SetText(std::string text);
  void Update() override;

  Marquee2TextEffect* MarqueeEffect();
  engine::TextLabel* TextMessage();

 private:
  engine::ObjRef<Marquee2TextEffect> _marquee2TextEffect;
  engine::ObjRef<engine::TextLabel> _textMessage;
};
