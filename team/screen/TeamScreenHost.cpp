// The default answers of the team-edit screen's host: the per-user team-edit block, the
// active events and the card's event bonus.
#include "team/screen/TeamScreenHost.h"

#include <algorithm>

#include "data/chara/CharaDataEx.h"
#include "data/deck/TeamEditData.h"
#include "data/event/CharaEventBonus.h"
#include "data/event/EventDataMgr.h"
#include "data/expedition/ExditionUserData.h"
#include "data/user/UserDataManager.h"

namespace Team {

// Answers the host's questions about formations, events and expeditions from the game's shared
// data managers. Each call fetches its data again and nothing is kept here, so an answer follows
// the data of that moment. A missing user block counts as a plain no.
std::shared_ptr<const Deck2::FormationReleaseData::Table>
TeamScreenHost::GetFormationReleaseDataAry() const {
  return Deck2::FormationReleaseData::GetFormationReleaseDataAry();
}

bool TeamScreenHost::IsFormationReleased(int32_t formation_id) const {
  const auto data = GameLib::UserDataManager::GetInstance()->Get<GameLib::TeamEditData>(
      GameLib::UserDataManager::DataType::TEAM_EDIT);
  if (!data) return false;
  const auto& ids = data->_releaseFormationIdList;
  return std::find(ids.begin(), ids.end(), formation_id) != ids.end();
}

int32_t TeamScreenHost::GetEventPointBonus(const StdChara::CharaDataEx& card) const {
  return StdChara::CharaEventBonus::GetSpecialTotalParam(card, std::nullopt, std::nullopt, true);
}

// One matching event is enough; null entries are skipped, and an empty list gives false.
bool TeamScreenHost::IsEventPointShown() const {
  const auto events = GameLib::EventDataMgr::GetInstance()->GetEventActiveList();
  return std::any_of(events.begin(), events.end(),
                     [](const auto& e) { return e && e->IsEventType_TeamEditCharaSpPoint(); });
}

bool TeamScreenHost::IsNowExpedition() const {
  const auto data =
      GameLib::UserDataManager::GetInstance()->Get<GameLib::ExpeditionData::ExditionUserData>(
          GameLib::UserDataManager::DataType::EXPEDITION);
  // Without the block no expedition counts as under way, so TeamScreen::ExeRemoveOtherMember does
  // not refuse the release.
  return data && data->IsNowExpedition();
}

}  // namespace Team
