/*
 * Prices a sale for the chosen quantity and shows the result in the buy dialog. Init binds the
 * scene objects, then Oepn stores the form and the sale and has Setup reset the stepper and the
 * fixed texts. Each stepper change reaches Update, which builds a new BuyPreview from the current
 * holdings, and ShowPreview writes it out. Without a root the preview is still computed, just not
 * drawn.
 */
#include "shop/buy/ShopBuyDialog.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "shop/ShopUi.h"
#include "shop/buy/SoldThingView.h"

namespace Shop {

namespace {

// A holding without a source counts as 0.
int64_t Read(const std::function<int64_t()>& source) {
  return source ? source() : 0;
}

}  // namespace

// The stepper was given the address of a member of this dialog, so it must let go of it before
// that member is destroyed.
ShopBuyDialog::~ShopBuyDialog() {
  if (_plusMinusBehaviour) _plusMinusBehaviour->RemoveAllCallbackInterface();
}

void ShopBuyDialog::Init(engine::SceneObject* root, Holdings holdings) {
  _obj = root;
  _holdings = std::move(holdings);
  if (!root) return;
  ui::CloseSound(root->Find("Dialog/ButtonClose"));
  // The form and action are looked up on the tap, so one handler serves both views, and actions
  // set after Init still apply.
  const auto ok = [this] {
    const auto& action = _saleType == SaleType::Gold ? _goldAction : _novaHeartAction;
    if (action) action();
  };
  for (const char* view : {"Set", "Set_player"}) {
    ui::OnTap(ui::Child(ui::Child(root, view), "OkBtn"), ok);
  }
  if (engine::SceneObject* quantity = ui::Child(ui::Child(root, "Set"), "Quantity")) {
    _plusMinusBehaviour = quantity->GetComponent<PlusMinusBehaviour>();
  }
  if (_plusMinusBehaviour) {
    // Before the first Oepn there is no sale to price, so changes caused by the setup calls below
    // are ignored.
    _plusMinusEventCallback.SetFunc([this](int, int after) {
      if (_shown) Update(after);
    });
    _plusMinusBehaviour->AddCallbackInterface(&_plusMinusEventCallback);
    _plusMinusBehaviour->SetMinVal(1);
    _plusMinusBehaviour->SetMaxVal(100);
    _plusMinusBehaviour->SetVal(1);
  }
  ui::Show(root, "status", false);
}

void ShopBuyDialog::SetCloseAction(std::function<void()> action) {
  if (_obj) ui::OnTap(_obj->Find("Dialog/ButtonClose"), std::move(action));
}

void ShopBuyDialog::Oepn(SaleType form, const StoreItemInfo& sale) {
  _saleType = form;
  _storeItemInfo = sale;
  // Form, sale and flag are all set before Setup, because its stepper calls may already run
  // Update.
  _shown = true;
  Setup();
  if (_obj) _obj->SetActive(true);
}

int32_t ShopBuyDialog::GetSelectNum() const {
  return _plusMinusBehaviour ? _plusMinusBehaviour->Val() : 1;
}

void ShopBuyDialog::Setup() {
  engine::SceneObject* root = _obj.get();
  if (_plusMinusBehaviour) {
    const int32_t left = Remaining(_storeItemInfo);
    // With 5 purchases left the maximum is 5. With none left it falls back to the minimum, so the
    // range never turns upside down.
    _plusMinusBehaviour->SetMaxVal(left < 1 ? _plusMinusBehaviour->MinVal() : left);
    _plusMinusBehaviour->SetVal(1);
  }
  if (!root) {
    Update(1);
    return;
  }
  const bool gold = _saleType == SaleType::Gold;
  ui::SetText(root, "Dialog/text_title",
              gold ? "Use Gold to buy items." : "Purchase goods with Nova Hearts.");
  engine::SceneObject* pay = root->Find("Dialog/gold_confirm");
  engine::SetShown(ui::Child(pay, "dialog_gold"), gold);
  engine::SceneObject* heart = ui::Child(pay, "dialog_heart");
  engine::SetShown(heart, !gold);
  // The trailing space is part of the looked-up name; trimming it would search for a different
  // object.
  if (heart)
    engine::SetShown(heart->Find("text_compensation "), !gold && _storeItemInfo.IsNeedPayNHeart);
  ShowSoldThing(root, _storeItemInfo, _storeItemInfo.SaleText.value_or(""));
  // Called directly, so the preview is built even when the stepper reports no change or is absent.
  Update(1);
}

void ShopBuyDialog::Update(int32_t count) {
  if (_saleType == SaleType::Gold) {
    _preview = GoldPreview(_storeItemInfo, count, Read(_holdings.gold));
  } else {
    const int64_t held =
        _storeItemInfo.IsNeedPayNHeart ? Read(_holdings.paid_hearts) : Read(_holdings.hearts);
    _preview = HeartPreview(_storeItemInfo, count, held);
  }
  ShowPreview();
}

void ShopBuyDialog::ShowPreview() {
  engine::SceneObject* root = _obj.get();
  if (!root) return;
  engine::SceneObject* pay = root->Find("Dialog/gold_confirm");
  // Both forms share these two texts, gold included.
  ui::SetText(pay, "_dytext_heart_before", _preview.before);
  ui::SetText(pay, "_dytext_heart_after", _preview.after);
  ui::SetText(root, "Dialog/_dytext_amount", _preview.use_text);
  ui::SetText(ui::Child(root, "Set"), "_dytext_item_name_count", _preview.limit_text);
  for (const char* view : {"Set", "Set_player"}) {
    engine::SetShown(ui::Child(ui::Child(root, view), "OkBtn"), _preview.ok_buttons);
  }
}

}  // namespace Shop
