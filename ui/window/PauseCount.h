// Counted pauses of the named pause groups, so a group resumes only when its last holder lets
// go.
#pragma once

// Pop-up windows pause the scroll lists under them. Two open windows hold the groups twice:
// the lists resume when the last of them closes, not under a window that is still open. The
// pause itself is Pauser's (behaviours off, cameras left on).

#include <string>

namespace PauseCount {

// The first hold of a group pauses it.
void Hold(const std::string& group);
// The last release resumes it; a release without a hold is logged and ignored.
void Release(const std::string& group);
int Holds(const std::string& group);
// Forgets every count without resuming (the system reset, which removes the lists too).
void Reset();

}  // namespace PauseCount
