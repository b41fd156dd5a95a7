// The task pool's bookkeeping: slot search, the wait list, aborts, cleanup of tasks whose
// owner is gone, and the task count.

#include "foundation/framework/ThreadManager.h"

#include <string>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/io/Log.h"
#include "foundation/common/CommonLog.h"

namespace Kestrel {

namespace {

std::string Describe(const std::shared_ptr<ThreadTask>& task) {
  return task ? "ThreadTask" : "null";
}

}  // namespace

std::shared_ptr<ThreadTask> ThreadManager::EntryThread(engine::Component* belong,
                                                       ThreadTask::threadFunctionDelegate work,
                                                       ThreadTask::ThreadEndDelegate end_call,
                                                       ThreadTask::ThreadCancelDelegate cancel_call,
                                                       std::any data1, std::any data2,
                                                       std::any data3, std::any data4) {
  if (belong == nullptr) {
    engine::LogError("Kestrel.ThreadManager.EntryThread: no owner component");
    return nullptr;
  }
  auto task = std::make_shared<ThreadTask>(belong, std::move(work), std::move(end_call),
                                           std::move(cancel_call), std::move(data1),
                                           std::move(data2), std::move(data3), std::move(data4));
  if (EntryThreadPool(task)) {
    _threadStatus = Status::RUN;
    StartPlaced(task);
  } else {
    _taskWaitList.push_back(task);
  }
  return task;
}

bool ThreadManager::EntryThreadPool(const std::shared_ptr<ThreadTask>& task) {
  if (_threadStatus != Status::NONE && _threadStatus != Status::RUN) return false;
  if (_taskNum >= _maxTaskNum) return false;
  int32_t steps = 0;
  while (_taskPool[_searchTaskIndex]) {
    ++_searchTaskIndex;
    if (_searchTaskIndex >= _maxTaskNum) _searchTaskIndex = 0;
    if (++steps >= _maxTaskNum) return false;
  }
  _taskPool[_searchTaskIndex] = task;
  ++_taskNum;
  return true;
}

void ThreadManager::StartPlaced(const std::shared_ptr<ThreadTask>& task) {
  const int32_t index = _searchTaskIndex;
  if (ThreadTask::StartThread(task, index)) return;
  // Its owner went while it waited: give the slot back.
  _taskPool[index].reset();
  if (_taskNum > 0) --_taskNum;
}

void ThreadManager::EntryThreadFromWait() {
  while (_threadStatus == Status::RUN && !_taskWaitList.empty()) {
    std::shared_ptr<ThreadTask> task = _taskWaitList.front();
    if (!EntryThreadPool(task)) return;
    _taskWaitList.pop_front();
    CommonLog::Log("順番待ちスレッドの動作開始");
    StartPlaced(task);
    if (_taskPool[_searchTaskIndex] == task) return;
  }
}

void ThreadManager::NextThreadTask(int32_t index) {
  if (_threadStatus != Status::RUN) return;
  AbortThread(index);
}

void ThreadManager::AbortThread(int32_t index) {
  CommonLog::Log("AbortThread taskIndex = " + std::to_string(index));
  if (index == -1) return;
  if (!IsSlot(index)) {
    engine::LogError("Kestrel.ThreadManager.AbortThread: no slot " + std::to_string(index));
    return;
  }
  CommonLog::Log("AbortThread _taskPool[" + std::to_string(index) +
                 "] = " + Describe(_taskPool[index]));
  if (std::shared_ptr<ThreadTask> task = std::move(_taskPool[index])) task->AbortThread();
  // Never below 0, so an empty slot cannot make room for a 21st task.
  if (_taskNum > 0) --_taskNum;
  EntryThreadFromWait();
}

void ThreadManager::AbortThread(const std::shared_ptr<ThreadTask>& task) {
  if (task) AbortThread(task->ThreadIndex());
}

void ThreadManager::AbortThreadAll() {
  _threadStatus = Status::DELETE;
  for (int32_t i = 0; i < LIMIT_TASK_NUM; ++i) AbortThread(i);
  while (!_taskWaitList.empty()) {
    _taskWaitList.back()->AbortThread();
    _taskWaitList.pop_back();
  }
  _taskNum = 0;
  _threadStatus = Status::NONE;
}

void ThreadManager::CleanThread() {
  for (int32_t i = 0; i < LIMIT_TASK_NUM; ++i) {
    const std::shared_ptr<ThreadTask>& task = _taskPool[i];
    CommonLog::Log("CleanThread _taskPool[" + std::to_string(i) + "] = " + Describe(task));
    if (!task) continue;
    CommonLog::Log("CleanThread index = " + std::to_string(task->ThreadIndex()));
    CommonLog::Log(std::string("CleanThread belong = ") + (task->Belong() ? "owner" : "null"));
    if (task->ThreadIndex() == -1 || task->Belong() == nullptr) AbortThread(i);
  }
  CommonLog::Log("CleanThread waitNum = " + std::to_string(_taskWaitList.size()));
  for (auto it = _taskWaitList.rbegin(); it != _taskWaitList.rend();) {
    const std::shared_ptr<ThreadTask>& task = *it;
    if (task->ThreadIndex() == -1 || task->Belong() == nullptr) {
      task->AbortThread();
      it = std::make_reverse_iterator(_taskWaitList.erase(std::next(it).base()));
    } else {
      ++it;
    }
  }
}

void ThreadManager::SetMaxTask(int32_t n) {
  _maxTaskNum = n < 0 ? 0 : (n <= LIMIT_TASK_NUM ? n : LIMIT_TASK_NUM);
}

}  // namespace Kestrel
