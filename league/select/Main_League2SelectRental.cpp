// The scene's view of the rental select window's offer and of the opponents' cards.

#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/league/division/League2DivisionDataM.h"
#include "data/user/UserData.h"
#include "league/select/Main_League2Select.h"
#include "league/select/lineup/SubWnd_RentalSelect.h"

namespace League2Select {
namespace {

// The getters below return references, so the fallback must outlive the call: a static empty offer
// serves when the window is absent. Otherwise the references point into the window's own offer.
const RentalOffer& Offer(const Main_League2Select& root) {
  static const RentalOffer empty;
  const auto* wnd = root.GetSubWndClass<SubWnd_RentalSelect>();
  return wnd ? wnd->Offer() : empty;
}

}  // namespace

const std::vector<int32_t>& Main_League2Select::GetFriendIdList() const {
  return Offer(*this)._friend_user_id_list;
}

// Null when there is no rental window; otherwise the window itself works out the division.
std::shared_ptr<League2DivisionDataM> Main_League2Select::GetRentalUserDeepestDivisionM(
    int32_t user_id) const {
  const auto* wnd = GetSubWndClass<SubWnd_RentalSelect>();
  return wnd ? wnd->GetRentalUserDeepestDivisionM(user_id) : nullptr;
}

const std::vector<std::shared_ptr<StdChara::CharaDataEx>>&
Main_League2Select::GetRentalCharaDataList() const {
  return Offer(*this)._rental_chara_data_list;
}

const std::vector<std::shared_ptr<League2UserInfoData>>& Main_League2Select::GetRentalUserDataList()
    const {
  return Offer(*this)._rental_user_data_list;
}

// Looks in the player's own cards, then the rental offer, then the opponents. For the player's own
// id the game manager's answer is final, even when null. Elsewhere owner and card id must both
// match, since one card id may occur under several owners.
std::shared_ptr<StdChara::CharaDataEx> Main_League2Select::GetCharaDataEx(int32_t owner_user_id,
                                                                          int32_t man_id) const {
  if (owner_user_id == UserData::GetUserId()) {
    return GameLib::GameMgr::IsCreated() ? GameLib::GameMgr::GetInstance()->GetCharaData(man_id)
                                         : nullptr;
  }
  // A rental card is returned ahead of an opponent's card with the same pair of ids.
  for (const auto& card : GetRentalCharaDataList()) {
    if (card && card->_user_id == owner_user_id && card->_man_id == man_id) return card;
  }
  return GetCharaDataEx_Enemy(owner_user_id, man_id);
}

// Searches the opponents' cards alone, skips null entries and gives null when no card matches.
std::shared_ptr<StdChara::CharaDataEx> Main_League2Select::GetCharaDataEx_Enemy(
    int32_t owner_user_id, int32_t man_id) const {
  for (const auto& card : _target_chara_data_list) {
    if (card && card->_user_id == owner_user_id && card->_man_id == man_id) return card;
  }
  return nullptr;
}

}  // namespace League2Select
