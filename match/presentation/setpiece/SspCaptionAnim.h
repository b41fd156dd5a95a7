#pragma once

// The league's named sprite animations in placeholder art until their own art is shipped: each
// a caption band made at the scene origin at its depth, that grows in once or pulses in a loop
// at the game speed rate. The goal's "bg170", the kick-off banner "call00", the end-of-half
// captions "call01" to "call04", the shoot-out's "pk_call01" and "pk_call02" and the banner
// "display_kmfbk" have their own captions; any other name shows itself.

#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}

namespace LeagueGame2 {

// The caption a league animation shows.
std::string GetSspCaption(std::string_view name);

// The animation object "name" under the parent at (0, 0, depth), already playing.
engine::SceneObject* MakeSspCaptionAnim(engine::SceneObject* parent, const std::string& name,
                                        float depth, bool is_loop, float rate);

}  // namespace LeagueGame2
