#pragma once

// One skill record over the skill master. The master load makes one record per skill id
// (SkillTable); every holder (cards, match players, screens, sorts) shares that record.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

class SkillDataActive;
class SkillDataPassive;
class SkillDataSubPassive;
class SkillDataParamUp;

namespace StdChara {
class CharaDataEx;
}

class SkillData : public std::enable_shared_from_this<SkillData> {
 public:
  enum class CATEGORY : int32_t {
    NONE = -1,
    ACTIVE = 0,
    PASSIVE = 1,
    SUB_PASSIVE = 2,
    PARAM_UP = 3
  };
  // How a card holds a skill: equipped, or learnt at that card rarity (the StdChara::RARITY
  // value).
  enum class LERN : int32_t {
    NONE = -1,
    EQUIP = 0,
    RARITY_ROOKIE = 2,
    RARITY_ELITE = 3,
    RARITY_GENIUS = 4,
    RARITY_FANTASISTA = 5,
    RARITY_LEGEND = 6,
    RARITY_NOVA = 7,
    RARITY_S_NOVA = 14,
  };
  // Ids above this come with a card's appearance.
  static constexpr int32_t APPEARANCE_SKILL_ID_BORDER = 30000000;
  // The item manager's no-image id.
  static constexpr int32_t IMAGE_ID_NONE = 99999999;

  // Display word of each category, shown under a skill's name.
  static const std::map<int32_t, std::string>& CATEGORY_NAME();

  SkillData() = default;
  virtual ~SkillData() = default;
  SkillData(const SkillData&) = delete;
  SkillData& operator=(const SkillData&) = delete;

  // A new record of the class the row's "skill_category" names (a plain record for another
  // value, no category or no row), filled by SetSkillData. A required key that is missing or a
  // number that is not decimal text fails `status`.
  static std::shared_ptr<SkillData> CreateSkillData(const Dict* row, ReadStatus& status);
  // The common fields; each kind adds its own. Without a row or a "skill_id" nothing is set.
  virtual void SetSkillData(const Dict* row, ReadStatus& status);

  bool IsActive() const { return _skill_category == static_cast<int32_t>(CATEGORY::ACTIVE); }
  bool IsPassive() const { return _skill_category == static_cast<int32_t>(CATEGORY::PASSIVE); }
  bool IsSubPassive() const {
    return _skill_category == static_cast<int32_t>(CATEGORY::SUB_PASSIVE);
  }
  bool IsParamUp() const { return _skill_category == static_cast<int32_t>(CATEGORY::PARAM_UP); }
  // The record as that kind; null (logged) when it is of another class, so callers test the
  // matching Is* first.
  SkillDataActive* ActiveData();
  const SkillDataActive* ActiveData() const;
  const SkillDataPassive* PassiveData() const;
  SkillDataSubPassive* SubPassiveData();
  const SkillDataSubPassive* SubPassiveData() const;
  // Null when of another kind (no log: callers ask to find out).
  const SkillDataParamUp* ParamUpData() const;

  bool IsAppearanceSkill() const { return _skill_id > APPEARANCE_SKILL_ID_BORDER; }
  // Appearance skills work only on cards above ROOKIE.
  static bool IsUse(const SkillData& skill, const StdChara::CharaDataEx& card);

  int32_t _skill_id = -1;
  int32_t _skill_group = -1;
  int32_t _skill_rarity = -1;
  int32_t _skill_category = -1;
  std::string _skill_name = "N/A";
  std::string _skill_text;
  int32_t _skill_icon = IMAGE_ID_NONE;
  int32_t _item_id = -1;
  int32_t _man_id = -1;
  int32_t _frame = -1;
  int32_t _lern = -1;
  int32_t _lern_rarity = -1;
};
