#include "app/run/HeadlessPace.h"

#include "assets/cache/FileCache.h"
#include "assets/load/LoadingQueue.h"
#include "engine/io/Http.h"
#include "net/request/HttpSimple.h"

namespace app {

bool TransferUnderWay() {
  return HttpSimple::GetNowDownloadCnt() > 0 || engine::HttpClient::TransfersInFlight() > 0;
}

bool RealClockWorkUnderWay() {
  if (TransferUnderWay()) return true;
  if (GameLib::LoadingQueue::IsCreated()) {
    const auto queue = GameLib::LoadingQueue::GetInstance();
    if (queue->GetLoadingCount() > 0 || queue->GetRequestNum() > 0) return true;
  }
  return GameLib::FileCache::IsCreated() && GameLib::FileCache::GetInstance()->PendingCount() > 0;
}

}  // namespace app
