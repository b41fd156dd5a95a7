/*
 * Turns the compact texts inside a match result into typed records, splitting comma-separated rows
 * and parsing JSON objects, with failures reported to the caller's ReadStatus.
 * League2ResultEtcData reads its own plain members and passes two nested texts on to the
 * team-battle and type-5 readers. JsonObject and StrictInt are the common entry points, and
 * SplitAll cuts the rows for them. Reading twice has different effects: player rows and
 * event-league nodes are appended, while the type-5 reader first clears its value list.
 */
#include "data/league/division/League2ResultParts.h"

#include <map>
#include <set>

#include "data/Def.h"
#include "data/charamaster/CharaUtil.h"
#include "foundation/common/CommonJson.h"
#include "foundation/common/CommonText.h"
#include "foundation/record/NumberText.h"
#include "net/codec/CastMethod.h"

namespace League2ResultRead {

// An empty result always comes with a failed status, so callers can simply return. `what` prefixes
// the parser's message to tell which nested text was bad.
std::optional<Dict> JsonObject(std::string_view text, std::string_view what, ReadStatus& status) {
  std::string error;
  std::optional<Dict> dict = CommonJson::JsonData2DictionaryEx(text, &error);
  if (!dict) status.Fail(std::string(what) + ": " + error);
  return dict;
}

// A failed parse and a genuine "0" both return 0; only `status` tells them apart.
int32_t StrictInt(std::string_view piece, std::string_view what, ReadStatus& status) {
  if (const auto value = NumberText::ParseInt32(piece)) return *value;
  status.Fail(std::string(what) + ": not an integer \"" + std::string(piece) + "\"");
  return 0;
}

// Has no status to fail: a constant that is absent or unreadable quietly becomes `def`.
int32_t ConstInt(std::string_view name, int32_t def) {
  const std::optional<std::string> text = GameLib::Def::GetConstData(name);
  return text ? NumberText::ParseInt32(*text).value_or(def) : def;
}

}  // namespace League2ResultRead

namespace {

using League2ResultRead::StrictInt;

// Every piece, empty ones too.
std::vector<std::string_view> SplitAll(std::string_view text, char delimiter) {
  // "3,,7" gives "3", "" and "7", and an empty text gives one empty piece, so the result is never
  // empty and callers may read the first piece unchecked. The pieces are views into `text`, which
  // must outlive them.
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(delimiter, start);
    pieces.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
    if (at == std::string_view::npos) return pieces;
    // After a trailing delimiter this equals the text's size, which find and substr still accept;
    // the next round then adds the last empty piece.
    start = at + 1;
  }
}

// A member read only when present; a null one fails, as a present member must hold a value.
bool Present(const Dict& dict, std::string_view key, ReadStatus& status) {
  // A missing key returns false with `status` untouched, a null one returns false with it failed.
  // Either way the caller leaves its field alone.
  const Value* value = dict.Find(key);
  if (!value) return false;
  if (value->IsNull()) {
    status.Fail(std::string(key) + ": null");
    return false;
  }
  return true;
}

}  // namespace

// --- League2ResultCharaInfoData ---

void League2ResultCharaInfoData::Node::SetData_fromStr(std::string_view str, ReadStatus& status) {
  const std::vector<std::string_view> f = SplitAll(str, ',');
  // Checked before any indexing, because the reads below use positions 0 to 10 directly.
  if (f.size() < 11) {
    status.Fail("chara info node: " + std::to_string(f.size()) + " fields");
    return;
  }
  _global_man_id = std::string(f[0]);
  // A bad number does not end the row: the field becomes 0 and the later fields are still read. It
  // is left to the caller to look at `status` and drop the row.
  _chara_id = StrictInt(f[1], "chara_id", status);
  _pose = StrictInt(f[2], "pose", status);
  _costume = StrictInt(f[3], "costume", status);
  _max_lv = StrictInt(f[4], "max_lv", status);
  _is_rental = StrictInt(f[5], "is_rental", status) != 0;
  _is_mvp = StrictInt(f[6], "is_mvp", status) != 0;
  _is_injury = StrictInt(f[7], "is_injury", status) != 0;
  _befor_exp = StrictInt(f[8], "befor_exp", status);
  _after_exp = StrictInt(f[9], "after_exp", status);
  _score_num = StrictInt(f[10], "score_num", status);
  // The twelfth field is optional. The size test must come first, as it keeps an 11-field row from
  // being indexed past its end.
  _is_special_mvp = f.size() > 11 && StrictInt(f[11], "is_special_mvp", status) != 0;
}

