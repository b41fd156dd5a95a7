#pragma once

// Shared pieces of the tests of the list comparators: a lookup that must answer, a sort of a
// list by a type, and a fixture that clears the master store around each test.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/master/MasterTables.h"
#include "sortfilter/process/StableMergeSort.h"
#include "sortfilter/sort/SortProcessUtility.h"

namespace sortfiltertest {

using SortProcessUtility::SortProcessType;

inline int32_t Compare(SortProcessType type, const SortProcessUtility::SortFilterObject& a,
                       const SortProcessUtility::SortFilterObject& b) {
  const auto func = SortProcessUtility::GetSortFuncByProcessType(static_cast<int32_t>(type));
  EXPECT_NE(func, nullptr) << static_cast<int32_t>(type);
  return func ? func(a, b) : 0;
}

// The objects sorted by that type (the order the list would show).
template <class T>
std::vector<T> SortedBy(SortProcessType type, std::vector<T> records) {
  SortFilter::StableMergeSort(records, [type](const T& a, const T& b) {
    return Compare(type, SortProcessUtility::SortFilterObject(a),
                   SortProcessUtility::SortFilterObject(b));
  });
  return records;
}

inline int32_t Sign(int32_t v) {
  return (v > 0) - (v < 0);
}

class MasterStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { GameLib::MasterTables::Instance().Clear(); }
  void TearDown() override { GameLib::MasterTables::Instance().Clear(); }
};

}  // namespace sortfiltertest
