// Game speed rate, its request and the switch's presses.

#include "match/scene/speed/LeagueGameSpeed.h"

#include "match/sim/Def.h"

namespace LeagueGame2 {

// Keeps the rate in force beside a requested one; a difference between the two is the sole mark of
// a pending change. The request is initialised from the rate, so nothing is pending at first.
LeagueGameSpeed::LeagueGameSpeed(bool is_hi_speed_mode)
    : _game_speed_rate(is_hi_speed_mode ? Def::GAME_SPEED_HI : Def::GAME_SPEED),
      _game_speed_rate_req(_game_speed_rate) {}

void LeagueGameSpeed::SetGameSpeedRate(float rate) {
  _game_speed_rate = rate;
  _game_speed_rate_req = rate;
}

bool LeagueGameSpeed::IsHiSpeedMode() const {
  return _game_speed_rate > Def::GAME_SPEED;
}

float LeagueGameSpeed::Update_GameSpeedRate() {
  _game_speed_rate = _game_speed_rate_req;
  return _game_speed_rate;
}

bool LeagueGameSpeed::PressSwitch() {
  // A press at 3.0 requests 1.0; until Update_GameSpeedRate copies it, further presses return
  // false.
  if (_is_locked || IsGameSpeedChanging()) return false;
  SetGameSpeedRateRequest(IsHiSpeedMode() ? Def::GAME_SPEED : Def::GAME_SPEED_HI);
  return true;
}

}  // namespace LeagueGame2
