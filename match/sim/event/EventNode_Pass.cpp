// The pass start, its cuts and its end.

#include "match/sim/event/EventNode_Pass.h"

#include <string>

#include "data/skill/SkillDataActive.h"
#include "foundation/common/CommonDraws.h"
#include "match/sim/Chara.h"
#include "match/sim/CmdNode.h"
#include "match/sim/Def.h"
#include "match/sim/LeagueContext.h"
#include "match/sim/LeagueUtil.h"
#include "match/sim/event/EventActionCombo.h"
#include "match/sim/event/EventCmdPanel.h"
#include "match/sim/event/EventFactory.h"
#include "match/sim/event/EventLeague.h"
#include "match/sim/event/LeagueCmdNode.h"

namespace LeagueGame2 {
namespace {

// Plays a pass as separate queued events that share the ball and the commands stored on the
// players. The start queues the commanded cuts, then those the league picks, then the end, to
// which it hands the number of cuts. A winning cut takes the ball and removes the remaining chain,
// so the receiver gets the ball only if no cut has won. Execution settles the outcome first, and
// the result demos then read it together with the players' commands to build cut-in names, gauges
// and skills.
bool IsCmd(const Chara* chara, CMD_TYPE type) {
  return chara && chara->GetCmdNode() && chara->GetCmdNode()->IsCmdType(type);
}

// Null stands for "no skill" in all the callers, whether the character, his command or the skill
// type is missing.
const SkillDataActive* PassCmdSkill(const Chara* chara) {
  return IsCmd(chara, CMD_TYPE::SKILL) ? chara->GetCmdNode()->GetSkillData() : nullptr;
}

using MARK = EventDemo::STATUS_INDEX;

// "hi" or "low" by the passer's command.
std::string PassHeight(const Chara* passer) {
  // A null passer or one without a command gives "low"; the end's cut-in relies on this when it
  // has no passer.
  return IsCmd(passer, CMD_TYPE::HI_PASS) ? "hi" : "low";
}

}  // namespace

// Matches by event type alone, so it does not tell the cuts of one pass from those of another.
void RemovePassChain(EventLeague& league) {
  league.RemoveEvent(typeid(EventNode_PassCut));
  league.RemoveEvent(typeid(EventNode_PassEnd));
}

void EventNode_PassStart::onStartupEvent() {
  AddEventChara(GetEventOwnerChara());
  AddEventChara(_pass_chara);
}

void EventNode_PassStart::OnExeEvent() {
  Chara* passer = GetEventOwnerChara();
  if (_is_advance_lock && passer) passer->SetAdvanceLock(Def::ADVANCE_LOCK_TIME);
  // Without both players there is no pass: leftover cuts and ends are dropped and this event
  // cancels itself.
  if (!_pass_chara || !passer) {
    RemovePassChain(*GetLeague());
    SetCancel(true);
    return;
  }
  if (const SkillDataActive* skill = PassCmdSkill(passer)) passer->AddSkillUseCount(*skill);
  _pass_cut_num = 0;
  std::vector<const Chara*> exclude;
  for (Chara* c : GetEventParamCharaList()) {
    // Every opponent is excluded, including those who chose something other than a cut, so the
    // league's pick below cannot give one of them a second role.
    exclude.push_back(c);
    if (!IsCmd(c, CMD_TYPE::PASS_CUT_STANDBY)) continue;
    PushFollowUp(std::make_unique<EventNode_PassCut>(true, false, _pass_chara), c, {passer});
    ++_pass_cut_num;
  }
  for (Chara* c : GetLeague()->GetCreatePassCutCharaAry(*passer, *_pass_chara, false, exclude)) {
    PushFollowUp(std::make_unique<EventNode_PassCut>(false, false, _pass_chara), c, {passer});
    ++_pass_cut_num;
  }
  // Queued last, with the final count. One opponent on standby and two league picks make 3.
  PushFollowUp(std::make_unique<EventNode_PassEnd>(_pass_cut_num), _pass_chara, {passer});
}

void EventNode_PassStart::onStartupResultDemo() {
  AddEventSkill(PassCmdSkill(GetEventOwnerChara()));
}

void EventNode_PassStart::OnPlayResultDemo() {
  Chara* passer = GetEventOwnerChara();
  if (!passer || !_pass_chara) return;
  const bool is_back = LeagueUtil::IsBackPass(*passer, *_pass_chara);
  const SkillDataActive* skill = PassCmdSkill(passer);
  // A corner kick without a skill skips only this cut-in; the fans and the joint cut-in below
  // still apply.
  if (!_is_corner_kick || skill) {
    // A low back pass with the advance lock is "pass_back_low_go", a high forward one without it
    // "pass_hi_start". A skill brings its own name, with index 1 for a back pass.
    const std::string name = skill ? skill->GetDemoName(is_back ? 1 : 0)
                                   : "pass_" + std::string(is_back ? "back_" : "") +
                                         PassHeight(passer) + (_is_advance_lock ? "_go" : "_start");
    CreateAddDemo(name, IsDemoRev(*passer))
        .SetDemo_1P({passer})
        .SetDemo_2P({_pass_chara})
        .SetGaugeChara_1P(passer, MARK::PASS)
        .SetGaugeChara_2P(nullptr)
        .SetFateChara({passer, _pass_chara})
        .SetSkill(passer, skill, GetDemoStartSPPoint(*passer));
  }
  passer->AddFan(skill ? Def::FAN_VAL_PASS_SP : Def::FAN_VAL_PASS);
  // With no cut queued, the joint cut-in has to be added here. Otherwise the cut events show the
  // flight themselves.
  if (_pass_cut_num == 0) {
    Chara* first_param = GetEventParamChara(0);
    // The inequality works as an exclusive or: a back pass flips the usual mirroring.
    CreateAddDemo("pass_" + PassHeight(passer) + "_joint", is_back != IsDemoRev(*passer))
        .SetDemo_1P({passer})
        .SetDemo_2P(first_param ? std::vector<Chara*>{first_param} : std::vector<Chara*>{});
  }
}

void EventNode_PassCut::StartupUserInput() {
  Chara* cutter = GetEventOwnerChara();
  if (!cutter) return;
  EventCmdPanel& panel = GetLeague()->GetCmdPanel();
  if (!cutter->GetCmdNode()) {
    // A cutter picked by the league may have no command, but the outcome reads one from him, so he
    // gets a placeholder. The panel takes ownership of the node, and the cutter holds only what
    // Keep returns.
    cutter->SetCmdNode(panel.Keep(std::make_unique<LeagueCmdNode>(
        "dummy", "", 0, std::initializer_list<CMD_TYPE>{CMD_TYPE::PASS_CUT})));
  }
  // A commanded cutter has already chosen, so he gets no menu and uses up no draw here.
  if (IsCmd(cutter, CMD_TYPE::PASS_CUT_STANDBY)) return;
  // The intercept menu always holds exactly one entry the cutter can take; its pick is one
  // draw, and the outcome reads the cutter's own command.
  if (panel.StartPassCutMenu_AutoSelect(*cutter)) return;
  CommonDraws::GetRandVal(0, 1, &GetLeague()->GetLeagueContext().GetRand());
}

void EventNode_PassCut::OnExeEvent() {
  Chara* cutter = GetEventOwnerChara();
  Chara* passer = GetEventParamChara(0);
  if (!cutter || !passer || !_pass_end_chara) return;
  const engine::Vec2 start = passer->GetPos();
  const engine::Vec2 end = _pass_end_chara->GetPos();
  // A pass with no length (the keeper to himself) has no line: the cutter stays put.
  if (start != end) cutter->SetPos(LeagueUtil::GetLinePos(cutter->GetPos(), start, end));
  // Tested after the move, so a cancelled cut still puts the cutter on the line. It makes no draw
  // and leaves the win flag false.
  if (IsCmd(cutter, CMD_TYPE::PASS_CUT_CANCEL)) return;
  LeagueContext& ctx = GetLeague()->GetLeagueContext();
  // For a stray pass a draw of 29 wins and 30 loses, whatever the two players are like. Other
  // passes go through the full check.
  _is_pass_cut_win = _is_stray_pass
                         ? CommonDraws::GetRandVal(0, 100, &ctx.GetRand()) < 30
                         : LeagueUtil::ExePassCutCheck(ctx, _is_cmd_passcut, *cutter, *passer);
  if (!_is_pass_cut_win) return;
  GetLeague()->SetBallChara(cutter);
  RemovePassChain(*GetLeague());
  SetReqCmdNodeClear(cutter);
}

void EventNode_PassCut::onStartupResultDemo() {
  AddEventSkill(PassCmdSkill(GetEventOwnerChara()));
  AddEventSkill(PassCmdSkill(GetEventParamChara(0)));
}

void EventNode_PassCut::OnPlayResultDemo() {
  Chara* cutter = GetEventOwnerChara();
  Chara* passer = GetEventParamChara(0);
  if (!cutter || !passer || !_pass_end_chara) return;
  const std::string height = PassHeight(passer);
  const bool is_back = LeagueUtil::IsBackPass(*passer, *_pass_end_chara);
  // Each true term flips the mirroring, so two of them cancel out. A back pass, an enemy cutter
  // and a passer from the user's side attacking to the right make three flips, and the cut-in is
  // mirrored.
  const bool is_rev =
      is_back ^ cutter->IsEnemy() ^ (passer->GetGoalDir_X(1.0f) > 0.0f) ^ passer->IsEnemy();
  // A cancelled cut shows only the joint cut-in and returns before the fans, the stop count and
  // the combo check.
  if (IsCmd(cutter, CMD_TYPE::PASS_CUT_CANCEL)) {
    SetPassCutDemo(CreateAddDemo("pass_" + height + "_joint", is_rev), *cutter, *passer);
    return;
  }
  const SkillDataActive* skill = PassCmdSkill(cutter);
  if (skill) {
    cutter->AddSkillUseCount(*skill);
    // The skill's cut-in comes in addition to the success or fail one below, so a skill cut shows
    // two.
    SetPassCutDemo(CreateAddDemo(skill->GetDemoName(0), is_rev), *cutter, *passer);
  }
  SetPassCutDemo(
      CreateAddDemo("pass_" + height + (_is_pass_cut_win ? "_cut_success" : "_cut_fail"), is_rev),
      *cutter, *passer);
  if (_is_pass_cut_win) {
    GetLeague()->SetBallChara(cutter);
    cutter->AddFan(skill ? Def::FAN_VAL_PASS_CUT_WIN : Def::FAN_VAL_PASS_CUT_WIN_SP);
  } else {
    cutter->AddFan(skill ? Def::FAN_VAL_PASS_CUT_LOSE : Def::FAN_VAL_PASS_CUT_LOSE_SP);
    cutter->SetStopCnt(Def::ACTION_STOP_CNT_PASS_CUT_FAIL);
  }
  if (EventActionCombo* combo = GetActionCombo()) combo->UpdateActionComboResetCheck(nullptr);
}

void EventNode_PassCut::SetPassCutDemo(EventDemo& demo, Chara& cutter, Chara& passer) const {
  demo.SetDemo_2P({&cutter})
      .SetGaugeChara_1P(&passer, MARK::PASS)
      .SetGaugeChara_2P(&cutter, MARK::TEC, MARK::PASS)
      .SetFateChara({&cutter, &passer})
      .SetSkill(&cutter, PassCmdSkill(&cutter), GetDemoStartSPPoint(cutter))
      .SetDemoTitle(GetDuelDemoTitle(cutter, passer))
      .SetSuccessPer(LeagueUtil::GetCalcDemoSuccessPer(cutter, passer));
}

void EventNode_PassEnd::OnExeEvent() {
  _is_shoot_select = false;
  Chara* receiver = GetEventOwnerChara();
  EventLeague& league = *GetLeague();
  // Must read the ball holder before SetBallChara overwrites him with the receiver.
  league.SetPassPrevBallChara(league.GetLeagueContext().GetBallChara());
  if (!receiver) return;
  league.SetBallChara(receiver);
  receiver->ResetStopCnt();
  if (receiver->IsShootRange(false, 1.0f)) {
    // Set even when there is no factory to make the shoot selection; it also suppresses the
    // arrival cut-in in OnPlayResultDemo.
    _is_shoot_select = true;
    if (EventFactory* f = league.GetEventFactory()) {
      PushFollowUp(f->CreateShootSelect(), receiver, {GetEventParamChara(0)});
    }
  }
  // A pass nobody could cut ends the combo here when it went to the other side.
  if (_pass_cut_num == 0) {
    // With cuts queued, each cut that was not cancelled has made this check in its own result
    // demo.
    if (EventActionCombo* combo = GetActionCombo()) combo->UpdateActionComboResetCheck(nullptr);
  }
}

void EventNode_PassEnd::OnPlayResultDemo() {
  Chara* receiver = GetEventOwnerChara();
  Chara* passer = GetEventParamChara(0);
  if (_is_shoot_select || !receiver) return;
  const bool is_keeper = receiver->IsKeeper();
  // A keeper never gets the back variant: a low pass to him is "pass_low_end_keeper", while a
  // field player behind the passer gets "pass_back_low_end".
  const bool is_back = passer && !is_keeper && LeagueUtil::IsBackPass(*passer, *receiver);
  CreateAddDemo("pass_" + std::string(is_back ? "back_" : "") + PassHeight(passer) + "_end" +
                    (is_keeper ? "_keeper" : ""),
                IsDemoRev(*receiver))
      .SetDemo_1P({receiver})
      .SetGaugeChara_1P(receiver)
      .SetGaugeChara_2P(nullptr);
}

}  // namespace LeagueGame2
