// The purchase confirmation's stages and the user's spending per calendar month.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "foundation/time/DateTime.h"
#include "shop/goods/StoreItemInfo.h"

namespace Shop {

enum class STAGE : int32_t {
  NONE = -1,
  CONFIRM_AGE = 0,
  CONFIRM_PARENT = 1,
  CONFIRM_LIMIT = 2,
  LIMIT_OVER_CHILD = 3,
  LIMIT_OVER_YOUNG = 4,
  CONFIRM_BUY = 5,
  CONFIRM_SCOUT_PASS = 6,
};

enum class AGE : int32_t { NONE = -1, UNDER_16 = 0, ZONE_16_19 = 1, OVER_20 = 2 };

// Month text "yyyyMM" -> yen spent.
using AmountTable = std::map<std::string, int64_t>;

// What one confirmation stage leads to: another stage, the purchase, or nothing.
struct StageStep {
  enum class Kind { Stage, Purchase, Nothing };
  Kind kind = Kind::Nothing;
  STAGE stage = STAGE::NONE;
};

// The stage logic of the confirmation pop-up, kept apart from its panels.
class AmountStages {
 public:
  static constexpr int64_t LIMIT_AMOUNT_CHILD = 5000;
  static constexpr int64_t LIMIT_AMOUNT_YOUNG = 20000;

  explicit AmountStages(std::shared_ptr<AmountTable> table = nullptr);

  // The shop's buy confirmation turns into the pass confirmation for the pass items.
  static STAGE Requested(STAGE stage, const StoreItemInfo* sale);
  static std::string MonthKey(DateTime when);

  void SetAge(AGE age) { _age = age; }
  AGE Age() const { return _age; }
  STAGE Stage() const { return _stage; }
  void SetStageValue(STAGE stage) { _stage = stage; }
  int64_t GetAmount() const;
  void AddAmount(int64_t yen);
  bool IsLimitOver(int64_t price) const;
  // The month's limit of a stage's panel (5000 or 20000), and what is left of it (>= 0).
  static int64_t StageLimit(STAGE stage);
  int64_t AmountLeft(int64_t limit) const;
  // The advance from the current stage for a sale of that price.
  StageStep Next(int64_t price) const;
  const std::shared_ptr<AmountTable>& Table() const { return _table; }

 private:
  STAGE _stage = STAGE::NONE;
  AGE _age = AGE::NONE;
  std::shared_ptr<AmountTable> _table;
};

}  // namespace Shop
