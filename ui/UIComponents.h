// One start-up call that makes the UI kit's scene components known to templates.
#pragma once

// Registers the scene components of ui/ with the engine's component registry, so templates
// can name them. Called once at start-up (more calls do nothing).
void RegisterUIComponents();
