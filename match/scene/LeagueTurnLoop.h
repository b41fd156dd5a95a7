#pragma once

// One half of a match: the kick-off, then turns of an opening queue run (the holder's input
// and what follows), a movement phase that ends at the first contact or when its movement is
// used up, and a closing queue run, until the turn limit or a forced end. Stepped once per
// frame; without a window nothing waits and a whole half runs in one step.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "match/scene/FormationPositions.h"
#include "match/scene/LeagueEventProc.h"

namespace LeagueGame2 {

class Chara;
class LeaguePitch;

class LeagueTurnLoop {
 public:
  // The sides' slots for the current attack directions (the kick-off line-up uses them).
  LeagueTurnLoop(LeaguePitch& league, FormationSlots player_slots, FormationSlots enemy_slots,
                 LeagueEventProc::Hooks hooks);
  ~LeagueTurnLoop();
  // One frame; true once the half is over.
  bool Step();
  // Frames the half has taken so far.
  int64_t GetFrameCount() const { return _frame_cnt; }

 private:
  enum class STATE {
    BEGIN,
    KICK_OFF_WAIT,
    TURN_START,
    OPENING_RUN,
    MOVE,
    CLOSING_RUN,
    HALF_END_WAIT,
    END,
  };
  bool Advance();
  void KickOff();
  void StartTurn();
  void AfterOpeningRun();
  // One movement frame; true when the movement is over.
  bool MoveFrame();
  void StartHalfEnd();
  // One set-up draw, then the cut-in is shown and becomes the one to wait for.
  void PlayDemo(const std::string& demo_name, bool is_rev);
  // One draw picks the sound among the keys, even for a single key.
  void PlayLeagueSe_Rand(const std::vector<std::string>& keys);
  bool IsDemoEnd() const;
  void StartRun();

  LeaguePitch& _league;
  FormationSlots _player_slots;
  FormationSlots _enemy_slots;
  LeagueEventProc::Hooks _hooks;
  STATE _state = STATE::BEGIN;
  std::unique_ptr<LeagueEventProc> _run;
  bool _is_enemy_kick_off = false;
  int32_t _wait_frames = 0;
  float _move_cnt = 0.0f;
  bool _is_play_harryup_demo = false;
  int64_t _frame_cnt = 0;
};

}  // namespace LeagueGame2
