/*
 * Reads a decoded goods row into a record, in one of three forms: the constructor takes heart
 * packs, and two setters take gold goods and heart goods, sharing ReadGoodsCommon for their common
 * keys. A missing key is noted in the caller's status while reading goes on, so the caller must
 * check the status before relying on the record. The setters leave fields they do not read as they
 * were, so they expect a fresh record. SortBySortNo orders the finished list.
 */
#include "shop/goods/StoreItemInfo.h"

#include <algorithm>
#include <charconv>

#include "foundation/record/Value.h"
#include "net/codec/CastMethod.h"

namespace Shop {

namespace {

// The value's text, or none when the key is absent or its value is none.
std::optional<std::string> TextOrNone(const Dict& row, std::string_view key) {
  const Value* value = row.Find(key);
  if (!value || value->IsNull()) return std::nullopt;
  return std::string(CastMethod::TextForm(*value).text);
}

// A key every form reads: absent is a malformed row.
std::optional<std::string> NeededText(const Dict& row, std::string_view key, ReadStatus& status) {
  // Only an absent key fails the status. A key that is there but holds none passes and comes back
  // as nullopt.
  if (!row.Contains(key)) status.Fail("StoreItemInfo: no \"" + std::string(key) + "\"");
  return TextOrNone(row, key);
}

int32_t Int(const Dict& row, std::string_view key, ReadStatus& status) {
  if (!row.Contains(key)) status.Fail("StoreItemInfo: no \"" + std::string(key) + "\"");
  return CastMethod::GetInt(row, key, 0, status);
}

int64_t ParseInt(std::string_view text) {
  int64_t out = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // Partly numeric text such as "12a" and values beyond 64 bits give -1, the same result as a real
  // "-1".
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return -1;
  return out;
}

// Pieces of "a|b|c", empty ones dropped.
std::vector<std::string_view> Pieces(std::string_view text) {
  // The pieces are views into `text`, so the caller's string has to outlive them.
  std::vector<std::string_view> out;
  size_t from = 0;
  // `from` may equal the size after a trailing bar; that last piece is empty and dropped, so
  // "a||b|" gives just "a" and "b".
  while (from <= text.size()) {
    const size_t bar = text.find('|', from);
    const std::string_view piece =
        text.substr(from, bar == std::string_view::npos ? std::string_view::npos : bar - from);
    if (!piece.empty()) out.push_back(piece);
    if (bar == std::string_view::npos) break;
    from = bar + 1;
  }
  return out;
}

}  // namespace

StoreItemInfo::StoreItemInfo(const Dict& row, ReadStatus& status) {
  Id = NeededText(row, "sale_id", status);
  SaleName = NeededText(row, "sale_name", status);
  SaleItemId = NeededText(row, "item_id", status);
  // This form reads no icon key of its own, so the item id doubles as the icon id.
  SaleItemIconId = SaleItemId;
  SaleNum = Int(row, "sale_num", status);
  SalePrice = Int(row, "sale_price", status);
  SaleItemListNum = 1;
  StoreId = NeededText(row, "store_item_id", status);
  LimitCount = Int(row, "limit_count", status);
  BuyCount = Int(row, "count", status);
  BanaViewFlg = Int(row, "bana_view_flg", status);
  BanaViewType = Int(row, "bana_view_type", status);
  BanaName = TextOrNone(row, "bana_image_name").value_or("");
  BanaStrViewFlg = Int(row, "bana_str_view_flg", status);
  SortNo = Int(row, "sort_no", status);
  LimitStart = NeededText(row, "limit_start", status).value_or("");
  LimitEnd = NeededText(row, "limit_end", status).value_or("");
  LimitTextColor = NeededText(row, "limit_text_color", status).value_or("");
  ExtraHeart = TextOrNone(row, "extra_num");
  const std::optional<std::string> weekly = TextOrNone(row, "weekly");
  // Any text other than "0" counts as weekly; an absent or none value does not.
  IsWeekly = weekly && *weekly != "0";
  IsNeedPayNHeart = false;
  IsOmakeNH = false;
  if (const std::optional<std::string> contents = TextOrNone(row, "sale_item_str")) {
    IsOmakeNH = true;
    // A separate status lets the decoder's error be passed on with the key's name in front.
    ReadStatus decode;
    for (const auto& entry : ObjectManager::DecodeObject(*contents, decode)) {
      // Entries of other types are skipped. A count with a non-zero id goes to AmountPayNH and one
      // with id 0 to AmountOmakeNH; when several fall in the same field, the last one stays.
      if (entry._type != 5) continue;
      const auto count = static_cast<int32_t>(static_cast<uint32_t>(entry._num & 0xFFFFFFFF));
      (entry._id != 0 ? AmountPayNH : AmountOmakeNH) = count;
    }
    if (!decode) status.Fail("StoreItemInfo: \"sale_item_str\": " + decode.error());
  }
}

void StoreItemInfo::ReadGoodsCommon(const Dict& row, ReadStatus& status) {
  SaleItemIconId = NeededText(row, "item_icon_id", status);
  SaleNum = Int(row, "sale_num", status);
  SalePrice = Int(row, "sale_price", status);
  StoreId = "";
  LimitCount = Int(row, "limit_count", status);
  BuyCount = Int(row, "count", status);
  BuyLv = Int(row, "buy_lv", status);
  IsHighOrLow = Int(row, "is_high_or_low", status);
  ResetFlg = Int(row, "reset_flg", status);
  // A limit of -1 with 7 bought becomes 100 and 0. SaleRowView then shows no remaining count, and
  // the stored purchases cannot mark the row as sold out.
  if (LimitCount < 0) {
    LimitCount = BASE_MAX_NUM;
    BuyCount = 0;
  }
  SortNo = Int(row, "sort_no", status);
  SaleType = Int(row, "sale_type", status);
  SaleText = NeededText(row, "sale_text", status);
}

void StoreItemInfo::SetStoreGoldItemInfo(const Dict& row, ReadStatus& status) {
  Id = NeededText(row, "sale_id", status);
  SaleName = NeededText(row, "sale_name", status);
  const std::string items = NeededText(row, "item_data", status).value_or("");
  const auto pieces = Pieces(items);
  SaleItemListNum = static_cast<int32_t>(pieces.size());
  if (!pieces.empty()) {
    // The id is the second comma field of the first entry: "3,120,1|3,121,5" gives SaleItemId
    // "120" and a list count of 2. With empty item data the id stays none and the count is 0.
    const std::string_view first = pieces.front();
    const size_t comma = first.find(',');
    if (comma != std::string_view::npos) {
      const std::string_view rest = first.substr(comma + 1);
      SaleItemId = std::string(rest.substr(0, rest.find(',')));
    } else {
      status.Fail("StoreItemInfo: \"item_data\" entry without an id");
    }
  }
  ReadGoodsCommon(row, status);
  IsUseGold = true;
  IsNeedPayNHeart = false;
  IsOmakeNH = false;
}

void StoreItemInfo::SetStoreUseNHeartItemInfo(const Dict& row, ReadStatus& status) {
  Id = NeededText(row, "sale_id", status);
  SaleName = NeededText(row, "sale_name", status);
  const std::string items = NeededText(row, "item_data", status).value_or("");
  SaleItemListNum = static_cast<int32_t>(Pieces(items).size());
  ReadStatus decode;
  // Of the three forms only this one fills ObjectDataList, and SaleRowView takes its presence as
  // the sign to show the detail button.
  ObjectDataList = ObjectManager::DecodeObject(items, decode);
  if (!decode) status.Fail("StoreItemInfo: \"item_data\": " + decode.error());
  if (!ObjectDataList->empty()) SaleItemId = std::to_string(ObjectDataList->front()._id);
  ReadGoodsCommon(row, status);
  // Unless `limit_date` is positive the end stays none, so SaleRowView finds no period to show.
  if (row.Contains("limit_date") && CastMethod::GetInt(row, "limit_date", 0, status) > 0) {
    LimitEnd = NeededText(row, "limit_end", status);
    LimitTextColor = TextOrNone(row, "limit_text_color").value_or("");
  }
  IsUseGold = false;
  const std::optional<std::string> need = TextOrNone(row, "need_item_id");
  // Text that does not parse becomes -1 and so counts as not needing paid hearts.
  IsNeedPayNHeart = need && ParseInt(*need) == 2;
  IsOmakeNH = false;
}

int64_t StoreItemInfo::SaleItemIdNumber() const {
  return SaleItemId ? ParseInt(*SaleItemId) : -1;
}

int64_t StoreItemInfo::IdNumber() const {
  return Id ? ParseInt(*Id) : -1;
}

void SortBySortNo(std::vector<StoreItemInfo>& list) {
  if (list.size() < 2) return;
  // The stable sort keeps records with the same SortNo in the order they arrived.
  std::stable_sort(list.begin(), list.end(), [](const StoreItemInfo& a, const StoreItemInfo& b) {
    return a.SortNo < b.SortNo;
  });
}

}  // namespace Shop
