#pragma once

// Reading the master files ahead of the load's steps: helper threads below normal priority read,
// decipher and parse the files in load order, so that the reading of the next tables overlaps
// the steps building records from the tables before. A step that builds only its own tables
// from its rows is run there too, its writes to the master store held back for the load to
// publish in its order; such files are read past the few whose rows wait for the load.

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
  // Whether the file of `index`, once read, holds rows the load has yet to take.
  bool HoldsRows(std::size_t index) const;
  // The first file a helper may read now: the next in load order but for files that would
  // hold rows while `_ahead` such files wait (size of `_requests` when none).
  std::size_t NextToRead() const;
  File Read(const Request& request) const;

  const std::vector<Request> _requests;
  const std::string _password;
  // Files whose rows wait for the load (read or being read, not taken), at most. Files built
  // ahead hold only their records, so they do not count: a run of small files the load has
  // not taken yet leaves the helpers free for the large ones behind them.
  std::size_t _ahead = 1;
  std::size_t _holding = 0;
  std::mutex _lock;
  std::condition_variable _changed;
  std::vector<File> _files;
  std::vector<std::uint8_t> _read;     // per step: its file is in `_files` (or it has none)
  std::vector<std::uint8_t> _claimed;  // per step: a reader has its file (or it has none)
  std::size_t _first_unclaimed = 0;
  bool _stop = false;
  std::vector<engine::WorkerThread> _helpers;  // last: joined before the fields above go
};

}  // namespace GameLib
