// Per-place rows and settings of one sort and filter facade.

#include "sortfilter/master/SortFilterDataManager.h"

#include <algorithm>

namespace SortFilter {

void SortFilterGroupDataMManager::Init() {
  // SetRows sets the flag, so rows handed over in memory also keep the file from being read. A
  // file that gave no rows counts as loaded and is not tried again.
  if (_loaded) return;
  SetRows(LoadMasterRows<SortFilterGroupDataM>([](const SortFilterGroupDataM&) { return true; }));
}

void SortFilterGroupDataMManager::SetRows(std::vector<SortFilterGroupDataM> rows) {
  _loaded = true;
  _sortFilterGroupDataMList = std::move(rows);
  // The index holds positions in the list, so it must be rebuilt whenever the list is replaced.
  // For a repeated group id try_emplace keeps the first row.
  _sortGroupDataMIndexDic.clear();
  for (size_t i = 0; i < _sortFilterGroupDataMList.size(); ++i)
    _sortGroupDataMIndexDic.try_emplace(_sortFilterGroupDataMList[i]._groupId, i);
}

const SortFilterGroupDataM* SortFilterGroupDataMManager::GetSortFilterGroupDataM(
    int32_t groupId) const {
  const auto it = _sortGroupDataMIndexDic.find(groupId);
  // The pointer leads into the list and holds only until the next SetRows.
  return it == _sortGroupDataMIndexDic.end() ? nullptr : &_sortFilterGroupDataMList[it->second];
}

void SortFilterDataManager::AddPlaceSetup(int32_t placeId) {
  // try_emplace leaves an existing setting alone, so setting up a place again keeps the player's
  // choices. The two loads likewise skip a place whose rows are present.
  _settingDataDic.try_emplace(placeId);
  _sortDataMManager.Load(placeId);
  _filterDataMManager.Load(placeId);
}

// Null until the current place has been set up; it starts at -1, and SetNowPlaceId does not check
// the id. The methods below that touch a setting go through here and must handle null. Adding
// further places does not move a setting, since map nodes stay where they are.
SettingData* SortFilterDataManager::GetNowSettingData() {
  const auto it = _settingDataDic.find(_nowPlaceId);
  return it == _settingDataDic.end() ? nullptr : &it->second;
}

const SettingData* SortFilterDataManager::GetNowSettingData() const {
  const auto it = _settingDataDic.find(_nowPlaceId);
  return it == _settingDataDic.end() ? nullptr : &it->second;
}

const std::vector<SortDataM>* SortFilterDataManager::GetSortDataMListByNowPlaceId() const {
  // Null means the place has no rows set up; an empty list means it was set up but the master has
  // no row for it.
  return _sortDataMManager.Rows(_nowPlaceId);
}
std::optional<std::vector<int32_t>> SortFilterDataManager::GetSortGroupIdList() const {
  return _sortDataMManager.GroupIds(_nowPlaceId);
}
std::optional<std::vector<SortDataM>> SortFilterDataManager::GetSortDataMListByGroupId(
    int32_t groupId) const {
  // Hands out copies of the rows, unlike the lookup by process type below, which points into the
  // stored list.
  return _sortDataMManager.RowsOfGroup(_nowPlaceId, groupId);
}
const SortDataM* SortFilterDataManager::GetSortDataMByProcessId(int32_t processType) const {
  return _sortDataMManager.ByProcessId(_nowPlaceId, processType);
}
const std::vector<FilterDataM>* SortFilterDataManager::GetFilterDataMListByNowPlaceId() const {
  return _filterDataMManager.Rows(_nowPlaceId);
}
std::optional<std::vector<int32_t>> SortFilterDataManager::GetFilterGroupIdList() const {
  return _filterDataMManager.GroupIds(_nowPlaceId);
}
std::optional<std::vector<FilterDataM>> SortFilterDataManager::GetFilterDataMListByGroupId(
    int32_t groupId) const {
  return _filterDataMManager.RowsOfGroup(_nowPlaceId, groupId);
}

const std::vector<int32_t>* SortFilterDataManager::GetSelectSortProcessIdList() const {
  const SettingData* setting = GetNowSettingData();
  return setting ? &setting->_selectSortProcessIdList : nullptr;
}

void SortFilterDataManager::AddSelectSortProcessId(int32_t type) {
  // Types are appended without a check for duplicates or for a matching row, and the order of the
  // calls is the order of the chain. Without a current setting the call does nothing.
  if (SettingData* setting = GetNowSettingData()) setting->_selectSortProcessIdList.push_back(type);
}

void SortFilterDataManager::ClearSelectSortProcessIdList() {
  if (SettingData* setting = GetNowSettingData()) setting->_selectSortProcessIdList.clear();
}

template <class Row, class Rows>
std::optional<std::vector<Row>> SelectedRows(const Rows& rows, int32_t place,
                                             const std::vector<int32_t>* types) {
  // No setting gives nullopt, while a setting with nothing chosen gives an empty list; callers can
  // tell the two apart.
  if (!types) return std::nullopt;
  std::vector<Row> selected;
  // The rows follow the order of choice, not the file order. A row may answer to several process
  // types, so choosing two of them lists that row twice.
  for (int32_t type : *types)
    if (const Row* row = rows.ByProcessId(place, type)) selected.push_back(*row);
  return selected;
}

std::optional<std::vector<SortDataM>> SortFilterDataManager::GetSelectSortDataMList() const {
  return SelectedRows<SortDataM>(_sortDataMManager, _nowPlaceId, GetSelectSortProcessIdList());
}

void SortFilterDataManager::AddSelectFilterProcessId(int32_t type) {
  if (SettingData* setting = GetNowSettingData())
    setting->_selectFilterProcessIdList.push_back(type);
}

void SortFilterDataManager::ClearSelectFilterProcessIdList() {
  if (SettingData* setting = GetNowSettingData()) setting->_selectFilterProcessIdList.clear();
}

std::optional<std::vector<FilterDataM>> SortFilterDataManager::GetSelectFilterDataMList() const {
  // The types come from the setting and the rows from the filter master, both for the same current
  // place; a null setting is passed on as null types and becomes nullopt.
  const SettingData* setting = GetNowSettingData();
  return SelectedRows<FilterDataM>(_filterDataMManager, _nowPlaceId,
                                   setting ? &setting->_selectFilterProcessIdList : nullptr);
}

int32_t SortFilterDataManager::SetSelectFilterByStr(std::string_view text) {
  SettingData* setting = GetNowSettingData();
  return setting ? setting->SetFilterByStr(text) : 0;
}

std::string SortFilterDataManager::GetSelectFilterStr() const {
  const SettingData* setting = GetNowSettingData();
  // An empty string stands both for no current setting and for a setting without chosen filters.
  return setting ? setting->CalcFilterToStr() : std::string();
}

std::string SortFilterDataManager::GetNameFilterStr() const {
  const SettingData* setting = GetNowSettingData();
  return setting ? setting->_nameFilter : std::string();
}

bool SortFilterDataManager::IsUseNameFilter() const {
  const SettingData* setting = GetNowSettingData();
  return setting && setting->_isUseSrtFilter;
}

int32_t SortFilterDataManager::GetDefaultSortProcessType() const {
  const SettingData* setting = GetNowSettingData();
  return setting ? setting->_defaultSortProcessType : 11;
}

bool SortFilterDataManager::IsSelectAnyFilterTypeInGroup(int32_t groupType) const {
  // The group is known only from the master row, so a chosen type without a row at this place does
  // not count. Each call builds the selected rows anew.
  const auto rows = GetSelectFilterDataMList();
  return rows && std::any_of(rows->begin(), rows->end(), [groupType](const FilterDataM& row) {
           return row._groupId == groupType;
         });
}

void SortFilterDataManager::SaveToBackup() {
  // There is a single backup for all places, and each save overwrites the one before. Without a
  // current setting the old backup stays.
  if (const SettingData* setting = GetNowSettingData()) _settingDataBackup.Set(*setting);
}

void SortFilterDataManager::LoadFromBackup() {
  // The backup does not record its place: the choices go to whichever place is current now, so
  // save and load belong to the same place. Before the first save the backup is empty, and loading
  // it clears the name text and both lists. It is copied, not used up, so it can be loaded again.
  if (SettingData* setting = GetNowSettingData()) setting->Set(_settingDataBackup);
}

}  // namespace SortFilter
