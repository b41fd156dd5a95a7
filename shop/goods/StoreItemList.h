// A goods list of one shop tab and its rows. The list sits on the object of its
// ScrollControlList (the scrolled content), whose camera shows the tab's list area; a rebuild
// makes one row per planned record at the list's next entry place.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/pictures/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "shop/goods/SaleRows.h"
#include "shop/goods/StoreItemInfo.h"

class ScrollControlList;

namespace Shop {

// A heart pack's banner: the picture once it has loaded (none until then, or after a failure).
struct BannerData {
  std::string name;
  std::shared_ptr<engine::Texture> img;
};
using BannerList = std::vector<std::shared_ptr<BannerData>>;

// One row of a goods list. The row's look comes from its template; the list fills it.
class ShopSaleUnit : public engine::Component {
 public:
  using Action = std::function<void(const StoreItemInfo&)>;

  void SetViewType(int32_t view_type) { _view_type = view_type; }
  void getBannerData(std::shared_ptr<BannerData> banner) { _bana_data = std::move(banner); }
  // Shows the record (the row's states come from SaleRowView).
  void Init(const StoreItemInfo& record, const RowContext& ctx, Action buy);
  void SetShowItemDetailAction(Action action);
  const StoreItemInfo& GetStoreItemInfo() const { return _storeItem; }
  const RowView& View() const { return _view; }

 private:
  // Banner or plain form with the sale period; the bonus hearts hide the plain form.
  void ShowPeriod(engine::SceneObject* root, const StoreItemInfo& record);
  // Gold, paid-hearts-only or any-hearts mark by the price, and the heart goods' period.
  void ShowPriceCase(engine::SceneObject* root, const StoreItemInfo& record);

  int32_t _view_type = 0;
  StoreItemInfo _storeItem;
  RowView _view;
  std::shared_ptr<BannerData> _bana_data;
};

class StoreItemList : public engine::Component {
 public:
  static constexpr const char* PACK_UNIT = "Prefabs/Shop/ShopSaleUnit";
  static constexpr const char* PLAYER_UNIT = "Prefabs/Shop/PlayerUnit";
  static constexpr const char* GOODS_UNIT = "Prefabs/Shop/ExchangeUnit";

  // What a row needs from the shop around it.
  struct Context {
    std::function<RowContext(const StoreItemInfo&)> row;
    ShopSaleUnit::Action buy;
    bool adwall_view = false;
  };

  static const char* RowTemplate(int32_t view_type);
  void SetShowItemDetailAction(ShopSaleUnit::Action action) {
    _showItemDetailAction = std::move(action);
  }
  void ShowItemDetailAction(const StoreItemInfo& record) const;
  void getBannerDataList(BannerList banners);
  void SetContext(Context context) { _context = std::move(context); }
  // Forgets the rows (the shop destroys their objects), makes one per planned record and
  // settles the scroll for the new length.
  void SetData(const std::vector<StoreItemInfo>& records);
  // Fresh records in the order of the rows shown now.
  void SetDataToUpdate(const std::vector<StoreItemInfo>& records);
  void Reflesh() {}
  int32_t ViewType() const { return _view_type; }
  const std::vector<engine::ObjRef<ShopSaleUnit>>& Rows() const { return _rows; }

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  ScrollControlList* List() const;

  int32_t _view_type = 0;
  BannerList _banner_data;
  ShopSaleUnit::Action _showItemDetailAction;
  Context _context;
  std::vector<engine::ObjRef<ShopSaleUnit>> _rows;
};

}  // namespace Shop
