/*
 * Checks how the thread pool hands out slots, queues the surplus, and ends, aborts or drops tasks.
 * Entry starts a task whose work blocks on the gate of its own Probe, so a test can keep slots
 * occupied as long as it needs and then release them one by one. The work reports its start
 * through the probe, and the end and cancel callbacks count there too. The pool and its task limit
 * are static, so teardown opens the gates, empties the pool and restores the limit.
 */
#include "foundation/framework/ThreadManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/Harness.h"

namespace {

using Kestrel::ThreadManager;
using Kestrel::ThreadTask;

class Owner : public engine::Component {};

// Per task: the work waits for its gate (or for an abort), then may throw.
struct Probe {
  // Atomic because the pool's thread sets it while the test thread polls it; the gate is shared
  // the other way round.
  std::atomic<bool> started = false;
  std::atomic<bool> gate = false;
  bool fail = false;
  int ends = 0;
  int cancels = 0;
  bool saw_failure = false;
};

class ThreadManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.MakeScene("pool", [] {});
    owner = engine::CreateObject("Owner")->AddComponent<Owner>();
  }
  void TearDown() override {
    for (auto& probe : probes) probe->gate = true;
    ThreadManager::AbortThreadAll();
    // Tests lower the limit as far as 0, which would leave tasks of the next test waiting.
    ThreadManager::SetMaxTask(ThreadManager::LIMIT_TASK_NUM);
  }

  std::shared_ptr<ThreadTask> Entry(bool fail = false) {
    // The lambdas keep a raw pointer to the probe. Allocating each one separately keeps that
    // address valid when the vector grows.
    probes.push_back(std::make_unique<Probe>());
    Probe* p = probes.back().get();
    p->fail = fail;
    return ThreadManager::EntryThread(
        owner,
        [p](ThreadTask& task) {
          p->started = true;
          while (!p->gate && task.IsThreadStart()) engine::SleepMs(1);
          if (p->fail) throw std::runtime_error("disk full");
        },
        [p](ThreadTask& task) {
          ++p->ends;
          p->saw_failure = task.IsFailed();
        },
        [p] { ++p->cancels; });
  }

  testsupport::Harness h;
  Owner* owner = nullptr;
  std::vector<std::unique_ptr<Probe>> probes;
};

TEST_F(ThreadManagerTest, TwentyFirstTaskWaitsForAFreedSlotAndAFailureFreesItsSlot) {
  std::vector<std::shared_ptr<ThreadTask>> tasks;
  // Only task 0 is set to fail. Tasks 0 to 19 take the 20 slots and task 20 waits with slot index
  // -1.
  for (int i = 0; i < 21; ++i) tasks.push_back(Entry(i == 0));
  EXPECT_EQ(ThreadManager::GetStatus(), ThreadManager::Status::RUN);
  EXPECT_EQ(ThreadManager::TaskNum(), 20);
  EXPECT_EQ(ThreadManager::TaskWaitNum(), 1);
  EXPECT_EQ(tasks[20]->ThreadIndex(), -1);
  const int32_t first_slot = tasks[0]->ThreadIndex();

  probes[0]->gate = true;  // the first task's work fails
  ASSERT_TRUE(h.StepUntilRealtime([&] { return probes[20]->started.load(); }));
  EXPECT_EQ(probes[0]->ends, 1);
  EXPECT_TRUE(probes[0]->saw_failure);
  EXPECT_EQ(tasks[20]->ThreadIndex(), first_slot);
  EXPECT_EQ(ThreadManager::TaskWaitNum(), 0);
  // The 19 tasks still blocked plus the one that took over the freed slot.
  EXPECT_EQ(ThreadManager::TaskNum(), 20);

  for (auto& probe : probes) probe->gate = true;
  ASSERT_TRUE(h.StepUntilRealtime([&] { return ThreadManager::TaskNum() == 0; }));
  for (size_t i = 0; i < probes.size(); ++i) {
    EXPECT_EQ(probes[i]->ends, 1) << i;
    EXPECT_EQ(probes[i]->cancels, 0) << i;
    EXPECT_EQ(probes[i]->saw_failure, i == 0) << i;
  }
}

