// The offer wall's closing request.
#include "net/request/OfferWallRequest.h"

#include <string>

#include "foundation/common/Common.h"
#include "net/request/HttpRequest2.h"

// Builds a token-checked request and shares one heap-held flag between both callbacks and the
// caller, so it outlives this call; without done_on_failure, a failed request leaves the flag
// false for good.
OfferWallRequest SendOfferWallRequest(bool done_on_failure) {
  auto request = std::make_shared<HttpRequest2>();
  request->Startup();
  request->SetUrl(Common::RequestDomain() + kDoNothingPath);
  request->SetChkTokenFlg(true);
  request->SetIsItemUpdateFlag(true);
  auto done = std::make_shared<bool>(false);
  request->SetCallBack(
      [done, done_on_failure](HttpRequest2&) {
        if (done_on_failure) *done = true;
      },
      [done](HttpRequest2&) { *done = true; });
  request->ConnectionWithRequest();
  return {request, done};
}
