/*
 * One form tests a given pass at a given time; the other feeds it the user's pass and the game
 * clock.
 */
#include "scout/menu/pass/ScoutPassRule.h"

#include "data/user/UserInfo.h"
#include "foundation/time/TimeManager.h"

namespace ScoutPassRule {

bool CanScoutPass(const std::shared_ptr<const ScoutPass>& pass, DateTime now) {
  return pass != nullptr && pass->IsUsableAt(now);
}

bool CanScoutPass() {
  return CanScoutPass(UserInfo::GetInstance()->ScoutPassInst(), TimeManager::GetNowDateTime());
}

}  // namespace ScoutPassRule
