// Filtering by precomputed group bits and the name text, then the chained, stable sort.

#include "sortfilter/process/SortFilterProcess.h"

#include "net/device/CrashReport.h"
#include "sortfilter/process/StableMergeSort.h"

namespace SortFilter {
namespace {

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char32_t Upper(char32_t c) {
  const bool lower = (c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) ||
                     (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) || (c >= 0x430 && c <= 0x44F) ||
                     (c >= 0xFF41 && c <= 0xFF5A);
  return lower ? c - 0x20 : c;
}

}  // namespace

std::string FoldUpper(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t len = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (len == 1 || i + len > text.size()) {
      // ASCII, or a stray byte kept as it is.
      out += static_cast<char>(lead < 0x80 ? Upper(lead) : lead);
      ++i;
      continue;
    }
    char32_t c = lead & (0xFF >> (len + 1));
    for (size_t k = 1; k < len; ++k)
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    AppendUtf8(out, Upper(c));
    i += len;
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

bool SortFilterProcess::SortByKeys(std::vector<SortFilterObject>& objects) const {
  using SortProcessUtility::SortKey;
  const size_t steps = _sortList.size();
  for (const SortProcess& step : _sortList)
    if (!step._key.read) return false;
  // The first step's key lies in the sorted row with the object's place, so the comparisons
  // (which the first step mostly decides: each ends on the sort id) read only the rows; the
  // other steps' keys lie apart, by place.
  struct Row {
    SortKey first;
    uint32_t place;
  };
  std::vector<Row> rows(objects.size());
  std::vector<SortKey> later((steps - 1) * objects.size());
  try {
    for (size_t i = 0; i < objects.size(); ++i) {
      rows[i].place = static_cast<uint32_t>(i);
      if (!_sortList[0]._key.read(objects[i], rows[i].first)) return false;
      for (size_t s = 1; s < steps; ++s)
        if (!_sortList[s]._key.read(objects[i], later[i * (steps - 1) + s - 1])) return false;
    }
  } catch (const std::exception&) {
    return false;  // the comparisons on the objects report it
  }
  const auto signed_by = [](const SortProcess& step, int32_t r) {
    return step._key.descending ? -r : r;
  };
  StableMergeSort(rows, [&](const Row& a, const Row& b) {
    const int32_t r = signed_by(_sortList[0], SortProcessUtility::CompareKeys(a.first, b.first));
    if (r != 0 || steps == 1) return r;
    for (size_t s = 1; s < steps; ++s) {
      const int32_t next = signed_by(
          _sortList[s], SortProcessUtility::CompareKeys(later[a.place * (steps - 1) + s - 1],
                                                        later[b.place * (steps - 1) + s - 1]));
      if (next != 0) return next;
    }
    return 0;
  });
  std::vector<SortFilterObject> sorted;
  sorted.reserve(objects.size());
  for (const Row& row : rows) sorted.push_back(std::move(objects[row.place]));
  objects = std::move(sorted);
  return true;
}

std::vector<SortFilterObject> SortFilterProcess::Execution(
    const std::vector<SortFilterTargetOne>& targets) const {
  std::vector<SortFilterObject> result;
  result.reserve(targets.size());
  for (const SortFilterTargetOne& target : targets)
    if (IsPass(target)) result.push_back(target._targetObject);
  if (!_sortList.empty() && !SortByKeys(result)) {
    const size_t sort_num = result.size();
    StableMergeSort(result, [&](const SortFilterObject& a, const SortFilterObject& b) {
      return CompareChain(a, b, targets.size(), sort_num);
    });
  }
  return result;
}

}  // namespace SortFilter
