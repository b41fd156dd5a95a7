#pragma once

// The team strategy as the match screen shows it: the footer switch
// "Footer/Tactic/FrontOrSideAttack" with its still and transition animations, and the mini
// map's strategy arrows ("arrow_left" and "arrow_right", each with "center", "side_left",
// "side_right"; the set used while the user's side attacks right is "arrow_left"). The
// strategy itself is the pitch's. Both are objects of the match screen's main UI
// ("League/MatchView").

#include <array>
#include <cstdint>
#include <string>

#include "engine/EngineFwd.h"

namespace LeagueGame2 {

class LeaguePitch;

class TeamStrategyView {
 public:
  // Finds the switch under the footer and the arrows under the field map (either may be
  // missing: that part then shows nothing). A press sets the next strategy of the cycle.
  TeamStrategyView(LeaguePitch& pitch, engine::SceneObject* footer, engine::SceneObject* field_map);

  // Arrow bases shown only in the semi-automatic modes, the switch hidden in the manual one,
  // and the current strategy redrawn (forced). Also when the main UI shows again.
  void Startup();
  // The pitch's SetTeamStrategy with what the screen shows: the other side's strategy is only
  // stored; the same one again without force does nothing; else the arrows and the switch's
  // animation (the still state with force, the transition into it without).
  void SetTeamStrategy(int32_t a_strategy, int32_t team_id, bool a_force);
  void SetMapStrategyIcon(int32_t strategy);
  void OnPressStrategyButton();

  // The switch's animation for a strategy; "" for a value outside the cycle.
  static std::string GetButtonAnimName(int32_t strategy, bool a_force);

  engine::SceneObject* GetButton() const { return _button; }

 private:
  struct ArrowSet {
    engine::SceneObject* base = nullptr;
    engine::SceneObject* front = nullptr;
    engine::SceneObject* side_upper = nullptr;
    engine::SceneObject* side_lower = nullptr;
  };
  static ArrowSet FindArrows(engine::SceneObject* field_map, const char* base);

  LeaguePitch& _pitch;
  engine::SceneObject* _button = nullptr;
  // The `_R` set ("arrow_left") and the `_L` set ("arrow_right").
  ArrowSet _arrows_r;
  ArrowSet _arrows_l;
};

}  // namespace LeagueGame2
