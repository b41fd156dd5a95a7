#pragma once

// The player card: one heroine owned by a user, with rarity, level, experience, parameters,
// current costume, owned costumes with their trust, learned skills, condition and injury,
// position aptitudes and match records. Built from one server record: the comma-separated text
// under "_" (the user's own card, 54 items) or "n" (another user's card, 33 items).
//
// Copies (Clone) share the owned-costume entries and the shared records (skills, master
// rows); the dictionaries and lists themselves are copied.

#include <tsl/ordered_map.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaSkillData.h"
#include "data/chara/StdChara.h"
#include "foundation/time/DateTime.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

class CharaDataM;
class ResStrParser;
class SkillData;

namespace StdChara {

class CharaDataEx {
 public:
  enum class EQUIP : int32_t { POSSIBLE = 0, IMPOSSIBLE_SAME = 1 };
  using AppearanceDict = tsl::ordered_map<std::string, std::shared_ptr<AppearanceUserData>>;
  // Position key ("position1" .. "position10") to aptitude level.
  using ProperDict = tsl::ordered_map<std::string, int32_t>;
  static constexpr int32_t OWN_RECORD_ITEMS = 54;
  static constexpr int32_t OTHER_RECORD_ITEMS = 33;

  // The empty card, a placeholder.
  CharaDataEx() = default;
  // From a card record: "_" or "n", and optionally "ai_skill_use_per". A short record, an item
  // that is not a decimal integer, a bad owned-costume entry or a record with neither key fails
  // `status`; the card is then not to be used.
  CharaDataEx(const Dict& record, ReadStatus& status);

  std::shared_ptr<CharaDataEx> Clone() const { return std::make_shared<CharaDataEx>(*this); }
  // The heroine's name and "[id:{chara id},man_id:{card id}]".
  std::string ToString() const;
  // Debug tools: heroine, appearance, parameters 0 to 4, skills and master row of `source`.
  void CopyParamDebug(const CharaDataEx& source);
  int32_t GetLeagueManId() const { return _league_man_id; }
  void SetLeagueManId(int32_t id) { _league_man_id = id; }
  int32_t GetUniformId(int32_t /*uniform_index*/) const { return 0; }

  // --- parameters ---
  // The effective parameters 0 to 8; a missing current costume (or its master row) adds 0.
  ParamDict CalcParam() const;
  static int32_t CalcParamOneParam(int32_t base, int32_t training, int32_t max, int32_t board,
                                   int32_t skill, int32_t costume, int32_t ex_status);
  int32_t _shoot() const { return ParamAt(_param, 0); }
  int32_t _dribble() const { return ParamAt(_param, 1); }
  int32_t _pass() const { return ParamAt(_param, 2); }
  int32_t _technic() const { return ParamAt(_param, 3); }
  int32_t _stamina() const { return ParamAt(_param, 4); }
  int32_t _recovery() const { return ParamAt(_param, 5); }
  int32_t _company() const { return ParamAt(_param, 6); }
  int32_t _stadium() const { return ParamAt(_param, 7); }
  int32_t _clubhouse() const { return ParamAt(_param, 8); }
  int32_t _max_shoot() const { return ParamAt(_max_param, 0); }
  int32_t _max_dribble() const { return ParamAt(_max_param, 1); }
  int32_t _max_pass() const { return ParamAt(_max_param, 2); }
  int32_t _max_technic() const { return ParamAt(_max_param, 3); }
  // Stamina to clubhouse: MAX_CHARA_PARAM.
  static int32_t MaxOtherParam();
  // The cap of index 0 to 8, 0 for any other index.
  int32_t GetParamMax(int32_t index) const;
  int32_t GetTrainingParam(int32_t index) const { return ParamAt(_training_param, index); }
  int32_t GetBoardParam(int32_t index) const { return ParamAt(_board_param, index); }
  // value != 0: value >= cap; value == 0: base + training >= cap.
  bool IsBaseParamLimit(int32_t index, int32_t value) const;
  int32_t GetBaseParamLimit(int32_t index, int32_t addition) const;

  // --- level and rarity ---
  // The level cap of a rarity: 20, 30 .. 70 for 2 to 7, then 71 .. 75, 77 and 80; 1 otherwise.
  static int32_t GetMaxLevel(int32_t rarity);
  bool IsRarityMax() const;

