#pragma once

// The status window's skill rows (navi/status/, below this folder) are driven by this
// folder's `CharaStatusInfoSkillUnit` rows, each given to its row over the row's named parts
// by the hook made here; `app/SystemWiring.cpp` installs it.

#include <memory>

namespace CharaStatusWindow {
class StatusSkillRowHooks;
}

namespace Chara {

std::shared_ptr<CharaStatusWindow::StatusSkillRowHooks> MakeStatusSkillRowHooks();

}  // namespace Chara
