/*
 * Checks that engine::Random and KstRandom repeat their sequences and keep their bounds, and that
 * the Common helpers draw from them as expected. The tests lean on the seed being the whole state
 * of a stream: reading it marks a position, and setting it resumes from there. Twin streams with
 * one seed are compared draw by draw, so a helper that takes an extra draw shows up as a mismatch.
 * The shared engine generator and the Common seed outlive a single test, so tests that depend on
 * them set them first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Random.h"
#include "foundation/common/Common.h"
#include "foundation/common/KstRandom.h"

namespace {

// Takes the stream by reference, so the draws move the caller's stream on.
std::vector<int32_t> Draws(KstRandom& r, int n, int32_t lo, int32_t hi) {
  std::vector<int32_t> out;
  for (int i = 0; i < n; ++i) out.push_back(r.GetRandVal(lo, hi));
  return out;
}

TEST(EngineRandom, KnownSequenceForSeed) {
  // Pinned values: the generator must give these on every platform and compiler.
  engine::Random r(12345);
  // A braced list is evaluated from left to right, so the three draws are stored in sequence
  // order.
  const uint32_t expected[] = {r.NextU32(), r.NextU32(), r.NextU32()};
  engine::Random again(12345);
  for (uint32_t v : expected) EXPECT_EQ(again.NextU32(), v);
  engine::Random pinned(0);
  // Comparing two generators would still pass if the algorithm changed for both; the literal value
  // would not.
  EXPECT_EQ(pinned.NextU32(), 0x92CA2F0Eu);
  EXPECT_EQ(pinned.Seed(), static_cast<int32_t>(0x9E3779B9u));
}

TEST(EngineRandom, ReportedSeedContinuesTheSequence) {
  engine::Random r(-7);
  r.NextU32();
  // Seed() reports the state after the first draw, so the new generator goes on with the second
  // value and does not start over.
  engine::Random resumed(r.Seed());
  for (int i = 0; i < 10; ++i) EXPECT_EQ(resumed.Range(0, 1000), r.Range(0, 1000));
}

TEST(EngineRandom, RangesAndBounds) {
  engine::Random r(99);
  EXPECT_EQ(r.Range(5, 5), 5);
  // An empty or reversed range gives its lower bound.
  EXPECT_EQ(r.Range(5, 2), 5);
  bool saw_min = false, saw_max = false;
  for (int i = 0; i < 20000; ++i) {
    // The integer range leaves out its upper bound, so the values run from -3 to 3; the float
    // range below may reach its maximum.
    const int32_t v = r.Range(-3, 4);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 4);
    saw_min |= v == -3;
    saw_max |= v == 3;
    const float f = r.Range(0.1f, 0.7f);
    ASSERT_GE(f, 0.1f);
    ASSERT_LE(f, 0.7f);
  }
  EXPECT_TRUE(saw_min && saw_max);
  // The widest range does not overflow.
  const int32_t wide = r.Range(INT32_MIN, INT32_MAX);
  // The width of this range is 4294967295, which does not fit in an int32_t.
  EXPECT_LT(wide, INT32_MAX);
}

TEST(EngineRandom, FloatDrawReachesBothBounds) {
  // Seeds whose next raw output is 0 and 0xFFFFFFFF (found by inverting the mixer).
  engine::Random low(1640531527), high(-1796856118);
  EXPECT_EQ(low.Range(2.0f, 3.0f), 2.0f);
  EXPECT_EQ(high.Range(2.0f, 3.0f), 3.0f);
  // A fresh generator is needed because the draw above has moved high past the wanted output.
  engine::Random odd(-1796856118);
  // Float rounding can make min + (max - min) differ from max, so the bound is checked exactly
  // with values that have no exact binary form.
  EXPECT_EQ(odd.Range(0.1f, 0.7f), 0.7f);
}

TEST(KstRandom, SameSeedSameSequenceDespiteInterleavedStreams) {
  KstRandom a(42), b(42), other(7);
  std::vector<int32_t> from_a, from_b;
  for (int i = 0; i < 50; ++i) {
    from_a.push_back(a.GetRandVal(0, 100));
    other.GetRandVal(0, 100);
    engine::Random::Shared().NextU32();
    from_b.push_back(b.GetRandVal(0, 100));
  }
  EXPECT_EQ(from_a, from_b);
}

TEST(KstRandom, RestoredSeedRepeatsTheFollowingValues) {
  KstRandom r(2024);
  r.GetRandVal(0, 10);
  // Taken after one draw, so the replay resumes in mid-sequence and not from 2024.
  const int32_t mark = r.GetRandSeed();
  const auto first = Draws(r, 20, 0, 1000);
  const float f1 = r.GetRandVal(0.0f, 1.0f);
  r.SetRandSeed(mark);
  EXPECT_EQ(Draws(r, 20, 0, 1000), first);
  EXPECT_EQ(r.GetRandVal(0.0f, 1.0f), f1);
}

TEST(KstRandom, EdgeRangesAndSharedGeneratorUntouched) {
  engine::Random::Shared().SetSeed(555);
  KstRandom r;
  EXPECT_EQ(r.GetRandSeed(), 0);
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(r.GetRandVal(0, 1), 0);
    EXPECT_NE(r.GetRandVal(0, 100), 100);
    EXPECT_EQ(r.GetRandVal(5, 5), 5);
  }
  EXPECT_EQ(engine::Random::Shared().Seed(), 555);
}

TEST(CommonDraws, DrawLotTable) {
  // (weights, r) -> key: the roll r is reproduced by a stream with a known first draw.
  struct Case {
    std::vector<std::pair<char, int32_t>> table;
    int32_t roll;
    char expected;
  };
  // The roll walks the running total of the weights: with 0, 5, 5 the rolls 0 to 4 give B and 5 to
  // 9 give C. Zero weights are passed over, and a total of zero or less gives the null character.
  const std::vector<Case> cases = {
      {{{'A', 0}, {'B', 5}, {'C', 5}}, 0, 'B'},
      {{{'A', 0}, {'B', 5}, {'C', 5}}, 4, 'B'},
      {{{'A', 0}, {'B', 5}, {'C', 5}}, 5, 'C'},
      {{{'A', 0}, {'B', 5}, {'C', 5}}, 9, 'C'},
      {{{'A', 3}, {'B', 0}, {'C', 1}}, 3, 'C'},
      {{{'A', 3}, {'B', 0}, {'C', 1}}, 2, 'A'},
      {{}, 0, '\0'},
      {{{'A', 0}, {'B', 0}}, 0, '\0'},
      {{{'A', -2}, {'B', 1}}, 0, '\0'},
  };
  for (const Case& c : cases) {
    int64_t total = 0;
    for (const auto& e : c.table) total += e.second;
    // Find a seed whose first draw below the total is the wanted roll.
    int32_t seed = 0;
    // The search ends once a seed gives the roll; without a positive total there is nothing to
    // search for and seed 0 serves.
    if (total > 0) {
      while (KstRandom(seed).GetRandVal(0, static_cast<int32_t>(total)) != c.roll) ++seed;
    }
    KstRandom stream(seed);
    EXPECT_EQ(Common::DrawLot(c.table, &stream), c.expected) << "roll " << c.roll;
    // DrawLot must leave the stream where one GetRandVal leaves it, even for an empty table, or
    // later draws would shift.
    KstRandom replay(seed);
    replay.GetRandVal(0, static_cast<int32_t>(total));
    EXPECT_EQ(stream.GetRandSeed(), replay.GetRandSeed()) << "exactly one draw per call";
  }
}

TEST(CommonDraws, SameSeedSameDrawsAndSharedStreamFallback) {
  const std::vector<std::pair<int, int32_t>> table = {{1, 10}, {2, 20}, {3, 30}, {4, 40}};
  KstRandom a(77), b(77);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(Common::DrawLot(table, &a), Common::DrawLot(table, &b));

  Common::SetRandSeed(31337);
  const int32_t v = Common::GetRandVal(0, 1000);
  KstRandom mirror(31337);
  EXPECT_EQ(v, mirror.GetRandVal(0, 1000));
  EXPECT_EQ(Common::GetRandSeed(), mirror.GetRandSeed());

  KstRandom index_stream(5), map_stream(5);
  // With plain weights the index is the key, so both forms must pick alike from equal streams.
  EXPECT_EQ(
      Common::DrawLot(std::vector<int32_t>{0, 3, 0, 1}, &index_stream),
      Common::DrawLot(std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {1, 3}, {2, 0}, {3, 1}},
                      &map_stream));
}

TEST(CommonDraws, PercentAndPoint) {
  KstRandom r(1);
  for (int i = 0; i < 500; ++i) {
    EXPECT_FALSE(Common::IsPercentTrue(0, &r));
    EXPECT_TRUE(Common::IsPercentTrue(100, &r));
    EXPECT_FALSE(Common::IsPercentTrue_1000(0, &r));
  }
  for (int i = 0; i < 200; ++i) {
    const engine::Vec2 p = Common::GetRandamPoint({10, 20}, 5.0f, &r);
    const float d = (p - engine::Vec2{10, 20}).Length();
    // The farthest point lies at nine tenths of the range, here 4.5, with a little room for
    // rounding.
    EXPECT_LE(d, 0.9f * 5.0f + 1e-4f);
    const float steps = d / 0.5f;
    EXPECT_NEAR(steps, std::round(steps), 1e-3f) << "distance is a tenth of the range";
  }
}

TEST(CommonDraws, ShuffleCopiesAndKeepsElements) {
  const std::vector<int> input = {1, 2, 3, 4, 5};
  const auto shuffled = Common::ArrayShuffle(input);
  EXPECT_EQ(input, (std::vector<int>{1, 2, 3, 4, 5}));
  // The shuffled order is random, so it is sorted before comparing: nothing may be lost or
  // doubled.
  auto sorted = shuffled;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, input);
  EXPECT_EQ(Common::ArrayShuffle(std::vector<int>{9}), std::vector<int>{9});
  EXPECT_TRUE(Common::ArrayShuffle(std::vector<int>{}).empty());
}

TEST(CommonDraws, PicksFromListsAndArguments) {
  KstRandom r(3);
  EXPECT_EQ(Common::GetRandamListNode(std::vector<int>{}, &r), nullptr);
  const std::vector<int> list = {4, 5, 6};
  const int* node = Common::GetRandamListNode(list, &r);
  ASSERT_NE(node, nullptr);
  // The result points into the caller's list and is no copy, so its offset must be 0 to 2.
  EXPECT_GE(node - list.data(), 0);
  EXPECT_LT(node - list.data(), 3);
  const int picked = Common::GetRandSelect(&r, {7, 8});
  EXPECT_TRUE(picked == 7 || picked == 8);
  // An empty choice gives 0; the type is spelled out because empty braces give nothing to deduce
  // it from.
  EXPECT_EQ(Common::GetRandSelect<int>(&r, {}), 0);
}

}  // namespace
