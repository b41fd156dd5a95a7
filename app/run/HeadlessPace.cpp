#include "app/run/HeadlessPace.h"

#include "engine/io/Http.h"
#include "net/request/HttpSimple.h"

namespace app {

bool TransferUnderWay() {
  return HttpSimple::GetNowDownloadCnt() > 0 || engine::HttpClient::TransfersInFlight() > 0;
}

}  // namespace app
