/*
 * Exercises the worker thread wrapper and the queue that carries callbacks from workers to the
 * engine's thread. A posted callback waits until the next Engine::Step and runs there, on the
 * stepping thread. The tests hold a worker open with a flag while they look at it, or let the
 * workers' destructors join them before the step, so the results do not hang on timing.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <vector>

#include "engine/Engine.h"
#include "engine/io/Threads.h"

namespace {

using engine::WorkerThread;

TEST(WorkerThread, RunsBelowNormalPriorityAndJoins) {
  // -100 lies outside the nice range of -20 to 19, so a worker that never stored its value fails
  // the check for 10.
  std::atomic<int> nice_value{-100};
  std::atomic<bool> go{false};
  WorkerThread worker(
      [&] {
        nice_value = ::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()));
        while (!go) engine::SleepMs(1);
      },
      "test-worker");
  EXPECT_TRUE(worker.IsRunning());
  EXPECT_FALSE(worker.Start([] {}));  // one thread per object
  // Has to come before Join, which would otherwise wait for ever on the looping worker.
  go = true;
  worker.Join();
  EXPECT_FALSE(worker.IsRunning());
  // At least nice 10 and never a higher priority than its caller (a niced run may sit at 10).
  const int caller = ::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()));
  EXPECT_GE(nice_value.load(), 10);
  EXPECT_GE(nice_value.load(), caller);
  if (caller < 10) {
    EXPECT_GT(nice_value.load(), caller);
  }

  WorkerThread idle;
  idle.Join();  // nothing started: returns at once
  EXPECT_FALSE(idle.IsRunning());
}

TEST(WorkerThread, PostsReachTheMainThreadInOrderOnTheNextFrame) {
  engine::Engine engine;
  engine::Time::SetManualClock(true);
  constexpr int kThreads = 4, kPosts = 100;
  std::vector<std::vector<int>> seen(kThreads);
  const auto main_id = std::this_thread::get_id();
  std::atomic<int> wrong_thread{0};
  {
    std::vector<WorkerThread> workers;
    for (int t = 0; t < kThreads; ++t) {
      workers.emplace_back([&, t] {
        for (int i = 0; i < kPosts; ++i) {
          engine::Engine::Post([&, t, i] {
            if (std::this_thread::get_id() != main_id) ++wrong_thread;
            // Needs no lock: the callbacks run one after another on the main thread, after the
            // workers are joined.
            seen[t].push_back(i);
          });
        }
      });
    }
  }                                                                 // joined
  for (int t = 0; t < kThreads; ++t) EXPECT_TRUE(seen[t].empty());  // not before a frame
  engine.Step();
  EXPECT_EQ(wrong_thread.load(), 0);
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kPosts));
    for (int i = 0; i < kPosts; ++i) ASSERT_EQ(seen[t][i], i);
  }
}

}  // namespace
