// The strategy switch and the mini map's strategy arrows.

#include "match/presentation/hud/TeamStrategyView.h"

#include "engine/scene/SceneObject.h"
#include "foundation/common/CommonAnim.h"
#include "match/presentation/hud/MatchButtons.h"
#include "match/scene/LeaguePitch.h"
#include "ui/control/ButtonAction.h"

namespace LeagueGame2 {

using engine::SceneObject;

namespace {

// Keeps the strategy switch and the map's arrows in line with the strategy the pitch holds. A
// press takes the strategy after the current one and hands it to SetTeamStrategy, which redraws
// arrows and switch and then passes the value on to the pitch. Startup goes the same way with
// force. The objects are looked up once in the constructor, the switch by this path under the
// footer, and a part that was not found is skipped.
constexpr const char* kButtonPath = "Tactic/FrontOrSideAttack";

}  // namespace

TeamStrategyView::TeamStrategyView(LeaguePitch& pitch, SceneObject* footer, SceneObject* field_map)
    : _pitch(pitch),
      _button(footer ? footer->Find(kButtonPath) : nullptr),
      _arrows_r(FindArrows(field_map, "arrow_left")),
      _arrows_l(FindArrows(field_map, "arrow_right")) {
  if (ButtonAction* button = CreateButtonAction(_button, "se_0003")) {
    // The handler holds `this`, so the view must stay alive and in place for as long as the button
    // can be pressed.
    button->SetActionFunction([this] { OnPressStrategyButton(); });
  }
}

TeamStrategyView::ArrowSet TeamStrategyView::FindArrows(SceneObject* field_map, const char* base) {
  SceneObject* obj = field_map ? field_map->Find(base) : nullptr;
  if (!obj) return {};
  // The values follow the field order of ArrowSet: in either set "side_left" becomes `side_upper`
  // and "side_right" becomes `side_lower`.
  return {obj, obj->Find("center"), obj->Find("side_left"), obj->Find("side_right")};
}

void TeamStrategyView::Startup() {
  const bool is_semi_auto = _pitch.IsPlayMode_SemiAuto();
  for (SceneObject* base : {_arrows_r.base, _arrows_l.base}) {
    if (base) base->SetActive(is_semi_auto);
  }
  if (_button) _button->SetActive(is_semi_auto);
  // Force is needed because the value comes from the pitch itself and would otherwise count as
  // unchanged.
  SetTeamStrategy(_pitch.GetTeamStrategy(0), 0, true);
}

// Each transition name assumes the step before it in the cycle: front to upper, upper to lower,
// lower to front. An unforced jump from front to lower would still play the move from upper.
std::string TeamStrategyView::GetButtonAnimName(int32_t strategy, bool a_force) {
  switch (strategy) {
    case LeaguePitch::SIDE_ATTACK_LOWER:
      return a_force ? "ToggleBtn_right--Sideunder" : "ToggleBtn_right--SideupperToSideunder";
    case LeaguePitch::SIDE_ATTACK_UPPER:
      return a_force ? "ToggleBtn_right--Sideupper" : "ToggleBtn_right--FrontToSideupper";
    case LeaguePitch::CENTRAL_BREAK_THROUGH:
      return a_force ? "ToggleBtn_right--Front" : "ToggleBtn_right--SideunderToFront";
    default:
      return "";
  }
}

void TeamStrategyView::SetTeamStrategy(int32_t a_strategy, int32_t team_id, bool a_force) {
  // The comparison has to come before the pitch is given the new value; afterwards the two would
  // match and nothing would be redrawn.
  if (team_id == 0 && (a_force || a_strategy != _pitch.GetTeamStrategy(0))) {
    SetMapStrategyIcon(a_strategy);
    const std::string anim = GetButtonAnimName(a_strategy, a_force);
    if (_button && !anim.empty()) CommonAnim::PlayAnim(_button, anim);
  }
  _pitch.SetTeamStrategy(a_strategy, team_id, a_force);
}

void TeamStrategyView::SetMapStrategyIcon(int32_t strategy) {
  // Both sets must be there; with one missing, the arrows of the other are left as they are.
  if (!_arrows_l.base || !_arrows_r.base) return;
  for (const ArrowSet* set : {&_arrows_r, &_arrows_l}) {
    for (SceneObject* arrow : {set->front, set->side_upper, set->side_lower}) {
      if (arrow) arrow->SetActive(false);
    }
  }
  // The direction of attack is read at the time of the call, so after a change of ends the arrows
  // switch sets only when this runs again.
  const ArrowSet& set = _pitch.IsAtkRight() ? _arrows_r : _arrows_l;
  SceneObject* shown = strategy == LeaguePitch::SIDE_ATTACK_LOWER       ? set.side_lower
                       : strategy == LeaguePitch::SIDE_ATTACK_UPPER     ? set.side_upper
                       : strategy == LeaguePitch::CENTRAL_BREAK_THROUGH ? set.front
                                                                        : nullptr;
  if (shown) shown->SetActive(true);
}

void TeamStrategyView::OnPressStrategyButton() {
  SetTeamStrategy(LeaguePitch::GetTeamStrategyNext(_pitch.GetTeamStrategy(0)), 0, false);
}

}  // namespace LeagueGame2
