/*
 * Parses formation rows into immutable nodes and answers questions about their slots. SetData
 * makes one NODE per row and adds it to the master being built, which the master store then
 * publishes; Get hands out the published master or an empty one, so callers need no null check.
 * Slots count from 1 in the row keys and in GetPositionId_fromPositionIndex and
 * GetPosition_fromPositionIndex, while GetFormationPosition takes an index from 0.
 */
#include "data/deck/FormationMasterData.h"

#include <string_view>

#include "data/master/MasterRowRead.h"
#include "data/master/MasterTableRead.h"
#include "engine/io/Log.h"
#include "foundation/common/CommonText.h"
#include "foundation/record/NumberText.h"

namespace GameLib {

namespace {

namespace Read = MasterRowRead;

constexpr std::string_view kPositionIdPrefix = "position";

bool IsSlot(int32_t slot) {
  return slot >= 1 && slot <= FormationMasterData::FORMATION_MEMBER_NUM;
}

// "FW", "MF", "DF" or "GK" at the start of the first piece; FW for any other text.
StdChara::POSITION ReadLine(const Value& value, std::string_view key, ReadStatus& status) {
  // Only the first two characters of the first piece decide, so "MF,2" gives MF. A shorter piece
  // fails the row, while an unknown pair falls through to FW.
  const std::vector<std::string> pieces = CommonText::SplitText(value.ToText(), ",");
  if (pieces.empty() || pieces.front().size() < 2) {
    status.Fail("key \"" + std::string(key) + "\": \"" + value.ToText() + "\" names no line");
    return StdChara::POSITION::FW;
  }
  const std::string_view line = std::string_view(pieces.front()).substr(0, 2);
  if (line == "MF") return StdChara::POSITION::MF;
  if (line == "DF") return StdChara::POSITION::DF;
  if (line == "GK") return StdChara::POSITION::GK;
  return StdChara::POSITION::FW;
}

}  // namespace

FormationMasterData::NODE::NODE(const Dict& row, ReadStatus& status) {
  _formation_id = Read::ParsedInt(row, "formation_id", 0, status);
  _offence = Read::TypedInt(row, "offense", 0, status);
  _defence = Read::TypedInt(row, "defense", 0, status);
  _type = Read::Text(row, "type", std::string_view(), status);
  _initial_flg = Read::TypedInt(row, "initial_flg", 0, status);
  _img_idx = Read::TypedInt(row, "img_idx", 0, status);
  if (const Value* img_name = row.Find("img_name")) {
    if (const auto text = img_name->TryGetText()) {
      _img_name = *text;
    } else {
      status.Fail(std::string("key \"img_name\": ") + Value::TypeName(img_name->type()) +
                  " is not a text");
    }
  }
  _text_info = Read::Text(row, "text_info", std::string_view(), status);
  // For n = 1 the keys are pos1, pos1_x, pos1_y and lpos1, all stored at index 0. A missing or
  // null id stays unset, and a missing or null line keeps the default.
  for (int32_t n = 1; n <= FORMATION_MEMBER_NUM; ++n) {
    const std::string slot = "pos" + std::to_string(n);
    const std::size_t index = static_cast<std::size_t>(n - 1);
    if (const Value* id = row.Find(slot); id && !id->IsNull())
      _postion_id_ary[index] = id->ToText();
    _pos_ary[index] = {Read::ParsedFloat(row, slot + "_x", 0.0f, status),
                       Read::ParsedFloat(row, slot + "_y", 0.0f, status)};
    const std::string line_key = "lpos" + std::to_string(n);
    if (const Value* line = row.Find(line_key); line && !line->IsNull()) {
      _position_list[index] = ReadLine(*line, line_key, status);
    }
  }
}

std::string FormationMasterData::NODE::GetPositionId_fromPositionIndex(int32_t slot) const {
  if (!IsSlot(slot)) return std::string();
  return _postion_id_ary[static_cast<std::size_t>(slot - 1)].value_or(std::string());
}

StdChara::POSITION FormationMasterData::NODE::GetPosition_fromPositionIndex(int32_t slot) const {
  return IsSlot(slot) ? _position_list[static_cast<std::size_t>(slot - 1)]
                      : StdChara::POSITION::NONE;
}

FormationMasterData::FormationPosition FormationMasterData::NODE::GetFormationPosition(
    int32_t slot_index) const {
  // The step to slot numbers from 1 also covers bad indexes: -1 becomes slot 0, which yields an
  // empty id and so ends in INVALID below.
  const std::string id = GetPositionId_fromPositionIndex(slot_index + 1);
  std::optional<int32_t> number;
  // Requires at least one character after the eight of the prefix, so there is something left to
  // parse as the number.
  if (id.size() > kPositionIdPrefix.size()) {
    number = NumberText::ParseInt32(std::string_view(id).substr(kPositionIdPrefix.size()));
  }
  // Ids count from 1 and the enumerators from 0: "position10" gives 10 and then 9, which is GK.
  // The range check keeps the cast within the declared enumerators.
  if (!number || *number < 1 || *number > FORMATION_POSITION_NUM) {
    engine::LogError("FormationMasterData: formation " + std::to_string(_formation_id) +
                     " slot index " + std::to_string(slot_index) + " has no position id");
    return FormationPosition::INVALID;
  }
  return static_cast<FormationPosition>(*number - 1);
}

std::shared_ptr<const FormationMasterData> FormationMasterData::Get() {
  auto published = MasterTables::Instance().Built<FormationMasterData>(kTableName);
  return published ? published : std::make_shared<const FormationMasterData>();
}

ReadStatus FormationMasterData::SetData(const Dict& rows) {
  return BuildMasterTable<FormationMasterData>(
      kTableName, rows, MasterBuild::Extend,
      [](FormationMasterData& master, const Dict& row, ReadStatus& status) {
        auto node = std::make_shared<const NODE>(row, status);
        if (status) master._node_list.push_back(std::move(node));
      });
}

// With two rows of one id this scan returns the earlier, whereas the map overload below keeps the
// later.
FormationMasterData::Node FormationMasterData::GetFormationDataNode(int32_t formation_id) const {
  for (const Node& node : _node_list) {
    if (node->_formation_id == formation_id) return node;
  }
  return nullptr;
}

std::map<int32_t, FormationMasterData::Node> FormationMasterData::GetFormationDataNode() const {
  std::map<int32_t, Node> by_id;
  for (const Node& node : _node_list) by_id[node->_formation_id] = node;
  return by_id;
}

}  // namespace GameLib
