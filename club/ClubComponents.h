#pragma once

// The club's template component types and scenes: "manage2" (the club) and "expedition", registered
// by the boot scene, the components by the app's SystemWiring.
void RegisterClubComponents();
void RegisterClubScenes();
