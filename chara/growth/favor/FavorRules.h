#pragma once

// The favour (trust) arithmetic of one costume: the points the default costume holds past its
// own maximum may move to another costume, and favour items fill a costume up to its maximum.

#include <cstdint>
#include <string>

namespace StdChara {
class CharaDataEx;
}

namespace Chara::Favor {

inline constexpr const char* kDefaultCostume = "0000";

struct CostumeFavor {
  int32_t favor = 0;
  int32_t max = 0;
};
// The costume's favour and its master's maximum; zeros for a costume the card does not own.
CostumeFavor FavorOf(const StdChara::CharaDataEx& card, const std::string& key);

// The default costume's excess over its own maximum, at most what the target lacks; 0 unless
// the default costume is above its maximum.
int32_t MovableFavor(const StdChara::CharaDataEx& card, const std::string& target);

// The most items worth giving: the held count, at most enough to reach the maximum (the last
// item may overshoot it).
int32_t ItemUseMax(int32_t held, int32_t per_item, int32_t favor, int32_t max);
// The favour after giving `count` items, capped at the maximum.
int64_t FavorAfterItems(int32_t per_item, int32_t favor, int32_t max, int32_t count);

}  // namespace Chara::Favor
