#pragma once

// One skill a card has learnt, with the shared skill record of its id.

#include <cstdint>
#include <memory>

class SkillData;

namespace StdChara {

class CharaSkillData {
 public:
  CharaSkillData() = default;
  // Looks the record up in the skill table; null when it has no such id (-1 is the normal
  // empty entry).
  CharaSkillData(int32_t man_id, int32_t skill_id, int32_t lern);

  int32_t _man_id = 0;
  int32_t _skill_id = -1;
  int32_t _lern = -1;
  std::shared_ptr<SkillData> _skillData;
};

}  // namespace StdChara
