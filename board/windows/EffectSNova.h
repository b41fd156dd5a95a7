#pragma once

// The navigator form of the top-rarity promotion: the heroine says her promotion line in the
// navigator and the navigator plays the promotion effect with its sound. Property
// "_naviChara" (the navigator it speaks through).

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class NaviChara;

namespace LumenBoard {

class EffectSNova : public engine::Component {
 public:
  // The place of the lines she says here.
  static constexpr int32_t SERIF_PLACE = 7;

  // Her first line of the place (none: she only shows), then the effect.
  void SetData(int32_t chara_id, int32_t pose, int32_t costume);
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<NaviChara> _naviChara;
};

}  // namespace LumenBoard
