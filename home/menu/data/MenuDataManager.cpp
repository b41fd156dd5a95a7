/*
 * Holds the home menu's time-limited data in separate caches: events, match tiles, the vote,
 * expeditions, code campaigns and exchange goods. Init stores the time and then either prunes a
 * cache that is still valid or rebuilds it from its rows. During a build TakeRow keeps the running
 * rows and remembers the earliest future start as the moment of the next rebuild. Events come
 * before the match tiles, which look them up. The banner lists use the time stored by Init, so
 * Init must run before they are created.
 */
#include "home/menu/data/MenuDataManager.h"

#include <algorithm>
#include <string>

#include "assets/load/DataLoaderMgr.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "foundation/time/TimeManager.h"
#include "home/menu/data/MenuMasterFile.h"
#include "net/codec/CastMethod.h"

namespace {

constexpr int64_t kSecondsPerDay = 24 * 60 * 60;

// Keeps the order of the remaining entries and calls the test exactly once per entry, which
// matters for tests that also change other containers.
template <class List, class Pred>
void EraseIf(List& list, Pred pred) {
  list.erase(std::remove_if(list.begin(), list.end(), pred), list.end());
}

// Prunes the cache while `now` is before its next update, else builds it (made when missing);
// true after a build.
template <class Cache>
bool PruneOrBuild(std::unique_ptr<Cache>& cache, DateTime now, MenuDataManager& owner) {
  if (cache && cache->IsValid(now)) {
    cache->RemoveOutPeriodData();
    return false;
  }
  // A cache that has fallen due is built again in the same object, so each Init has to clear or
  // replace what the last build left.
  if (!cache) cache = std::make_unique<Cache>();
  cache->Init(now, owner);
  return true;
}

}  // namespace

// A far-off date used as the starting value for the next update; unless a future row lowers it,
// the cache does not fall due before then.
DateTime MenuDataManager::Never() {
  return *DateTime::FromParts(2099, 1, 1);
}

// Must run before the first TakeRow, which compares row starts with the next update time set here.
// The owner is kept because the prune methods read their time from it.
void MenuDataManager::MenuUpdateData::BeginBuild(DateTime now, MenuDataManager& owner,
                                                 DateTime next) {
  _lastUpdateTime = now;
  _menuDataManager = &owner;
  _nextUpdateTime = next;
}

// Takes a row that has started, including one starting exactly now. A later row is left out but
// pulls the next update forward: at 12:00, rows starting at 15:00 and 14:00 leave it at 14:00.
// Ended rows do not touch it.
bool MenuDataManager::MenuUpdateData::TakeRow(DateTime start, bool ended, DateTime now) {
  if (ended) return false;
  if (start <= now) return true;
  if (start < _nextUpdateTime) _nextUpdateTime = start;
  return false;
}

void MenuDataManager::MenuUpdateData_Event::Init(DateTime now, MenuDataManager& owner) {
  BeginBuild(now, owner, Never());
  _eventDataMList.clear();
  _eventDataMDic.clear();
  _eventDataMIndexList_TeamBtl.clear();
  const auto rows = GameLib::EventMasterDataHolder::GetInstance()->GetDataList();
  if (!rows) return;
  for (const EventRow& row : *rows) {
    // The null test has to stand first, since the arguments of TakeRow read the row. An event
    // counts as started from its teaser time, so teasers are in the cache too.
    if (!row || !TakeRow(row->_start_teaser_time, row->IsEnd(now), now)) continue;
    // An id listed twice keeps its first row.
    if (!_eventDataMDic.emplace(row->_eventId, row).second) continue;
    _eventDataMList.push_back(row);
    // Only the id is stored; GetEventDataMTeamBtlList looks the row up in the dictionary.
    if (row->_eventType == EVENT_TYPE_TEAM_BTL)
      _eventDataMIndexList_TeamBtl.push_back(row->_eventId);
  }
}

void MenuDataManager::MenuUpdateData_Event::RemoveOutPeriodData() {
  const DateTime t = _menuDataManager->_initDateTime;
  // The test removes the id from the dictionary and the team battle index while the list is
  // filtered, so the three containers keep agreeing.
  EraseIf(_eventDataMList, [&](const EventRow& row) {
    if (row->IsInPeriod(t)) return false;
    _eventDataMDic.erase(row->_eventId);
    EraseIf(_eventDataMIndexList_TeamBtl, [&](int32_t id) { return id == row->_eventId; });
    return true;
  });
}

