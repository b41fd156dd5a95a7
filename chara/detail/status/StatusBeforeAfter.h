#pragma once

// Two numbers side by side: a value before and after a change.
//
// Template fields (child paths): "_before", "_after".

#include <cstdint>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

namespace Chara::BottomDetail {

class StatusBeforeAfter : public engine::Component {
 public:
  void SetVal(int32_t before, int32_t after);
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<engine::TextLabel> _before, _after;
};

}  // namespace Chara::BottomDetail
