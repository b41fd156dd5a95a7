// Background work: a low-priority worker thread, the lock types, and sleeping.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

// Background work: worker threads below normal priority and the lock types the client uses.
// Work goes back to the main thread through Engine::Post (engine/Engine.h).
namespace engine {

using Mutex = std::mutex;
using Lock = std::lock_guard<std::mutex>;
using UniqueLock = std::unique_lock<std::mutex>;

// Blocks the calling thread; 0 yields.
void SleepMs(int ms);

// One background thread that runs one function below normal priority, so that loading and
// writing never take time from the frame. Joins on destruction.
class WorkerThread {
 public:
  WorkerThread() = default;
  explicit WorkerThread(std::function<void()> work, std::string name = {});
  ~WorkerThread();
  WorkerThread(WorkerThread&&) noexcept;
  WorkerThread& operator=(WorkerThread&&) noexcept;
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  // Starts the work; false (and a log line) when a thread is already running here or the
  // system refuses a new thread.
  bool Start(std::function<void()> work, std::string name = {});
  // Waits for the work to end; returns at once when nothing was started.
  void Join();
  // True from Start until the work function has returned.
  bool IsRunning() const;
  // True on the thread this runs (which cannot wait for itself).
  bool IsCurrent() const;

 private:
  std::thread _thread;
  std::shared_ptr<std::atomic<bool>> _running;
};

// Work on another thread that the frames wait for (a bundle read and decoded for a load):
// counted from its start until it has ended, so that a run on the manual clock gives such
// frames their real time, as it does while a transfer is out, and a test's frame loop waits
// for it as it waits for a transfer.
namespace AwaitedWork {
void Begin();
void End();
int UnderWay();
}  // namespace AwaitedWork

}  // namespace engine
