#pragma once

// The share of a match player that is shown, not simulated: its mini-map dot and the shared
// ball marker. The presentation installs one through the match scene; a match run without a
// window has none, and the simulation's draws do not depend on it.

namespace LeagueGame2 {

class Chara;

class CharaPresenter {
 public:
  virtual ~CharaPresenter() = default;
  // The player came onto the pitch: make its dot (or reuse the one it has) and show it.
  virtual void OnStartup(const Chara& chara) = 0;
  // Once per frame after the sub-passive effects: the ball marker follows the holder's dot,
  // then the dot moves to the player's mini-map point.
  virtual void OnUpdateFrame(const Chara& chara) = 0;
  // After a lineup change: the dot is shown for the 11 on the pitch only.
  virtual void UpdateMapActive(const Chara& chara) = 0;
};

}  // namespace LeagueGame2
