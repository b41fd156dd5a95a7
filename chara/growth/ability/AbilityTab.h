#pragma once

// The costume ability page as the hub's tab "ability": opened from a costume row with that
// costume's key (a return without a key shows the last costume again).

#include <memory>

#include "chara/detail/hub/CharaDetailTabs.h"
#include "engine/time/Routine.h"

namespace Chara::Growth {
class HelpDialogOpener;
}  // namespace Chara::Growth

namespace Chara::Appearance::Ability {

std::unique_ptr<CharaDetailTab> MakeAbilityTab(const CharaDetailTabContext& context);
// Asks for the image sheets of the page and its help and waits until they are held.
engine::Routine WaitForPageSheets();
// The ability help, opened once its sheets are held (it needs no costume).
engine::Routine OpenHelpDialogCoroutine(std::shared_ptr<Growth::HelpDialogOpener> help);

}  // namespace Chara::Appearance::Ability
