// Links the team folder's template component types.
#pragma once

namespace Team {

// The team edit's and the card widgets' component types (the skill emblem and its balloon among
// them), with the UI and display kits' their
// templates use; called by the app and by the folder's tests (calling it again does nothing).
void RegisterTeamComponents();

}  // namespace Team
