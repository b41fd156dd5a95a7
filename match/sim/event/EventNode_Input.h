#pragma once

// The ball holder's free turn: his panel opens, the user or his AI chooses, and the choice
// becomes a dribble direction for the movement, a pass start or a shot.

#include "match/sim/event/EventNode.h"

namespace LeagueGame2 {

class EventNode_Input : public EventNode {
 public:
  const char* GetKindName() const override { return "EventNode_Input"; }
  void StartupUserInput() override;

 protected:
  void OnExeEvent() override;
};

}  // namespace LeagueGame2
