// The installed-services slot with its stand-in, and the default download number (via NumericObj).
#include "display/DisplayServices.h"

#include "display/widget/NumericObj.h"
#include "engine/scene/SceneObject.h"

namespace {

std::shared_ptr<DisplayServices>& Slot() {
  static std::shared_ptr<DisplayServices> services;
  return services;
}

}  // namespace

DisplayServices& DisplayServices::Get() {
  static DisplayServices stand_in;
  auto& slot = Slot();
  return slot ? *slot : stand_in;
}

void DisplayServices::Install(std::shared_ptr<DisplayServices> services) {
  Slot() = std::move(services);
}

void DisplayServices::SetDownloadNum(engine::SceneObject& unit, int32_t num) {
  if (auto* numeric = unit.GetComponent<NumericObj>()) numeric->SetNum(num);
}
