// The purchases one resume delivers: what the store still holds and what the journal left open.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/record/Value.h"

namespace GameLib {
class PurchaseData;
}

// The purchases a resume sends to "web/shop/exe_resume_shop.php", one record per purchase:
// first every unconsumed purchase the store reported, journaled unless the journal already holds
// it open; then every purchase the journal holds open that the store no longer reports (its
// payment request cut, the store's own record lost), rebuilt as the store's record form. A
// purchase is known by its store token, so a purchase the journal holds twice (as bought, and
// as resumed) goes once and both entries are confirmed together.
struct PurchaseResumeSet {
  Dict records;  // keyed "0", "1", ...: the request's "data"
  std::vector<std::string> product_ids;
  bool journaled = false;  // the journal gained entries and wants saving

  // Builds the set, journaling the store's new receipts.
  static PurchaseResumeSet Collect(const Dict& store_records, GameLib::PurchaseData& journal);
  // Marks every journal entry of the set's purchases confirmed (the server took them).
  void Confirm(GameLib::PurchaseData& journal) const;

  // The store token inside a purchase record or a journaled receipt; none when unreadable.
  static std::optional<std::string> TokenOf(std::string_view receipt);

 private:
  void Add(Dict record, std::string receipt, std::optional<std::string> token);

  std::vector<std::string> _receipts;
  std::vector<std::string> _tokens;
};
