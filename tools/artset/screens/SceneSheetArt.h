// The runtime sheets scenes load ahead although they pick no picture of them (their layouts
// draw their own look): the league select's ("common/template_tab_Delay.png" and the shared
// "common/c32_ui_v5.png", which screens/LoginBonusArt.h draws,
// "league_arche/league_arche_select.png", "2year/reward_up.png", the league result's "bg/bg.png",
// the exhibition's "league/league2_FriendlyMatch_Delay.png" ...), half time's
// "league/c16_halftime_v5.png" and "league/c32_halftime_v5.png", "common/icon_chara_76.png",
// "common/icon_stamina.png", the shop's, the owner's choice's, the uniform settings' and the event
// top's. One cell each, named after the sheet, so their loads end loaded.
#pragma once

#include <vector>

#include "tools/artset/kit/SheetPicture.h"

namespace artset {

std::vector<RuntimeSheet> SceneSheets();

}  // namespace artset
