/*
 * Writes two integers as plain decimal text into two labels bound from the template; an unbound
 * label is skipped, so either number can stand alone.
 */
#include "chara/detail/status/StatusBeforeAfter.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/text/TextLabel.h"

namespace Chara::BottomDetail {

void StatusBeforeAfter::SetVal(int32_t before, int32_t after) {
  if (_before) _before->SetText(std::to_string(before));
  if (_after) _after->SetText(std::to_string(after));
}

void StatusBeforeAfter::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _before, _after);
}

PITCH_REGISTER_COMPONENT(StatusBeforeAfter)

}  // namespace Chara::BottomDetail
