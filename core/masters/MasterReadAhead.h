#pragma once

// Reading the master files ahead of the load's steps: helper threads below normal priority read,
// decipher and parse the files in load order, a few past the one the load takes next, so that
// the reading of the next tables overlaps the steps building records from the tables before.
// A step that builds only its own tables from its rows is run there too, its writes to the
// master store held back for the load to publish in its order.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "data/master/MasterTables.h"
#include "engine/io/Threads.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace GameLib {

class MasterReadAhead {
 public:
  // One read file: whether it was missing before the read, its table or the reader's error.
  // A file built ahead gives the build's result and held-back writes instead of its table.
  struct File {
    bool missing = false;
    std::optional<Dict> rows;
    int error = 0;
    std::string reason;
    std::optional<ReadStatus> built;
    MasterTables::Staged writes;
  };

  // What one step of the load reads: a path, empty for a step that reads its own file; a
  // missing file is read only when it is required (its reader's error is the step's).
  // `build`, when given, is run on the read table by the reading thread (see File).
  struct Request {
    std::string path;
    bool required = true;
    std::function<ReadStatus(Dict& rows)> build;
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
