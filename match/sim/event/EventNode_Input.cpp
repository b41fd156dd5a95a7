// The holder's command and what it leads to.

#include "match/sim/event/EventNode_Input.h"

#include <charconv>
#include <string>
#include <string_view>

#include "match/sim/Chara.h"
#include "match/sim/CmdNode.h"
#include "match/sim/Def.h"
#include "match/sim/LeagueContext.h"
#include "match/sim/ai/CharaAI.h"
#include "match/sim/event/EventCmdPanel.h"
#include "match/sim/event/EventFactory.h"
#include "match/sim/event/EventLeague.h"
#include "match/sim/event/EventNode_Pass.h"

namespace LeagueGame2 {
namespace {

// Opens the holder's command panel and turns its result into movement or a follow-up event.
// StartupUserInput fills the panel and either lets the AI pick at once or shows the prompt;
// OnExeEvent later takes the result node from that same panel. Dribbles only give the AI a target,
// while passes and shots queue an event. Exact ids are tested before command types, so the order
// of the branches matters.
constexpr std::string_view CANT_MOVE_PASS = "cant_move_pass_";

}  // namespace

void EventNode_Input::StartupUserInput() {
  Chara* holder = GetEventOwnerChara();
  if (!holder) return;
  EventCmdPanel& panel = GetLeague()->GetCmdPanel();
  panel.StartCmdPanel(EventCmdPanel::PANEL::NORMAL, *holder, nullptr, {});
  // Nothing offered (a keeper with nobody to pass to and out of range) is a turn without a
  // command, with a window or without: no prompt, no draw, no wait, the holder does not move.
  if (!panel.HasSelectNode()) {
    panel.Clear();
    return;
  }
  if (GetLeague()->GetLeagueContext().IsInputAutoSelect(*holder)) {
    panel.ExeAutoSelect(*holder, true);
    return;
  }
  const bool is_keeper = holder->IsKeeper();
  // The keeper's prompt is mirrored exactly when the normal one would not be.
  PlayInputDemo(is_keeper ? "input_keeper_pass" : "input_normal",
                is_keeper ? !IsDemoRev(*holder) : IsDemoRev(*holder), {holder});
}

void EventNode_Input::OnExeEvent() {
  Chara* holder = GetEventOwnerChara();
  const CmdNode* node = GetLeague()->GetCmdPanel().GetResultNode();
  if (!holder || !node) return;
  // Has to come before the branches: a pass start queued below reads height and skill from the
  // holder's own command, not from the panel.
  holder->SetCmdNode_UseStamina(node, true);

  const std::string id = node->GetId();
  CharaAI* ai = holder->GetCharaAI();
  const bool is_right = holder->GetGoalDir_X(1.0f) > 0.0f;
  if (id == "dribble_center") {
    if (ai) ai->SetDribbleTargetPos(holder->GetGoalPos());
    return;
  }
  if (id == "dribble_up" || id == "dribble_down") {
    // The index picks the side, 0 for up and 1 for down, and the attack direction picks the table.
    const size_t side = id == "dribble_up" ? 0 : 1;
    if (ai) ai->SetDribbleTargetPos(is_right ? Def::SIDE_POS1[side] : Def::SIDE_POS2[side]);
    return;
  }
  const bool is_cant_move = node->IsCmdType(CMD_TYPE::CANT_MOVE);
  if (is_cant_move && id.find("dribble") != std::string::npos) return;
  if (is_cant_move && id.find("pass") != std::string::npos) {
    // "cant_move_pass_12" leaves "12", the receiver's id. An id without the prefix leaves an empty
    // rest, which is rejected below.
    const std::string_view rest = std::string_view(id).substr(
        id.rfind(CANT_MOVE_PASS, 0) == 0 ? CANT_MOVE_PASS.size() : id.size());
    int32_t lg_man_id = 0;
    const auto [end, err] = std::from_chars(rest.data(), rest.data() + rest.size(), lg_man_id);
    // The whole rest must be a number: "12a" stops early at "a" and queues no pass.
    if (err != std::errc() || end != rest.data() + rest.size() || rest.empty()) return;
    if (Chara* receiver = GetLeague()->GetFindChara_formLgManId(lg_man_id)) {
      PushFollowUp(std::make_unique<EventNode_PassStart>(receiver, false, false), holder, {});
    }
    return;
  }
  if ((is_cant_move && id.find("shoot") != std::string::npos) || node->IsCmdType(CMD_TYPE::SHOOT)) {
    if (EventFactory* f = GetLeague()->GetEventFactory()) {
      PushFollowUp(f->CreateShoot(nullptr), holder, {});
    }
    return;
  }
  if (node->IsCmdType(CMD_TYPE::PASS)) {
    if (Chara* receiver = node->GetTargetPassChara()) {
      // The empty opponent list means that the pass start finds no commanded cutters here, only
      // those the league picks.
      PushFollowUp(std::make_unique<EventNode_PassStart>(
                       receiver, node->IsCmdType(CMD_TYPE::PASS_AND_GO), false),
                   holder, {});
    }
  }
}

}  // namespace LeagueGame2