void MenuDataManager::MenuUpdateData_MenuMatch::Init(DateTime now, MenuDataManager& owner) {
  // The tiles are rebuilt at the next midnight at the latest: a build on 10 May at 15:30 falls due
  // on 11 May at 00:00, or sooner if a tile starts before that. This also renews the exhibition
  // picture path, which is made from the build time.
  BeginBuild(now, owner, now.Date().Add(TimeSpan::FromSeconds(kSecondsPerDay)));
  _menuMatchDataList.clear();
  const auto& events = owner.GetEventDataMDic();
  for (MenuMatchDataM& row : MenuMatchDataM::GetDataMList()) {
    if (!TakeRow(row.StartDateTime(), row.IsEnd(now), now)) continue;
    // An event id of -1 means no event and skips the search. That case and an id not in the cache
    // both give the tile a null event. The lookup must precede the move of the row below.
    const auto event = row._event_id == -1 ? events.end() : events.find(row._event_id);
    auto tile = std::make_shared<MenuMatchData>(
        std::move(row), event == events.end() ? nullptr : event->second, now);
    // The path must be set before Init requests the tile pictures, which happens right after this
    // build.
    if (tile->IsExhibition())
      tile->_menuMatchDataM._img_path = MenuMatchData::GetExshibisionImgPath(_lastUpdateTime);
    _menuMatchDataList.push_back(std::move(tile));
  }
}

void MenuDataManager::MenuUpdateData_MenuMatch::RemoveOutPeriodData() {
  const DateTime t = _menuDataManager->_initDateTime;
  EraseIf(_menuMatchDataList, [&](const std::shared_ptr<MenuMatchData>& tile) {
    return !tile->_menuMatchDataM.IsInPeriod(t);
  });
}

MenuDataManager::MenuUpdateData_Expedition::Row::Row(const Dict& row, ReadStatus& status)
    : _expedition_id(CastMethod::GetInt(row, "expedition_id", 0, status)),
      _info(ExpeditionBaseInfo::FromRow(row, status)) {}

// Rows are taken without a period test, so nothing lowers the next update time. An expedition id
// listed twice keeps its first row.
void MenuDataManager::MenuUpdateData_Expedition::Init(DateTime now, MenuDataManager& owner) {
  BeginBuild(now, owner, Never());
  _expeditionDataMDic.clear();
  for (Row& row : menudata::ReadMenuMasterRows<Row>(FILE_PATH))
    _expeditionDataMDic.emplace(row._expedition_id, std::move(row._info));
}

void MenuDataManager::MenuUpdateData_Vote::Init(DateTime now, MenuDataManager& owner) {
  BeginBuild(now, owner, Never());
  _rankingVoteDataM.reset();
  for (const MenuVotePeriod& row : HomeHooks::Get().VotePeriods()) {
    // Each running row overwrites the one before, so the last running period in the list wins. A
    // period whose end equals now still counts as running.
    if (TakeRow(row._start_time, row._end_time < now, now)) _rankingVoteDataM = row;
  }
}

void MenuDataManager::MenuUpdateData_Vote::RemoveOutPeriodData() {
  if (_rankingVoteDataM && !_rankingVoteDataM->IsInPeriod(_menuDataManager->_initDateTime))
    _rankingVoteDataM.reset();
}

void MenuDataManager::MenuUpdateData_Code::Init(DateTime now, MenuDataManager& owner) {
  BeginBuild(now, owner, Never());
  // The campaigns themselves are kept behind HomeHooks; only the time of the next change comes
  // back, and it can only bring the update forward.
  if (const auto next = HomeHooks::Get().BuildCodeCampaigns(now); next && *next < _nextUpdateTime)
    _nextUpdateTime = *next;
}

void MenuDataManager::MenuUpdateData_Code::RemoveOutPeriodData() {
  HomeHooks::Get().PruneCodeCampaigns(_menuDataManager->_initDateTime);
}

