// The decode thread of effects and voices.
#include "engine/sound/SampleDecoder.h"

#include <SDL_mixer.h>

#include "engine/io/Threads.h"

namespace engine {

SampleDecoder::~SampleDecoder() {
  {
    // The lock ends before the join: Run needs the mutex to finish its jobs, so joining while
    // holding it would deadlock.
    const std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _changed.notify_all();
  if (_thread.joinable()) _thread.join();
}

std::shared_ptr<SampleDecoder::Job> SampleDecoder::Decode(std::string file) {
  auto job = std::make_shared<Job>();
  job->file = std::move(file);
  // Frames that wait for a sound wait for this thread's work.
  AwaitedWork::Begin();
  {
    const std::lock_guard lock(_mutex);
    _queue.push_back(job);
    // The thread starts with the first job, and the check sits under the lock so that two callers
    // cannot both start one.
    if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
  }
  _changed.notify_all();
  return job;
}

bool SampleDecoder::IsDone(const Job& job) const {
  const std::lock_guard lock(_mutex);
  return job.done;
}

void SampleDecoder::Wait(const Job& job) const {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [&] { return job.done; });
}

void SampleDecoder::Run() {
  std::unique_lock lock(_mutex);
  for (;;) {
    _changed.wait(lock, [this] { return _stopping || !_queue.empty(); });
    // Testing the queue rather than _stopping lets queued jobs finish, which also gives each Begin
    // its End.
    if (_queue.empty()) return;  // stopping, and nothing left to finish
    const std::shared_ptr<Job> job = _queue.front();
    _queue.pop_front();
    // Unlocked while decoding, so Decode and IsDone callers do not wait out a whole file.
    lock.unlock();
    Mix_Chunk* chunk = Mix_LoadWAV(job->file.c_str());
    // SDL keeps errors per thread, so the text is copied here for whoever reads the job.
    const std::string error = chunk ? std::string() : Mix_GetError();
    lock.lock();
    job->chunk = chunk;
    job->error = error;
    job->done = true;
    AwaitedWork::End();
    _changed.notify_all();
  }
}

}  // namespace engine
