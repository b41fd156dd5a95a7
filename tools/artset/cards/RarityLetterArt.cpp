#include "tools/artset/cards/RarityLetterArt.h"

#include <string>

namespace artset {

std::vector<SheetRow> RarityLetterRows() {
  const Rgba white{255, 255, 255, 255};
  // The same hues as the rarity gems of these ranks, darkened so white letters read on them.
  const Rgba teal{25, 120, 130, 255};
  const Rgba gold{175, 125, 20, 255};
  SheetRow row{72, 28, 18, {}};
  for (int rank = 1; rank <= 6; ++rank)
    row.cells.push_back(
        {"scout_rarity_nr_" + std::to_string(rank), "NR+" + std::to_string(rank), white, teal});
  row.cells.push_back({"scout_rarity_snr", "SNR", white, gold});
  return {row};
}

}  // namespace artset
