// The skills a card shows in row order.
#include "team/widget/CardSkillList.h"

#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"

namespace Team {

std::vector<std::shared_ptr<SkillData>> MakeCardSkillList(const StdChara::CharaDataEx& card,
                                                          SkillRows rows) {
  std::vector<std::shared_ptr<SkillData>> list;
  const auto& costume = card._now_appearance_user_data;
  if (costume) {
    // When the lookup finds nothing no row is added and the later rows move up by one, so the sub
    // skill is at index 0 or 1.
    if (auto skill = GameLib::GameMgr::GetSkillData(costume->_skill_id)) list.push_back(skill);
  }
  // A negative id means no sub skill and is not looked up; the null still holds the row.
  list.push_back(costume && costume->_sub_skill_id >= 0
                     ? GameLib::GameMgr::GetSkillData(costume->_sub_skill_id)
                     : nullptr);
  for (const StdChara::CharaSkillData& learned : card._lern_skill) {
    const bool empty = rows == SkillRows::SKILL_LIST && learned._skill_id < 0;
    list.push_back(empty ? nullptr : learned._skillData);
  }
  // A card with a costume skill, two learned skills and no nova skill gives five rows for
  // DETAIL_WINDOW and four for SKILL_LIST.
  if (rows == SkillRows::DETAIL_WINDOW || card._nova_skill) list.push_back(card._nova_skill);
  return list;
}

}  // namespace Team