void League2ResultCharaInfoData::fromValueString(std::string_view val_str, ReadStatus& status) {
  if (val_str.empty()) return;
  const std::optional<Dict> dict = League2ResultRead::JsonObject(val_str, "chara info", status);
  if (!dict) return;
  // Only the member values of "n" are used; their keys are ignored, since each row carries its own
  // id in its first field.
  const Value* rows = dict->Find("n");
  if (!rows || !rows->IsDict()) {
    status.Fail("chara info: no object \"n\"");
    return;
  }
  for (const auto& entry : *rows->TryGetDict()) {
    Node node;
    node.SetData_fromStr(CastMethod::TextForm(entry.second).text, status);
    // Stops at the first bad row without appending it, while the rows already appended stay in the
    // list.
    if (!status) return;
    _node_list.push_back(std::move(node));
  }
}

// Returns the first row with this id, or null when none matches. The pointer leads into
// _node_list, so appending further rows can invalidate it.
const League2ResultCharaInfoData::Node* League2ResultCharaInfoData::GetCharaInfoNode(
    std::string_view global_man_id) const {
  for (const Node& node : _node_list) {
    if (node._global_man_id == global_man_id) return &node;
  }
  return nullptr;
}

// The first flagged row in list order wins, and an empty string means no MVP. The separate
// _is_special_mvp flag plays no part.
std::string League2ResultCharaInfoData::GetMvpCharaGlobalManId() const {
  for (const Node& node : _node_list) {
    if (node._is_mvp) return node._global_man_id;
  }
  return "";
}

int32_t League2ResultCharaInfoData::GetInjuryCharaNum() {
  // A negative count means "not counted yet", since 0 is a valid result. Call this only once the
  // rows are read. Rows with character id 0 are skipped, but rentals count, unlike in
  // GetMyCharaNum.
  if (_injury_num < 0) {
    _injury_num = 0;
    for (const Node& node : _node_list) {
      if (node._chara_id != 0 && node._is_injury) ++_injury_num;
    }
  }
  return _injury_num;
}

int32_t League2ResultCharaInfoData::GetMyCharaNum() const {
  int32_t count = 0;
  for (const Node& node : _node_list) {
    if (node._chara_id != 0 && !node._is_rental) ++count;
  }
  return count;
}

// --- League2ResultEtcDataEventType5Data ---

void League2ResultEtcDataEventType5Data::fromValueString(std::string_view val_str,
                                                         ReadStatus& status) {
  // These resets come before the early returns, so an empty or unparsable text leaves nothing
  // selected, no values and no bonus.
  _select_index = -1;
  _value_list.clear();
  _is_bonus_effect = false;
  _ver = 0;
  if (val_str.empty()) return;
  const std::optional<Dict> dict = League2ResultRead::JsonObject(val_str, "event type 5", status);
  if (!dict) return;
  _ver = CastMethod::GetInt(*dict, "ver", 0, status);
  // The fallback is 0, not the -1 of the reset: an object without this key counts as having chosen
  // the first value.
  _select_index = CastMethod::GetInt(*dict, "select_index", 0, status);
  _before_point = CastMethod::GetInt(*dict, "before_point", 0, status);
  _after_point = CastMethod::GetInt(*dict, "after_point", 0, status);
  _is_bonus_effect = CastMethod::GetBoolean(*dict, "is_bonus_effect", false, status);
  _bonus_effect_chara_full_id =
      CastMethod::GetString(*dict, "bonus_effect_chara_full_id", "", status);
  if (const Value* values = dict->Find("value_ary")) {
    // Kept in a named variable because the pieces below are views into its text and must stay
    // valid through the whole loop.
    const CastMethod::TextForm text(*values);
    for (std::string_view piece : SplitAll(text.text, ',')) {
      // An unreadable piece becomes the multiplier 1 instead of being dropped, so positions still
      // match the select index: "2,x,5" gives 2, 1, 5, and index 2 still picks 5.
      _value_list.push_back(NumberText::ParseInt32(piece).value_or(1));
    }
  }
  // Fills in the default only when the bonus is on and no id came with it; a supplied id is kept.
  if (_is_bonus_effect && _bonus_effect_chara_full_id.empty()) {
    _bonus_effect_chara_full_id = CharaUtil::CreateCharaPoseCosId(DEFAULT_BONUS_CHARA_ID, 0, 0);
  }
}

