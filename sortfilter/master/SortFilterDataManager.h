#pragma once

// The master rows of every place a facade set up, one setting per place, the one backup of
// a setting (restored when the dialog is left without deciding) and the current place.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sortfilter/master/PlaceRowManager.h"
#include "sortfilter/master/SettingData.h"
#include "sortfilter/master/SortFilterMasterRows.h"

namespace SortFilter {

using SortDataMManager = PlaceRowManager<SortDataM>;
using FilterDataMManager = PlaceRowManager<FilterDataM>;

class SortFilterGroupDataMManager {
 public:
  // Reads the group master (every row) once.
  void Init();
  void SetRows(std::vector<SortFilterGroupDataM> rows);
  const SortFilterGroupDataM* GetSortFilterGroupDataM(int32_t groupId) const;

 private:
  bool _loaded = false;
  std::vector<SortFilterGroupDataM> _sortFilterGroupDataMList;
  std::map<int32_t, size_t> _sortGroupDataMIndexDic;
};

class SortFilterDataManager {
 public:
  // Creates the place's setting when absent and reads its rows unless read before. The
  // current place stays.
  void AddPlaceSetup(int32_t placeId);
  void SetNowPlaceId(int32_t placeId) { _nowPlaceId = placeId; }
  int32_t NowPlaceId() const { return _nowPlaceId; }
  SettingData* GetNowSettingData();
  const SettingData* GetNowSettingData() const;

  SortDataMManager& SortRows() { return _sortDataMManager; }
  FilterDataMManager& FilterRows() { return _filterDataMManager; }
  const SortDataMManager& SortRows() const { return _sortDataMManager; }
  const FilterDataMManager& FilterRows() const { return _filterDataMManager; }
  SortFilterGroupDataMManager& GroupRows() { return _sortGroupDataMManager; }
  const SortFilterGroupDataMManager& GroupRows() const { return _sortGroupDataMManager; }

  const std::vector<SortDataM>* GetSortDataMListByNowPlaceId() const;
  std::optional<std::vector<int32_t>> GetSortGroupIdList() const;
  std::optional<std::vector<SortDataM>> GetSortDataMListByGroupId(int32_t groupId) const;
  const SortDataM* GetSortDataMByProcessId(int32_t processType) const;
  const std::vector<FilterDataM>* GetFilterDataMListByNowPlaceId() const;
  std::optional<std::vector<int32_t>> GetFilterGroupIdList() const;
  std::optional<std::vector<FilterDataM>> GetFilterDataMListByGroupId(int32_t groupId) const;

  const std::vector<int32_t>* GetSelectSortProcessIdList() const;
  void AddSelectSortProcessId(int32_t type);
  void ClearSelectSortProcessIdList();
  // The rows of the chosen types at the current place; types without a row are left out.
  std::optional<std::vector<SortDataM>> GetSelectSortDataMList() const;
  void AddSelectFilterProcessId(int32_t type);
  void ClearSelectFilterProcessIdList();
  std::optional<std::vector<FilterDataM>> GetSelectFilterDataMList() const;
  // Pieces skipped (logged); 0 without a current setting.
  int32_t SetSelectFilterByStr(std::string_view text);
  std::string GetSelectFilterStr() const;
  std::string GetNameFilterStr() const;
  bool IsUseNameFilter() const;
  // 11 (CharaAffiliationAsc) without a current setting.
  int32_t GetDefaultSortProcessType() const;
  bool IsSelectAnyFilterTypeInGroup(int32_t groupType) const;
  void SaveToBackup();
  void LoadFromBackup();

 private:
  SortDataMManager _sortDataMManager;
  FilterDataMManager _filterDataMManager;
  SortFilterGroupDataMManager _sortGroupDataMManager;
  std::map<int32_t, SettingData> _settingDataDic;
  SettingData _settingDataBackup;
  int32_t _nowPlaceId = -1;
};

}  // namespace SortFilter
