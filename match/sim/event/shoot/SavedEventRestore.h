#pragma once

// The current event of a match save, rebuilt for a resumed match: a shot, a goal or a kick-off.

#include <memory>

class Dict;

namespace LeagueGame2 {

class EventNode;
class EventPitch;

// The event the record names, bound to the match with its owner restored and marked as loaded
// from the save (it saves nothing again). Null, and the turn starts normally, unless the
// record's "name" is one of these kinds, its owner is a player of this match and the skill it
// names belongs to him. Queue it with its own owner.
std::unique_ptr<EventNode> CreateEventNode_fromMetaObj(EventPitch& pitch, const Dict& record);

}  // namespace LeagueGame2
