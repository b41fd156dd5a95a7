#pragma once

// A placeholder bar for a bar sprite renderer: its picture is sized in pixels (100 to a world
// unit), because the bar cuts the picture's own rectangle rather than a drawn size. The bar
// grows from its left edge (horizontal) or bottom (vertical): place it there.

#include <string>

#include "engine/math/Math.h"
#include "match/presentation/halftime/PlaceholderArt.h"

namespace LeagueGame2 {

engine::SceneObject* PlaceholderBar(const LeagueHalfTime2::PlaceholderArt& art,
                                    const std::string& name, engine::Vec3 pos, engine::Vec2 size,
                                    engine::Color color, int order);

}  // namespace LeagueGame2
