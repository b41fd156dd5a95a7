// The start-up call that makes foundation/'s scene components known to templates by name.

#pragma once

// Registers the scene components of foundation/ with the engine's component registry, so
// templates can name them. Called once at start-up (more calls do nothing).
void RegisterFoundationComponents();
