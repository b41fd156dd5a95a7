/*
 * Decides which confirmation step follows which and adds up the yen spent per calendar month. Next
 * only returns a step and changes nothing; the caller stores the new stage with SetStageValue.
 * Instances given the same table share their spending.
 */
#include "shop/buy/AmountStages.h"

#include <algorithm>

#include "foundation/time/TimeManager.h"

namespace Shop {

// A null table is replaced by an empty one, so the other methods can use _table without a check.
AmountStages::AmountStages(std::shared_ptr<AmountTable> table)
    : _table(table ? std::move(table) : std::make_shared<AmountTable>()) {}

STAGE AmountStages::Requested(STAGE stage, const StoreItemInfo* sale) {
  if (stage == STAGE::CONFIRM_BUY && sale &&
      (sale->IsScoutPass() || sale->IsNHPass() || sale->IsNHPass2())) {
    return STAGE::CONFIRM_SCOUT_PASS;
  }
  return stage;
}

std::string AmountStages::MonthKey(DateTime when) {
  // March 2024 gives "202403". A new month has a new key, so its spending starts at 0.
  return when.Format("yyyyMM");
}

int64_t AmountStages::GetAmount() const {
  const auto it = _table->find(MonthKey(TimeManager::GetNowDateTime()));
  return it == _table->end() ? 0 : it->second;
}

void AmountStages::AddAmount(int64_t yen) {
  (*_table)[MonthKey(TimeManager::GetNowDateTime())] += yen;
}

bool AmountStages::IsLimitOver(int64_t price) const {
  if (_age == AGE::OVER_20) return false;
  int64_t limit = 0;
  if (_age == AGE::UNDER_16) limit = LIMIT_AMOUNT_CHILD;
  if (_age == AGE::ZONE_16_19) limit = LIMIT_AMOUNT_YOUNG;
  // Reaching the limit exactly is allowed: under 16 with 4000 spent, a price of 1000 passes and
  // 1001 is over. With no age set the limit stays 0.
  return limit < price + GetAmount();
}

int64_t AmountStages::StageLimit(STAGE stage) {
  return stage == STAGE::CONFIRM_PARENT || stage == STAGE::LIMIT_OVER_CHILD ? LIMIT_AMOUNT_CHILD
                                                                            : LIMIT_AMOUNT_YOUNG;
}

int64_t AmountStages::AmountLeft(int64_t limit) const {
  // Spending 6200 against a limit of 5000 gives 0, not -1200.
  return std::max<int64_t>(0, limit - GetAmount());
}

StageStep AmountStages::Next(int64_t price) const {
  using Kind = StageStep::Kind;
  switch (_stage) {
    case STAGE::NONE:
      return {Kind::Stage, STAGE::CONFIRM_AGE};
    case STAGE::CONFIRM_AGE:
      // The limit is tested at this stage, before the consent panels, so the age must be set
      // before Next is called here.
      if (IsLimitOver(price)) {
        return {Kind::Stage,
                _age == AGE::UNDER_16 ? STAGE::LIMIT_OVER_CHILD : STAGE::LIMIT_OVER_YOUNG};
      }
      if (_age == AGE::UNDER_16) return {Kind::Stage, STAGE::CONFIRM_PARENT};
      if (_age == AGE::ZONE_16_19) return {Kind::Stage, STAGE::CONFIRM_LIMIT};
      return {Kind::Purchase, STAGE::NONE};
    case STAGE::CONFIRM_PARENT:
    case STAGE::CONFIRM_LIMIT:
    case STAGE::CONFIRM_BUY:
    case STAGE::CONFIRM_SCOUT_PASS:
      return {Kind::Purchase, STAGE::NONE};
    case STAGE::LIMIT_OVER_CHILD:
    case STAGE::LIMIT_OVER_YOUNG:
      return {Kind::Nothing, STAGE::NONE};
  }
  // Reached only by a value outside the listed stages. Without a default case, compilers can warn
  // when a new stage is not handled.
  return {Kind::Nothing, STAGE::NONE};
}

}  // namespace Shop
