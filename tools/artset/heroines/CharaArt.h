// The character screens' art: the backgrounds of the character list (2000), the player hub
// (2001) and the skill mixer (2002), the skill items' pictures, the training production of the
// bundle "ssp5/ssp_kst7203_tokkun_anim01" and the rarity marks of the card icons.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/artset/heroines/CutIns.h"
#include "tools/artset/kit/Picture.h"
#include "tools/artset/kit/SheetPicture.h"

namespace artset {

// Background id and its picture (569 x 320, the bundle "bg/bg_<id:04>.dat"): the training
// result's (1), the list's (2000), the hub's (2001) and the skill mixer's (2002).
std::vector<std::pair<int, Picture>> CharaScreenBackgrounds();

// Item image id and its picture (96 px): the skill items of the sample world, a book each in
// the colour of the parameter it trains.
std::vector<std::pair<int, Picture>> SkillItemPictures();

// The training production: the opening "kst7203_tokkun_in_ont" (its clip
// "tokkun_in_sora_moji", the director's title) and one animation per training menu
// ("kst7203_tokkun_<menu>", shoot, dribble, pass, game), whose first clip plays; a skipped
// match plays the pass and the shot.
std::vector<CutIn> TrainingProduction();

// The skill mixer's production, the entries of the bundle "ssp5/ssp_skillmixer": its sheet
// "Assets/Resources/ssp/skillmixer/Texture/skillmixer_texture.png" and the animations
// "skillmixer_1" (the flask lights up, played once), "skillmixer_2" (it pulses until a tap) and
// "skillmixer_3" (the five input icons, texture slots "icon_1" to "icon_5", fly into it one by
// one from frame 105 to 185 and it bursts at 195) as ".prefab" entries under ".../prefab/".
std::vector<std::pair<std::string, std::string>> MixerProduction();

// "rarity_a" .. "rarity_snr" (the rarity letters on their gem colours), the marks card icons
// show, on the sheet "Texture/Icon/icondata".
std::vector<SheetRow> RarityMarkRows();

}  // namespace artset
