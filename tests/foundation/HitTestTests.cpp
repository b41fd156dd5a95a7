/*
 * Covers the flat geometry helpers of Common, then sorting and the small collection helpers. The
 * geometry cases use simple coordinates whose distances can be checked by hand, and they cluster
 * where a hit turns into a miss. Helpers that return points do so through reference arguments,
 * with the hit itself as the return value. The sorting cases depend on the order of equal keys, so
 * they compare the position of each record.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "foundation/common/ArrayExtensions.h"
#include "foundation/common/Common.h"

namespace {

using engine::Vec2;

// The tolerance absorbs float rounding in computed points.
void ExpectNear(Vec2 a, Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
}

TEST(HitTests, CirclesPointsAndRects) {
  // Touching counts as a hit: the distance of 2 equals the sum of the radii, and 2.0001 is already
  // a miss.
  EXPECT_TRUE(Common::IsHitCircle2Circle({0, 0}, 1, {2, 0}, 1));
  EXPECT_FALSE(Common::IsHitCircle2Circle({0, 0}, 1, {2.0001f, 0}, 1));
  EXPECT_TRUE(Common::IsHitCircle2Point({1, 1}, 2, {1, 3}));
  EXPECT_FALSE(Common::IsHitCircle2Point({1, 1}, 2, {1, 3.01f}));
  const engine::Rect rect(0, 0, 10, 5);
  EXPECT_TRUE(Common::IsHitRect2Point(rect, {10, 2}));  // right edge is inside
  EXPECT_TRUE(Common::IsHitRect2Point(rect, {0, 5}));
  EXPECT_FALSE(Common::IsHitRect2Point(rect, {10.01f, 2}));
  // The result is the squared distance, 3 * 3 + 4 * 4 = 25, with no root taken.
  EXPECT_FLOAT_EQ(Common::GetCalcPointLengthSqr({1, 2}, {4, 6}), 25.0f);
}

TEST(HitTests, SegmentByProjection) {
  Vec2 hit;
  // Beside the line, ahead of the start.
  EXPECT_TRUE(Common::IsHitCircle2Line({3, 0.5f}, 1, {0, 0}, {10, 0}, hit));
  ExpectNear(hit, {3, 0});
  // Behind the start within one segment length: still a hit, with the backward projection.
  EXPECT_TRUE(Common::IsHitCircle2Line({-2, 0.5f}, 1, {0, 0}, {10, 0}, hit));
  ExpectNear(hit, {-2, 0});
  // Past the end, and too far from the line.
  EXPECT_FALSE(Common::IsHitCircle2Line({11, 0}, 1, {0, 0}, {10, 0}, hit));
  EXPECT_FALSE(Common::IsHitCircle2Line({5, 1.5f}, 1, {0, 0}, {10, 0}, hit));

  // The sampled form does not test the start itself.
  EXPECT_FALSE(Common::IsHitCircle2Line2({0, 0}, 0.5f, {0, 0}, {10, 0}, hit));
  // The reported point is a sample on the segment, (4, 0), not the exact projection (4.2, 0).
  EXPECT_TRUE(Common::IsHitCircle2Line2({4.2f, 0}, 0.5f, {0, 0}, {10, 0}, hit));
  ExpectNear(hit, {4, 0});
}

TEST(HitTests, PushBackAndRay) {
  // The first circle is moved away from the second by the overlap, 1 + 1 - 1.5 = 0.5. Circles that
  // only touch or lie apart leave it in place.
  ExpectNear(Common::GetCalcHitCicleRebellion({0, 0}, 1, {1.5f, 0}, 1), {-0.5f, 0});
  ExpectNear(Common::GetCalcHitCicleRebellion({0, 0}, 1, {2, 0}, 1), {0, 0});
  ExpectNear(Common::GetCalcHitCicleRebellion({0, 0}, 1, {0, 5}, 1), {0, 0});
  // Equal centres give no direction to push in, so the position comes back unchanged.
  ExpectNear(Common::GetCalcHitCicleRebellion({3, 3}, 1, {3, 3}, 1), {3, 3});

  Vec2 near, far;
  EXPECT_TRUE(Common::GetCalcHitCircle2Ray({0, 0}, 1, {-3, 0}, {1, 0}, near, far));
  ExpectNear(near, {-1, 0});  // 2 along the ray
  ExpectNear(far, {1, 0});    // 4 along the ray
  EXPECT_TRUE(Common::GetCalcHitCircle2Ray({0, 0}, 1, {-3, 1}, {1, 0}, near, far));  // tangent
  ExpectNear(near, far);
  EXPECT_FALSE(Common::GetCalcHitCircle2Ray({0, 0}, 1, {-3, 2}, {1, 0}, near, far));
  // A negative radius and a ray without direction are both reported as a miss.
  EXPECT_FALSE(Common::GetCalcHitCircle2Ray({0, 0}, -1, {-3, 0}, {1, 0}, near, far));
  EXPECT_FALSE(Common::GetCalcHitCircle2Ray({0, 0}, 1, {-3, 0}, {0, 0}, near, far));
}

TEST(HitTests, NearestPoint) {
  EXPECT_EQ(Common::GetNearestPoint({}, {1, 1}), Vec2());
  // The last three points are equally far from (1, 1), and the first of them wins.
  EXPECT_EQ(Common::GetNearestPoint({{5, 5}, {2, 2}, {0, 2}, {2, 0}}, {1, 1}), Vec2(2, 2));
  // The result is the same as for an empty list, so a caller cannot tell the two apart from a
  // point at the origin.
  EXPECT_EQ(Common::GetNearestPoint({{1e6f, 0}}, {0, 0}), Vec2());  // 10^12 is too far
}

TEST(Sorting, MultiKeyAndNaN) {
  struct Row {
    int score;
    int id;
    float real;
  };
  std::vector<Row> rows = {{7, 1, 0}, {9, 5, 0}, {9, 2, 0}};
  // Each key is followed by its own flag, true for descending. The two rows with score 9 are
  // therefore ordered by ascending id, 2 before 5.
  ArrayExtensions::Sort(
      rows, [](const Row& r) { return r.score; }, true, [](const Row& r) { return r.id; }, false);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].id, 2);
  EXPECT_EQ(rows[1].id, 5);
  EXPECT_EQ(rows[2].id, 1);

  const float nan = std::numeric_limits<float>::quiet_NaN();
  std::vector<Row> reals = {{0, 1, 2.5f}, {0, 2, nan}, {0, 3, -1.0f}, {0, 4, 2.5f}};
  // NaN needs a fixed place, since it compares false with every number and would break the strict
  // ordering a sort relies on. The two rows with 2.5 also tie on score, so the descending id puts
  // 4 before 1.
  ArrayExtensions::Sort(
      reals, [](const Row& r) { return r.real; }, false, [](const Row& r) { return r.score; },
      false, [](const Row& r) { return r.id; }, true);
  EXPECT_EQ(reals[0].id, 2);  // NaN first
  EXPECT_EQ(reals[1].id, 3);
  EXPECT_EQ(reals[2].id, 4);
  EXPECT_EQ(reals[3].id, 1);
}

TEST(Sorting, RecordSortAndCollections) {
  const std::vector<Dict> records = {Dict{{"k", 3}, {"n", "a"}}, Dict{{"k", 1}, {"n", "b"}},
                                     Dict{{"k", 3}, {"n", "c"}}, Dict{{"k", 2}, {"n", "d"}}};
  const auto ascending = Common::ExeSortDictionary(records, "k", false);
  std::string order;
  for (const Dict& r : ascending) order += r["n"].AsText();
  EXPECT_EQ(order, "bdac");  // stable among equal keys
  order.clear();
  // Descending order is stable too: a stays before c, whereas reversing the ascending result would
  // give "cadb".
  for (const Dict& r : Common::ExeSortDictionary(records, "k", true)) order += r["n"].AsText();
  EXPECT_EQ(order, "acdb");

  // A first record without the key: returned as it is; a later one: logged, order kept.
  const std::vector<Dict> no_key = {Dict{{"x", 1}}, Dict{{"k", 0}}};
  EXPECT_EQ(Common::ExeSortDictionary(no_key, "k", false), no_key);
  const std::vector<Dict> later_missing = {Dict{{"k", 2}}, Dict{{"x", 1}}, Dict{{"k", 0}}};
  EXPECT_EQ(Common::ExeSortDictionary(later_missing, "k", false), later_missing);

  std::vector<std::shared_ptr<std::string>> texts = {std::make_shared<std::string>("a")};
  // With true, items are compared by pointer, so another string with the same text is added. With
  // false the texts are compared and the copy is refused.
  Common::AddList_NoDuplication(texts, std::make_shared<std::string>("a"), true);
  EXPECT_EQ(texts.size(), 2u);
  Common::AddList_NoDuplication(texts, std::make_shared<std::string>("a"), false);
  EXPECT_EQ(texts.size(), 2u);
  Common::AddList_NoDuplication(texts, texts.front(), true);
  EXPECT_EQ(texts.size(), 2u);
  std::vector<std::shared_ptr<std::string>> with_null = {nullptr};
  // Comparing by value has to cope with null pointers: two nulls count as equal, and nothing is
  // added.
  Common::AddList_NoDuplication(with_null, std::shared_ptr<std::string>(), false);
  EXPECT_EQ(with_null.size(), 1u);

  const Dict dic{{"present_null", nullptr}, {"one", 1}};
  // The fallback depends on the key being absent, not on its value, so a stored null is returned
  // as null.
  EXPECT_TRUE(Common::GetDictionaryVal(dic, "present_null", "fallback").IsNull());
  EXPECT_EQ(Common::GetDictionaryVal(dic, "one", 0).AsInt32(), 1);
  EXPECT_EQ(Common::GetDictionaryVal(dic, "absent", "fallback").AsText(), "fallback");
}

}  // namespace
