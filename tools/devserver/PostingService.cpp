/*
 * Plays the server side of an OAuth 1.0a posting service in memory. A client gets a request token,
 * reads the PIN from the authorize page, trades both for an access token and then posts statuses
 * signed with it. Each signed step recomputes the HMAC-SHA1 signature with the secret stored for
 * its token. Token secrets, used nonces, the token counter and the posts are shared by the
 * handlers, which hold one mutex from start to end.
 */
#include "tools/devserver/PostingService.h"

#include <httplib.h>

#include "engine/io/Http.h"
#include "engine/io/OAuth1.h"

namespace devserver {

namespace {

// The parameters of an "OAuth k="v", ..." header, decoded.
std::map<std::string, std::string> ParseAuthorization(const std::string& header) {
  std::map<std::string, std::string> params;
  if (header.rfind("OAuth ", 0) != 0) return params;
  // Skips the six characters of "OAuth ".
  std::size_t at = 6;
  while (at < header.size()) {
    while (at < header.size() && (header[at] == ' ' || header[at] == ',')) ++at;
    // Finds the end of the name and the start of its quoted value in one search. An unfinished
    // pair ends the loop, and the pairs read before it are kept.
    const std::size_t eq = header.find("=\"", at);
    if (eq == std::string::npos) break;
    const std::size_t end = header.find('"', eq + 2);
    if (end == std::string::npos) break;
    // Decoding comes after the cut, so an escaped quote (%22) inside a value does not end it
    // early.
    params[engine::UrlDecode(header.substr(at, eq - at), false)] =
        engine::UrlDecode(header.substr(eq + 2, end - eq - 2), false);
    at = end + 1;
  }
  return params;
}

// Gives the first field of that name in the form body, or an empty text when there is none.
std::string FormValue(const httplib::Request& req, const std::string& name) {
  for (const auto& [key, value] : engine::OAuth1::ParseFormText(req.body)) {
    if (key == name) return value;
  }
  return {};
}

void Refuse(httplib::Response& res, const std::string& why) {
  res.status = 401;
  res.set_content(why, "text/plain");
}

}  // namespace

// Fills `oauth` from the header and compares signatures. The caller must hold _mutex, because an
// accepted nonce is stored.
bool PostingService::CheckSignature(const httplib::Request& req, const std::string& token_secret,
                                    std::map<std::string, std::string>& oauth) {
  oauth = ParseAuthorization(req.get_header_value("Authorization"));
  if (oauth["oauth_consumer_key"] != _options.consumer_key ||
      oauth["oauth_signature_method"] != "HMAC-SHA1" || oauth["oauth_nonce"].empty()) {
    return false;
  }
  engine::HttpFields params = engine::OAuth1::ParseFormText(req.body);
  for (const auto& [name, value] : oauth) {
    // OAuth 1.0 signs the header's parameters together with the form fields but leaves "realm"
    // out.
    if (name != "realm") params.emplace_back(name, value);
  }
  // The signature covers the address the client used, so it is rebuilt from the Host header; the
  // client has to sign the same host with the "http" scheme.
  const std::string url = "http://" + req.get_header_value("Host") + req.target;
  const std::string expected =
      engine::OAuth1::Sign(engine::OAuth1::SignatureBaseString(req.method, url, params),
                           _options.consumer_secret, token_secret);
  if (expected != oauth["oauth_signature"]) return false;
  // Comes last, so a request with a wrong signature does not use up its nonce. insert reports
  // false for a nonce seen before, which refuses the repeat.
  return _nonces.insert(oauth["oauth_nonce"]).second;
}

bool PostingService::CheckTokenSignature(const httplib::Request& req,
                                         const std::map<std::string, std::string>& secrets,
                                         std::map<std::string, std::string>& oauth) {
  // The token is needed to find the secret before the signature can be checked, so the header is
  // read here once and again in CheckSignature.
  const std::string token =
      ParseAuthorization(req.get_header_value("Authorization"))["oauth_token"];
  const auto secret = secrets.find(token);
  return secret != secrets.end() && CheckSignature(req, secret->second, oauth);
}

void PostingService::Install(httplib::Server& server, const std::string& prefix) {
  server.Post(prefix + "oauth/initiate",
              [this](const httplib::Request& req, httplib::Response& res) {
                std::lock_guard lock(_mutex);
                std::map<std::string, std::string> oauth;
                // No token exists yet at this step, so the token secret is empty.
                if (!CheckSignature(req, "", oauth) || oauth["oauth_callback"].empty()) {
                  return Refuse(res, "bad request token request");
                }
                // Request and access tokens share one counter: after request-5 the next access
                // token may be access-6.
                const std::string n = std::to_string(++_issued);
                _request_secrets["request-" + n] = "request-secret-" + n;
                res.set_content("oauth_token=request-" + n + "&oauth_token_secret=request-secret-" +
                                    n + "&oauth_callback_confirmed=true",
                                "application/x-www-form-urlencoded");
              });
  server.Get(
      prefix + "oauth/authorize", [this](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(_mutex);
        if (!_request_secrets.contains(req.get_param_value("oauth_token"))) {
          res.status = 404;
          return;
        }
        res.set_content("<html><body><p>PIN: <code>" + _options.pin + "</code></p></body></html>",
                        "text/html");
      });
  server.Post(prefix + "oauth/token", [this](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(_mutex);
    std::map<std::string, std::string> oauth;
    if (!CheckTokenSignature(req, _request_secrets, oauth)) return Refuse(res, "bad token request");
    // A wrong PIN leaves the request token in place, so the client can try again with a new nonce.
    if (oauth["oauth_verifier"] != _options.pin) return Refuse(res, "wrong PIN");
    // A request token buys one access token; using it again finds no secret.
    _request_secrets.erase(oauth["oauth_token"]);
    const std::string n = std::to_string(++_issued);
    _access_secrets["access-" + n] = "access-secret-" + n;
    res.set_content("oauth_token=access-" + n + "&oauth_token_secret=access-secret-" + n +
                        "&user_id=" + _options.user_id + "&screen_name=" + _options.screen_name,
                    "application/x-www-form-urlencoded");
  });
  server.Post(prefix + "status/post", [this](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(_mutex);
    std::map<std::string, std::string> oauth;
    if (!CheckTokenSignature(req, _access_secrets, oauth)) {
      return Refuse(res, R"({"errors":[{"code":401,"message":"not signed"}]})");
    }
    const std::string status = FormValue(req, "status");
    for (const std::string& posted : _posts) {
      // Compares the exact text with every earlier post, whichever token sent it. A repeat is not
      // stored.
      if (posted == status) {
        res.status = 403;
        res.set_content(R"({"errors":[{"code":187,"message":"duplicate status"}]})",
                        "application/json");
        return;
      }
    }
    _posts.push_back(status);
    // The id is the post's place in the list, counted after adding it: the first post gets 1.
    res.set_content("{\"id\":" + std::to_string(_posts.size()) + "}", "application/json");
  });
}

std::vector<std::string> PostingService::Posts() const {
  // The copy is made under the lock, so a post arriving meanwhile cannot disturb it.
  std::lock_guard lock(_mutex);
  return _posts;
}

}  // namespace devserver
