// The board's node icon sheet the resources folder ships.
#pragma once

#include <optional>
#include <string>

#include "tools/artset/cards/SkillIconArt.h"

namespace artset {

// "Texture/Lumenboard/lumenbord_icon": one 64 px round plate a reward kind, its caption and
// colour telling the kinds apart ("base" plain, "position", "gold", "heart", "rental", "other",
// "parts", "staminaplus", "story_01" to "story_05"), and the same again but "base" under
// "icon_" names for the node window. None, with `error`, when the font cannot be opened.
std::optional<ShippedSheet> ShippedBoardIconSheet(std::string* error);

}  // namespace artset
