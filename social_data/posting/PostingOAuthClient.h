// The posting service's OAuth 1.0a client: temporary credentials, the authorisation page with
// its PIN, token credentials for the PIN, and a status post.
#pragma once

// The service's addresses, below its configured base: "oauth/initiate", "oauth/authorize"
// (opened in the system browser), "oauth/token" and "status/post" (form field "status").
// Every request is signed with HMAC-SHA1 (engine/io/OAuth1.h). The three exchanges are step
// routines that end by calling their callback once; a caller starts them on a runner.

#include <functional>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/io/Http.h"
#include "social_data/posting/AccessTokenResponse.h"
#include "social_data/posting/PostingConfig.h"

namespace Posting {

class PostingOAuthClient {
 public:
  using RequestTokenDone = std::function<void(bool ok, const RequestTokenResponse& reply)>;
  using AccessTokenDone = std::function<void(bool ok, const AccessTokenResponse& reply)>;
  // The finished request: its error text and its body (the service's JSON error on failure).
  using PostDone = std::function<void(bool ok, const engine::HttpResponse& www)>;
  using BrowserOpener = std::function<void(const std::string& url)>;

  static constexpr float TIMEOUT_SECONDS = 30.0f;

  static engine::Routine GetRequestToken(ServiceConfig config, RequestTokenDone done);
  static std::string AuthorizationUrl(const ServiceConfig& config,
                                      const RequestTokenResponse& reply);
  // Opens the authorisation page for the reply's token with the installed opener.
  static void OpenAuthorizationPage(const ServiceConfig& config, const RequestTokenResponse& reply);
  static engine::Routine GetAccessToken(ServiceConfig config, RequestTokenResponse request,
                                        std::string pin, AccessTokenDone done);
  static engine::Routine PostStatus(std::string text, ServiceConfig config,
                                    AccessTokenResponse token, PostDone done);

  // The app installs the system browser; without one the page cannot be shown (logged).
  static void SetBrowserOpener(BrowserOpener opener);
};

}  // namespace Posting
