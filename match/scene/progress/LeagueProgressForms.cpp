// Form fields of the match's progress requests.

#include "match/scene/progress/LeagueProgressForms.h"

#include <map>
#include <memory>
#include <set>

#include "foundation/common/CommonJson.h"
#include "match/scene/LeaguePitch.h"
#include "match/scene/start/StdLeague.h"
#include "match/sim/Chara.h"
#include "match/sim/Def.h"
#include "match/sim/RecordRead.h"

namespace LeagueGame2 {
namespace {

// Makes one record of the list texts: Entry({12, 3}) gives "|12,3|". The callers append records
// with nothing between them, so two of them read "|12,3||15,0|".
std::string Entry(std::initializer_list<int32_t> values) {
  std::string out = "|";
  bool first = true;
  for (int32_t v : values) {
    if (!first) out += ",";
    out += std::to_string(v);
    first = false;
  }
  return out + "|";
}

// The whole record travels as JSON text in a single form field.
std::string RecordText(const Dict& record) {
  return CommonJson::ConvertObjectToJsonStr(Value(record));
}

// Shared by the first-half and the result request, so both report the same four totals. The flag
// passed to the pitch is true for the opponent's side.
void AddTotals(Dict& form, const LeaguePitch& pitch) {
  form.Set("player_total_btl_point", pitch.GetTotalBtlPoint(false));
  form.Set("player_total_btl_point_base", pitch.GetTotalBtlPointBase(false));
  form.Set("enemy_total_btl_point", pitch.GetTotalBtlPoint(true));
  form.Set("enemy_total_btl_point_base", pitch.GetTotalBtlPointBase(true));
}

}  // namespace

int32_t GetSymbolType(const std::string& league_man_id) {
  // Without a "-", find returns npos and substr takes the whole id. So "12-3" gives 12, "7" gives
  // 7 and "ab-3" gives 0.
  return ReadWholeNumber(Value(league_man_id.substr(0, league_man_id.find('-')))).value_or(0);
}

Dict CreateSaveForm(int32_t user_id, const Dict& record, const std::string& league_man_id) {
  Dict form;
  form.Set("user_id", user_id);
  form.Set("play_data_str", RecordText(record));
  form.Set("symbol_type", GetSymbolType(league_man_id));
  form.Set("league_man_id", league_man_id);
  form.Set("league_key_id", League::StdLeague::GetLeagueKeyId());
  return form;
}

// The score fields are read from the pitch at the call while the record comes ready from the
// caller, so take the record at the same point of the match or the two will disagree.
Dict CreateGoalForm(LeaguePitch& pitch, int32_t user_id, const Dict& record,
                    const std::string& league_man_id) {
  Dict form;
  form.Set("user_id", user_id);
  form.Set("play_data_str", RecordText(record));
  form.Set("league_man_id", league_man_id);
  form.Set("league_key_id", League::StdLeague::GetLeagueKeyId());
  form.Set("score_1p", pitch.GetScore().GetScore1P());
  form.Set("score_2p", pitch.GetScore().GetScore2P());
  return form;
}

Dict CreateFirstHalfForm(LeaguePitch& pitch, bool is_halftime_skip,
                         const ActionPointObj* action_point) {
  Dict form;
  // The arguments stand for turn 0, phase 0, second half, ball not with the user, start data and
  // no running event. As start data the record leaves out the reserved substitutions.
  form.Set("play_data_str",
           RecordText(CreateDictionary(pitch, 0, 0, true, false, true, nullptr, action_point)));
  form.Set("is_halftime_skip", is_halftime_skip ? 1 : 0);
  AddTotals(form, pitch);
  return form;
}

// The shoot-out flag counts on a level score alone: 2-1 is a plain win whatever the flag says,
// while 1-1 with the flag false gives RESULT_VAL_PK_LOSE.
int32_t GetResultVal(int32_t score_1p, int32_t score_2p, bool is_pk_user_win) {
  if (score_1p > score_2p) return Def::RESULT_VAL_WIN;
  if (score_1p < score_2p) return Def::RESULT_VAL_LOSE;
  return is_pk_user_win ? Def::RESULT_VAL_PK_WIN : Def::RESULT_VAL_PK_LOSE;
}

Dict CreateResultForm(LeaguePitch& pitch, const ResultExtras& extras) {
  const int32_t score_1p = pitch.GetScore().GetScore1P();
  const int32_t score_2p = pitch.GetScore().GetScore2P();
  Dict form;
  form.Set("result", GetResultVal(score_1p, score_2p, extras.is_pk_user_win));
  form.Set("score", std::to_string(score_1p) + "-" + std::to_string(score_2p));
  form.Set("league_key_id", League::StdLeague::GetLeagueKeyId());
  AddTotals(form, pitch);
  // The turn, phase and ball arguments are the fixed ones of the first-half request, not the
  // match's last ones; the teams and the score are read from the pitch as they stand now.
  form.Set("play_data_str", RecordText(CreateDictionary(pitch, 0, 0, true, false, true, nullptr,
                                                        extras.action_point)));
  form.Set("fan", CreateFanList(pitch, extras.first_half_only));
  form.Set("shoot_info", CreateShootInfoList(pitch));
  form.Set("field_flg", CreateFieldFlgList(pitch));
  // With no skill used the field is left out, not sent empty. pk_result below differs: once set,
  // it is sent even when its text is empty.
  if (std::string use_skill = CreateUseSkillList(pitch); !use_skill.empty()) {
    form.Set("use_skill", std::move(use_skill));
  }
  if (extras.pk_result) form.Set("pk_result", *extras.pk_result);
  return form;
}

std::string CreateFanList(const LeaguePitch& pitch,
                          const std::vector<LoadSaveResult::FirstHalfOnly>& first_half_only) {
  std::string out;
  std::set<int32_t> listed;
  for (const std::unique_ptr<Chara>& c : pitch.GetAllAry(false)) {
    out += Entry({c->GetManId(), c->GetFan()});
    listed.insert(c->GetManId());
  }
  // A player the team still holds is listed once, with the team.
  for (const LoadSaveResult::FirstHalfOnly& p : first_half_only) {
    // insert reports whether the id was new, which also drops repeats within first_half_only. With
    // 5 and 6 in the team and 6, 9, 9 set aside, one entry for 9 is added.
    if (listed.insert(p.man_id).second) out += Entry({p.man_id, p.fan});
  }
  return out;
}

std::string CreateShootInfoList(const LeaguePitch& pitch) {
  std::string out;
  for (const std::unique_ptr<Chara>& c : pitch.GetAllAry(false)) {
    // Three numbers a player: "|12,3,1|" is player 12 with a shoot count of 3 and a success count
    // of 1. Players without a shot are listed too, with zeros.
    out += Entry({c->GetManId(), c->GetShootCnt(), c->GetShootSuccessCnt()});
  }
  return out;
}

std::string CreateFieldFlgList(const LeaguePitch& pitch) {
  std::string out;
  for (const std::unique_ptr<Chara>& c : pitch.GetAllAry(false)) {
    out += Entry({c->GetManId(), c->GetPlayGame()});
  }
  return out;
}

// The map adds up the uses but would list them by id, so `order` remembers the ids as they were
// met. If one player has 7 twice and then 3 once, and the next has 7 once, the text is
// "|7,3||3,1|".
std::string CreateUseSkillList(LeaguePitch& pitch) {
  std::vector<int32_t> order;
  std::map<int32_t, int32_t> counts;
  for (const std::unique_ptr<Chara>& c : pitch.GetAllAry(false)) {
    for (const auto& [skill_id, count] : c->GetUseSkillCount()) {
      // Has to come before the addition, which creates the entry and would make each id look
      // already met.
      if (counts.find(skill_id) == counts.end()) order.push_back(skill_id);
      counts[skill_id] += count;
    }
  }
  std::string out;
  for (int32_t id : order) out += Entry({id, counts[id]});
  return out;
}

}  // namespace LeagueGame2
