#pragma once

// The big banners in force on the home: by sort key, highest first, with their pictures loaded
// from the asset server. The server may force banners whatever their period.

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/pictures/Sprite.h"
#include "foundation/time/DateTime.h"
#include "home/menu/banners/BigBannerDataM.h"

class BigBannerDataMManager {
 public:
  struct BigBannerDataPackCls {
    std::shared_ptr<BigBannerDataM> _daiyBannerDataM;
    std::shared_ptr<engine::Sprite> _sprite;
  };
  using Pack = std::shared_ptr<BigBannerDataPackCls>;

  // New ids make the next update rebuild; ids all forced already change nothing.
  void SetForceBigBannerIdList(const std::vector<int32_t>& bigBannerIdList);
  // Rebuilds once the next update time has come, requesting the pictures.
  void DataUpdate(DateTime now, const std::string& pageUrl);
  // The install's rows in file order; none without the file, the rows before a bad one.
  static std::vector<BigBannerDataM> LoadGetDataMList();

  bool IsValid(DateTime t) const { return _nextUpdateTime > t; }
  int32_t GetCount() const {
    return static_cast<int32_t>(_bannerIDList_OrderByViewSortDesc.size());
  }
  // Null at or past the end.
  std::shared_ptr<const BigBannerDataM> GetBigBannerDataMOrderByViewSortDesc(int32_t index) const;
  // Null while loading or after a failed load.
  std::shared_ptr<engine::Sprite> GetBannerSpriteByBannerId(int32_t id) const;
  std::vector<std::shared_ptr<const BigBannerDataM>>
  GetBigBannerDataMListByStartTimeIsAfterDateTime(DateTime t) const;
  static bool IsEndLoad();
  static void onEndLoadBannerImg(bool isSuccess, const std::any& loaded, const Pack& pack);

 private:
  // A medal-exchange link whose item (the second '%' piece) the user holds none of.
  static bool LacksExchangeItem(const std::string& transition);
  void RequestPicture(const Pack& pack);

  std::optional<std::map<int32_t, Pack>> _bigBannerDataPackClsDic;
  std::vector<int32_t> _bannerIDList_OrderByViewSortDesc;
  std::vector<int32_t> _forceBigBannerIdList;
  DateTime _nextUpdateTime;
};
