#pragma once

// The save record of a match: the whole state the server keeps so that an interrupted match
// resumes where it stood (seed, both teams, score, turn and phase, reserved substitutions,
// ball holder, the half-time line-up), and its restore. Every index and id of a record read
// back is checked before anything is applied: a record that does not read is no save.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/record/Value.h"

namespace LeagueGame2 {

class ActionPointObj;
class EventNode;
class LeaguePitch;

// Builds the record from the pitch and the arguments; is_start_data leaves out the reserve
// list, now_event may be none; without the action points their total and combo are 0.
Dict CreateDictionary(LeaguePitch& pitch, int32_t turn_cnt, int32_t turn_phase_no,
                      bool is_second_half, bool is_player_ball, bool is_start_data,
                      const EventNode* now_event, const ActionPointObj* action_point = nullptr);

// Every top-level key naming an in-match id (and those of "now_event_data") holds a whole
// number that is negative or names a player on the pitch.
bool IsSaveDataCheck(const LeaguePitch& pitch, const Dict& meta_obj);

struct LoadSaveResult {
  // False: the record was ignored (other version, or a value that does not read), the match
  // starts afresh and nothing was changed.
  bool is_loaded = false;
  std::string error;
  bool is_restart_player_ball = true;
  // The half-time line-up ("member_change_data") did not read or did not fit the pitch: what
  // of it did not apply, the rest of the record did.
  std::string lineup_error;
  // The in-match id check failed: the saved turn restarts from a kick-off.
  bool is_check_failed = false;
  // Saved players of the user's side that are in no team slot any more: card id and fan
  // value, for the result request.
  struct FirstHalfOnly {
    int32_t man_id = 0;
    int32_t fan = 0;
  };
  std::vector<FirstHalfOnly> first_half_only;
  // "now_event_data" of a record that passed the check: the event to replay first.
  std::optional<Dict> now_event_data;
  // The saved action-point total and combo, each when present; the manager puts them on its
  // action points (a failed id check keeps them too).
  std::optional<int32_t> action_point_total;
  std::optional<int32_t> action_combo_cnt;
};

// Puts a loaded record's action points on the match's.
void ApplyActionPoint(const LoadSaveResult& loaded, ActionPointObj& action_point);

// Rebuilds the match from a record, after both teams were built and placed.
LoadSaveResult Load_SaveData(LeaguePitch& pitch, const Dict& dic);

// Puts the live match on what a resume from `record` (read back from the text the server
// keeps, taken from the match as it stands) restores: the players' saved values, positions as
// rounded in the text, and what a resumed half starts with that the record does not hold (the
// fresh movement state of a resumed line-up, the shuffle stream from the saved seed, no holder
// the strategies were set up for). A match saved and played on then goes on exactly as one
// resumed from that save. An error leaves it as it was.
std::string PutOnSaveRecord(LeaguePitch& pitch, const Dict& record);

}  // namespace LeagueGame2
