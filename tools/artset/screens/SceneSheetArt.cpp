/*
 * Turns a table of sheet names into minimal placeholder sheets, each with one row holding one grey
 * cell. The sheet and its cell take the same name, and the cell's mark is the name's first letter
 * in upper case.
 */
#include "tools/artset/screens/SceneSheetArt.h"

#include <cctype>
#include <string>

namespace artset {

// The result keeps the table's order. A further name in the table is enough to add a sheet, but it
// must not be empty, since its first character becomes the mark.
std::vector<RuntimeSheet> SceneSheets() {
  // By the base name the bundle is named after ("dsp_<name>.dat").
  static const char* const kNames[] = {"template_tab_Delay",
                                       "template_scroll_bar_Delay",
                                       "template_dialog0_Delay",
                                       "league2_Sp_CharaList_Delay",
                                       "league_arche_select",
                                       "reward_up",
                                       "bg",
                                       "condition_max",
                                       "league2_FriendlyMatch_symbol_Delay",
                                       "league2_FriendlyMatch_Delay",
                                       "team_competition_Delay",
                                       "team_competition2_Delay",
                                       "c16_halftime_v5",
                                       "c32_halftime_v5",
                                       "icon_chara_76",
                                       "icon_stamina",
                                       "SD_sweat",
                                       "sd_sayori",
                                       "scout_lumentown_Delay",
                                       "help_ownersChoice",
                                       "c32_ownersChoice",
                                       "buttonUniform",
                                       "event_top"};
  std::vector<RuntimeSheet> sheets;
  for (const char* name : kNames) {
    // "bg" gives "B", and "SD_sweat" keeps its "S". The cast to unsigned char is needed because
    // toupper is undefined for negative values other than EOF.
    const std::string mark(1, static_cast<char>(std::toupper(static_cast<unsigned char>(name[0]))));
    sheets.push_back(
        {name, {SheetRow{32, 32, 20, {{name, mark, {255, 255, 255, 255}, {120, 120, 140, 255}}}}}});
  }
  return sheets;
}

}  // namespace artset
