/*
 * Loads skills and sub-passive nodes into one published table and serves lookups from it. Rows for
 * both maps arrive through separate calls that extend the same table, so neither holds links to
 * the other at first. SetupSubPassives joins them afterwards by skill id. Lookups hold the
 * published table through a shared pointer while they read it.
 */
#include "data/skill/SkillTable.h"

#include "data/master/MasterTableRead.h"

namespace {

using Table = std::shared_ptr<const SkillTable>;

Table Published() {
  return GameLib::MasterTables::Instance().Built<SkillTable>(SkillTable::kTableName);
}

}  // namespace

std::shared_ptr<SkillData> SkillTable::GetSkillData(int32_t skill_id) {
  const Table table = Published();
  if (!table) return nullptr;
  const auto it = table->_skills.find(skill_id);
  return it == table->_skills.end() ? nullptr : it->second;
}

// Returns a copy of the map, so changing its entries leaves the table alone, while the records
// themselves are still shared.
std::map<int32_t, std::shared_ptr<SkillData>> SkillTable::GetSkillDataArray() {
  const auto table = Published();
  return table ? table->_skills : std::map<int32_t, std::shared_ptr<SkillData>>{};
}

std::shared_ptr<const SkillDataSubPassive::NodeList> SkillTable::GetSubPassiveNodeData(
    int32_t skill_id) {
  const Table table = Published();
  if (!table) return nullptr;
  const auto it = table->_nodes.find(skill_id);
  if (it == table->_nodes.end()) return nullptr;
  // Shares the table's ownership, so the list lives as long as the caller holds it.
  return {table, &it->second};
}

ReadStatus SkillTable::SetSubPassiveNodeData(const Dict& rows) {
  return GameLib::BuildMasterTable<SkillTable>(
      kTableName, rows, GameLib::MasterBuild::Extend,
      [](SkillTable& table, const Dict& row, ReadStatus& status) {
        auto node = std::make_shared<SkillDataSubPassive::Node>();
        node->SetData_fromMetaObj(row, status);
        // A row without a skill id is filed under -1; a row that failed adds no node.
        if (status) table._nodes[node->_skill_id].push_back(std::move(node));
      });
}

ReadStatus SkillTable::SetSkillData(const Dict& rows) {
  return GameLib::BuildMasterTable<SkillTable>(
      kTableName, rows, GameLib::MasterBuild::Extend,
      [](SkillTable& table, const Dict& row, ReadStatus& status) {
        std::shared_ptr<SkillData> skill = SkillData::CreateSkillData(&row, status);
        // Assigning through the index lets a later row with the same id replace the earlier
        // record.
        if (status) table._skills[skill->_skill_id] = std::move(skill);
      });
}

ReadStatus SkillTable::SetupSubPassives(int32_t* failed_skill_id) {
  ReadStatus status;
  const Table table = Published();
  // No published table counts as success, with nothing to link.
  if (!table) return status;
  for (const auto& [id, skill] : table->_skills) {
    if (!skill->IsSubPassive()) continue;
    auto* sub = dynamic_cast<SkillDataSubPassive*>(skill.get());
    if (!sub) continue;
    const auto nodes = table->_nodes.find(id);
    // The table is const but its records are not: this changes the very records that readers hold.
    sub->Setup(nodes == table->_nodes.end() ? nullptr : &nodes->second, status);
    if (!status) {
      // Stops at the lowest failing id; records with smaller ids stay linked.
      if (failed_skill_id) *failed_skill_id = id;
      return status;
    }
  }
  return status;
}
