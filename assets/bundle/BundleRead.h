#pragma once

// A bundle read and built off the main thread: the file read (or the downloaded bytes taken),
// the archive unpacked and every picture decoded on a worker, so that the frame which takes
// the bundle gets finished pictures and pays none of the decoding. A read counts as work the
// frames wait for (engine::AwaitedWork) until it has ended.

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "assets/bundle/AssetBundle.h"
#include "engine/io/Files.h"
#include "engine/io/Threads.h"

namespace GameLib {

class BundleRead {
 public:
  // Starts reading the bundle file at `path` / the downloaded `bytes`; `name` names the
  // bundle (and the log lines of a failure).
  static std::unique_ptr<BundleRead> FromFile(std::string path, std::string name);
  static std::unique_ptr<BundleRead> FromBytes(std::shared_ptr<const engine::Bytes> bytes,
                                               std::string name);
  // A read still running is told to stop after the picture it decodes, and waited for.
  ~BundleRead();
  BundleRead(const BundleRead&) = delete;
  BundleRead& operator=(const BundleRead&) = delete;

  bool IsDone() const { return _shared->done.load(std::memory_order_acquire); }
  // The bundle, or none when it did not load (logged); waits for the worker when it has not
  // ended. Once.
  std::optional<AssetBundle> Take();

 private:
  struct Shared {
    std::string path;  // empty when the bytes are given
    std::shared_ptr<const engine::Bytes> bytes;
    std::string name;
    std::optional<AssetBundle> bundle;  // the worker's until `done` is set
    std::atomic<bool> stop{false};
    std::atomic<bool> done{false};
  };
  explicit BundleRead(std::shared_ptr<Shared> shared);
  static void Read(Shared& shared);

  std::shared_ptr<Shared> _shared;
  engine::WorkerThread _worker;
};

}  // namespace GameLib
