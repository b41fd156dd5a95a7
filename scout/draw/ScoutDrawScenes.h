#pragma once

// The draw scenes and the result, each made from its layout (an empty root, logged, when the
// layout is missing).

namespace ScoutResult {
class ScoutResultManager;
}

namespace Scout {

class ScoutProduction_1;

ScoutProduction_1* CreateScoutProductionScene();
ScoutResult::ScoutResultManager* CreateScoutResultScene();
// Registers "scout_production" and "scout_result_0505".
void RegisterScoutDrawScenes();

}  // namespace Scout
