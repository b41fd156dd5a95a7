#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/training/TrainingUserData.h"

namespace GameLib::TrainingData {

// A stand-alone sorter and filter of training menu lists.
class SortFilter {
 public:
  enum class SORT : int32_t {
    GET_TIME_ASC = 0,
    GET_TIME_DESC = 1,
    TYPE_ASC = 2,
    TYPE_DESC = 3,
    LV_ASC = 4,
    LV_DESC = 5,
  };
  enum class FILTER : int32_t { NONE = 0, SHOOT = 1, DRIBBLE = 2, PASS = 3, DEFENSE = 4 };

  using Entry = std::shared_ptr<TrainingMenuContainer>;

  class IFilter {
   public:
    virtual ~IFilter() = default;
    virtual bool passFitler(const TrainingMenuContainer& entry) const = 0;
  };
  class DummyFilter : public IFilter {
   public:
    bool passFitler(const TrainingMenuContainer&) const override { return true; }
  };
  class ShootFilter : public IFilter {
   public:
    bool passFitler(const TrainingMenuContainer& e) const override {
      return e._masterData->_shoot() > 0;
    }
  };
  class DribbleFilter : public IFilter {
   public:
    bool passFitler(const TrainingMenuContainer& e) const override {
      return e._masterData->_dribble() > 0;
    }
  };
  class PassFilter : public IFilter {
   public:
    bool passFitler(const TrainingMenuContainer& e) const override {
      return e._masterData->_pass() > 0;
    }
  };
  class DeffenseFilter : public IFilter {
   public:
    bool passFitler(const TrainingMenuContainer& e) const override {
      return e._masterData->_technic() > 0;
    }
  };

  // The key comparisons of the comparers: -1, 0 or 1.
  struct SortBase {
    static int GetTimeAsc(const TrainingMenuContainer& a, const TrainingMenuContainer& b);
    static int LvAsc(const TrainingMenuContainer& a, const TrainingMenuContainer& b);
    static int TypeAsc(const TrainingMenuContainer& a, const TrainingMenuContainer& b);
  };

  // The passing entries in input order, sorted by `sort` (not stable: entries equal on all
  // three keys may end in any order). Entries without both records, and an unknown sort or
  // filter, give the empty list (logged).
  static std::vector<Entry> ExeSort(SORT sort, FILTER filter, const std::vector<Entry>& list);
  // The label of the sort; empty for another value.
  static std::string GetSortString(SORT sort);
};

}  // namespace GameLib::TrainingData
