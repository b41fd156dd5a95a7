#pragma once

// Loads single files over HTTP while the game runs (banners, notice pictures, small texts,
// voice packs): a queue with at most two loads running, each ending in its callback. Pictures
// and texts are kept in the data cache under their URL. A picture or binary the server does not
// have (404), and a picture body the client refuses to decode, end their load at once; a refused
// body is remembered for the run (MissingAssets), so its address is asked for once. Any other
// failed load waits on the retry panel and keeps its slot until the user retries it.

#include <any>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "foundation/singleton/Singleton.h"

class DataLoaderMgr : public Singleton<DataLoaderMgr>,
                      public std::enable_shared_from_this<DataLoaderMgr> {
 public:
  static constexpr int32_t MAX_LOAD_NUM = 2;

  // IMG arrives as std::shared_ptr<engine::Texture>, TEXT as std::string, BINARY as
  // engine::Bytes (never cached).
  enum DataType : int32_t { IMG = 1, TEXT = 2, BINARY = 99 };

  // What a picture (without a stand-by) or BINARY load the server has no file for (404) ends
  // with, and a picture whose body is refused (not a PNG or JPEG, or past 4096 a side): no
  // retry follows, no panel shows.
  struct NotFound {};

  // loadingData is empty on failure (a NotFound for a missing picture or binary); cbParam is
  // the caller's value given to requestLoad.
  using onEndCb = std::function<void(bool isSuccess, int32_t type, const std::string& url,
                                     const std::any& loadingData, const std::any& cbParam)>;

  class DataLoaderOne;

  DataLoaderMgr();
  ~DataLoaderMgr() override;

  // The component the loads' routines run on (one that lives across scenes). Loads asked for
  // before it is set wait for it.
  void setup(engine::Component* belong);
  // A cached URL is answered before this returns. An IMG load the server answers with 404 or
  // with a body that is no picture succeeds with noImageResourcePath, a stand-by picture of the
  // shipped resources; without one (empty, or not shipped) the completion runs unsuccessful
  // with a NotFound and no retry panel. A later load of a refused address ends the same way on
  // the next frame, without a request; a 404 is asked for again.
  void requestLoad(int32_t dataType, std::string path, std::any data, onEndCb onEndCbFunc,
                   bool loadingPanel = true, std::string noImageResourcePath = "");
  // No load waits and none runs.
  bool isLoadingEnd() const;
  // No load runs.
  bool isNowLoading() const;
  // The object already loaded for the URL (made the most recently used), or none.
  static std::optional<std::any> GetHoldData(const std::string& url);

  int32_t WaitingCount() const { return static_cast<int32_t>(_reqList.size()); }
  int32_t RunningCount() const { return static_cast<int32_t>(_nowLoadingList.size()); }

 private:
  friend class DataLoaderOne;
  void loadNext();
  // Logs, caches (unless BINARY) and frees the slot of a load that succeeded.
  void Finish(const std::shared_ptr<DataLoaderOne>& one, const std::any& result);
  // Frees the slot of a load that ended and starts the next.
  void Release(const std::shared_ptr<DataLoaderOne>& one);

  std::list<std::shared_ptr<DataLoaderOne>> _reqList;
  std::list<std::shared_ptr<DataLoaderOne>> _nowLoadingList;
  engine::ObjRef<engine::Component> _belong;
};
