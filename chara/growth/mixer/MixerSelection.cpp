/*
 * Keeps the user's choice of units for a mix: which skill items are held, how many units of each
 * are chosen, and when the choice is complete. The held list and the map of chosen items share the
 * same MixerSkillData records, so a count changed through one is seen through the other. BuildHeld
 * comes first; AddUse and RemoveUse then move one unit a call and report when the buttons must
 * change. CalcMix copies the choice into a mix, and once the server has answered, ReadMixAnswer
 * and RefreshHeld bring result and counts up to date.
 */
#include "chara/growth/mixer/MixerSelection.h"

#include <algorithm>
#include <string>

#include "core/game/GameMgr.h"
#include "data/item/ItemData.h"
#include "data/item/UserItemHolder.h"
#include "foundation/record/NumberText.h"

namespace SkillMixer {

namespace {

int32_t HeldCount(int32_t item_id) {
  return UserItemHolder::GetInstance()->GetItemNum(std::to_string(item_id));
}

// Answer values are read as texts of integers; none when absent or unreadable.
std::optional<int32_t> IntOf(const Dict& answer, std::string_view key) {
  const Value* value = answer.Find(key);
  if (!value || value->IsNull()) return std::nullopt;
  return NumberText::ParseInt32(value->ToText());
}

// AddUse and RemoveUse call this before they touch a count, so it gives the total before the step.
int32_t CountUse(const std::map<int32_t, std::shared_ptr<MixerSkillData>>& used) {
  int32_t count = 0;
  for (const auto& [item, data] : used) count += data->_useNum;
  return count;
}

}  // namespace

void MixerSelection::BuildHeld() {
  _held.clear();
  ClearUse();
  for (const auto& [id, skill] : GameLib::GameMgr::GetSkillDataArray()) {
    const auto passive = std::dynamic_pointer_cast<const SkillDataPassive>(skill);
    // Level 5 is the highest input; as a result is one level above its best input, level 6 is the
    // highest outcome.
    if (!passive || !passive->IsPassive() || passive->_skill_lv > kMaxInputLevel) continue;
    const int32_t held = HeldCount(passive->_item_id);
    if (held < 1) continue;
    auto data = std::make_shared<MixerSkillData>();
    data->_num = held;
    data->_skill_data = passive;
    _held.push_back(std::move(data));
  }
}

std::shared_ptr<MixerSkillData> MixerSelection::FindByItem(int32_t item_id) const {
  for (const auto& data : _held)
    if (data->_skill_data->_item_id == item_id) return data;
  return nullptr;
}

MixerSelection::Buttons MixerSelection::AddUse(const std::shared_ptr<MixerSkillData>& data) {
  const int32_t count = CountUse(_useMixerSkillDataDic);
  // For an item already chosen, emplace changes nothing and only its count rises. With 4 units
  // chosen the new total is 5 and the answer MixReady. Neither limit is checked here; CanAddTo
  // tells whether a unit may be added.
  _useMixerSkillDataDic.emplace(data->_skill_data->_item_id, data);
  ++data->_useNum;
  _useSkillNumTotal = count + 1;
  return _useSkillNumTotal == kUnitsPerMix ? Buttons::MixReady : Buttons::Unchanged;
}

MixerSelection::Buttons MixerSelection::RemoveUse(const std::shared_ptr<MixerSkillData>& data) {
  const int32_t count = CountUse(_useMixerSkillDataDic);
  --data->_useNum;
  _useSkillNumTotal = count - 1;
  if (data->_useNum < 1) _useMixerSkillDataDic.erase(data->_skill_data->_item_id);
  // Only the step from 5 to 4 reports MixBlocked; from 4 to 3 the buttons are off already.
  return count == kUnitsPerMix && _useSkillNumTotal > 0 ? Buttons::MixBlocked : Buttons::Unchanged;
}

void MixerSelection::ClearUse() {
  for (const auto& data : _held) data->_useNum = 0;
  _useMixerSkillDataDic.clear();
  _useSkillNumTotal = 0;
}

void MixerSelection::CalcMix(ExeMixData& mix) const {
  // Walking the held list rather than the map gives inputs in skill-table order, not by item id.
  // The inputs are appended, so the caller must reset the mix first.
  for (const auto& data : _held)
    if (data->_useNum != 0) mix.AddUseSkillId(data);
  mix.Mix();
}

void MixerSelection::ReadMixAnswer(const Dict& answer, MixResultData& result,
                                   GetResponseData& state) {
  if (const auto type = IntOf(answer, "result_type")) result._success_state = *type;
  if (const auto item_id = IntOf(answer, "result_skill_item_id"); item_id && *item_id != 0) {
    if (const auto item = ItemManager::GetItemData(*item_id))
      result._skill_data = GameLib::GameMgr::GetSkillData(item->_effect);
  }
  const auto bonus_id = IntOf(answer, "omake_item_id");
  const auto bonus_num = IntOf(answer, "omake_item_num");
  // The bonus is taken only as a pair, so an id never joins a count from another answer.
  if (bonus_id && bonus_num) {
    result._omake_item_id = *bonus_id;
    result._omake_item_num = *bonus_num;
  }
  if (const auto free_num = IntOf(answer, "free_num")) state._free_num = *free_num;
}

void MixerSelection::RefreshHeld() {
  for (const auto& data : _held) data->_num = 0;
  for (const auto& item :
       ItemManager::GetItemData_fromCategory({ItemManager::CATEGORY::CHARA_SKILL})) {
    const auto skill = GameLib::GameMgr::GetSkillData(item->_effect);
    if (!skill) continue;
    const auto data = FindByItem(skill->_item_id);
    if (!data) continue;
    const int32_t held = HeldCount(skill->_item_id);
    if (held < 1) {
      // The loop runs over the item list, so erasing from the held list disturbs no iterator in
      // use.
      _held.erase(std::find(_held.begin(), _held.end(), data));
      _useMixerSkillDataDic.erase(skill->_item_id);
    } else {
      data->_num = held;
    }
  }
}

}  // namespace SkillMixer