void MenuDataManager::MenuUpdateData_Exchange::Init(DateTime now, MenuDataManager& owner) {
  BeginBuild(now, owner, Never());
  _informMedalExchangeItemDataMList.clear();
  // Without a game manager no card is known, so nothing counts as owned.
  const auto owns_look = [](const GameLib::ObjectData& goods) {
    if (!GameLib::GameMgr::IsCreated()) return false;
    const auto card = GameLib::GameMgr::GetInstance()->GetCharaData_fromCharaId(goods._id);
    // Owning the card is not enough: the goods count as owned only if the card has this pose and
    // costume, so a new look of a known card is still announced.
    return card && card->GetAppearanceData(goods._chara_pose, goods._chara_costume);
  };
  for (Goods& row : MedalExchange::MedalExchangeItemDataM::GetDataMList(now)) {
    // The announcement flag is tested after TakeRow, so a future row without the flag still brings
    // the next update forward.
    if (!row || !TakeRow(row->_start_date, row->IsEnd(now), now) || !row->_is_inform) continue;
    // Only heroine goods can be tested for ownership; items and gold are not announced.
    const auto& goods = row->_item_obj_data;
    if (!goods || goods->_type != MedalExchange::kGoodsChara) continue;
    // The goods reference points into the row, so the row is moved into the list only after its
    // last use.
    if (!owns_look(*goods)) _informMedalExchangeItemDataMList.push_back(std::move(row));
  }
}

void MenuDataManager::MenuUpdateData_Exchange::RemoveOutPeriodData() {
  const DateTime t = _menuDataManager->_initDateTime;
  EraseIf(_informMedalExchangeItemDataMList, [&](const Goods& row) { return !row->IsInPeriod(t); });
}

// Both ids together identify the goods. At most one entry is removed, and a pair that is not
// listed changes nothing.
void MenuDataManager::MenuUpdateData_Exchange::RemoveMedalExchangeItemDataM(
    int32_t periodId, int32_t exchangeItemId) {
  auto& list = _informMedalExchangeItemDataMList;
  const auto it = std::find_if(list.begin(), list.end(), [&](const Goods& row) {
    return row->_period_id == periodId && row->_exchange_item_id == exchangeItemId;
  });
  if (it != list.end()) list.erase(it);
}

void MenuDataManager::Init(DateTime now) {
  // Set before the caches are touched, because pruning compares periods with this stored time and
  // not with an argument.
  _initDateTime = now;
  // Events first: the tiles read them. The expedition and exchange caches never fall due, so
  // they are built once (a prune leaves the expedition levels as they are).
  PruneOrBuild(_menuUpdateData_Event, now, *this);
  // Pictures are requested only after a build; a prune just removes tiles, and the rest had theirs
  // requested when they were built.
  if (PruneOrBuild(_menuUpdateData_MenuMatch, now, *this))
    RequestTilePictures(*_menuUpdateData_MenuMatch);
  PruneOrBuild(_menuUpdateData_Vote, now, *this);
  PruneOrBuild(_menuUpdateData_Expedition, now, *this);
  PruneOrBuild(_menuUpdateData_Code, now, *this);
  PruneOrBuild(_menuUpdateData_Exchange, now, *this);
}

void MenuDataManager::RequestTilePictures(const MenuUpdateData_MenuMatch& tiles) {
  for (const auto& tile : tiles._menuMatchDataList) MenuMatchData::RequestImg(tile);
}

// Without a big banner manager there is nothing of that kind to wait for, so only the data loader
// decides.
bool MenuDataManager::IsFinishInit() const {
  return (!_bigBannerDataMManager || BigBannerDataMManager::IsEndLoad()) &&
         DataLoaderMgr::GetInstance()->isLoadingEnd();
}

void MenuDataManager::CreateBannerData(const std::string& pageUrl) {
  // While the list is valid the page address is not used; it matters only when the list is created
  // again.
  if (_bannerDataMManager && _bannerDataMManager->IsValid(_initDateTime)) {
    _bannerDataMManager->RemoveOutPeriodData(_initDateTime);
    return;
  }
  if (!_bannerDataMManager) _bannerDataMManager = std::make_unique<BannerDataMManager>();
  _bannerDataMManager->Create(_initDateTime, pageUrl);
}