int32_t League2ResultEtcDataEventType5Data::GetSelectValue() const {
  // With values 2 and 5, index 1 gives 5, while -1 or 2 gives 0. A result of 0 can therefore mean
  // no valid choice.
  if (_select_index < 0 || _select_index >= static_cast<int32_t>(_value_list.size())) return 0;
  return _value_list[static_cast<std::size_t>(_select_index)];
}

int32_t League2ResultEtcDataEventType5Data::GetMaxValueIndex() const {
  int32_t best = -1;
  for (std::size_t i = 0; i < _value_list.size(); ++i) {
    // The first test takes element 0 and keeps -1 from being used as an index. Comparing with >=
    // moves on to later equals: 2, 5, 5 gives index 2, where > would give 1.
    if (best < 0 || _value_list[i] >= _value_list[static_cast<std::size_t>(best)]) {
      best = static_cast<int32_t>(i);
    }
  }
  return best;
}

// --- TeamBtlInfoData ---

void TeamBtlInfoData::fromValueString(std::string_view val_str, ReadStatus& status) {
  if (val_str.empty()) return;
  const std::optional<Dict> dict = League2ResultRead::JsonObject(val_str, "team battle", status);
  if (!dict) return;
  _ver = CastMethod::GetInt(*dict, "ver", 0, status);
  _base_point = CastMethod::GetInt(*dict, "base_point", 0, status);
  _deck_bonus = CastMethod::GetInt(*dict, "deck_bonus", 0, status);
  _team_id = CastMethod::GetInt(*dict, "team_id", 0, status);
  _team_rate = CastMethod::GetFloat(*dict, "team_rate", 1, status);
  // Needs the base and bonus read above: with 100 and 20 and no total sent, this becomes 120. The
  // team rate is not applied. The plain total falls back to this value in turn, so the order of
  // these reads matters.
  _total_point = CastMethod::GetInt(*dict, "total_point", _base_point + _deck_bonus, status);
  _total_point_plain = CastMethod::GetInt(*dict, "_total_point_plain", _total_point, status);
}

// --- League2ResultEtcData ---

void League2ResultEtcData::fromValueString(std::string_view val_str, ReadStatus& status) {
  if (val_str.empty()) return;
  const std::optional<Dict> dict = League2ResultRead::JsonObject(val_str, "result etc", status);
  if (!dict) return;
  const Dict& d = *dict;
  // An absent or null member keeps the field's current value, so a second read changes only what
  // its text contains.
  auto read_int = [&](std::string_view key, int32_t& field) {
    if (Present(d, key, status)) field = CastMethod::GetInt(d, key, field, status);
  };
  read_int("ver", _ver);
  read_int("before_lv", _owner_before_lv);
  read_int("after_lv", _owner_after_lv);
  read_int("before_friend", _owner_before_friend_num);
  read_int("after_friend", _owner_after_friend_num);
  // The experience values are 64-bit and cannot go through read_int, which binds to an int32_t.
  if (Present(d, "before_exp", status)) {
    _owner_before_exp = CastMethod::GetLong(d, "before_exp", 0, status);
  }
  if (Present(d, "after_exp", status)) {
    _owner_after_exp = CastMethod::GetLong(d, "after_exp", 0, status);
  }
  if (Present(d, "unlock_formation_ids_str", status)) {
    _unlock_formation_ids_str = CastMethod::GetString(d, "unlock_formation_ids_str", "", status);
  }
  if (Present(d, "team_btl_info_data", status)) {
    // The object is created before its text is read, so a present but empty text still gives a
    // non-null object with default values. A new read replaces the pointer, and earlier holders
    // keep the old object.
    _team_btl_info_data = std::make_shared<TeamBtlInfoData>();
    _team_btl_info_data->fromValueString(CastMethod::TextForm(d["team_btl_info_data"]).text,
                                         status);
  }
  if (Present(d, "event_type5_data", status)) {
    _event_type5_data = std::make_shared<League2ResultEtcDataEventType5Data>();
    _event_type5_data->fromValueString(CastMethod::TextForm(d["event_type5_data"]).text, status);
  }
}

std::vector<int32_t> League2ResultEtcData::GetUnlockFormationIdAry(ReadStatus& status) const {
  std::vector<int32_t> ids;
  if (_unlock_formation_ids_str.empty()) return ids;
  for (std::string_view piece : SplitAll(_unlock_formation_ids_str, ',')) {
    // A fresh status per piece shows whether this very piece failed, whatever the caller's status
    // already holds. "3,x,7" returns 3 and 7 and fails the caller's status once.
    ReadStatus piece_status;
    const int32_t id = StrictInt(piece, "unlock formation id", piece_status);
    if (piece_status) {
      ids.push_back(id);
    } else {
      status.Fail(piece_status.error());
    }
  }
  return ids;
}

