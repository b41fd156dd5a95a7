// The buy dialog of the heart and gold goods: quantity stepper and cost preview.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "shop/buy/BuyPreview.h"
#include "shop/goods/StoreItemInfo.h"
#include "ui/control/PlusMinusBehaviour.h"

namespace Shop {

// Holds one buy dialog's state and is reused from sale to sale. Call Init first, then set the
// actions, then Oepn; Preview and GetSelectNum describe the sale opened last.
class ShopBuyDialog {
 public:
  enum class SaleType { NovaHeart = 0, Gold = 1 };
  // What the dialog reads of the user's counts.
  struct Holdings {
    // These are called again on every Update, so a preview uses the counts of that moment.
    std::function<int64_t()> gold;
    std::function<int64_t()> hearts;       // all hearts
    std::function<int64_t()> paid_hearts;  // paid hearts only
  };

  ShopBuyDialog() = default;
  ~ShopBuyDialog();
  // Init's handlers capture `this` and the stepper keeps a pointer to a member, so the dialog must
  // stay at one address.
  ShopBuyDialog(const ShopBuyDialog&) = delete;
  ShopBuyDialog& operator=(const ShopBuyDialog&) = delete;

  void Init(engine::SceneObject* root, Holdings holdings);
  // Needs the root from Init and does nothing without it, unlike the two OK actions, which are
  // just stored.
  void SetCloseAction(std::function<void()> action);
  void SetGoldOKBtnAction(std::function<void()> action) { _goldAction = std::move(action); }
  void SetNovaHeartOKBtnAction(std::function<void()> action) {
    _novaHeartAction = std::move(action);
  }
  void Oepn(SaleType form, const StoreItemInfo& sale);
  // Gives 1 when the dialog has no stepper.
  int32_t GetSelectNum() const;
  SaleType Form() const { return _saleType; }
  const BuyPreview& Preview() const { return _preview; }
  engine::SceneObject* Root() const { return _obj.get(); }

 private:
  // Adapts the stepper's callback interface to a plain function; while none is set, changes are
  // dropped.
  class PlusMinusEventCallback : public PlusMinusBehaviour::IEventCallback {
   public:
    void OnChgValue(int before, int after) override {
      if (_delegateFunc) _delegateFunc(before, after);
    }
    void SetFunc(std::function<void(int, int)> func) { _delegateFunc = std::move(func); }

   private:
    std::function<void(int, int)> _delegateFunc;
  };

  void Setup();
  void Update(int32_t count);
  void ShowPreview();

  SaleType _saleType = SaleType::Gold;
  engine::ObjRef<engine::SceneObject> _obj;
  engine::ObjRef<PlusMinusBehaviour> _plusMinusBehaviour;
  StoreItemInfo _storeItemInfo;
  // Set by the first Oepn and not cleared afterwards; it gates the stepper callback.
  bool _shown = false;
  BuyPreview _preview;
  Holdings _holdings;
  std::function<void()> _goldAction, _novaHeartAction;
  PlusMinusEventCallback _plusMinusEventCallback;
};

}  // namespace Shop