void MenuDataManager::CreateBigBannerData(const std::string& pageUrl,
                                          const std::vector<int32_t>& bigBannerIdList) {
  if (!_bigBannerDataMManager) _bigBannerDataMManager = std::make_unique<BigBannerDataMManager>();
  // The forced ids are handed over before the update, so it runs with this call's list and not the
  // previous one.
  _bigBannerDataMManager->SetForceBigBannerIdList(bigBannerIdList);
  _bigBannerDataMManager->DataUpdate(_initDateTime, pageUrl);
}

// Returns a copy, so a caller can go on walking the list while a later Init prunes or rebuilds the
// cache.
std::vector<MenuDataManager::EventRow> MenuDataManager::GetEventDataMList() const {
  if (!_menuUpdateData_Event) return {};
  return _menuUpdateData_Event->_eventDataMList;
}

// Returns the live map, whose entries can change with the next Init. The static empty map gives
// the reference something to refer to before the first Init.
const std::map<int32_t, MenuDataManager::EventRow>& MenuDataManager::GetEventDataMDic() const {
  static const std::map<int32_t, EventRow> kNone;
  return _menuUpdateData_Event ? _menuUpdateData_Event->_eventDataMDic : kNone;
}

std::vector<MenuDataManager::EventRow> MenuDataManager::GetEventDataMTeamBtlList() const {
  std::vector<EventRow> list;
  if (!_menuUpdateData_Event) return list;
  for (int32_t id : _menuUpdateData_Event->_eventDataMIndexList_TeamBtl) {
    // Looks ids up with find, so one without a row is skipped and the map does not gain an empty
    // entry. The result follows the order of the build.
    const auto it = _menuUpdateData_Event->_eventDataMDic.find(id);
    if (it != _menuUpdateData_Event->_eventDataMDic.end()) list.push_back(it->second);
  }
  return list;
}

const std::vector<std::shared_ptr<MenuMatchData>>& MenuDataManager::GetMenuMatchDataList() const {
  static const std::vector<std::shared_ptr<MenuMatchData>> kNone;
  return _menuUpdateData_MenuMatch ? _menuUpdateData_MenuMatch->_menuMatchDataList : kNone;
}

const std::map<int32_t, ExpeditionBaseInfo>& MenuDataManager::GetExpeditionDataMDic() const {
  static const std::map<int32_t, ExpeditionBaseInfo> kNone;
  return _menuUpdateData_Expedition ? _menuUpdateData_Expedition->_expeditionDataMDic : kNone;
}

// Empty in two cases a caller cannot tell apart: Init has not run yet, or no voting period is
// running.
std::optional<MenuVotePeriod> MenuDataManager::GetRankingVoteDataM() const {
  if (!_menuUpdateData_Vote) return std::nullopt;
  return _menuUpdateData_Vote->_rankingVoteDataM;
}

const std::vector<MenuDataManager::MenuUpdateData_Exchange::Goods>&
MenuDataManager::AnnouncedExchangeGoods() const {
  static const std::vector<MenuUpdateData_Exchange::Goods> kNone;
  return _menuUpdateData_Exchange ? _menuUpdateData_Exchange->_informMedalExchangeItemDataMList
                                  : kNone;
}

// Tests against the current time instead of the time stored by Init, so goods that ran out since
// the last Init no longer raise the notice even though they are still listed.
bool MenuDataManager::IsInformExchange() const {
  if (!_menuUpdateData_Exchange) return false;
  const DateTime now = TimeManager::GetNowDateTime();
  const auto& list = _menuUpdateData_Exchange->_informMedalExchangeItemDataMList;
  return std::any_of(list.begin(), list.end(),
                     [&](const MenuUpdateData_Exchange::Goods& row) { return row->IsInPeriod(now); });
}

// Does nothing before the first Init. The change lasts until the exchange cache is built again,
// which decides anew by ownership.
void MenuDataManager::RemoveInformExchangeDataM(int32_t periodId, int32_t exchangeItemId) {
  if (_menuUpdateData_Exchange)
    _menuUpdateData_Exchange->RemoveMedalExchangeItemDataM(periodId, exchangeItemId);
}
