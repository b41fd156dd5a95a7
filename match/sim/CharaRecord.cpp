// The match player's save record and its restore on resume.

#include <string>

#include "data/chara/CharaDataEx.h"
#include "data/skill/SkillDataActive.h"
#include "engine/io/Log.h"
#include "foundation/record/Value.h"
#include "match/sim/Chara.h"
#include "match/sim/Def.h"
#include "match/sim/RecordRead.h"

namespace LeagueGame2 {
namespace {

// Reads one key into a field when present; the first unreadable value is kept as the error.
class RecordReader {
 public:
  // Writes a match player to a keyed record and brings it back in two steps. SetData_fromMetaObj
  // parses the record into a player, and SetData_fromChara copies the match state from there onto
  // another player that has its own skills. Skill use counts travel through _temp_use_skill_ary
  // between the two, so GetUseSkillCount or CreateDictionary must not run on the parsed player in
  // between. RecordReader lets reading go on after a bad value and reports the first one.
  explicit RecordReader(const Dict& record) : _record(record) {}

  // An absent key is no error and leaves the field as it is, and so does a value that is refused.
  // The field is written only after both tests.
  void Whole(std::string_view key, int32_t& field, int32_t min = INT32_MIN) {
    const Value* v = _record.Find(key);
    if (v == nullptr) return;
    const std::optional<int32_t> n = ReadWholeNumber(*v);
    if (!n) return Fail(key, "is not a whole number");
    if (*n < min) return Fail(key, "is out of range");
    field = *n;
  }
  // Works on a copy so that a value above max never reaches the field. If Whole refuses the value,
  // the copy still holds the old one, and writing it back changes nothing.
  void WholeIn(std::string_view key, int32_t& field, int32_t min, int32_t max) {
    int32_t n = field;
    Whole(key, n, min);
    if (n > max) return Fail(key, "is out of range");
    field = n;
  }
  void Decimal(std::string_view key, float& field) {
    const Value* v = _record.Find(key);
    if (v == nullptr) return;
    const std::optional<float> n = ReadDecimalNumber(*v);
    if (!n) return Fail(key, "is not a number");
    field = *n;
  }
  void Text(std::string_view key, std::string& field) {
    if (const Value* v = _record.Find(key)) field = v->ToText();
  }
  // Later failures are dropped, so the message names the first bad key in reading order.
  void Fail(std::string_view key, std::string_view why) {
    if (_error.empty()) _error = "player record: \"" + std::string(key) + "\" " + std::string(why);
  }
  const std::string& error() const { return _error; }

