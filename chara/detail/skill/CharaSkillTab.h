#pragma once

// The skill tab as the hub makes it: the tab under the hub's tab parent, its footer and help
// actions bound to the hub.

#include <memory>

#include "chara/detail/hub/CharaDetailTabs.h"

namespace Chara {

std::unique_ptr<CharaDetailTab> MakeCharaSkillTab(const CharaDetailTabContext& context);

}  // namespace Chara
