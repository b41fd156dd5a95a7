// The developer tools' scenes, present only in a developer build.
#pragma once

namespace app {

// Whether this program holds the debug scenes (a build configured with PITCH_DEVELOPER).
bool HasDebugTools();
// Registers the debug tools' template types and scenes on the current engine; nothing in any
// other build.
void RegisterDebugTools();

}  // namespace app
