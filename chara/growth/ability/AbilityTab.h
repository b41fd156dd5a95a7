#pragma once

// The costume ability page as the hub's tab "ability": opened from a costume row with that
// costume's key (a return without a key shows the last costume again).

#include <memory>

#include "chara/detail/hub/CharaDetailTabs.h"

namespace Chara::Appearance::Ability {

std::unique_ptr<CharaDetailTab> MakeAbilityTab(const CharaDetailTabContext& context);

}  // namespace Chara::Appearance::Ability
