#pragma once

// The heroine pictures and voice packs of the install's file list: which listed names are
// heroine-cache entries, and the heroine id, pose and costume their names carry.

#include <cstdint>
#include <optional>
#include <string_view>

namespace GameLib {

struct HeroineCacheName {
  enum class Kind { CUTIN, TATIE, VOICE1, VOICE3, VOICE4, VOICE5 };
  Kind kind = Kind::TATIE;
  int32_t chara_id = 0;
  int32_t pose = 0;
  int32_t costume = 0;

  friend bool operator==(const HeroineCacheName&, const HeroineCacheName&) = default;
};

// The first path component is "chara" or "chara_voice1/3/4/5".
bool IsHeroineCachePath(std::string_view target);

// The ids of a heroine-cache path (without "C#"): "chara/<id>/chara_<id>_<pose><costume>...",
// "chara/<id>/chara_<id>_cutin_<pose><costume>...", "chara_voiceN/chara_voiceN_<id>[_<costume>]
// [.ext]". None when a piece is missing or not a plain decimal number.
std::optional<HeroineCacheName> ParseHeroineCacheName(std::string_view target);

}  // namespace GameLib
