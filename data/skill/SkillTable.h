#pragma once

// The skill table: one shared record per skill id and the sub-passive nodes by skill id, built
// by the master load (on its thread, in the order the files load) and published whole in the
// master store. Readers get the record every holder shares, or null.

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>

#include "data/skill/SkillData.h"
#include "data/skill/SkillDataSubPassive.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

class SkillTable {
 public:
  static constexpr const char* kTableName = "skill_table";

  // Of the published table; null when it has none.
  static std::shared_ptr<SkillData> GetSkillData(int32_t skill_id);
  // Every skill by id (the shared records; empty before the load).
  static std::map<int32_t, std::shared_ptr<SkillData>> GetSkillDataArray();
  static std::shared_ptr<const SkillDataSubPassive::NodeList> GetSubPassiveNodeData(
      int32_t skill_id);

  // --- the master load, one writer at a time; a failing row publishes nothing of its call ---
  // Each value a node, appended to the list of its skill id (a new list for a new id).
  static ReadStatus SetSubPassiveNodeData(const Dict& rows);
  // Each value a record (SkillData::CreateSkillData), replacing one of the same id.
  static ReadStatus SetSkillData(const Dict& rows);
  // Links every sub-passive record to its nodes, once every skill file has loaded. A record
  // without nodes fails, naming the first such skill id in `failed_skill_id`.
  static ReadStatus SetupSubPassives(int32_t* failed_skill_id = nullptr);

  // Ordered by id, so the set-up meets the records in the same order on every load.
  std::map<int32_t, std::shared_ptr<SkillData>> _skills;
  std::unordered_map<int32_t, SkillDataSubPassive::NodeList> _nodes;
};
