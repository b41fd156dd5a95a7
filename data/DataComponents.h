// The start-up call that makes data/'s scene components known to templates by name.
#pragma once

// Registers the developer overlays (DebugStatus, DebugMemory) and what they build on. Called
// once at start-up (more calls do nothing).
void RegisterDataComponents();
