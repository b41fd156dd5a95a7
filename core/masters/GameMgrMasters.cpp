// The game manager's master lookups, forwarded to the tables of data/.

#include "core/game/GameMgr.h"
#include "data/chara/CharaKeys.h"
#include "data/charamaster/CharaMasters.h"
#include "data/skill/SkillTable.h"

namespace GameLib {

// Gives callers one entry point for master data: the lookups pass their arguments on to
// CharaMasters or SkillTable and keep nothing here. The two setters at the end take rows as a
// pointer and add a rule for null. What a lookup finds depends on how far the load has filled
// those tables.
std::shared_ptr<const CharaUtil> GameMgr::GetCharaUtil() {
  return CharaMasters::GetCharaUtil();
}

std::shared_ptr<const CharaDataM> GameMgr::GetCharaDataM(int32_t chara_id) {
  return CharaMasters::GetCharaDataM(chara_id);
}

std::shared_ptr<SkillData> GameMgr::GetSkillData(int32_t skill_id) {
  return SkillTable::GetSkillData(skill_id);
}

std::shared_ptr<const SkillDataSubPassive::NodeList> GameMgr::GetSubPassiveNodeData(
    int32_t skill_id) {
  return SkillTable::GetSubPassiveNodeData(skill_id);
}

std::shared_ptr<const ProperPositionType> GameMgr::GetGrowTypeData(int32_t type_revision_id) {
  return CharaMasters::GetGrowTypeData(type_revision_id);
}

std::shared_ptr<const CharaAppearanceDataM> GameMgr::GetAppearanceData(
    int32_t chara_id, std::string_view appearance) {
  return CharaMasters::GetAppearanceData(chara_id, appearance);
}

std::shared_ptr<const CharaAppearanceDataM> GameMgr::GetCharaAppearanceDataM(int32_t chara_id,
                                                                             int32_t pose,
                                                                             int32_t costume) {
  // The appearance table is keyed by text, so pose and costume are first joined into that key; the
  // text lives until the call returns.
  return CharaMasters::GetAppearanceData(chara_id, StdChara::CharaFormat(pose, costume));
}

std::shared_ptr<const CharaMasters::AppearanceRows> GameMgr::GetAppearanceDataArray(
    int32_t chara_id) {
  return CharaMasters::GetAppearanceDataArray(chara_id);
}

// The map is returned by value, so adding or erasing entries touches only the caller's map. The
// SkillData behind its pointers is not const, unlike the character lookups' results.
std::map<int32_t, std::shared_ptr<SkillData>> GameMgr::GetSkillDataArray() {
  return SkillTable::GetSkillDataArray();
}

std::shared_ptr<const StdChara::GrowData> GameMgr::GetCharaGrowData(int32_t lv) {
  return CharaMasters::GetCharaGrowData(lv);
}

std::shared_ptr<const CharaMasters::GrowTable> GameMgr::GetCharaGrowData() {
  return CharaMasters::GetCharaGrowData();
}

std::shared_ptr<const CharaFragmentRarityDataM> GameMgr::GetCharaFragmentRarityDataM(
    int32_t chara_id, int32_t rarity) {
  return CharaMasters::GetCharaFragmentRarityDataM(chara_id, rarity);
}

std::shared_ptr<const CharaGrowRarityDataM> GameMgr::GetGrowRarityData(int32_t rarity) {
  // Asks the CharaUtil object, not a table function, so that object must exist by now: its pointer
  // is used directly.
  return CharaMasters::GetCharaUtil()->GetCharaGrowRarityDataM(rarity);
}

std::shared_ptr<const CharaGrowRarityDataM> GameMgr::GetGrowRarityData_fromExp(int32_t rank_exp) {
  return CharaMasters::GetCharaUtil()->GetCharaGrowRarityDataM_fromExp(rank_exp);
}

ReadStatus GameMgr::SetSkillData(const Dict* rows) {
  // Null rows leave the skill table untouched and give a default status, which the load treats as
  // success.
  return rows ? SkillTable::SetSkillData(*rows) : ReadStatus();
}

ReadStatus GameMgr::SetSubPassiveNodeData(const Dict* rows) {
  return rows ? SkillTable::SetSubPassiveNodeData(*rows) : ReadStatus();
}

}  // namespace GameLib
