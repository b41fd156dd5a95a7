#pragma once

// The reward detail window the division rewards and the exhibition rewards open: a heroine's
// portrait on "NaviChara" with her name, the reward's reason, her costume's name and the rarity
// mark moved along past the name; any other reward its large icon with the item's name and text.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/EngineFwd.h"

class RewardNode;

namespace League2Select {

struct RewardDetailLook {
  std::string type_name;
  // The rarity mark's local x before any name moved it.
  float rarity_base_x = 0.0f;
  // The rarity a heroine's mark shows; none: her master row's.
  std::optional<int32_t> chara_rarity;
  // The item text broken at the first blank after every 50 characters.
  bool wrap_item_text = false;
};

// How far the rarity mark moves right per character of the heroine's name.
inline constexpr float kRarityStepPerChar = 0.493f;

// Fills `window` for `node`; false (nothing changed) for an item reward without an item row.
bool FillRewardDetail(engine::SceneObject& window, const RewardNode& node,
                      const RewardDetailLook& look);

}  // namespace League2Select
