// The two comma-separated card records: the user's own card ("_", 54 items) and another user's
// card ("n", 33 items), with the owned-costume and learned-skill entries nested in them.

#include "data/chara/CharaDataEx.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "net/codec/ResStrParser.h"

namespace StdChara {

namespace {

// The next `count` items into parameters 0 .. count - 1 of a new dictionary.
ParamDict ReadParams(ResStrParser& items, int32_t count) {
  // Takes exactly `count` items from the shared cursor. A wrong count would shift every field read
  // after it.
  ParamDict params;
  for (int32_t k = 0; k < count; ++k) params[k] = items.GetValInc<int32_t>();
  return params;
}

// The length is tested before a field is assigned, so a short record leaves the card as it was.
// Extra items at the end are accepted and not read.
bool Split(ResStrParser& items, std::string_view text, int32_t count, ReadStatus& status) {
  items.SetSeparator(',');
  items.ImportString(text);
  if (items.Count() >= count) return true;
  status.Fail("card record has " + std::to_string(items.Count()) + " items, not " +
              std::to_string(count));
  return false;
}

// Copies an error from the parser's own status into the caller's. The readers call it after a run
// of items instead of after each one.
bool Checked(const ResStrParser& items, ReadStatus& status) {
  if (!items.status()) status.Fail("card record: " + items.status().error());
  return items.status().ok();
}

}  // namespace

// Items are taken strictly in record order: 41 up to _prev_rank_exp, 3 nested lists and 10
// ex-status values make the 54. Base stamina has no field assigned here and goes back to the
// caller. A 0 may be a real value or an early failure, and an error in the last ten items still
// returns the stamina read, so the caller must test `status`. Fields assigned before a failure
// keep their new values.
int32_t CharaDataEx::ReadOwnRecord(std::string_view text, ReadStatus& status) {
  ResStrParser items;
  if (!Split(items, text, OWN_RECORD_ITEMS, status)) return 0;
  _user_id = items.GetValInc<int32_t>();
  _man_id = items.GetValInc<int32_t>();
  _chara_id = items.GetValInc<int32_t>();
  _type = items.GetValInc<int32_t>();
  _rarity = items.GetValInc<int32_t>();
  _rank_exp = items.GetValInc<int32_t>();
  _condition = items.GetValInc<int32_t>();
  _condition_time = items.GetValInc<DateTime>();
  _injury = items.GetValInc<int32_t>();
  _injury_time = items.GetValInc<DateTime>();
  _captain = items.GetValInc<int32_t>();
  _rental = items.GetValInc<int32_t>();
  _favorite = items.GetValInc<int32_t>();
  _lv = items.GetValInc<int32_t>();
  _exp = items.GetValInc<int32_t>();
  // Training covers parameters 0 to 3, the board 0 to 4, which matches how CalcParam combines
  // them.
  _training_param = ReadParams(items, 4);
  _board_param = ReadParams(items, 5);
  _pose = items.GetValInc<int32_t>();
  _costume = items.GetValInc<int32_t>();
  _get_time = items.GetValInc<DateTime>();
  _league_game = items.GetValInc<int32_t>();
  _league_get_point = items.GetValInc<int32_t>();
  _league_shoot = items.GetValInc<int32_t>();
  _exhibition_game = items.GetValInc<int32_t>();
  _exhibition_get_point = items.GetValInc<int32_t>();
  _exhibition_shoot = items.GetValInc<int32_t>();
  _house_id = items.GetValInc<int32_t>();
  _new_scenario_num = items.GetValInc<int32_t>();
  _max_param = ReadParams(items, 4);
  const int32_t base_stamina = items.GetValInc<int32_t>();
  _prev_rank_exp = items.GetValInc<int32_t>();
  // Checked before the nested lists, because ReadEntries builds each costume with the _chara_id
  // read above.
  if (!Checked(items, status)) return 0;
  ReadEntries(items, status);
  if (!status) return 0;
  _exStatusLvParam = ReadParams(items, 5);
  _exStatusParam = ReadParams(items, 5);
  Checked(items, status);
  return base_stamina;
}

// The order differs from the own record: _captain comes before _rarity, and the parameters arrive
// as one ready group in _param. The count is 19 items, 3 nested lists, the skill-use rate and 10
// ex-status values, 33 in all.
void CharaDataEx::ReadOtherRecord(std::string_view text, ReadStatus& status) {
  ResStrParser items;
  if (!Split(items, text, OTHER_RECORD_ITEMS, status)) return;
  _user_id = items.GetValInc<int32_t>();
  _man_id = items.GetValInc<int32_t>();
  _chara_id = items.GetValInc<int32_t>();
  _captain = items.GetValInc<int32_t>();
  _rarity = items.GetValInc<int32_t>();
  _lv = items.GetValInc<int32_t>();
  _exp = items.GetValInc<int32_t>();
  _pose = items.GetValInc<int32_t>();
  _costume = items.GetValInc<int32_t>();
  _condition = items.GetValInc<int32_t>();
  _param = ReadParams(items, 5);
  _max_param = ReadParams(items, 4);
  if (!Checked(items, status)) return;
  ReadEntries(items, status);
  if (!status) return;
  _ai_skill_use_per = items.GetValInc<int32_t>();
  _exStatusLvParam = ReadParams(items, 5);
  _exStatusParam = ReadParams(items, 5);
  if (!Checked(items, status)) return;
  // This record has no training or board items. Zeros are written for the same indexes that
  // ReadOwnRecord fills, replacing whatever an earlier read left there. This is reached only after
  // the whole record has been read without error.
  _training_param = ParamDict{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
  _board_param = ParamDict{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
}

// Takes all three nested lists from the cursor before parsing them. The lists use "|" and tab
// between entries, so they survive the split at commas. _chara_id must already be set.
void CharaDataEx::ReadEntries(ResStrParser& items, ReadStatus& status) {
  const std::string appearances = items.GetValInc<std::string>();
  const std::string skills = items.GetValInc<std::string>();
  const std::string proper_ids = items.GetValInc<std::string>();
  _appearance_data.clear();
  for (const std::string& entry : Common::SplitText(appearances, "|")) {
    // The status test comes before the store, so a costume that fails to parse is not added, while
    // those before it stay in the map.
    auto costume = std::make_shared<AppearanceUserData>(_chara_id, entry, status);
    if (!status) return;
    // A later entry of the same costume replaces the earlier one in place.
    _appearance_data[costume->Appearance()] = std::move(costume);
  }
  for (const std::string& entry : Common::SplitText(skills, "|")) {
    ResStrParser fields;
    fields.ImportString(entry);
    // The text holds man id, level, skill id, but the constructor takes the level last: 5, 2, 310
    // becomes (5, 310, 2).
    const int32_t man_id = fields.GetValInc<int32_t>();
    const int32_t lern = fields.GetValInc<int32_t>();
    const int32_t skill_id = fields.GetValInc<int32_t>();
    if (!fields.status()) {
      status.Fail("learned skill \"" + entry + "\": " + fields.status().error());
      return;
    }
    _lern_skill.emplace_back(man_id, skill_id, lern);
  }
  _properIdList.clear();
  for (const std::string& piece : Common::SplitText(proper_ids, "\t")) {
    // Ids are kept in record order, duplicates included. A piece that does not parse ends the
    // read.
    const auto id = NumberText::ParseInt32(piece);
    if (!id) {
      status.Fail("aptitude type id \"" + piece + "\" is not a decimal integer");
      return;
    }
    _properIdList.push_back(*id);
  }
}

}  // namespace StdChara
