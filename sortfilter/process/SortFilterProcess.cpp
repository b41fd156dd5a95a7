// Filtering by precomputed group bits and the name text, then the chained, stable sort.

#include "sortfilter/process/SortFilterProcess.h"

#include <utf8proc.h>

#include <algorithm>
#include <type_traits>

#include "net/device/CrashReport.h"
#include "sortfilter/process/StableMergeSort.h"

namespace SortFilter {
namespace {

// How many objects ahead a walk over a list asks for their records.
constexpr size_t kPrefetchAhead = 8;
// How many sort steps' keys a sorted row holds (a list's chain is rarely longer).
constexpr size_t kKeysInRow = 3;

}  // namespace

std::string FoldUpper(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  const auto size = static_cast<utf8proc_ssize_t>(text.size());
  for (utf8proc_ssize_t i = 0; i < size;) {
    utf8proc_int32_t c = -1;
    const utf8proc_ssize_t length = utf8proc_iterate(bytes + i, size - i, &c);
    if (length <= 0 || c < 0) {
      out += text[static_cast<size_t>(i++)];  // a stray byte stays as it is
      continue;
    }
    utf8proc_uint8_t upper[4];
    const utf8proc_ssize_t written = utf8proc_encode_char(utf8proc_toupper(c), upper);
    out.append(reinterpret_cast<const char*>(upper), static_cast<size_t>(written));
    i += length;
  }
  return out;
}

bool NameFilterProcess::IsPass(const std::string& text) const {
  if (_filterStr.empty()) return true;
  return FoldUpper(text).find(_foldedStr) != std::string::npos;
}

int32_t SortProcess::Execution(const SortFilterObject& a, const SortFilterObject& b) const {
  if (!_sort)
    throw SortProcessUtility::NullObjectError("no comparison for sort type " +
                                              std::to_string(_sortProcessType));
  return _sort(a, b);
}

int32_t SortFilterProcess::GetMainSortType() const {
  return _sortList.empty() ? static_cast<int32_t>(SortProcessUtility::SortProcessType::CharaNameAsc)
                           : _sortList.front()._sortProcessType;
}

void SortFilterProcess::AddFilter(int32_t groupType, int32_t inGroupIndex) {
  const int32_t shift = ((inGroupIndex - 1) % 32 + 32) % 32;
  _filterGroupDic[groupType].Add(static_cast<int32_t>(1u << shift));
}

void SortFilterProcess::ClearFilterList() {
  for (auto& [type, group] : _filterGroupDic) group.Clear();
}

bool SortFilterProcess::IsPass(const SortFilterTargetOne& target) const {
  if (!_nameFilterProccess.IsPass(target._strForFilter)) return false;
  for (const auto& [type, group] : _filterGroupDic) {
    const auto bits = target._filterBitDic.find(type);
    if (bits != target._filterBitDic.end() && !group.IsPass(bits->second)) return false;
  }
  return true;
}

int32_t SortFilterProcess::CompareChain(const SortFilterObject& a, const SortFilterObject& b,
                                        size_t target_num, size_t sort_num) const {
  try {
    for (const SortProcess& step : _sortList) {
      const int32_t r = step.Execution(a, b);
      if (r != 0) return r;
    }
    return 0;
  } catch (const std::exception& error) {
    CrashReport::AddTyousaMsg("1:" + std::to_string(target_num) + ",2:" + std::to_string(sort_num) +
                              ",3:" + SortProcessUtility::SortProcessTypeName(GetMainSortType()) +
                              ",4:" + (a.IsPresent() ? "data_1 " : "") +
                              (b.IsPresent() ? "data_2" : ""));
    CrashReport::ReportLocalLogicalError(SortProcessUtility::ErrorTypeName(error), error.what());
    return 1;
  }
}

// The objects that pass, in the targets' order, with the sort steps' keys read as each object
// passes (its record is in the cache then): the first steps' keys lie in the sorted row with
// the object's place, so the comparisons (ties on the first key are common: a rarity has few
// values) read only the rows; the keys of steps past those lie apart, by place.
struct SortFilterProcess::KeyedRows {
  struct Row {
    SortProcessUtility::SortKey keys[kKeysInRow];
    uint32_t place;
  };
  std::vector<Row> rows;
  std::vector<SortProcessUtility::SortKey> later;
  size_t in_row = 0, apart = 0;
  bool read = true;  // every step has a reader and every object gave its keys
};

std::vector<SortFilterObject> SortFilterProcess::Filter(
    const std::vector<SortFilterTargetOne>& targets, KeyedRows* keyed) const {
  std::vector<SortFilterObject> passed;
  passed.reserve(targets.size());
  const size_t steps = _sortList.size();
  if (keyed) {
    keyed->in_row = std::min(steps, kKeysInRow);
    keyed->apart = steps - keyed->in_row;
    keyed->rows.reserve(targets.size());
  }
  const auto ask_ahead = [&](size_t at, auto member) {
    if (at >= targets.size()) return;
    const SortFilterObject& object = targets[at]._targetObject;
    if constexpr (std::is_same_v<decltype(member), std::nullptr_t>) {
      object.Prefetch();
    } else if (keyed) {
      SortProcessUtility::SortKeyPrefetch asked = nullptr;  // steps of one kind share theirs
      for (const SortProcess& step : _sortList)
        if (step._key.*member && step._key.*member != asked) (asked = step._key.*member)(object);
    }
  };
  try {
    for (size_t i = 0; i < targets.size(); ++i) {
      // The copy below touches the record's count and the key reads its fields: their memory
      // is asked for ahead, the pointed-to rows nearer than the fields that point to them.
      ask_ahead(i + 2 * kPrefetchAhead, nullptr);
      ask_ahead(i + 2 * kPrefetchAhead, &SortProcessUtility::SortKeyReader::lines);
      ask_ahead(i + kPrefetchAhead, &SortProcessUtility::SortKeyReader::chain);
      const SortFilterTargetOne& target = targets[i];
      if (!IsPass(target)) continue;
      if (keyed && keyed->read) {
        auto& row = keyed->rows.emplace_back();
        row.place = static_cast<uint32_t>(passed.size());
        for (size_t s = 0; s < steps && keyed->read; ++s) {
          SortProcessUtility::SortKey& key =
              s < keyed->in_row ? row.keys[s] : keyed->later.emplace_back();
          keyed->read = _sortList[s]._key.read(target._targetObject, key);
        }
      }
      passed.push_back(target._targetObject);
    }
  } catch (const std::exception&) {
    // The comparisons on the objects report it; the objects still all pass through.
    if (keyed) keyed->read = false;
    passed.clear();
    for (const SortFilterTargetOne& target : targets)
      if (IsPass(target)) passed.push_back(target._targetObject);
  }
  return passed;
}

void SortFilterProcess::SortByKeys(std::vector<SortFilterObject>& objects, KeyedRows& keyed) const {
  const size_t steps = _sortList.size(), in_row = keyed.in_row, apart = keyed.apart;
  const auto signed_by = [](const SortProcess& step, int32_t r) {
    return step._key.descending ? -r : r;
  };
  const std::vector<SortProcessUtility::SortKey>& later = keyed.later;
  StableMergeSort(keyed.rows, [&](const KeyedRows::Row& a, const KeyedRows::Row& b) {
    for (size_t s = 0; s < in_row; ++s) {
      const int32_t r =
          signed_by(_sortList[s], SortProcessUtility::CompareKeys(a.keys[s], b.keys[s]));
      if (r != 0) return r;
    }
    for (size_t s = in_row; s < steps; ++s) {
      const int32_t next = signed_by(
          _sortList[s], SortProcessUtility::CompareKeys(later[a.place * apart + s - in_row],
                                                        later[b.place * apart + s - in_row]));
      if (next != 0) return next;
    }
    return 0;
  });
  std::vector<SortFilterObject> sorted;
  sorted.reserve(objects.size());
  for (const KeyedRows::Row& row : keyed.rows) sorted.push_back(std::move(objects[row.place]));
  objects = std::move(sorted);
}

std::vector<SortFilterObject> SortFilterProcess::Execution(
    const std::vector<SortFilterTargetOne>& targets) const {
  if (_sortList.empty()) return Filter(targets, nullptr);
  KeyedRows keyed;
  for (const SortProcess& step : _sortList)
    if (!step._key.read) keyed.read = false;
  std::vector<SortFilterObject> result = Filter(targets, keyed.read ? &keyed : nullptr);
  if (keyed.read) {
    SortByKeys(result, keyed);
    return result;
  }
  const size_t sort_num = result.size();
  StableMergeSort(result, [&](const SortFilterObject& a, const SortFilterObject& b) {
    return CompareChain(a, b, targets.size(), sort_num);
  });
  return result;
}

}  // namespace SortFilter
