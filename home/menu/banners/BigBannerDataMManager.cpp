/*
 * Keeps the big banners for the home in a map by id, with a separate id list for the display
 * order. DataUpdate rebuilds both when the next update time has come and requests each picture,
 * which arrives later through onEndLoadBannerImg. SetForceBigBannerIdList works through that same
 * time: it resets it, so the forced ids take effect at the following DataUpdate.
 */
#include "home/menu/banners/BigBannerDataMManager.h"

#include <algorithm>

#include "assets/load/DataLoaderMgr.h"
#include "data/item/UserItemHolder.h"
#include "foundation/common/Common.h"
#include "home/menu/banners/BannerDataMManager.h"
#include "home/menu/data/MenuMasterFile.h"

void BigBannerDataMManager::SetForceBigBannerIdList(const std::vector<int32_t>& bigBannerIdList) {
  // Looks one way only: after {1, 2}, a list of {2} changes nothing, while {2, 3} replaces the
  // whole list.
  const bool any_new =
      std::any_of(bigBannerIdList.begin(), bigBannerIdList.end(), [this](int32_t id) {
        return std::find(_forceBigBannerIdList.begin(), _forceBigBannerIdList.end(), id) ==
               _forceBigBannerIdList.end();
      });
  if (!any_new) return;
  _forceBigBannerIdList = bigBannerIdList;
  // The lowest time is never later than now, so the next DataUpdate cannot return early.
  _nextUpdateTime = DateTime::MinValue();
}

void BigBannerDataMManager::DataUpdate(DateTime now, const std::string& pageUrl) {
  // The map has no value until the first update, which therefore always builds. One built without
  // any banner still counts as built.
  if (_bigBannerDataPackClsDic && _nextUpdateTime > now) return;
  _bigBannerDataPackClsDic.emplace();
  _bannerIDList_OrderByViewSortDesc.clear();
  _nextUpdateTime = BannerDataMManager::NeverUpdate();
  std::vector<std::shared_ptr<BigBannerDataM>> taken;
  for (BigBannerDataM& row : LoadGetDataMList()) {
    // Forcing lifts the period check alone; the item and duplicate checks below still apply.
    const bool forced = std::find(_forceBigBannerIdList.begin(), _forceBigBannerIdList.end(),
                                  row._big_banner_id) != _forceBigBannerIdList.end();
    if (!forced) {
      if (row.IsEnd(now)) continue;
      if (!row.IsStart(now)) {
        // The earliest start still to come becomes the next rebuild.
        _nextUpdateTime = std::min(_nextUpdateTime, row._start_time);
        continue;
      }
    }
    // Runs before InitTransition, so it judges the row's common link, not the platform's. A row
    // dropped here does not claim its id, and a later row with the same id may still be taken.
    if (LacksExchangeItem(row._transition)) continue;
    // The first row of an id is kept.
    if (_bigBannerDataPackClsDic->contains(row._big_banner_id)) continue;
    row.InitTransition(pageUrl);
    auto pack = std::make_shared<BigBannerDataPackCls>();
    pack->_daiyBannerDataM = std::make_shared<BigBannerDataM>(std::move(row));
    // The row has been moved from, so its id is read through the pack.
    _bigBannerDataPackClsDic->emplace(pack->_daiyBannerDataM->_big_banner_id, pack);
    taken.push_back(pack->_daiyBannerDataM);
    RequestPicture(pack);
  }
  // Highest key first, ties in file order: keys 10, 30, 10 give 30, then the two tens as they
  // came.
  std::stable_sort(taken.begin(), taken.end(),
                   [](const auto& a, const auto& b) { return a->_view_sort > b->_view_sort; });
  for (const auto& row : taken) _bannerIDList_OrderByViewSortDesc.push_back(row->_big_banner_id);
}

std::vector<BigBannerDataM> BigBannerDataMManager::LoadGetDataMList() {
  return menudata::ReadMenuMasterRows<BigBannerDataM>(BigBannerDataM::FILE_PATH);
}

std::shared_ptr<const BigBannerDataM> BigBannerDataMManager::GetBigBannerDataMOrderByViewSortDesc(
    int32_t index) const {
  // The count is 0 before the first update, so this check also keeps the unset map from being
  // read.
  if (index < 0 || index >= GetCount()) return nullptr;
  return _bigBannerDataPackClsDic->at(_bannerIDList_OrderByViewSortDesc[index])->_daiyBannerDataM;
}

std::shared_ptr<engine::Sprite> BigBannerDataMManager::GetBannerSpriteByBannerId(int32_t id) const {
  if (!_bigBannerDataPackClsDic) return nullptr;
  const auto it = _bigBannerDataPackClsDic->find(id);
  return it == _bigBannerDataPackClsDic->end() ? nullptr : it->second->_sprite;
}

std::vector<std::shared_ptr<const BigBannerDataM>>
BigBannerDataMManager::GetBigBannerDataMListByStartTimeIsAfterDateTime(DateTime t) const {
  std::vector<std::shared_ptr<const BigBannerDataM>> rows;
  for (int32_t i = 0; i < GetCount(); ++i) {
    auto row = GetBigBannerDataMOrderByViewSortDesc(i);
    // Strictly later: a banner that starts exactly at the given time is left out.
    if (row->_start_time > t) rows.push_back(std::move(row));
  }
  return rows;
}

bool BigBannerDataMManager::IsEndLoad() {
  return DataLoaderMgr::GetInstance()->isLoadingEnd();
}

void BigBannerDataMManager::onEndLoadBannerImg(bool isSuccess, const std::any& loaded,
                                               const Pack& pack) {
  // The pointer form of any_cast gives null for another content type instead of throwing.
  const auto* texture = std::any_cast<std::shared_ptr<engine::Texture>>(&loaded);
  if (!isSuccess || !texture || !*texture || !pack) return;
  pack->_sprite = engine::Sprite::FromTexture(*texture);
}

bool BigBannerDataMManager::LacksExchangeItem(const std::string& transition) {
  if (transition.find("exchange_medal") == std::string::npos) return false;
  // For "exchange_medal%abc%1" the signs stand at 14 and 18, so the item is the 3 characters from
  // 15, "abc". Without a second sign the rest of the text is the item.
  const size_t first = transition.find('%');
  if (first == std::string::npos) return false;
  const size_t second = transition.find('%', first + 1);
  const std::string item = transition.substr(
      first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  return UserItemHolder::GetInstance()->GetItemNum(item) < 1;
}

void BigBannerDataMManager::RequestPicture(const Pack& pack) {
  // Held weakly, so a rebuild that drops the pack before its picture arrives frees it; the
  // callback then gets null and does nothing.
  const std::weak_ptr<BigBannerDataPackCls> held = pack;
  DataLoaderMgr::GetInstance()->requestLoad(
      DataLoaderMgr::IMG,
      Common::GetDataServerURL("banner/big_banner/" + pack->_daiyBannerDataM->_img_path, "cmn/"),
      std::any(),
      [held](bool ok, int32_t, const std::string&, const std::any& loaded, const std::any&) {
        onEndLoadBannerImg(ok, loaded, held.lock());
      });
}
