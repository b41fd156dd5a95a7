#pragma once

// The town and gold boxes' production: a treasure chest that drops in, waits under a pulsing
// "TAP!" with rings rippling from it, jumps and flashes on every tap, and bursts open in light
// that fills the screen before the result. One sheet, four animations of one part tree.

#include <string>
#include <utility>
#include <vector>

namespace artset {

// The animations the box scene plays, in the order it plays them.
inline constexpr const char* kBoxAnimations[] = {"lumentown_1_start", "lumentown_2_roop",
                                                 "lumentown_3_touch", "lumentown_4_open"};
// The tap reaction's sound and the opening's: the box answer's own sounds ("se_id_ary_str").
inline constexpr const char* kBoxTapSound = "SE:0081";
inline constexpr const char* kBoxOpenSound = "SE:0082";

// Part indexes of the tree every animation shares: the waiting loop's chest is covered by the
// tap reaction's, which draws over it.
enum BoxPart {
  kBoxRoot,
  kBoxShadow,
  kBoxGlow,
  kBoxRays,
  kBoxBottom,  // the chest's foot: a landing squashes it from there
  kBoxChest,   // the chest's centre: a tap scales and turns it from there
  kBoxBody,
  kBoxLid,
  kBoxFlash,
  kBoxMouth,
  kBoxRing,
  kBoxRing2,
  kBoxPuff,                 // four puffs
  kBoxStar = kBoxPuff + 4,  // eight stars
  kBoxTap = kBoxStar + 8,
  kBoxWhite,
  kBoxPartCount
};
// The chest's body and lid together, in pixels of the animation.
inline constexpr float kChestW = 280, kChestH = 240;

// (entry name, bytes) of the bundle "ssp5/ssp_lumentown".
std::vector<std::pair<std::string, std::string>> BoxDrawBundle();

}  // namespace artset
