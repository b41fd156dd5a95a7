#pragma once

// The engine behind the sort and filter facade: the sort chain, the selected filter bits of
// each group and the name text, turning a screen's targets into its filtered, sorted list.
// Within a group the selected conditions are alternatives; across groups all must hold.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sortfilter/process/SortFilterTargetOne.h"
#include "sortfilter/sort/SortProcessUtility.h"

namespace SortFilter {

using SortProcessUtility::SortFilterObject;

// One step of the sort chain; `_sort` may be null (a type without a comparison), which the
// chain counts as a failure. `_key`, when set, reads what `_sort` compares.
struct SortProcess {
  int32_t _sortProcessType = 0;
  SortProcessUtility::SortFunc _sort = nullptr;
  SortProcessUtility::SortKeyReader _key{};
  int32_t Execution(const SortFilterObject& a, const SortFilterObject& b) const;
};

// Each character of UTF-8 text folded to upper case by its simple case mapping (Unicode's,
// through utf8proc); no other normalisation, and bytes that are no UTF-8 stay as they are.
std::string FoldUpper(const std::string& text);

struct FilterProcessGroup {
  int32_t _filterBit = 0;
  void Add(int32_t bits) { _filterBit |= bits; }
  void Clear() { _filterBit = 0; }
  bool IsPass(int32_t bits) const { return _filterBit == 0 || (_filterBit & bits) != 0; }
};

class NameFilterProcess {
 public:
  const std::string& FilterStr() const { return _filterStr; }
  void SetFilterStr(std::string text) {
    _filterStr = std::move(text);
    _foldedStr = FoldUpper(_filterStr);
  }
  // Whether `text` holds the name text, case folded; an empty name text passes everything.
  bool IsPass(const std::string& text) const;

 private:
  std::string _filterStr;
  std::string _foldedStr;
};

class SortFilterProcess {
 public:
  void AddSort(SortProcess sort) { _sortList.push_back(sort); }
  void ClearSortList() { _sortList.clear(); }
  // The first step's type; 5 (CharaNameAsc) for an empty chain.
  int32_t GetMainSortType() const;
  const std::vector<SortProcess>& SortList() const { return _sortList; }
  // Sets bit (index - 1) mod 32 of the group, creating the group.
  void AddFilter(int32_t groupType, int32_t inGroupIndex);
  // Zeroes the bits of every group; the groups stay.
  void ClearFilterList();
  void SetNameFilterStr(std::string text) { _nameFilterProccess.SetFilterStr(std::move(text)); }
  const std::map<int32_t, FilterProcessGroup>& FilterGroups() const { return _filterGroupDic; }
  const std::string& NameFilterStr() const { return _nameFilterProccess.FilterStr(); }

  // The objects of the targets that pass, sorted by the chain (stable; a failing step is
  // reported to the crash report and counts the pair as second first).
  std::vector<SortFilterObject> Execution(const std::vector<SortFilterTargetOne>& targets) const;

 private:
  bool IsPass(const SortFilterTargetOne& target) const;
  struct KeyedRows;
  // The objects of the targets that pass, in order; with `keyed`, their keys read as they pass
  // (`keyed->read` cleared when a step has no reader or an object gives none).
  std::vector<SortFilterObject> Filter(const std::vector<SortFilterTargetOne>& targets,
                                       KeyedRows* keyed) const;
  // The sort by the keys read, the objects in the rows' order.
  void SortByKeys(std::vector<SortFilterObject>& objects, KeyedRows& keyed) const;
  int32_t CompareChain(const SortFilterObject& a, const SortFilterObject& b, size_t target_num,
                       size_t sort_num) const;

  std::vector<SortProcess> _sortList;
  std::map<int32_t, FilterProcessGroup> _filterGroupDic;
  NameFilterProcess _nameFilterProccess;
};

}  // namespace SortFilter
