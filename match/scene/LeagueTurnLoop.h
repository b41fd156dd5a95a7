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
#include "match/sim/event/SecondsWait.h"

namespace LeagueGame2 {

class Chara;
class LeaguePitch;
class LeagueSetPiece;

class LeagueTurnLoop {
 public:
  // The league's sprite animations the half shows, at this depth.
  static constexpr const char* KICK_OFF_BANNER = "call00";
  static constexpr const char* FINAL_SCORE_BANNER = "display_kmfbk";
  static constexpr float SSP_DEPTH = -2.0f;
  // The end-of-half cut-in: its demo, its caption animation, the league sounds one is drawn
  // from, and whether the final score banner plays behind it.
  struct EndScoreDemo {
    std::string demo_name;
    std::string text_ssp_name;
    std::vector<std::string> se_keys;
    bool is_kfbk = false;
  };
  static EndScoreDemo GetEndScoreDemo(bool is_second_half, int32_t score_1p, int32_t score_2p);

  // The sides' slots for the current attack directions (the kick-off line-up uses them).
  LeagueTurnLoop(LeaguePitch& league, FormationSlots player_slots, FormationSlots enemy_slots,
                 LeagueEventProc::Hooks hooks);
  ~LeagueTurnLoop();
  // One frame; true once the half is over.
  bool Step();
  // Frames the half has taken so far.
  int64_t GetFrameCount() const { return _frame_cnt; }
  // The shot and restart events' view of the pitch (the goal request is wired on it).
  LeagueSetPiece& GetSetPiece() { return *_set_piece; }
  // Called as each turn is about to begin: where the match may be saved and resumed whole.
  void SetTurnStartListener(std::function<void()> listener) {
    _on_turn_start = std::move(listener);
  }
  // The event of a resumed match, replayed first (set before the first step): at phase 2 or
  // more as a closing run, else as the turn's opening event.
  void SetLoadEvent(std::unique_ptr<EventNode> event) { _load_event = std::move(event); }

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
  // After the kick-off, or at once for a resumed turn.
  void Resume();
  void StartTurn();
  void AfterOpeningRun();
  // One movement frame; true when the movement is over.
  bool MoveFrame();
  void StartHalfEnd();
  // The end cut-in with its caption (and banner) over it and the big score display.
  void tmp_PlayEndScoreDemo(const std::string& main_demo_name, const std::string& text_ssp_name,
                            bool is_kfbk);
  void PlayKickOffDemo();
  // One set-up draw, then the cut-in is shown (with its home-side players and gauge) and
  // becomes the one to wait for.
  void PlayDemo(const std::string& demo_name, bool is_rev, std::vector<Chara*> chara_1p = {},
                Chara* gauge_1p = nullptr);
  // One draw picks the sound among the keys, even for a single key.
  void PlayLeagueSe_Rand(const std::vector<std::string>& keys);
  bool IsDemoEnd() const;
  void StartRun();

  LeaguePitch& _league;
  FormationSlots _player_slots;
  FormationSlots _enemy_slots;
  LeagueEventProc::Hooks _hooks;
  // The shot and restart kinds, for as long as the half runs.
  std::unique_ptr<LeagueSetPiece> _set_piece;
  STATE _state = STATE::BEGIN;
  std::unique_ptr<LeagueEventProc> _run;
  bool _is_enemy_kick_off = false;
  SecondsWait _kick_off_wait;
  // The kick-off cut-in has followed the banner's wait.
  bool _is_kick_off_demo = false;
  std::vector<Chara*> _kick_off_pair;
  // The end cut-in's animations, deleted once it has ended.
  std::vector<std::string> _end_ssp_names;
  float _move_cnt = 0.0f;
  bool _is_play_harryup_demo = false;
  int64_t _frame_cnt = 0;
  std::function<void()> _on_turn_start;
  std::unique_ptr<EventNode> _load_event;
  // The restored event waits in the queue for the turn start.
  bool _is_load_event_queued = false;
};

}  // namespace LeagueGame2
