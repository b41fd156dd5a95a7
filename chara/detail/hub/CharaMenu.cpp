/*
 * Turns a tab number into its footer message and into the name its maker is looked up by. The two
 * switches are independent, so a new tab needs a case in each: without the first it has no
 * message, without the second its name is empty.
 */
#include "chara/detail/hub/CharaMenu.h"

namespace Chara {

// The views point at string literals, so the result stays valid after the call. No case sets
// help_id, which keeps its default of -1.
std::optional<FooterData> FOOTER_DATA(int32_t menu) {
  switch (menu) {
    case CharaMenu::APPEARANCE:
      return FooterData{"You can change to any valid outfit you own!",
                        "web/html/help/help_costume.html"};
    case CharaMenu::SKILL:
      return FooterData{"Select the skills you want to equip!", "web/html/help/help_skill.html"};
    case CharaMenu::PRESENT:
      return FooterData{"Give your players gifts they like to raise their Trust!",
                        "web/html/help/help_chara.html"};
    case CharaMenu::SCENARIO:
      return FooterData{"You can read unique character scenarios.",
                        "web/html/help/help_scenario.html"};
    case CharaMenu::TRAINING:
      return FooterData{"Train your players to raise their stats!",
                        "web/html/help/help_training.html"};
    case CharaMenu::ABILITY:
      return FooterData{"Raise their trust to change their outfits, techniques, and skills!",
                        "web/html/help/help_costume.html"};
    case CharaMenu::EX_STATUS:
      return FooterData{"Fulfill certain conditions to unlock their inner potential!",
                        "web/html/help/help_costume.html"};
    default:
      return std::nullopt;
  }
}

// Lookup compares the whole name, so these strings must equal the registered ones exactly: 4 gives
// "training", while 5 (PLAYERS_BOOK) falls to the default.
std::string_view CharaMenuName(int32_t menu) {
  switch (menu) {
    case CharaMenu::STATUS:
      return "status";
    case CharaMenu::APPEARANCE:
      return "appearance";
    case CharaMenu::SKILL:
      return "skill";
    case CharaMenu::PRESENT:
      return "present";
    case CharaMenu::SCENARIO:
      return "scenario";
    case CharaMenu::TRAINING:
      return "training";
    case CharaMenu::ABILITY:
      return "ability";
    case CharaMenu::EX_STATUS:
      return "ex_status";
    default:
      return {};
  }
}

}  // namespace Chara
