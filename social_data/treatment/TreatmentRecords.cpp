/*
 * Builds the records that the lists hold, from a card or from the split fields of a list text.
 * Reading fields goes in a fixed order: the count is checked, the fields are read by position, and
 * a bad number rejects the whole record before costs or master names are looked up. The reason for
 * a rejection travels back in `why`, which must be empty on entry because it also serves as the
 * failure flag.
 */
#include "social_data/treatment/TreatmentRecords.h"

#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaMasterData.h"
#include "data/league/division/League2DataM.h"
#include "data/league/division/League2DivisionDataM.h"
#include "data/user/UserData.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"
#include "social_data/treatment/TreatmentCost.h"

namespace Treatment {

namespace {

constexpr const char* kUnknownDivision = "????";
constexpr const char* kNoEndTime = "0";

// Number fields of one record by position; the first that does not read is kept in `why`.
class Fields {
 public:
  // Holds references only, so the field list and `why` must outlive this object; both belong to
  // the caller of FromFields.
  Fields(const std::vector<std::string>& fields, std::string& why) : _fields(fields), _why(why) {}
  int32_t Int(std::size_t i) {
    // The index is not checked here, so HasFields must have passed first.
    const std::optional<int32_t> value = NumberText::ParseInt32(_fields[i]);
    // Later bad fields do not overwrite the reason: if fields 3 and 7 both fail, `why` names field
    // 3.
    if (!value && _why.empty()) {
      _why = "field " + std::to_string(i) + " \"" + _fields[i] + "\" is not a number";
    }
    // The 0 is just a filler that lets the remaining reads go on; the caller discards the record
    // once ok() is false.
    return value.value_or(0);
  }
  const std::string& Text(std::size_t i) const { return _fields[i]; }
  bool ok() const { return _why.empty(); }

 private:
  const std::vector<std::string>& _fields;
  std::string& _why;
};

bool HasFields(const std::vector<std::string>& fields, std::size_t count, std::string& why) {
  // Extra fields at the end are accepted and ignored; only too few reject the record.
  if (fields.size() >= count) return true;
  why = std::to_string(fields.size()) + " fields, " + std::to_string(count) + " wanted";
  return false;
}

}  // namespace

TreatmentInjurySelf::TreatmentInjurySelf(StdChara::CharaDataEx& card)
    : _man_id(card._man_id),
      _chara_id(card._chara_id),
      _injury(card.GetInjury()),
      _injury_time(card.GetInjuryTime()),
      _use_token_num(Treatment::UseTokenNum(_injury_time)),
      _user_id(UserData::GetUserId()),
      _user_name(UserData::GetOwnerName()) {}

DateTime TreatmentInjurySelf::InjuryDateTime() const {
  return _injury_time ? TimeManager::String2DateTime(*_injury_time) : DateTime::MinValue();
}

std::optional<TreatmentInjuryFriend> TreatmentInjuryFriend::FromFields(
    const std::vector<std::string>& fields, int32_t use_act_response, std::string& why) {
  if (!HasFields(fields, FIELD_COUNT, why)) return std::nullopt;
  Fields f(fields, why);
  TreatmentInjuryFriend r;
  r._target_userId = f.Int(0);
  r._man_id = f.Int(1);
  r._chara_id = f.Int(2);
  r._pose = f.Int(3);
  r._costume_id = f.Int(4);
  r._lv = f.Int(5);
  r._max_lv = f.Int(6);
  r._exp = f.Int(7);
  r._rarity = f.Int(8);
  r._rank = f.Int(9);
  r._injury = f.Int(10);
  // "0" leaves the optional empty, so the cost and the later check for ended injuries see no end
  // time instead of a text that is no date.
  if (f.Text(11) != kNoEndTime) r._injury_time = f.Text(11);
  r._rank_exp = f.Int(12);
  r._rank_exp_start = f.Int(13);
  r._target_user_name = f.Text(14);
  if (!f.ok()) return std::nullopt;
  r._use_act_response = use_act_response;
  // The namespace must be written out, because inside the class the plain name finds the member
  // getter.
  r._use_act_num = Treatment::UseActNum(r._injury_time, use_act_response);
  // A character without a master row keeps empty names; the record itself is still listed.
  if (const auto master = GameLib::GameMgr::GetCharaMasterData(r._chara_id)) {
    r._chara_name = master->_name.value_or("");
    r._chara_furigana = master->_furigana.value_or("");
  }
  return r;
}

std::optional<TreatmentInjuryLog> TreatmentInjuryLog::FromFields(
    const std::vector<std::string>& fields, std::string& why) {
  if (!HasFields(fields, FIELD_COUNT, why)) return std::nullopt;
  Fields f(fields, why);
  TreatmentInjuryLog r;
  r._target_user_id = f.Int(0);
  r._owner_name = f.Text(1);
  r._owner_lv = f.Int(2);
  r._rental_charaId = f.Int(3);
  r._rental_chara_pose = f.Int(4);
  r._rental_chara_costume_id = f.Int(5);
  r._friend_state = f.Int(6);
  r._deepest_division_id_map = f.Text(7);
  r._last_login = f.Text(8);
  r._treatment_time = f.Text(9);
  r._treatment_chara_id = f.Int(10);
  if (!f.ok()) return std::nullopt;
  // An unknown division does not reject the record; it just gets the placeholder name.
  r._deepest_division_name = DeepestDivisionName(r._deepest_division_id_map);
  return r;
}

std::string TreatmentInjuryLog::DeepestDivisionName(const std::string& division_id_map) {
  const std::vector<std::string> pieces = Common::SplitText(division_id_map, ":");
  // "3:12" gives league 3 and division 12; "3" or "3:12:1" has the wrong number of pieces and ends
  // here.
  if (pieces.size() != 2) return kUnknownDivision;
  const std::optional<int32_t> league_id = NumberText::ParseInt32(pieces[0]);
  const std::optional<int32_t> division_id = NumberText::ParseInt32(pieces[1]);
  if (!league_id || !division_id) return kUnknownDivision;
  const auto league = GameLib::GameMgr::GetLeagueDataM(*league_id);
  // Looked up with both ids, the division being searched within its league.
  const auto division = GameLib::GameMgr::GetLeagueDivisionDataM(*league_id, *division_id);
  if (!league || !division) return kUnknownDivision;
  return league->_name + division->_name;
}

}  // namespace Treatment
