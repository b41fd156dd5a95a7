// Collecting a resume's purchases from the store's report and the journal's open entries.
#include "net/store/PurchaseResumeSet.h"

#include <algorithm>
#include <set>

#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "net/store/PurchaseAndroidBehaviour.h"
#include "net/store/PurchaseData.h"

namespace {

std::string_view Member(const Dict& entry, std::string_view key) {
  const Value* value = entry.Find(key);
  return value ? value->AsText() : std::string_view();
}

bool IsOpen(const Dict& entry) {
  return Member(entry, "flg") != "1";
}

// A journaled receipt as the store reports its purchase: the purchase flow journals the record
// without its "productId", which the store's own data inside still names.
std::optional<Dict> StoreRecordOf(std::string_view receipt) {
  std::optional<Dict> parsed = Common::JsonData2DictionaryEx(receipt);
  if (!parsed) return std::nullopt;
  if (parsed->Contains("productId")) return parsed;
  const std::optional<Dict> data = PurchaseAndroidBehaviour::PurchaseStrToDataDictionary(receipt);
  const Value* product = data ? data->Find("productId") : nullptr;
  if (!product || !product->IsText()) return std::nullopt;
  Dict record{{"productId", *product}};
  for (const auto& [key, value] : *parsed) record.Set(key, value);
  return record;
}

}  // namespace

std::optional<std::string> PurchaseResumeSet::TokenOf(std::string_view receipt) {
  const std::optional<Dict> data = PurchaseAndroidBehaviour::PurchaseStrToDataDictionary(receipt);
  const Value* token = data ? data->Find("purchaseToken") : nullptr;
  if (!token || !token->IsText() || token->AsText().empty()) return std::nullopt;
  return std::string(token->AsText());
}

void PurchaseResumeSet::Add(Dict record, std::string receipt, std::optional<std::string> token) {
  const Value* product = record.Find("productId");
  product_ids.push_back(product ? product->ToText() : std::string());
  records.Set(std::to_string(records.size()), std::move(record));
  _receipts.push_back(std::move(receipt));
  if (token) _tokens.push_back(std::move(*token));
}

PurchaseResumeSet PurchaseResumeSet::Collect(const Dict& store_records,
                                             GameLib::PurchaseData& journal) {
  const std::size_t journaled_before = journal.GetAllData().size();
  std::set<std::string, std::less<>> open_tokens;
  for (const Dict& entry : journal.GetAllData()) {
    if (!IsOpen(entry)) continue;
    if (auto token = TokenOf(Member(entry, "receipt"))) open_tokens.insert(std::move(*token));
  }
  PurchaseResumeSet set;
  std::set<std::string, std::less<>> taken;
  for (const auto& [key, value] : store_records) {
    std::string receipt = Common::ConvertObjectToJsonStr(value);
    std::optional<std::string> token = TokenOf(receipt);
    if (token && !taken.insert(*token).second) continue;  // reported twice
    if (!token || !open_tokens.contains(*token)) {
      journal.AddReceipt(receipt);
      set.journaled = true;
    }
    set.Add(value.AsDict(), std::move(receipt), std::move(token));
  }
  for (std::size_t i = 0; i < journaled_before; ++i) {
    const Dict& entry = journal.GetAllData()[i];
    if (!IsOpen(entry)) continue;
    const std::string receipt(Member(entry, "receipt"));
    std::optional<std::string> token = TokenOf(receipt);
    if (token && taken.contains(*token)) continue;
    std::optional<Dict> record = token ? StoreRecordOf(receipt) : std::nullopt;
    if (!record) {
      engine::LogError("PurchasePlugin: the open journal entry " +
                       std::string(Member(entry, "cnt")) +
                       " holds no readable purchase and is not resumed");
      continue;
    }
    taken.insert(*token);
    set.Add(std::move(*record), receipt, std::move(token));
  }
  return set;
}

void PurchaseResumeSet::Confirm(GameLib::PurchaseData& journal) const {
  std::vector<std::string> receipts = _receipts;
  for (const Dict& entry : journal.GetAllData()) {
    if (!IsOpen(entry)) continue;
    const std::string_view receipt = Member(entry, "receipt");
    const std::optional<std::string> token = TokenOf(receipt);
    if (token && std::ranges::find(_tokens, *token) != _tokens.end())
      receipts.emplace_back(receipt);
  }
  for (const std::string& receipt : receipts) journal.SetEndFlag(receipt);
}