 private:
  const Dict& _record;
  std::string _error;
};

}  // namespace

// Rebuilds the member map from the current active skills and leaves out unused ones. The reference
// points at that member: the next call overwrites what it shows, and counts parsed from a record
// are lost.
const std::map<int32_t, int32_t>& Chara::GetUseSkillCount() {
  _temp_use_skill_ary.clear();
  for (const SkillDataActive* skill : _active_type_skill_list) {
    const int32_t count = GetSkillUseCount(*skill);
    if (count >= 1) _temp_use_skill_ary[skill->_skill_id] += count;
  }
  return _temp_use_skill_ary;
}

// Not const, because collecting the skill counts rebuilds a member. A player without a card is
// logged but still written, with an empty global id, owner 0 and no rental.
Dict Chara::CreateDictionary() {
  if (_chara_data_ex == nullptr) engine::LogError("Chara::CreateDictionary: player has no card");
  StdChara::CharaDataEx* card = _chara_data_ex.get();
  // Record keys are text, so skill ids are turned into text here and parsed back on restore.
  Dict use_skill_cnt;
  for (const auto& [skill_id, count] : GetUseSkillCount()) {
    use_skill_cnt.Set(std::to_string(skill_id), count);
  }
  Dict d;
  d.Set("man_id", _man_id);
  d.Set("global_man_id", card ? card->GetGlobalManId() : std::string());
  d.Set("owner_user_id", card ? card->_user_id : 0);
  d.Set("is_rental", card && card->IsRental() ? 1 : 0);
  d.Set("stamina", std::to_string(_stamina));
  d.Set("stamina_max", std::to_string(_stamina_max));
  d.Set("fan", _fan);
  d.Set("shoot_cnt", _shoot_cnt);
  d.Set("shoot_success_cnt", _shoot_success_cnt);
  d.Set("use_stamina", _use_stamina);
  d.Set("ball_get_cnt", _ball_get_cnt);
  d.Set("total_ball_get_cnt", _total_ball_get_cnt);
  d.Set("condition", _condition);
  d.Set("is_play_game", _is_play_game);
  d.Set("member_index", _member_index);
  d.Set("use_skill_cnt", Value(std::move(use_skill_cnt)));
  d.Set("exchange_order", _exchange_order);
  d.Set("exchange_field", _exchange_field);
  d.Set("exchange_bench", _exchange_bench);
  d.Set("exchange_chara_man_id", _exchange_chara_man_id);
  d.Set("exchange_stamina", _exchange_stamina);
  d.Set("exchange_time", _exchange_time);
  d.Set("x", _pos.x);
  d.Set("y", _pos.y);
  d.Set("ai_individual_val", _ai_individual_val);
  // A player still frozen from the last event stays so on resume: the saved turn then plays
  // on as it would have.
  d.Set("stop_cnt", _stop_cnt);
  // Both values come from getters and go out for the record's readers; SetData_fromMetaObj does
  // not take them back.
  d.Set("btl_point", GetBtlPoint());
  d.Set("btl_point_base", GetBtlPointBase());
  return d;
}

// Returns the first error, or empty text when all went well. Reading does not stop at an error and
// nothing is rolled back, so after a failure the player holds a mix of old and restored values.
std::string Chara::SetData_fromMetaObj(const Dict& record) {
  RecordReader read(record);
  read.Whole("man_id", _man_id);
  read.Whole("stamina", _stamina, 0);
  read.Whole("stamina_max", _stamina_max, 0);
  read.Whole("fan", _fan);
  read.Whole("ball_get_cnt", _ball_get_cnt);
  read.Whole("total_ball_get_cnt", _total_ball_get_cnt);
  read.Whole("shoot_cnt", _shoot_cnt);
  read.Whole("shoot_success_cnt", _shoot_success_cnt);
  read.Whole("is_play_game", _is_play_game);
  read.Whole("condition", _condition);
  read.Whole("member_index", _member_index, -1);

  if (const Value* v = record.Find("use_skill_cnt")) {
    std::map<int32_t, int32_t> counts;
    // A bad entry is skipped and reported while the others are still taken. Two keys that read as
    // the same id are added up.
    for (const auto& [key, count] : v->AsDict()) {
      const std::optional<int32_t> id = ReadWholeNumber(Value(key));
      const std::optional<int32_t> n = ReadWholeNumber(count);
      if (!id || !n || *n < 0) {
        read.Fail("use_skill_cnt", "holds an entry that is not a skill id and a count");
        continue;
      }
      counts[*id] += *n;
    }
    // The counts are parked in the temporary map, not in _skill_use_cnt: only SetData_fromChara
    // moves them on, once it can match them with a player's skills.
    _temp_use_skill_ary = std::move(counts);
  }

  // Starts from the current place, so a record with only one coordinate keeps the other. Both go
  // through SetPos in a single call.
  engine::Vec2 pos = _pos;
  read.Decimal("x", pos.x);
  read.Decimal("y", pos.y);
  SetPos(pos);

  // -1 is the lowest value allowed for these fields. exchange_field also has an upper limit, the
  // last index of a team of TEAM_MEMBER_NUM.
  read.Whole("exchange_order", _exchange_order, -1);
  read.WholeIn("exchange_field", _exchange_field, -1, Def::TEAM_MEMBER_NUM - 1);
  read.Whole("exchange_bench", _exchange_bench, -1);
  read.Text("exchange_chara_man_id", _exchange_chara_man_id);
  read.Whole("exchange_stamina", _exchange_stamina, -1);
  read.Text("exchange_time", _exchange_time);
  read.Decimal("ai_individual_val", _ai_individual_val);
  float stop_cnt = _stop_cnt;
  read.Decimal("stop_cnt", stop_cnt);
  if (stop_cnt < 0.0f) {
    read.Fail("stop_cnt", "is out of range");
  } else {
    _stop_cnt = stop_cnt;
  }
  return read.error();
}

// Copies match progress only. Name, card, base stats, condition and member index stay those of the
// receiving player.
void Chara::SetData_fromChara(const Chara& source) {
  SetStamina(source._stamina);
  SetStaminaMax(source._stamina_max);
  _fan = source._fan;
  _shoot_cnt = source._shoot_cnt;
  _ball_get_cnt = source._ball_get_cnt;
  _total_ball_get_cnt = source._total_ball_get_cnt;
  _shoot_success_cnt = source._shoot_success_cnt;
  _is_play_game = source._is_play_game;
  // Only skills this player has are looked up, so counts for others are dropped. That needs
  // SetSkillList to have run first; with an empty list no count is taken over.
  for (const SkillDataActive* skill : _active_type_skill_list) {
    const auto it = source._temp_use_skill_ary.find(skill->_skill_id);
    if (it != source._temp_use_skill_ary.end()) _skill_use_cnt[skill->_skill_id] = it->second;
  }
  _exchange_order = source._exchange_order;
  _exchange_field = source._exchange_field;
  _exchange_bench = source._exchange_bench;
  _exchange_chara_man_id = source._exchange_chara_man_id;
  _exchange_stamina = source._exchange_stamina;
  _exchange_time = source._exchange_time;
  SetPos(source._pos);
  _ai_individual_val = source._ai_individual_val;
  _stop_cnt = source._stop_cnt;
}

}  // namespace LeagueGame2
