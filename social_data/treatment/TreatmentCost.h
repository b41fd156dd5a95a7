// What healing an injury costs now: hearts for an own player, action points for a friend's.
#pragma once

// The remaining seconds until the end time (cut to whole seconds) divided by a game constant,
// rounded up: TREATMENT_TOKEN_BASE_TIME seconds per heart, TREATMENT_TOKEN_BASE_POWER seconds
// per action point. Under one second costs nothing.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Treatment {

// Hearts for an own player whose injury ends at `end_time` ("yyyy-MM-dd HH:mm:ss").
int32_t UseTokenNum(std::optional<std::string_view> end_time);
// Action points for a friend's player; with `use_act_response` 1 at most 3600 seconds count.
int32_t UseActNum(std::optional<std::string_view> end_time, int32_t use_act_response);

}  // namespace Treatment
