// The shared steps of the shot, keeper, goal and restart events.

#include "match/sim/event/shoot/SetPieceEvent.h"

#include <limits>
#include <optional>

#include "data/skill/SkillDataActive.h"
#include "foundation/common/CommonDraws.h"
#include "foundation/record/Value.h"
#include "match/sim/Chara.h"
#include "match/sim/CmdNode.h"
#include "match/sim/FormationData.h"
#include "match/sim/LeagueContext.h"
#include "match/sim/RecordRead.h"
#include "match/sim/event/EventCmdPanel.h"
#include "match/sim/event/EventLeague.h"
#include "match/sim/event/EventNode_MemberChange.h"
#include "match/sim/event/EventNode_Pass.h"
#include "match/sim/event/EventPitch.h"
#include "match/sim/event/EventPresenter.h"
#include "match/sim/event/LeagueCmdNode.h"
#include "match/sim/event/cmd/SkillCmdNode.h"

namespace LeagueGame2 {

// A null player or one without a command answers false, so callers need no check of their own. One
// command can answer several types, so a true for one type does not rule out another.
bool IsCmd(const Chara* chara, CMD_TYPE type) {
  return chara && chara->GetCmdNode() && chara->GetCmdNode()->IsCmdType(type);
}

// Null for any command that is not a skill, and for a null player.
const SkillDataActive* CmdSkill(const Chara* chara) {
  return IsCmd(chara, CMD_TYPE::SKILL) ? chara->GetCmdNode()->GetSkillData() : nullptr;
}

// Draws from the match's own random stream, unlike the calls to CommonDraws without a generator,
// so an extra or reordered draw shifts the later ones.
int32_t SetPieceEvent::Draw(int32_t min, int32_t max) const {
  return CommonDraws::GetRandVal(min, max, &GetLeague()->GetLeagueContext().GetRand());
}

// The pick is drawn before the presenter is looked up, so a match without one makes the same
// draws. It indexes the keys directly, so the list must not be empty; a single key gives pick 0.
void SetPieceEvent::PlayLeagueSe_Rand(std::initializer_list<const char*> keys) const {
  const int32_t pick = Draw(0, static_cast<int32_t>(keys.size()));
  if (EventPresenter* p = GetPresenter()) p->PlayLeagueSe(keys.begin()[pick]);
}

// Pushes the possible interceptions first and the end of the pass last. Without is_passcut the
// list stays empty and the pass end alone is pushed.
void SetPieceEvent::PushPassChain(Chara& passer, Chara& receiver, bool is_passcut,
                                  bool is_stray_pass) {
  // This event's own parameter players are kept out of the search for cutters.
  std::vector<const Chara*> exclude(GetEventParamCharaList().begin(),
                                    GetEventParamCharaList().end());
  std::vector<Chara*> cutters;
  if (is_passcut) cutters = GetLeague()->GetCreatePassCutCharaAry(passer, receiver, false, exclude);
  for (Chara* c : cutters) {
    PushFollowUp(std::make_unique<EventNode_PassCut>(false, is_stray_pass, &receiver), c,
                 {&passer});
  }
  PushFollowUp(std::make_unique<EventNode_PassEnd>(0), &receiver, {&passer});
}

// The panel keeps the node, so the returned pointer must not be deleted by the caller.
const CmdNode* SetPieceEvent::KeepDummyPass(const std::string& text, Chara* receiver) const {
  auto node = std::make_unique<LeagueCmdNode>(
      "dummy", text, -1, std::initializer_list<CMD_TYPE>{CMD_TYPE::PASS, CMD_TYPE::HI_PASS});
  node->SetTarget(receiver);
  return GetLeague()->GetCmdPanel().Keep(std::move(node));
}

namespace {

// A shot command; a direct one answers both shot types.
std::unique_ptr<LeagueCmdNode> MakeShootNode(const std::string& id, const std::string& text,
                                             int32_t use_val, bool is_direct) {
  if (is_direct) {
    return std::make_unique<LeagueCmdNode>(
        id, text, use_val,
        std::initializer_list<CMD_TYPE>{CMD_TYPE::SHOOT, CMD_TYPE::DIRECT_SHOOT});
  }
  return std::make_unique<LeagueCmdNode>(id, text, use_val,
                                         std::initializer_list<CMD_TYPE>{CMD_TYPE::SHOOT});
}

}  // namespace

const CmdNode* SetPieceEvent::KeepShootNode(const std::string& id, const std::string& text,
                                            int32_t use_val, bool is_direct) const {
  return GetLeague()->GetCmdPanel().Keep(MakeShootNode(id, text, use_val, is_direct));
}

// Picks the defender of this player's side whose formation place, not current position, is nearest
// to the ball. Squared lengths are enough for comparing, and the first one wins a tie: with 9, 4
// and 4 the second is taken.
Chara* SetPieceEvent::GetCornerKickChara(const Chara& side_chara) const {
  const std::vector<Chara*>& side = GetLeague()->GetLeagueContext().GetMyTeamAry(side_chara);
  const engine::Vec3 ball3 = GetLeague()->GetLeagueContext().GetBallPos();
  const engine::Vec2 ball{ball3.x, ball3.y};
  Chara* best = nullptr;
  float best_len = std::numeric_limits<float>::max();
  for (Chara* c : side) {
    if (!c || c->IsKeeper() || c->GetPositionCategory() != POSITION_CATEGORY::DF) continue;
    const engine::Vec2 d = c->GetFormationPos() - ball;
    const float len = d.x * d.x + d.y * d.y;
    if (len < best_len) {
      best_len = len;
      best = c;
    }
  }
  // With no defender found, the eleventh entry of the list takes the corner. A shorter list gives
  // null, so the result can be null.
  if (!best && side.size() > 10) best = side[10];
  return best;
}

// The caller's order decides the sides: a is shown first with the shot gauge, b second with two
// gauges. It returns the same demo, so callers can chain further settings or override these.
EventDemo& SetPieceEvent::SetShootDuel(EventDemo& demo, Chara* a, Chara* b) {
  using MARK = EventDemo::STATUS_INDEX;
  return demo.SetDemo_1P({a})
      .SetDemo_2P({b})
      .SetGaugeChara_1P(a, MARK::SHOOT)
      .SetGaugeChara_2P(b, MARK::TEC, MARK::SHOOT)
      .SetFateChara({a, b});
}

void SetPieceEvent::PushMemberChangeIfReserved(Chara* owner) {
  if (GetLeague()->IsMemberChangeData()) {
    PushFollowUp(std::make_unique<EventNode_MemberChange>(), owner, {});
  }
}

// A null node is written as 0 and -1, which ReadShootNode turns back into a plain shot, not into
// null.
void WriteShootNode(const CmdNode* node, Dict& record) {
  record.Set("shoot_node_is_direct_shoot", node && node->IsCmdType(CMD_TYPE::DIRECT_SHOOT) ? 1 : 0);
  const SkillDataActive* skill = node ? node->GetSkillData() : nullptr;
  record.Set("shoot_node_skill_id", skill ? skill->_skill_id : -1);
}

// Success does not promise a node: a record lacking either key returns true with a null node,
// while an unreadable number or a skill the shooter does not have returns false.
bool ReadShootNode(EventLeague& league, Chara& shooter, const Dict& record, const CmdNode** node) {
  *node = nullptr;
  const Value* direct = record.Find("shoot_node_is_direct_shoot");
  const Value* skill_id = record.Find("shoot_node_skill_id");
  if (!direct || !skill_id) return true;
  const std::optional<int32_t> is_direct = ReadWholeNumber(*direct);
  const std::optional<int32_t> id = ReadWholeNumber(*skill_id);
  if (!is_direct || !id) return false;
  EventCmdPanel& panel = league.GetCmdPanel();
  // A negative id means a shot without a skill: direct 1 with id -1 gives a node that answers both
  // shot types. For a skill the direct flag is checked for readability but otherwise unused.
  if (*id < 0) {
    *node = panel.Keep(MakeShootNode("shoot", "", 0, *is_direct > 0));
    return true;
  }
  // The skill is looked up on the shooter himself, so an id that is not his fails the restore.
  const SkillDataActive* skill = shooter.GetFindSkill(*id);
  if (!skill) return false;
  *node = panel.Keep(std::make_unique<SkillCmdNode>("skill_" + std::to_string(*id),
                                                    skill->GetSkillName(), 0, *skill));
  return true;
}

}  // namespace LeagueGame2
