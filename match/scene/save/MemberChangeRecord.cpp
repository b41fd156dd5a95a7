// The saved line-up: its nodes, its queries and its encodings.
#include "match/scene/save/MemberChangeRecord.h"

#include <algorithm>

#include "foundation/record/Json.h"
#include "foundation/record/Value.h"
#include "net/codec/CastMethod.h"

namespace LeagueHalfTime2 {

namespace {

// Keeps a line-up of field slots and bench changes and turns it into two saved forms: a record
// that can be read back, and a text starting with "AJ". Substitutions are numbered by order:
// CreateBenchOderIndex gives the next number, and SetChangeValue on a bench node stores it with
// the replaced player's id. The queries then work from those numbers and from the ids in the field
// array. In both forms the field array is one text with '#' between slots, so an id must not
// contain that character.
constexpr const char* kFormatVersion = "1";

template <class Texts>
std::string Join(const Texts& texts) {
  std::string joined;
  bool first = true;
  for (const std::string& text : texts) {
    // The flag, not a test for empty text, decides on the separator, because blank slots count: a
    // blank slot followed by "a" must give "#a", or the slot positions would shift on reading.
    if (!first) joined += '#';
    joined += text;
    first = false;
  }
  return joined;
}

// Keeps blank parts, so positions survive the round trip: "a##b" gives "a", a blank and "b". Text
// without a '#' gives a single part, never an empty list.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find('#', start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

std::string AJ(List values) {
  return "AJ" + Json::Write(Value(std::move(values)));
}

}  // namespace

std::string BenchNode::ToString() const {
  return _global_man_id + "->" + _target_globa_man_id;
}

// The order -1 marks the player as not yet brought on; IsChanged turns true only once
// SetChangeValue stores an order of 0 or more.
void BenchNode::Init(int32_t index, std::string global_man_id) {
  _index = index;
  _global_man_id = std::move(global_man_id);
  _order_index = -1;
  _target_globa_man_id.clear();
}

void BenchNode::SetChangeValue(int32_t order, std::string target_global_man_id) {
  _order_index = order;
  _target_globa_man_id = std::move(target_global_man_id);
}

std::string BenchNode::CreateAJString() const {
  return AJ({kFormatVersion, std::to_string(_index), std::to_string(_order_index), _global_man_id,
             _target_globa_man_id});
}

Dict BenchNode::CreateMetaObj() const {
  Dict dic;
  dic.Set("index", _index);
  dic.Set("order_index", _order_index);
  dic.Set("global_man_id", _global_man_id);
  dic.Set("target_globa_man_id", _target_globa_man_id);
  return dic;
}

void BenchNode::SetData_fromMetaObj(const Dict& dic, ReadStatus& status) {
  PITCH_CAST_FIELDS(GetInt, dic, status, _index, _order_index);
  PITCH_CAST_FIELDS(GetString, dic, status, _global_man_id, _target_globa_man_id);
}

// Starts with 11 blank slots, so that a slot can be assigned by its index before any save is read.
MemberChangeRecord::MemberChangeRecord() : _global_man_id_ary(FIELD_NUM) {}

int32_t MemberChangeRecord::GetGlobalManIdAryIndex(const std::string& global_man_id) const {
  const auto found = std::find(_global_man_id_ary.begin(), _global_man_id_ary.end(), global_man_id);
  return found == _global_man_id_ary.end()
             ? -1
             : static_cast<int32_t>(found - _global_man_id_ary.begin());
}

// True for any id absent from the field array, including one that no bench node holds.
bool MemberChangeRecord::IsNowBench(const std::string& global_man_id) const {
  return GetGlobalManIdAryIndex(global_man_id) < 0;
}

int32_t MemberChangeRecord::GetBenchChangeNum() const {
  return static_cast<int32_t>(std::count_if(_bench_node_ary.begin(), _bench_node_ary.end(),
                                            [](const BenchNode& n) { return n.IsChanged(); }));
}

int32_t MemberChangeRecord::CreateBenchOderIndex() const {
  int32_t next = 0;
  for (const BenchNode& node : _bench_node_ary) {
    // Builds on the highest number rather than the count of changes, so a gap cannot lead to a
    // number being reused: orders 0 and 2 give 3, not 2.
    if (node.IsChanged()) next = std::max(next, node.GetOrderIndex() + 1);
  }
  return next;
}

// The pointers lead into this record's own bench array, so they must not outlive it and they show
// later edits to the nodes.
std::vector<const BenchNode*> MemberChangeRecord::GetChangeBenchNodeAry_OderIndexSort() const {
  std::vector<const BenchNode*> nodes;
  for (const BenchNode& node : _bench_node_ary) {
    if (node.IsChanged()) nodes.push_back(&node);
  }
  std::stable_sort(nodes.begin(), nodes.end(), [](const BenchNode* a, const BenchNode* b) {
    return a->GetOrderIndex() < b->GetOrderIndex();
  });
  return nodes;
}

// Takes in all four slots, changed or not, so unchanged nodes with order -1 come first. Orders 1,
// -1, 0, -1 in slots 0 to 3 give the slots 1, 3, 2, 0; the stable sort keeps slot order among
// equals.
std::vector<const BenchNode*> MemberChangeRecord::GetBenchNodeAry_ExeNodeSort() const {
  std::vector<const BenchNode*> nodes;
  for (const BenchNode& node : _bench_node_ary) nodes.push_back(&node);
  std::stable_sort(nodes.begin(), nodes.end(), [](const BenchNode* a, const BenchNode* b) {
    return a->GetOrderIndex() < b->GetOrderIndex();
  });
  return nodes;
}

std::string MemberChangeRecord::CreateAJString() const {
  std::vector<std::string> nodes;
  for (const BenchNode& node : _bench_node_ary) nodes.push_back(node.CreateAJString());
  return AJ({kFormatVersion, Join(_global_man_id_ary), Join(nodes)});
}

Dict MemberChangeRecord::CreateMetaObj() const {
  List nodes;
  for (const BenchNode& node : _bench_node_ary) nodes.emplace_back(node.CreateMetaObj());
  Dict dic;
  dic.Set("global_man_id_ary", Join(_global_man_id_ary));
  dic.Set("bench_node_ary", std::move(nodes));
  return dic;
}

void MemberChangeRecord::SetData_fromMetaObj(const Dict& dic, ReadStatus& status) {
  // The field array is replaced before the bench is looked at, so it stays replaced even when the
  // bench list then fails.
  _global_man_id_ary = Split(CastMethod::GetString(dic, "global_man_id_ary", "", status));
  const Value* stored = dic.Find("bench_node_ary");
  if (!stored || stored->IsNull()) return;
  // The JSON reader turns the saved array into a record keyed "0", "1", ...
  std::vector<const Value*> values;
  if (const Dict* keyed = stored->TryGetDict()) {
    // Position in the record picks the bench slot: the first value goes to slot 0, whatever
    // "index" the node itself carries.
    for (const auto& [key, value] : *keyed) values.push_back(&value);
  } else if (const List* list = stored->TryGetList()) {
    for (const Value& value : *list) values.push_back(&value);
  } else {
    status.Fail("bench_node_ary: not a list of bench nodes");
    return;
  }
  // Too many nodes fail the status but do not stop the read: with six stored, the loop below still
  // fills slots 0 to 3 and its second bound keeps it inside the array.
  if (values.size() > _bench_node_ary.size()) {
    status.Fail("bench_node_ary: " + std::to_string(values.size()) + " nodes for " +
                std::to_string(BENCH_NUM) + " bench slots");
  }
  for (std::size_t i = 0; i < values.size() && i < _bench_node_ary.size(); ++i) {
    const Dict* node = values[i]->TryGetDict();
    if (!node) {
      status.Fail("bench_node_ary: node " + std::to_string(i) + " is not a record");
      return;
    }
    _bench_node_ary[i].SetData_fromMetaObj(*node, status);
  }
}

}  // namespace LeagueHalfTime2
