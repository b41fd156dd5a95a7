#pragma once

// A stripe of one or two lines shown over the board after a conversion (the points gained).
// Properties "_dynamicText1", "_dynamicText2" (the second optional).

#include <functional>
#include <string_view>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

namespace LumenBoard {

class EffectShowStripeText : public engine::Component {
 public:
  // Its end comes this long after it is shown (it has no animation of its own yet): it hides
  // itself and runs the end callback.
  static constexpr float SHOW_SECONDS = 1.5f;

  // Shows the lines with the sound; `on_end` runs once it has hidden itself.
  void Play(std::string_view line1, std::string_view line2, const char* se,
            std::function<void()> on_end);

  void OnEnable() override;
  void Update() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<engine::TextLabel> _dynamicText1;
  engine::ObjRef<engine::TextLabel> _dynamicText2;
  std::function<void()> _onEnd;
  float _shown = 0.0f;
};

}  // namespace LumenBoard
