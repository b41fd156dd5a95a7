// The shop's loads: backgrounds, sound, banner pictures, and the icons of goods and VIP rewards.
#include <algorithm>
#include <array>
#include <string_view>

#include "assets/load/DataLoaderMgr.h"
#include "assets/load/GameAssetMgr.h"
#include "assets/load/Resource.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaKeys.h"
#include "data/object/ObjectData.h"
#include "display/sound/AudioManager.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "shop/goods/BannerName.h"
#include "shop/scene/ShopManager.h"
#include "shop/vip/VipRules.h"

namespace Shop {

namespace {

constexpr int32_t kTypeChara = 1;
constexpr int32_t kTypeItem = 2;
constexpr int32_t kTypeGold = 3;
// The three types above are compared with ObjectData's _type. This one is an item id instead: gold
// in a reward has no item of its own, so Rewards loads the icon of this item for it.
constexpr int32_t kGoldItem = 4;

// Item and heroine icons to load, each once, in first-seen order.
struct IconLoads {
  std::vector<int32_t> items;
  std::vector<std::array<int32_t, 3>> charas;

  void Item(int32_t id) {
    if (std::find(items.begin(), items.end(), id) == items.end()) items.push_back(id);
  }
  void Chara(int32_t chara, int32_t pose, int32_t costume) {
    // Pose and costume are part of the key, so one heroine in two costumes counts as two looks and
    // gives two loads.
    const std::array<int32_t, 3> look{chara, pose, costume};
    if (std::find(charas.begin(), charas.end(), look) == charas.end()) charas.push_back(look);
  }
  void PackedChara(int32_t packed) {
    const StdChara::CharaPoseCostume look = StdChara::SplitPackedId(packed);
    Chara(look._charaId, look._pose, look._costume);
  }
  // An id that does not parse as a number adds no icon and is not logged.
  void ItemText(const std::optional<std::string>& id) {
    if (const auto value = NumberText::ParseInt32(id.value_or(""))) Item(*value);
  }
  // The entries of a reward list "type,id,count|...": heroines and items, gold when asked.
  void Rewards(std::string_view text, bool with_gold) {
    size_t from = 0;
    // The test is <= so that a text ending in '|' is still cut legally: from then equals the size
    // and the piece is empty. For "1,5,1|2,7,3" the first bar is at 5, so the pieces are "1,5,1"
    // and, from 6, "2,7,3".
    while (from <= text.size()) {
      const size_t bar = text.find('|', from);
      const std::string_view piece =
          text.substr(from, bar == std::string_view::npos ? std::string_view::npos : bar - from);
      if (!piece.empty()) {
        ReadStatus status;
        const auto objects = GameLib::GameMgr::ConvertObjectDataList(piece, status);
        // Borrowed from objects, so it is good only inside this block. A failed read and an empty
        // result both end as null here, and only that entry is lost.
        const GameLib::ObjectData* object =
            status && !objects.empty() ? objects.front().get() : nullptr;
        if (!object) {
          engine::LogError("ShopManager: reward entry \"" + std::string(piece) +
                           "\" does not read: " + status.error());
        } else if (object->_type == kTypeChara) {
          Chara(object->_id, object->_chara_pose, object->_chara_costume);
        } else if (object->_type == kTypeItem) {
          // Gold that was not asked for, and types other than these three, fall through without a
          // load or a log line.
          Item(object->_id);
        } else if (object->_type == kTypeGold && with_gold) {
          Item(kGoldItem);
        }
      }
      if (bar == std::string_view::npos) break;
      from = bar + 1;
    }
  }
  // Every icon goes under LOAD_KEY, the key that LoadsEnded polls and DestoryScene releases.
  void Start(engine::Component* runner) const {
    auto assets = GameLib::GameAssetMgr::GetInstance();
    for (const int32_t item : items)
      assets->StartLoadAsset_Item(runner, Resource::GetImageId_fromItemId(item),
                                  ShopManager::LOAD_KEY);
    for (const auto& [chara, pose, costume] : charas)
      assets->StartLoadAsset_CharaIcon(runner, chara, pose, costume, ShopManager::LOAD_KEY);
  }
};

}  // namespace

// Runs after the store's answer has thinned out _saleItemList, so no banner or icon is requested
// for a dropped pack.
void ShopManager::SceneAssetLoad() {
  LoadBGAsset(LOAD_KEY);
  for (const std::string& se : _load_se) AudioManager::LoadSe(se);
  IconLoads loads;
  _bana_data_list.clear();
  engine::ObjRef<ShopManager> self(this);
  for (const StoreItemInfo& pack : _saleItemList) {
    loads.ItemText(pack.SaleItemId);
    if (pack.BanaName.empty()) continue;
    auto banner = std::make_shared<BannerData>();
    banner->name = pack.BanaName;
    // Added before the name is checked, so a refused name or a failed download still leaves an
    // entry, with no picture. Packs without a banner name add none, so positions here do not match
    // those in _saleItemList.
    _bana_data_list.push_back(banner);
    const std::optional<std::string> path = BannerPath(pack.BanaName);
    if (!path) {
      engine::LogError("ShopManager: banner name \"" + pack.BanaName + "\" refused");
      continue;
    }
    DataLoaderMgr::GetInstance()->requestLoad(
        DataLoaderMgr::IMG, Common::GetDataServerURL(*path, BANNER_FOLDER), std::any(banner),
        [self](bool ok, int32_t kind, const std::string& url, const std::any& data,
               const std::any& param) {
          if (self) self->onEndLoadImg(ok, kind, url, data, param);
        });
  }
  for (const auto* goods : {&_saleGoldItemList, &_saleNHeartItemList})
    for (const StoreItemInfo& sale : *goods) loads.ItemText(sale.SaleItemIconId);
  for (const StoreItemInfo& sale : _saleGoldCharaItemList)
    if (const auto packed = NumberText::ParseInt32(sale.SaleItemId.value_or("")))
      loads.PackedChara(*packed);
  for (const ExpeditionBaseInfo& row : VipState::Table())
    loads.Rewards(row.lv_up_reward_item.value_or(""), true);
  loads.Start(this);
}

// Loads the rewards of the table rows next_lv - 1 and next_lv - 2. With next_lv 3 these are rows 2
// and 1; with next_lv 1 they are 0 and -1, and the second is skipped.
void ShopManager::SceneRewardAssetLoad() {
  const auto record = VipState::Record();
  if (!record) return;
  const VipTable& table = VipState::Table();
  std::string text;
  for (const int32_t index : {record->next_lv - 1, record->next_lv - 2}) {
    if (index < 0 || index >= static_cast<int32_t>(table.size())) continue;
    if (!text.empty()) text += '|';
    text += table[static_cast<size_t>(index)].lv_up_reward_item.value_or("");
  }
  IconLoads loads;
  loads.Rewards(text, false);
  loads.Start(this);
}

// The banner is the same shared object that sits in _bana_data_list, so setting img here reaches
// its other holders. The pointer form of any_cast gives null on a wrong type instead of throwing.
void ShopManager::onEndLoadImg(bool success, int32_t /*kind*/, const std::string& /*url*/,
                               const std::any& data, const std::any& banner) {
  if (!success) return;
  const auto* texture = std::any_cast<std::shared_ptr<engine::Texture>>(&data);
  const auto* target = std::any_cast<std::shared_ptr<BannerData>>(&banner);
  if (texture && target && *target) (*target)->img = *texture;
}

}  // namespace Shop
