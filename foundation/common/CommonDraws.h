// Common's random helpers and record-list tools: seeded draws, weighted lots, shuffles,
// the record sort and duplicate-free list adds.

#pragma once

// Random draws, weighted picks, shuffle, record sort and small collection helpers of Common.
// Every draw comes from a seeded stream: the one passed in, or the shared stream when null;
// only that stream advances. Main thread only (the shared stream is not guarded).

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/io/Log.h"
#include "engine/math/Math.h"
#include "foundation/common/KstRandom.h"
#include "foundation/record/Value.h"

namespace common_detail {
template <class T>
struct IsPointerLike : std::is_pointer<T> {};
template <class T>
struct IsPointerLike<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsPointerLike<std::unique_ptr<T>> : std::true_type {};
}  // namespace common_detail

struct CommonDraws {
  static KstRandom& GetRandClass();
  static void SetRandSeed(int32_t seed);
  static int32_t GetRandSeed();

  // min <= v < max_minus_one (min for an empty range) / min <= v <= max.
  static int32_t GetRandVal(int32_t min, int32_t max_minus_one, KstRandom* rand_cls = nullptr);
  static float GetRandVal(float min, float max, KstRandom* rand_cls = nullptr);
  static bool IsPercentTrue(int32_t per, KstRandom* rand_cls = nullptr);
  static bool IsPercentTrue_1000(int32_t per, KstRandom* rand_cls = nullptr);

  // A point around pos at one of the distances 0, 0.1 .. 0.9 times the range.
  static engine::Vec2 GetRandamPoint(engine::Vec2 pos, float range, KstRandom* rand_cls = nullptr);
  static engine::Vec2 GetRandamPoint(engine::Vec2 pos, float range_x, float range_y,
                                     KstRandom* rand_cls = nullptr);

  // One element of the arguments; none given is an error (logged, default value).
  template <class T>
  static T GetRandSelect(KstRandom* rand_cls, std::initializer_list<T> param) {
    if (param.size() == 0) {
      engine::LogError("GetRandSelect: nothing to pick from");
      return T{};
    }
    return param.begin()[GetRandVal(0, static_cast<int32_t>(param.size()), rand_cls)];
  }
  // Null for an empty list.
  template <class T>
  static const T* GetRandamListNode(const std::vector<T>& list, KstRandom* rand_cls = nullptr) {
    if (list.empty()) return nullptr;
    return &list[GetRandVal(0, static_cast<int32_t>(list.size()), rand_cls)];
  }

  // Weighted pick over (key, weight) entries walked in their own order: exactly one draw r
  // below the total, then the first key whose running sum reaches r + 1; the key type's
  // default when none does (empty table, all weights 0, negative weights).
  template <class Table>
  requires requires(const Table& t) {
    std::begin(t)->first;
    std::begin(t)->second;
  }
  static auto DrawLot(const Table& a_list, KstRandom* rand_cls = nullptr) {
    using Key = std::remove_cvref_t<decltype(std::begin(a_list)->first)>;
    int64_t total = 0;
    for (const auto& entry : a_list) total += entry.second;
    const int64_t r = DrawLotRoll(total, rand_cls);
    int64_t sum = 0;
    for (const auto& entry : a_list) {
      sum += entry.second;
      if (sum >= r + 1) return Key(entry.first);
    }
    return Key{};
  }
  // The index drawn over a list of weights.
  static int32_t DrawLot(const std::vector<int32_t>& a_list, KstRandom* rand_cls = nullptr);

  // A shuffled copy (clock-seeded, not reproducible from a seed); the input is unchanged.
  template <class T>
  static std::vector<T> ArrayShuffle(const std::vector<T>& array) {
    std::vector<T> copy = array;
    for (std::size_t k = copy.size(); k >= 2; --k) {
      std::swap(copy[static_cast<std::size_t>(ShuffleIndex(static_cast<int32_t>(k)))], copy[k - 1]);
    }
    return copy;
  }

  // Records ordered by their value of a_sort_key, stable. Empty input or a first record
  // without the key: the input as it is. A later record without a comparable value: logged,
  // the input as it is.
  static std::vector<Dict> ExeSortDictionary(const std::vector<Dict>& a_data,
                                             std::string_view a_sort_key, bool a_desc_flg);

  // Appends unless an element is the same object (is_reference_equals) or equal to it (two
  // nulls equal). For pointer-like elements "same object" is the same pointee.
  template <class T>
  static void AddList_NoDuplication(std::vector<T>& list, const T& item, bool is_reference_equals) {
    for (const T& e : list) {
      if constexpr (common_detail::IsPointerLike<T>::value) {
        if (e == item) return;
        if (!is_reference_equals && e && item && *e == *item) return;
      } else {
        if (is_reference_equals ? &e == &item : e == item) return;
      }
    }
    list.push_back(item);
  }

  // The value of a present key (also a null one), else null_val.
  static Value GetDictionaryVal(const Dict& dic, std::string_view key, Value null_val);

 private:
  static int32_t DrawLotRoll(int64_t total, KstRandom* rand_cls);
  static int32_t ShuffleIndex(int32_t k);
};
