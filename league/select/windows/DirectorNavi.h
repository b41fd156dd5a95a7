#pragma once

// The director heroine beside the exhibition and friendly-match lists: her portrait and a
// message shown at once, the list's comment or the window's own text.

#include <cstdint>
#include <string>

#include "engine/EngineFwd.h"

namespace League2Select {

inline constexpr int32_t NAVI_DIRECTOR_CHARA_ID = 6;

// Nothing when the object carries no navigator.
void ShowDirectorMessage(engine::SceneObject* navi_obj, const std::string& comment,
                         const std::string& fallback);

}  // namespace League2Select
