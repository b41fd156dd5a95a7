// Trust, owned costumes, aptitudes, skills and ids of a card.

#include "data/Def.h"
#include "data/chara/CharaConst.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaKeys.h"
#include "data/skill/SkillDataActive.h"
#include "data/skill/SkillTable.h"
#include "data/user/UserData.h"
#include "engine/io/Log.h"

namespace StdChara {

namespace {

// Whether some position of the line has an aptitude above 0.
bool IsGoodLine(const CharaDataEx::ProperDict& proper, POSITION line) {
  const PositionRange range = LinePositions(line);
  // Both ends of the range belong to the line. A position missing from the dictionary counts as
  // not good and is not logged, unlike in GetPositionProperLv.
  for (int32_t n = range.first; n <= range.last; ++n) {
    const auto it = proper.find(PositionKey(n));
    if (it != proper.end() && it->second > 0) return true;
  }
  return false;
}

}  // namespace

// Trust is read from the entry of pose 0, costume 0 alone; _favor of other costumes is not
// consulted.
int32_t CharaDataEx::favor() const {
  const auto base = GetAppearanceData(0, 0);
  return base ? base->_favor : 0;
}

std::shared_ptr<AppearanceUserData> CharaDataEx::GetAppearanceData(int32_t pose,
                                                                   int32_t costume) const {
  // Pose 1 and costume 2 look up the key "0102". The map's keys must have this same form.
  const auto it = _appearance_data.find(CharaFormat(pose, costume));
  return it == _appearance_data.end() ? nullptr : it->second;
}

int32_t CharaDataEx::GetPositionProperLv(std::string_view position) const {
  const auto it = _proper.find(std::string(position));
  if (it != _proper.end()) return it->second;
  engine::LogError("card " + ToString() + ": \"" + std::string(position) +
                   "\" is not a position key");
  return 0;
}

bool CharaDataEx::IsGoodFW() const {
  return IsGoodLine(_proper, POSITION::FW);
}
bool CharaDataEx::IsGoodMF() const {
  return IsGoodLine(_proper, POSITION::MF);
}
bool CharaDataEx::IsGoodDF() const {
  return IsGoodLine(_proper, POSITION::DF);
}
bool CharaDataEx::IsGoodGK() const {
  return IsGoodLine(_proper, POSITION::GK);
}

// Passive skills are refused before the learned list is searched. The match is by skill id alone,
// so the learned level plays no part.
bool CharaDataEx::IsEquipSkill(const SkillData& skill) const {
  if (skill.IsPassive()) return false;
  for (const CharaSkillData& lern : _lern_skill) {
    if (lern._skill_id == skill._skill_id) return true;
  }
  return false;
}

// Keeps the highest league value per skill type over the owned costumes. The dictionary is created
// once and not emptied, so a repeated call can raise a value but not lower it. Each costume
// pointer must be set, as ReadEntries leaves them.
void CharaDataEx::SetupHighSkillVal() {
  if (!_highSkillValDic) _highSkillValDic.emplace();
  for (const auto& [key, costume] : _appearance_data) {
    const auto skill = SkillTable::GetSkillData(costume->_skill_id);
    if (!skill) continue;
    if (!skill->IsActive()) {
      engine::LogError("card " + ToString() + ": costume skill " +
                       std::to_string(costume->_skill_id) + " is not an active skill");
      continue;
    }
    const SkillDataActive* active = skill->ActiveData();
    if (!active) continue;
    // The first costume of a type inserts its value and later ones only raise it: 120 and 150
    // leave 150 in either order.
    const auto [it, added] =
        _highSkillValDic->try_emplace(active->GetSkillType(), active->GetLeagueSkillVal());
    if (!added && active->GetLeagueSkillVal() > it->second)
      it->second = active->GetLeagueSkillVal();
  }
}

CHARA_TYPE CharaDataEx::CharaType() const {
  return GetCharaType(_chara_id);
}

// Decided by the owner's user id, not by the _rental field of the record.
bool CharaDataEx::IsRental() const {
  return _user_id != UserData::GetUserId();
}

bool CharaDataEx::IsRentalID_fromManId(int32_t man_id) {
  return man_id >= ConstInt(GameLib::Def::RENTAL_CHARA_ADD_MAN_ID);
}

// Built on the first call and then kept, so _user_id and _man_id must be final by then. User 12
// with man id 7 gives "12-7".
const std::string& CharaDataEx::GetGlobalManId() {
  if (!_global_man_id) _global_man_id = std::to_string(_user_id) + "-" + std::to_string(_man_id);
  return *_global_man_id;
}

}  // namespace StdChara
