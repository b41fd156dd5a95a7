#pragma once

// Links the start-up scenes' template component types (title windows, light mode, the mini
// game, the tutorial pages) into the template registry; the app and the start-up tests call it.
void RegisterStartupComponents();
