/*
 * Builds skill records from master rows and gives checked access to their kinds. CreateSkillData
 * first picks the class from the row's category, then fills the object through the virtual
 * SetSkillData, where the bonus table and active kinds call the base version before reading their
 * own keys. The accessors go by the object's real class, while the Is* tests go by the stored
 * category number.
 */
#include "data/skill/SkillData.h"

#include "data/chara/CharaDataEx.h"
#include "data/master/MasterRowRead.h"
#include "data/skill/SkillDataActive.h"
#include "data/skill/SkillDataParamUp.h"
#include "data/skill/SkillDataPassive.h"
#include "data/skill/SkillDataSubPassive.h"
#include "engine/io/Log.h"

namespace {

namespace Read = GameLib::MasterRowRead;

// Reads the category only to choose the class; SetSkillData reads it again to store it. A category
// of 4 therefore gives a plain record that still keeps the 4.
std::shared_ptr<SkillData> MakeOfCategory(const Dict* row, ReadStatus& status) {
  if (!row || !row->Contains("skill_category")) return std::make_shared<SkillData>();
  switch (static_cast<SkillData::CATEGORY>(Read::ParsedInt(*row, "skill_category", -1, status))) {
    case SkillData::CATEGORY::ACTIVE:
      return std::make_shared<SkillDataActive>();
    case SkillData::CATEGORY::PASSIVE:
      return std::make_shared<SkillDataPassive>();
    case SkillData::CATEGORY::SUB_PASSIVE:
      return std::make_shared<SkillDataSubPassive>();
    case SkillData::CATEGORY::PARAM_UP:
      return std::make_shared<SkillDataParamUp>();
    default:
      return std::make_shared<SkillData>();
  }
}

// Base is deduced with or without const, so one template serves both forms of the accessors.
template <class Kind, class Base>
Kind* ViewAs(Base* skill, const char* kind) {
  auto* view = dynamic_cast<Kind*>(skill);
  if (!view) {
    engine::LogError("SkillData " + std::to_string(skill->_skill_id) + " is not " + kind);
  }
  return view;
}

}  // namespace

// Built once and returned by reference. The map is const, so a category outside -1 to 3 needs
// find, as operator[] is not available.
const std::map<int32_t, std::string>& SkillData::CATEGORY_NAME() {
  static const std::map<int32_t, std::string> names = {
      {-1, "N/A"}, {0, "Active"}, {1, "Passive"}, {2, "Sub-Passive"}, {3, "Subskill Passive"}};
  return names;
}

std::shared_ptr<SkillData> SkillData::CreateSkillData(const Dict* row, ReadStatus& status) {
  std::shared_ptr<SkillData> skill = MakeOfCategory(row, status);
  // A virtual call on the finished object, so the override of the chosen class runs; from the base
  // constructor it would not. The record is returned even when reading failed, so callers have to
  // test the status, not the pointer.
  skill->SetSkillData(row, status);
  return skill;
}

void SkillData::SetSkillData(const Dict* row, ReadStatus& status) {
  if (!row || !row->Contains("skill_id")) return;
  _skill_id = Read::ParsedInt(*row, "skill_id", std::nullopt, status);
  // Needs the id read just above: skill 1200 without a "skill_group" becomes group 1200.
  _skill_group = Read::ParsedInt(*row, "skill_group", _skill_id, status);
  _skill_rarity = Read::ParsedInt(*row, "skill_rarity", _skill_rarity, status);
  _skill_category = Read::ParsedInt(*row, "skill_category", _skill_category, status);
  _skill_name = Read::Text(*row, "skill_name", _skill_name, status);
  _skill_text = Read::Text(*row, "skill_text", _skill_text, status);
  _skill_icon = Read::ParsedInt(*row, "skill_icon", _skill_icon, status);
  _item_id = Read::ParsedInt(*row, "skill_item_id", _item_id, status);
  _man_id = Read::ParsedInt(*row, "man_id", _man_id, status);
}

SkillDataActive* SkillData::ActiveData() {
  return ViewAs<SkillDataActive>(this, "an active skill");
}
const SkillDataActive* SkillData::ActiveData() const {
  return ViewAs<const SkillDataActive>(this, "an active skill");
}
const SkillDataPassive* SkillData::PassiveData() const {
  return ViewAs<const SkillDataPassive>(this, "a passive skill");
}
SkillDataSubPassive* SkillData::SubPassiveData() {
  return ViewAs<SkillDataSubPassive>(this, "a sub-passive skill");
}
const SkillDataSubPassive* SkillData::SubPassiveData() const {
  return ViewAs<const SkillDataSubPassive>(this, "a sub-passive skill");
}
const SkillDataParamUp* SkillData::ParamUpData() const {
  return dynamic_cast<const SkillDataParamUp*>(this);
}

// The border itself is still an ordinary id: 30000000 works on every card, while 30000001 needs a
// rarity above ROOKIE.
bool SkillData::IsUse(const SkillData& skill, const StdChara::CharaDataEx& card) {
  return skill._skill_id <= APPEARANCE_SKILL_ID_BORDER ||
         card._rarity > static_cast<int32_t>(StdChara::RARITY::ROOKIE);
}
