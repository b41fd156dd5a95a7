#pragma once

// The uniforms a match needs loaded before it shows: both sides' default uniforms, then the
// uniform of every player on the pitch in the colour of the player's side.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CharaDataM;

namespace LeagueGame2 {

class LeaguePitch;

// The colour each side wears: the user's choice; the opponent's colour of the started match,
// 6 when it is the user's too.
struct UniformColorTypes {
  int32_t player = 0;
  int32_t enemy = 6;
};

using CharaMasterFind = std::function<std::shared_ptr<const CharaDataM>(int32_t chara_id)>;

// The two default uniforms, the user's 11 (the keeper, index 0, in the keeper variant), then
// the opponent's 11, in that order. A player whose heroine has no master row is logged and
// left out.
std::vector<std::string> GetUniformLoadList(const LeaguePitch& pitch, UniformColorTypes colors,
                                            const CharaMasterFind& find_chara);

}  // namespace LeagueGame2
