// The substitution dialog's tile and bench slot in placeholder art, named as the tiles and
// slots look their parts up (the tile stands for the template "League/MemberChangeUnit").
#pragma once

#include <string>

#include "engine/math/Math.h"

namespace engine {
class SceneObject;
}

namespace LeagueGame2 {

class MemberChangeBenchUnit;
class MemberChangeUnit;

// A pitch tile is `draggable` (it has the collider a finger presses); a slot's tiles are not.
MemberChangeUnit* BuildMemberChangeUnit(engine::SceneObject* parent, engine::Vec3 pos = {},
                                        bool draggable = true);
// A slot with its bench tile, its second tile to the right and the arrow between them.
MemberChangeBenchUnit* BuildMemberChangeBenchSlot(engine::SceneObject* parent,
                                                  const std::string& name, engine::Vec3 pos);

}  // namespace LeagueGame2
