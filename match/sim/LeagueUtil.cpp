/*
 * Settles the match's contests and supplies the geometry, rating and id helpers around them. A
 * contest turns both players' stats into two strengths, scaled by skill, formation and command
 * state; GetCalcWinPer converts their gap into a chance, one draw decides, and the outcome is
 * written onto both Chara objects as well as returned. A shot is spread over separate calls:
 * GetShootPow gives the power, GetCalcShootPow takes off what a player in the way absorbs, and
 * ExeShootCheck expects the resulting number. GetCalcDemoSuccessPer reads a stored chance back, so
 * it has to follow the contest.
 */
#include "match/sim/LeagueUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "data/skill/SkillDataActive.h"
#include "foundation/common/CommonHitTests.h"
#include "foundation/common/CommonLog.h"
#include "foundation/record/NumberText.h"
#include "match/sim/Chara.h"
#include "match/sim/CmdNode.h"
#include "match/sim/Def.h"
#include "match/sim/FormationData.h"
#include "match/sim/LeagueContext.h"

namespace LeagueGame2 {
namespace {

constexpr int32_t kLeagueTypeExhibition = 1;

// Skill values are stored in thousandths, so 1500 multiplies a stat by 1.5. A player without a
// running skill gets the neutral 1.
float SkillFactor(const Chara& chara) {
  const CmdNode* node = chara.GetCmdNode();
  if (node == nullptr || !node->IsSkill() || node->GetSkillData() == nullptr) return 1.0f;
  return static_cast<float>(node->GetSkillData()->GetSkillVal()) * 0.001f;
}

// A player under CANT_MOVE still contests, with a fifth of its strength.
float StuckFactor(const Chara& chara) {
  const CmdNode* node = chara.GetCmdNode();
  return node != nullptr && node->IsCmdType(CMD_TYPE::CANT_MOVE) ? 0.2f : 1.0f;
}

// The bonus is a fraction, not a percentage: 0.1 adds a tenth in WithBonus. A player without a
// formation slot gets none.
float FormationBonus(const Chara& chara) {
  const FormationData* slot = chara.GetFormationData();
  return slot != nullptr ? slot->GetPerBouns() : 0.0f;
}

bool IsCmd(const Chara& chara, CMD_TYPE type) {
  return chara.GetCmdNode() != nullptr && chara.GetCmdNode()->IsCmdType(type);
}

// Q raised by the player's formation bonus: Q + Q x b.
float WithBonus(float q, const Chara& chara) {
  return q + q * FormationBonus(chara);
}

// Both flags are written together, so neither player keeps the result of an earlier contest.
void SetWinner(Chara& winner, Chara& loser) {
  winner.SetCmdSuccess(true);
  loser.SetCmdSuccess(false);
}

// The two chances add up to 1000: a first side at 640 leaves 360 for the second.
void SetDuelPer(Chara& first, Chara& second, int32_t per) {
  first.SetCmdSuccessPer(per);
  second.SetCmdSuccessPer(1000 - per);
}

// Vectors too short to have a direction become zero instead of being divided by almost nothing;
// the line helpers below rely on this when start and end coincide.
engine::Vec2 Normalized(engine::Vec2 v) {
  const float len = v.Length();
  return len > 1e-5f ? v / len : engine::Vec2{};
}

// Drops a perpendicular from the centre and requires its foot to lie between start and end. A
// circle that only overlaps beyond an end misses: for a line from (0,0) to (100,0), a centre at
// (105,3) with radius 10 fails because 105 exceeds 100. With start equal to end, this becomes a
// plain point-in-circle test.
bool IsHitLineCircle(engine::Vec2 center, float radius, engine::Vec2 start, engine::Vec2 end) {
  const engine::Vec2 line = end - start;
  const engine::Vec2 to_center = center - start;
  const engine::Vec2 dir = Normalized(line);
  const float along = Dot(dir, to_center);
  const engine::Vec2 proj = dir * along;
  const engine::Vec2 normal = to_center - proj;
  // The squared length of proj loses its sign, so the along test is what rejects a foot lying
  // behind the start.
  return Dot(proj, proj) <= Dot(line, line) && Dot(normal, normal) <= radius * radius &&
         along >= 0.0f;
}

std::optional<int32_t> ParseInt(std::string_view text) {
  int32_t out = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole text has to be used up: "12a", an empty text and a number beyond 32 bits all give
  // none.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return out;
}

std::optional<int32_t> GlobalManIdPart(std::string_view id, bool second) {
  // The search starts at the second character so that a leading minus stays with the first number:
  // "-5-12" splits into -5 and 12.
  const std::size_t dash = id.find('-', 1);
  if (dash == std::string_view::npos) return std::nullopt;
  return ParseInt(second ? id.substr(dash + 1) : id.substr(0, dash));
}

}  // namespace

// val2 is the strength of the first side, val1_player that of the second, and val1 tells whether
// the first side is the user's. Gaps up to 30 are an even contest. Beyond that, each further point
// moves the chance by 10 per mille: 200 against 145 is a gap of 55 and gives 750, while 145
// against 200 gives 250.
int32_t LeagueUtil::GetCalcWinPer(bool val1, float val2, float val1_player) {
  const float diff = std::fabs(val2 - val1_player);
  if (diff <= 30.0f) return 500;
  // Taking the 30 off first keeps the curve free of a jump: a gap of 31 gives about 510, not 810.
  const float t = std::clamp(diff - 30.0f, 0.0f, 100.0f) * 0.01f;
  float per = val2 > val1_player ? t + 0.5f : -t + 0.5f;
  // The limits depend on who is first, because the second side receives the remainder. Capping a
  // first-side opponent at 0.98 leaves the user's player 20 per mille, the same floor it has when
  // it is first itself.
  per = val1 ? std::clamp(per, 0.02f, 1.0f) : std::clamp(per, 0.0f, 0.98f);
  return static_cast<int32_t>(per * 1000.0f);
}

// Writes only the success flags. The stored chances stay as they are unless the caller has set
// them beforehand, as ExeShootCheck does.
bool LeagueUtil::tmp_GetForceWinChara(Chara& chara1, Chara& chara2) {
  if (chara1.IsEnemy()) {
    SetWinner(chara2, chara1);
    return false;
  }
  SetWinner(chara1, chara2);
  return true;
}

// chara1 carries the ball and is rated on dribble alone; chara2 defends with three quarters tec
// and one quarter dribble. Without skills or bonuses, dribble 150 meets tec 100 and dribble 80,
// which is 150 against 95, a gap of 55 and a chance of 750 for chara1.
bool LeagueUtil::ExeDribbleBtlCheck(LeagueContext& league, Chara& chara1, Chara& chara2) {
  // A defender standing by for a pass cut is passed without a contest (and without a draw).
  bool win = true;
  if (!IsCmd(chara2, CMD_TYPE::PASS_CUT_STANDBY)) {
    // A forced match leaves before the draw here, so it takes nothing from the random stream,
    // unlike in ExeShootCheck. Moving this line would shift the later random results of such
    // matches.
    if (league.Is1PWinForce()) return tmp_GetForceWinChara(chara1, chara2);
    const float kd = SkillFactor(chara1) * static_cast<float>(chara1.GetDribble());
    const float a = StuckFactor(chara1) * (kd + kd * FormationBonus(chara1));
    const float q = SkillFactor(chara2) * (static_cast<float>(chara2.GetTec()) * 0.75f +
                                           static_cast<float>(chara2.GetDribble()) * 0.25f);
    const float b = StuckFactor(chara2) * WithBonus(q, chara2);
    const int32_t per = GetCalcWinPer(!chara1.IsEnemy(), a, b);
    SetDuelPer(chara1, chara2, per);
    win = league.IsPercentTrue_1000(per);
  }
  // The standby case also arrives here, so its flags are set while the stored chances of both
  // players remain untouched.
  if (win) {
    SetWinner(chara1, chara2);
  } else {
    SetWinner(chara2, chara1);
  }
  return win;
}

// The cutter is the first side, so true means the pass was intercepted, and the chance given to
// GetCalcWinPer is the cutter's.
bool LeagueUtil::ExePassCutCheck(LeagueContext& league, bool is_cmd_passcut, Chara& passcut_chara,
                                 Chara& pass_chara) {
  const int32_t cost = passcut_chara.GetCalcUseStamina(Def::STAMINA_PASS_CUT);
  if (league.Is1PWinForce()) return tmp_GetForceWinChara(passcut_chara, pass_chara);
  // A cut made without the command drops to a fifth when stamina is below the cost; stamina equal
  // to the cost is enough. A commanded cut is exempt from this.
  const float tired = !is_cmd_passcut && passcut_chara.GetStamina() < cost ? 0.2f : 1.0f;
  const float pass = static_cast<float>(pass_chara.GetPass());
  const float q = SkillFactor(passcut_chara) *
                  (static_cast<float>(passcut_chara.GetTec()) * 0.75f + pass * 0.25f);
  const float a = tired * WithBonus(q, passcut_chara);
  const float kp = SkillFactor(pass_chara) * pass;
  const float b = StuckFactor(pass_chara) * (kp + kp * FormationBonus(pass_chara));
  const int32_t per = GetCalcWinPer(!passcut_chara.IsEnemy(), a, b);
  SetDuelPer(passcut_chara, pass_chara, per);
  if (league.IsPercentTrue_1000(per)) {
    SetWinner(passcut_chara, pass_chara);
    return true;
  }
  SetWinner(pass_chara, passcut_chara);
  return false;
}

// Power falls in steps with the distance to the keeper, who contributes only a position. With a
// range of 200, a shot from within 100 keeps full power, from within 150 it keeps 0.8 (0.66 when
// direct), and from farther out 0.5 (0.33 when direct), with no cut-off beyond the range. A shoot
// value of 100 from 120 away therefore gives 80 before the bonus.
int32_t LeagueUtil::GetShootPow(const Chara& shoot_chara, const Chara& keeper_chara) {
  const engine::Vec2 d = shoot_chara.GetPos() - keeper_chara.GetPos();
  const float len_sqr = Dot(d, d);
  const float range = shoot_chara.GetShootRange();
  const bool direct = IsCmd(shoot_chara, CMD_TYPE::DIRECT_SHOOT);
  const float half = range * 0.5f;
  const float three_quarters = range * 0.75f;
  float rate = direct ? 0.33f : 0.5f;
  if (len_sqr <= half * half) {
    rate = 1.0f;
  } else if (len_sqr <= three_quarters * three_quarters) {
    rate = direct ? 0.66f : 0.8f;
  }
  const float x = rate * (SkillFactor(shoot_chara) * static_cast<float>(shoot_chara.GetShoot()));
  // The fraction is dropped only here, after every factor has been applied.
  return static_cast<int32_t>(StuckFactor(shoot_chara) * WithBonus(x, shoot_chara));
}

// Half the player's tec is truncated before the subtraction: 100 against tec 75 leaves 63. The
// result has no floor and may go below zero, which GetCalcWinPer copes with because it limits the
// chance, not the strengths.
int32_t LeagueUtil::GetCalcShootPow(int32_t shoot_pow, const Chara& shoot_decay_chara) {
  return shoot_pow - static_cast<int32_t>(static_cast<float>(shoot_decay_chara.GetTec()) * 0.5f);
}

// shoot_pow already contains the shooter's skill, distance, bonus and CANT_MOVE factor, so only
// the keeper's side is scaled here; applying them again would count them twice.
bool LeagueUtil::ExeShootCheck(LeagueContext& league, Chara& shoot_chara, int32_t shoot_pow,
                               Chara& keeper_chara) {
  const float q = SkillFactor(keeper_chara) * (static_cast<float>(keeper_chara.GetTec()) * 0.75f +
                                               static_cast<float>(keeper_chara.GetShoot()) * 0.25f);
  const float b = StuckFactor(keeper_chara) * WithBonus(q, keeper_chara);
  const int32_t per = GetCalcWinPer(!shoot_chara.IsEnemy(), static_cast<float>(shoot_pow), b);
  // Stored ahead of the forced branch, so a forced shot still carries its computed chances for
  // GetCalcDemoSuccessPer to return.
  SetDuelPer(shoot_chara, keeper_chara, per);
  // The draw comes before the forced-win test, so a forced match advances the stream too.
  const bool goal = league.IsPercentTrue_1000(per);
  if (league.Is1PWinForce()) return tmp_GetForceWinChara(shoot_chara, keeper_chara);
  if (goal) {
    SetWinner(shoot_chara, keeper_chara);
  } else {
    SetWinner(keeper_chara, shoot_chara);
  }
  return goal;
}

std::array<std::string, 3> LeagueUtil::GetLogBaseInfo(const Chara& c) {
  using NumberText::FormatFloat;
  const std::string head = "[league]_check: lgid:" + std::to_string(c.GetLgManId());
  const FormationData* slot = c.GetFormationData();
  // A default-built slot stands in for a missing one, so the formation line is always produced. It
  // must live until the return, because f may refer to it.
  const FormationData none;
  const FormationData& f = slot != nullptr ? *slot : none;
  return {
      head + " Total " + c.GetName() + " [stamina:" + std::to_string(c.GetStamina()) + "/" +
          std::to_string(c.GetStaminaMax()) + "] [shoot:" + std::to_string(c.GetShoot()) +
          " dribble:" + std::to_string(c.GetDribble()) + " pass:" + std::to_string(c.GetPass()) +
          " defence:" + std::to_string(c.GetTec()) + " shoot_range:" +
          FormatFloat(c.GetShootRange()) + " pass_range:" + FormatFloat(c.GetPassRange()) +
          " skill_per:" + std::to_string(c.GetAISkillUsePer()) +
          " map_speed:" + FormatFloat(c.GetSpeedPlain()) + "] ",
      head + " Base " + c.GetName() + "[shoot:" + std::to_string(c.GetShootBase(true)) +
          " dribble:" + std::to_string(c.GetDribbleBase(true)) + " pass:" +
          std::to_string(c.GetPassBase(true)) + " defence:" + std::to_string(c.GetTecBase(true)) +
          " shoot_range:" + FormatFloat(c.GetShootRangeBase()) + ",pass_range" +
          FormatFloat(c.GetPassRange()) + "] ",
      head + " Formation [ shoot:" + FormatFloat(f.GetShootRate()) +
          " dribble:" + FormatFloat(f.GetDribbleRate()) + " pass:" + FormatFloat(f.GetPassRate()) +
          " defence:" + FormatFloat(f.GetDefenceRate()) + " map_speed:" +
          FormatFloat(f.GetMapSpeed()) + " shoot_range:" + FormatFloat(f.GetShootRange()) +
          " per_bounus:" + FormatFloat(f.GetPerBouns()) +
          " AI_skill_per:" + std::to_string(f.GetAiSkillPer()) + "]",
  };
}

void LeagueUtil::SetLogBaseInfo(const Chara& chara) {
  for (const std::string& line : GetLogBaseInfo(chara)) CommonLog::Log(line);
}

// The player and the node are chosen as a pair, so the title always comes from the node passed in
// with the chosen player.
std::string LeagueUtil::GetCalcDemoTitle(const Chara& chara1, const CmdNode& chara1_node,
                                         const Chara& chara2, const CmdNode& chara2_node) {
  return chara1.IsEnemy() ? GetCalcDemoTitle(chara2, chara2_node)
                          : GetCalcDemoTitle(chara1, chara1_node);
}

std::string LeagueUtil::GetCalcDemoTitle(const Chara& /*chara1*/, const CmdNode& chara1_node) {
  const SkillDataActive* skill = chara1_node.GetSkillData();
  return skill != nullptr ? skill->_skill_name : chara1_node.GetText();
}

bool LeagueUtil::IsHitCharaCourseCheck(const Chara& chara, engine::Vec2 target_pos,
                                       const LeagueContext& league) {
  const engine::Vec2 d = target_pos - chara.GetPos();
  const float len = d.Length();
  // The probe is always 50 ahead, even when the target is nearer than that. If the target equals
  // the player's position there is no direction, and the probe falls on the player itself.
  const engine::Vec2 check = chara.GetPos() + (len > 0.0f ? d / len : engine::Vec2{}) * 50.0f;
  for (const Chara* other : league.GetTargetTeamAry(chara)) {
    if (other != nullptr &&
        CommonHitTests::GetCalcPointLengthSqr(other->GetPos(), check) <= 625.0f) {
      return true;
    }
  }
  return false;
}

// If chara1 is the opponent and holds 300, chara2 holds the other 700, and 700 is returned.
int32_t LeagueUtil::GetCalcDemoSuccessPer(const Chara& chara1, const Chara& chara2) {
  return chara1.IsEnemy() ? chara2.GetCmdSuccessPer() : chara1.GetCmdSuccessPer();
}

bool LeagueUtil::IsHitPassCutCheck(const Chara& cut_chara, engine::Vec2 start_pos,
                                   engine::Vec2 end_pos) {
  return IsHitLineCircle(cut_chara.GetPos(), cut_chara.GetPassCutRadius(), start_pos, end_pos);
}

// Tells only whether the shot passes close enough; the loss of power is worked out by
// GetCalcShootPow.
bool LeagueUtil::IsHitShootCutCheck(const Chara& cut_chara, engine::Vec2 start_pos,
                                    engine::Vec2 end_pos) {
  return IsHitLineCircle(cut_chara.GetPos(), cut_chara.GetShootDecayRadius(), start_pos, end_pos);
}

// The line is treated as endless, so the result may lie outside the two points: (30,40) on a line
// from (0,0) to (10,0) gives (30,0). When both points coincide, the start is returned.
engine::Vec2 LeagueUtil::GetLinePos(engine::Vec2 pos, engine::Vec2 line_start_pos,
                                    engine::Vec2 line_end_pos) {
  const engine::Vec2 dir = Normalized(line_end_pos - line_start_pos);
  return line_start_pos + dir * Dot(dir, pos - line_start_pos);
}

// Only movement along x counts, measured against the passer's attacking direction. For a player
// attacking towards larger x, a pass from 500 to 480 gives -20 and is a back pass; the small
// margin keeps square passes out.
bool LeagueUtil::IsBackPass(const Chara& pass_start_chara, const Chara& pass_end_chara) {
  const engine::Vec2 pass = pass_end_chara.GetPos() - pass_start_chara.GetPos();
  return Dot(pass, {pass_start_chara.GetGoalDir_X(1.0f), 0.0f}) < -0.1f;
}

bool LeagueUtil::IsUpSideArea(engine::Vec2 pos) {
  return CommonHitTests::IsHitRect2Point(Def::SIDE_AREA_UP, pos);
}

bool LeagueUtil::IsDownSideArea(engine::Vec2 pos) {
  return CommonHitTests::IsHitRect2Point(Def::SIDE_AREA_DOWN, pos);
}

// The centre is whatever the two side areas leave over, so a point off the pitch can count as
// centre too.
bool LeagueUtil::IsCenterArea(engine::Vec2 pos) {
  return !IsUpSideArea(pos) && !IsDownSideArea(pos);
}

// Turns a position half a circle around (525,340), so (100,40) becomes (950,640). Applying it
// again leads back to the start.
engine::Vec2 LeagueUtil::GetCalcLeaguePosCenterRev(engine::Vec2 pos) {
  return {525.0f - (pos.x - 525.0f), 340.0f - (pos.y - 340.0f)};
}

// The root flattens high values: 100 gives a speed of 1.0, and the upper limit of 4.0 is reached
// at 12100. The parameter must not be negative, since the root would then not be a number.
float LeagueUtil::GetCalcCharaMapMoveSpeed(float dribble_param) {
  return std::clamp(std::sqrt(dribble_param) * 3.0f * 0.01f + 0.7f, 0.7f, 4.0f);
}

float LeagueUtil::GetCalcCharaShootRangeBase(float shoot_param) {
  // The limit applies to the root alone, so the range stays between the base and the base plus the
  // maximum bonus; 64 asks for 8 extra.
  return std::clamp(std::sqrt(shoot_param), 0.0f, Def::CHARA_SHOOT_RANGE_PARAM_BOUNUS_MAX) +
         Def::CHARA_SHOOT_RANGE;
}

std::string LeagueUtil::GetGlobalManId(int32_t user_id, int32_t man_id) {
  return std::to_string(user_id) + "-" + std::to_string(man_id);
}

std::optional<int32_t> LeagueUtil::GetUserId_fromGlobalManId(std::string_view global_man_id) {
  return GlobalManIdPart(global_man_id, false);
}

std::optional<int32_t> LeagueUtil::GetManId_fromGlobalManId(std::string_view global_man_id) {
  return GlobalManIdPart(global_man_id, true);
}

std::string LeagueUtil::CreateLeagueManId(int32_t a_league_type, int32_t a_league_id,
                                          int32_t a_division_id, int32_t a_division_cnt) {
  // An exhibition has its division fields zeroed, so its ids do not differ by whatever the caller
  // passes there.
  if (a_league_type == kLeagueTypeExhibition) {
    a_division_id = 0;
    a_division_cnt = 0;
  }
  char buf[64];
  // The widths are minimums: type 2, league 15, division 3 and count 1 give "0200150301", and a
  // larger number lengthens the id instead of being cut. The buffer holds even four full-length
  // 32-bit numbers.
  std::snprintf(buf, sizeof buf, "%02d%04d%02d%02d", a_league_type, a_league_id, a_division_id,
                a_division_cnt);
  return buf;
}

int32_t LeagueUtil::toFWStartIndex(int32_t index) {
  return toGKStartIndex(index);
}

// Mirrors places 0 to 10, so 0 swaps with 10 and 3 with 7, and a second call restores the place.
// Indexes above 10 pass through unchanged and negative ones become 0, so those negatives cannot be
// mapped back.
int32_t LeagueUtil::toGKStartIndex(int32_t index) {
  if (index > 10) return index;
  if (index < 0) return 0;
  return 10 - index;
}

std::optional<float> LeagueUtil::GetSkillVal(int32_t skill_lv) {
  // The test for negatives comes before the cast, which would turn -1 into a huge index.
  if (skill_lv < 0 || skill_lv >= static_cast<int32_t>(Def::SKILL_RATE.size())) {
    return std::nullopt;
  }
  return Def::SKILL_RATE[static_cast<std::size_t>(skill_lv)];
}

// A condition of 75 is neutral: main 100 and sub 40 give 110 with skill 1, and a condition of 150
// doubles that.
float LeagueUtil::GetCalcVSVal(float main, float sub, float condition, float skill) {
  return (sub * 0.25f + main) * (condition / 75.0f) * skill;
}

// Truncation makes this a step function: a sum of 1000 gives 1, and 999 still gives 0.
int32_t LeagueUtil::GetCalcCriticalVal(float main, float sub) {
  return static_cast<int32_t>((main + sub) * 0.2f / 200.0f);
}

float LeagueUtil::GetCalcVal_Defence(float main, float sub, float skill, float rare,
                                     float base_rate) {
  return (main * 0.75f + sub * 0.25f) * skill * rare * base_rate;
}

float LeagueUtil::GetCalcVal_Offence(float main, float skill, float rare, float base_rate) {
  return main * skill * rare * base_rate;
}

bool LeagueUtil::IsBallOutArea(engine::Vec2 pos) {
  for (const engine::Rect& area : Def::BALL_SIDE_OUT_AREA) {
    if (CommonHitTests::IsHitRect2Point(area, pos)) return true;
  }
  return false;
}

}  // namespace LeagueGame2
