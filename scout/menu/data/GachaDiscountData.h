#pragma once

// Discounted draws: the master of which sets offer one ("db/gacha_discount_data_m.dat") and the
// user's use of each discount (a line of the scout list reply).

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <utility>

#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"
#include "scout/menu/data/masters/ScoutMasterFile.h"

class GachaDiscountDataM {
 public:
  void SetData_fromMetaObj(const Dict& row, ReadStatus& status);
  int32_t SetId() const { return _setId; }
  int32_t DiscountId() const { return _discountId; }
  int32_t ItemId() const { return _itemId; }
  int32_t ItemNum() const { return _itemNum; }
  int32_t TryNum() const { return _tryNum; }

  int32_t _setId = 0;
  int32_t _discountId = 0;
  int32_t _itemId = 0;
  int32_t _itemNum = 0;
  int32_t _tryNum = 0;
};

class GachaDiscountDataMManager {
 public:
  static constexpr const char* kFile = "db/gacha_discount_data_m.dat";
  void Init();
  std::shared_ptr<const GachaDiscountDataM> GetGachaDiscountDataMBySetId(int32_t set_id) const {
    return _rows.Find(set_id);
  }

 private:
  Gacha::KeyedRows<GachaDiscountDataM> _rows;
};

// The user's use of one discount.
class GachaDiscountDataI {
 public:
  // Discount id, try count and update time ("yyyy-MM-dd HH:mm:ss") at `separator`.
  void Init(std::string_view str, char separator, ReadStatus& status);
  // After a discounted draw.
  void UseDiscount() { ++_tryNum; }
  int32_t DiscountId() const { return _discountId; }
  int32_t TryNum() const { return _tryNum; }
  DateTime UpdateTime() const { return _updateTime; }

  int32_t _discountId = 0;
  int32_t _tryNum = 0;
  DateTime _updateTime;
};

class GachaDiscountDataIManager {
 public:
  // Records at `separator_1`, fields at `separator_2`; an empty text gives none. A record that
  // does not read is logged and skipped.
  void Init(std::string_view res_str, char separator_1, char separator_2);
  std::shared_ptr<GachaDiscountDataI> GetGachaDiscountDataIByDiscountId(int32_t discount_id) const;
  // The record of the discount, made empty when the user had none.
  std::shared_ptr<GachaDiscountDataI> GetOrAdd(int32_t discount_id);

 private:
  std::map<int32_t, std::shared_ptr<GachaDiscountDataI>> _records;
};

// The discount master row and the user's use of it, for the scout kinds that offer one.
class GachaDiscountHolder {
 public:
  void SetGachaDiscountDataM(std::shared_ptr<const GachaDiscountDataM> m) {
    _gachaDiscountDataM = std::move(m);
  }
  std::shared_ptr<const GachaDiscountDataM> GetGachaDiscountDataM() const {
    return _gachaDiscountDataM;
  }
  void SetGachaDiscountDataI(std::shared_ptr<GachaDiscountDataI> i) {
    _gachaDiscountDataI = std::move(i);
  }
  std::shared_ptr<GachaDiscountDataI> GetGachaDiscountDataI() const { return _gachaDiscountDataI; }

 private:
  std::shared_ptr<const GachaDiscountDataM> _gachaDiscountDataM;
  std::shared_ptr<GachaDiscountDataI> _gachaDiscountDataI;
};

// A discounted draw stays possible while the user has not used it up.
bool CanUseDiscount(const GachaDiscountDataM& master, const GachaDiscountDataI* use);
