// Action-point sums, the combo rule and what the HUD is told of them.

#include "match/scene/action/ActionPointObj.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "match/sim/Chara.h"
#include "match/sim/LeagueContext.h"

namespace LeagueGame2 {

namespace {

// Keeps a clamped point total and a combo count, and tells an optional HUD hook of gains and combo
// steps. A gain is the value times the rate, truncated, then times the combo; the display counts
// up to the new total while the stored one takes it at once. Showing the HUD needs Startup,
// SetEnable and a set hook, and the first two may come in either order because both end in
// ApplyEnable. The check methods fall back on the league's ball holder, which Init must have
// supplied.
int32_t ClampTotal(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, 0, ActionPointObj::ACTION_POINT_MAX));
}

// value x rate truncated toward zero; a rate that is not a number gains nothing.
int64_t RatedGain(int32_t value, float rate) {
  const double gain = std::trunc(static_cast<double>(value) * static_cast<double>(rate));
  // This test must come before the clamp and the cast, since clamping NaN leaves NaN and casting
  // that to an integer is undefined.
  if (!std::isfinite(gain)) return 0;
  constexpr double kMax = ActionPointObj::ACTION_POINT_MAX;
  return static_cast<int64_t>(std::clamp(gain, -kMax, kMax));
}

}  // namespace

void ActionPointObj::Init(LeagueContext& league, LEAGUE_GAME_MODE mode) {
  _league = &league;
  _mode = mode;
}

void ActionPointObj::SetEnable(bool enable) {
  _enable = enable;
  ApplyEnable();
}

void ActionPointObj::Startup() {
  _is_startup = true;
  ApplyEnable();
}

void ActionPointObj::ApplyEnable() {
  if (!_is_startup || _hud == nullptr) return;
  // An enabled NORMAL mode matches no branch, so the HUD keeps the visibility it had.
  if (!_enable) {
    _hud->SetVisible(false, false, false);
  } else if (_mode == LEAGUE_GAME_MODE::LUNE) {
    _hud->SetVisible(true, true, true);
  } else if (_mode == LEAGUE_GAME_MODE::ARCHE) {
    _hud->SetVisible(true, false, false);
  }
}

void ActionPointObj::SetActionPoint(int64_t value, bool is_update_disp) {
  _action_point_total = ClampTotal(value);
  if (is_update_disp && _hud != nullptr) _hud->ShowTotal(_action_point_total);
}

void ActionPointObj::AddActionPoint(int32_t value) {
  // A count-up still running is cut short and the text set to the stored total, so the next one
  // starts from the right number.
  if (_hud != nullptr && _hud->StopCountUp()) SetActionPoint(_action_point_total, true);
  const int64_t gain = RatedGain(value, _action_point_rate);
  const int32_t old_total = _action_point_total;
  // A combo of 0 still pays once: value 100 at rate 1.5 adds 150 with combo 0 and 450 with combo
  // 3.
  const int64_t combo = std::max<int64_t>(_action_combo_cnt, 1);
  // |gain| and the combo are each below 2^31, so the product cannot leave 64 bits.
  const int32_t new_total = ClampTotal(int64_t{old_total} + gain * combo);
  if (_hud != nullptr) {
    _hud->PlayGain(static_cast<int32_t>(gain), _action_combo_cnt);
    _hud->CountUpTotal(old_total, new_total);
  }
  // The display is not updated here, as that would show the end value before the count-up has run.
  SetActionPoint(new_total, false);
}

void ActionPointObj::SetActionComboCnt(int32_t count) {
  _action_combo_cnt = std::max(count, 0);
}

void ActionPointObj::AddActionComboCnt(int32_t value) {
  const int64_t sum = int64_t{_action_combo_cnt} + value;
  _action_combo_cnt =
      static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
  if (_hud != nullptr) _hud->PlayComboIn(_action_combo_cnt);
}

const Chara* ActionPointObj::HolderOr(const Chara* chara) const {
  if (chara != nullptr || _league == nullptr) return chara;
  return _league->GetBallChara();
}

void ActionPointObj::AddActionComboCntCheck(const Chara* chara, int32_t value) {
  const Chara* player = HolderOr(chara);
  if (player == nullptr || player->IsEnemy() || _mode != LEAGUE_GAME_MODE::LUNE) return;
  AddActionComboCnt(value);
}

void ActionPointObj::ResetActionComboCnt(bool forced) {
  if (_action_combo_cnt == 0) return;
  _action_combo_cnt = 0;
  if (_hud != nullptr) _hud->PlayComboOut(forced);
}

void ActionPointObj::UpdateActionComboResetCheck(const Chara* chara) {
  const Chara* player = HolderOr(chara);
  const int32_t side = player == nullptr ? -1 : (player->IsEnemy() ? 1 : 0);
  // A loose ball counts as a side of its own, so a check that sees 0 turn to -1 ends the combo
  // even if side 0 then picks the ball up again.
  if (side != _action_combo_team_id) ResetActionComboCnt(false);
  _action_combo_team_id = side;
}

}  // namespace LeagueGame2
