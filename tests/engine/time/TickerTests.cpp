// The per-frame ticker list on its own: order, changes made during a pass, and removals of
// tickers not yet merged into the list.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "engine/time/Tickers.h"

namespace {

using Log = std::vector<std::string>;

class TickersTest : public ::testing::Test {
 protected:
  int Logging(int order, const std::string& tag) {
    return tickers.Add(order, [this, tag] { log.push_back(tag); });
  }
  Log Pass() {
    log.clear();
    tickers.Run();
    return log;
  }

  engine::Tickers tickers;
  Log log;
};

TEST_F(TickersTest, RunByOrderThenByAddingAcrossPasses) {
  Logging(300, "c1");
  Logging(100, "a1");
  EXPECT_EQ(Pass(), (Log{"a1", "c1"}));
  // Added later: each goes after the held ones of its order, before higher orders.
  Logging(300, "c2");
  Logging(200, "b1");
  Logging(100, "a2");
  Logging(200, "b2");
  EXPECT_EQ(Pass(), (Log{"a1", "a2", "b1", "b2", "c1", "c2"}));
  EXPECT_EQ(tickers.size(), 6u);
}

TEST_F(TickersTest, ChangesDuringAPassTakeEffectAsDocumented) {
  int self = 0, later = 0, added = 0;
  self = tickers.Add(100, [&] {
    log.push_back("self");
    tickers.Remove(self);           // itself, while it runs
    tickers.Remove(later);          // one not yet run this pass
    added = Logging(100, "added");  // runs from the next pass
  });
  later = Logging(200, "later");
  Logging(300, "last");
  EXPECT_EQ(Pass(), (Log{"self", "last"}));
  EXPECT_EQ(Pass(), (Log{"added", "last"}));
  EXPECT_EQ(tickers.size(), 2u);
  tickers.Remove(added);
  tickers.Remove(added);  // twice, and an id never given, are no-ops
  tickers.Remove(12345);
  EXPECT_EQ(Pass(), (Log{"last"}));
}

TEST_F(TickersTest, RemovingBeforeTheFirstPassAndManyRemovalsKeepTheRest) {
  std::vector<int> ids;
  for (int i = 0; i < 100; ++i) ids.push_back(Logging(i % 3, std::to_string(i)));
  // Removed while still waiting to be merged, and most of them: the list compacts as it goes.
  for (int i = 0; i < 100; ++i)
    if (i % 10 != 0) tickers.Remove(ids[static_cast<size_t>(i)]);
  EXPECT_EQ(Pass(), (Log{"0", "30", "60", "90", "10", "40", "70", "20", "50", "80"}));
  tickers.Remove(ids[30]);
  Logging(1, "new");
  EXPECT_EQ(Pass(), (Log{"0", "60", "90", "10", "40", "70", "new", "20", "50", "80"}));
}

TEST_F(TickersTest, ClearDuringAPassStopsTheRestAndAThrowIsLogged) {
  Log errors;
  const int hook = engine::AddLogHook([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  Logging(100, "first");
  tickers.Add(150, [] { throw std::runtime_error("tick failed"); });
  tickers.Add(200, [&] {
    log.push_back("clear");
    tickers.Clear();
  });
  Logging(300, "never");
  EXPECT_EQ(Pass(), (Log{"first", "clear"}));
  engine::RemoveLogHook(hook);
  EXPECT_EQ(errors, Log{"Engine: ticker threw: tick failed"});
  EXPECT_EQ(tickers.size(), 0u);
  EXPECT_EQ(Pass(), Log{});
  Logging(100, "again");
  EXPECT_EQ(Pass(), Log{"again"});
}

}  // namespace
