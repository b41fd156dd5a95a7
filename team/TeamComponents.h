// One start-up call that links every template component of the team folder.
#pragma once

// Links the team folder's component types (the skill emblem and its balloon) into the template
// registry. Call it at start-up (the app) and in the team tests.
void RegisterTeamComponents();
