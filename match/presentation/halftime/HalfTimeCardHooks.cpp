// The half-time scene's answers to the card widgets.

#include "match/presentation/halftime/HalfTimeCardHooks.h"

#include "data/chara/CharaDataEx.h"
#include "match/presentation/halftime/CharaHT.h"
#include "match/presentation/halftime/LeagueHalfTime2.h"

namespace LeagueHalfTime2 {

bool HalfTimeCardHooks::IsHalfTimeScene() {
  return LeagueHalfTime2::GetActive() != nullptr;
}

// Empty when no half-time scene is active or the scene does not know the player, so the caller can
// tell "no match stamina" from a stamina of 0.
std::optional<Team::TeamCardHooks::Stamina> HalfTimeCardHooks::GetHalfTimeStamina(
    const std::string& global_man_id) {
  LeagueHalfTime2* scene = LeagueHalfTime2::GetActive();
  const CharaHT* chara = scene ? scene->GetFindCharaHT(global_man_id) : nullptr;
  if (!chara) return std::nullopt;
  return Stamina{chara->GetStamina(), chara->GetStaminaMax()};
}

bool HalfTimeCardHooks::IsHalfTimeEventEnable() {
  const LeagueHalfTime2* scene = LeagueHalfTime2::GetActive();
  return scene && scene->IsEventEnable();
}

// The card serves only as a key: its global man id finds both the match player and the slot he
// occupies now. All lookups must succeed, otherwise no window opens.
void HalfTimeCardHooks::StartHalfTimeDetailWindow(StdChara::CharaDataEx& card) {
  LeagueHalfTime2* scene = LeagueHalfTime2::GetActive();
  if (!scene) return;
  const std::string id = card.GetGlobalManId();
  const CharaHT* chara = scene->GetFindCharaHT(id);
  const CharaObj* slot = scene->GetFindCharaObj(id);
  const CharaMemberMapObj* map = scene->GetCharaMemberMap();
  if (!chara || !slot || !map) return;
  // The position comes from the slot, so after a swap it reflects where the player stands now; a
  // bench slot passes -1.
  scene->StartCharaDetailWindow(*chara, map->GetFormationPosition(*slot));
}

}  // namespace LeagueHalfTime2
