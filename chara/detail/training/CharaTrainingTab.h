#pragma once

// The training tab as the hub makes it: the tab's layout under the hub's tab parent, the sale
// dialog under the hub root, and the hub's calls handed on.

#include <memory>

#include "chara/detail/hub/CharaDetailTabs.h"

namespace Chara {

std::unique_ptr<CharaDetailTab> MakeCharaTrainingTab(const CharaDetailTabContext& context);

}  // namespace Chara
