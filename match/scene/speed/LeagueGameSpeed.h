#pragma once

// The match's game speed: the rate in force (1.0 normal, 3.0 high) and a requested one that
// takes effect only when the next event starts, so the rate never changes in the middle of an
// event. The HUD switch asks through PressSwitch; a second press while a change is pending, or
// any press while the switch is locked (the tutorial), is ignored.

namespace LeagueGame2 {

class LeagueGameSpeed {
 public:
  // From the local setting "league_hi_speed_mode".
  explicit LeagueGameSpeed(bool is_hi_speed_mode);

  float GetGameSpeedRate() const { return _game_speed_rate; }
  // At once, nothing left pending.
  void SetGameSpeedRate(float rate);
  void SetGameSpeedRateRequest(float rate) { _game_speed_rate_req = rate; }
  bool IsGameSpeedChanging() const { return _game_speed_rate_req != _game_speed_rate; }
  bool IsHiSpeedMode() const;
  // Before each event: the request takes effect. Returns the rate in force.
  float Update_GameSpeedRate();

  // The switch: pressed while showing the high speed it asks for normal, else for high. True
  // when the press made a change pending.
  bool PressSwitch();
  void SetLock(bool locked) { _is_locked = locked; }
  bool IsLocked() const { return _is_locked; }

 private:
  float _game_speed_rate;
  float _game_speed_rate_req;
  bool _is_locked = false;
};

}  // namespace LeagueGame2
