#pragma once

// The league's named sprite animations as caption bands until their own animations are
// shipped: each the template "League/SspCaptions"'s look of that name, made at the scene origin
// at its depth, that grows in once or pulses in a loop at the game speed rate. The goal's
// "bg170", the kick-off banner "call00", the end-of-half captions "call01" to "call04", the
// shoot-out's "pk_call01" and "pk_call02" and the backdrop band "display_kmfbk" have their own
// looks; any other name shows itself on the "default" look.

#include <string>

#include "engine/EngineFwd.h"

namespace LeagueGame2 {

// The animation object "name" under the parent at (0, 0, depth), already playing; null (logged)
// when the template does not load.
engine::SceneObject* MakeSspCaptionAnim(engine::SceneObject* parent, const std::string& name,
                                        float depth, bool is_loop, float rate);

}  // namespace LeagueGame2
