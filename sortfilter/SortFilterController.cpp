// The facade's calls: places, process set-up, targets, the filter string, the sort label
// and the dialog's decision.

#include "sortfilter/SortFilterController.h"

#include "display/sprite/DelaySprite.h"
#include "sortfilter/filter/FilterProcessUtility.h"
#include "sortfilter/place/PlaceSettingController.h"

namespace SortFilter {

void SortFilterController::Init() {
  _sortFilterDataManager.GroupRows().Init();
}

void SortFilterController::AddPlaceSetup(int32_t placeId) {
  _sortFilterDataManager.AddPlaceSetup(placeId);
  // The place added last becomes the current one, so after setting up several places SetupProcess
  // must choose the one to show.
  _sortFilterDataManager.SetNowPlaceId(placeId);
}

void SortFilterController::RequestPreload() const {
  for (const SortDataM& row : _sortFilterDataManager.SortRows().AllRows())
    if (!row._imgPath.empty()) DelaySprite::RequestLoadImg(row._imgPath);
  for (const FilterDataM& row : _sortFilterDataManager.FilterRows().AllRows())
    if (!row._imgPath.empty()) DelaySprite::RequestLoadImg(row._imgPath);
  DelaySprite::RequestLoadImg("common/c32_ui_v5.png");
  DelaySprite::RequestLoadImg("common/sortAndFilter.png");
}

engine::Routine SortFilterController::InitViewCoroutine() {
  if (_isInitView) co_return;
  // Set before the first wait, so a second call made while the images load ends at once and the
  // dialog is not built twice.
  _isInitView = true;
  RequestPreload();
  // Holds the dialog back until no image is loading, the sheets requested just above included.
  if (DelaySprite::isNowLoading())
    co_await engine::WaitWhile{[] { return DelaySprite::isNowLoading(); }};
  _sortFilterViewer.Init(
      _sortFilterDataManager,
      [this](const std::vector<int32_t>& sorts, const std::vector<int32_t>& filters,
             const std::string& text) { DecideAction(sorts, filters, text); });
}

void SortFilterController::SetupProcess(int32_t placeId) {
  // The place is switched first because the selected ids belong to a place's setting; the clearing
  // below is meant for the new place, not the one being left. The targets and the receiver of the
  // previous place stay until SetObjList and SetupView replace them.
  _sortFilterDataManager.SetNowPlaceId(placeId);
  _sortFilterProcess.ClearSortList();
  _sortFilterProcess.ClearFilterList();
  _sortFilterProcess.SetNameFilterStr(std::string());
  ClearSelectData();
}

void SortFilterController::SetupView(DecideCallBack callback) {
  _sortFilterViewer.ClearSelectCondition();
  _decideCallBack = std::move(callback);
}

void SortFilterController::SetObjList(const ObjectList& objects) {
  // Targets are built for the current place and its filter groups, so SetupProcess must have run
  // for the place being shown.
  const auto groups = _sortFilterDataManager.GetFilterGroupIdList();
  auto targets = SortFilterPlaceSetting::PlaceSettingController::CreateTargetList(
      _sortFilterDataManager.NowPlaceId(), objects, groups ? *groups : std::vector<int32_t>());
  // When no targets can be made the list becomes empty, so the previous screen's objects do not
  // linger.
  _sortFilterTargetList = targets ? std::move(*targets) : std::vector<SortFilterTargetOne>();
}

// Leaves the stored targets as they are, so it can run again after each change of sort or filter
// without another SetObjList.
ObjectList SortFilterController::ExeSortFilter() const {
  return _sortFilterProcess.Execution(_sortFilterTargetList);
}

void SortFilterController::SetDefaultSort(int32_t sortProcessType) {
  if (SettingData* setting = _sortFilterDataManager.GetNowSettingData())
    setting->_defaultSortProcessType = sortProcessType;
}

void SortFilterController::SetSort(int32_t sortProcessType) {
  // The chain that runs and the selected ids are cleared together and refilled by AddSort, so both
  // end up holding just this one sort.
  _sortFilterProcess.ClearSortList();
  _sortFilterDataManager.ClearSelectSortProcessIdList();
  AddSort(sortProcessType);
  _sortFilterDataManager.SaveToBackup();
}

// Records the sort twice: the process gets the function and key it runs with, the data manager the
// id it remembers. It does not save; SetSort and DecideAction do that once their last sort is in.
void SortFilterController::AddSort(int32_t sortProcessType) {
  _sortFilterProcess.AddSort({sortProcessType,
                              SortProcessUtility::GetSortFuncByProcessType(sortProcessType),
                              SortProcessUtility::GetSortKeyByProcessType(sortProcessType)});
  _sortFilterDataManager.AddSelectSortProcessId(sortProcessType);
}

void SortFilterController::AddFilter(int32_t filterProcessType) {
  // Splits the type into its group and its place there, counted from 1: 103 lies in the group
  // starting at 101 and becomes place 3.
  const auto data = FilterProcessUtility::CalcFillterDataByProcessType(filterProcessType);
  _sortFilterProcess.AddFilter(data._groupType, data._inGroupIndex);
  _sortFilterDataManager.AddSelectFilterProcessId(filterProcessType);
}

int32_t SortFilterController::SetFilterByStr(std::string_view text) {
  _sortFilterProcess.ClearFilterList();
  _sortFilterDataManager.ClearSelectFilterProcessIdList();
  const int32_t skipped = _sortFilterDataManager.SetSelectFilterByStr(text);
  if (const SettingData* setting = _sortFilterDataManager.GetNowSettingData()) {
    // The ids are already selected by the parsing above, so they go straight to the process.
    // AddFilter would select each one again, growing the very list this loop walks.
    for (int32_t type : setting->_selectFilterProcessIdList) {
      const auto data = FilterProcessUtility::CalcFillterDataByProcessType(type);
      _sortFilterProcess.AddFilter(data._groupType, data._inGroupIndex);
    }
  }
  _sortFilterDataManager.SaveToBackup();
  return skipped;
}

std::string SortFilterController::CalcFilterToStr() const {
  return _sortFilterDataManager.GetSelectFilterStr();
}

void SortFilterController::SetIsUseStrFilter(bool use) {
  if (SettingData* setting = _sortFilterDataManager.GetNowSettingData())
    setting->_isUseSrtFilter = use;
}

std::string SortFilterController::GetSortName() const {
  const int32_t type = GetMainSortType();
  const SortDataM* row = _sortFilterDataManager.GetSortDataMByProcessId(type);
  // One row serves both directions of a sort: a type equal to _processIdAsc takes the ascending
  // order name, any other the descending one.
  if (!row) return std::string();
  return row->_sortName + "[" +
         (type == row->_processIdAsc ? row->_orderNameAsc : row->_orderNameDesc) + "]";
}

void SortFilterController::Open() {
  _sortFilterViewer.Open(_sortFilterDataManager);
}

void SortFilterController::ClearSelectData() {
  _sortFilterDataManager.ClearSelectSortProcessIdList();
  _sortFilterDataManager.ClearSelectFilterProcessIdList();
}

// Recalculates one group's bits on every target, for objects whose state changed after SetObjList.
// Bits of other groups stay, and the shown list changes only with the next ExeSortFilter.
void SortFilterController::UpdateTargetListByFilterGroupType(int32_t filterGroupType) {
  for (SortFilterTargetOne& target : _sortFilterTargetList)
    target._filterBitDic[filterGroupType] =
        FilterProcessUtility::CalcFilterBitByFilterGroupType(filterGroupType, target._targetObject);
}

bool SortFilterController::IsSelectAnyFilterTypeInGroup(int32_t filterGroupType) const {
  return _sortFilterDataManager.IsSelectAnyFilterTypeInGroup(filterGroupType);
}

bool SortFilterController::IsExistFilter() const {
  return !_sortFilterDataManager.FilterRows().AllRows().empty();
}

void SortFilterController::DecideAction(const std::vector<int32_t>& sortTypes,
                                        const std::vector<int32_t>& filterTypes,
                                        const std::string& nameText) {
  // AddSort and AddFilter append, so the old ids, chain and filters must all go first or they
  // would mix with the new decision.
  ClearSelectData();
  _sortFilterProcess.ClearSortList();
  _sortFilterProcess.ClearFilterList();
  for (int32_t type : sortTypes) AddSort(type);
  for (int32_t type : filterTypes) AddFilter(type);
  if (SettingData* setting = _sortFilterDataManager.GetNowSettingData())
    setting->_nameFilter = nameText;
  // The name text is held in the place's setting and in the process; the process copy is the one
  // used when the list is made.
  _sortFilterProcess.SetNameFilterStr(nameText);
  _sortFilterDataManager.SaveToBackup();
  // Comes last because ExeSortFilter works from the chain, filters and name set above. Without a
  // receiver the decision is still stored.
  if (_decideCallBack) _decideCallBack(ExeSortFilter());
}

}  // namespace SortFilter
