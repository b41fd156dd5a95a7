/*
 * Fills sub-passive effect nodes from master rows, links them to their skill and works out the
 * amount each effect gives. A row first becomes a node on its own; Setup later hands the nodes of
 * one skill to AddNode, which records the owner and keeps the node. The value methods then need
 * only the node's own type and amount.
 */
#include "data/skill/SkillDataSubPassive.h"

#include <cmath>

#include "data/master/MasterRowRead.h"

namespace {

namespace Read = GameLib::MasterRowRead;

}  // namespace

void SkillDataSubPassive::Node::SetData_fromMetaObj(const Dict& row, ReadStatus& status) {
  _skill_id = Read::ParsedInt(row, "skill_id", -1, status);
  _node_id = Read::ParsedInt(row, "sub_passive_node_id", -1, status);
  _condition_type = Read::ParsedInt(row, "condition_type", std::nullopt, status);
  _sub_condition_type = Read::ParsedInt(row, "sub_condition_type", std::nullopt, status);
  _target_tyep = Read::ParsedInt(row, "target_type", std::nullopt, status);
  _val_type = Read::ParsedInt(row, "val_type", std::nullopt, status);
  _target_param_type = Read::ParsedInt(row, "target_param_type", std::nullopt, status);
  _val = Read::ParsedInt(row, "val", std::nullopt, status);
}

// With PER and an amount of 10, a source of 55 gives 5.5, cut to 5, and -55 gives -5.
int32_t SkillDataSubPassive::Node::GetCalcAddValue(int32_t source) const {
  switch (static_cast<VAL_TYPE>(_val_type)) {
    case VAL_TYPE::VAL:
      return _val;
    case VAL_TYPE::PER: {
      const float value = static_cast<float>(source) * static_cast<float>(_val) * 0.01f;
      // Cut toward zero; a value past the 32-bit range saturates instead of wrapping.
      const float cut = std::trunc(value);
      if (!(cut > -2147483648.0f)) return INT32_MIN;
      // The bound is 2^31 because a float cannot hold INT32_MAX exactly; a source of 2000000000 at
      // 200 percent would be 4000000000 and returns INT32_MAX.
      if (!(cut < 2147483648.0f)) return INT32_MAX;
      return static_cast<int32_t>(cut);
    }
    default:
      return source;
  }
}

// Keeps the fraction and has no saturation, unlike the integer overload: 55 at 10 percent stays
// about 5.5.
float SkillDataSubPassive::Node::GetCalcAddValue(float source) const {
  switch (static_cast<VAL_TYPE>(_val_type)) {
    case VAL_TYPE::VAL:
      return static_cast<float>(_val);
    case VAL_TYPE::PER:
      return static_cast<float>(_val) * source * 0.01f;
    default:
      return source;
  }
}

// Clearing first lets a repeated call relink without doubling the nodes; after a failure the list
// stays empty.
void SkillDataSubPassive::Setup(const NodeList* nodes, ReadStatus& status) {
  _node_list.clear();
  if (!nodes || nodes->empty()) {
    status.Fail("sub-passive skill " + std::to_string(_skill_id) + " has no node rows");
    return;
  }
  for (const auto& node : *nodes) AddNode(node);
}

void SkillDataSubPassive::AddNode(const std::shared_ptr<Node>& node) {
  if (!node) return;
  // Null for a record not held by a shared pointer (the node then has no owner to give).
  node->SetSkillData(std::static_pointer_cast<SkillDataSubPassive>(weak_from_this().lock()));
  _node_list.push_back(node);
}

// Everything outside the two opposing ranges counts as the own team, so 0, 106 and 117 return
// true.
bool SkillDataSubPassive::TARGET_TYPE_IsMyTeam(int32_t target_type) {
  const bool opposing =
      (target_type >= 101 && target_type <= 105) || (target_type >= 107 && target_type <= 116);
  return !opposing;
}
