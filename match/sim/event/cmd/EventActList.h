#pragma once

// A small weighted table of candidate actions (dribble, pass, tackle, shot, keeper save ...)
// with one seeded draw to pick among them, and the four one- or two-entry tables a player's
// offence, defence, shot and keeper choices are made from. No event of the match uses them
// yet; they keep the draw rule in one place for the kinds that will.

#include <cstdint>
#include <string>
#include <vector>

class KstRandom;
class SkillDataActive;

namespace LeagueGame2 {

class Chara;

enum class ACT_VAL : int32_t {
  NONE = 0,
  OFFENCE_DLIBBLE = 1,
  OFFENCE_LOW_PASS = 2,
  OFFENCE_HI_PASS = 3,
  OFFENCE_SHOOT_SELECT = 4,
  OFFENCE_NONE = 5,
  DEFENCE_SLIDING = 6,
  DEFENCE_TACKLE = 7,
  DEFENCE_PASS_CUT = 8,
  SHOOT_OFFENCE_SHOOT = 9,
  SHOOT_DEFENCE_PUNCHING = 10,
  SHOOT_DEFENCE_CATCH = 11,
  SHOOT_DEFENCE_GALL_POST = 12,
  SHOOT_DEFENCE_SHOOT_MISS = 13,
};

// One candidate action: its weight, its value, the skill it plays (null for a plain action)
// and the name shown for it.
class ACT_DATA {
 public:
  // A name that is not empty is kept; otherwise the skill's name, else the value's own.
  ACT_DATA(ACT_VAL val, const SkillDataActive* skill, std::string name);

  // The shown name of a plain action; empty for values that have none.
  static std::string GetDefName(ACT_VAL val);

  const std::string& GetName() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  bool IsSp() const { return _skill != nullptr; }
  bool IsVal_Pass() const {
    return _val == ACT_VAL::OFFENCE_LOW_PASS || _val == ACT_VAL::OFFENCE_HI_PASS;
  }
  bool IsVal_HiPass() const { return _val == ACT_VAL::OFFENCE_HI_PASS; }
  // The skill's name when one is set, else the value's own name.
  std::string GetCalcTitle() const;
  // The skill's name when one is set, else the given title.
  std::string GetCalcEventTitle(const std::string& base) const;

  int32_t _per = 0;
  ACT_VAL _val = ACT_VAL::NONE;
  const SkillDataActive* _skill = nullptr;
  std::string _name;
};

class ActList {
 public:
  // Appended with no skill and the value's own name; a negative weight counts as 0.
  void AddAct(ACT_VAL val, int32_t per);
  // One draw R in [0, sum); the first entry whose weight is above what is left of R wins,
  // each one passed takes its weight off R. Null (the draw still taken) when every weight is 0.
  ACT_DATA* GetSelectActData(KstRandom& rand);
  int32_t GetCalcSum() const;
  void Clear() { _act_list.clear(); }
  const std::vector<ACT_DATA>& GetActList() const { return _act_list; }

 private:
  std::vector<ACT_DATA> _act_list;
};

// The picked action of the player's table, with the special skill of the picked kind
// attached (asked of the player, whose SP switch may draw for the opponent's side).
// A sliding; its skill only when is_sp.
ACT_DATA GetCalcDefenceActData(Chara& chara, bool is_sp, KstRandom& rand);
// A shot selection in shoot range, else a dribble when is_target_hit, else nothing; the
// dribble skill only when is_sp.
ACT_DATA GetCalcOffenceActData(Chara& chara, bool is_sp, bool is_target_hit, KstRandom& rand);
// A shot; the direct or normal shot skill only when is_sp.
ACT_DATA GetCalcOffenceShootActData(Chara& chara, bool is_sp, bool is_direct_pass, KstRandom& rand);
// A punch or a catch on equal weights, with the keeper's skill of that kind.
ACT_DATA GetCalcDefenceShootActData(Chara& chara, KstRandom& rand);

}  // namespace LeagueGame2
