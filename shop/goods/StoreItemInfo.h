// One goods entry of the shop in its three forms (heart pack, gold goods, heart goods).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/object/ObjectManager.h"
#include "net/codec/ReadStatus.h"

class Dict;

namespace Shop {

// A shop goods record. Texts are none (nullopt) and numbers 0 until a form sets them. A row
// whose numbers do not parse fails `status` (the reader logs it); the fields read so far keep.
class StoreItemInfo {
 public:
  static constexpr int32_t BASE_MAX_NUM = 100;
  static constexpr int32_t SCOUT_PASS = 20007;
  static constexpr int32_t NH_PASS = 20020;
  static constexpr int32_t NH_PASS_2 = 20021;

  StoreItemInfo() = default;
  // Heart-pack form (a row of "sale_data").
  StoreItemInfo(const Dict& row, ReadStatus& status);
  // Gold form ("sale_gold_data", "sale_gold_chara_data").
  void SetStoreGoldItemInfo(const Dict& row, ReadStatus& status);
  // Heart-goods form ("sale_item_data").
  void SetStoreUseNHeartItemInfo(const Dict& row, ReadStatus& status);

  bool IsScoutPass() const { return SaleItemIdNumber() == SCOUT_PASS; }
  bool IsNHPass() const { return SaleItemIdNumber() == NH_PASS; }
  bool IsNHPass2() const { return SaleItemIdNumber() == NH_PASS_2; }
  // `SaleItemId` as an integer; -1 when none or not a number.
  int64_t SaleItemIdNumber() const;
  // `Id` as an integer; -1 when not a number.
  int64_t IdNumber() const;
  std::string IdText() const { return Id.value_or(""); }

  std::optional<std::string> Id;
  std::optional<std::string> SaleName;
  std::optional<std::string> SaleItemId;
  std::optional<std::string> SaleItemIconId;
  int32_t SaleItemListNum = 0;
  int32_t SaleNum = 0;
  int32_t SalePrice = 0;
  std::optional<std::string> PriceStr;
  float PriceValue = 0;
  std::optional<std::string> Currency;
  std::optional<std::string> StoreId;
  int32_t LimitCount = 0;
  int32_t BuyCount = 0;
  int32_t BuyLv = 0;
  int32_t IsHighOrLow = 0;
  int32_t ResetFlg = 0;
  int32_t BanaViewFlg = 0;
  int32_t BanaViewType = 0;
  std::string BanaName;
  int32_t BanaStrViewFlg = 0;
  int32_t SortNo = 0;
  int32_t SaleType = 0;
  std::optional<std::string> SaleText;
  std::optional<std::string> LimitStart;
  std::optional<std::string> LimitEnd;
  std::optional<std::string> LimitTextColor;
  bool IsUseGold = false;
  bool IsNeedPayNHeart = false;
  std::optional<std::string> ExtraHeart;
  bool IsWeekly = false;
  bool IsOmakeNH = false;
  int32_t AmountOmakeNH = 0;
  int32_t AmountPayNH = 0;
  std::optional<std::vector<ObjectManager::ObjectData>> ObjectDataList;

 private:
  void ReadGoodsCommon(const Dict& row, ReadStatus& status);
};

// Sorts by `SortNo` ascending; a list of one entry is left as it is.
void SortBySortNo(std::vector<StoreItemInfo>& list);

}  // namespace Shop
