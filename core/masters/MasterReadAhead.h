#pragma once

// Reading the master files ahead of the load's steps: helper threads below normal priority read,
// decipher and parse the files in load order, a few past the one the load takes next, so that
// the reading of the next tables overlaps the steps building records from the tables before.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Threads.h"
#include "foundation/record/Value.h"

namespace GameLib {

class MasterReadAhead {
 public:
  // One read file: whether it was missing before the read, its table or the reader's error.
  struct File {
    bool missing = false;
    std::optional<Dict> rows;
    int error = 0;
    std::string reason;
  };

  // What one step of the load reads: a path, empty for a step that reads its own file; a
  // missing file is read only when it is required (its reader's error is the step's).
  struct Request {
    std::string path;
    bool required = true;
  };
  // `password` deciphers them all.
  MasterReadAhead(std::vector<Request> requests, std::string password);
  // Stops the helpers and waits for them; tables not taken are dropped.
  ~MasterReadAhead();
  MasterReadAhead(const MasterReadAhead&) = delete;
  MasterReadAhead& operator=(const MasterReadAhead&) = delete;

  // The file of step `index` once it is read. Indexes are taken in order, each once.
  File Take(std::size_t index);

 private:
  void Work();
  File Read(const Request& request) const;

  const std::vector<Request> _requests;
  const std::string _password;
  std::size_t _ahead = 1;  // files read but not taken, at most
  std::mutex _lock;
  std::condition_variable _changed;
  std::vector<File> _files;
  std::vector<std::uint8_t> _read;  // per step: its file is in `_files` (or it has none)
  std::size_t _next = 0;            // the next file a helper reads
  std::size_t _taken = 0;           // steps the load has taken
  bool _stop = false;
  std::vector<engine::WorkerThread> _helpers;  // last: joined before the fields above go
};

}  // namespace GameLib