  // --- condition and injury (only for player heroines; others give 0, false or none) ---
  // Recovery up to the clock is applied to the fields at each read.
  bool UpdateCondition();
  int32_t GetCondition();
  // "yyyy-MM-dd HH:mm:ss" of the next point while below MAX_CHARA_CONDITION_TIME.
  std::optional<std::string> GetConditionTime();
  void SetCondition(int32_t value);
  bool UpdateInjury();
  int32_t GetInjury();
  bool IsInjury() { return GetInjury() != 0; }
  // None while injured with the due time passed; else the due time's text.
  std::optional<std::string> GetInjuryTime();
  DateTime GetInjuryDateTime();

  // --- trust, costumes, aptitudes, skills, ids ---
  // Trust held on the base costume "0000"; 0 when the card has none.
  int32_t favor() const;
  std::shared_ptr<AppearanceUserData> GetAppearanceData(int32_t pose, int32_t costume) const;
  // The aptitude at a position key; 0 (logged) for a key that is not one of the ten.
  int32_t GetPositionProperLv(std::string_view position) const;
  bool IsGoodFW() const;
  bool IsGoodMF() const;
  bool IsGoodDF() const;
  bool IsGoodGK() const;
  // False for a passive skill; else whether a learned skill has the same id.
  bool IsEquipSkill(const SkillData& skill) const;
  bool IsSetHighSkillVal() const { return _highSkillValDic.has_value(); }
  // Best costume-skill strength per active-skill kind.
  void SetupHighSkillVal();
  CHARA_TYPE CharaType() const;
  // The owner is not the player.
  bool IsRental() const;
  static bool IsRentalID_fromManId(int32_t man_id);
  // "{user id}-{card id}", made on first call and kept.
  const std::string& GetGlobalManId();

  int32_t _user_id = 0;
  int32_t _man_id = 0;
  std::optional<std::string> _global_man_id;
  int32_t _chara_id = 0;
  int32_t _type = 0;
  int32_t _rarity = 0;
  int32_t _rank_exp = 0;
  int32_t _condition = 0;
  DateTime _condition_time = DateTime::MinValue();
  int32_t _injury = 0;
  DateTime _injury_time = DateTime::MinValue();
  int32_t _captain = 0;
  int32_t _rental = 0;
  int32_t _favorite = 0;
  int32_t _max_lv = 0;
  ParamDict _max_param;
  int32_t _lv = 0;
  int32_t _exp = 0;
  ParamDict _param;
  ParamDict _base_param;
  int32_t _prev_rank_exp = 0;
  int32_t _pose = 0;
  int32_t _costume = 0;
  DateTime _get_time = DateTime::MinValue();
  int32_t _league_game = 0;
  int32_t _league_get_point = 0;
  int32_t _league_shoot = 0;
  int32_t _exhibition_game = 0;
  int32_t _exhibition_get_point = 0;
  int32_t _exhibition_shoot = 0;
  // Only from rarity MAX_CHARA_RARITY_LIMIT up.
  std::shared_ptr<SkillData> _nova_skill;
  std::vector<int32_t> _properIdList;
  std::shared_ptr<AppearanceUserData> _now_appearance_user_data;
  AppearanceDict _appearance_data;
  ParamDict _training_param;
  ParamDict _board_param;
  // Sum of the learned passive skills' bonuses; keys 0 to 8, only 0 to 3 ever non-zero.
  ParamDict _skill_param;
  ParamDict _exStatusLvParam;
  ParamDict _exStatusParam;
  std::vector<CharaSkillData> _lern_skill;
  int32_t _new_scenario_num = 0;
  // Extra percentage on the match AI's chance of using a skill; below 1 adds nothing.
  int32_t _ai_skill_use_per = -1;
  int32_t _house_id = -1;
  std::vector<int32_t> _acquireSubSkillIdList;
  std::shared_ptr<const CharaDataM> _charaDataM;
  ProperDict _proper;
  // SkillDataActive::SKILL_TYPE to strength; none until SetupHighSkillVal.
  std::optional<std::map<int32_t, float>> _highSkillValDic;
  int32_t _league_man_id = 0;

 private:
  // Items 0 to 40 and 44 to 53; returns the base stamina of item 39.
  int32_t ReadOwnRecord(std::string_view text, ReadStatus& status);
  void ReadOtherRecord(std::string_view text, ReadStatus& status);
  // The owned costumes, learned skills and aptitude type ids at the parser's next three items.
  void ReadEntries(ResStrParser& items, ReadStatus& status);
  void FindNowAppearance();
  void SumPassiveSkills();
  void ReadNovaSkill();
  void MakeProper();
  // The costume bonus of index k of the current costume; 0 without one.
  int32_t CostumeBonus(int32_t k) const;
};

}  // namespace StdChara
