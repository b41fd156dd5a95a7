#pragma once

// The ranking screens whose scene is their layout template alone: its root carries the
// manager. Without the template (logged) the scene is left empty.

namespace Ranking {

void RegisterLayoutOnlyScene(const char* scene, const char* layout, const char* root_name);

}  // namespace Ranking
