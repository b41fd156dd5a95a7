#pragma once

// The one object through which a list screen sorts and filters its list: it sets up the
// screen's places (master rows and settings), wraps the screen's objects into targets, keeps
// the sort chain and the filter bits, and opens the sort and filter dialog, whose decision
// comes back through DecideAction to the screen's receiver.
//
// Calling order: InitViewCoroutine to its end (once), Init, AddPlaceSetup per place; then per
// shown place SetupProcess, SetupView, SetObjList, SetDefaultSort, SetSort, SetFilterByStr;
// ExeSortFilter for the list; Open on the sort button.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/time/Routine.h"
#include "sortfilter/master/SortFilterDataManager.h"
#include "sortfilter/process/SortFilterProcess.h"
#include "sortfilter/view/SortFilterViewer.h"

namespace SortFilter {

using ObjectList = std::vector<SortProcessUtility::SortFilterObject>;

class SortFilterController {
 public:
  using DecideCallBack = std::function<void(ObjectList)>;

  SortFilterController() = default;
  // The dialog's actions point at this controller.
  SortFilterController(const SortFilterController&) = delete;
  SortFilterController& operator=(const SortFilterController&) = delete;

  // The group master; once.
  void Init();
  void AddPlaceSetup(int32_t placeId);
  // Preloads the image sheets of the places set up so far, then builds the dialog; ends at
  // once after the first run.
  engine::Routine InitViewCoroutine();
  bool IsInitView() const { return _isInitView; }
  void SetupProcess(int32_t placeId);
  void SetupView(DecideCallBack callback);
  void SetObjList(const ObjectList& objects);
  ObjectList ExeSortFilter() const;
  void SetDefaultSort(int32_t sortProcessType);
  void SetSort(int32_t sortProcessType);
  void AddSort(int32_t sortProcessType);
  void AddFilter(int32_t filterProcessType);
  // Restores a filter string; bad pieces are skipped and logged. Returns the number skipped.
  int32_t SetFilterByStr(std::string_view text);
  std::string CalcFilterToStr() const;
  void SetIsUseStrFilter(bool use);
  int32_t GetMainSortType() const { return _sortFilterProcess.GetMainSortType(); }
  // The main sort's key name and "[order name]"; "" without its row.
  std::string GetSortName() const;
  void Open();
  void ClearSelectData();
  void UpdateTargetListByFilterGroupType(int32_t filterGroupType);
  bool IsSelectAnyFilterTypeInGroup(int32_t filterGroupType) const;
  bool IsExistFilter() const;
  // The dialog's decision: the chain, the filters and the name text become the current
  // place's; the receiver gets the new list.
  void DecideAction(const std::vector<int32_t>& sortTypes, const std::vector<int32_t>& filterTypes,
                    const std::string& nameText);

  SortFilterDataManager& DataManager() { return _sortFilterDataManager; }
  const SortFilterDataManager& DataManager() const { return _sortFilterDataManager; }
  const SortFilterProcess& Process() const { return _sortFilterProcess; }
  SortFilterViewer& Viewer() { return _sortFilterViewer; }

 private:
  void RequestPreload() const;

  SortFilterDataManager _sortFilterDataManager;
  SortFilterProcess _sortFilterProcess;
  SortFilterViewer _sortFilterViewer;
  std::vector<SortFilterTargetOne> _sortFilterTargetList;
  DecideCallBack _decideCallBack;
  bool _isInitView = false;
};

}  // namespace SortFilter
