#include "social_data/treatment/TreatmentCost.h"

#include <algorithm>
#include <cmath>

#include "data/Def.h"
#include "data/chara/CharaConst.h"
#include "foundation/time/TimeManager.h"

namespace Treatment {

namespace {

constexpr int64_t kFriendLimitSeconds = 3600;

// Whole seconds left; 0 without an end time.
int64_t RemainingSeconds(std::optional<std::string_view> end_time) {
  if (!end_time) return 0;
  return static_cast<int64_t>(std::floor(TimeManager::DiffTime(*end_time).TotalSeconds()));
}

int32_t PerStartedUnit(int64_t seconds, float unit_seconds) {
  if (seconds < 1) return 0;
  if (unit_seconds <= 0) return 0;
  return static_cast<int32_t>(std::ceil(static_cast<double>(seconds) / unit_seconds));
}

}  // namespace

int32_t UseTokenNum(std::optional<std::string_view> end_time) {
  return PerStartedUnit(RemainingSeconds(end_time),
                        StdChara::ConstFloat(GameLib::Def::TREATMENT_TOKEN_BASE_TIME));
}

int32_t UseActNum(std::optional<std::string_view> end_time, int32_t use_act_response) {
  int64_t seconds = RemainingSeconds(end_time);
  if (seconds >= 1 && use_act_response == 1) seconds = std::min(seconds, kFriendLimitSeconds);
  return PerStartedUnit(seconds, StdChara::ConstFloat(GameLib::Def::TREATMENT_TOKEN_BASE_POWER));
}

}  // namespace Treatment
