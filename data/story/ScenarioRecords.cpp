/*
 * Builds scenario records from master and user rows and words their unlock conditions for display.
 * A scenario row is read field by field, its condition cells are split at commas into
 * ConditionData, and its reward text is finally rewritten without board entries. GetConditionText
 * later combines a condition's number and parameters with a name supplied by the caller. Failures
 * go to the status passed in, and reading carries on past them, so a record is usable only if that
 * status is still good.
 */
#include "data/story/ScenarioRecords.h"

#include "data/chara/StdChara.h"
#include "data/object/ObjectManager.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"
#include "net/codec/CastMethod.h"

namespace Adv::StdAdv {

namespace {

constexpr int32_t kBoardObjectType = 11;
constexpr const char* kConditionKeys[] = {"condition0", "condition1", "condition2"};

// Used for condition cells, so that a null cell is split as empty text.
std::string NullAsEmpty(const Value& value) {
  return value.IsNull() ? std::string() : value.ToText();
}

// The reward list without its board entries, re-encoded one entry at a time.
void SplitBoardEntries(ScenarioInfo& info, ReadStatus& status) {
  if (info._reward.empty()) return;
  // A status of its own lets the decoder's message be passed on with the "reward: " prefix, and
  // keeps an earlier failure of the row from being mistaken for a decode error.
  ReadStatus decode;
  const auto entries = ObjectManager::DecodeObject(info._reward, decode);
  if (!decode) {
    status.Fail("reward: " + decode.error());
    return;
  }
  // Cleared only once decoding has succeeded, because the loop appends to it; a list that does not
  // decode keeps its text.
  info._reward.clear();
  info._is_lmb_release = false;
  for (const auto& entry : entries) {
    if (entry._type == kBoardObjectType) {
      // Board entries survive only as this flag. Types 3, 11 and 5 leave 3 and 5 in the text, and
      // a list of board entries alone leaves it empty.
      info._is_lmb_release = true;
    } else {
      info._reward +=
          ObjectManager::EncodeObjectExtra(entry._type, entry._id, entry._num, entry._extra);
    }
  }
}

// Drops the year and the time of day.
std::string MonthDay(const std::string& date_time) {
  return TimeManager::StringFormat(date_time, "MM/dd");
}

}  // namespace

ConditionData::ConditionData() : _param(PARAM_NUM) {}

// The pieces "6" and "20" give condition 6 with the parameters "20", "" and "", which
// GetConditionText shows as "Level is at least 20".
ConditionData::ConditionData(const std::vector<std::string>& pieces, ReadStatus& status) {
  if (pieces.empty()) return;
  const auto number = NumberText::ParseInt32(pieces[0]);
  if (!number) {
    status.Fail("condition number \"" + pieces[0] + "\" is not a number");
    return;
  }
  _condition = *number;
  _param.assign(PARAM_NUM, std::string());
  // Parameters sit one place below their piece; with five pieces, 1 to 3 are kept and piece 4 is
  // dropped.
  for (std::size_t i = 1; i < pieces.size() && i <= PARAM_NUM; ++i) _param[i - 1] = pieces[i];
}

ScenarioInfo::ScenarioInfo(const Dict& row, ReadStatus& status) {
  // The member's current value is passed as the fallback, so the defaults are stated only in the
  // class.
  _adv_id = CastMethod::GetString(row, "adv_id", _adv_id, status);
  _type = CastMethod::GetInt(row, "type", _type, status);
  _category_main = CastMethod::GetInt(row, "category_main", _category_main, status);
  _category_sub = CastMethod::GetInt(row, "category_sub", _category_sub, status);
  _chara_id = CastMethod::GetInt(row, "chara_id", _chara_id, status);
  _pose = CastMethod::GetInt(row, "pose", _pose, status);
  _costume = CastMethod::GetInt(row, "costume", _costume, status);
  PITCH_CAST_FIELDS(GetString, row, status, _head_title, _title, _reward);
  _reward_skill = CastMethod::GetInt(row, "reward_skill", _reward_skill, status);
  const Value* conditions[3] = {row.Find(kConditionKeys[0]), row.Find(kConditionKeys[1]),
                                row.Find(kConditionKeys[2])};
  // All or nothing: if one key is absent, no condition is read, so the list has either no entries
  // or three, in key order.
  if (conditions[0] && conditions[1] && conditions[2]) {
    for (const Value* condition : conditions) {
      _condition.emplace_back(Common::SplitText(NullAsEmpty(*condition), ","), status);
    }
  }
  _premise_adv_id = CastMethod::GetString(row, "premise_adv_id", _premise_adv_id, status);
  _best_adv_id = CastMethod::GetString(row, "best_adv_id", _best_adv_id, status);
  _skill_up_flg = CastMethod::GetInt(row, "skill_up_flg", _skill_up_flg, status);
  _hide_platform_flg = CastMethod::GetInt(row, "hide_platform_flg", _hide_platform_flg, status);
  // Must follow the read of the reward text above, which it takes apart and rewrites.
  SplitBoardEntries(*this, status);
}

ScenarioUserInfo::ScenarioUserInfo(const Dict& row, ReadStatus& status) {
  _adv_id = CastMethod::GetString(row, "adv_id", _adv_id, status);
  _select_state = CastMethod::GetInt(row, "select_state", _select_state, status);
  _read_flg = CastMethod::GetInt(row, "read_flg", _read_flg, status);
}

std::string GetConditionText(const ConditionData& data, std::string_view extra) {
  // The size checks are needed because a condition built from an empty list has no parameters at
  // all.
  const std::string p0 = data._param.size() > 0 ? data._param[0] : std::string();
  const std::string p1 = data._param.size() > 1 ? data._param[1] : std::string();
  const std::string name(extra);
  switch (static_cast<CONDITION>(data._condition)) {
    case CONDITION::TERM:
      // A term from 1 April to 15 April reads "Accessed on 04/01～04/15".
      return "Accessed on " + MonthDay(p0) + "～" + MonthDay(p1);
    case CONDITION::LOGIN_DAY:
      return "Login for " + p0 + " days in a row";
    case CONDITION::G:
      return "Get " + p0 + " gold";
    case CONDITION::TOTAL_SUPPORTER:
      return "Reach " + p0 + " total supporters";
    case CONDITION::CHARA:
      // Shows only the caller's name and ignores the parameters, so the caller has to look the
      // name up first.
      return name + " recruited";
    case CONDITION::CHARA_RARITY: {
      const auto rarity = NumberText::ParseInt32(p0);
      const auto& names = StdChara::RARITY_NAME();
      // Text that is not a number becomes -1 here; a rarity missing from the name table leaves the
      // end of the sentence blank.
      const auto it = names.find(StdChara::ChangeRarityForInt(rarity.value_or(-1)));
      return "Rarity is at least " + (it == names.end() ? std::string() : it->second);
    }
    case CONDITION::CHARA_LV:
      return "Level is at least " + p0;
    case CONDITION::CHARA_FAVOR:
      return "Trust is at least " + p0;
    case CONDITION::CHARA_APPEARANCE:
      return "Outfit unlocked: " + name;
    case CONDITION::SCENARIO:
      return "Scenario unlocked: " + name;
    case CONDITION::COMPANY_LV:
      return "Company level: " + p0;
    case CONDITION::STADIUM_LV:
      return "Stadium level " + p0;
    case CONDITION::CLUBHOUSE_LV:
      return "Clubhouse level: " + p0;
    case CONDITION::ITEM_NUM:
      return "Have " + p0 + " of " + name;
    case CONDITION::LEAGUE_DOMINATION:
      return "Cleared League: " + name;
    case CONDITION::LEAGUE_WIN:
      return "League victories: " + p0;
    case CONDITION::LEAGUE_LOSE:
      return "League losses: " + p0;
    case CONDITION::LEAGUE_DRAW:
      return "League draws: " + p0;
    case CONDITION::EXHIBITION_WIN:
      return "Exhibition victories: " + p0;
    case CONDITION::EXHIBITION_LOSE:
      return "Exhibition losses: " + p0;
    case CONDITION::EXHIBITION_DRAW:
      return "Exhibition draws: " + p0;
    case CONDITION::TOUR_NUM:
      return "Expeditions: " + p0;
    case CONDITION::PLAYER_NUM:
      return "Over " + p0 + "Players signed";
    case CONDITION::STAFF_NUM:
      return "Over " + p0 + "Staff signed";
    // NONE ends here too, so a default condition shows nothing.
    default:
      return {};
  }
}

}  // namespace Adv::StdAdv
