// The user's limited special heart packs (per-user data set 10) and the purchase error texts.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "data/user/UserDataSet.h"
#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"

namespace Shop {

class ShopBuyData : public GameLib::UserDataSet {
 public:
  class NHSpecialPack {
   public:
    NHSpecialPack(int32_t sale_id, int32_t buy_num, int32_t limit_count, DateTime limit_end)
        : _saleId(sale_id), _buyNum(buy_num), _limitCount(limit_count), _limitEnd(limit_end) {}
    int32_t SaleId() const { return _saleId; }
    int32_t BuyNum() const { return _buyNum; }
    int32_t LimitCount() const { return _limitCount; }
    DateTime LimitEnd() const { return _limitEnd; }
    void SetBuyNum(int32_t n) { _buyNum = n; }
    bool IsCanBuy() const;

   private:
    int32_t _saleId;
    int32_t _buyNum;
    int32_t _limitCount;
    DateTime _limitEnd;
  };

  // Fields by TAB (field 0 a format version), packs by LF, a pack's four fields by CR. A pack
  // that does not read fails `status` and is left out; the others are kept. A sale id named
  // twice keeps its last record.
  void SetResponceStr(std::string_view text, ReadStatus& status);
  const std::map<int32_t, NHSpecialPack>& NHSpecialPackDic() const { return _nhSpecialPackDic; }
  bool IsValid() const;
  bool IsExpires() const override { return !IsValid(); }
  // True when some pack can be bought now (the footer's shop discount notice).
  bool HasBuyablePack() const;

 private:
  DateTime _setDataDate;
  std::map<int32_t, NHSpecialPack> _nhSpecialPackDic;
};

// The purchase error pop-up's title and message for a payment code. A code outside 1 to 6
// reads as a handling error, so its pop-up still says what happened and its close drops the
// mask.
struct PurchaseErrorText {
  std::string title;
  std::string message;
};
PurchaseErrorText PurchaseErrorFor(int32_t code);

}  // namespace Shop
