/*
 * Holds the numbers and flags behind condition recovery as static state, and prices a recovery in
 * hearts. A server response fills in the heart count and the base time, and getUseAccountItemNum
 * turns a card's condition into a full time, which setUseAccountItemNum prices with that base
 * time. The last price stays stored for later reading.
 */
#include "chara/detail/list/StdCondition.h"

#include <cmath>

#include "core/game/GameMgr.h"
#include "data/Def.h"
#include "data/chara/CharaConst.h"
#include "display/sound/AudioManager.h"
#include "engine/io/Log.h"
#include "foundation/common/CommonCounters.h"
#include "foundation/time/TimeManager.h"

void StdCondition::initConditionCharaAppData() {
  _select_chara_man_id = -1;
  _app_confirm_view_flg = 0;
  _app_condition_cure_flg = 0;
}

void StdCondition::initConditionCharaDBData() {
  _account_item_num = 0;
  _use_account_item_num = 0;
  _token_base_time = 0;
}

bool StdCondition::setConditionCharaDBData(const Dict& response, int32_t /*kind*/) {
  // A key absent from the response leaves the stored number as it was.
  if (const Value* num = response.Find("account_item_num")) _account_item_num = num->AsInt32(0);
  if (const Value* base = response.Find("token_base_time")) _token_base_time = base->AsInt32(0);
  const Value* cards = response.Find("cara_data_list");
  // A response without a card dictionary still counts as success; only cards that fail to read
  // give false.
  if (!cards || !cards->IsDict() || !GameLib::GameMgr::IsCreated()) return true;
  const ReadStatus status = GameLib::GameMgr::GetInstance()->SetCharaData(cards->TryGetDict());
  if (!status) engine::LogError("StdCondition: the condition cards do not read: " + status.error());
  return static_cast<bool>(status);
}

void StdCondition::setConditionCureFlg(int32_t flag) {
  _app_condition_cure_flg = flag;
  if (flag != 0) AudioManager::PlaySe("se_0100");
}

int32_t StdCondition::setUseAccountItemNum(const std::optional<std::string>& full_time) {
  // Cleared first, so each early return also leaves the stored price at 0.
  _use_account_item_num = 0;
  if (!full_time || full_time->empty() || _token_base_time <= 0) return 0;
  const auto full = TimeManager::TryString2DateTime(*full_time);
  if (!full) {
    engine::LogError("StdCondition: the full time \"" + *full_time + "\" does not read");
    return 0;
  }
  const int64_t seconds = (*full - TimeManager::GetNowDateTime()).WholeSeconds();
  if (seconds < 1) return 0;
  // A started unit costs a whole heart: with a base time of 300, 601 seconds left gives 2.003,
  // rounded up to 3.
  _use_account_item_num = static_cast<int32_t>(
      std::ceil(static_cast<double>(seconds) / static_cast<double>(_token_base_time)));
  return _use_account_item_num;
}

int32_t StdCondition::getUseAccountItemNum(int32_t condition,
                                           const std::optional<std::string>& condition_time) {
  const int32_t max = StdChara::ConstInt(GameLib::Def::MAX_CHARA_CONDITION_TIME);
  const int32_t interval = StdChara::ConstInt(GameLib::Def::REC_CHARA_CONDITION_INTERVAL);
  // A full card still goes through the setter with no time, which resets the stored price to 0
  // instead of keeping the previous card's.
  if (condition >= max) return setUseAccountItemNum(std::nullopt);
  return setUseAccountItemNum(
      CommonCounters::GetTimeLeftTimeString(condition, max, condition_time, interval, false));
}
