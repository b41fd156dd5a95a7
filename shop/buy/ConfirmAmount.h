// The real-money purchase confirmation (pack, pass, and the age and monthly-limit stages) and
// the purchase error pop-up.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "shop/buy/AmountStages.h"
#include "shop/goods/StoreItemInfo.h"
#include "ui/window/ConfirmBase.h"

namespace Shop {

// Panels "_obj_confirm_age" ... "_obj_confirm_scout_pass", buttons and texts by the names of
// their stage, found below the pop-up.
class ConfirmAmount : public ConfirmBase {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Confirm/DialogAmount";

  // The shop's monthly table (kept, added to after each purchase) and what "the purchase" does.
  void Init(std::shared_ptr<AmountTable> table, std::function<void(const StoreItemInfo&)> purchase);
  void Open(const StoreItemInfo& sale);
  void SetStage(STAGE stage);
  void SetStageNext();
  void Close();
  void SetAge(AGE age) { _stages.SetAge(age); }
  int64_t GetAmount() const { return _stages.GetAmount(); }
  void AddAmount(int64_t yen) { _stages.AddAmount(yen); }
  bool IsLimitOver(int64_t price) const { return _stages.IsLimitOver(price); }
  STAGE Stage() const { return _stages.Stage(); }
  // The pass confirmation's buy button does not react between 04:00 and 04:59.
  bool IsPassBuyOpen() const { return _pass_buy_open; }

 private:
  void ShowPanels();
  void FillTexts();

  AmountStages _stages;
  std::optional<StoreItemInfo> _store_item;
  std::function<void(const StoreItemInfo&)> _purchase;
  bool _pass_buy_open = true;
};

class ConfirmShopError : public ConfirmBase {
 public:
  void SetText(const std::string& title, const std::string& message);
};

}  // namespace Shop
