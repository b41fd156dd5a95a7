/*
 * Filters a list of training menus and sorts what passes by up to three keys. ExeSort turns the
 * two enum values into a filter object and a SortKeys record, checks and filters the entries in
 * one pass, then sorts the result. The input list is left as it is, and the result shares its
 * entries. GetSortString takes its label from the same SortKeys, so order and label are defined
 * together.
 */
#include "data/training/TrainingSortFilter.h"

#include <algorithm>

#include "engine/io/Log.h"

namespace GameLib::TrainingData {

namespace {

// Needs only operator<, which lets the same code order dates and integers.
template <class T>
int Compare(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

std::unique_ptr<SortFilter::IFilter> MakeFilter(SortFilter::FILTER filter) {
  switch (filter) {
    case SortFilter::FILTER::NONE:
      return std::make_unique<SortFilter::DummyFilter>();
    case SortFilter::FILTER::SHOOT:
      return std::make_unique<SortFilter::ShootFilter>();
    case SortFilter::FILTER::DRIBBLE:
      return std::make_unique<SortFilter::DribbleFilter>();
    case SortFilter::FILTER::PASS:
      return std::make_unique<SortFilter::PassFilter>();
    // DEFENSE selects by the technic gain, which is what DeffenseFilter tests.
    case SortFilter::FILTER::DEFENSE:
      return std::make_unique<SortFilter::DeffenseFilter>();
  }
  // Reached only by a number cast to FILTER that is none of its enumerators; ExeSort turns the
  // null into an empty result.
  return nullptr;
}

using KeyCompare = int (*)(const TrainingMenuContainer&, const TrainingMenuContainer&);

// `descending` turns round the first key only; the second and third, which break ties, stay
// ascending in both directions.
struct SortKeys {
  KeyCompare first;
  bool descending;
  KeyCompare second;
  KeyCompare third;
  const char* label;
};

std::optional<SortKeys> KeysOf(SortFilter::SORT sort) {
  using B = SortFilter::SortBase;
  switch (sort) {
    case SortFilter::SORT::GET_TIME_ASC:
      return SortKeys{B::GetTimeAsc, false, B::LvAsc, B::TypeAsc, "Joined[Oldest]"};
    case SortFilter::SORT::GET_TIME_DESC:
      return SortKeys{B::GetTimeAsc, true, B::LvAsc, B::TypeAsc, "Joined[Newest]"};
    case SortFilter::SORT::TYPE_ASC:
      return SortKeys{B::TypeAsc, false, B::LvAsc, B::GetTimeAsc, "Type[▲]"};
    case SortFilter::SORT::TYPE_DESC:
      return SortKeys{B::TypeAsc, true, B::LvAsc, B::GetTimeAsc, "Type[▼]"};
    case SortFilter::SORT::LV_ASC:
      return SortKeys{B::LvAsc, false, B::TypeAsc, B::GetTimeAsc, "Level[▲]"};
    case SortFilter::SORT::LV_DESC:
      return SortKeys{B::LvAsc, true, B::TypeAsc, B::GetTimeAsc, "Level[▼]"};
  }
  return std::nullopt;
}

}  // namespace

int SortFilter::SortBase::GetTimeAsc(const TrainingMenuContainer& a,
                                     const TrainingMenuContainer& b) {
  return Compare(a._userData->_get_time, b._userData->_get_time);
}

int SortFilter::SortBase::LvAsc(const TrainingMenuContainer& a, const TrainingMenuContainer& b) {
  return Compare(a._masterData->_sort_lv, b._masterData->_sort_lv);
}

int SortFilter::SortBase::TypeAsc(const TrainingMenuContainer& a, const TrainingMenuContainer& b) {
  return Compare(a._masterData->_sort_type, b._masterData->_sort_type);
}

std::vector<SortFilter::Entry> SortFilter::ExeSort(SORT sort, FILTER filter,
                                                   const std::vector<Entry>& list) {
  const std::optional<SortKeys> keys = KeysOf(sort);
  const std::unique_ptr<IFilter> pass = MakeFilter(filter);
  if (!keys || !pass) {
    engine::LogError("TrainingData.SortFilter.ExeSort: unknown sort or filter");
    return {};
  }
  std::vector<Entry> result;
  for (const Entry& entry : list) {
    // The filters and key comparisons dereference both records unchecked, so this test must come
    // before them. One incomplete entry refuses the whole list.
    if (!entry || !entry->_userData || !entry->_masterData) {
      engine::LogError("TrainingData.SortFilter.ExeSort: an entry lacks its records");
      return {};
    }
    if (pass->passFitler(*entry)) result.push_back(entry);
  }
  // With LV_DESC, levels 5 and 3 compare as 1, which is negated to -1, so level 5 comes first. Two
  // entries of level 5 fall through to the type and then to the get time. Returning order < 0
  // makes equal entries false both ways, as std::sort requires.
  std::sort(result.begin(), result.end(), [&](const Entry& a, const Entry& b) {
    int order = keys->first(*a, *b);
    if (keys->descending) order = -order;
    if (order == 0) order = keys->second(*a, *b);
    if (order == 0) order = keys->third(*a, *b);
    return order < 0;
  });
  return result;
}

std::string SortFilter::GetSortString(SORT sort) {
  const std::optional<SortKeys> keys = KeysOf(sort);
  return keys ? keys->label : "";
}

}  // namespace GameLib::TrainingData
