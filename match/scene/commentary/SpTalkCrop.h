#pragma once

// The part of the speaker's cut-in picture the players' comment shows: from the bottom 280 up,
// the full width and half the height, kept inside the texture. None without a picture, so the
// comment goes on without it.

#include <cstdint>
#include <optional>

namespace LeagueGame2 {

struct SpTalkRect {
  int32_t left = 0;
  int32_t bottom = 0;
  int32_t width = 0;
  int32_t height = 0;
};

inline constexpr float SP_TALK_PIVOT_X = 0.5f;
inline constexpr float SP_TALK_PIVOT_Y = 0.26f;

std::optional<SpTalkRect> GetSpTalkCrop(int32_t texture_width, int32_t texture_height);

}  // namespace LeagueGame2
