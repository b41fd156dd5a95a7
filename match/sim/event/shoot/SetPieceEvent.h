#pragma once

// The base of the shot, keeper, goal and restart events: the pitch they are made with, the
// match's seeded draws, the restart pass chain, the corner kicker, placeholder commands and
// the rebuilt shot command of a restored record.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "match/sim/event/EventNode.h"

class Dict;
class SkillDataActive;

namespace LeagueGame2 {

class CmdNode;
class EventPitch;
enum class CMD_TYPE : int32_t;

class SetPieceEvent : public EventNode {
 public:
  explicit SetPieceEvent(EventPitch& pitch) : _pitch(pitch) {}
  EventPitch& GetPitch() const { return _pitch; }

 protected:
  // One draw of the match's stream, min <= v < max.
  int32_t Draw(int32_t min, int32_t max) const;
  // One draw picks the league sound among the keys.
  void PlayLeagueSe_Rand(std::initializer_list<const char*> keys) const;
  // The pass from passer to receiver as queued events: with pass cut one cut per opponent on
  // the line (the event's params left out), then the pass end; both with the passer as param.
  void PushPassChain(Chara& passer, Chara& receiver, bool is_passcut, bool is_stray_pass);
  // A command the event makes itself: a high pass to the receiver, or a shot.
  const CmdNode* KeepDummyPass(const std::string& text, Chara* receiver) const;
  const CmdNode* KeepShootNode(const std::string& id, const std::string& text, int32_t use_val,
                               bool is_direct) const;
  // Of the side's defenders, the one whose slot lies nearest the ball; the first in array order
  // wins a tie; without defenders the side's index 10.
  Chara* GetCornerKickChara(const Chara& side_chara) const;
  // A substitution waits: it is queued for the holder before the restart.
  void PushMemberChangeIfReserved(Chara* owner);
  // A shot's duel on a cut-in: players [a] and [b], a's gauge marked SHOOT, b's marked TEC
  // over SHOOT, fate players [a, b].
  static EventDemo& SetShootDuel(EventDemo& demo, Chara* a, Chara* b);

 private:
  EventPitch& _pitch;
};

bool IsCmd(const Chara* chara, CMD_TYPE type);
// The skill of the player's command, or null.
const SkillDataActive* CmdSkill(const Chara* chara);
// The shot keys of a save record for a shot command (none: a plain shot without skill).
void WriteShootNode(const CmdNode* node, Dict& record);
// The shot command a record names, made for the shooter and kept by the command panel. False
// when the record names a skill the shooter does not own; a record without the keys gives no
// command and true.
bool ReadShootNode(EventLeague& league, Chara& shooter, const Dict& record, const CmdNode** node);

}  // namespace LeagueGame2
