#include "core/masters/MasterReadAhead.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/io/Files.h"
#include "foundation/record/CompactText.h"
#include "foundation/record/RecordBlock.h"
#include "net/codec/KstFile.h"

namespace GameLib {

namespace {
// The helpers build most tables too, so more of them shorten the load while cores are free;
// past this many the steps left to the load and the largest file set the time.
constexpr unsigned kMostHelpers = 6;
}  // namespace

MasterReadAhead::MasterReadAhead(std::vector<Request> requests, std::string password)
    : _requests(std::move(requests)), _password(std::move(password)) {
  _files.resize(_requests.size());
  _read.resize(_requests.size());
  _claimed.resize(_requests.size());
  for (std::size_t i = 0; i < _requests.size(); ++i) {
    _read[i] = _claimed[i] = _requests[i].path.empty();
  }
  const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
  const unsigned helpers = std::min(kMostHelpers, cores - 1);
  _ahead = helpers + 1;
  _helpers.reserve(helpers);
  for (unsigned i = 0; i < helpers; ++i) {
    engine::WorkerThread helper;
    if (helper.Start([this] { Work(); }, "MasterRead")) _helpers.push_back(std::move(helper));
  }
}

MasterReadAhead::~MasterReadAhead() {
  {
    const std::lock_guard hold(_lock);
    _stop = true;
  }
  _changed.notify_all();
  for (engine::WorkerThread& helper : _helpers) helper.Join();
}

MasterReadAhead::File MasterReadAhead::Take(std::size_t index) {
  std::unique_lock hold(_lock);
  // A file no helper has begun the load reads itself rather than wait for one: on a busy
  // machine the helpers, below normal priority, may not run for a while (and one that could
  // not start leaves all the reading to the load).
  if (!_claimed[index]) {
    _claimed[index] = true;
    if (HoldsRows(index)) ++_holding;
    hold.unlock();
    File file = Read(_requests[index]);
    hold.lock();
    _files[index] = std::move(file);
    _read[index] = true;
  }
  _changed.wait(hold, [&] { return _read[index] != 0; });
  File file = std::move(_files[index]);
  if (HoldsRows(index)) --_holding;
  hold.unlock();
  _changed.notify_all();
  return file;
}

bool MasterReadAhead::HoldsRows(std::size_t index) const {
  return !_requests[index].path.empty() && !_requests[index].build;
}

std::size_t MasterReadAhead::NextToRead() const {
  for (std::size_t i = _first_unclaimed; i < _requests.size(); ++i) {
    if (!_claimed[i] && (_requests[i].build || _holding < _ahead)) return i;
  }
  return _requests.size();
}

void MasterReadAhead::Work() {
  // The longer texts of the records this helper builds lie together, in chunks shared by its
  // tables (one partly filled chunk a helper, not one a table).
  RecordBlock texts;
  const CompactText::CarvedFrom carve(texts);
  for (;;) {
    std::size_t index;
    {
      std::unique_lock hold(_lock);
      _changed.wait(hold, [&] {
        while (_first_unclaimed < _requests.size() && _claimed[_first_unclaimed]) {
          ++_first_unclaimed;
        }
        return _stop || _first_unclaimed >= _requests.size() || NextToRead() < _requests.size();
      });
      if (_stop || _first_unclaimed >= _requests.size()) return;
      index = NextToRead();
      _claimed[index] = true;
      if (HoldsRows(index)) ++_holding;
    }
    File file = Read(_requests[index]);
    {
      const std::lock_guard hold(_lock);
      _files[index] = std::move(file);
      _read[index] = true;
    }
    _changed.notify_all();
  }
}

MasterReadAhead::File MasterReadAhead::Read(const Request& request) const {
  File file;
  file.missing = !engine::Files::Exists(request.path);
  if (file.missing && !request.required) return file;
  file.rows =
      KstFile::LoadLocalDBFile_toDicionary(request.path, _password, file.error, &file.reason);
  if (file.rows && request.build) {
    file.writes = MasterTables::Instance().Stage([&] { file.built = request.build(*file.rows); });
    file.rows.reset();  // freed here too, not on the load's thread
  }
  return file;
}

}  // namespace GameLib
