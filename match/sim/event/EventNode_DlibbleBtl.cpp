// Deciding a dribble battle and choosing its cut-ins.

#include "match/sim/event/EventNode_DlibbleBtl.h"

#include <algorithm>

#include "data/skill/SkillDataActive.h"
#include "foundation/common/CommonDraws.h"
#include "match/sim/Chara.h"
#include "match/sim/CmdNode.h"
#include "match/sim/Def.h"
#include "match/sim/LeagueContext.h"
#include "match/sim/LeagueUtil.h"
#include "match/sim/event/EventActionCombo.h"
#include "match/sim/event/EventFactory.h"
#include "match/sim/event/EventLeague.h"
#include "match/sim/event/EventNode_MemberChange.h"

namespace LeagueGame2 {
namespace {

// Settles a dribble battle duel by duel in OnExeEvent, then turns the stored results into cut-ins
// in OnPlayResultDemo. onStartup must run first, as it takes the holder and the defenders from the
// owner and params. The two halves are joined by _result_ary, which holds one entry per defender
// at the same index, and by _last_ball_chara, the player who ends up with the ball. The scene is
// given that holder while the result demos are being filled in, and the combo follows in OnPlayEnd
// after they have played.
bool IsCmd(const CmdNode* node, CMD_TYPE type) {
  return node && node->IsCmdType(type);
}

const SkillDataActive* CmdSkill(const Chara* chara) {
  const CmdNode* node = chara ? chara->GetCmdNode() : nullptr;
  return node && node->IsSkill() ? node->GetSkillData() : nullptr;
}

using MARK = EventDemo::STATUS_INDEX;

}  // namespace

void DlibbleBtlEvent::onStartup() {
  _offence_chara = GetEventOwnerChara();
  _offece_node = _offence_chara ? _offence_chara->GetCmdNode() : nullptr;
  _defence_chara_ary = GetEventParamCharaList();
  // The later loops use each defender unchecked, so nulls must go here.
  std::erase(_defence_chara_ary, nullptr);
}

void DlibbleBtlEvent::onStartupEvent() {
  // StartupEvent has already registered the owner and params; AddEventChara drops the repeats.
  AddEventChara(_offence_chara);
  for (Chara* d : _defence_chara_ary) AddEventChara(d);
}

bool DlibbleBtlEvent::IsDribbleResult() const {
  return std::all_of(_result_ary.begin(), _result_ary.end(),
                     [](BTL_RESULT r) { return r == BTL_RESULT::DEFENCE_WAIT; });
}

void DlibbleBtlEvent::OnExeEvent() {
  // Entries after a lost duel keep this WIN without being fought. With three defenders, the first
  // standing off and the second winning, the array ends as DEFENCE_WAIT, LOSE, WIN, and the
  // cut-ins stop at the second.
  _result_ary.assign(_defence_chara_ary.size(), BTL_RESULT::WIN);
  LeagueContext& ctx = GetLeague()->GetLeagueContext();
  // If every defender stands off, no duel changes this and the ball stays with its present holder.
  _last_ball_chara = _start_ball_chara = ctx.GetBallChara();
  // A battle from the front that the opponent starts on the ball ends the user's combo at once.
  if (_kind != KIND::BACK && _start_ball_chara && _start_ball_chara->IsEnemy()) {
    if (EventActionCombo* combo = GetActionCombo()) {
      combo->SetActionComboTeamId_force(_start_ball_chara->GetTeamId());
      combo->ResetActionComboCnt(true);
    }
  }
  Chara* o = _offence_chara;
  if (!o) return;
  const SkillDataActive* o_skill = CmdSkill(o);
  // The holder's skill counts once per battle, however many defenders he meets. A defender's
  // counts only if his duel takes place.
  if (o_skill) o->AddSkillUseCount(*o_skill);
  for (size_t i = 0; i < _defence_chara_ary.size(); ++i) {
    Chara* d = _defence_chara_ary[i];
    // Standing off skips the check, the fan points and the skill count, and the next defender is
    // still met. The older form sends such a defender into a normal duel.
    if (_kind != KIND::OLD && IsCmd(d->GetCmdNode(), CMD_TYPE::DEFENCE_WAIT)) {
      _result_ary[i] = BTL_RESULT::DEFENCE_WAIT;
      d->SetStopCnt(Def::ACTION_STOP_CNT_DEFENCE_WAIT);
      continue;
    }
    bool is_win = LeagueUtil::ExeDribbleBtlCheck(ctx, *o, *d);
    const SkillDataActive* d_skill = CmdSkill(d);
    if (d_skill) d->AddSkillUseCount(*d_skill);
    // In the tutorial the check still runs, but its outcome is overwritten so that the holder wins
    // each duel.
    if (GetLeague()->IsTutorial()) {
      o->SetCmdSuccess(true);
      d->SetCmdSuccess(false);
      is_win = true;
    }
    if (!is_win) {
      // The draw is taken on every loss; only a loss by the side line can go out.
      const bool is_out_draw = CommonDraws::IsPercentTrue(50, &ctx.GetRand());
      // BALL_OUT needs both the draw and a holder in the out area; a successful draw in midfield
      // still gives LOSE.
      _result_ary[i] = is_out_draw && LeagueUtil::IsBallOutArea(o->GetPos()) ? BTL_RESULT::BALL_OUT
                                                                             : BTL_RESULT::LOSE;
      o->SetStopCnt(Def::ACTION_STOP_CNT_DRIBBLE_BTN);
      // Set for BALL_OUT as well, so this defender becomes the holder although a throw-in may
      // follow.
      _last_ball_chara = d;
      o->AddFan(o_skill ? Def::FAN_VAL_DRIBBLE_LOSE : Def::FAN_VAL_DRIBBLE_LOSE_SP);
      d->AddFan(d_skill ? Def::FAN_VAL_SLIDING_WIN_SP : Def::FAN_VAL_SLIDING_WIN);
      break;
    }
    _result_ary[i] = BTL_RESULT::WIN;
    _last_ball_chara = o;
    d->SetStopCnt(Def::ACTION_STOP_CNT_DRIBBLE_BTN);
    o->AddFan(o_skill ? Def::FAN_VAL_DRIBBLE_WIN : Def::FAN_VAL_DRIBBLE_WIN_SP);
    d->AddFan(d_skill ? Def::FAN_VAL_SLIDING_LOSE_SP : Def::FAN_VAL_SLIDING_LOSE);
  }
}

void DlibbleBtlEvent::onStartupResultDemo() {
  AddEventSkill(CmdSkill(_offence_chara));
  for (Chara* d : _defence_chara_ary) AddEventSkill(CmdSkill(d));
}

void DlibbleBtlEvent::OnPlayResultDemo() {
  if (!_offence_chara) return;
  if (const SkillDataActive* skill = CmdSkill(_offence_chara)) {
    SetTitle(skill->GetSkillName());
    Chara* first_defender = _defence_chara_ary.empty() ? nullptr : _defence_chara_ary.front();
    CreateAddDemo(skill->GetDemoName(0), IsDemoRev(*_offence_chara))
        .SetSkill(_offence_chara, skill, GetDemoStartSPPoint(*_offence_chara))
        .SetDemoTitle(GetTitle())
        .SetDemo_1P({_offence_chara})
        .SetGaugeChara_1P(_offence_chara, MARK::DRIBBLE)
        .SetGaugeChara_2P(nullptr, MARK::TEC, MARK::DRIBBLE)
        .SetFateChara({_offence_chara, first_defender});
  }
  for (size_t i = 0; i < _defence_chara_ary.size() && i < _result_ary.size(); ++i) {
    if (!tmp_PlayResultDemo(i)) break;
  }
  if (_last_ball_chara) {
    // Done after the loop because QueueBallOut reads the ball position for the throw-in, which
    // must come before the handover.
    GetLeague()->SetBallChara(_last_ball_chara);
    _last_ball_chara->SetPos_BtlWarp();
  }
}

bool DlibbleBtlEvent::tmp_PlayResultDemo(size_t index) {
  Chara& d = *_defence_chara_ary[index];
  Chara& o = *_offence_chara;
  const CmdNode* n = d.GetCmdNode();
  const BTL_RESULT result = _result_ary[index];
  // The defender's direction is inverted to match the holder's view. If the holder attacks towards
  // x = 0 and the defender the other way, both d_rev and o_rev are true.
  const bool d_rev = !IsDemoRev(d);
  const bool o_rev = IsDemoRev(o);
  if (const SkillDataActive* skill = CmdSkill(&d)) {
    if (!d.IsEnemy()) SetTitle(skill->GetSkillName());
    if (IsCmd(n, CMD_TYPE::SLIDING)) {
      CreateAddDemo(skill->GetDemoName(0), d_rev)
          .SetSkill(&d, skill, GetDemoStartSPPoint(d))
          .SetDemo_1P({&d})
          .SetGaugeChara_1P(nullptr, MARK::DRIBBLE)
          .SetGaugeChara_2P(&d, MARK::TEC, MARK::DRIBBLE)
          .SetFateChara({&d, &o})
          .SetSuccessPer(LeagueUtil::GetCalcDemoSuccessPer(o, d));
    }
  }
  const bool is_contest =
      IsCmd(_offece_node, CMD_TYPE::DRIBBLE) || IsCmd(_offece_node, CMD_TYPE::CANT_MOVE);
  const bool is_slide_cmd = IsCmd(n, CMD_TYPE::SLIDING) || IsCmd(n, CMD_TYPE::CANT_MOVE) ||
                            (_kind != KIND::OLD && IsCmd(n, CMD_TYPE::DEFENCE_WAIT));
  const bool is_slide = is_contest && is_slide_cmd;
  // Slide and avoid exclude each other, and both are false unless the holder dribbles or cannot
  // move. From behind, a dribble lost to a sliding defender gives "back_sliding_success"; against
  // a command outside the slide group it gives "back_dribble_btl_avoid".
  const bool is_avoid = is_contest && !is_slide_cmd;
  const char* prefix = _kind == KIND::BACK ? "back_" : "";

  switch (result) {
    case BTL_RESULT::WIN:
      if (is_slide) tmp_CreateAddDemo(std::string(prefix) + "sliding_fail", d_rev, o, d, false);
      break;
    case BTL_RESULT::DEFENCE_WAIT:
      if (IsDribbleResult()) tmp_CreateAddDemo("dribble_result", o_rev, o, o, false);
      break;
    case BTL_RESULT::BALL_OUT:
      if (is_slide) tmp_CreateAddDemo(std::string(prefix) + "sliding_success", d_rev, o, d, false);
      tmp_CreateAddDemo("ball_out_bottom", o_rev, o, d, false);
      QueueBallOut(d);
      break;
    case BTL_RESULT::LOSE:
      if (is_slide) tmp_CreateAddDemo(std::string(prefix) + "sliding_success", d_rev, o, d, false);
      break;
  }
  // The older form marks the gauges of its avoid cut-in too.
  if (is_avoid) {
    tmp_CreateAddDemo(std::string(prefix) + "dribble_btl_avoid", d_rev, o, d, _kind != KIND::OLD);
  }
  // False ends the caller's loop, matching the break in OnExeEvent.
  return result != BTL_RESULT::LOSE && result != BTL_RESULT::BALL_OUT;
}

void DlibbleBtlEvent::tmp_CreateAddDemo(const std::string& demo_name, bool demo_rev,
                                        Chara& offence_chara, Chara& defence_chara, bool is_avoid) {
  EventDemo& demo = CreateAddDemo(demo_name, demo_rev);
  demo.SetDemoTitle(GetDuelDemoTitle(offence_chara, defence_chara))
      .SetDemo_1P({&offence_chara})
      .SetDemo_2P({&defence_chara});
  if (is_avoid) {
    demo.SetGaugeChara_1P(&offence_chara).SetGaugeChara_2P(&defence_chara);
  } else {
    demo.SetGaugeChara_1P(&offence_chara, MARK::DRIBBLE)
        .SetGaugeChara_2P(&defence_chara, MARK::TEC, MARK::DRIBBLE);
  }
  demo.SetFateChara({&defence_chara, &offence_chara})
      .SetSuccessPer(LeagueUtil::GetCalcDemoSuccessPer(offence_chara, defence_chara));
}

void DlibbleBtlEvent::QueueBallOut(Chara& defender) {
  EventLeague& league = *GetLeague();
  // Pushed before the throw-in, so the substitution stands ahead of it in the queue.
  if (league.IsMemberChangeData()) {
    PushFollowUp(std::make_unique<EventNode_MemberChange>(), _offence_chara, {});
  }
  if (_kind == KIND::FRONT) CreateAddDemo("throw_in_begin", false);
  if (EventFactory* f = league.GetEventFactory()) {
    const engine::Vec3 ball = league.GetLeagueContext().GetBallPos();
    PushFollowUp(f->CreateThrowIn({ball.x, ball.y}, &defender), _offence_chara, {});
  }
}

void DlibbleBtlEvent::OnPlayEnd() {
  EventActionCombo* combo = GetActionCombo();
  if (!combo || !_last_ball_chara) return;
  combo->SetActionComboTeamId_force(_last_ball_chara->GetTeamId());
  if (_last_ball_chara->IsEnemy()) combo->ResetActionComboCnt(false);
  // Set again after the reset, so the last holder's team is the one that remains.
  combo->SetActionComboTeamId_force(_last_ball_chara->GetTeamId());
}

}  // namespace LeagueGame2
