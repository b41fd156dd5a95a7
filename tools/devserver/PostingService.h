#pragma once

// A stand-in of the outside posting service for the client's link and post: OAuth 1.0a by
// PIN, then signed status posts. Every request's signature is checked against the consumer
// secret it was configured with (and the token secret it issued); a nonce is taken once.
// Routes, below a prefix ("/posting/" by default):
//   POST oauth/initiate   (oauth_callback "oob") -> oauth_token, oauth_token_secret
//   GET  oauth/authorize?oauth_token=...         -> a page showing the PIN
//   POST oauth/token      (oauth_verifier = PIN) -> oauth_token, oauth_token_secret,
//                                                    user_id, screen_name
//   POST status/post      (form field "status")  -> {"id": n, "text": ...}; a status already
//        posted -> 403 {"errors":[{"code":187,"message":"duplicate status"}]}
// A bad signature, an unknown token or a wrong PIN answer 401.

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace httplib {
class Server;
struct Request;
}  // namespace httplib

namespace devserver {

class PostingService {
 public:
  static constexpr int kDuplicateCode = 187;

  struct Options {
    std::string consumer_key;
    std::string consumer_secret;
    std::string pin = "7654321";
    std::string user_id = "900001";
    std::string screen_name = "sample_owner";
  };

  explicit PostingService(Options options) : _options(std::move(options)) {}

  // Routes below `prefix` (starting and ending with "/").
  void Install(httplib::Server& server, const std::string& prefix = "/posting/");
  // The statuses posted, in order.
  std::vector<std::string> Posts() const;

 private:
  // Whether the request is signed with the consumer secret and `token_secret` under a nonce
  // not seen before; `oauth` gets its protocol parameters.
  bool CheckSignature(const httplib::Request& req, const std::string& token_secret,
                      std::map<std::string, std::string>& oauth);
  // The same with the secret of the token the request names, from `secrets`.
  bool CheckTokenSignature(const httplib::Request& req,
                           const std::map<std::string, std::string>& secrets,
                           std::map<std::string, std::string>& oauth);

  const Options _options;
  mutable std::mutex _mutex;
  int _issued = 0;
  std::map<std::string, std::string> _request_secrets;  // temporary token -> secret
  std::map<std::string, std::string> _access_secrets;   // token -> secret
  std::set<std::string> _nonces;
  std::vector<std::string> _posts;
};

}  // namespace devserver
