/*
 * Turns a match result answer into fields and then into the lists that screens can use.
 * SetData_fromMetaObj stores the raw texts first and calls ParseVals last, which derives number
 * arrays, goal pairs and reward lists from them. The reward lists are finally joined into one
 * total list, which is a copy and must be rebuilt when a source list changes. The event special
 * nodes are kept in their own list, searched by the lookup methods at the end.
 */
#include "data/league/division/League2ResultDataI.h"

#include "foundation/common/CommonText.h"
#include "foundation/record/NumberText.h"
#include "net/codec/CastMethod.h"

namespace {

// Every piece of a comma text, a bad one as 0: reward and gold texts never fail the read.
template <class Int, class Parse>
std::vector<Int> LenientParts(std::string_view text, Parse parse) {
  // Ends with at least one entry, even for an empty text, so index 0 can be read. A trailing comma
  // adds one more: "5," gives 5 and 0.
  std::vector<Int> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(',', start);
    // On the last piece the length is npos, which makes substr take the rest of the text.
    const std::string_view piece =
        text.substr(start, at == std::string_view::npos ? at : at - start);
    out.push_back(parse(piece).value_or(0));
    if (at == std::string_view::npos) return out;
    start = at + 1;
  }
}

// "own-opponent"; a text without two pieces leaves the pair as it was.
void ReadGoalPair(const std::string& text, std::array<int32_t, 2>& pair, ReadStatus& status) {
  if (text.empty()) return;
  const std::vector<std::string> pieces = CommonText::SplitText(text, "-");
  if (pieces.size() < 2) return;
  // "3-1" gives 3 in pair[0] and 1 in pair[1]. Unlike the comma texts, a piece that is not a
  // number is reported through the status.
  pair[0] = League2ResultRead::StrictInt(pieces[0], "score", status);
  pair[1] = League2ResultRead::StrictInt(pieces[1], "score", status);
}

