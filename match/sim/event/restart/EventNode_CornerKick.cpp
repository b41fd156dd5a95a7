// The corner kick's line-up, the kicker's choice and the corner pass.

#include "match/sim/event/restart/EventNode_CornerKick.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "data/skill/SkillDataActive.h"
#include "foundation/common/CommonDraws.h"
#include "match/sim/Chara.h"
#include "match/sim/CmdNode.h"
#include "match/sim/Def.h"
#include "match/sim/FormationData.h"
#include "match/sim/LeagueContext.h"
#include "match/sim/event/EventActionCombo.h"
#include "match/sim/event/EventCmdPanel.h"
#include "match/sim/event/EventLeague.h"
#include "match/sim/event/EventNode_Pass.h"
#include "match/sim/event/EventPitch.h"

namespace LeagueGame2 {
namespace {

using PT = POSITION_TYPE;
// Line-up positions are written for a side attacking to the right with the corner at the bottom.
// tmp_GetCalcPos mirrors them about this centre for the other cases.
constexpr float CENTER_X = 525.0f;
constexpr float CENTER_Y = 340.0f;
// Defenders of slots 1 to 4 stand 20 to 42.5 from their man.
constexpr float MARK_RANGE = 25.0f;
constexpr float MARK_OFFSET = 20.0f;

// The strict comparison keeps the earlier player on a tie: values 70, 85, 85 give the second one.
// Null when only keepers or filtered-out players are in the list.
Chara* MostBy(const std::vector<Chara*>& list, int32_t (Chara::*value)() const,
              const std::function<bool(const Chara&)>& filter) {
  Chara* best = nullptr;
  for (Chara* c : list) {
    if (c->IsKeeper() || !filter(*c)) continue;
    if (!best || (c->*value)() > (best->*value)()) best = c;
  }
  return best;
}

bool Any(const Chara&) {
  return true;
}

// The elector's choice, or the list's last player when it finds nobody; taken off the list.
Chara* Take(std::vector<Chara*>& list, Chara* chosen) {
  // The list must not be empty and must contain the chosen player, or back() and erase() are
  // undefined. SetupCornerKickPosition tests both lists for empty before it calls.
  if (!chosen) chosen = list.back();
  list.erase(std::find(list.begin(), list.end(), chosen));
  return chosen;
}

// One player of the kicking side for a slot.
Chara* ElectKicking(size_t slot, const std::vector<Chara*>& list) {
  // Slots 1 and 4 ask the same question of a list that has shrunk in between, so slot 4 gets the
  // best shooter still left.
  switch (slot) {
    case 1:
    case 4:
      return EventNode_CornerKick::tmp_GetShootMost(list);
    case 2:
      return MostBy(list, &Chara::GetShoot,
                    [](const Chara& c) { return c.GetPositionType() == PT::DF_CB; });
    case 3:
      return EventNode_CornerKick::tmp_GetPassMost(list);
    case 5:
      return EventNode_CornerKick::tmp_GetPositionChara(list, {PT::MF_DMF, PT::DF_SB, PT::DF_CB});
    case 6:
      return EventNode_CornerKick::tmp_GetPositionChara(
          list, {PT::DF_SB, PT::DF_CB, PT::MF_SMF, PT::MF_DMF, PT::MF_OMF});
    case 7:
      return EventNode_CornerKick::tmp_GetPositionChara(
          list, {PT::DF_SB, PT::MF_SMF, PT::MF_DMF, PT::MF_OMF});
    default:
      // Null makes Take fall back on the last player of the list.
      return nullptr;
  }
}

// The defending side's types for a slot; none for the slots nobody marks.
std::vector<PT> DefendingTypes(size_t slot) {
  // The order of the types is a priority, because tmp_GetPositionChara tries them from first to
  // last.
  switch (slot) {
    case 0:
      return {PT::DF_SB, PT::DF_CB};
    case 1:
    case 2:
      return {PT::DF_CB};
    case 3:
      return {PT::MF_DMF, PT::DF_SB};
    case 4:
      return {PT::FW_CF, PT::FW_WG, PT::MF_OMF, PT::MF_DMF};
    case 5:
      return {PT::FW_CF, PT::FW_WG};
    default:
      return {};
  }
}

// A point at one of ten distances from offset to offset + 0.9 range around pos (two draws).
engine::Vec2 RandamPointOffset(engine::Vec2 pos, float range, float offset, KstRandom* rand) {
  // Two separate statements fix the order of the draws. The first is an angle in whole degrees,
  // turned into radians below; the second is a tenth of the range, so with range 25 and offset 20
  // a draw of 4 gives a distance of 30.
  const int32_t a = CommonDraws::GetRandVal(0, 360, rand);
  const int32_t b = CommonDraws::GetRandVal(0, 10, rand);
  const float rad = static_cast<float>(a) * 0.017453292f;
  const float dist = offset + static_cast<float>(b) * 0.1f * range;
  return {pos.x + dist * std::cos(rad), pos.y + dist * std::sin(rad)};
}

}  // namespace

Chara* EventNode_CornerKick::tmp_GetPassMost(const std::vector<Chara*>& list) {
  return MostBy(list, &Chara::GetPass, Any);
}

Chara* EventNode_CornerKick::tmp_GetShootMost(const std::vector<Chara*>& list) {
  return MostBy(list, &Chara::GetShoot, Any);
}

Chara* EventNode_CornerKick::tmp_GetPositionChara(const std::vector<Chara*>& list,
                                                  const std::vector<POSITION_TYPE>& types) {
  // Types form the outer loop, so an earlier type beats an earlier place in the list: with {DF_SB,
  // DF_CB}, a DF_SB at the end is taken before a DF_CB at the front.
  for (POSITION_TYPE type : types) {
    for (Chara* c : list) {
      if (!c->IsKeeper() && c->GetPositionType() == type) return c;
    }
  }
  return nullptr;
}

engine::Vec2 EventNode_CornerKick::tmp_GetCalcPos(engine::Vec2 pos, float radius) const {
  engine::Vec2 p =
      CommonDraws::GetRandamPoint(pos, radius, &GetLeague()->GetLeagueContext().GetRand());
  const Chara* owner = GetEventOwnerChara();
  // Mirroring follows the random draw, so the scatter is mirrored too. For a side attacking left,
  // x = 980 becomes 525 - 455 = 70; for a top corner, y = 100 becomes 340 + 240 = 580.
  if (owner && owner->GetGoalDir_X(1.0f) <= 0.0f) p.x = CENTER_X - (p.x - CENTER_X);
  if (!_is_bottom) p.y = CENTER_Y - (p.y - CENTER_Y);
  return p;
}

// Fills the slots in table order, taking a kicking player and, for slots 0 to 5, a defender off
// the two lists each time, then scatters whoever is left. The steps take random draws as they go,
// so changing their order changes the positions that follow. Without an owner it leaves the kicker
// null and the receivers empty, and StartupUserInput stops on that.
void EventNode_CornerKick::SetupCornerKickPosition() {
  const Chara* owner = GetEventOwnerChara();
  _corner_kick_pass_chara_list.clear();
  _corner_kick_chara = nullptr;
  if (!owner) return;
  EventPitch& pitch = GetPitch();
  LeagueContext& ctx = GetLeague()->GetLeagueContext();
  pitch.ResetStopCntCharaAll();
  std::vector<Chara*> kicking = ctx.GetMyTeamAry(*owner);
  std::vector<Chara*> defending = ctx.GetTargetTeamAry(*owner);
  // With the keepers off both lists, no step below can move them.
  std::erase(kicking, pitch.GetMyTeamKeeper(*owner));
  std::erase(defending, pitch.GetTargetTeamKeeper(*owner));
  _corner_kick_chara = tmp_GetPassMost(kicking);
  for (size_t slot = 0; slot < Def::CORNER_KICK_POS_DATA_ARY.size() && !kicking.empty(); ++slot) {
    const Def::CORNER_KICK_POS_DATA& data = Def::CORNER_KICK_POS_DATA_ARY[slot];
    Chara* kicker = Take(kicking, slot == 0 ? _corner_kick_chara : ElectKicking(slot, kicking));
    // Slot 0 holds the kicker, who cannot receive his own pass. Players scattered after the loop
    // are not receivers either.
    if (slot >= 1) _corner_kick_pass_chara_list.push_back(kicker);
    kicker->SetPos(tmp_GetCalcPos(data._pos, data._rand_radius));
    const std::vector<PT> types = DefendingTypes(slot);
    if (types.empty() || defending.empty()) continue;
    Chara* marker = Take(defending, tmp_GetPositionChara(defending, types));
    if (slot == 0) {
      const float x = static_cast<float>(Draw(980, 1000));
      marker->SetPos(tmp_GetCalcPos({x, CENTER_Y}, 0.0f));
    } else if (slot == 5) {
      marker->SetPos(tmp_GetCalcPos({670.0f, CENTER_Y}, 50.0f));
    } else {
      // Starts from the kicking player's final position, which is already mirrored, so
      // tmp_GetCalcPos must not be applied again.
      marker->SetPos(RandamPointOffset(kicker->GetPos(), MARK_RANGE, MARK_OFFSET, &ctx.GetRand()));
    }
  }
  for (Chara* c : kicking) {
    const float x = static_cast<float>(Draw(940, 980));
    const float y = static_cast<float>(Draw(100, 580));
    c->SetPos(tmp_GetCalcPos({x, y}, 0.0f));
  }
  for (Chara* c : defending) {
    const float x = static_cast<float>(Draw(940, 1000));
    const float y = static_cast<float>(Draw(100, 580));
    c->SetPos(tmp_GetCalcPos({x, y}, 0.0f));
  }
}

void EventNode_CornerKick::OnPlayEncountDemo() {
  CreateAddDemo("corner_kick_begin", false);
  if (EventActionCombo* combo = GetActionCombo()) {
    combo->UpdateActionComboResetCheck(GetEventOwnerChara());
  }
}

void EventNode_CornerKick::StartupUserInput() {
  // Must run first, since it elects the kicker and collects the receivers that the panel is opened
  // with.
  SetupCornerKickPosition();
  if (!_corner_kick_chara) return;
  EventLeague& league = *GetLeague();
  league.SetBallChara(_corner_kick_chara);
  EventCmdPanel& panel = league.GetCmdPanel();
  panel.StartSetPieceCmdPanel(EventCmdPanel::SET_PIECE_PANEL::CORNER_KICK, *_corner_kick_chara,
                              _corner_kick_pass_chara_list);
  if (league.GetLeagueContext().IsInputAutoSelect(*_corner_kick_chara)) {
    if (!panel.ExeAutoSelect(*_corner_kick_chara, true)) panel.Clear();
    return;
  }
  PlayInputDemo(_is_bottom ? "input_cornerkick_btm" : "input_cornerkick_top",
                IsDemoRev(*_corner_kick_chara));
}

void EventNode_CornerKick::OnExeEvent() {
  const CmdNode* node = GetLeague()->GetCmdPanel().GetResultNode();
  if (!_corner_kick_chara || !node) return;
  Chara* target = node->GetTargetPassChara();
  _corner_kick_chara->AddFan(Def::FAN_VAL_CORNER_KICK);
  _corner_kick_chara->SetCmdNode_UseStamina(node, true);
  // Fans and stamina are already settled at this point. A do-nothing pass still answers PASS and
  // names a target, so an exhausted kicker takes the corner all the same.
  if (!target || !node->IsCmdType(CMD_TYPE::PASS)) return;
  // Only a pass-and-go skill keeps the advance lock; a plain corner pass never does.
  const bool is_lock = node->IsSkill() && node->IsCmdType(CMD_TYPE::PASS_AND_GO);
  PushFollowUp(std::make_unique<EventNode_PassStart>(target, is_lock, true), _corner_kick_chara,
               {});
}

void EventNode_CornerKick::OnPlayResultDemo() {
  const CmdNode* node = _corner_kick_chara ? _corner_kick_chara->GetCmdNode() : nullptr;
  if (_corner_kick_chara && (!node || !node->IsSkill())) {
    CreateAddDemo(_is_bottom ? "corner_kick_bottom" : "corner_kick_top",
                  IsDemoRev(*_corner_kick_chara));
  }
  // Comes last, because the choice of demo above still reads the command.
  SetReqCmdNodeClear(_corner_kick_chara);
}

}  // namespace LeagueGame2
