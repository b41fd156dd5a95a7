/*
 * Fills a scrolling goods list with rows and draws a record into each. SetData empties the list,
 * lets PlanRows choose the records, makes a row from the view type's template and gives it its
 * view type, banner and record in that order, because Init reads the first two. Init keeps the
 * record and the view computed by SaleRowView, then sets texts, icon, period, buttons and price
 * parts. SetDataToUpdate runs the same fill, limited to goods already shown. Taps go back through
 * callbacks that check their row or list still exists.
 */
#include "shop/goods/StoreItemList.h"

#include "display/ColorManager.h"
#include "display/icon/ObjectIcon.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "shop/ShopUi.h"
#include "shop/goods/SaleItemLook.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListBar.h"
#include "ui/list/ScrollControlListCamera.h"

namespace Shop {

namespace {

// These are child names inside the row templates, written as escaped bytes. They must match the
// templates byte for byte, or the lookups in ShowPeriod will not find the parts.
constexpr const char* kBannerPicture =
    "banner_sample(\xE9\x87\x8D\xE3\x81\xAD\xE3\x82\x8B\xE7\x94\xBB\xE5\x83\x8F)";
constexpr const char* kNotice =
    "_dytext_notice(\xE3\x83\x90\xE3\x83\x8A\xE3\x83\xBC\xE3\x81\xAE"
    "\xE4\xB8\x8A\xE3\x81\xAB\xE3\x83\x86\xE3\x82\xAD\xE3\x82\xB9"
    "\xE3\x83\x88\xE3\x82\xA8\xE3\x83\xAA\xE3\x82\xA2)";

// The goods' icon: the heroine of a player row, else the item (both loaded by the shop).
void ShowIcon(engine::SceneObject* root, const StoreItemInfo& record, int32_t view_type) {
  engine::SceneObject* holder = ui::Child(root, "_icon_obj");
  ObjectIcon* icon = holder ? holder->GetComponentInChildren<ObjectIcon>(true) : nullptr;
  if (icon) SetSaleIcon(*icon, record, view_type == 1);
}

// Shows the period text in the colour its record names.
void ShowPeriodText(engine::SceneObject* text, const std::optional<std::string>& shown,
                    const std::string& color) {
  engine::SetShown(text, shown.has_value());
  if (!shown) return;
  ui::SetText(text, *shown);
  ui::SetTextColor(text, ColorManager::GetNormalColor(color));
}

}  // namespace

// --- row ---------------------------------------------------------------------------------------

void ShopSaleUnit::Init(const StoreItemInfo& record, const RowContext& ctx, Action buy) {
  // The row keeps its own copy because the tap handlers hand the record on long after this call
  // has returned.
  _storeItem = record;
  _view = SaleRowView(record, _view_type, ctx);
  engine::SceneObject* root = gameObject();
  ui::Show(root, "Icon/btnDetail", _view.detail_button);
  ui::SetMarkedText(root, "_text_name", _view.name);
  ui::SetText(root, "_text_num", _view.count);
  ui::SetText(root, "_text_price", _view.price);
  ui::SetText(root, "_text_explain", _view.explain);
  ShowIcon(root, record, _view_type);
  if (engine::SceneObject* limit = ui::Child(root, "_num_limit_obj")) {
    limit->SetActive(_view.limit_shown);
    ui::SetText(limit, "_dytext_limit_count", _view.limit_count);
  }
  ShowPeriod(root, record);
  // Types 0 and 1 keep the buttons as the template has them, apart from the sold-out and pass
  // steps below, which must therefore come after this one.
  if (_view_type == 2 || _view_type == 3) {
    ui::Show(root, "_buy_button_obj", _view.buy_button);
    ui::Show(root, "_not_buy_obj", _view.not_buy);
    ui::Show(root, "_not_nheart_obj", _view.not_nheart);
  }
  if (ui::Child(root, "Soldout")) {
    ui::Show(root, "Soldout", _view.sold_out);
    // SaleRowView has already cleared the three flags, but types 0 and 1 skip the block above, so
    // the parts have to be hidden here as well.
    if (_view.sold_out) {
      ui::Show(root, "_buy_button_obj", false);
      ui::Show(root, "_not_buy_obj", false);
      ui::Show(root, "_not_nheart_obj", false);
    }
  }
  // This runs for every view type, so a running pass hides the buy button on a pack row too.
  if (record.IsScoutPass() || record.IsNHPass() || record.IsNHPass2()) {
    ui::Show(root, "_buy_button_obj", _view.buy_button && !_view.sold_out);
  }
  ui::Show(root, "icon_effective", _view.effective);
  ShowPriceCase(root, record);
  engine::ObjRef<ShopSaleUnit> self(this);
  // The handler reads the stored record at tap time, and the reference to the row is checked first
  // because the row may be gone by then.
  ui::OnTap(root, "_buy_button_obj", [self, buy] {
    if (self && buy) buy(self->_storeItem);
  });
}

void ShopSaleUnit::ShowPeriod(engine::SceneObject* root, const StoreItemInfo& record) {
  engine::SceneObject* banner = ui::Child(root, "_bana_img_obj");
  engine::SceneObject* plain = ui::Child(root, "_no_bana_img_obj");
  // A banner pack whose picture did not come shows the plain form.
  const bool banner_shown = record.BanaViewFlg > 0 && _bana_data && _bana_data->img;
  engine::SetShown(banner, banner_shown);
  // The banner picture takes the place of the item icon, so exactly one of them is switched on.
  engine::SetShown(ui::Child(root, "_icon_obj"), !banner_shown);
  if (banner_shown) {
    auto* picture = ui::Child(banner, kBannerPicture);
    auto* renderer = picture ? picture->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (renderer) renderer->SetSprite(engine::Sprite::FromTexture(_bana_data->img));
    ShowPeriodText(ui::Child(banner, "_dytext_weekly"), _view.weekly, _view.period_color);
    ShowPeriodText(ui::Child(banner, kNotice), _view.notice, _view.period_color);
    return;
  }
  if (!plain) return;
  ShowPeriodText(ui::Child(plain, kNotice), _view.notice, _view.period_color);
  if (_view.notice) plain->SetActive(true);
  if (_view.extra_heart) {
    ui::SetText(plain, "_dytext_extra_num", *_view.extra_heart);
    plain->SetActive(false);
  }
  ui::Show(plain, "_dytext_extra_num", false);
}

void ShopSaleUnit::ShowPriceCase(engine::SceneObject* root, const StoreItemInfo& record) {
  engine::SceneObject* price = ui::Child(root, "Price");
  // Only a template that has all these price parts is changed; any other keeps its own look and
  // gets no limit time here.
  if (!price || !price->FindDeep("_case_nheart") || !price->FindDeep("Back")) return;
  // One of the three parts ends up shown: "Back" for gold goods, otherwise the paid or the free
  // heart case by IsNeedPayNHeart.
  ui::Show(price, "_case_nheart", !record.IsUseGold && record.IsNeedPayNHeart);
  ui::Show(price, "_case_free_nheart", !record.IsUseGold && !record.IsNeedPayNHeart);
  ui::Show(price, "Back", record.IsUseGold);
  if (record.IsUseGold) return;
  engine::SceneObject* limit = ui::Child(root, "_dytext_limit_time");
  engine::SetShown(limit, _view.limit_time.has_value());
  if (!_view.limit_time) return;
  ui::SetText(limit, *_view.limit_time);
  // Without a colour name in the record the text keeps the colour it already has.
  if (_view.limit_time_colored)
    ui::SetTextColor(limit, ColorManager::GetNormalColor(_view.period_color));
}

void ShopSaleUnit::SetShowItemDetailAction(Action action) {
  engine::ObjRef<ShopSaleUnit> self(this);
  ui::OnTap(gameObject(), "Icon/btnDetail", [self, action] {
    if (self && action) action(self->_storeItem);
  });
}

PITCH_REGISTER_COMPONENT(ShopSaleUnit)

// --- list --------------------------------------------------------------------------------------

const char* StoreItemList::RowTemplate(int32_t view_type) {
  // Gold goods (2) and heart goods (3) share a template, and ShowPriceCase tells them apart by the
  // record. An unknown type falls back to the pack row.
  switch (view_type) {
    case 1:
      return PLAYER_UNIT;
    case 2:
    case 3:
      return GOODS_UNIT;
    default:
      return PACK_UNIT;
  }
}

// Rows call back into the list instead of holding the action themselves, so the action in place at
// tap time is the one that runs.
void StoreItemList::ShowItemDetailAction(const StoreItemInfo& record) const {
  if (_showItemDetailAction) _showItemDetailAction(record);
}

// Has to be called before SetData, since rows take their banner while they are being made. The
// order must follow the banner indices PlanRows hands out, which also count packs without a row.
void StoreItemList::getBannerDataList(BannerList banners) {
  _banner_data = std::move(banners);
}

ScrollControlList* StoreItemList::List() const {
  return gameObject()->GetComponent<ScrollControlList>();
}

void StoreItemList::SetData(const std::vector<StoreItemInfo>& records) {
  // Dropped before the list is looked up, so a failed lookup leaves no old rows for
  // SetDataToUpdate to read.
  _rows.clear();
  ScrollControlList* list = List();
  if (!list) {
    engine::LogError("StoreItemList: no ScrollControlList on " + gameObject()->name());
    return;
  }
  list->ClearObjectList();
  // The count must start from 0 because it serves as the index of the next row made below.
  list->SetNum(0);
  ScrollControlListCamera* camera = list->GetCamera();
  if (camera) camera->SetTarget(list);
  const char* path = RowTemplate(_view_type);
  for (const PlannedRow& planned : PlanRows(records, _view_type, _context.adwall_view)) {
    engine::SceneObject* made = engine::Instantiate(path, gameObject());
    auto* unit = made ? made->GetComponent<ShopSaleUnit>() : nullptr;
    if (!unit) {
      engine::LogError(std::string("StoreItemList: no row from ") + path);
      // The path is the same for the whole fill, so there is no point in trying the next record.
      // Rows made so far stay, and the bar and camera are still settled below.
      break;
    }
    // The current count is this row's index, so it is read before AddNum takes the row in.
    list->SetObjectParam(made, list->GetNum());
    // Parts shown later (sold out, short of money) draw through the list's camera too.
    made->SetLayerRecursively(gameObject()->layer());
    unit->SetViewType(_view_type);
    ui::Show(made, "overImage", false);
    // A row with index -1, or one beyond the banners received, gets no banner data, and ShowPeriod
    // then uses the plain form.
    if (planned.banner >= 0 && static_cast<size_t>(planned.banner) < _banner_data.size()) {
      unit->getBannerData(_banner_data[static_cast<size_t>(planned.banner)]);
    }
    const StoreItemInfo& record = records[planned.record];
    // Without a row context provider the default context applies: no gold, no hearts and no
    // passes, so priced goods of types 2 and 3 show as not affordable.
    unit->Init(record, _context.row ? _context.row(record) : RowContext{}, _context.buy);
    engine::ObjRef<StoreItemList> self(this);
    unit->SetShowItemDetailAction([self](const StoreItemInfo& shown) {
      if (self) self->ShowItemDetailAction(shown);
    });
    list->AddNum(made);
    _rows.emplace_back(unit);
  }
  if (ScrollControlListBar* bar = list->GetBar()) bar->SetScale();
  // An empty drag settles the list at a valid place for its new length.
  if (camera) {
    camera->DragStart();
    camera->Drag();
    camera->DragRelease();
  }
}

void StoreItemList::SetDataToUpdate(const std::vector<StoreItemInfo>& records) {
  // The ids are gathered first because SetData clears `_rows`. With rows 3 and 1 shown and fresh
  // records 1, 2 and 3, the new list is 3, 1. Rows whose object is gone are left out.
  std::vector<std::string> shown;
  for (const auto& row : _rows) {
    if (row) shown.push_back(row->GetStoreItemInfo().IdText());
  }
  SetData(InShownOrder(shown, records));
}

void StoreItemList::ReadProperties(const engine::PropertyReader& reader) {
  // The type comes from the scene data and has to be in place before SetData, which picks the
  // template and plans the rows by it. Without the property the list is type 0, the only type
  // whose rows take banners.
  _view_type = reader.GetInt("_view_type", 0);
}

PITCH_REGISTER_COMPONENT(StoreItemList)

}  // namespace Shop
