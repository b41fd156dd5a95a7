/*
 * Reads the user's pack records into a map by sale id and answers whether a pack can still be
 * bought. SetResponceStr fills the map and also stamps the hour that IsValid later measures
 * against. PurchaseErrorFor is separate and turns a payment code into pop-up texts.
 */
#include "shop/buy/ShopBuyData.h"

#include "foundation/time/TimeManager.h"
#include "net/codec/ResStrParser.h"
#include "net/store/PurchasePlugin.h"

namespace Shop {

bool ShopBuyData::NHSpecialPack::IsCanBuy() const {
  // The end moment itself still counts as open. With a limit of 3, a pack bought twice passes and
  // one bought three times does not.
  if (TimeManager::GetNowDateTime() > _limitEnd) return false;
  return _buyNum < _limitCount;
}

void ShopBuyData::SetResponceStr(std::string_view text, ReadStatus& status) {
  ResStrParser fields;
  fields.ImportString(text);
  const std::string packs = fields.Count() > 1 ? fields.GetVal<std::string>(1) : std::string();
  ResStrParser records;
  records.SetSeparator('\n');
  if (!packs.empty()) records.ImportString(packs);
  for (int i = 0; i < (packs.empty() ? 0 : records.Count()); ++i) {
    const std::string record = records.GetVal<std::string>(i);
    // Blank records, such as the one after a trailing LF, are skipped without failing the status.
    if (record.empty()) continue;
    ResStrParser parts;
    parts.SetSeparator('\r');
    parts.ImportString(record);
    const auto sale_id = parts.GetVal<int32_t>(0);
    const auto buy_num = parts.GetVal<int32_t>(1);
    const auto limit = parts.GetVal<int32_t>(2);
    const auto end = TimeManager::TryString2DateTime(parts.GetVal<std::string>(3));
    // One check covers all the reads above, and as `parts` is new for each record, a bad one does
    // not affect the next.
    if (!parts.status() || !end) {
      status.Fail("ShopBuyData: pack record " + std::to_string(i) + " does not read");
      continue;
    }
    _nhSpecialPackDic.insert_or_assign(sale_id, NHSpecialPack(sale_id, buy_num, limit, *end));
  }
  const DateTime now = TimeManager::GetNowDateTime();
  // Rounded down to the full hour, so data set at 14:35 is stamped 14:00 and IsValid turns false
  // at 15:00, not at 15:35.
  _setDataDate = DateTime::FromTicks(now.Ticks() - now.Ticks() % TimeSpan::TicksPerHour);
}

bool ShopBuyData::IsValid() const {
  return (TimeManager::GetNowDateTime() - _setDataDate).WholeSeconds() < 3600;
}

bool ShopBuyData::HasBuyablePack() const {
  for (const auto& [id, pack] : _nhSpecialPackDic) {
    if (pack.IsCanBuy()) return true;
  }
  return false;
}

PurchaseErrorText PurchaseErrorFor(int32_t code) {
  switch (code) {
    case PurchasePlugin::INVALID_ITEM_ID:
      return PurchaseErrorText{"Item ID Error", "You cannot buy this item."};
    case PurchasePlugin::USER_CANCELED:
      return PurchaseErrorText{"Cancel", "The purchase has been canceled."};
    case PurchasePlugin::OUT_PERIOD_ERROR:
      return PurchaseErrorText{"Time Out Error", "The purchase period for this item has ended."};
    case PurchasePlugin::PURCHASE_FAILED:
      return PurchaseErrorText{"Purchase Error", "Purchase was unable to be completed."};
    default:  // CONNECTION_ERROR, CONNECTION_APPSERVER_ERROR and unknown codes
      return PurchaseErrorText{"Purchase Error",
                               "An error has occurred in the handling of the purchase."};
  }
}

}  // namespace Shop
