/*
 * Builds one sheet description with two rows of labelled marks, filled in a single pass over the
 * position table. A unit's mark and its candidate row's mark therefore share the same word and
 * colour.
 */
#include "tools/artset/screens/OwnersChoiceArt.h"

#include <string>
#include <utility>

namespace artset {

RuntimeSheet OwnersChoiceSheet() {
  // The colours of the half-time position marks, so a position reads alike on every screen.
  const std::pair<const char*, Rgba> positions[] = {{"FW", {215, 70, 60, 255}},
                                                    {"MF", {225, 175, 40, 255}},
                                                    {"DF", {60, 125, 220, 255}},
                                                    {"GK", {60, 170, 90, 255}}};
  const Rgba white{255, 255, 255, 255};
  // ALL belongs to the units alone, so it is seeded here, outside the shared loop.
  SheetRow units{60, 30, 20, {{"pos_ALL", "ALL", white, {150, 90, 190, 255}}}};
  SheetRow rows{50, 25, 17, {}};
  for (const auto& [word, color] : positions) {
    units.cells.push_back({"pos_" + std::string(word), word, white, color});
    rows.cells.push_back({"miniPos_" + std::string(word), word, white, color});
  }
  return RuntimeSheet{"c16_ownersChoice", {std::move(units), std::move(rows)}};
}

}  // namespace artset
