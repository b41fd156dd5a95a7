// The rarity letters above the top rank that the scout result and the exchange rows copy from
// their last placed letter.
#pragma once

#include <vector>

#include "tools/artset/kit/SheetPicture.h"

namespace artset {

// Below the resources folder, without extension.
inline constexpr const char* kRarityLetterSheet = "Texture/Icon/icondata";

// One row: "scout_rarity_nr_1" to "scout_rarity_nr_6" ("NR+1" to "NR+6" on the top rank's
// teal, for rarities 8 to 13) and "scout_rarity_snr" ("SNR" on gold, rarity 14).
std::vector<SheetRow> RarityLetterRows();

}  // namespace artset
