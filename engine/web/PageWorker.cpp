/*
 * Runs posted jobs one at a time on a single thread, fed by a queue that _mutex guards together
 * with _stopping.
 */
#include "engine/web/PageWorker.h"

#include <condition_variable>
#include <deque>
#include <mutex>

#include "engine/io/Threads.h"

namespace engine {

namespace {

class PageWorker {
 public:
  PageWorker() {
    _thread.Start([this] { Run(); }, "web pages");
  }
  ~PageWorker() {
    {
      // Jobs still waiting are discarded, but one already running finishes before the join below
      // returns.
      std::lock_guard lock(_mutex);
      _stopping = true;
      _jobs.clear();
    }
    _wake.notify_one();
    _thread.Join();
  }

  void Post(std::function<void()> job) {
    {
      std::lock_guard lock(_mutex);
      _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
  }

 private:
  void Run() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(_mutex);
        _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        if (_stopping) return;
        job = std::move(_jobs.front());
        _jobs.pop_front();
      }
      // Runs with the mutex released, so Post does not wait for a slow job and a job may itself
      // post another.
      job();
    }
  }

  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<std::function<void()>> _jobs;
  bool _stopping = false;
  WorkerThread _thread;  // last: joined before the queue goes
};

}  // namespace

void PostPageJob(std::function<void()> job) {
  static PageWorker worker;
  worker.Post(std::move(job));
}

}  // namespace engine
