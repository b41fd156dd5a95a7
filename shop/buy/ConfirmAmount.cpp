/*
 * Runs a purchase pop-up that shows one stage panel at a time. Init wires the buttons and has to
 * run before Open, which stores a copy of the sale and enters the buy stage. Button taps then go
 * through SetStageNext, which asks _stages for the next step and either switches the panel or
 * closes the pop-up and hands the sale to the purchase callback. Every stage change passes through
 * SetStage, so the panels and texts follow the stage held in _stages.
 */
#include "shop/buy/ConfirmAmount.h"

#include <array>
#include <utility>

#include "data/item/ItemData.h"
#include "display/text/TextUnit.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/common/CommonText.h"
#include "foundation/time/TimeManager.h"
#include "shop/ShopUi.h"
#include "ui/control/ButtonAction.h"

namespace Shop {

namespace {

constexpr int32_t kPassTextLine = 50;

// ShowPanels walks this whole table and shows just the entry equal to the current stage. A stage
// without an entry here would leave all the panels hidden.
constexpr std::array<std::pair<STAGE, const char*>, 7> kPanels = {{
    {STAGE::CONFIRM_AGE, "_obj_confirm_age"},
    {STAGE::CONFIRM_PARENT, "_obj_confirm_parent"},
    {STAGE::CONFIRM_LIMIT, "_obj_confirm_limit"},
    {STAGE::LIMIT_OVER_CHILD, "_obj_limit_over_child"},
    {STAGE::LIMIT_OVER_YOUNG, "_obj_limit_over_young"},
    {STAGE::CONFIRM_BUY, "_obj_confirm_buy"},
    {STAGE::CONFIRM_SCOUT_PASS, "_obj_confirm_scout_pass"},
}};

// The three texts of the limit stages: limit, price and what is left, by stage prefix.
const char* LimitPrefix(STAGE stage) {
  switch (stage) {
    case STAGE::CONFIRM_PARENT:
      return "parent";
    case STAGE::CONFIRM_LIMIT:
      return "limit";
    case STAGE::LIMIT_OVER_CHILD:
      return "over_child";
    case STAGE::LIMIT_OVER_YOUNG:
      return "over_young";
    // Null tells FillTexts that the stage has no limit texts, so it goes on to the sale's own
    // texts.
    default:
      return nullptr;
  }
}

std::string Yen(int64_t value) {
  return CommonText::GetValueCommaStr(value) + "\xE5\x86\x86";
}

}  // namespace

// Replaces the stage state, drops a held sale and leaves the pop-up hidden until Open.
void ConfirmAmount::Init(std::shared_ptr<AmountTable> table,
                         std::function<void(const StoreItemInfo&)> purchase) {
  _stages = AmountStages(std::move(table));
  _store_item.reset();
  _purchase = std::move(purchase);
  engine::ObjRef<ConfirmAmount> self(this);
  // The helper uses `this` just to reach gameObject() while Init runs. The stored handler keeps
  // `self` instead and tests it on each tap before acting.
  const auto on = [this, self](const char* name, std::function<void(ConfirmAmount&)> action) {
    ui::OnTap(gameObject(), name, [self, action] {
      if (self) action(*self);
    });
  };
  // The age is stored before the step, so Next already works with the answer just given.
  const auto age = [](AGE value) {
    return [value](ConfirmAmount& c) {
      c.SetAge(value);
      c.SetStageNext();
    };
  };
  on("_button_age_under_16", age(AGE::UNDER_16));
  on("_button_age_16_19", age(AGE::ZONE_16_19));
  on("_button_age_over_20", age(AGE::OVER_20));
  for (const char* next : {"_button_parent_ok", "_button_limit_ok", "_button_buy_ok"}) {
    on(next, [](ConfirmAmount& c) { c.SetStageNext(); });
  }
  // The flag is tested here as well as on the button's own state, so a tap does not advance the
  // stage while it is false.
  on("_button_buy_scout_pass", [](ConfirmAmount& c) {
    if (c.IsPassBuyOpen()) c.SetStageNext();
  });
  for (const char* close :
       {"_button_parent_ng", "_button_limit_ng", "_button_over_child_ok", "_button_over_young_ok",
        "_button_buy_ng", "_button_buy_scout_pass_ng"}) {
    on(close, [](ConfirmAmount& c) { c.Close(); });
  }
  Off();
}

void ConfirmAmount::Open(const StoreItemInfo& sale) {
  // The sale has to be stored before SetStage, which reads it to choose the stage and fill the
  // texts. On comes last, so the pop-up appears already filled.
  _store_item = sale;
  SetStage(STAGE::CONFIRM_BUY);
  On();
}

void ConfirmAmount::SetStage(STAGE stage) {
  // Requested has the final word on the stage, given the sale or null when none is held. The two
  // calls below therefore read _stages.Stage() and not the argument.
  _stages.SetStageValue(AmountStages::Requested(stage, _store_item ? &*_store_item : nullptr));
  ShowPanels();
  FillTexts();
}

void ConfirmAmount::ShowPanels() {
  for (const auto& [stage, name] : kPanels) ui::Show(gameObject(), name, stage == _stages.Stage());
}

void ConfirmAmount::FillTexts() {
  engine::SceneObject* root = gameObject();
  const STAGE stage = _stages.Stage();
  // The limit stages also work without a sale, where the price reads as 0. The other stages stop
  // at the sale check below.
  if (const char* prefix = LimitPrefix(stage)) {
    const int64_t limit = AmountStages::StageLimit(stage);
    const std::string p = std::string("_text_") + prefix;
    ui::SetText(root, p + "_limit", Yen(limit));
    ui::SetText(root, p + "_price", Yen(_store_item ? _store_item->SalePrice : 0));
    ui::SetText(root, p + "_amount_left", Yen(_stages.AmountLeft(limit)));
    return;
  }
  if (!_store_item) return;
  if (stage == STAGE::CONFIRM_BUY) {
    ui::SetText(root, "_text_buy_num", CommonText::GetValueCommaStr(_store_item->SaleNum));
    ui::SetText(root, "_text_buy_price", _store_item->PriceStr.value_or(""));
    engine::SceneObject* contents = ui::Child(root, "_obj_confirm_buy/set/nh_contents");
    engine::SetShown(contents, _store_item->IsOmakeNH);
    // The two amounts are written just when their block is shown; otherwise they keep their
    // earlier text, hidden with the block.
    if (_store_item->IsOmakeNH) {
      ui::SetText(contents, "_dytext_pay", CommonText::GetValueCommaStr(_store_item->AmountPayNH));
      ui::SetText(contents, "_dytext_omake",
                  CommonText::GetValueCommaStr(_store_item->AmountOmakeNH));
    }
  } else if (stage == STAGE::CONFIRM_SCOUT_PASS) {
    ui::SetText(root, "_text_scout_pass_buy_price", _store_item->PriceStr.value_or(""));
    // When no item is found both texts are set to empty, so an earlier pass's name and text do not
    // stay on screen.
    const auto item =
        ItemManager::GetItemData(static_cast<int32_t>(_store_item->SaleItemIdNumber()));
    // The pass's name carries colour markers; its text wraps at 50 characters.
    const auto unit = [root](std::string_view where) {
      engine::SceneObject* obj = ui::Child(root, where);
      return obj ? obj->GetComponent<TextUnit>() : nullptr;
    };
    if (TextUnit* name = unit("_text_scout_pass_name"))
      name->SetText2(item ? item->_item_name : std::string());
    if (TextUnit* text = unit("_text_scout_pass_explain"))
      text->SetText3(item ? item->_item_text : std::string(), kPassTextLine);
    // False from 04:00:00 to 04:59:59, true at 03:59 and again at 05:00. This one value sets the
    // button state, picks which of the two notices shows, and is what the tap handler in Init
    // reads.
    _pass_buy_open = TimeManager::GetNowDateTime().Hour() != 4;
    if (engine::SceneObject* button = ui::Child(root, "_button_buy_scout_pass")) {
      if (auto* action = button->GetComponent<ButtonAction>())
        action->_invalid_flg = !_pass_buy_open;
    }
    ui::Show(root, "_text_scout_pass_outOfService", !_pass_buy_open);
    ui::Show(root, "_text_scout_pass_notice", _pass_buy_open);
  }
}

void ConfirmAmount::SetStageNext() {
  const int64_t price = _store_item ? _store_item->SalePrice : 0;
  // A step that is neither a stage nor a purchase changes nothing, and the current panel stays
  // open.
  const StageStep step = _stages.Next(price);
  if (step.kind == StageStep::Kind::Stage) {
    SetStage(step.stage);
  } else if (step.kind == StageStep::Kind::Purchase) {
    // Close clears _store_item, so the sale is copied first and the callback gets the copy.
    // Closing before the call also means that a callback which opens this pop-up again is not
    // hidden afterwards.
    const std::optional<StoreItemInfo> sale = _store_item;
    Close();
    if (sale && _purchase) _purchase(*sale);
  }
}

// Drops the sale and hides the pop-up, but leaves _stages as it is until the next SetStage.
void ConfirmAmount::Close() {
  _store_item.reset();
  Off();
}

// Fills the texts without showing the pop-up; the caller still has to open it.
void ConfirmShopError::SetText(const std::string& title, const std::string& message) {
  ui::SetText(gameObject(), "_text_title", title);
  ui::SetText(gameObject(), "_text_message", message);
}

PITCH_REGISTER_COMPONENT(ConfirmAmount)
PITCH_REGISTER_COMPONENT(ConfirmShopError)

}  // namespace Shop
