#pragma once

// The card widgets' half-time calls, answered by the half-time scene while it is the one on
// screen: a player's match stamina, whether the match belongs to an event, and the detail
// window of the player on the selected-player panel. `app/SystemWiring.cpp` installs it.

#include <optional>
#include <string>

#include "team/TeamCardHooks.h"

namespace LeagueHalfTime2 {

class HalfTimeCardHooks : public Team::TeamCardHooks {
 public:
  bool IsHalfTimeScene() override;
  std::optional<Stamina> GetHalfTimeStamina(const std::string& global_man_id) override;
  bool IsHalfTimeEventEnable() override;
  void StartHalfTimeDetailWindow(StdChara::CharaDataEx& card) override;
};

}  // namespace LeagueHalfTime2
