// Condition and injury of a card, recovered up to the game clock at each read.

#include "data/Def.h"
#include "data/chara/CharaConst.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaGrowth.h"
#include "data/chara/CharaKeys.h"
#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"

namespace StdChara {

// Returns true only when updateCure2 reports a change. Cards that are not PLAYER and conditions at
// or above the cap return before the clock is consulted.
bool CharaDataEx::UpdateCondition() {
  if (CharaType() != CHARA_TYPE::PLAYER) return false;
  const int32_t max = ConstInt(GameLib::Def::MAX_CHARA_CONDITION_TIME);
  // Condition above the time cap comes only from the server; time never changes it.
  if (_condition >= max) return false;
  return Common::updateCure2(_condition, max, _condition_time,
                             ConstInt(GameLib::Def::REC_CHARA_CONDITION_INTERVAL));
}

int32_t CharaDataEx::GetCondition() {
  if (CharaType() != CHARA_TYPE::PLAYER) return 0;
  UpdateCondition();
  return _condition;
}

// The update has to come before the comparison: recovery that reaches the cap during this very
// call must already give no time.
std::optional<std::string> CharaDataEx::GetConditionTime() {
  if (CharaType() != CHARA_TYPE::PLAYER) return std::nullopt;
  UpdateCondition();
  if (_condition >= ConstInt(GameLib::Def::MAX_CHARA_CONDITION_TIME)) return std::nullopt;
  return TimeManager::DateTime2String(_condition_time, TimeManager::kStandardFormat);
}

// The value is stored as given, above the cap too. The update then works from the _condition_time
// the card already holds, since no new time is set here.
void CharaDataEx::SetCondition(int32_t value) {
  _condition = value;
  UpdateCondition();
}

// Injury runs down towards 0, the opposite direction to condition, so 0 is the finished state and
// ends the call early.
bool CharaDataEx::UpdateInjury() {
  if (CharaType() != CHARA_TYPE::PLAYER || _injury == 0) return false;
  return Common::updateCureRev2(_injury, 0, _injury_time, GetInjuryTimeSec(_rarity, _lv));
}

int32_t CharaDataEx::GetInjury() {
  if (CharaType() != CHARA_TYPE::PLAYER) return 0;
  UpdateInjury();
  return _injury;
}

std::optional<std::string> CharaDataEx::GetInjuryTime() {
  if (CharaType() != CHARA_TYPE::PLAYER) return std::nullopt;
  UpdateInjury();
  if (_injury != 0 && _injury_time < TimeManager::GetNowDateTime()) return std::nullopt;
  return TimeManager::DateTime2String(_injury_time, TimeManager::kStandardFormat);
}

// The time goes through its text form, so a part that kStandardFormat does not print is lost.
// MinValue stands for no time.
DateTime CharaDataEx::GetInjuryDateTime() {
  const std::optional<std::string> text = GetInjuryTime();
  return text ? TimeManager::String2DateTime(*text) : DateTime::MinValue();
}

}  // namespace StdChara
