#pragma once

// The opening tutorial's scripted inputs: the holder's free turn and an encounter in which
// instruction objects lead the user to the command the script wants. The tutorial match
// queues each once; in an automatic play mode they behave as their plain kinds.

#include <cstddef>

#include "match/sim/event/EventNode_Encount.h"
#include "match/sim/event/EventNode_Input.h"
#include "match/sim/event/tutorial/EventTutorial.h"

namespace LeagueGame2 {

// Two explanations, then the centre dribble is pressed for the user.
class EventNode_Input_tutorial : public EventNode_Input {
 public:
  const char* GetKindName() const override { return "EventNode_Input_tutorial"; }
  EventNode_Input_tutorial();
  bool StepUserInput() override;

 private:
  TutorialObjScript _script;
};

// Once the script allows it (after its substitution lesson), the skill button and then the
// first skill offered are pressed for the user.
class EventNode_Input_tutorial2 : public EventNode_Input {
 public:
  const char* GetKindName() const override { return "EventNode_Input_tutorial2"; }
  EventNode_Input_tutorial2();
  void StartTutorial() { _is_start_tutorial = true; }
  bool StepUserInput() override;

 private:
  bool _is_start_tutorial = false;
  TutorialObjScript _script;
};

// The holder's dribble through is pressed for him; every opponent's command is its AI's, on
// whichever side it plays.
class EventNode_Encount_tutorial : public EventNode_Encount {
 public:
  const char* GetKindName() const override { return "EventNode_Encount_tutorial"; }
  EventNode_Encount_tutorial();
  bool StepUserInput() override;

 private:
  bool _is_started = false;
  TutorialObjScript _script;
};

}  // namespace LeagueGame2
