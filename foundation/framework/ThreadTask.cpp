// ThreadTask: starting the worker and its per-frame watcher, failure capture, abort with
// join, and reset.

#include "foundation/framework/ThreadTask.h"

#include <exception>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/io/Log.h"
#include "engine/time/Routine.h"
#include "foundation/common/CommonLog.h"
#include "foundation/framework/ThreadManager.h"

namespace Kestrel {

ThreadTask::ThreadTask(engine::Component* belong, threadFunctionDelegate work,
                       ThreadEndDelegate end_call, ThreadCancelDelegate cancel_call, std::any data1,
                       std::any data2, std::any data3, std::any data4)
    : threadData1(std::move(data1)),
      threadData2(std::move(data2)),
      threadData3(std::move(data3)),
      threadData4(std::move(data4)),
      _threadFunction(std::move(work)),
      _threadEndCall(std::move(end_call)),
      _threadCancelCall(std::move(cancel_call)),
      _belong(belong) {}

ThreadTask::~ThreadTask() {
  // The worker only touches this task; let it finish before the fields go.
  _thread.Join();
}

bool ThreadTask::StartThread(const std::shared_ptr<ThreadTask>& task, int32_t index) {
  engine::Component* belong = task->_belong.get();
  if (belong == nullptr) {
    engine::LogError("Kestrel.ThreadTask.StartThread: the owner component is gone");
    return false;
  }
  task->_index = index;
  task->_isRunning = true;
  if (!task->_thread.Start([raw = task.get()] { raw->ThreadFanction(); }, "kestrel-task")) {
    // No thread: the task ends at once as failed, so its slot is freed.
    task->SetFailed("the system refused a worker thread");
    task->_isThreadEnd = true;
  }
  belong->StartRoutine(WaitThreadLoopEnd(task), "WaitThreadLoopEnd");
  return true;
}

void ThreadTask::ThreadFanction() {
  try {
    if (_threadFunction) _threadFunction(*this);
  } catch (const std::exception& e) {
    SetFailed(e.what());
  } catch (...) {
    SetFailed("the work ended with an unknown error");
  }
  if (_isRunning) _isThreadEnd = true;
}

bool ThreadTask::IsThreadEnd() const {
  CommonLog::Log(std::string("IsThreadEnd() \n_thread = ") + (_hasThread ? "thread" : "null") +
                 "\n_isThreadEnd = " + (_isThreadEnd ? "True" : "False") +
                 "\n_isRunning = " + (_isRunning ? "True" : "False"));
  return !_hasThread || _isThreadEnd || !_isRunning;
}

void ThreadTask::SetFailed(std::string reason) {
  if (_failed.exchange(true)) return;
  _failReason = std::move(reason);
}

void ThreadTask::AbortThread() {
  CommonLog::Log("AbortThread()");
  if (IsThreadEnd()) {
    CommonLog::Log("AbortThread() Ended");
    return;
  }
  _index = -1;
  _isRunning = false;
  _thread.Join();
  _hasThread = false;
  ThreadCancelDelegate cancel = std::move(_threadCancelCall);
  if (cancel) cancel();
  ResetThread();
}

void ThreadTask::ResetThread() {
  _thread.Join();
  _belong = nullptr;
  _threadFunction = nullptr;
  _threadEndCall = nullptr;
  _threadCancelCall = nullptr;
  _hasThread = false;
  threadData1.reset();
  threadData2.reset();
  threadData3.reset();
  threadData4.reset();
  _isRunning = false;
  _isThreadEnd = false;
  commonParam.reset();
  endFunction = nullptr;
  _index = -1;
}

engine::Routine ThreadTask::WaitThreadLoopEnd(std::shared_ptr<ThreadTask> task) {
  co_await engine::NextFrame{};
  while (task->_isRunning && !task->_isThreadEnd) co_await engine::NextFrame{};
  if (!task->_isRunning) co_return;  // aborted meanwhile: no callback
  task->_threadCancelCall = nullptr;
  if (task->_failed) engine::LogError("Kestrel.ThreadTask: " + task->_failReason);
  ThreadEndDelegate end = std::move(task->_threadEndCall);
  if (end) end(*task);
  task->_isRunning = false;
  ThreadManager::NextThreadTask(task->_index);
}

}  // namespace Kestrel
