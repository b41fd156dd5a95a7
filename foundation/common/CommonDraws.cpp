// Random draws and record sorting of Common.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

#include "engine/io/Log.h"
#include "engine/math/Random.h"
#include "foundation/common/CommonDraws.h"

namespace {

KstRandom& Stream(KstRandom* rand_cls) {
  // Null selects the shared stream, so such draws advance the same sequence and depend on each
  // other's order.
  return rand_cls ? *rand_cls : CommonDraws::GetRandClass();
}

// Natural order of one record value: numbers with numbers, texts with texts; none when the
// two values cannot be compared.
std::optional<std::weak_ordering> CompareValues(const Value& a, const Value& b) {
  // Values of different kinds, such as a text and a number, find no common branch and end as not
  // comparable.
  if (a.IsText() && b.IsText()) return *a.TryGetText() <=> *b.TryGetText();
  if (a.IsBool() && b.IsBool()) return *a.TryGetBool() <=> *b.TryGetBool();
  const auto numeric = [](const Value& v) -> std::optional<double> {
    if (auto i = v.TryGetInteger()) return static_cast<double>(*i);
    if (auto u = v.TryGetUInt64()) return static_cast<double>(*u);
    if (auto f = v.TryGetFloat()) return *f;
    if (auto d = v.TryGetDouble()) return *d;
    return std::nullopt;
  };
  const auto x = numeric(a), y = numeric(b);
  if (!x || !y) return std::nullopt;
  // Two integers are compared as integers because a double cannot tell neighbours above 2^53
  // apart.
  if (auto i = a.TryGetInteger(); i && b.TryGetInteger()) return *i <=> *b.TryGetInteger();
  // Unlike the plain operator, weak_order also gives NaN a fixed place, which the sort needs for a
  // consistent order.
  return std::weak_order(*x, *y);
}

}  // namespace

KstRandom& CommonDraws::GetRandClass() {
  // Seeded from the shared generator at first use, as the class set-up of Common does.
  static KstRandom s_rand(engine::Random::Shared().Seed());
  return s_rand;
}

void CommonDraws::SetRandSeed(int32_t seed) {
  // Restarts the shared stream, so it affects later draws that pass no generator; a caller's own
  // KstRandom is untouched.
  GetRandClass().SetRandSeed(seed);
}

int32_t CommonDraws::GetRandSeed() {
  return GetRandClass().GetRandSeed();
}

int32_t CommonDraws::GetRandVal(int32_t min, int32_t max_minus_one, KstRandom* rand_cls) {
  return Stream(rand_cls).GetRandVal(min, max_minus_one);
}

float CommonDraws::GetRandVal(float min, float max, KstRandom* rand_cls) {
  return Stream(rand_cls).GetRandVal(min, max);
}

bool CommonDraws::IsPercentTrue(int32_t per, KstRandom* rand_cls) {
  // The integer literals select the integer overload. With per = 30 a draw of 29 succeeds and a
  // draw of 30 fails.
  return GetRandVal(0, 100, rand_cls) < per;
}

bool CommonDraws::IsPercentTrue_1000(int32_t per, KstRandom* rand_cls) {
  return GetRandVal(0, 1000, rand_cls) < per;
}

engine::Vec2 CommonDraws::GetRandamPoint(engine::Vec2 pos, float range, KstRandom* rand_cls) {
  return GetRandamPoint(pos, range, range, rand_cls);
}

engine::Vec2 CommonDraws::GetRandamPoint(engine::Vec2 pos, float range_x, float range_y,
                                         KstRandom* rand_cls) {
  // The angle is drawn before the distance; swapping the two would change the points a given seed
  // produces.
  const int32_t a = GetRandVal(0, 360, rand_cls);
  const int32_t b = GetRandVal(0, 10, rand_cls);
  const float rad = static_cast<float>(a) * 0.017453292f;
  // The distance moves in tenths of the range. An angle of 90 and b = 5 with range_y = 20 lands
  // about 10 above pos.y; unequal ranges give an ellipse.
  const float dist = static_cast<float>(b) * 0.1f;
  return {pos.x + dist * range_x * std::cos(rad), pos.y + dist * range_y * std::sin(rad)};
}

int32_t CommonDraws::DrawLot(const std::vector<int32_t>& a_list, KstRandom* rand_cls) {
  std::vector<std::pair<int32_t, int32_t>> table;
  table.reserve(a_list.size());
  for (std::size_t i = 0; i < a_list.size(); ++i) {
    // Pairs each entry with its zero-based position, then hands the table to the pair form of
    // DrawLot.
    table.emplace_back(static_cast<int32_t>(i), a_list[i]);
  }
  return DrawLot(table, rand_cls);
}

int32_t CommonDraws::DrawLotRoll(int64_t total, KstRandom* rand_cls) {
  // The running sums are 64-bit; a total beyond 32 bits is clamped for the one draw.
  const int32_t bound = static_cast<int32_t>(std::clamp<int64_t>(total, 0, INT32_MAX));
  return GetRandVal(0, bound, rand_cls);
}

int32_t CommonDraws::ShuffleIndex(int32_t k) {
  // Not a seeded stream: a shuffle is not meant to be reproducible from a match seed.
  static std::mt19937 gen(
      static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  // k must be positive, since 0 would divide by zero. The unsigned remainder keeps the result
  // within 0 to k - 1.
  return static_cast<int32_t>(gen() % static_cast<uint32_t>(k));
}

std::vector<Dict> CommonDraws::ExeSortDictionary(const std::vector<Dict>& a_data,
                                                 std::string_view a_sort_key, bool a_desc_flg) {
  // A first record without the key returns the input unchanged and, unlike a later one, logs
  // nothing.
  if (a_data.empty() || !a_data.front().Contains(a_sort_key)) return a_data;
  const Value& first = *a_data.front().Find(a_sort_key);
  // Each record is checked before sorting because the comparator dereferences both the lookup and
  // the ordering without a test. Matching the first record's kind is enough for the records to be
  // comparable with each other.
  for (const Dict& record : a_data) {
    const Value* v = record.Find(a_sort_key);
    if (!v || !CompareValues(first, *v)) {
      engine::LogError("ExeSortDictionary: a record lacks a comparable \"" +
                       std::string(a_sort_key) + "\"; order kept");
      return a_data;
    }
  }
  std::vector<Dict> sorted = a_data;
  // Both directions use a strict comparison, so records with equal keys keep their input order
  // even when descending: keys 2, 1, 2 become 2, 2, 1 with the earlier 2 first.
  std::stable_sort(sorted.begin(), sorted.end(), [&](const Dict& x, const Dict& y) {
    const auto order = *CompareValues(*x.Find(a_sort_key), *y.Find(a_sort_key));
    return a_desc_flg ? order > 0 : order < 0;
  });
  return sorted;
}

Value CommonDraws::GetDictionaryVal(const Dict& dic, std::string_view key, Value null_val) {
  // The fallback depends on the key being absent, not on what the stored value holds.
  if (const Value* v = dic.Find(key)) return *v;
  return null_val;
}
