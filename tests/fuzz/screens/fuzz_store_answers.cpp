// Store answers: the shop's goods lists ("web/shop/get_shop.php", JSON, mode 0) in their three
// forms; the special-pack block (mode 1) and the VIP record (mode 2) of the per-user data; the
// plug-in's product list (mode 3) and purchase record (mode 4); and a resume's purchases
// (mode 5: a JSON object with the store's records under "store" and journal entries under
// "journal"), where each purchase goes once and the server's confirmation leaves none of them
// open.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "foundation/common/Common.h"
#include "net/store/PurchaseAndroidBehaviour.h"
#include "net/store/PurchaseData.h"
#include "net/store/PurchasePlugin.h"
#include "net/store/PurchaseResumeSet.h"
#include "shop/buy/ShopBuyData.h"
#include "shop/goods/StoreItemInfo.h"
#include "shop/vip/VipInfo.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

void Goods(std::string_view text) {
  const std::optional<Dict> answer = fuzz::ReadAnswer(text);
  if (!answer) return;
  for (const char* key : {"sale_data", "sale_gold_data", "sale_item_data"}) {
    const Value* rows = answer->Find(key);
    if (!rows) continue;
    std::vector<Shop::StoreItemInfo> list;
    for (const auto& [id, row] : rows->AsDict()) {
      ReadStatus status;
      Shop::StoreItemInfo info;
      // The key is a plain char pointer; the string_view makes this compare the characters and not
      // the addresses.
      if (key == std::string_view("sale_data"))
        info = Shop::StoreItemInfo(row.AsDict(), status);
      else if (key == std::string_view("sale_gold_data"))
        info.SetStoreGoldItemInfo(row.AsDict(), status);
      else
        info.SetStoreUseNHeartItemInfo(row.AsDict(), status);
      (void)info.IdNumber();
      (void)info.SaleItemIdNumber();
      // The id numbers above are read even from a row that failed, but only rows with a good
      // status go into the list to be sorted.
      if (status) list.push_back(std::move(info));
    }
    Shop::SortBySortNo(list);
    // Starting at 1 gives each row a predecessor, so an empty or one-row list passes; equal
    // numbers are allowed.
    for (std::size_t i = 1; i < list.size(); ++i)
      fuzz::Check(list[i - 1].SortNo <= list[i].SortNo, "goods out of order");
  }
}

void SpecialPacks(std::string_view text) {
  Shop::ShopBuyData packs;
  ReadStatus status;
  packs.SetResponceStr(text, status);
  // The status is not looked at, so the ids must also agree in whatever a failed read left behind.
  for (const auto& [id, pack] : packs.NHSpecialPackDic()) {
    fuzz::Check(pack.SaleId() == id, "a pack kept under another sale id");
    (void)pack.IsCanBuy();
  }
  (void)packs.HasBuyablePack();
}

void ProductList(const std::string& text) {
  PurchasePlugin::OnProductList(text);
  const Value* list = PurchasePlugin::ProductJson();
  if (list) fuzz::CheckRecord(*list);
  // This holds for unreadable text too: whether or not there is a list, the answer must end the
  // wait.
  fuzz::Check(!PurchasePlugin::IsWaitingProductRequest(), "a product answer left the wait on");
}

void PurchaseRecord(std::string_view text) {
  if (const auto data = PurchaseAndroidBehaviour::PurchaseStrToDataDictionary(text))
    fuzz::CheckRecord(*data);
  // Text without a token gives no value at all, so a token that is present but empty is an error.
  if (const auto token = PurchaseResumeSet::TokenOf(text))
    fuzz::Check(!token->empty(), "an empty purchase token");
}

void Resume(std::string_view text) {
  const std::optional<Dict> answer = fuzz::ReadAnswer(text);
  if (!answer) return;
  GameLib::PurchaseData journal;
  for (const Value& entry : (*answer)["journal"].AsList()) {
    const std::string receipt = entry["receipt"].ToText();
    journal.AddReceipt(receipt);
    // The receipt is added before its flag is set; a flag of "1" marks the purchase as finished,
    // and other entries stay as added.
    if (entry["flg"].ToText() == "1") journal.SetEndFlag(receipt);
  }
  const PurchaseResumeSet set = PurchaseResumeSet::Collect((*answer)["store"].AsDict(), journal);
  fuzz::Check(set.records.size() == set.product_ids.size(), "a purchase without its product");
  std::set<std::string> tokens;
  for (const auto& [key, record] : set.records) {
    const auto token = PurchaseResumeSet::TokenOf(Common::ConvertObjectToJsonStr(record));
    // The insert reports false for a token already in the set, so two records under different keys
    // with one token fail here. Records without a token are passed over.
    if (token) fuzz::Check(tokens.insert(*token).second, "a purchase resumed twice");
  }
  // The tokens were gathered first, so the loop below can tell which journal entries this
  // confirmation had to close.
  set.Confirm(journal);
  for (const Dict& entry : journal.GetAllData()) {
    const Value* flg = entry.Find("flg");
    const auto token = PurchaseResumeSet::TokenOf(entry["receipt"].AsText());
    // An entry passes if it has no token, if its token was not among those resumed, or if its flag
    // is "1". A resumed token whose entry has flag "0", or no flag, fails; the null test comes
    // before the flag is read.
    fuzz::Check(!token || !tokens.contains(*token) || (flg && flg->AsText() == "1"),
                "a confirmed purchase stays open in the journal");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input input = fuzz::Split(data, size);
  ReadStatus status;
  // The remainder maps any mode onto the six cases, so 8 reads a VIP record just as 2 does.
  switch (input.mode % 6) {
    case 0:
      Goods(input.text);
      break;
    case 1:
      SpecialPacks(input.text);
      break;
    case 2:
      (void)Shop::UserVipInfo::FromText(input.text, status);
      break;
    case 3:
      ProductList(std::string(input.text));
      break;
    case 4:
      PurchaseRecord(input.text);
      break;
    default:
      Resume(input.text);
      break;
  }
  return 0;
}
