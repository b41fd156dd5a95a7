// Bundles read and built on a worker thread.

#include "assets/bundle/BundleRead.h"

namespace GameLib {

std::unique_ptr<BundleRead> BundleRead::FromFile(std::string path, std::string name) {
  auto shared = std::make_shared<Shared>();
  shared->path = std::move(path);
  shared->name = std::move(name);
  return std::unique_ptr<BundleRead>(new BundleRead(std::move(shared)));
}

std::unique_ptr<BundleRead> BundleRead::FromBytes(std::shared_ptr<const engine::Bytes> bytes,
                                                  std::string name) {
  auto shared = std::make_shared<Shared>();
  shared->bytes = std::move(bytes);
  shared->name = std::move(name);
  return std::unique_ptr<BundleRead>(new BundleRead(std::move(shared)));
}

BundleRead::BundleRead(std::shared_ptr<Shared> shared) : _shared(std::move(shared)) {
  // Counted before the worker starts, since Read ends the count and a quick worker could otherwise
  // reach End first.
  engine::AwaitedWork::Begin();
  // Without a thread of its own the read is done at once.
  if (!_worker.Start([shared = _shared] { Read(*shared); }, "BundleRead")) Read(*_shared);
}

BundleRead::~BundleRead() {
  // Relaxed order is enough: the flag only asks for an early end and publishes no data.
  _shared->stop.store(true, std::memory_order_relaxed);
  _worker.Join();
}

void BundleRead::Read(Shared& shared) {
  if (!shared.path.empty())
    shared.bundle = AssetBundle::LoadFromFile(shared.path, shared.name, &shared.stop);
  else if (shared.bytes)
    shared.bundle = AssetBundle::LoadFromMemory(*shared.bytes, shared.name, &shared.stop);
  // Stored after the bundle and with release order, so a thread that sees IsDone return true also
  // sees the finished bundle. A failed load sets it too.
  shared.done.store(true, std::memory_order_release);
  engine::AwaitedWork::End();
}

std::optional<AssetBundle> BundleRead::Take() {
  // Once joined, the worker can no longer touch the bundle, so moving it out needs no look at
  // done.
  _worker.Join();
  return std::move(_shared->bundle);
}

}  // namespace GameLib
