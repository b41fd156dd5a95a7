#pragma once

// A panel listing one side's players on the pitch: "_case_MyTeam" or "_case_EnemyTeam" shows
// whose they are, each player gets a name-and-stamina gauge under "chara_list/base_pos" at his
// slot's list place (mirrored while the user attacks left; a slot without one takes the next
// place of a three-column grid), drawn 600 orders above the panel; "Close" hides the panel,
// whose dimmer "mask" keeps taps from the match under it. Its layout is the template
// "League/TeamList".

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"

namespace LeagueGame2 {

class Chara;
class CharaGauge;

class TeamListPanel : public engine::Component {
 public:
  static constexpr int32_t GAUGE_ORDER_OFFSET = 600;

  // The side's players in their on-pitch order; players without a gauge template get none.
  void StartupTeamListPanel(const std::vector<Chara*>& side, bool is_enemy, bool is_atk_right);
  // Every gauge follows its player's stamina again.
  void ApplyTeamListChara();
  size_t GetGaugeCount() const { return _gauges.size(); }
  bool IsEnemySide() const { return _is_enemy; }

 private:
  std::vector<std::pair<const Chara*, CharaGauge*>> _gauges;
  bool _is_enemy = false;
};

}  // namespace LeagueGame2
