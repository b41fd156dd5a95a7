// The match's uniform load list.

#include "match/scene/start/LeagueUniforms.h"

#include "data/charamaster/CharaDataM.h"
#include "engine/io/Log.h"
#include "match/scene/LeaguePitch.h"
#include "match/scene/start/LeagueLocalFiles.h"
#include "match/sim/Chara.h"

namespace LeagueGame2 {

// Collects uniform ids by looking up the master row of each fielded player through the caller's
// finder. Empty slots and players without a row add nothing, so the length varies and a position
// in the result does not identify a player.
std::vector<std::string> GetUniformLoadList(const LeaguePitch& pitch, UniformColorTypes colors,
                                            const CharaMasterFind& find_chara) {
  std::vector<std::string> ids = {GetDefUniformId3_Player(), GetDefUniformId3_Enemy()};
  for (const bool is_enemy : {false, true}) {
    const auto& side = is_enemy ? pitch.GetEnemyAry() : pitch.GetPlayerAry();
    const int32_t color = is_enemy ? colors.enemy : colors.player;
    for (std::size_t i = 0; i < side.size(); ++i) {
      if (side[i] == nullptr) continue;
      const std::shared_ptr<const CharaDataM> heroine =
          find_chara ? find_chara(side[i]->GetCharaId()) : nullptr;
      if (heroine == nullptr) {
        engine::LogWarning("LeagueGame2: no heroine row " + std::to_string(side[i]->GetCharaId()) +
                           " for a uniform");
        continue;
      }
      // The keeper test uses the pitch slot, not the length of the list, so a skipped player never
      // shifts the keeper variant onto someone else.
      ids.push_back(heroine->GetUniformId3(color, i == 0));
    }
  }
  return ids;
}

}  // namespace LeagueGame2
