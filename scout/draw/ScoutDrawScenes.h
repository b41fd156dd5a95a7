#pragma once

// The draw scenes and the result, each made from its layout (an empty root, logged, when the
// layout is missing).

namespace ScoutResult {
class ScoutResultManager;
}
namespace Gacha {
class ScoutAokawaManager;
}

namespace Scout {

class ScoutFirstProduction;
class ScoutLuneManager;
class ScoutLumenTown;
class ScoutProduction_1;

ScoutProduction_1* CreateScoutProductionScene();
ScoutResult::ScoutResultManager* CreateScoutResultScene();
ScoutFirstProduction* CreateScoutFirstScene();
ScoutLuneManager* CreateScoutLuneScene();
ScoutLumenTown* CreateScoutLumenTownScene();
Gacha::ScoutAokawaManager* CreateScoutAokawaScene();
// Registers "scout_production", "scout_result_0505", "scout_first", "scout_lune",
// "scout_lumenTown" and "scout_aokawa".
void RegisterScoutDrawScenes();

}  // namespace Scout