// --- League2EventLeagueInfoData ---

void League2EventLeagueInfoData::Node::SetData_fromMetaObj(const Dict& meta_obj,
                                                           ReadStatus& status) {
  _effect_id = CastMethod::GetInt(meta_obj, "effect_id", 0, status);
  _item_data_str = CastMethod::GetString(meta_obj, "item_data_str", "", status);
  PITCH_CAST_FIELDS(GetInt, meta_obj, status, _chara_id, _chara_pose, _chara_costume);
}

std::vector<ObjectManager::ObjectData> League2EventLeagueInfoData::Node::CreateItemDataList(
    ReadStatus& status) const {
  // Decodes the text anew on every call; nothing is cached in the node.
  return ObjectManager::DecodeObject(_item_data_str, status);
}

void League2EventLeagueInfoData::SetData_fromJsonStr(std::string_view json_str,
                                                     ReadStatus& status) {
  if (json_str.empty()) return;
  const std::optional<Dict> dict = League2ResultRead::JsonObject(json_str, "event league", status);
  if (dict) SetData_fromMetaObj(&*dict, status);
}

void League2EventLeagueInfoData::SetData_fromMetaObj(const Dict* meta_obj, ReadStatus& status) {
  // Null is accepted and reads nothing.
  if (!meta_obj) return;
  for (const auto& entry : *meta_obj) {
    const Dict* node_obj = entry.second.TryGetDict();
    // A member that is no object ends the read and keeps the nodes before it. A node with a bad
    // field does not: it is appended and the loop goes on, with the failure left in `status`.
    if (!node_obj) {
      status.Fail("event league: member " + std::string(entry.first) + " is no object");
      return;
    }
    Node node;
    node.SetData_fromMetaObj(*node_obj, status);
    _node_list.push_back(std::move(node));
  }
}

std::vector<ObjectManager::ObjectData> League2EventLeagueInfoData::CreateAllObjectDataList(
    ReadStatus& status) const {
  std::vector<ObjectManager::ObjectData> all;
  for (const Node& node : _node_list) {
    // Each call returns a fresh list, so its elements can be moved out. A node whose text fails to
    // decode does not stop the nodes after it.
    for (ObjectManager::ObjectData& data : node.CreateItemDataList(status)) {
      all.push_back(std::move(data));
    }
  }
  return all;
}

std::vector<League2EventLeagueInfoData::CharaNode> League2EventLeagueInfoData::CreateCharaNodeList()
    const {
  std::vector<CharaNode> list;
  std::set<std::string> seen;
  for (const Node& node : _node_list) {
    // insert reports whether the combined id is new, so a repeat is skipped while the output keeps
    // node order. Costumes 1, 1 and 2 of one heroine in the same pose give two entries. Ids of 0
    // are not filtered out.
    if (seen.insert(CharaUtil::CreateCharaPoseCosId(node._chara_id, node._chara_pose,
                                                    node._chara_costume))
            .second) {
      list.push_back(node.CreateCharaNode());
    }
  }
  return list;
}

// --- EventSpecialNode ---

bool EventSpecialNode::SetData_fromStr(std::string_view str, ReadStatus& status) {
  const std::vector<std::string_view> f = SplitAll(str, ',');
  _ver = StrictInt(f[0], "special ver", status);
  // Tested before the field count so that older, shorter entries are passed over without an error:
  // "2,15" returns false and adds no failure. An unreadable version reads as 0 and also returns
  // false, but with `status` failed, so callers need `status` to tell the two apart.
  if (_ver < MIN_VER) return false;
  if (f.size() < 8) {
    status.Fail("special entry: " + std::to_string(f.size()) + " fields");
    return false;
  }
  _event_id = StrictInt(f[1], "special event_id", status);
  _event_type = StrictInt(f[2], "special event_type", status);
  _event_special_type = StrictInt(f[3], "special type", status);
  _plain_event_point = StrictInt(f[4], "special plain point", status);
  _base_event_point = StrictInt(f[5], "special base point", status);
  _event_point = StrictInt(f[6], "special point", status);
  _rate_per_val = StrictInt(f[7], "special rate", status);
  // The text has no such field; clearing it keeps a reused node from carrying over an earlier
  // value.
  _param_type = 0;
  return status.ok();
}
