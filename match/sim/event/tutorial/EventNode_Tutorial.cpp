// The tutorial's scripted inputs.

#include "match/sim/event/tutorial/EventNode_Tutorial.h"

#include <algorithm>

#include "match/sim/Chara.h"
#include "match/sim/LeagueContext.h"
#include "match/sim/event/EventCmdPanel.h"
#include "match/sim/event/EventLeague.h"

namespace LeagueGame2 {

using TUTORIAL_PANEL = EventTutorial::PANEL;

// The first two objects are bound to no button, so tapping them away only moves the script on; the
// third names the button that is pressed for the user.
EventNode_Input_tutorial::EventNode_Input_tutorial()
    : _script({{"t05-3", TUTORIAL_PANEL::NONE, ""},
               {"t05-4", TUTORIAL_PANEL::NONE, ""},
               {"t05-5", TUTORIAL_PANEL::EVENT, "ActionButton_dribble_center"}}) {}

// Holds the plain input back until the script has run out. Afterwards Step keeps returning true,
// so each later frame goes straight to the base class.
bool EventNode_Input_tutorial::StepUserInput() {
  if (!_script.Step(GetLeague()->GetEventTutorial())) return false;
  return EventNode::StepUserInput();
}

EventNode_Input_tutorial2::EventNode_Input_tutorial2()
    : _script({{"t05-13", TUTORIAL_PANEL::EVENT, "ActionButton_sp"},
               {"t05-14", TUTORIAL_PANEL::ACTIVE, "/work/SkillButton_0"}}) {}

bool EventNode_Input_tutorial2::StepUserInput() {
  // Reports "not finished" until StartTutorial has been called, so neither the script nor the
  // plain input beneath it can run early.
  if (!_is_start_tutorial) return false;
  if (!_script.Step(GetLeague()->GetEventTutorial())) return false;
  return EventNode::StepUserInput();
}

EventNode_Encount_tutorial::EventNode_Encount_tutorial()
    : _script({{"t05-6", TUTORIAL_PANEL::EVENT, "ActionButton_dribble"}}) {}

// Runs once per frame and returns true when the encounter's commands are settled. Without a
// holder, or with an empty or partly null opponent list, it ends at once and opens no panel.
bool EventNode_Encount_tutorial::StepUserInput() {
  Chara* holder = GetEventOwnerChara();
  const std::vector<Chara*>& opponents = GetEventParamCharaList();
  if (!holder || opponents.empty() ||
      std::find(opponents.begin(), opponents.end(), nullptr) != opponents.end()) {
    return true;
  }
  EventLeague& league = *GetLeague();
  EventCmdPanel& panel = league.GetCmdPanel();
  if (!_is_started) {
    // Returning false here only ends the first frame; the next call skips this block and finishes
    // at the same test below.
    _is_started = true;
    // An automatic mode collects nothing: the players keep the commands they had.
    if (league.GetLeagueContext().IsInputAutoSelect(*holder)) return false;
    PlayEncountInputDemo(*holder, opponents);
    panel.Reset();
    panel.StartCmdPanel(EventCmdPanel::PANEL::OFFENCE, *holder, holder, opponents);
  }
  if (league.GetLeagueContext().IsInputAutoSelect(*holder)) return true;
  if (!_script.Step(league.GetEventTutorial())) return false;
  // Both gates must pass: the script's last object tapped away, and a command chosen on the panel.
  if (!panel.IsEnd()) return false;
  holder->SetCmdNode(panel.GetResultNode());
  panel.Clear();
  // One panel serves all opponents in turn, so each result has to be taken before Clear and the
  // next Reset.
  for (Chara* opponent : opponents) {
    panel.Reset();
    panel.StartCmdPanel(EventCmdPanel::PANEL::DEFENCE, *opponent, holder, opponents);
    panel.ExeAutoSelect(*opponent, true);
    opponent->SetCmdNode(panel.GetResultNode());
    panel.Clear();
  }
  return true;
}

}  // namespace LeagueGame2
