// Decodes effect and voice files into mixer samples on a thread of its own, so a sound asked
// for in the middle of play does not hold the frame while its whole file is decoded.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct Mix_Chunk;

namespace engine {

class SampleDecoder {
 public:
  // One file's decode: done once the thread has finished it, `chunk` then null when the file
  // did not decode (`error` tells why).
  struct Job {
    std::string file;
    bool done = false;
    Mix_Chunk* chunk = nullptr;
    std::string error;
  };

  SampleDecoder() = default;
  // Finishes the files still asked for; their samples are freed.
  ~SampleDecoder();
  SampleDecoder(const SampleDecoder&) = delete;
  SampleDecoder& operator=(const SampleDecoder&) = delete;

  std::shared_ptr<Job> Decode(std::string file);
  bool IsDone(const Job& job) const;
  // Waits until the job is done.
  void Wait(const Job& job) const;

 private:
  void Run();

  mutable std::mutex _mutex;
  mutable std::condition_variable _changed;
  std::deque<std::shared_ptr<Job>> _queue;
  std::thread _thread;
  bool _stopping = false;
};

}  // namespace engine
