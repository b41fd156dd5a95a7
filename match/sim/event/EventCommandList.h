#pragma once

// An event's own list of stamina-costed text commands, bound to the scene's command root when
// the event is queued and cleared when it decides. Nothing offers commands on it any more, so
// it never draws; the match screen implements it over its button list, a match without a
// window has none.

namespace LeagueGame2 {

class EventCommandList {
 public:
  virtual ~EventCommandList() = default;
  // Hides and drops every command.
  virtual void Clear() = 0;
};

}  // namespace LeagueGame2
