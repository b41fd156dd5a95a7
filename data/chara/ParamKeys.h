#pragma once

// The parameter keys of master rows by parameter index (shoot 0 .. clubhouse 8), shared by
// the card master, the rarity table and the growth table.

#include <array>
#include <cstddef>
#include <string_view>

namespace StdChara {

inline constexpr std::array<std::string_view, 9> kParamKeys = {"shoot",   "dribble", "pass",
                                                               "technic", "stamina", "recovery",
                                                               "company", "stadium", "clubhouse"};
inline constexpr std::array<std::string_view, 9> kAddParamKeys = {
    "add_shoot",    "add_dribble", "add_pass",    "add_technic",  "add_stamina",
    "add_recovery", "add_company", "add_stadium", "add_clubhouse"};
inline constexpr std::array<std::string_view, 4> kMaxParamKeys = {"max_shoot", "max_dribble",
                                                                  "max_pass", "max_technic"};
// Growth rows carry no recovery gain.
inline constexpr std::size_t kRecoveryParamIndex = 5;

}  // namespace StdChara
