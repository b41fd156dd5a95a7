#pragma once

// The small running heroine as the status pages and the players book show her: the user's
// league uniform and the heroine's own face on the figure's slots, and a tap that steps
// through run, first jump and second jump.

#include <cstdint>
#include <string>

#include "chara/navi/league/LeagueCharaSd.h"

class CharaDataM;

namespace CharaStatusWindow {

using FigureType = League::LeagueCharaSd::ANIMATION_TYPE;

// RUN, JUMP1, JUMP2, then RUN again.
FigureType NextFigureType(FigureType type);
// The uniform the heroine wears in the user's league colours.
std::string FigureUniformId(const CharaDataM& master);
// Face and head from the heroine's league textures (the head from the uniform first, black
// when neither has one), body from the uniform; a heroine without a master row changes
// nothing. The figure stays hidden until its page shows it.
void DressFigure(League::LeagueCharaSd& figure, int32_t chara_id);
// The tap: the next slot resumes where it paused or starts.
void TapFigure(League::LeagueCharaSd& figure);

}  // namespace CharaStatusWindow