// The two vectors must be different objects, because insert may not take its range from the vector
// it grows.
void Append(std::vector<RewardNode>& to, const std::vector<RewardNode>& from) {
  to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

void League2ResultDataI::SetData_fromMetaObj(const Dict& d, ReadStatus& status) {
  _user_id = CastMethod::GetInt(d, "user_id", 0, status);
  _league_man_id = CastMethod::GetString(d, "league_man_id", "", status);
  PITCH_CAST_FIELDS(GetInt, d, status, _target_id, _target_type);
  _target_name = CastMethod::GetString(d, "target_name", "", status);
  PITCH_CAST_FIELDS(GetInt, d, status, _target_lv, _result);
  PITCH_CAST_FIELDS(GetString, d, status, _score, _pk_score, _skill, _reward_gold, _reward_fan,
                    _reward_chara_exp, _reward_favor);
  // These texts are the input of the reward lists, so they have to be stored before ParseVals
  // runs.
  for (const auto& [key, field] : ResultRewardTextFields())
    *field = CastMethod::GetString(d, key, "", status);
  _boost_team_flg = CastMethod::GetInt(d, "boost_team_flg", 0, status);
  _user_gold_str = CastMethod::GetString(d, "user_gold_str", "", status);
  PITCH_CAST_FIELDS(GetInt, d, status, _day_first_win_flg, _select_formation_id, _select_deck_id,
                    _select_target_formation_id);
  _event_league_info_json = CastMethod::GetString(d, "event_league_info_json", "", status);
  _play_mode = CastMethod::GetInt(d, "play_mode", 0, status);

  // With the key missing, the decoded data stays as it was rather than being reset.
  if (const Value* text = d.Find("result_chara_info_str")) {
    _result_chara_info_data.fromValueString(CastMethod::TextForm(*text).text, status);
  }
  if (const Value* text = d.Find("result_etc_data_json_str")) {
    _result_etc_data.fromValueString(CastMethod::TextForm(*text).text, status);
  }
  // Tests for the key and not the text, because a missing key has also left the text field at its
  // "" default.
  if (d.Contains("event_league_info_json")) {
    _event_league_info_data.SetData_fromJsonStr(_event_league_info_json, status);
  }
  ParseVals(status);
}

// Can be run again after the raw texts change, since each derived list is replaced. Event point
// rewards have no raw text here: an earlier _reward_event_point_list is kept and goes into the
// total again.
void League2ResultDataI::ParseVals(ReadStatus& status) {
  _reward_gold_val_ary = LenientParts<int32_t>(_reward_gold, NumberText::ParseInt32);
  _reward_fan_val_ary = LenientParts<int32_t>(_reward_fan, NumberText::ParseInt32);
  _reward_chara_exp_ary = LenientParts<int32_t>(_reward_chara_exp, NumberText::ParseInt32);
  // The user's gold is parsed as 64-bit, while the reward amounts above are 32-bit.
  _user_gold_val_ary = LenientParts<int64_t>(_user_gold_str, NumberText::ParseInt64);

  _reward_event_special_list.clear();
  for (const std::string& piece : CommonText::SplitText(_reward_event_special, "|")) {
    EventSpecialNode node;
    // A piece the node refuses is left out, and the pieces after it are still read.
    if (node.SetData_fromStr(piece, status)) _reward_event_special_list.push_back(node);
  }
  ReadGoalPair(_score, _score_val_ary, status);
  ReadGoalPair(_pk_score, _pk_score_val_ary, status);

  _reward_join_list = RewardNode::CreateRewardNodeList_fromStr(_reward_join);
  _reward_win_list = RewardNode::CreateRewardNodeList_fromStr(_reward_win);
  _reward_championship_list = RewardNode::CreateRewardNodeList_fromStr(_reward_championship);
  _reward_event_join_list = RewardNode::CreateRewardNodeList_fromStr(_reward_event_join);
  _reward_event_win_list = RewardNode::CreateRewardNodeList_fromStr(_reward_event_win);
  _reward_event_championship_list =
      RewardNode::CreateRewardNodeList_fromStr(_reward_event_championship);
  _reward_play_mode_list = RewardNode::CreateRewardNodeList_fromStr(_reward_play_mode);
  // Must come after all the lists above are rebuilt, or the total would hold the previous result's
  // rewards.
  UpdateRewardItemAllList();
}

bool League2ResultDataI::IsExhibition() const {
  if (_league_man_id.size() < 2) return false;
  // Reads the first two characters of the raw id, so "01" at the start gives true. A prefix that
  // does not parse yields an empty optional, which never equals 1.
  return NumberText::ParseInt32(std::string_view(_league_man_id).substr(0, 2)) == 1;
}

std::vector<RewardNode> League2ResultDataI::CreateRewardItemJoinAllList() const {
  // Works on a copy, so the event rewards appended next do not end up in _reward_join_list.
  std::vector<RewardNode> list = _reward_join_list;
  Append(list, _reward_event_join_list);
  return list;
}

void League2ResultDataI::AddEventRewardToRewardAllList(
    const std::vector<RewardNode>& reward_event_point_node_list) {
  Append(_reward_event_point_list, reward_event_point_node_list);
  Append(_reward_item_all_list, _reward_event_point_list);
}

// Replaces the earlier event point rewards instead of adding to them; the rebuild takes the old
// ones out of the total too.
void League2ResultDataI::SetEventPointRewardList(std::vector<RewardNode> list) {
  _reward_event_point_list = std::move(list);
  UpdateRewardItemAllList();
}

void League2ResultDataI::UpdateRewardItemAllList() {
  _reward_item_all_list.clear();
  // The order of this list is the order of rewards in the total: normal, event, event points, play
  // mode.
  for (const auto* list :
       {&_reward_join_list, &_reward_win_list, &_reward_championship_list, &_reward_event_join_list,
        &_reward_event_win_list, &_reward_event_championship_list, &_reward_event_point_list,
        &_reward_play_mode_list}) {
    Append(_reward_item_all_list, *list);
  }
}

// The pointer leads into _reward_event_special_list, so it must not be kept across another
// ParseVals. The first node matching all three values wins, and null means none did.
const EventSpecialNode* League2ResultDataI::GetEventSpecialNode_fromEventId(
    int32_t chara_special_type, int32_t event_id, int32_t param_type) const {
  for (const EventSpecialNode& node : _reward_event_special_list) {
    if (node._event_special_type == chara_special_type && node._event_id == event_id &&
        node._param_type == param_type) {
      return &node;
    }
  }
  return nullptr;
}

// Returns copies of all matches in list order, which stay valid after a new parse; the list is
// empty when nothing matches.
std::vector<EventSpecialNode> League2ResultDataI::GetEventSpecialNodeList_fromEventId(
    int32_t chara_special_type, int32_t event_id, int32_t param_type) const {
  std::vector<EventSpecialNode> list;
  for (const EventSpecialNode& node : _reward_event_special_list) {
    if (node._event_special_type == chara_special_type && node._event_id == event_id &&
        node._param_type == param_type) {
      list.push_back(node);
    }
  }
  return list;
}

// The index counts just the nodes of the wanted type. With types 5, 7, 5, asking for type 5 and
// index 1 skips the 7 and returns the third node. A negative or too large index gives null.
const EventSpecialNode* League2ResultDataI::GetEventSpecialNode_fromSpecialType(
    int32_t chara_special_type, int32_t idx) const {
  int32_t seen = 0;
  for (const EventSpecialNode& node : _reward_event_special_list) {
    if (node._event_special_type != chara_special_type) continue;
    if (seen++ == idx) return &node;
  }
  return nullptr;
}
