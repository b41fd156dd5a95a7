// Choosing the commands of an encounter and the event they lead to.

#include "match/sim/event/EventNode_Encount.h"

#include <algorithm>
#include <string>

#include "match/sim/Chara.h"
#include "match/sim/CmdNode.h"
#include "match/sim/LeagueContext.h"
#include "match/sim/event/EventCmdPanel.h"
#include "match/sim/event/EventLeague.h"
#include "match/sim/event/EventNode_DlibbleBtl.h"
#include "match/sim/event/EventNode_Pass.h"

namespace LeagueGame2 {

// Turns an encounter into the event that follows from the holder's choice. StepUserInput opens one
// panel after another and stores each result on the character who was asked, returning false while
// a panel is still open. OnExeEvent reads those stored commands, so it needs the input step to be
// finished: all of them cost stamina, but only the holder's decides between a dribble battle and a
// pass start. The front or back flag changes the cut-in name, the battle type and whether a
// pass-and-go moves the passer on.
void EventNode_EncountBase::OnPlayEncountDemo() {
  Chara* holder = GetEventOwnerChara();
  if (!holder) return;
  const std::vector<Chara*>& opponents = GetEventParamCharaList();
  // Only the number in the cut-in name is capped: five opponents give "offence_3", yet all five
  // are still handed to the demo. An empty list gives "offence_0" and a null first opponent.
  const size_t n = std::min<size_t>(opponents.size(), 3);
  Chara* first = opponents.empty() ? nullptr : opponents.front();
  CreateAddDemo((_is_front ? "offence_" : "back_encount_") + std::to_string(n), IsDemoRev(*holder))
      .SetDemo_1P({holder})
      .SetDemo_2P(opponents)
      .SetGaugeChara_1P(holder)
      .SetGaugeChara_2P(first)
      .SetFateChara({holder, first});
}

// Dereferences the first opponent when the holder is an enemy, so the list must not be empty or
// start with null; StepUserInput checks both before calling.
void EventNode_EncountBase::PlayEncountInputDemo(const Chara& holder,
                                                 const std::vector<Chara*>& opponents) {
  // The user's player of the duel tells the play mode; the user defends against a holder of
  // the other side.
  const Chara& user_side = holder.IsEnemy() ? *opponents.front() : holder;
  if (GetLeague()->GetLeagueContext().IsInputAutoSelect(user_side)) return;
  const std::string count = std::to_string(opponents.size());
  Chara* holder_chara = GetEventOwnerChara();
  if (holder.IsEnemy()) {
    PlayInputDemo("input_encount_defence_" + count, user_side.GetGoalDir_X(1.0f) < 0.0f, opponents,
                  {holder_chara});
  } else {
    PlayInputDemo("input_encount_" + count, user_side.GetGoalDir_X(1.0f) < 0.0f, {holder_chara},
                  opponents);
  }
}

Chara* EventNode_EncountBase::Asked(size_t index) const {
  // Index 0 is the holder and index i is event parameter i - 1, so index 2 is the second opponent.
  return index == 0 ? GetEventOwnerChara() : GetEventParamChara(static_cast<int32_t>(index) - 1);
}

void EventNode_EncountBase::StartAsk(size_t index) {
  EventCmdPanel& panel = GetLeague()->GetCmdPanel();
  Chara* who = Asked(index);
  panel.Reset();
  panel.StartCmdPanel(index == 0 ? EventCmdPanel::PANEL::OFFENCE : EventCmdPanel::PANEL::DEFENCE,
                      *who, GetEventOwnerChara(), GetEventParamCharaList());
  // An automatic pick can finish the panel right here, which is why StepUserInput tests IsEnd in a
  // loop after this call.
  if (GetLeague()->GetLeagueContext().IsInputAutoSelect(*who)) panel.ExeAutoSelect(*who, true);
}

bool EventNode_EncountBase::StepUserInput() {
  Chara* holder = GetEventOwnerChara();
  const std::vector<Chara*>& opponents = GetEventParamCharaList();
  // With no holder or a missing opponent nobody is asked and the step counts as done. The code
  // below relies on this, since Asked is dereferenced unchecked.
  if (!holder || opponents.empty() ||
      std::find(opponents.begin(), opponents.end(), nullptr) != opponents.end()) {
    return true;
  }
  EventCmdPanel& panel = GetLeague()->GetCmdPanel();
  if (!_is_collecting) {
    _is_collecting = true;
    PlayEncountInputDemo(*holder, opponents);
    _ask_index = 0;
    StartAsk(0);
  }
  // A loop rather than a single test, so a run of automatic choices is worked off in one call. It
  // leaves with false as soon as a panel waits for the user.
  while (panel.IsEnd()) {
    Asked(_ask_index)->SetCmdNode(panel.GetResultNode());
    // The next player's AI must not see this player's commands among its own.
    panel.Clear();
    panel.Reset();
    // With two opponents the indices 0, 1 and 2 are asked, and 3 ends the round. Dropping the
    // collecting flag lets a later call start again from the holder.
    if (++_ask_index > opponents.size()) {
      _is_collecting = false;
      return true;
    }
    StartAsk(_ask_index);
  }
  return false;
}

void EventNode_EncountBase::OnExeEvent() {
  Chara* holder = GetEventOwnerChara();
  if (!holder) return;
  const std::vector<Chara*>& opponents = GetEventParamCharaList();
  if (const CmdNode* n = holder->GetCmdNode()) holder->SetUseStamina_fromCmdNode(*n);
  for (Chara* c : opponents) {
    if (c && c->GetCmdNode()) c->SetUseStamina_fromCmdNode(*c->GetCmdNode());
  }
  const CmdNode* node = holder->GetCmdNode();
  if (!node) return;
  const bool is_pass = node->IsCmdType(CMD_TYPE::PASS);
  // A skill pass is tested before the dribble, so a command of both types passes. A plain pass is
  // tested after it, so there the dribble wins.
  if (is_pass && node->IsSkill()) {
    PushPassStart(*node);
    return;
  }
  if (node->IsCmdType(CMD_TYPE::DRIBBLE) || node->IsCmdType(CMD_TYPE::CANT_MOVE)) {
    std::unique_ptr<EventNode> battle;
    if (_is_front) {
      battle = std::make_unique<EventNode_DlibbleBtl>();
    } else {
      battle = std::make_unique<EventNode_DlibbleBtlBack>();
    }
    PushFollowUp(std::move(battle), holder, opponents);
    return;
  }
  if (is_pass) PushPassStart(*node);
}

void EventNode_EncountBase::PushPassStart(const CmdNode& node) {
  Chara* receiver = node.GetTargetPassChara();
  if (!receiver) return;
  // Only a pass-and-go from the front sends the passer on; from behind he stays.
  const bool is_advance_lock = _is_front && node.IsCmdType(CMD_TYPE::PASS_AND_GO);
  PushFollowUp(std::make_unique<EventNode_PassStart>(receiver, is_advance_lock, false),
               GetEventOwnerChara(), GetEventParamCharaList());
}

}  // namespace LeagueGame2
