#pragma once

// The match scene's stand-in for the substitution tests: the user's players (cards of user 5,
// member index and man id in order of adding), eleven formation slots and the players on the
// pitch, a substitution chain that ends at each player.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/chara/CharaDataEx.h"
#include "foundation/record/Value.h"
#include "match/presentation/substitution/MemberChangeLeague.h"
#include "match/sim/Chara.h"
#include "match/sim/FormationData.h"

namespace LeagueGame2 {

class UserSideLeague : public MemberChangeLeague {
 public:
  Chara* GetFindMemberChangeChainLastChara(Chara* chara) const override { return chara; }
  const FormationData* GetPlayerFormationData(int32_t member_index) const override {
    return member_index >= 0 && member_index < 11 ? &slots[static_cast<std::size_t>(member_index)]
                                                  : nullptr;
  }
  const std::vector<Chara*>& GetPlayerAry() const override { return pitch; }

 protected:
  // The next player of the user's side, from its card (given the user and the man id).
  Chara* AddPlayer(const std::shared_ptr<StdChara::CharaDataEx>& card =
                       std::make_shared<StdChara::CharaDataEx>()) {
    const auto index = static_cast<int32_t>(players.size());
    card->_user_id = 5;
    card->_man_id = index;
    owned.push_back(std::make_unique<Chara>(false));
    owned.back()->SetData(card);
    owned.back()->set_member_index(index);
    players.push_back(owned.back().get());
    return players.back();
  }
  // The slot of member i as the dialog lays its tiles out (member 0 the keeper, 1..4
  // defenders, 5..8 midfielders, 9..10 forwards).
  static Dict TileSlot(int32_t i, float list_x, float list_y) {
    const char* line = i == 0 ? "GK" : i <= 4 ? "DF" : i <= 8 ? "MF" : "FW";
    return Dict{{"postion", line}, {"x", 0}, {"y", 0}, {"list_x", list_x}, {"list_y", list_y}};
  }
  std::vector<const FormationData*> SlotPtrs() const {
    std::vector<const FormationData*> slot_ptrs;
    for (const auto& s : slots) slot_ptrs.push_back(&s);
    return slot_ptrs;
  }

  std::array<FormationData, 11> slots;
  std::vector<std::unique_ptr<Chara>> owned;
  std::vector<Chara*> players;
  std::vector<Chara*> pitch;
};

}  // namespace LeagueGame2
