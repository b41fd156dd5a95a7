// One start-up call that links every template component of the display kit.
#pragma once

// Links the display kit's component types into the template registry. Call it at start-up
// (the app) and in the display kit's tests.
void RegisterDisplayComponents();
