/*
 * Sends the take-over check as a single web request: address, four values, token flag and
 * callbacks are all set before ConnectionWithRequest starts it, and the outcome reaches the caller
 * through `fail` or `success`.
 */
#include "startup/title/StdTitle.h"

#include <memory>

#include "foundation/common/Common.h"
#include "net/request/HttpRequest2.h"

void StdTitle::chkTakeOver(const std::string& id, const std::string& pass, const std::string& key,
                           const std::string& id_token, Callback fail, Callback success) {
  auto request = std::make_shared<HttpRequest2>();
  request->Startup();
  request->SetUrl(Common::GetWebServerURL(kTakeOverPath));
  request->Field().Set("set_id", Value(id));
  request->Field().Set("set_pass", Value(pass));
  request->Field().Set("takeover_key", Value(key));
  request->Field().Set("id_token", Value(id_token));
  request->SetChkTokenFlg(false);
  request->SetCallBack(std::move(fail), std::move(success));
  request->ConnectionWithRequest();
}
