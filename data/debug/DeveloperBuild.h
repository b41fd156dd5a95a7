// Whether this is a developer build: the one gate of every developer-only path.
#pragma once

namespace Developer {

// True in a build configured with PITCH_DEVELOPER (off by default). The test programs'
// developer variants link their own copy of the gate, built open.
bool IsDeveloperBuild();

}  // namespace Developer
