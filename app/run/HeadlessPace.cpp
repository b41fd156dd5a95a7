#include "app/run/HeadlessPace.h"

#include "assets/cache/FileCache.h"
#include "assets/load/LoadingQueue.h"
#include "assets/load/SspTemplates.h"
#include "engine/io/Http.h"
#include "engine/io/Threads.h"
#include "engine/time/Time.h"
#include "net/request/HttpSimple.h"

namespace app {

namespace {

// Frames after the last work seen that still count as under way: one request's end and the
// next one's start lie a few frames apart (the stall watch's last frame, the callbacks, the
// caller's next step), and a chain of requests should not rest a whole frame between them.
constexpr int kLingerFrames = 8;

}  // namespace

bool RealClockWorkNow() {
  if (TransferUnderWay()) return true;
  if (GameLib::LoadingQueue::IsCreated()) {
    const auto queue = GameLib::LoadingQueue::GetInstance();
    if (queue->GetLoadingCount() > 0 || queue->GetRequestNum() > 0) return true;
  }
  if (GameLib::SspTemplateRead::UnderWay() > 0 || engine::AwaitedWork::UnderWay() > 0) return true;
  return GameLib::FileCache::IsCreated() && GameLib::FileCache::GetInstance()->PendingCount() > 0;
}

bool TransferUnderWay() {
  return HttpSimple::GetNowDownloadCnt() > 0 || engine::HttpClient::TransfersInFlight() > 0;
}

bool RealClockWorkUnderWay() {
  // Asked more than once a frame; the frame counter keeps the answer the same within one.
  static int last_seen = -kLingerFrames - 1;
  const int frame = engine::Time::frameCount();
  if (RealClockWorkNow()) last_seen = frame;
  return frame >= last_seen && frame - last_seen <= kLingerFrames;
}

}  // namespace app