TEST_F(ThreadManagerTest, AbortRunsTheCancelCallbackOnlyForARunningTask) {
  ThreadManager::SetMaxTask(1);
  auto running = Entry();
  auto queued = Entry();
  ASSERT_TRUE(h.StepUntilRealtime([&] { return probes[0]->started.load(); }));
  // Aborting a waiting task has no effect: it stays queued, gets no cancel callback and later runs
  // to its normal end.
  ThreadManager::AbortThread(queued);
  EXPECT_EQ(ThreadManager::TaskWaitNum(), 1);
  EXPECT_EQ(probes[1]->cancels, 0);

  ThreadManager::AbortThread(running);
  // No step lies between, so the cancel callback has to run inside the AbortThread call.
  EXPECT_EQ(probes[0]->cancels, 1);
  // The freed slot goes to the waiting task.
  ASSERT_TRUE(h.StepUntilRealtime([&] { return probes[1]->started.load(); }));
  probes[1]->gate = true;
  ASSERT_TRUE(h.StepUntilRealtime([&] { return probes[1]->ends == 1; }));
  // Leaves time for a late end callback of the aborted task, which must not come.
  h.Step(3);
  EXPECT_EQ(probes[0]->ends, 0);
  EXPECT_EQ(probes[0]->cancels, 1);
  EXPECT_EQ(probes[1]->cancels, 0);
  EXPECT_EQ(ThreadManager::TaskNum(), 0);
}

TEST_F(ThreadManagerTest, AbortAllEmptiesThePoolWithoutCallingWaitingTasks) {
  ThreadManager::SetMaxTask(2);
  for (int i = 0; i < 4; ++i) Entry();
  ASSERT_TRUE(h.StepUntilRealtime([&] { return probes[0]->started && probes[1]->started; }));
  EXPECT_EQ(ThreadManager::TaskWaitNum(), 2);
  ThreadManager::AbortThreadAll();
  EXPECT_EQ(ThreadManager::TaskNum(), 0);
  EXPECT_EQ(ThreadManager::TaskWaitNum(), 0);
  EXPECT_EQ(ThreadManager::GetStatus(), ThreadManager::Status::NONE);
  h.Step(3);
  for (size_t i = 0; i < probes.size(); ++i) {
    EXPECT_EQ(probes[i]->ends, 0) << i;
    // With a limit of 2, tasks 0 and 1 were running and are cancelled once; tasks 2 and 3 were
    // waiting and hear nothing.
    EXPECT_EQ(probes[i]->cancels, i < 2 ? 1 : 0) << i;
    EXPECT_EQ(probes[i]->started, i < 2) << i;
  }
}

TEST_F(ThreadManagerTest, MaxTaskIsCappedAndZeroQueuesEverything) {
  // 25 is cut to 20, so of 21 entries one has to wait.
  ThreadManager::SetMaxTask(25);
  for (int i = 0; i < 21; ++i) Entry();
  EXPECT_EQ(ThreadManager::TaskNum(), 20);
  EXPECT_EQ(ThreadManager::TaskWaitNum(), 1);
  ThreadManager::AbortThreadAll();
  ThreadManager::SetMaxTask(0);
  Entry();
  EXPECT_EQ(ThreadManager::TaskNum(), 0);
  EXPECT_EQ(ThreadManager::TaskWaitNum(), 1);
  EXPECT_EQ(ThreadManager::EntryThread(nullptr, {}, {}, {}), nullptr);
}

TEST_F(ThreadManagerTest, CleanThreadDropsTasksWhoseOwnerIsGone) {
  ThreadManager::SetMaxTask(1);
  Entry();
  Entry();
  ASSERT_TRUE(h.StepUntilRealtime([&] { return probes[0]->started.load(); }));
  // Both tasks belong to this owner, one running and one waiting. CleanThread must drop both: the
  // first gets its cancel callback, the second never starts.
  engine::Destroy(owner->gameObject());
  h.Step();
  ThreadManager::CleanThread();
  EXPECT_EQ(ThreadManager::TaskNum(), 0);
  EXPECT_EQ(ThreadManager::TaskWaitNum(), 0);
  EXPECT_EQ(probes[0]->cancels, 1);
  EXPECT_EQ(probes[1]->started, false);
}

}  // namespace
