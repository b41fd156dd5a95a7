#pragma once

// The menu's caches of master rows in force, kept with the menu across scenes: the running
// events, the match tiles, the vote period, the expedition levels, the code campaigns' rebuild time and the
// medal-exchange goods to announce; and the home's banner tables while the home is shown. Each scene's
// menu set-up calls Init with the game time; a cache is rebuilt from the install's masters only
// when its next-update time has come (the earliest start of a row not yet started; for the tiles
// also the next midnight) and otherwise only drops the rows that left their period.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "data/event/EventMasterDataHolder.h"
#include "data/exchange/MedalExchangeItem.h"
#include "foundation/time/DateTime.h"
#include "home/menu/banners/BannerDataMManager.h"
#include "home/HomeHooks.h"
#include "home/menu/banners/BigBannerDataMManager.h"
#include "home/menu/data/MenuMatchDataM.h"
#include "shop/vip/VipInfo.h"

class MenuDataManager {
 public:
  using EventRow = GameLib::EventMasterDataHolder::Row;
  static constexpr int32_t EVENT_TYPE_TEAM_BTL = 127;

  class MenuUpdateData {
   public:
    virtual ~MenuUpdateData() = default;
    // Builds the cache from its master at `now`.
    virtual void Init(DateTime now, MenuDataManager& owner) = 0;
    // Drops the entries out of period at the owner's set-up time.
    virtual void RemoveOutPeriodData() = 0;
    bool IsValid(DateTime t) const { return t < _nextUpdateTime; }

    DateTime _lastUpdateTime;
    DateTime _nextUpdateTime;
    MenuDataManager* _menuDataManager = nullptr;

   protected:
    void BeginBuild(DateTime now, MenuDataManager& owner, DateTime next);
    // Whether a row of that period is taken at `now`; a row still to start lowers the
    // next-update time to its start.
    bool TakeRow(DateTime start, bool ended, DateTime now);
  };

  class MenuUpdateData_Event : public MenuUpdateData {
   public:
    void Init(DateTime now, MenuDataManager& owner) override;
    void RemoveOutPeriodData() override;
    // In the order the build added them.
    std::vector<EventRow> _eventDataMList;
    std::map<int32_t, EventRow> _eventDataMDic;
    std::vector<int32_t> _eventDataMIndexList_TeamBtl;
  };

  class MenuUpdateData_MenuMatch : public MenuUpdateData {
   public:
    void Init(DateTime now, MenuDataManager& owner) override;
    void RemoveOutPeriodData() override;
    std::vector<std::shared_ptr<MenuMatchData>> _menuMatchDataList;
  };

  // The expedition levels of "db/expedition_data_m.dat", read once in the menu's life.
  class MenuUpdateData_Expedition : public MenuUpdateData {
   public:
    static constexpr const char* FILE_PATH = "db/expedition_data_m.dat";
    struct Row {
      Row(const Dict& row, ReadStatus& status);
      int32_t _expedition_id = 0;
      ExpeditionBaseInfo _info;
    };
    void Init(DateTime now, MenuDataManager& owner) override;
    void RemoveOutPeriodData() override {}
    // By expedition id; an id listed twice keeps its first row.
    std::map<int32_t, ExpeditionBaseInfo> _expeditionDataMDic;
  };

  // The popularity-vote period in force: the last started row in master order (the rows come
  // from the ranking subsystem through `HomeHooks::VotePeriods`).
  class MenuUpdateData_Vote : public MenuUpdateData {
   public:
    void Init(DateTime now, MenuDataManager& owner) override;
    void RemoveOutPeriodData() override;
    std::optional<MenuVotePeriod> _rankingVoteDataM;
  };

  // The promotion-code campaigns in period on this platform; the campaign holder lives with the
  // code window (`HomeHooks::BuildCodeCampaigns`, `PruneCodeCampaigns`), this cache decides
  // when it is built again.
  class MenuUpdateData_Code : public MenuUpdateData {
   public:
    void Init(DateTime now, MenuDataManager& owner) override;
    void RemoveOutPeriodData() override;
  };

  // The medal-exchange goods to announce: heroine goods marked for it whose heroine, or whose
  // look, the user does not own yet. Built once in the menu's life, then only pruned.
  class MenuUpdateData_Exchange : public MenuUpdateData {
   public:
    using Goods = std::shared_ptr<const MedalExchange::MedalExchangeItemDataM>;
    void Init(DateTime now, MenuDataManager& owner) override;
    void RemoveOutPeriodData() override;
    void RemoveMedalExchangeItemDataM(int32_t periodId, int32_t exchangeItemId);
    std::vector<Goods> _informMedalExchangeItemDataMList;
  };

  // The "never" of a next-update time.
  static DateTime Never();

  void Init(DateTime now);
  // No tile or big-banner picture load runs or waits.
  bool IsFinishInit() const;
  DateTime GetInitDateTime() const { return _initDateTime; }

  std::vector<EventRow> GetEventDataMList() const;
  const std::map<int32_t, EventRow>& GetEventDataMDic() const;
  std::vector<EventRow> GetEventDataMTeamBtlList() const;
  const std::vector<std::shared_ptr<MenuMatchData>>& GetMenuMatchDataList() const;
  const std::map<int32_t, ExpeditionBaseInfo>& GetExpeditionDataMDic() const;
  // The vote period in force at the last set-up, or none.
  std::optional<MenuVotePeriod> GetRankingVoteDataM() const;
  const std::vector<MenuUpdateData_Exchange::Goods>& AnnouncedExchangeGoods() const;
  // Some announced goods are in period at the current game time (not the set-up time).
  bool IsInformExchange() const;
  // After an exchange of announced goods: their first entry leaves the list.
  void RemoveInformExchangeDataM(int32_t periodId, int32_t exchangeItemId);

  // The home's banners: pruned while the table is valid at the set-up time, else built.
  void CreateBannerData(const std::string& pageUrl);
  // The home's big banners with the server's forced ids, brought up to the set-up time.
  void CreateBigBannerData(const std::string& pageUrl, const std::vector<int32_t>& bigBannerIdList);
  BannerDataMManager* GetBannerDataMManager() const { return _bannerDataMManager.get(); }
  BigBannerDataMManager* GetBigBannerDataMManager() const { return _bigBannerDataMManager.get(); }
  void ReleaseBannerDataMManager() { _bannerDataMManager.reset(); }
  void ReleaseBigBannerDataMManager() { _bigBannerDataMManager.reset(); }

 private:
  static void RequestTilePictures(const MenuUpdateData_MenuMatch& tiles);

  DateTime _initDateTime;
  std::unique_ptr<BannerDataMManager> _bannerDataMManager;
  std::unique_ptr<BigBannerDataMManager> _bigBannerDataMManager;
  std::unique_ptr<MenuUpdateData_Event> _menuUpdateData_Event;
  std::unique_ptr<MenuUpdateData_MenuMatch> _menuUpdateData_MenuMatch;
  std::unique_ptr<MenuUpdateData_Expedition> _menuUpdateData_Expedition;
  std::unique_ptr<MenuUpdateData_Vote> _menuUpdateData_Vote;
  std::unique_ptr<MenuUpdateData_Code> _menuUpdateData_Code;
  std::unique_ptr<MenuUpdateData_Exchange> _menuUpdateData_Exchange;
};
