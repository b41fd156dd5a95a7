#pragma once

// The small running heroine as the status pages, the status panel and the players book show
// her: three animations (run, first jump, second jump) made from their bundles, the user's
// league uniform and the heroine's own face on their slots, and a tap that steps through them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/EngineFwd.h"
#include "navi/league/LeagueCharaSd.h"

class CharaDataM;

namespace CharaStatusWindow {

using FigureType = League::LeagueCharaSd::ANIMATION_TYPE;

// A slot with its animation bundle and the animation object in it.
struct FigureAnimation {
  FigureType type;
  const char* bundle;
  const char* object;
};
inline constexpr std::array<FigureAnimation, League::LeagueCharaSd::ANIMATION_NUM>
    kFigureAnimations{{{FigureType::RUN, "ssp_player_run1", "player_run1"},
                       {FigureType::JUMP1, "ssp_player_jump1", "player_jump1"},
                       {FigureType::JUMP2, "ssp_player_jump2", "player_jump2"}}};

// RUN, JUMP1, JUMP2, then RUN again.
FigureType NextFigureType(FigureType type);
// The uniform the heroine wears in the user's league colours.
std::string FigureUniformId(const CharaDataM& master);
// Queues the three animation bundles on `runner` under `asset_key`.
void LoadFigureAnimations(engine::Component* runner, std::string_view asset_key);
// Drops the figure's animations, then makes one per slot from its loaded bundle (a bundle not
// loaded leaves its slot empty, logged) in a view of its own under the slot's parent, dressed:
// face and head from the heroine's league textures (the head from the uniform first, black
// when neither has one), body from the uniform. A heroine without a master row gets
// undressed animations. The figure stays hidden until its page shows it.
void BuildFigure(League::LeagueCharaSd& figure, int32_t chara_id);
// Deletes the three animations and their views.
void ReleaseFigure(League::LeagueCharaSd& figure);
// The tap: the next slot resumes where it paused or starts.
void TapFigure(League::LeagueCharaSd& figure);

}  // namespace CharaStatusWindow
