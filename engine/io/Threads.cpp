// Worker threads started below normal priority, joined on destruction, and SleepMs.
#include "engine/io/Threads.h"

#include <SDL_thread.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <system_error>

#include "engine/io/Log.h"

namespace engine {
namespace {

// Linux gives each thread its own nice value; raising it is always allowed.
void LowerPriority() {
  errno = 0;
  int now = ::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()));
  if (errno == 0 && now < 10) ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
}

}  // namespace

void SleepMs(int ms) {
  if (ms <= 0) {
    std::this_thread::yield();
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

WorkerThread::WorkerThread(std::function<void()> work, std::string name) {
  Start(std::move(work), std::move(name));
}

WorkerThread::~WorkerThread() {
  Join();
}

WorkerThread::WorkerThread(WorkerThread&& other) noexcept
    : _thread(std::move(other._thread)), _running(std::move(other._running)) {}

WorkerThread& WorkerThread::operator=(WorkerThread&& other) noexcept {
  if (this != &other) {
    Join();
    _thread = std::move(other._thread);
    _running = std::move(other._running);
  }
  return *this;
}

bool WorkerThread::Start(std::function<void()> work, std::string name) {
  if (_thread.joinable()) {
    LogError("WorkerThread::Start: a thread is already started here" +
             (name.empty() ? std::string() : " (" + name + ")"));
    return false;
  }
  auto running = std::make_shared<std::atomic<bool>>(true);
  try {
    _thread = std::thread([work = std::move(work), name, running] {
      LowerPriority();
      // The kernel keeps at most 15 characters of a thread name.
      if (!name.empty()) ::pthread_setname_np(::pthread_self(), name.substr(0, 15).c_str());
      work();
      // SDL keeps per-thread data (its error text) for a thread that called it, which only its
      // own threads free as they end.
      SDL_TLSCleanup();
      running->store(false);
    });
  } catch (const std::system_error& e) {
    LogError("WorkerThread::Start: cannot start a thread: " + std::string(e.what()));
    return false;
  }
  _running = std::move(running);
  return true;
}

void WorkerThread::Join() {
  if (_thread.joinable()) _thread.join();
}

bool WorkerThread::IsRunning() const {
  return _running && _running->load();
}

bool WorkerThread::IsCurrent() const {
  return _thread.get_id() == std::this_thread::get_id();
}

namespace AwaitedWork {
namespace {
std::atomic<int> under_way{0};
}  // namespace

void Begin() {
  under_way.fetch_add(1, std::memory_order_relaxed);
}

void End() {
  under_way.fetch_sub(1, std::memory_order_release);
}

int UnderWay() {
  return under_way.load(std::memory_order_acquire);
}
}  // namespace AwaitedWork

}  // namespace engine
