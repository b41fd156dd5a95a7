#pragma once

// The home scene "ownerroom_v5" on the current engine: its layout with the home's manager on
// the root, and the scene switch's turn of "ownerroom" into it.
void RegisterHomeScenes();
