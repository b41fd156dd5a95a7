#pragma once

// The asset server of a test that ships no pictures: a loopback server, set as the asset
// domain while it lives, that answers 404 for every path it is not told to serve, so the
// screen under test goes on without them as it would against a server that lacks them.

#include <optional>
#include <string>

#include "assets/load/DataLoaderMgr.h"
#include "assets/load/LoadingQueue.h"
#include "assets/load/SspTemplates.h"
#include "foundation/common/CommonConfig.h"
#include "tests/support/servers/LoopbackServer.h"

namespace testsupport {

// A load of the asset manager is running or waits for its turn: its answer comes from the
// server's thread, so frames stepped meanwhile are frames of real time.
inline bool AssetLoadsRunning() {
  if (DataLoaderMgr::IsCreated() && !DataLoaderMgr::GetInstance()->isLoadingEnd()) return true;
  if (GameLib::SspTemplateRead::UnderWay() > 0) return true;
  if (!GameLib::LoadingQueue::IsCreated()) return false;
  const auto queue = GameLib::LoadingQueue::GetInstance();
  // A started load runs on its own routine once the scheduler has handed out the last one; a
  // queue without a running scheduler never starts what waits in it.
  return queue->GetLoadingCount() > 0 || (queue->IsCoroutineStart() && queue->GetRequestNum() > 0);
}

class PictureServer {
 public:
  PictureServer() : _domain(CommonConfig::asset_domain()), _folder(CommonConfig::AssetFolder()) {
    CommonConfig::set_asset_domain(server.Url("/"));
    CommonConfig::SetAssetFolder("");
  }
  ~PictureServer() {
    CommonConfig::set_asset_domain(_domain);
    CommonConfig::SetAssetFolder(_folder);
  }
  PictureServer(const PictureServer&) = delete;
  PictureServer& operator=(const PictureServer&) = delete;

  LoopbackServer server;

 private:
  std::optional<std::string> _domain;
  std::string _folder;
};

}  // namespace testsupport
