/*
 * Draws a captioned plate for each reward kind and packs the plates into one sheet as two groups.
 * The first group uses the plain names and the second repeats the plates under "icon_" names,
 * leaving out "base". A plate that cannot be drawn ends the whole sheet.
 */
#include "tools/artset/cards/BoardIconArt.h"

#include <utility>
#include <vector>

namespace artset {

std::optional<ShippedSheet> ShippedBoardIconSheet(std::string* error) {
  struct Kind {
    std::string name;
    const char* caption;
    Rgba color;
  };
  std::vector<Kind> kinds = {
      {"base", "", {95, 110, 150, 255}},      {"position", "POS", {70, 150, 220, 255}},
      {"gold", "G", {225, 180, 45, 255}},     {"heart", "NH", {225, 85, 130, 255}},
      {"rental", "RP", {145, 105, 215, 255}}, {"other", "ITEM", {150, 155, 170, 255}},
      {"parts", "PT", {70, 185, 140, 255}},   {"staminaplus", "ST+", {235, 125, 55, 255}}};
  for (int chapter = 1; chapter <= 5; ++chapter)
    kinds.push_back({"story_0" + std::to_string(chapter), nullptr, {190, 100, 195, 255}});
  // The node window looks the reward pictures up again under "icon_" names.
  std::vector<PlateCell> nodes, window;
  for (const Kind& kind : kinds) {
    // A null caption is made from the name's last character, so "story_03" reads "CH3"; this holds
    // for one-digit chapters. The empty caption of "base" is not null and stays empty.
    const std::string caption =
        kind.caption ? kind.caption : "CH" + std::string(1, kind.name.back());
    auto plate = Plate(64, kind.color, caption, error);
    if (!plate) return std::nullopt;
    // The copy for the window has to come before the next line, which moves the plate away.
    if (kind.name != "base") window.push_back({"icon_" + kind.name, *plate});
    nodes.push_back({kind.name, std::move(*plate)});
  }
  return ShippedSheet{"Texture/Lumenboard/lumenbord_icon",
                      Pack({std::move(nodes), std::move(window)})};
}

}  // namespace artset
