#include "social_data/posting/PostingOAuthClient.h"

#include <memory>
#include <utility>

#include "engine/io/Log.h"
#include "engine/io/OAuth1.h"
#include "engine/time/Routine.h"

namespace Posting {

namespace {

constexpr const char* kInitiatePath = "oauth/initiate";
constexpr const char* kAuthorizePath = "oauth/authorize";
constexpr const char* kTokenPath = "oauth/token";
constexpr const char* kPostPath = "status/post";

PostingOAuthClient::BrowserOpener& InstalledOpener() {
  static PostingOAuthClient::BrowserOpener opener;
  return opener;
}

std::string FieldOf(const engine::HttpFields& fields, std::string_view name) {
  for (const auto& [key, value] : fields) {
    if (key == name) return value;
  }
  return {};
}

// One signed POST to the service, to its end. The response stays empty when the
// configuration is incomplete (nothing is sent then).
engine::Routine SignedExchange(const ServiceConfig& config, std::string path, engine::HttpForm form,
                               engine::OAuth1::Credentials credentials,
                               engine::HttpFields extra_oauth, engine::HttpResponse& out) {
  if (!config.IsComplete()) {
    out.error = "the posting service is not configured";
    engine::LogError("posting service: no address or consumer credentials are configured");
    co_return;
  }
  credentials.consumer_key = config.consumer_key;
  credentials.consumer_secret = config.consumer_secret;
  auto client = std::make_unique<engine::HttpClient>();
  engine::HttpRequest request =
      engine::OAuth1::SignedPost(config.service_url + path, form, credentials, extra_oauth);
  request.Timeout(PostingOAuthClient::TIMEOUT_SECONDS);
  const engine::HttpTransfer transfer = client->Send(request);
  co_await engine::WaitUntil{[&transfer] { return transfer.isDone(); }};
  out = transfer.response();
}

}  // namespace

void PostingOAuthClient::SetBrowserOpener(BrowserOpener opener) {
  InstalledOpener() = std::move(opener);
}

engine::Routine PostingOAuthClient::GetRequestToken(ServiceConfig config, RequestTokenDone done) {
  engine::HttpResponse response;
  engine::Routine exchange =
      SignedExchange(config, kInitiatePath, {}, {}, {{"oauth_callback", "oob"}}, response);
  co_await exchange;
  RequestTokenResponse reply;
  const engine::HttpFields fields = engine::OAuth1::ParseFormText(response.text());
  reply.Token = FieldOf(fields, "oauth_token");
  reply.TokenSecret = FieldOf(fields, "oauth_token_secret");
  const bool ok = response.ok() && !reply.Token.empty() && !reply.TokenSecret.empty();
  if (!ok) engine::LogWarning("posting service: no temporary credentials (" + response.error + ")");
  if (done) done(ok, reply);
}

std::string PostingOAuthClient::AuthorizationUrl(const ServiceConfig& config,
                                                 const RequestTokenResponse& reply) {
  return config.service_url + kAuthorizePath +
         "?oauth_token=" + engine::OAuth1::PercentEncode(reply.Token);
}

void PostingOAuthClient::OpenAuthorizationPage(const ServiceConfig& config,
                                               const RequestTokenResponse& reply) {
  if (!InstalledOpener()) {
    engine::LogError("posting service: no browser to show the authorisation page in");
    return;
  }
  InstalledOpener()(AuthorizationUrl(config, reply));
}

engine::Routine PostingOAuthClient::GetAccessToken(ServiceConfig config,
                                                   RequestTokenResponse request, std::string pin,
                                                   AccessTokenDone done) {
  engine::HttpResponse response;
  engine::Routine exchange =
      SignedExchange(config, kTokenPath, {}, {"", "", request.Token, request.TokenSecret},
                     {{"oauth_verifier", pin}}, response);
  co_await exchange;
  AccessTokenResponse reply;
  if (response.ok()) {
    const engine::HttpFields fields = engine::OAuth1::ParseFormText(response.text());
    reply.Token = FieldOf(fields, "oauth_token");
    reply.TokenSecret = FieldOf(fields, "oauth_token_secret");
    reply.UserId = FieldOf(fields, "user_id");
    reply.ScreenName = FieldOf(fields, "screen_name");
  }
  const bool ok = response.ok() && !reply.IsEmpty();
  if (!ok) engine::LogWarning("posting service: no token credentials (" + response.error + ")");
  if (done) done(ok, reply);
}

engine::Routine PostingOAuthClient::PostStatus(std::string text, ServiceConfig config,
                                               AccessTokenResponse token, PostDone done) {
  engine::HttpForm form;
  form.AddField("status", std::move(text));
  engine::HttpResponse response;
  engine::Routine exchange = SignedExchange(
      config, kPostPath, form, {"", "", token.Token.value_or(""), token.TokenSecret.value_or("")},
      {}, response);
  co_await exchange;
  if (done) done(response.ok(), response);
}

}  // namespace Posting
