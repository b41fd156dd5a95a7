/*
 * Turns the user's scene records and the scene masters into what the scenario tab shows. A record
 * means the scene has been released to the user, and its read flag separates new from seen; a
 * master gives the premise, costume and skill marks. CostumeAdvIds, HasCostumeRow and ReleasedIds
 * choose the scenes, ViewLine works out one line's look, and the height functions place the lines.
 * Nothing is cached, so each call reflects the records of that moment.
 */
#include "chara/growth/scenario/ScenarioRules.h"

#include "core/game/GameMgr.h"
#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaDataEx.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "story/info/AdvInfoData.h"

namespace Chara::ScenarioRules {

namespace {

// Null stands both for a scene without a record and for a game manager not yet created, so callers
// treat the two alike.
GameLib::GameMgr::ScenarioUserInfoPtr Record(const std::string& adv_id) {
  if (!GameLib::GameMgr::IsCreated()) return nullptr;
  return GameLib::GameMgr::GetInstance()->GetScenarioUserInfoData(adv_id);
}

bool IsRead(const std::string& adv_id) {
  const auto record = Record(adv_id);
  return record && record->IsRead();
}

Adv::ScenarioInfoPtr Info(const std::string& adv_id) {
  return AdvInfoData::GetInstance()->GetScenarioInfo(adv_id);
}

bool HasPremise(const Adv::StdAdv::ScenarioInfo& info) {
  return !info._premise_adv_id.empty() && info._premise_adv_id != "-1";
}

// A scene of a named costume plays only while the heroine's first card owns it unlocked.
bool CostumeOwned(const Adv::StdAdv::ScenarioInfo& info) {
  if (info._pose == 0 && info._costume == 0) return true;
  if (!GameLib::GameMgr::IsCreated()) return false;
  const auto card = GameLib::GameMgr::GetInstance()->GetCharaData_fromCharaId(info._chara_id);
  const auto costume = card ? card->GetAppearanceData(info._pose, info._costume) : nullptr;
  return costume && costume->_lock == 0;
}

}  // namespace

// Three lines give 0.86 + 2 * 0.85 + 0.87 = 3.43. Zero lines must return early, because lines - 1
// is unsigned and would wrap to a huge count.
float RowHeight(std::size_t lines) {
  if (lines == 0) return kHeightHead;
  return kHeightHead + kHeightMiddle * static_cast<float>(lines - 1) + kHeightTail;
}

float LineOffset(std::size_t index) {
  return kHeightMiddle * static_cast<float>(index);
}

std::string NeedFavorText(int32_t favor) {
  return "Trust " + std::to_string(favor) + "Pt";
}

LineView ViewLine(const std::string& adv_id, int32_t need_favor) {
  LineView view;
  const auto record = Record(adv_id);
  const auto info = Info(adv_id);
  view.is_new = record && !record->IsRead();
  if (info && info->_skill_up_flg == 1) {
    // With _reward_skill at -1 the mark depends on the scene in _best_adv_id and goes once that
    // one has a record; otherwise it stays until this scene itself is read.
    if (info->_reward_skill == -1)
      view.skill_up = info->_best_adv_id != "-1" && !Record(info->_best_adv_id);
    else
      view.skill_up = !record || !record->IsRead();
  }
  if (need_favor != -1) {
    view.need_text = NeedFavorText(need_favor);
    if (info && HasPremise(*info) && !IsRead(info->_premise_adv_id)) view.need_text += " +?";
  }
  // Only an empty premise counts as none here: "-1" has no record, so it locks.
  const bool premise_ok = !info || info->_premise_adv_id.empty() || IsRead(info->_premise_adv_id);
  // The record is always required; the premise and costume checks apply only when the master is
  // there.
  view.playable = record && premise_ok && (!info || CostumeOwned(*info));
  return view;
}

std::vector<std::string> CostumeAdvIds(const StdChara::CharaDataEx& card) {
  std::vector<std::string> ids;
  for (const auto& [key, costume] : card._appearance_data) {
    // The record carries its costume master row.
    if (!costume || !costume->_dataM) continue;
    for (const auto& stage : costume->_dataM->_stage_data)
      if (!stage._adv_id.empty() && stage._adv_id != "-1") ids.push_back(stage._adv_id);
  }
  return ids;
}

// One stage with an empty or unknown scene rejects the whole costume, while a costume with no
// stages passes.
bool HasCostumeRow(const StdChara::AppearanceUserData& costume) {
  if (!costume._dataM) return false;
  for (const auto& stage : costume._dataM->_stage_data)
    if (stage._adv_id.empty() || !Info(stage._adv_id)) return false;
  return true;
}

std::vector<std::string> ReleasedIds(const std::vector<std::string>& ids) {
  std::vector<std::string> released;
  for (const std::string& id : ids)
    if (Record(id) && Info(id)) released.push_back(id);
  return released;
}

}  // namespace Chara::ScenarioRules
