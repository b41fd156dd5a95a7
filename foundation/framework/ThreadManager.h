// ThreadManager, the framework's task pool: a fixed number of running slots, a wait list,
// and main-thread end reports.

#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <deque>
#include <memory>

#include "foundation/framework/ThreadTask.h"

namespace Kestrel {

// The framework's task pool: at most 20 tasks run at a time, further ones wait in order; each
// end is reported on the main thread by a watcher on the task's owner. Main thread only.
class ThreadManager {
 public:
  enum class Status : int32_t { NONE = 0, RUN = 1, STOP = 2, DELETE = 3 };
  static constexpr int32_t LIMIT_TASK_NUM = 20;

  // Starts the task in a free slot, or queues it. Null (logged) without an owner.
  static std::shared_ptr<ThreadTask> EntryThread(engine::Component* belong,
                                                 ThreadTask::threadFunctionDelegate work,
                                                 ThreadTask::ThreadEndDelegate end_call,
                                                 ThreadTask::ThreadCancelDelegate cancel_call,
                                                 std::any data1 = {}, std::any data2 = {},
                                                 std::any data3 = {}, std::any data4 = {});
  // Places the task in the next free slot from the search index; false when the pool is
  // stopped, full or has no free slot.
  static bool EntryThreadPool(const std::shared_ptr<ThreadTask>& task);
  // Starts the first waiting task while the pool runs.
  static void EntryThreadFromWait();
  // A task's end: while the pool runs, its slot is freed and the next waiting task starts.
  static void NextThreadTask(int32_t index);
  static void AbortThread(int32_t index);
  static void AbortThread(const std::shared_ptr<ThreadTask>& task);
  static void AbortThreadAll();
  // Aborts the tasks whose owner is gone or that hold no slot, and drops such waiting tasks.
  static void CleanThread();

  static void ChangeStatus(Status status) { _threadStatus = status; }
  static Status GetStatus() { return _threadStatus; }
  static bool IsTaskNumOver() { return _taskNum >= _maxTaskNum; }
  // At most 20; below 0 counts as 0.
  static void SetMaxTask(int32_t n);
  static int32_t TaskNum() { return _taskNum; }
  static int32_t TaskWaitNum() { return static_cast<int32_t>(_taskWaitList.size()); }
  static void ShowActiveThreadDebugLog() {}

 private:
  static bool IsSlot(int32_t index) { return index >= 0 && index < LIMIT_TASK_NUM; }
  static void StartPlaced(const std::shared_ptr<ThreadTask>& task);

  static inline int32_t _maxTaskNum = LIMIT_TASK_NUM;
  static inline int32_t _searchTaskIndex = 0;
  static inline int32_t _taskNum = 0;
  static inline std::array<std::shared_ptr<ThreadTask>, LIMIT_TASK_NUM> _taskPool;
  static inline std::deque<std::shared_ptr<ThreadTask>> _taskWaitList;
  static inline Status _threadStatus = Status::NONE;
};

}  // namespace Kestrel
