/*
 * Turns the decoded answer of a finished match into records that later scenes fetch through static
 * getters. SetLeagueResultDBData is the way in: it replaces each record whose member is present
 * with a fresh one, then lets that record read its own dictionary. All readers share one
 * ReadStatus, which decides the returned value and the logged error. Texts that pack several
 * values are split on "|", "," or "-" and converted piece by piece. A failed read does not roll
 * back, so the store can hold a partly filled record.
 */
#include "league/result/records/StdLeagueResult.h"

#include "core/game/GameMgr.h"
#include "data/Def.h"
#include "data/league/division/League2ResultParts.h"
#include "engine/io/Log.h"
#include "foundation/common/CommonText.h"
#include "foundation/record/NumberText.h"
#include "net/codec/CastMethod.h"
#include "ui/scene/FadeManager.h"

namespace League {

namespace {

using League2ResultRead::ConstInt;
using League2ResultRead::StrictInt;

// A decoded 32-bit integer; a text or a wider number fails.
int32_t DecodedInt(const Value& value, std::string_view key, int32_t def, ReadStatus& status) {
  // Null is accepted as the caller's default without failing the read; a wrong type or range gives
  // the same default but fails.
  if (value.IsNull()) return def;
  const std::optional<int64_t> integer = value.TryGetInteger();
  // The range is checked in 64 bits before the cast, which would otherwise cut a larger number
  // down silently.
  if (!integer || *integer < INT32_MIN || *integer > INT32_MAX) {
    status.Fail(std::string(key) + ": " + Value::TypeName(value.type()) + " \"" + value.ToText() +
                "\" is not a 32-bit integer");
    return def;
  }
  return static_cast<int32_t>(*integer);
}

// Percent to factor: "150" gives 1.5.
float StrictPercent(std::string_view text, std::string_view what, ReadStatus& status) {
  float value = 0;
  if (!CastMethod::ParseFloat(text, value)) status.Fail(std::string(what) + ": not a number");
  return value / 100.0f;
}

// "key,value[,base]|..." into the map; a repeated key or a short entry fails.
void ReadIntPairs(std::string_view text, std::string_view what, std::map<int32_t, int32_t>& map,
                  std::map<int32_t, int32_t>* third, ReadStatus& status) {
  // Entries stored before a bad one stay in the map, as nothing is undone on return.
  for (const std::string& entry : CommonText::SplitText(text, "|")) {
    const std::vector<std::string> f = CommonText::SplitText(entry, ",");
    if (f.size() < 2) {
      status.Fail(std::string(what) + ": entry \"" + entry + "\" is short");
      return;
    }
    const int32_t key = StrictInt(f[0], what, status);
    // emplace leaves the first value in place when the key is already there, and its false result
    // is what reveals the repeat.
    if (!map.emplace(key, StrictInt(f[1], what, status)).second) {
      status.Fail(std::string(what) + ": key " + f[0] + " twice");
      return;
    }
    // The optional third piece goes under the same key in the second map; a caller that passes
    // null has it ignored.
    if (third && f.size() > 2) (*third)[key] = StrictInt(f[2], what, status);
  }
}

// A text member whose null value fails the read.
// A null member reads as empty.
void ReadText(const Dict& d, std::string_view key, std::string& field) {
  if (const Value* v = d.Find(key)) field = v->IsNull() ? "" : v->ToText();
}

// Absent and null differ here: an absent member is skipped quietly, while a null one fails the
// read and leaves the field untouched.
void RequiredText(const Dict& d, std::string_view key, std::string& field, ReadStatus& status) {
  const Value* value = d.Find(key);
  if (!value) return;
  if (value->IsNull()) {
    status.Fail(std::string(key) + ": null");
    return;
  }
  field = std::string(CastMethod::TextForm(*value).text);
}

}  // namespace

LeagueResultData::LeagueResultData()
    : _game_play_mode(ConstInt(GameLib::Def::GAME_PLAY_MODE_NONE, -1)) {}

// Members are read in the order below. A bad number is recorded in the status and reading goes on,
// but a short kick or a log that is no object returns at once, so the members after it keep their
// earlier values.
void LeagueResultData::SetLeagueResultData(const Dict& d, ReadStatus& status) {
  if (const Value* v = d.Find("result")) {
    _result = static_cast<GAME_RESULT>(DecodedInt(*v, "result", -1, status));
  }
  if (const Value* v = d.Find("score")) {
    const std::vector<std::string> pieces =
        CommonText::SplitText(CastMethod::TextForm(*v).text, "-");
    // Cleared first so that a shorter score leaves no old side behind: "2-1" gives myself 2 and
    // target 1, while "2" gives no target entry.
    _score.clear();
    if (pieces.size() > 0) _score["myself"] = StrictInt(pieces[0], "score", status);
    if (pieces.size() > 1) _score["target"] = StrictInt(pieces[1], "score", status);
  }
  if (const Value* v = d.Find("pk_result"); v && !v->IsNull()) {
    const CastMethod::TextForm text(*v);
    for (const std::string& kick : CommonText::SplitText(text.text, "|")) {
      const std::vector<std::string> f = CommonText::SplitText(kick, ",");
      if (f.size() < 4) {
        status.Fail("pk_result: kick \"" + kick + "\" is short");
        return;
      }
      // Kicks whose fourth piece is not 1 are left out of the count, and the first piece picks the
      // side. "0,7,2,1|1,9,2,0|1,4,3,1" adds one to myself and one to target. A side without a
      // counted kick gets no entry.
      if (StrictInt(f[3], "pk_result", status) != 1) continue;
      ++_pk_result[StrictInt(f[0], "pk_result", status) != 0 ? "target" : "myself"];
    }
  }
  if (const Value* v = d.Find("game_type")) {
    _game_type = static_cast<StdLeague::GAME_TYPE>(DecodedInt(*v, "game_type", -1, status));
  }
  RequiredText(d, "reward_g", _reward_g, status);
  RequiredText(d, "reward_fan", _reward_fan, status);
  RequiredText(d, "reward_exp", _reward_exp, status);
  for (const auto& [key, field] : ResultRewardTextFields()) ReadText(d, key, *field);
  ReadText(d, "reward_vip", _reward_vip);
  if (const Value* v = d.Find("rental_point_log_id")) {
    _rental_point_log_id = DecodedInt(*v, "rental_point_log_id", -1, status);
  }
  if (const Value* v = d.Find("rental_point_log_data")) {
    const Dict* log = v->TryGetDict();
    if (!log) {
      status.Fail("rental_point_log_data: no object");
      return;
    }
    // Merged member by member into the log already held, so keys missing from this answer remain.
    for (const auto& entry : *log) _rental_point_log_data.Set(entry.first, entry.second);
  }
  if (const Value* v = d.Find("rental_reward_now")) {
    _rental_reward_now = GameLib::GameMgr::ConvertObjectDataList(v->ToText(), status);
  }
  if (const Value* v = d.Find("rental_reward_next")) {
    _rental_reward_next = GameLib::GameMgr::ConvertObjectDataList(v->ToText(), status);
  }
  const std::pair<const char*, std::map<int32_t, int32_t>*> charas[] = {
      {"chara_score", &_chara_score},       {"chara_fan", &_chara_fan},
      {"chara_exp", &_chara_exp},           {"chara_mvp", &_chara_mvp},
      {"chara_level_up", &_chara_level_up}, {"chara_injury", &_chara_injury}};
  for (const auto& [key, map] : charas) {
    if (const Value* v = d.Find(key)) {
      // Experience is the one list with a base map: "12,300,250" stores 300 for character 12 in
      // _chara_exp and 250 in _chara_base_exp.
      ReadIntPairs(CastMethod::TextForm(*v).text, key, *map,
                   map == &_chara_exp ? &_chara_base_exp : nullptr, status);
    }
  }
  RequiredText(d, "owner_level_up", _owner_level_up, status);
  if (const Value* v = d.Find("game_play_mode")) {
    // Null and empty text mean different modes here, so null has to be tested before the text form
    // is taken. Otherwise the text is a mode with an optional percentage: "2,150" gives mode 2 and
    // bonus 1.5.
    if (v->IsNull()) {
      _game_play_mode = ConstInt(GameLib::Def::GAME_PLAY_MODE_SEMI_AUTO, 1);
    } else if (const CastMethod::TextForm text(*v); text.text.empty()) {
      _game_play_mode = ConstInt(GameLib::Def::GAME_PLAY_MODE_NONE, -1);
    } else {
      const std::vector<std::string> f = CommonText::SplitText(text.text, ",");
      _game_play_mode = StrictInt(f[0], "game_play_mode", status);
      if (f.size() > 1) _game_play_mode_bonus = StrictPercent(f[1], "game_play_mode", status);
    }
  }
  if (const Value* v = d.Find("game_first_win")) {
    const std::string text = v->IsNull() ? "" : v->ToText();
    if (text.empty()) {
      // A null or empty member gives 0, which stays distinct from the initial -1 of a record that
      // had no such member. "1,50" gives 1 with a bonus of 0.5.
      _game_first_win = 0;
    } else {
      const std::vector<std::string> f = CommonText::SplitText(text, ",");
      _game_first_win = StrictInt(f[0], "game_first_win", status);
      if (f.size() > 1) _game_first_win_bonus = StrictPercent(f[1], "game_first_win", status);
    }
  }
}

// Puts each field back to its default except the request count, which is saved across the
// assignment.
void LeagueResultFriendData::setInitLeagueResultFriendData() {
  const int32_t request_num = _friend_request_num;
  *this = LeagueResultFriendData();
  _friend_request_num = request_num;
}

void LeagueResultFriendData::SetLeagueResultFriendData(const Dict& d, ReadStatus& status) {
  // The size sets which numbers are looked up, so the keys must run from "0" without gaps; a
  // missing number fails the read.
  for (std::size_t i = 0; i < d.size(); ++i) {
    const Value* member = d.Find(std::to_string(i));
    const Dict* user = member ? member->TryGetDict() : nullptr;
    if (!user) {
      status.Fail("friend_data: member " + std::to_string(i) + " is no object");
      return;
    }
    if (user->empty()) continue;
    // Each row holds the key, the field to fill and the value a null stands for: -1 for the ids,
    // level and looks, 0 for the counts and the flag. An absent key leaves the field alone, so a
    // later user overwrites just what it carries.
    const std::tuple<const char*, int32_t*, int32_t> ints[] = {
        {"user_id", &_friend_user_id, -1},
        {"lv", &_friend_user_lv, -1},
        {"captain_chara_id", &_friend_captain_chara_id, -1},
        {"pose", &_friend_captain_pose, -1},
        {"costume", &_friend_captain_costume, -1},
        {"user_friend_num", &_friend_num, 0},
        {"user_friend_max", &_friend_max_num, 0},
        {"user_friend_apply_num", &_friend_apply_num, 0},
        {"user_friend_apply_max", &_friend_apply_max_num, 0},
        {"user_friend_application_flg", &_friend_application_flg, 0},
        {"user_friend_request_num", &_friend_request_num, 0}};
    for (const auto& [key, field, null_value] : ints) {
      if (const Value* v = user->Find(key)) *field = DecodedInt(*v, key, null_value, status);
    }
    const std::pair<const char*, std::string*> texts[] = {{"user_name", &_friend_user_name},
                                                          {"league", &_friend_user_league_name},
                                                          {"update_time", &_friend_update_time}};
    for (const auto& [key, field] : texts) {
      if (const Value* v = user->Find(key)) *field = v->IsNull() ? "" : v->ToText();
    }
    if (!status) return;
  }
}

const std::array<const char*, 14>& StdLeagueResult::GetSceneSeList() {
  static const std::array<const char*, 14> list = {
      "se_0005", "se_0044", "se_0065", "se_0066", "se_0067", "se_0069", "se_0080",
      "se_0101", "se_0102", "se_0104", "se_0106", "se_0107", "se_0115", "se_0008"};
  return list;
}

// Neither a refused result nor a failed record stops the reading of the members that follow.
bool StdLeagueResult::SetLeagueResultDBData(const Dict& d) {
  ReadStatus status;
  if (const Value* flag = d.Find("result_success_flg")) {
    // A null flag counts as 0 and so as refused, whereas an answer without the flag does not
    // change the scene.
    if (DecodedInt(*flag, "result_success_flg", 0, status) != 1) {
      FadeManager::GetInstance()->LoadLevel(HOME_SCENE, 0.2f, -0.2f, false);
    }
  }
  Store& store = State();
  if (const Value* v = d.Find("league_game_result_data")) {
    // A new object is made instead of clearing the old one, so a scene still holding the previous
    // shared pointer keeps its data unchanged.
    store._league_result_data = std::make_shared<LeagueResultData>();
    if (const Dict* record = v->TryGetDict()) {
      store._league_result_data->SetLeagueResultData(*record, status);
    } else {
      status.Fail("league_game_result_data: no object");
    }
  }
  if (const Value* v = d.Find("friend_data")) {
    store._league_result_friend_data = std::make_shared<LeagueResultFriendData>();
    store._league_result_friend_data->setInitLeagueResultFriendData();
    if (const Dict* record = v->TryGetDict()) {
      store._league_result_friend_data->SetLeagueResultFriendData(*record, status);
    } else {
      status.Fail("friend_data: no object");
    }
  }
  // Reset even when the answer names no story, unlike the records above; otherwise the story of an
  // earlier match would still be due.
  store._league_end_adv_id.reset();
  if (const Value* v = d.Find("end_adv_id"); v && !v->IsNull()) {
    store._league_end_adv_id = v->ToText();
  }
  if (!status) engine::LogError("StdLeagueResult: " + status.error());
  return status.ok();
}

}  // namespace League
