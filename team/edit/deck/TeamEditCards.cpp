// Cards, formations and jobs as the game manager, the per-user data and the club hooks hold
// them.
#include "team/edit/deck/TeamEditCards.h"

#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/expedition/ExditionUserData.h"
#include "data/user/UserDataManager.h"
#include "team/TeamCardHooks.h"
#include "team/edit/TeamEditHooks.h"

namespace Team {

namespace {

// Answers each question from the global managers and hook objects at the moment of the call and
// keeps no copy, so results follow any change made elsewhere. The candidate filter of the base
// class uses only the virtual queries, so it works unchanged over another implementation. The two
// release calls change shared data and report the outcome as a bool.
std::shared_ptr<GameLib::ExpeditionData::ExditionUserData> Expedition() {
  return GameLib::UserDataManager::GetInstance()->Get<GameLib::ExpeditionData::ExditionUserData>(
      GameLib::UserDataManager::DataType::EXPEDITION);
}

}  // namespace

TeamEditCards::CharaList TeamEditCards::GetCandidates() const {
  CharaList candidates;
  for (auto& card : GetCards()) {
    // The null test must stay first, because the other two read the card's id. Job 0 counts as a
    // job: only -1 lets a card through.
    if (!card || IsExpeditionMember(card->_man_id) || GetCharaManageType(card->_man_id) != -1)
      continue;
    candidates.push_back(card);
  }
  return candidates;
}

TeamEditCards::CharaList GameTeamEditCards::GetCards() const {
  CharaList cards;
  for (const auto& [id, card] : GameLib::GameMgr::GetInstance()->GetCharaDataArray())
    cards.push_back(card);
  return cards;
}

bool GameTeamEditCards::IsExpeditionMember(int32_t man_id) const {
  const auto expedition = Expedition();
  return expedition && expedition->IsExpeditionMember(man_id);
}

int32_t GameTeamEditCards::GetCharaManageType(int32_t man_id) const {
  return TeamCardHooks::Get().GetCharaManageType(man_id);
}

bool GameTeamEditCards::RemoveExpeditionMember(int32_t man_id) {
  // The block may have been dropped or changed since the list was shown.
  const auto expedition = Expedition();
  // Membership is tested before the removal so that true means this call took the card out.
  if (!expedition || !expedition->IsExpeditionMember(man_id)) return false;
  expedition->RemoveExpeditionMenber(man_id);
  return true;
}

bool GameTeamEditCards::RemoveManageChara(int32_t man_id) {
  return TeamEditHooks::Get().RemoveManageChara(man_id);
}

GameLib::FormationMasterData::Node GameTeamEditCards::GetFormation(int32_t formation_id) const {
  const auto master = GameLib::GameMgr::GetFormationMasterData();
  // Without a loaded master the caller gets a null row, not a crash.
  return master ? master->GetFormationDataNode(formation_id) : nullptr;
}

std::shared_ptr<SkillData> GameTeamEditCards::GetSkill(int32_t skill_id) const {
  return GameLib::GameMgr::GetSkillData(skill_id);
}

}  // namespace Team
