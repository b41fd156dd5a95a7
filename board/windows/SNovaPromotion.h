#pragma once

// The heroine's top-rarity promotion after a special item's use: her standing picture is
// loaded, then the speech pop-up of the promotion opens with its decoration and sound, the
// footer's buttons covered until it closes.

#include <cstdint>
#include <functional>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"

namespace League {
class LeagueCharaEffect;
}
namespace StdChara {
class CharaDataEx;
}

namespace LumenBoard {

constexpr const char* SNOVA_LOAD_KEY = "SNovaLoadKey";
constexpr const char* SNOVA_SE = "se_0113";

// A card below the top rarity before the request and at it after.
bool IsSNovaPromotion(const StdChara::CharaDataEx* before, const StdChara::CharaDataEx* after);

// `opened` runs as the pop-up opens (the item routine ends then, while the pop-up shows).
engine::Routine StartSNovaEffectCoroutine(engine::ObjRef<League::LeagueCharaEffect> popup,
                                          engine::ObjRef<engine::SceneObject> decoration,
                                          int32_t chara_id, std::function<void()> opened);

}  // namespace LumenBoard
